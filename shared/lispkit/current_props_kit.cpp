// Current colour, layer and text style; LISP argument checks; text width; integer pause.
#include "lispkit/current_props_kit.h"

#include <cstdlib>
#include <cwchar>
#include <string>

#include "ads/commands/command_processor.h"
#include "ads/conversions.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/sysvars.h"
#include "base/tchar_runtime.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/lisp_symbols_kit.h"

namespace {

constexpr const ACHAR* kEnter = L"";

// The result points into the list, so it is valid only until the caller releases that list. The
// first match wins; a null list or a missing code gives null.
const resbuf* Group(const resbuf* list, int code) {
    for (; list; list = list->rbnext)
        if (list->restype == code) return list;
    return nullptr;
}

// The table entry of a symbol, or null; the caller releases it.
resbuf* TableEntry(const ACHAR* table, const ACHAR* name) { return acdbTblSearch(table, name, 0); }

bool Exists(const ACHAR* table, const ACHAR* name) {
    resbuf* entry = TableEntry(table, name);
    if (entry) acutRelRb(entry);
    return entry != nullptr;
}

// Returns 0 so that a check can print its message and leave in one statement.
int Fail(const ACHAR* message) {
    acutPrintf(message);
    return 0;
}

}  // namespace

void CmdColor(int color) { acedCommandS(RTSTR, L"_COLOR", RTSHORT, color, RTNONE); }

void CmdColorFromVar(const ACHAR* variable) {
    resbuf value;
    value.rbnext = nullptr;
    if (!variable || acedGetVar(variable, &value) != RTNORM) return;
    int color = 0;
    // The variable's type decides which field holds the number.
    if (value.restype == RTSHORT)
        color = value.resval.rint;
    else if (value.restype == RTLONG)
        color = value.resval.rlong;
    else if (value.restype == RTSTR) {
        color = _wtoi(value.resval.rstring);
        // The string from acedGetVar belongs to the caller, so it is freed once the number has
        // been read.
        std::free(value.resval.rstring);
    }
    if (color == 0)
        acedCommandS(RTSTR, L"_COLOR", RTSTR, L"byblock", RTNONE);
    else if (color == 256)
        acedCommandS(RTSTR, L"_COLOR", RTSTR, L"bylayer", RTNONE);
    else
        acedCommandS(RTSTR, L"_COLOR", RTSHORT, color, RTNONE);
}

// A missing or non-string argument is ignored without a message, and the result is RTNORM either
// way. Arguments after the first are not looked at.
int LispColorFromVar() {
    const resbuf* args = acedGetArgs();
    if (args && args->restype == RTSTR && args->resval.rstring) CmdColorFromVar(args->resval.rstring);
    return RTNORM;
}

// BYBLOCK and BYLAYER are sent as words to the command; any other colour is stored as text, 7 as
// "7", without running a command.
void SetCurrentColor(int color) {
    if (color == 0)
        acedCommandS(RTSTR, L"COLOR", RTSTR, L"byblock", RTNONE);
    else if (color == 256)
        acedCommandS(RTSTR, L"COLOR", RTSTR, L"bylayer", RTNONE);
    else
        lispkit::SetSysVarText(L"CECOLOR", std::to_wstring(color));
}

void CmdLayerColor(const ACHAR* layer, int color) {
    // Leaves before any command, so for colour 0 the layer is not even created.
    if (color == 0) return;
    // "M" creates the layer if needed and makes it current. The name is sent twice: once for "M"
    // and once to say which layer "C" colours.
    acedCommandS(RTSTR, L"-LAYER", RTSTR, L"M", RTSTR, layer, RTSTR, L"C", RTSHORT, color, RTSTR, layer, RTSTR, kEnter,
                 RTNONE);
    acedCommandS(RTSTR, L"_COLOR", RTSTR, L"BYLAYER", RTNONE);
}

void SetCurrentLayer(const ACHAR* layer) {
    resbuf* entry = TableEntry(L"layer", layer);
    // "M" both creates the layer and makes it current, so no second command is needed.
    if (!entry) {
        acedCommandS(RTSTR, L"-LAYER", RTSTR, L"M", RTSTR, layer, RTSTR, kEnter, RTNONE);
        return;
    }
    const resbuf* flags = Group(entry, 70);
    const resbuf* color = Group(entry, 62);
    // In group 70, bit 1 means frozen and bit 2 frozen by default in new viewports; either one
    // counts here. A layer that is off has a negative colour, for example -7 in place of 7.
    bool frozen = flags && (flags->resval.rint & 3);
    bool off = color && color->resval.rint < 0;
    // flags and color point into this entry, so both tests must be done before it is released.
    acutRelRb(entry);
    if (!frozen && !off) acedCommandS(RTSTR, L"-LAYER", RTSTR, L"S", RTSTR, layer, RTSTR, kEnter, RTNONE);
}

