// Bevel gear and worm wheel dialogs: named-value lists, editing, calculation, options.
#include "draftcmd/parts/gear_pair_dialog.h"

#include <cmath>
#include <cwchar>

#include "ads/conversions.h"
#include "ads/print.h"
#include "draftcmd/parts/part_dialog_tiles.h"
#include "lispkit/dcl_dialogs_kit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;

const std::vector<std::wstring> kBevelResultNames = {
    L"当前齿轮分锥角", L"配偶齿轮分锥角", L"大端分度圆直径", L"平均分度圆直径", L"平均模数",
    L"外锥距",         L"齿宽",           L"大端齿顶高",     L"大端齿根高",     L"齿根角",
    L"齿顶角",         L"顶锥角",         L"根锥角",         L"大端齿顶圆直径"};
const std::vector<std::wstring> kWormResultNames = {L"分度圆直径(d)",     L"喉圆直径(da)",      L"齿根圆直径(df)",
                                                    L"外圆直径(de)",      L"齿宽(b)",           L"齿顶圆弧半径(Ra)",
                                                    L"齿根圆弧半径(Rf)"};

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
    if (s.gearItems.empty()) {
        s.gearItems = {bodyType == 2 ? L"当前齿轮齿数 20" : L"当前齿轮齿数 38",
                       bodyType == 2 ? L"配偶齿轮齿数 38" : L"配偶齿轮齿数 20",
                       L"大端模数 7",
                       L"轴线交角 90",
                       L"顶隙系数 0.2",
                       L"齿宽系数 0.3",
                       L"径向变位系数 0"};
    }
    if (s.resultItems.empty()) s.resultItems = kBevelResultNames;
}

void DefaultWormItems() {
    GearPairDialogState& s = CurrentGearPairDialog();
    if (s.structureItems.empty())
        s.structureItems = {L"d1 70",      L"d2 120",     L"d3 240",           L"d4 240",          L"d5 265",
                            L"d6 300",     L"l1 130",     L"l2 35",            L"R 80",            L"锥度 0.2",
                            L"倒角(d8) 2", L"倒角(d9) 2", L"联接孔径(d10) 10", L"齿端倒角(d11) 2", L"倒圆半径(r1) 3"};
    if (s.gearItems.empty())
        s.gearItems = {L"蜗轮齿数 40",   L"模数 10", L"齿顶高系数 1", L"顶隙系数 0.2", L"径向变位系数 0",
                       L"蜗杆分度圆直径 100"};
    if (s.resultItems.empty()) s.resultItems = kWormResultNames;
}

std::vector<std::wstring>& ListOf(int n) {
    GearPairDialogState& s = CurrentGearPairDialog();
    return n == 1 ? s.structureItems : n == 2 ? s.gearItems : s.resultItems;
}

std::wstring Key(const wchar_t* prefix, int n) { return prefix + std::to_wstring(n); }

std::wstring Decimal4(double value) {
    ACHAR text[64] = L"";
    acdbRToS(value, 2, 4, text, 64);
    return text;
}

// Every item of the structure and gear lists whose value reads as no finite number ("nan",
// "inf", "1e309") refuses the press with its name; the drawing would have no real size.
bool ItemsAreNumbers() {
    const GearPairDialogState& s = CurrentGearPairDialog();
    for (const auto* items : {&s.structureItems, &s.gearItems})
        for (const std::wstring& item : *items) {
            const std::optional<double> v = NamedValue(item);
            if (v && !std::isfinite(*v)) {
                acedAlert(NoNumberRefusal(ItemName(item)).c_str());
                return false;
            }
        }
    return true;
}

// The gear items checked in order: the first missing or (where asked) non-positive one
// alerts its message. Counts are whole numbers.
std::optional<std::vector<double>> ReadChecked(const std::vector<std::pair<const wchar_t*, bool>>& checks) {
    const std::vector<std::wstring>& items = CurrentGearPairDialog().gearItems;
    std::vector<double> values;
    for (size_t i = 0; i < checks.size(); ++i) {
        const std::optional<double> v = i < items.size() ? NamedValue(items[i]) : std::nullopt;
        if (!v || (checks[i].second && *v <= 0)) {
            acedAlert(checks[i].first);
            return std::nullopt;
        }
        values.push_back(*v);
    }
    return values;
}

void ShowResults(ads_hdlg dialog, const std::vector<double>& values) {
    std::vector<std::wstring>& items = CurrentGearPairDialog().resultItems;
    for (size_t i = 0; i < items.size() && i < values.size(); ++i) items[i] = ItemName(items[i]) + L" " + Decimal4(values[i]);
    FillNamedValueList(dialog, items, L"list_box3");
    ShowNamedValueItem(dialog, 0, items, L"kna3", L"va3");
}

