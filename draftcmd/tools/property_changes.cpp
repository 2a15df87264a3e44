// Property changes of selected and picked entities.
#include "draftcmd/tools/property_changes.h"

#include <cstdlib>
#include <cwctype>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "base/tchar_runtime.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/entity_list_edits.h"
#include "draftlib/resbuf_chain.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/dcl_dialogs_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/number_vars_kit.h"

namespace {

constexpr const ACHAR* kSelectPrompt = L"\n选择图形, 不选择敲回车退出:";
constexpr int kNoZeroNoNegative = 6;

// A chosen value: a name (layer, linetype), a real (linetype scale) or a colour index.
using PropertyValue = std::variant<std::wstring, double, int>;

std::optional<std::wstring> ChooseName(int linetypes) {
    ACHAR* chosen = nullptr;
    if (!ChooseLayerOrLinetype(&chosen, linetypes) || !chosen) return std::nullopt;
    std::wstring name = chosen;
    std::free(chosen);
    return name;
}

std::optional<double> AskLinetypeScale(double current) {
    acutPrintf(L"\n请输入新的线型比例<%f>:", current);
    acedInitGet(kNoZeroNoNegative, nullptr);
    double value = current;
    const int status = acedGetReal(L"", &value);
    if (status == RTNONE) return current;
    if (status != RTNORM) return std::nullopt;
    return value;
}

std::optional<int> AskColour(int initial) {
    int colour = initial;
    if (!PickColorDialog(L"\n选择颜色:", colour, initial)) return std::nullopt;
    return colour;
}

// The current colour as the dialog's start: BYLAYER 256, a number itself, other texts 0.
int CurrentColourIndex() {
    const std::wstring text = lispkit::SysVarText(L"CECOLOR").value_or(L"");
    if (!_wcsicmp(text.c_str(), L"bylayer")) return 256;
    if (!text.empty() && std::iswdigit(text[0])) return _wtoi(text.c_str());
    return 0;
}

// The value asked for the property; defaults from the scale and colour given.
std::optional<PropertyValue> AskValue(EntityProperty property, double scale, int colour) {
    switch (property) {
    case EntityProperty::Layer:
        if (auto name = ChooseName(0)) return *name;
        break;
    case EntityProperty::Linetype:
        if (auto name = ChooseName(1)) return *name;
        break;
    case EntityProperty::LinetypeScale:
        if (auto value = AskLinetypeScale(scale)) return *value;
        break;
    case EntityProperty::Colour:
        if (auto value = AskColour(colour)) return *value;
        break;
    }
    return std::nullopt;
}

void RunChprop(const ads_name set, const ACHAR* word, const PropertyValue& value) {
    if (const auto* name = std::get_if<std::wstring>(&value)) {
        acedCommandS(RTSTR, L"chprop", RTPICKS, set, RTSTR, L"", RTSTR, word, RTSTR, name->c_str(), RTSTR, L"",
                     RTNONE);
    } else if (const auto* scale = std::get_if<double>(&value)) {
        acedCommandS(RTSTR, L"chprop", RTPICKS, set, RTSTR, L"", RTSTR, word, RTREAL, *scale, RTSTR, L"", RTNONE);
    } else {
        const int colour = std::get<int>(value);
        if (colour == 256 || colour == 0)
            acedCommandS(RTSTR, L"chprop", RTPICKS, set, RTSTR, L"", RTSTR, word, RTSTR,
                         colour == 256 ? L"bylayer" : L"byblock", RTSTR, L"", RTNONE);
        else
            acedCommandS(RTSTR, L"chprop", RTPICKS, set, RTSTR, L"", RTSTR, word, RTSHORT, colour, RTSTR, L"",
                         RTNONE);
    }
}

const ACHAR* PropertyWord(EntityProperty property) {
    switch (property) {
    case EntityProperty::Layer: return L"la";
    case EntityProperty::LinetypeScale: return L"s";
    case EntityProperty::Colour: return L"c";
    case EntityProperty::Linetype: return L"lt";
    }
    return L"";
}

// One pick: the entity, the outermost reference holding it (or itself), and its colour
// setting before the mark.
struct Pick {
    ads_name entity;
    ads_name owner;
    int colour = 256;
    bool ownColour = false;
};

bool PickOne(Pick& pick) {
    ads_point at, xform[4];
    resbuf* containers = nullptr;
    if (acedNEntSel(kSelectPrompt, pick.entity, at, xform, &containers) != RTNORM) return false;
    pick.owner[0] = pick.entity[0];
    pick.owner[1] = pick.entity[1];
    for (const resbuf* rb = containers; rb; rb = rb->rbnext) {
        if (rb->restype != RTENAME) continue;
        pick.owner[0] = rb->resval.rlname[0];
        pick.owner[1] = rb->resval.rlname[1];
    }
    if (containers) acutRelRb(containers);
    return true;
}

// Shows the picked entity in the next colour index, keeping its setting in the pick.
void Mark(Pick& pick) {
    resbuf* list = acdbEntGet(pick.entity);
    if (!list) return;
    pick.ownColour = FindResbuf(list, 62) != nullptr;
    GetEntityColor(list, pick.colour);
    ReplaceOrAppend(list, MakeShortItem(62, pick.colour + 1));
    acdbEntMod(list);
    acutRelRb(list);
    acdbEntUpd(pick.owner);
}

// Puts the colour setting of before the mark back and applies the value when given.
void Finish(const Pick& pick, EntityProperty property, const std::optional<PropertyValue>& value) {
    resbuf* list = acdbEntGet(pick.entity);
    if (!list) return;
    ReplaceOrAppend(list, MakeShortItem(62, pick.ownColour ? pick.colour : 256));
    if (value) {
        switch (property) {
        case EntityProperty::Layer:
            ReplaceOrAppend(list, MakeTextItem(8, std::get<std::wstring>(*value).c_str()));
            break;
        case EntityProperty::Linetype:
            ReplaceOrAppend(list, MakeTextItem(6, std::get<std::wstring>(*value).c_str()));
            break;
        case EntityProperty::LinetypeScale: ReplaceOrAppend(list, MakeRealItem(48, std::get<double>(*value))); break;
        case EntityProperty::Colour: ReplaceOrAppend(list, MakeShortItem(62, std::get<int>(*value))); break;
        }
    }
    acdbEntMod(list);
    acutRelRb(list);
    acdbEntUpd(pick.owner);
}

double OwnLinetypeScale(const ads_name entity) {
    double scale = 1.0;
    if (resbuf* list = acdbEntGet(entity)) {
        if (const resbuf* item = FindResbuf(list, 48)) scale = item->resval.rreal;
        acutRelRb(list);
    }
    return scale;
}

}  // namespace

