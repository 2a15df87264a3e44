// Bevel gear and worm wheel dialogs: named-value lists, editing, calculation, options.
#include "draftcmd/parts/gear_pair_dialog.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "ads/conversions.h"
#include "ads/print.h"
#include "draftcmd/parts/part_dialog_tiles.h"
#include "lispkit/dcl_dialogs_kit.h"

namespace {

// Angles are worked out in radians; kDegree converts degrees on the way in and back on the way
// out.
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;

// ShowResults pairs these names by position with the values of ComputeBevelGear, so both orders
// must change together. A name may hold no blank, because ItemName takes the first word.
const std::vector<std::wstring> kBevelResultNames = {
    L"当前齿轮分锥角", L"配偶齿轮分锥角", L"大端分度圆直径", L"平均分度圆直径", L"平均模数",
    L"外锥距",         L"齿宽",           L"大端齿顶高",     L"大端齿根高",     L"齿根角",
    L"齿顶角",         L"顶锥角",         L"根锥角",         L"大端齿顶圆直径"};
const std::vector<std::wstring> kWormResultNames = {L"分度圆直径(d)",     L"喉圆直径(da)",      L"齿根圆直径(df)",
                                                    L"外圆直径(de)",      L"齿宽(b)",           L"齿顶圆弧半径(Ra)",
                                                    L"齿根圆弧半径(Rf)"};

// The order is that of the checks in BevelCalc and of the arguments of ComputeBevelGear. Body type
// 2 swaps the tooth counts: 20 on 38 instead of 38 on 20.
std::vector<std::wstring> DefaultBevelGearItems(int bodyType) {
    return {bodyType == 2 ? L"当前齿轮齿数 20" : L"当前齿轮齿数 38",
            bodyType == 2 ? L"配偶齿轮齿数 38" : L"配偶齿轮齿数 20",
            L"大端模数 7",
            L"轴线交角 90",
            L"顶隙系数 0.2",
            L"齿宽系数 0.3",
            L"径向变位系数 0"};
}
// Also the values RefuseFailingItem falls back on, so they must give a wheel and keep the order
// WormCalc reads them in.
const std::vector<std::wstring> kWormGearItems = {L"蜗轮齿数 40",   L"模数 10", L"齿顶高系数 1", L"顶隙系数 0.2",
                                                  L"径向变位系数 0", L"蜗杆分度圆直径 100"};

// Fills just the empty lists, so values accepted in an earlier run are offered again until
// ClearGearPairDialog empties them.
void DefaultBevelItems(int bodyType) {
    GearPairDialogState& s = CurrentGearPairDialog();
    if (s.structureItems.empty()) {
        s.structureItems = bodyType == 2
                               ? std::vector<std::wstring>{L"d1 45", L"d2 80", L"l1 149.65", L"l2 6", L"l3 50",
                                                           L"倒角(d3) 2", L"倒角(d4) 2", L"倒圆半径(r1) 3"}
                               : std::vector<std::wstring>{L"d1 65",        L"d2 110",      L"l1 112.45", L"l2 40",
                                                           L"l3 15",        L"l4 70",       L"l5 20",     L"倒角(d3) 2",
                                                           L"倒角(d4) 2", L"倒圆半径(r1) 3"};
    }
    if (s.gearItems.empty()) s.gearItems = DefaultBevelGearItems(bodyType);
    if (s.resultItems.empty()) s.resultItems = kBevelResultNames;
}

// The worm wheel shares its state with the bevel gear. Lists still filled by the other dialog
// would count as filled here, so a change of dialog needs ClearGearPairDialog first.
void DefaultWormItems() {
    GearPairDialogState& s = CurrentGearPairDialog();
    if (s.structureItems.empty())
        s.structureItems = {L"d1 70",      L"d2 120",     L"d3 240",           L"d4 240",          L"d5 265",
                            L"d6 300",     L"l1 130",     L"l2 35",            L"R 80",            L"锥度 0.2",
                            L"倒角(d8) 2", L"倒角(d9) 2", L"联接孔径(d10) 10", L"齿端倒角(d11) 2", L"倒圆半径(r1) 3"};
    if (s.gearItems.empty()) s.gearItems = kWormGearItems;
    if (s.resultItems.empty()) s.resultItems = kWormResultNames;
}

// Returns the stored list itself, so an edit through the reference changes the state. Numbers
// other than 1 and 2 give the results; the callbacks let through 1 to 3.
std::vector<std::wstring>& ListOf(int n) {
    GearPairDialogState& s = CurrentGearPairDialog();
    return n == 1 ? s.structureItems : n == 2 ? s.gearItems : s.resultItems;
}

std::wstring Key(const wchar_t* prefix, int n) { return prefix + std::to_wstring(n); }

std::wstring Decimal4(double value) {
    // Mode 2 is decimal notation. The lists thus show results rounded to four places, 150.29637 as
    // 150.2964.
    ACHAR text[64] = L"";
    acdbRToS(value, 2, 4, text, 64);
    return text;
}

// The largest size the drawing takes from the lists: its squares and products stay well
// inside the range of reals, as the drawing's geometry works them out (a worm diameter of
// 1e300 gave arcs no real numbers describe, and nothing was drawn).
constexpr double kLargestSize = 1e100;

// A NaN fails the comparison and an infinity exceeds the limit, so both are refused here without a
// test of their own. Negative sizes pass.
bool IsDrawableSize(double value) { return std::fabs(value) <= kLargestSize; }

// The text typed for an item: what follows its name and the blank after it.
std::wstring ValueText(const std::wstring& item) {
    // "d1 2 3" gives name 0 and blank 2, hence the text "2 3": the whole rest is kept, so that a
    // second word makes the number invalid instead of being dropped. An item without a value gives
    // an empty text.
    const size_t name = item.find_first_not_of(L' ');
    const size_t blank = name == std::wstring::npos ? name : item.find(L' ', name);
    return blank == std::wstring::npos ? L"" : item.substr(blank + 1);
}

// Every item whose value is no number refuses the press with its name: a structure item
// whose value the host would not take as a typed number ("", "0x10", "1,5", "2 3") or
// that is larger than the drawing takes, and any item whose value reads as a number past
// the reals ("nan", "inf", "1e309"); the drawing would have no real size. A gear item of another text is left to its own check,
// which names it as not given.
bool ItemsAreNumbers() {
    const GearPairDialogState& s = CurrentGearPairDialog();
    // The results are left out, since a calculation that passes overwrites them.
    for (const auto* items : {&s.structureItems, &s.gearItems})
        for (const std::wstring& item : *items) {
            const std::wstring text = ValueText(item);
            const std::optional<double> value = TypedNumber(text);
            // The address of the list tells which rule applies. For a gear item wcstod separates
            // the cases: "x" gives 0, which is finite, and goes on to ReadChecked, while "1e309"
            // gives infinity and "nan" a NaN, and both are refused here.
            const bool refused = items == &s.structureItems
                                     ? !value || !IsDrawableSize(*value)
                                     : !value && !std::isfinite(std::wcstod(text.c_str(), nullptr));
            if (refused) {
                acedAlert(NoNumberRefusal(ItemName(item)).c_str());
                return false;
            }
        }
    return true;
}

// One gear item's check: its message when it is missing or no number, whether it must be
// above 0, and whether it is a count (a whole number an int holds).
struct GearItemCheck {
    // Also the message for a value of 0 or below where positive is set.
    const wchar_t* missing;
    bool positive;
    bool count = false;
};

// The gear items checked in order: the first missing or (where asked) non-positive one
// alerts its message, a count past the range of whole numbers its refusal by name.
std::optional<std::vector<double>> ReadChecked(const std::vector<GearItemCheck>& checks) {
    const std::vector<std::wstring>& items = CurrentGearPairDialog().gearItems;
    std::vector<double> values;
    for (size_t i = 0; i < checks.size(); ++i) {
        // A list shorter than the checks counts as a missing value, so items is not read past its
        // end.
        const std::optional<double> v = i < items.size() ? NamedValue(items[i]) : std::nullopt;
        if (!v || (checks[i].positive && *v <= 0)) {
            acedAlert(checks[i].missing);
            return std::nullopt;
        }
        // 2147483648 is 2^31, the first value past int; casting it to int later would be
        // undefined. The lower side is covered by positive, which the count checks also set. A
        // count of 0.5 passes here, becomes 0 in the cast and is turned down by the calculation.
        if (checks[i].count && *v >= 2147483648.0) {
            acedAlert(NoNumberRefusal(ItemName(items[i])).c_str());
            return std::nullopt;
        }
        values.push_back(*v);
    }
    return values;
}


// The calculation's results when there are results and every one is a size the drawing
// takes.
std::optional<std::vector<double>> FiniteResults(std::optional<std::vector<double>> results) {
    // ComputeWormWheel does not look for overflow itself, and ComputeBevelGear accepts any finite
    // value, so the size limit is applied to both here.
    if (results && std::all_of(results->begin(), results->end(), IsDrawableSize)) return results;
    return std::nullopt;
}

// The values gave no finite results: the gear items are put back to their defaults one
// after another, from the first, until the calculation gives them, and the refusal names
// the item put back last, a value the calculation cannot take.
template <class Calculate>
void RefuseFailingItem(std::vector<double> values, const std::vector<std::wstring>& defaults, Calculate calculate) {
    // The values are a copy, so the user's entries stay as typed. With a worm module of 1e308 the
    // tooth count is put back to 40 first and the calculation still fails; then the module goes
    // back to 10, it succeeds, and the module is named.
    const std::vector<std::wstring>& items = CurrentGearPairDialog().gearItems;
    for (size_t i = 0; i < values.size() && i < defaults.size() && i < items.size(); ++i) {
        // Earlier items stay at their defaults. When two values clash, the later one in the list
        // is therefore named if the earlier one's default does not already cure it.
        values[i] = NamedValue(defaults[i]).value_or(0.0);
        if (!FiniteResults(calculate(values))) continue;
        acedAlert(NoNumberRefusal(ItemName(items[i])).c_str());
        return;
    }
    acedAlert(L"数据错误.");
}

void ShowResults(ads_hdlg dialog, const std::vector<double>& values) {
    std::vector<std::wstring>& items = CurrentGearPairDialog().resultItems;
    // ItemName drops the value of an earlier calculation, so repeated runs replace the number
    // instead of adding another word.
    for (size_t i = 0; i < items.size() && i < values.size(); ++i) items[i] = ItemName(items[i]) + L" " + Decimal4(values[i]);
    FillNamedValueList(dialog, items, L"list_box3");
    ShowNamedValueItem(dialog, 0, items, L"kna3", L"va3");
}

// Checks run from the plain texts to the geometry, and the first failure alerts and returns false.
// The state is written after all of them have passed, so a refused calculation leaves the former
// results in place.
bool BevelCalc(ads_hdlg dialog) {
    if (!ItemsAreNumbers()) return false;
    // Read from the tile, not from sameAngles, so the calculation follows what the dialog shows.
    const int same = TileInt(dialog, L"same");
    const auto v = ReadChecked({{L"没有输入当前轮齿数.", true, true},
                                {L"没有输入配合轮齿数.", true, true},
                                {L"没有输入大端模数.", true},
                                {L"没有输入轴线交角.", true},
                                {L"没有输入顶隙系数.", true},
                                {L"没有输入齿宽系数.", true},
                                {L"没有输入径向变位系数.", false}});
    if (!v) return false;
    // Captures the toggle, so the retries in RefuseFailingItem use the same angle rule as the
    // calculation that failed.
    auto calculate = [&](const std::vector<double>& x) {
        return ComputeBevelGear(static_cast<int>(x[0]), static_cast<int>(x[1]), x[2], x[3], x[4], x[5], x[6],
                                same != 0);
    };
    const auto results = FiniteResults(calculate(*v));
    if (!results) {
        // The replacements just have to calculate, and the set for body type 1 does so for either
        // body.
        RefuseFailingItem(*v, DefaultBevelGearItems(1), calculate);
        return false;
    }
    GearPairDialogState& s = CurrentGearPairDialog();
    // Positions 7 and 8 are ha and hf in the vector of ComputeBevelGear. They are stored
    // unrounded, unlike the list texts.
    s.largeEndAddendum = (*results)[7];
    s.largeEndDedendum = (*results)[8];
    ShowResults(dialog, *results);
    return true;
}

bool WormCalc(ads_hdlg dialog) {
    if (!ItemsAreNumbers()) return false;
    // In the order of kWormGearItems. The shift is the one value that may be 0 or negative.
    const auto v = ReadChecked({{L"没有输入齿数.", true, true},
                                {L"没有输入模数.", true},
                                {L"没有输入齿顶高系数.", true},
                                {L"没有输入顶隙系数.", true},
                                {L"没有输入径向变位系数.", false},
                                {L"没有输入蜗杆分度圆直径.", true}});
    if (!v) return false;
    auto calculate = [](const std::vector<double>& x) {
        return ComputeWormWheel(static_cast<int>(x[0]), x[1], x[2], x[3], x[4], x[5]);
    };
    const auto results = FiniteResults(calculate(*v));
    if (!results) {
        RefuseFailingItem(*v, kWormGearItems, calculate);
        return false;
    }
    ShowResults(dialog, *results);
    return true;
}

// OK calculates first, so that what is drawn and what is stored agree.
void OnBevelAccept(ads_callback_packet* packet) {
    // After a refusal the dialog stays open, with the entries there to be corrected. The 1 is the
    // status RunPairDialog takes as accepted.
    if (BevelCalc(packet->dialog)) ads_done_dialog(packet->dialog, 1);
}
void OnWormAccept(ads_callback_packet* packet) {
    if (WormCalc(packet->dialog)) ads_done_dialog(packet->dialog, 1);
}

// The callers fill the state first, as the tiles are loaded from it here. Callbacks then edit that
// state while ads_start_dialog waits, and the status decides whether it is kept or reset.
bool RunPairDialog(const wchar_t* name, const wchar_t* slide, const wchar_t* help, bool bevel) {
    PartDialog part;
    if (!part.Open(L"mworm.dcl", name)) return false;
    ads_hdlg dialog = part.dialog;
    ShowSlideInImage(dialog, slide);
    GearPairDialogState& s = CurrentGearPairDialog();
    FillNamedValueList(dialog, s.structureItems, L"list_box1");
    FillNamedValueList(dialog, s.gearItems, L"list_box2");
    FillNamedValueList(dialog, s.resultItems, L"list_box3");
    // The digit at the end of a key ties list_box, kna and va together, so one pair of callbacks
    // serves all three lists.
    for (int n = 1; n <= 3; ++n) {
        ads_action_tile(dialog, Key(L"list_box", n).c_str(), OnItemListSelect);
        ads_action_tile(dialog, Key(L"va", n).c_str(), OnItemValueEnter);
    }
    ads_action_tile(dialog, L"cal", bevel ? OnBevelCalc : OnWormCalc);
    if (bevel) ads_action_tile(dialog, L"same", OnSameToggle);
    ads_action_tile(dialog, L"add_dim", OnAddDimToggle);
    ads_action_tile(dialog, L"accept", bevel ? OnBevelAccept : OnWormAccept);
    ads_action_tile(dialog, L"help", OnGearPairHelp);
    // The tile keeps the pointer, so the text must live as long as the dialog; the callers pass
    // literals.
    ads_client_data_tile(dialog, L"help", const_cast<wchar_t*>(help));
    int status = 0;
    ads_start_dialog(dialog, &status);
    part.Close();
    if (status == 1) return true;
    // Any end other than OK drops lists and flags, but the bevel heights survive, including those
    // a press of "cal" stored in this run.
    const double addendum = s.largeEndAddendum, dedendum = s.largeEndDedendum;
    s = GearPairDialogState{};
    s.largeEndAddendum = addendum;
    s.largeEndDedendum = dedendum;
    return false;
}

}  // namespace

