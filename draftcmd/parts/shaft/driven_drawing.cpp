/*
 * Has a Lisp-callable function draw a part from a list of numbers, then corrects the dimension
 * texts and puts the drawing in place. Values arrive as texts, from which the first number is
 * taken and scaled; dimension texts may carry deviations in braces, which become stacked
 * tolerances. Two Lisp symbols carry state around the call: one is set before it to control the
 * dimension display, the other is read after it for the handles of the dimensions. Two marks
 * separate the older entities, which may be hidden behind the part, from those the call adds.
 */
#include "draftcmd/parts/shaft/driven_drawing.h"

#include <cwchar>
#include <cstdlib>
#include <cwctype>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "ads/sysvars.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/parts/block_base_points.h"
#include "ge/ads_conversions.h"
#include "lisp/lisp_engine.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/number_vars_kit.h"
#include "lispkit/selection_sets_kit.h"

namespace {

// The sign and value of a deviation text.
struct Deviation {
    std::wstring sign, value;
};

// "-0.02" splits into "-" and "0.02", and "0.03" gets a "+". Only the exact text "0" stays without
// a sign, and an empty text gives two empty parts.
Deviation SplitDeviation(const std::wstring& text) {
    if (text.empty()) return {};
    if (text[0] == L'+' || text[0] == L'-') return {text.substr(0, 1), text.substr(1)};
    return {text == L"0" ? L"" : L"+", text};
}

}  // namespace

// Skips to the first digit and stops at the first character that is neither digit nor point:
// "%%c36H7" gives 36. A sign before the number is not read, and a text without digits gives 0.
double FirstNumberInText(const std::wstring& text) {
    std::wstring digits;
    for (wchar_t ch : text) {
        const bool part = std::iswdigit(ch) || ch == L'.';
        if (part && (!digits.empty() || std::iswdigit(ch))) digits += ch;
        else if (!digits.empty()) break;
    }
    return digits.empty() ? 0.0 : std::wcstod(digits.c_str(), nullptr);
}

std::wstring FormatStackedTolerance(const std::wstring& main, const std::wstring& upper, const std::wstring& lower) {
    if (upper.empty() && lower.empty()) return main;
    Deviation up = SplitDeviation(upper), down = SplitDeviation(lower);
    if (up.value == L"0" && down.value == L"0") return main;
    // Equal values of opposite sign share one plus-minus mark: 50 with "0.02" and "-0.02" becomes
    // "50%%p0.02".
    if (up.value == down.value && up.sign != down.sign) return main + L"%%p" + up.value;
    // A space stands in for a missing sign so that both rows start with one character: "0.03" over
    // "0" is stacked as "+0.03^ 0".
    if (up.sign.empty() && !down.sign.empty()) up.sign = L" ";
    if (down.sign.empty() && !up.sign.empty()) down.sign = L" ";
    return L"\\A;" + main + L"{\\H0.7x;\\S" + up.sign + up.value + L"^" + down.sign + down.value + L";}";
}

// "50{0.03,-0.02}" is cut into main text "50", upper "0.03" and lower "-0.02". A text without a
// brace, or starting with one, comes back unchanged; when no comma follows some upper text, both
// deviations stay empty and only the main text is returned.
std::wstring FormatDimTextWithTolerance(const std::wstring& text) {
    const size_t open = text.find(L'{');
    if (open == std::wstring::npos || open == 0) return text;
    std::wstring rest;
    for (wchar_t ch : text.substr(open + 1))
        if (ch != L'}') rest += ch;
    std::wstring upper, lower;
    const size_t comma = rest.find(L',');
    if (comma != std::wstring::npos && comma > 0) {
        upper = rest.substr(0, comma);
        lower = rest.substr(comma + 1);
    }
    return FormatStackedTolerance(text.substr(0, open), upper, lower);
}

void HideBehind(const ads_name cover, const ads_name covered) {
    // The module has to be loaded first, since the invoked function is found by name.
    LoadArxOnce(L"occlet");
    resbuf* call = acutBuildList(RTSTR, L"occlet_lsp", RTPICKS, cover, RTPICKS, covered, RTSHORT, 0, RTSHORT, 0,
                                 RTSHORT, 0, RTSHORT, 1, RTSHORT, 0, RTSHORT, 0, 0);
    resbuf* result = nullptr;
    acedInvoke(call, &result);
    acutRelRb(call);
    acutRelRb(result);
}