bool BevelCalc(ads_hdlg dialog) {
    if (!ItemsAreNumbers()) return false;
    const int same = TileInt(dialog, L"same");
    const auto v = ReadChecked({{L"没有输入当前轮齿数.", true},
                                {L"没有输入配合轮齿数.", true},
                                {L"没有输入大端模数.", true},
                                {L"没有输入轴线交角.", true},
                                {L"没有输入顶隙系数.", true},
                                {L"没有输入齿宽系数.", true},
                                {L"没有输入径向变位系数.", false}});
    if (!v) return false;
    const auto results = ComputeBevelGear(static_cast<int>((*v)[0]), static_cast<int>((*v)[1]), (*v)[2], (*v)[3],
                                          (*v)[4], (*v)[5], (*v)[6], same != 0);
    if (!results) {
        acedAlert(L"数据错误.");
        return false;
    }
    GearPairDialogState& s = CurrentGearPairDialog();
    s.largeEndAddendum = (*results)[7];
    s.largeEndDedendum = (*results)[8];
    ShowResults(dialog, *results);
    return true;
}

bool WormCalc(ads_hdlg dialog) {
    if (!ItemsAreNumbers()) return false;
    const auto v = ReadChecked({{L"没有输入齿数.", true},
                                {L"没有输入模数.", true},
                                {L"没有输入齿顶高系数.", true},
                                {L"没有输入顶隙系数.", true},
                                {L"没有输入径向变位系数.", false},
                                {L"没有输入蜗杆分度圆直径.", true}});
    if (!v) return false;
    const auto results =
        ComputeWormWheel(static_cast<int>((*v)[0]), (*v)[1], (*v)[2], (*v)[3], (*v)[4], (*v)[5]);
    if (!results) {
        acedAlert(L"数据错误.");
        return false;
    }
    ShowResults(dialog, *results);
    return true;
}

// OK calculates first, so that what is drawn and what is stored agree.
void OnBevelAccept(ads_callback_packet* packet) {
    if (BevelCalc(packet->dialog)) ads_done_dialog(packet->dialog, 1);
}
void OnWormAccept(ads_callback_packet* packet) {
    if (WormCalc(packet->dialog)) ads_done_dialog(packet->dialog, 1);
}

bool RunPairDialog(const wchar_t* name, const wchar_t* slide, const wchar_t* help, bool bevel) {
    PartDialog part;
    if (!part.Open(L"mworm.dcl", name)) return false;
    ads_hdlg dialog = part.dialog;
    ShowSlideInImage(dialog, slide);
    GearPairDialogState& s = CurrentGearPairDialog();
    FillNamedValueList(dialog, s.structureItems, L"list_box1");
    FillNamedValueList(dialog, s.gearItems, L"list_box2");
    FillNamedValueList(dialog, s.resultItems, L"list_box3");
    for (int n = 1; n <= 3; ++n) {
        ads_action_tile(dialog, Key(L"list_box", n).c_str(), OnItemListSelect);
        ads_action_tile(dialog, Key(L"va", n).c_str(), OnItemValueEnter);
    }
    ads_action_tile(dialog, L"cal", bevel ? OnBevelCalc : OnWormCalc);
    if (bevel) ads_action_tile(dialog, L"same", OnSameToggle);
    ads_action_tile(dialog, L"add_dim", OnAddDimToggle);
    ads_action_tile(dialog, L"accept", bevel ? OnBevelAccept : OnWormAccept);
    ads_action_tile(dialog, L"help", OnGearPairHelp);
    ads_client_data_tile(dialog, L"help", const_cast<wchar_t*>(help));
    int status = 0;
    ads_start_dialog(dialog, &status);
    part.Close();
    if (status == 1) return true;
    const double addendum = s.largeEndAddendum, dedendum = s.largeEndDedendum;
    s = GearPairDialogState{};
    s.largeEndAddendum = addendum;
    s.largeEndDedendum = dedendum;
    return false;
}

}  // namespace

GearPairDialogState& CurrentGearPairDialog() {
    static GearPairDialogState state;
    return state;
}

void ClearGearPairDialog() {
    GearPairDialogState& s = CurrentGearPairDialog();
    s.structureItems.clear();
    s.gearItems.clear();
    s.resultItems.clear();
    s.sameAngles = 0;
    s.addDims = 0;
}

std::wstring ItemName(const std::wstring& item) { return RowWord(item, 1); }

std::optional<double> NamedValue(const std::wstring& item) {
    const std::wstring value = RowWord(item, 2);
    if (value.empty()) return std::nullopt;
    return std::wcstod(value.c_str(), nullptr);
}

std::optional<std::vector<double>> ComputeBevelGear(int z1, int z2, double m, double shaftAngle, double clearance,
                                                    double faceWidthCoef, double shift, bool sameAngles) {
    if (z1 <= 0 || z2 <= 0 || m <= 0) return std::nullopt;
    const double u = static_cast<double>(z2) / z1;
    double tanDelta = 0;
    if (std::fabs(shaftAngle - 90) < 0.01) {
        tanDelta = static_cast<double>(z1) / z2;
    } else if (shaftAngle < 90) {
        tanDelta = std::sin(shaftAngle * kDegree) / (std::cos(shaftAngle * kDegree) + u);
    } else {
        const double rest = (180 - shaftAngle) * kDegree;
        tanDelta = std::sin(rest) / (u - std::cos(rest));
    }
    const double delta = std::atan(tanDelta);
    // A cone angle that is not positive (or a shaft angle past 180) gives no bevel gear.
    if (!(delta > 0) || shaftAngle >= 180) return std::nullopt;
    const double d = z1 * m;
    const double R = d / (2 * std::sin(delta));
    const double b = R * faceWidthCoef;
    const double ha = (1 + shift) * m, hf = (1 + clearance - shift) * m;
    const double thetaF = std::atan(hf / R);
    const double thetaA = sameAngles ? thetaF : std::atan(ha / R);
    const double deltaDeg = delta / kDegree;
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
    for (double value : r)
        if (!std::isfinite(value)) return std::nullopt;
    return r;
}