GearPairDialogState& CurrentGearPairDialog() {
    // One state for both dialogs, created at the first call and kept until the program ends, so
    // references to it stay valid.
    static GearPairDialogState state;
    return state;
}

void ClearGearPairDialog() {
    // Cleared field by field because assigning a new state would also lose the two bevel heights.
    GearPairDialogState& s = CurrentGearPairDialog();
    s.structureItems.clear();
    s.gearItems.clear();
    s.resultItems.clear();
    s.sameAngles = 0;
    s.addDims = 0;
}

std::wstring ItemName(const std::wstring& item) { return RowWord(item, 1); }

// Goes through ValueText and not RowWord, so that "2 3" is refused as a whole instead of being
// read as 2.
std::optional<double> NamedValue(const std::wstring& item) { return TypedNumber(ValueText(item)); }

// The cone angle comes first, from the tooth ratio and the shaft angle; the cone distance follows
// from it, and the remaining lengths and angles from those two.
std::optional<std::vector<double>> ComputeBevelGear(int z1, int z2, double m, double shaftAngle, double clearance,
                                                    double faceWidthCoef, double shift, bool sameAngles) {
    // Also keeps both tooth ratios below from dividing by zero.
    if (z1 <= 0 || z2 <= 0 || m <= 0) return std::nullopt;
    const double u = static_cast<double>(z2) / z1;
    double tanDelta = 0;
    // Within 0.01 degrees of 90 the right-angle formula is used: 38 and 20 teeth give 1.9, or
    // 62.2415 degrees, for 90 and for 90.005 alike.
    if (std::fabs(shaftAngle - 90) < 0.01) {
        tanDelta = static_cast<double>(z1) / z2;
    } else if (shaftAngle < 90) {
        // For 38 and 20 teeth at 60 degrees: 0.8660 / (0.5 + 0.5263) = 0.8438, a cone angle of
        // 40.1583.
        tanDelta = std::sin(shaftAngle * kDegree) / (std::cos(shaftAngle * kDegree) + u);
    } else {
        // The same relation written with the supplement, as cos(180 - a) is -cos(a). At 120
        // degrees it gives 0.8660 / (0.5263 - 0.5), or 88.2595 degrees. Once cos(rest) exceeds u
        // the result turns negative.
        const double rest = (180 - shaftAngle) * kDegree;
        tanDelta = std::sin(rest) / (u - std::cos(rest));
    }
    // atan gives a negative angle for a negative tangent, and the negated test below also catches
    // a NaN.
    const double delta = std::atan(tanDelta);
    // A cone angle that is not positive (or a shaft angle past 180) gives no bevel gear.
    if (!(delta > 0) || shaftAngle >= 180) return std::nullopt;
    const double d = z1 * m;
    // The angle is above 0 by now, so the sine is no zero divisor. The defaults give 266 / (2 *
    // 0.8849) = 150.2964.
    const double R = d / (2 * std::sin(delta));
    const double b = R * faceWidthCoef;
    // The shift moves height from the root to the tip, and the sum stays (2 + clearance) * m. With
    // module 7, clearance 0.2 and no shift: 7 and 8.4.
    const double ha = (1 + shift) * m, hf = (1 + clearance - shift) * m;
    const double thetaF = std::atan(hf / R);
    // With equal angles the tip takes the root angle, 3.1989 instead of 2.6666 for the defaults;
    // the addendum itself does not change.
    const double thetaA = sameAngles ? thetaF : std::atan(ha / R);
    const double deltaDeg = delta / kDegree;
    // The mean diameter and module lie at half the face width: a coefficient of 0.3 gives the
    // factor 0.85, so 266 becomes 226.1 and 7 becomes 5.95.
    std::vector<double> r = {deltaDeg,
                             shaftAngle - deltaDeg,
                             d,
                             d * (1 - 0.5 * faceWidthCoef),
                             m * (1 - 0.5 * faceWidthCoef),
                             R,
                             b,
                             ha,
                             hf,
                             thetaF / kDegree,
                             thetaA / kDegree,
                             deltaDeg + thetaA / kDegree,
                             deltaDeg - thetaF / kDegree,
                             d + 2 * ha * std::cos(delta)};
    // A huge module can overflow the products, which the checks above do not see.
    for (double value : r)
        if (!std::isfinite(value)) return std::nullopt;
    return r;
}