int InsertDrivenDrawing(const DrivenDrawing& part, const ads_name mark, ads_name result) {
    ads_name before;
    // Collected before the new drawing exists, so the part cannot end up in the set it is to
    // cover.
    SelectEntitiesAfter(mark, before);
    resbuf* call = acutBuildList(RTSTR, L"qdn_ch_alldim_2008", RTSTR, part.drawing.c_str(), 0);
    resbuf* tail = call->rbnext;
    for (const std::wstring& value : part.values) {
        tail->rbnext = acutNewRb(RTREAL);
        tail = tail->rbnext;
        // The numbers follow the drawing name in the order of `values`, each multiplied by the
        // scale: "%%c36" at scale 2 is passed as 72.
        tail->resval.rreal = FirstNumberInText(value) * part.scale;
    }
    resbuf centreVar;
    centreVar.rbnext = nullptr;
    ads_point centre = {0, 0, 0};
    // The view centre is the reference point for the base point and the move below; if it cannot
    // be read, the origin serves instead.
    if (acedGetVar(L"VIEWCTR", &centreVar) == RTNORM && (centreVar.restype == RT3DPOINT || centreVar.restype == RTPOINT))
        ads_point_set(centreVar.resval.rpoint, centre);
    // The symbol is nil when dimensions are to be displayed and 0, which Lisp counts as true, when
    // not. It must be set before the call.
    resbuf* shown = part.display ? acutNewRb(RTNIL) : acutBuildList(RTSHORT, 0, 0);
    acedPutSym(L"dimdrv_dsp_dim", shown);
    acutRelRb(shown);
    ads_name newMark;
    MarkLastEntity(newMark);
    resbuf* answer = nullptr;
    const int status = acedInvoke(call, &answer);
    acutRelRb(call);
    acutRelRb(answer);
    // On failure `result` is left unset, so callers must check for 0 before using it.
    if (status != RTNORM) {
        acutPrintf(L"\n尺寸驱动没有成功.");
        acedSSFree(before);
        return 0;
    }
    if (!part.texts.empty()) {
        resbuf* handles = nullptr;
        acedGetSym(L"zrv_dimdrv_dim", &handles);
        size_t j = 0;
        for (const resbuf* rb = handles; rb; rb = rb->rbnext) {
            if (rb->restype != RTSTR) continue;
            // The index counts handle strings, including those that cannot be opened, and skips
            // other nodes such as list brackets. If the second handle fails, the third still takes
            // the third text.
            const size_t index = j++;
            ads_name dimension;
            if (acdbHandEnt(rb->resval.rstring, dimension) != RTNORM) continue;
            resbuf* list = acdbEntGet(dimension);
            if (!list) continue;
            // -1 erases the listed dimensions instead of rewriting them; this is reached only when
            // `texts` is not empty.
            if (part.keep == -1) {
                acdbEntDel(dimension);
            } else if (index < part.texts.size()) {
                std::wstring text = FormatDimTextWithTolerance(part.texts[index]);
                // The trimming gets a writable, null-ended buffer; c_str() below is then read only
                // up to the first null, whatever the string's own length.
                text.push_back(L'\0');
                TrimTrailingZeros(text.data());
                resbuf* group = list;
                while (group && group->restype != 1) group = group->rbnext;
                if (group) {
                    // The list owns its strings, so the old text is freed before being replaced,
                    // and the new one is released with the list. Group 1 is the dimension's text
                    // override.
                    std::free(group->resval.rstring);
                    group->resval.rstring = acutNewString(text.c_str());
                    acdbEntMod(list);
                }
            }
            acutRelRb(list);
        }
        acutRelRb(handles);
    }
    ads_name made;
    SelectEntitiesAfter(newMark, made);
    acdbEntLast(result);
    // The insert's base point is set to the same centre the move starts from, so that it lands on
    // `place`.
    SetInsertBasePoint(result, asPnt3d(centre));
    wchar_t angle[64];
    std::swprintf(angle, 64, L"%.12g", part.angle);
    acedCommandS(RTSTR, L"move", RTPICKS, made, RTSTR, L"", RTSTR, L"non", RT3DPOINT, centre, RTSTR, L"non",
                 RT3DPOINT, part.place, RTNONE);
    // Rotation turns about `place`, so it has to follow the move.
    acedCommandS(RTSTR, L"rotate", RTPICKS, made, RTSTR, L"", RTSTR, L"non", RT3DPOINT, part.place, RTSTR, angle,
                 RTNONE);
    acedSSFree(made);
    // Hiding comes last because what is covered depends on the part's final position and angle.
    if (part.hide) {
        ads_name cover;
        acedSSAdd(result, nullptr, cover);
        HideBehind(cover, before);
        acedSSFree(cover);
    }
    acedSSFree(before);
    return 1;
}