void EnsureLayer(const ACHAR* layer) {
    // "N" creates without switching, unlike the "M" used by SetCurrentLayer.
    if (!Exists(L"layer", layer)) acedCommandS(RTSTR, L"-LAYER", RTSTR, L"N", RTSTR, layer, RTSTR, kEnter, RTNONE);
}

void SetCurrentTextStyle(const ACHAR* style) {
    if (Exists(L"style", style)) lispkit::SetSysVarText(L"TEXTSTYLE", style);
}

void EnsureHzTextStyle() {
    if (!Exists(L"style", L"hz"))
        acedCommandS(RTSTR, L"-style", RTSTR, L"HZ", RTSTR, L"txt,hztxt", RTREAL, 0.0, RTREAL, 1.0, RTSTR, kEnter,
                     RTSTR, kEnter, RTSTR, kEnter, RTSTR, kEnter, RTNONE);
    // Outside the if: the style is made current whether it was just created or already there.
    lispkit::SetSysVarText(L"TEXTSTYLE", L"hz");
}

// Each value is stored as soon as it is accepted, so a failure at the fourth argument leaves
// layer, layerColor and first already changed. Use the outputs only when the result is 1. Items
// after the fourth are ignored.
int ParseLayerColorArgs(const resbuf* args, ACHAR* layer, size_t layerSize, int& layerColor, int& first, int& second) {
    const resbuf* item = args;
    // The comparison is >= because the terminator needs a place too: a size of 4 takes "ABC" but
    // refuses "ABCD".
    if (!item || item->restype != RTSTR || !item->resval.rstring || !layer ||
        std::wcslen(item->resval.rstring) >= layerSize)
        return Fail(L"\nThe first argument must be a string.");
    std::wcscpy(layer, item->resval.rstring);

    item = item->rbnext;
    if (!item) return Fail(L"\nThe second argument is needed");
    const ACHAR* wrongColor = L"\nThe second argument must be an integer or string byblock or bylayer.";
    if (item->restype == RTSHORT) {
        layerColor = item->resval.rint;
    } else if (item->restype == RTSTR && item->resval.rstring && _wcsicmp(item->resval.rstring, L"byblock") == 0) {
        layerColor = 0;
    } else if (item->restype == RTSTR && item->resval.rstring && _wcsicmp(item->resval.rstring, L"bylayer") == 0) {
        layerColor = 256;
    } else {
        return Fail(wrongColor);
    }

    item = item->rbnext;
    if (!item) return Fail(L"\nThe third argument is needed");
    if (item->restype != RTSHORT) return Fail(L"\nThe third argument must be an integer.");
    first = item->resval.rint;

    item = item->rbnext;
    if (!item) return Fail(L"\nThe fourth argument is needed");
    if (item->restype != RTSHORT) return Fail(L"\nThe fourth argument must be an integer.");
    second = item->resval.rint;
    return 1;
}

double MeasureTextWidthKit(const ACHAR* text, double height) {
    ads_name before = {0, 0};
    // Remembers the last entity, to tell afterwards whether TEXT made a new one. In an empty
    // drawing the name stays nil.
    acdbEntLast(before);
    const ads_point origin = {0, 0, 0};
    acedCommandS(RTSTR, L"_TEXT", RTSTR, L"R", RTSTR, L"non", RT3DPOINT, origin, RTREAL, height, RTREAL, 0.0, RTSTR,
                 text ? text : L"", RTNONE);
    ads_name made = {0, 0};
    // If the last entity is still the earlier one, nothing was made; going on would measure and
    // then delete an entity of the drawing.
    if (acdbEntLast(made) != RTNORM || ads_name_nil(made) || ads_name_equal(made, before)) return 0.0;
    resbuf* list = acdbEntGet(made);
    if (!list) return 0.0;
    // For right-justified text, group 11 is the alignment point at the right end and group 10 the
    // start at the left, so their distance is the width.
    const resbuf* start = Group(list, 10);
    const resbuf* alignment = Group(list, 11);
    double width = start && alignment ? acutDistance(start->resval.rpoint, alignment->resval.rpoint) : 0.0;
    acutRelRb(list);
    acdbEntDel(made);
    return width;
}

int PauseForInteger(const ACHAR* message) {
    acutPrintf(L"\n%s", message ? message : L"");
    int value = 0;
    // The number itself is dropped; only whether one was given counts. The prompt is null because
    // the message has already been printed.
    return acedGetInt(nullptr, &value) == RTNORM ? 1 : 0;
}