std::optional<std::vector<double>> ComputeWormWheel(int z2, double m, double addendumCoef, double clearance,
                                                    double shift, double wormDia) {
    if (z2 <= 0 || m <= 0 || wormDia <= 0) return std::nullopt;
    // The defaults (40 teeth, module 10, worm 100) give d0 400, da 420, df 376 and ra 40. One
    // tooth would put df at 10 - 24 = -14, and a worm of 20 would leave ra at 0; both are refused.
    const double d0 = z2 * m;
    const double da = d0 + 2 * (addendumCoef + shift) * m;
    const double df = d0 - 2 * (addendumCoef + clearance - shift) * m;
    const double ra = wormDia / 2 - m;
    // A throat below the root, or a worm too small for its own tip arc, gives no wheel.
    if (df <= 0 || da <= df || ra <= 0) return std::nullopt;
    // In the order of kWormResultNames; the defaults continue with 435, 90, 40 and 62.
    return std::vector<double>{d0,
                               da,
                               df,
                               da + 1.5 * m,
                               0.75 * (wormDia + 2 * addendumCoef * m),
                               ra,
                               (wormDia + 2 * addendumCoef * m) / 2 + clearance * m};
}

void FillNamedValueList(ads_hdlg dialog, const std::vector<std::wstring>& items, const wchar_t* listKey) {
    // Operation 3 starts a new list in place of the old contents, so the whole list is sent again
    // after an edit.
    ads_start_list(dialog, listKey, 3, 0);
    for (const std::wstring& item : items) {
        const std::wstring name = ItemName(item), value = RowWord(item, 2);
        // The tab sets the value in its own column. Results not yet calculated show their name
        // alone.
        ads_add_list((value.empty() ? name : name + L"\t" + value).c_str());
    }
    ads_end_list();
}

