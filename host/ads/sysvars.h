// System variables: the C interface (acedGetVar, acedSetVar) and the typed API that
// other host areas use to read, keep up to date and watch variables.
// Per-document values live in the document (a part of it); session values are global.
// Names are matched without regard to case. The C interface refuses unknown names, values
// of the wrong type, values out of a short's range and read-only variables with RTERROR;
// the host API may write read-only variables (the areas that own them keep them current).
// A value set while a command runs (through the C interface or a host writer) is part of
// the command's undo step: U puts the value from before the command back. Read-only
// variables are not taken back.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/resbuf.h"
#include "ads/sysvar_table.h"

struct SysVarValue {
    SysVarType type = SysVarType::Short;
    double number = 0.0;  // short, long and real values
    std::wstring text;
    double point[3] = {0, 0, 0};
};

HOST_API int acedGetVar(const ACHAR* name, resbuf* result);
HOST_API int acedSetVar(const ACHAR* name, const resbuf* value);

// The value in the current document (or the session); nullopt for an unknown name.
HOST_API std::optional<SysVarValue> hostGetVar(const std::wstring& name);
// Typed readers: a short or long read as real is converted, a real read as int is
// truncated; an unknown name or another type gives the fallback.
HOST_API int hostGetVarInt(const std::wstring& name, int fallback = 0);
HOST_API double hostGetVarReal(const std::wstring& name, double fallback = 0.0);
HOST_API std::wstring hostGetVarString(const std::wstring& name, const std::wstring& fallback = L"");
// False (and out untouched) for an unknown name or a variable that is not a point.
HOST_API bool hostGetVarPoint(const std::wstring& name, double out[3]);
// The same by a variable's definition found once (findSysVarDef; null as an unknown
// name), for code that reads the same variables often.
HOST_API std::optional<SysVarValue> hostGetVar(const SysVarDef* def);
HOST_API double hostGetVarReal(const SysVarDef* def, double fallback = 0.0);
HOST_API std::wstring hostGetVarString(const SysVarDef* def, const std::wstring& fallback = L"");
HOST_API bool hostGetVarPoint(const SysVarDef* def, double out[3]);

// Typed writers for host areas: they may write read-only variables; numbers convert
// between short, long and real; false for an unknown name, another type or a short out
// of range.
HOST_API bool hostSetVarInt(const std::wstring& name, int value);
HOST_API bool hostSetVarReal(const std::wstring& name, double value);
HOST_API bool hostSetVarString(const std::wstring& name, const std::wstring& value);
HOST_API bool hostSetVarPoint(const std::wstring& name, const double value[3]);

// Sets a variable from typed text, as the SETVAR command and the command line do:
// "1", "2.5", "10,20[,0]" or any text for a string variable. RTNORM, or RTERROR for an
// unknown name, a read-only variable or text that does not fit the type.
HOST_API int hostSetVarFromText(const std::wstring& name, const std::wstring& text);

// Calls the watcher after every change of the named variable (empty name: every
// variable) with the variable's name as written in the table. Returns an id for
// hostUnwatchVar.
HOST_API int hostWatchVar(const std::wstring& name, std::function<void(const std::wstring&)> watcher);
HOST_API void hostUnwatchVar(int id);

// A check the C interface (acedSetVar, hostSetVarFromText) makes before it sets the
// variable, for values only another area can judge (CLAYER must name a layer, say):
// a false answer refuses the value with RTERROR. One check per variable; an empty
// function removes it. Host writers are not checked.
HOST_API void hostSetVarCheck(const std::wstring& name, std::function<bool(const SysVarValue&)> check);

// Puts every session variable back to its default (tests, a fresh cadhost run).
HOST_API void hostResetSessionVars();