void ChangeSelectionProperty(EntityProperty property) {
    BeginLispCommand();
    acutPrintf(kSelectPrompt);
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) == RTNORM) {
        if (auto value = AskValue(property, GetRealVar(L"CELTSCALE"), CurrentColourIndex()))
            RunChprop(set, PropertyWord(property), *value);
        acedSSFree(set);
    }
    EndLispCommand();
}

void ChangePickedProperty(EntityProperty property) {
    BeginLispCommand();
    std::vector<Pick> picks;
    for (Pick pick; PickOne(pick);) {
        Mark(pick);
        picks.push_back(pick);
    }
    if (!picks.empty()) {
        // The colour dialog starts from the first entity's own colour, before its mark.
        const Pick& first = picks.front();
        const std::optional<PropertyValue> value =
            AskValue(property, OwnLinetypeScale(first.entity), first.ownColour ? first.colour : 256);
        for (const Pick& pick : picks) Finish(pick, property, value);
    }
    EndLispCommand();
}

int ZRVxgtc() {
    ChangeSelectionProperty(EntityProperty::Layer);
    return RTNORM;
}
int ZRVxgbl() {
    ChangeSelectionProperty(EntityProperty::LinetypeScale);
    return RTNORM;
}
int ZRVxgys() {
    ChangeSelectionProperty(EntityProperty::Colour);
    return RTNORM;
}
int ZRVxgxx() {
    ChangeSelectionProperty(EntityProperty::Linetype);
    return RTNORM;
}
int ZRVxgtc1() {
    ChangePickedProperty(EntityProperty::Layer);
    return RTNORM;
}
int ZRVxgbl1() {
    ChangePickedProperty(EntityProperty::LinetypeScale);
    return RTNORM;
}
int ZRVxgys1() {
    ChangePickedProperty(EntityProperty::Colour);
    return RTNORM;
}
int ZRVxgxx1() {
    ChangePickedProperty(EntityProperty::Linetype);
    return RTNORM;
}
