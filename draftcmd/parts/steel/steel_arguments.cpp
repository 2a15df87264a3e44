/*
 * Reads a steel command's LISP arguments from left to right, with one pointer that moves on after
 * each accepted argument. The first one that is missing or of the wrong type prints a message and
 * ends the reading with false, so out may then be partly filled and must not be used.
 */
#include "draftcmd/parts/steel/steel_arguments.h"

#include <cwchar>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "lispkit/current_props_kit.h"

// Moves arg on only when it succeeds. A real such as 1.0 is refused, as is the end of the list.
bool IntegerArgument(const resbuf*& arg, const wchar_t* message, int& value) {
    if (!arg || arg->restype != RTSHORT) {
        acutPrintf(message);
        return false;
    }
    value = arg->resval.rint;
    arg = arg->rbnext;
    return true;
}

bool ReadSteelCommandArguments(const wchar_t* functionName, SteelCommandArguments& out) {
    const resbuf* arg = acedGetArgs();
    if (!arg) {
        acutPrintf(L"\n(%ls type layer_name layer_color thick_color thin_color).", functionName);
        acutPrintf(L"all color must be intgers.");
        return false;
    }
    if (!IntegerArgument(arg, L"\n 1st argment must be a integer.", out.kind)) return false;
    if (!arg || arg->restype != RTSTR) {
        acutPrintf(L"\n 2st argment must be a string.");
        return false;
    }
    out.typeCode = arg->resval.rstring;
    arg = arg->rbnext;
    if (!IntegerArgument(arg, L"\n 3st argment must be a integer.", out.view1) ||
        !IntegerArgument(arg, L"\n 4st argment must be a integer.", out.view2))
        return false;
    ACHAR layer[256] = L"";
    int layerColor = 0, thick = 0, thin = 0;
    if (!ParseLayerColorArgs(arg, layer, layerColor, thick, thin)) return false;
    // Text without leading digits gives 0, and "25" gives 25.
    out.code = static_cast<int>(std::wcstol(out.typeCode.c_str(), nullptr, 10));
    return true;
}