void ShowNamedValueItem(ads_hdlg dialog, int index, const std::vector<std::wstring>& items, const wchar_t* labelKey,
                        const wchar_t* editKey) {
    // An index outside the list leaves both tiles as they are.
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    ads_set_tile(dialog, labelKey, ItemName(items[index]).c_str());
    ads_set_tile(dialog, editKey, RowWord(items[index], 2).c_str());
}

void OnItemListSelect(ads_callback_packet* packet) {
    ACHAR key[21] = L"";
    ads_get_attr_string(packet->tile, L"key", key, 21);
    // An empty key gives 0, which the range test turns away.
    const wchar_t last = key[0] ? key[std::wcslen(key) - 1] : 0;
    if (last < L'1' || last > L'3') return;
    const int n = last - L'0';
    // An empty tile text is read as 0, so with no row picked the first item is taken.
    const int index = static_cast<int>(std::wcstol(TileText(packet->dialog, Key(L"list_box", n).c_str(), 10).c_str(),
                                                   nullptr, 10));
    ShowNamedValueItem(packet->dialog, index, ListOf(n), Key(L"kna", n).c_str(), Key(L"va", n).c_str());
    // Mode 2 gives the tile the focus, so a value can be typed right after the pick.
    ads_mode_tile(packet->dialog, Key(L"va", n).c_str(), 2);
}

