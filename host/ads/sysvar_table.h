// The table of system variables: every variable the host knows, with its value type,
// default, whether it is kept per document or for the whole session, whether the C
// interface may set it, and the range of a short where the host checks one.
// sysvars.cpp stores and checks values against this table; nothing else holds the list.
#pragma once

#include <string>

#include "base/platform_types.h"

enum class SysVarType { Short, Long, Real, String, Point2d, Point3d };
enum class SysVarScope { Document, Session };

struct SysVarDef {
    const wchar_t* name = L"";
    SysVarType type = SysVarType::Short;
    SysVarScope scope = SysVarScope::Document;
    bool readOnly = false;
    double number = 0.0;          // default of a short, long or real
    const wchar_t* text = L"";    // default of a string
    double point[3] = {0, 0, 0};  // default of a point
    bool hasRange = false;        // shorts: values outside [minValue, maxValue] are refused
    int minValue = 0;
    int maxValue = 0;

    constexpr SysVarDef readOnlyVar() const { SysVarDef d = *this; d.readOnly = true; return d; }
    constexpr SysVarDef range(int lo, int hi) const {
        SysVarDef d = *this;
        d.hasRange = true; d.minValue = lo; d.maxValue = hi;
        return d;
    }
};

// The definition of a variable, found without regard to case; null for an unknown name.
HOST_API const SysVarDef* findSysVarDef(const std::wstring& name);
// Every definition, in table order (count in *count).
HOST_API const SysVarDef* sysVarTable(size_t* count);
