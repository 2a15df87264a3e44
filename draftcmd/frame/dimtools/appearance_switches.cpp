/*
 * Changes the look of dimensions already in the drawing: text direction and place, units,
 * arrowheads, frame, trailing zeros and text height. It works in three ways: a dimension update
 * run while system variables hold other values for a moment, DIMOVERRIDE on single dimensions, and
 * rewriting the override text in an entity's data list. A selection that was obtained is freed by
 * the command that asked for it, and a list from acdbEntGet is released by the function that read
 * it.
 */
#include "draftcmd/frame/dimtools/appearance_switches.h"

#include <cwchar>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/number_text.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/number_vars_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "win/case_fold.h"

namespace {

// The user's selection after the prompt; false when cancelled or empty.
bool SelectDimensions(ads_name selection) {
    acutPrintf(L"\n选择需要更新的尺寸:");
    // On false there is nothing left to free; on true the caller must free the selection.
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, selection) != RTNORM) return false;
    int32_t count = 0;
    if (acedSSLength(selection, &count) == RTNORM && count > 0) return true;
    acedSSFree(selection);
    return false;
}

// The selection updated with the variables set for the moment.
void UpdateSelection(const ads_name selection, const wchar_t* dimCommand,
                     std::initializer_list<std::pair<const wchar_t*, int>> variables) {
    // Old values are kept in the order of the list, because they are put back by position after
    // the command.
    std::vector<int> kept;
    for (const auto& [name, value] : variables) {
        int old = 0;
        GetSysVarInt(name, old);
        kept.push_back(old);
        SetSysVarInt(name, value);
    }
    // The update stamps the current variable values onto the dimensions, so the variables may be
    // restored only after it.
    acedCommandS(RTSTR, dimCommand, RTSTR, L"upd", RTPICKS, selection, RTSTR, L"", RTNONE);
    size_t i = 0;
    for (const auto& variable : variables) SetSysVarInt(variable.first, kept[i++]);
}

int UpdateWith(std::initializer_list<std::pair<const wchar_t*, int>> variables) {
    ads_name selection;
    if (SelectDimensions(selection)) {
        UpdateSelection(selection, L"._DIM1", variables);
        acedSSFree(selection);
    }
    return RTNORM;
}

int OverrideArrows(const wchar_t* block) {
    ads_name selection;
    if (!SelectDimensions(selection)) return RTNORM;
    int32_t count = 0;
    acedSSLength(selection, &count);
    for (int32_t i = 0; i < count; ++i) {
        ads_name entity;
        acedSSName(selection, i, entity);
        // All three block variables get the same name, so both ends show the same arrow whether or
        // not the dimension uses separate arrow blocks.
        acedCommandS(RTSTR, L"DIMOVERRIDE", RTSTR, L"dimblk", RTSTR, block, RTSTR, L"dimblk1", RTSTR, block, RTSTR,
                     L"dimblk2", RTSTR, block, RTSTR, L"", RTENAME, entity, RTSTR, L"", RTNONE);
    }
    acedSSFree(selection);
    return RTNORM;
}

std::wstring TextOf(const resbuf* item) { return item && item->resval.rstring ? item->resval.rstring : L""; }

void SetText(resbuf* item, const std::wstring& text) {
    // The item must own its string, as the list is later released along with it; hence a fresh
    // copy rather than a pointer into text. item must not be null.
    free(item->resval.rstring);
    item->resval.rstring = acutNewString(text.c_str());
}

bool IsDimension(const resbuf* list) {
    const resbuf* type = FindResbufByCode(const_cast<resbuf*>(list), 0);
    return type && type->resval.rstring && winEqualNoCase(type->resval.rstring, L"DIMENSION");
}

}  // namespace

// DIMTIH and DIMTOH govern text inside and outside the extension lines; 0 aligns it with the
// dimension line, 1 keeps it horizontal.
int TextAlongLineDim() { return UpdateWith({{L"DIMTOH", 0}, {L"DIMTIH", 0}}); }
int TextHorDim() { return UpdateWith({{L"DIMTOH", 1}, {L"DIMTIH", 1}}); }
int TextOnLine() { return UpdateWith({{L"DIMTAD", 1}}); }
int DecimalDim() { return UpdateWith({{L"DIMUNIT", 2}}); }
// A single dot stands for the default closed filled arrowhead.
int MechArrowDim() { return OverrideArrows(L"."); }
int ArchArrowDim() { return OverrideArrows(L"_OBLIQUE"); }
int DotArrowDim() { return OverrideArrows(L"_DOTSMALL"); }

