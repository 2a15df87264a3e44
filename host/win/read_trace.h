// A note of each setting a program reads, for the users' reference: with the environment
// variable CADHOST_TRACE_READS naming a file, every profile key and LISP symbol read is
// appended to it as one tab-separated line ("profile<TAB>file<TAB>section<TAB>key",
// "symbol<TAB>NAME"), and so is each dialog that opens, by where its definition lives:
// "dialog<TAB>MODULE<TAB>ID" for a module's template (the module's file name and the
// resource id), "dcl<TAB>FILE<TAB>NAME" for a DCL dialog (the file's name and the
// dialog's). When a module's dialog has made its controls and initialised them, a line
// "controls<TAB>MODULE<TAB>ID<TAB>hidden<TAB>IDS<TAB>disabled<TAB>IDS" names the controls it
// opens with hidden and those it opens disabled (ids separated by blanks). A command
// function of a module ("C:NAME") that ends writes "value<TAB>C:NAME<TAB>TEXT", the value
// it gave as LISP prints it, also when it ran as a typed command. cadhost writes "mark<TAB>script" when the modules are loaded and the drawing
// is open, just before the script's first line, so that a reader can tell the reads of the
// script from those of the start. Without the variable nothing is written.
#pragma once

#include <string>
#include <vector>

#include "base/platform_types.h"

HOST_API void hostTraceProfileRead(const wchar_t* file, const wchar_t* section, const wchar_t* key);
HOST_API void hostTraceSymbolRead(const std::wstring& name);
// A "mark<TAB>what" line: where in the program's course the reads after it fall.
HOST_API void hostTraceMark(const wchar_t* what);
// form is "dialog" or "dcl"; source a path (its file name is written) and name the id or
// dialog name.
HOST_API void hostTraceDialogOpened(const wchar_t* form, const std::wstring& source, const std::wstring& name);
// True when a trace is written (so that a caller can skip the work of a line).
HOST_API bool hostTracing();
// The controls a module's dialog (source its module's path, name its id) opens with
// hidden and disabled.
HOST_API void hostTraceDialogControls(const std::wstring& source, const std::wstring& name,
                                      const std::vector<int>& hidden, const std::vector<int>& disabled);
// The value a command function gave, as LISP prints it.
HOST_API void hostTraceCommandValue(const std::wstring& function, const std::wstring& value);