std::optional<std::vector<double>> ComputeWormWheel(int z2, double m, double addendumCoef, double clearance,
                                                    double shift, double wormDia) {
    if (z2 <= 0 || m <= 0 || wormDia <= 0) return std::nullopt;
    const double d0 = z2 * m;
    const double da = d0 + 2 * (addendumCoef + shift) * m;
    const double df = d0 - 2 * (addendumCoef + clearance - shift) * m;
    const double ra = wormDia / 2 - m;
    // A throat below the root, or a worm too small for its own tip arc, gives no wheel.
    if (df <= 0 || da <= df || ra <= 0) return std::nullopt;
    return std::vector<double>{d0,
                               da,
                               df,
                               da + 1.5 * m,
                               0.75 * (wormDia + 2 * addendumCoef * m),
                               ra,
                               (wormDia + 2 * addendumCoef * m) / 2 + clearance * m};
}

void FillNamedValueList(ads_hdlg dialog, const std::vector<std::wstring>& items, const wchar_t* listKey) {
    ads_start_list(dialog, listKey, 3, 0);
    for (const std::wstring& item : items) {
        const std::wstring name = ItemName(item), value = RowWord(item, 2);
        ads_add_list((value.empty() ? name : name + L"\t" + value).c_str());
    }
    ads_end_list();
}

void ShowNamedValueItem(ads_hdlg dialog, int index, const std::vector<std::wstring>& items, const wchar_t* labelKey,
                        const wchar_t* editKey) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    ads_set_tile(dialog, labelKey, ItemName(items[index]).c_str());
    ads_set_tile(dialog, editKey, RowWord(items[index], 2).c_str());
}

void OnItemListSelect(ads_callback_packet* packet) {
    ACHAR key[21] = L"";
    ads_get_attr_string(packet->tile, L"key", key, 21);
    const wchar_t last = key[0] ? key[std::wcslen(key) - 1] : 0;
    if (last < L'1' || last > L'3') return;
    const int n = last - L'0';
    const int index = static_cast<int>(std::wcstol(TileText(packet->dialog, Key(L"list_box", n).c_str(), 10).c_str(),
                                                   nullptr, 10));
    ShowNamedValueItem(packet->dialog, index, ListOf(n), Key(L"kna", n).c_str(), Key(L"va", n).c_str());
    ads_mode_tile(packet->dialog, Key(L"va", n).c_str(), 2);
}

void OnItemValueEnter(ads_callback_packet* packet) {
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
    items[index] = ItemName(items[index]) + L" " + TileText(packet->dialog, Key(L"va", n).c_str(), 50);
    FillNamedValueList(packet->dialog, items, Key(L"list_box", n).c_str());
    const int next = index + 1 < static_cast<int>(items.size()) ? index + 1 : 0;
    ads_set_tile(packet->dialog, Key(L"list_box", n).c_str(), std::to_wstring(next).c_str());
    ShowNamedValueItem(packet->dialog, next, items, Key(L"kna", n).c_str(), Key(L"va", n).c_str());
    ads_mode_tile(packet->dialog, Key(L"list_box", n).c_str(), 2);
    ads_mode_tile(packet->dialog, Key(L"va", n).c_str(), 2);
}

void OnBevelCalc(ads_callback_packet* packet) { BevelCalc(packet->dialog); }
void OnWormCalc(ads_callback_packet* packet) { WormCalc(packet->dialog); }

void OnSameToggle(ads_callback_packet* packet) { CurrentGearPairDialog().sameAngles = TileInt(packet->dialog, L"same"); }
void OnAddDimToggle(ads_callback_packet* packet) {
    CurrentGearPairDialog().addDims = TileInt(packet->dialog, L"add_dim");
}

void OnGearPairHelp(ads_callback_packet* packet) {
    const auto* data = static_cast<const wchar_t*>(packet->client_data);
    if (!data) return;
    if (wcscasecmp(data, L"cone_gear") == 0) ShowHelpTopic(L"kavel.hlp", L"c:yzcl");
    else if (wcscasecmp(data, L"worm") == 0) ShowHelpTopic(L"kavel.hlp", L"c:wl");
}

bool RunBevelGearDialog(int bodyType) {
    DefaultBevelItems(bodyType);
    return RunPairDialog(L"pkvconegear", bodyType == 2 ? L"mcgear2" : L"mcgear1", L"cone_gear", true);
}

bool RunWormWheelDialog() {
    DefaultWormItems();
    return RunPairDialog(L"pkvwormwheel", L"mworm1", L"worm", false);
}
