// The row type of the modules' LISP function tables: each module keeps one static array
// of these, the row number being the function code it gives the host with acedDefun.
#pragma once

#include <cstdint>
#include <string>

// One row: the function's name (narrow text in the ANSI code page), its handler (takes
// its arguments itself with acedGetArgs, answers a status) and its flag, which says how
// the module's dispatcher runs it (each module's table header tells its flags).
struct LispFunctionEntry {
    const char* name;
    int (*handler)();
    std::int16_t kind;
};

// A row's name as the host takes it: the narrow name converted from the ANSI code page.
std::wstring WideFunctionName(const char* name);