void OnItemValueEnter(ads_callback_packet* packet) {
    // Reason 1 is an entry confirmed by the user; merely leaving the box, reason 2, stores
    // nothing.
    if (packet->reason != 1) return;
    ACHAR key[21] = L"";
    ads_get_attr_string(packet->tile, L"key", key, 21);
    const wchar_t last = key[0] ? key[std::wcslen(key) - 1] : 0;
    if (last < L'1' || last > L'3') return;
    const int n = last - L'0';
    std::vector<std::wstring>& items = ListOf(n);
    const int index = static_cast<int>(std::wcstol(TileText(packet->dialog, Key(L"list_box", n).c_str(), 10).c_str(),
                                                   nullptr, 10));
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    // Stored as typed, even when it is no number; the check comes with the calculation.
    items[index] = ItemName(items[index]) + L" " + TileText(packet->dialog, Key(L"va", n).c_str(), 50);
    FillNamedValueList(packet->dialog, items, Key(L"list_box", n).c_str());
    // Past the last item it starts over: row 13 of the fourteen bevel results leads to row 0.
    const int next = index + 1 < static_cast<int>(items.size()) ? index + 1 : 0;
    ads_set_tile(packet->dialog, Key(L"list_box", n).c_str(), std::to_wstring(next).c_str());
    ShowNamedValueItem(packet->dialog, next, items, Key(L"kna", n).c_str(), Key(L"va", n).c_str());
    ads_mode_tile(packet->dialog, Key(L"list_box", n).c_str(), 2);
    // The focus ends in the edit box, so a column of values can be entered one after another.
    ads_mode_tile(packet->dialog, Key(L"va", n).c_str(), 2);
}