int FramedDimensionText() {
    ads_name entity;
    ads_point at;
    if (acedEntSel(L"\n选择尺寸:", entity, at) != RTNORM) return RTNORM;
    resbuf* list = acdbEntGet(entity);
    const bool dimension = IsDimension(list);
    acutRelRb(list);
    if (!dimension) return RTNORM;
    double textHeight = 0, oldGap = 0;
    GetSysVarReal(L"DIMTXT", textHeight);
    GetSysVarReal(L"DIMGAP", oldGap);
    // A negative DIMGAP makes AutoCAD draw a box round the text; a text height of 2.5 gives -0.5,
    // so the box stands 0.5 off.
    const double gap = textHeight * -0.2;
    SetSysVarReal(L"DIMGAP", gap);
    acedCommandS(RTSTR, L"DIMOVERRIDE", RTSTR, L"dimgap", RTREAL, gap, RTSTR, L"", RTENAME, entity, RTSTR, L"", RTNONE);
    SetSysVarReal(L"DIMGAP", oldGap);
    return RTNORM;
}

int TrimDimensionZeros() {
    BeginLispCommand();
    ads_name selection;
    int32_t count = 0;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, selection) == RTNORM) {
        if (acedSSLength(selection, &count) == RTNORM && count > 0) {
            // DIMZIN 8 drops trailing zeros from measured values; override text is stored as
            // typed, hence the loop below.
            UpdateSelection(selection, L"dim1", {{L"DIMZIN", 8}});
            for (int32_t i = 0; i < count; ++i) {
                ads_name entity;
                acedSSName(selection, i, entity);
                resbuf* list = acdbEntGet(entity);
                resbuf* text = IsDimension(list) ? FindResbufByCode(list, 1) : nullptr;
                const std::wstring current = TextOf(text);
                if (text && !current.empty()) {
                    // TrimTrailingZeros works in place, so it gets a writable, zero-terminated
                    // copy.
                    std::vector<wchar_t> copy(current.begin(), current.end());
                    copy.push_back(0);
                    TrimTrailingZeros(copy.data());
                    SetText(text, copy.data());
                    acdbEntMod(list);
                }
                acutRelRb(list);
            }
        }
        acedSSFree(selection);
    }
    EndLispCommand();
    return RTNORM;
}

bool SetDimOverrideTextHeight(std::wstring& text, double height) {
    if (text.empty()) {
        acutPrintf(L"\n尺寸替代文字为空");
        return false;
    }
    const size_t code = text.find(L"\\H");
    if (code == std::wstring::npos) {
        acutPrintf(L"\n尺寸替代文字中找不到\"%s\"字符串", std::wstring(L"\\H"));
        return false;
    }
    size_t rest = code + 2;
    while (rest < text.size() && ((text[rest] >= L'0' && text[rest] <= L'9') || text[rest] == L'.')) ++rest;
    // Only the digits and dots right after the first \H are replaced: in \H2.5x;<> the 2.5 gives
    // way to the new height and x;<> is kept.
    text = text.substr(0, code + 2) + std::wstring(TrimNumberText(FixedPointText(height).c_str()).GetString()) +
           text.substr(rest);
    return true;
}

int ZrvSetDimTextHeight() {
    const resbuf* args = acedGetArgs();
    // Exactly an entity name and a real are accepted; a height passed as an integer does not fit
    // and changes nothing.
    const bool fits = args && args->restype == RTENAME && args->rbnext &&
                      (args->rbnext->restype == RTREAL) && !args->rbnext->rbnext;
    if (fits) {
        resbuf* list = acdbEntGet(args->resval.rlname);
        resbuf* item = FindResbufByCode(list, 1);
        std::wstring text = TextOf(item);
        if (list && SetDimOverrideTextHeight(text, args->rbnext->resval.rreal) && item) {
            SetText(item, text);
            acdbEntMod(list);
        }
        acutRelRb(list);
    }
    // The caller gets nil whether or not the text was changed.
    acedRetNil();
    return RTNORM;
}