// The outcome is dropped, since "cal" leaves the dialog open whether or not the calculation
// passed.
void OnBevelCalc(ads_callback_packet* packet) { BevelCalc(packet->dialog); }
void OnWormCalc(ads_callback_packet* packet) { WormCalc(packet->dialog); }

void OnSameToggle(ads_callback_packet* packet) { CurrentGearPairDialog().sameAngles = TileInt(packet->dialog, L"same"); }
void OnAddDimToggle(ads_callback_packet* packet) {
    CurrentGearPairDialog().addDims = TileInt(packet->dialog, L"add_dim");
}

void OnGearPairHelp(ads_callback_packet* packet) {
    const auto* data = static_cast<const wchar_t*>(packet->client_data);
    // The data is the word RunPairDialog attached to the tile; a word not known here opens
    // nothing.
    if (!data) return;
    if (wcscasecmp(data, L"cone_gear") == 0) ShowHelpTopic(L"kavel.hlp", L"c:yzcl");
    else if (wcscasecmp(data, L"worm") == 0) ShowHelpTopic(L"kavel.hlp", L"c:wl");
}

bool RunBevelGearDialog(int bodyType) {
    // Must come before the dialog runs, which loads its lists from the state.
    DefaultBevelItems(bodyType);
    return RunPairDialog(L"pkvconegear", bodyType == 2 ? L"mcgear2" : L"mcgear1", L"cone_gear", true);
}

bool RunWormWheelDialog() {
    DefaultWormItems();
    return RunPairDialog(L"pkvwormwheel", L"mworm1", L"worm", false);
}
