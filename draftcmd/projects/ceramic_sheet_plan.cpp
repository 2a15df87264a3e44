// Sheet-list lines, the format and sheet tables, requirements and array positions.
#include "draftcmd/projects/ceramic_sheet_plan.h"

#include <cwchar>
#include <cwctype>

#include "draftcmd/projects/symmetric_lattice.h"
#include "draftlib/string_split.h"

namespace ceramic {

namespace {

// Turns the text of the sheet list into data the sheet run can act on. ParseSheetLine splits a
// line into fields; its title then selects a SheetPlan, its format word a Format, and its array
// field gives the parameters for ArrayPositions. The remaining functions build requirement texts
// and paths, which start with a backslash and are meant to follow the install root. The tables are
// constant, and the pointers returned by the Find functions point into them, so callers do not
// free them.
const wchar_t* const kProjectData =
    L"\\base\\Orlamet\\WindowsFormsApplication31\\bin\\Debug\\base\\XiangMuShuJuWenJian";

bool SameNoCase(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    return true;
}

bool IsOneOf(const std::wstring& text, std::initializer_list<const wchar_t*> forms) {
    for (const wchar_t* form : forms)
        if (text == form) return true;
    return false;
}

// Text that does not start with a number gives 0, and anything after the number is ignored: "12mm"
// is 12.
double Number(const std::wstring& text) { return std::wcstod(text.c_str(), nullptr); }

std::vector<std::wstring> Split(const std::wstring& text, const wchar_t* separator) {
    CStringArray parts;
    SplitStringBy(CString(text.c_str()), CString(separator), parts);
    std::vector<std::wstring> pieces;
    for (int i = 0; i < parts.GetSize(); ++i) pieces.emplace_back(parts[i].GetString());
    return pieces;
}

// Each row gives word, template, number, base point and two box corners; the first box runs from
// (40, 115) down to (185, 70). The base points are repeated in BasePointOf, so a change has to be
// made in both places.
constexpr Format kFormats[] = {
    {L"格式一竖版", L"竖版格式1.dwg", 1, 110, 190, 40, 115, 185, 70},
    {L"格式二竖版", L"竖版格式2.dwg", 2, 110, 190, 35, 130, 180, 95},
    {L"格式一横版", L"横版格式1.dwg", 3, 140, 120, 130, 115, 275, 68},
    {L"格式二横版", L"横版格式2.dwg", 4, 140, 120, 130, 90, 277, 56},
    {L"格式三", L"竖版格式3.dwg", 5, 110, 190, 35, 100, 190, 65},
};

// File names only: PlateTemplateFile puts the folder of the plate size in front.
constexpr const wchar_t* kPunch = L"阵列冲孔.dwg";
constexpr const wchar_t* kPrint = L"阵列印刷.dwg";
constexpr const wchar_t* kStencil = L"印刷填孔漏板.dwg";
using K = SheetKind;

// The main block is the layer's place in the split's table. Layers that share punching share a
// block: 6 (L2L3K) serves L2 and L3, 11 (L5L6K) serves L5 and L6. The slurry sheets of L2 place
// block 4 over their block 5. Titles are compared whole, so they must match the sheet list exactly
// apart from case.
constexpr SheetPlan kPlans[] = {
    {L"L1层单元冲孔图", K::Unit, 3, true, true, 0, nullptr},
    {L"L1-1层单元金属化印刷版图", K::Unit, 1, true, true, 0, nullptr},
    {L"L1-2层单元金属化印刷版图（根据工艺可选）", K::Unit, 2, true, true, 0, nullptr},
    {L"L1层阵列冲孔图", K::Array, 3, true, true, 0, kPunch},
    {L"L1-1层金属化阵列印刷版图", K::Array, 1, false, true, 0, kPrint},
    {L"L1-2层金属化阵列印刷版图", K::Array, 2, false, true, 0, kPrint},
    {L"L1层印刷填孔漏版", K::Array, 3, true, true, 0, kStencil},
    {L"L2层单元金属化印刷版图", K::Unit, 4, true, true, 0, nullptr},
    {L"L2层单元瓷浆印刷版图", K::Unit, 5, true, true, 4, nullptr},
    {L"L2层单元冲孔图", K::Unit, 6, true, true, 0, nullptr},
    {L"L2层阵列冲孔图", K::Array, 6, true, true, 0, kPunch},
    {L"L2层金属化阵列印刷版图", K::Array, 4, false, true, 0, kPrint},
    {L"L2层印刷填孔漏版", K::Array, 6, true, true, 0, kStencil},
    {L"L2层瓷浆阵列印刷版图", K::Array, 5, true, true, 4, kPrint},
    {L"L3层单元金属化印刷版图", K::Unit, 7, true, true, 0, nullptr},
    {L"L3层单元冲孔图", K::Unit, 6, true, true, 0, nullptr},
    {L"L3层阵列冲孔图", K::Array, 6, true, true, 0, kPunch},
    {L"L3层金属化阵列印刷版图", K::Array, 7, false, true, 0, kPrint},
    {L"L3层印刷填孔漏版", K::Array, 6, true, true, 0, kStencil},
    {L"L4层单元金属化印刷版图", K::Unit, 8, true, true, 0, nullptr},
    {L"L4层单元冲孔图", K::Unit, 9, true, true, 0, nullptr},
    {L"L4层阵列冲孔图", K::Array, 9, true, true, 0, kPunch},
    {L"L4层金属化阵列印刷版图", K::Array, 8, false, true, 0, kPrint},
    {L"L4层印刷填孔漏版", K::Array, 9, true, true, 0, kStencil},
    {L"L5层单元金属化印刷版图", K::Unit, 10, true, true, 0, nullptr},
    {L"L5层单元冲孔图", K::Unit, 11, true, true, 0, nullptr},
    {L"L5层阵列冲孔图", K::Array, 11, true, true, 0, kPunch},
    {L"L5层金属化阵列印刷版图", K::Array, 10, false, true, 0, kPrint},
    {L"L5层印刷填孔漏版", K::Array, 11, true, true, 0, kStencil},
    {L"L6层单元金属化印刷版图", K::Unit, 12, true, true, 0, nullptr},
    {L"L6B层单元金属化印刷版图(透视图)", K::Unit, 13, true, true, 0, nullptr},
    {L"L6层单元冲孔图", K::Unit, 11, true, true, 0, nullptr},
    {L"L6层阵列冲孔图", K::Array, 11, true, true, 0, kPunch},
    {L"L6层金属化阵列印刷版图", K::Array, 12, false, true, 0, kPrint},
    {L"L6B层金属化阵列印刷版图", K::Array, 13, false, true, 0, kPrint},
    {L"L6层印刷填孔漏版", K::Array, 11, true, true, 0, kStencil},
    {L"生瓷件图", K::GreenPart, 16, false, false, 0, nullptr},
    {L"熟瓷件图", K::FiredPart, 16, false, false, 0, nullptr},
};

}  // namespace

const wchar_t* const kOutputFolder = L"\\base\\图框\\";
const wchar_t* const kBlockFolder = L"\\base\\2017\\Block\\";
const wchar_t* const kSheetList =
    L"\\base\\Orlamet\\WindowsFormsApplication31\\bin\\Debug\\base\\XiangMuShuJuWenJian\\ShengChengTuZhiShuJU\\"
    L"TuZhiShuJu.txt";
const wchar_t* const kDoneFlag =
    L"\\base\\Orlamet\\WindowsFormsApplication31\\bin\\Debug\\base\\XiangMuShuJuWenJian\\ShiYongWenJian\\WenJian1.txt";

// Besides the blank forms, the word 无 declines the requirements; any other text asks for them.
bool SheetLine::wantsRequirements() const { return !IsOneOf(requirements, {L"", L" ", L"  "}) && requirements != L"无"; }

double SheetLine::firedPartFactor() const {
    return IsOneOf(firedFactor, {L"", L" ", L"  ", L"   "}) ? 0 : Number(firedFactor);
}

LineResult ParseSheetLine(const std::wstring& text, SheetLine& line) {
    if (text.empty()) return LineResult::Empty;
    const std::vector<std::wstring> f = Split(text, L"#");
    // Nine fields are the minimum and further ones are ignored. Up to this point `line` is
    // untouched; from the next statement on it is filled, even when the result is Void or
    // TooFewArrayItems.
    if (f.size() < 9) return LineResult::TooFewFields;
    line = SheetLine{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], std::nullopt};
    // Only a single space marks a void line; an empty field does not.
    if (line.title == L" " || line.drawingName == L" " || line.format == L" ") return LineResult::Void;
    if (!IsOneOf(line.array, {L"", L" ", L"  ", L"   "})) {
        // Array items are separated by the full-width comma, not the ASCII one.
        const std::vector<std::wstring> items = Split(line.array, L"\uFF0C");
        if (items.size() < 8) return LineResult::TooFewArrayItems;
        // Item 0 is not read. Items 1 to 6 fill gY, pY, gX, pX, eY, eX in the order ArrayParams
        // declares them, so reordering that struct would silently mix up the values.
        ArrayParams p{Number(items[1]), Number(items[2]), Number(items[3]),
                      Number(items[4]), Number(items[5]), Number(items[6]), L""};
        // Spaces are dropped because PlateTemplateFile compares exactly: "5 寸板" has to become
        // "5寸板".
        for (wchar_t c : items[7])
            if (c != L' ') p.plateSize += c;
        line.arrayParams = p;
    }
    return LineResult::Sheet;
}

// Null for an unknown word, so the result has to be tested before use.
const Format* FindFormat(const std::wstring& word) {
    for (const Format& f : kFormats)
        if (SameNoCase(word, f.word)) return &f;
    return nullptr;
}

const Format* FindFormatByNumber(int number) {
    for (const Format& f : kFormats)
        if (f.number == number) return &f;
    return nullptr;
}

void BasePointOf(int formatNumber, double& x, double& y) {
    // Any number other than 3 and 4, even one outside the table, gets the vertical base point
    // (110, 190).
    const bool horizontal = formatNumber == 3 || formatNumber == 4;
    x = horizontal ? 140 : 110;
    y = horizontal ? 120 : 190;
}

std::vector<int> SheetPlan::blocks() const {
    // The order is the placing order: a plan with main block 5, both flags and extra block 4 gives
    // 5, 14, 15, 4.
    std::vector<int> b = {mainBlock};
    if (outline) b.push_back(14);
    if (centreLine) b.push_back(15);
    if (extraBlock) b.push_back(extraBlock);
    return b;
}

const SheetPlan* FindSheetPlan(const std::wstring& title) {
    for (const SheetPlan& p : kPlans)
        if (SameNoCase(title, p.title)) return &p;
    return nullptr;
}

std::wstring RequirementText(const std::wstring& line) {
    // Only the first stop is cut at, so "1.A" gives "A" and "1.t=0.5" keeps its decimal point.
    const size_t stop = line.find(L'.');
    return stop == std::wstring::npos ? line : line.substr(stop + 1);
}

std::wstring NumberedRequirements(const std::vector<std::wstring>& lines) {
    std::wstring text;
    int count = 0;
    for (const std::wstring& line : lines) {
        // Counted before the blank test, so numbers follow line positions: "1.A", "", "3.B" gives
        // "1、A\n3、B\n". The number written in the line itself is dropped by RequirementText.
        ++count;
        if (line.empty()) continue;
        text += std::to_wstring(count) + L"、" + RequirementText(line) + L"\n";
    }
    return text;
}

std::vector<Position> ArrayPositions(const ArrayParams& a, double baseX, double baseY) {
    std::vector<Position> positions;
    // The lattice takes x before y and e, g, p within each, whereas ArrayParams lists y first; the
    // values are passed by name to bridge the two orders.
    for (const lattice::Position& p : lattice::LatticePositions({a.eX, a.gX, a.pX}, {a.eY, a.gY, a.pY}, baseX, baseY))
        positions.push_back({p.x, p.y});
    return positions;
}

std::wstring BlockFile(int n) { return std::wstring(kBlockFolder) + L"ZrvBlock" + std::to_wstring(n) + L".dwg"; }

std::wstring TemplateFile(const Format& format) { return std::wstring(L"\\base\\2017\\模板\\") + format.templateFile; }

std::optional<std::wstring> PlateTemplateFile(const std::wstring& plateSize, const wchar_t* stem) {
    // Plans without a plate template carry a null stem, which must be caught before it is appended
    // to a string.
    if (!stem) return std::nullopt;
    if (plateSize == L"5寸板") return std::wstring(L"\\base\\2017\\5寸8寸模板\\5寸\\") + stem;
    if (plateSize == L"8寸板") return std::wstring(L"\\base\\2017\\5寸8寸模板\\8寸\\") + stem;
    return std::nullopt;
}

// The name is joined as it stands; whether the path stays inside the output folder is for the
// caller to check.
std::wstring OutputFile(const std::wstring& drawingName) { return kOutputFolder + drawingName + L".dwg"; }

// The title itself is the file name, as in 生瓷件图.txt.
std::wstring RequirementsFile(const std::wstring& title) {
    return std::wstring(kProjectData) + L"\\JiShuYaoQiuXuanZhongShuJu\\" + title + L".txt";
}

bool IsDrawingFileName(const std::wstring& name) {
    // The length test comes first because size() - 3 would wrap round for shorter names. The dot
    // is not checked and case matters: "old.dwg" passes, "keep.DWG" does not.
    return name.size() >= 3 && name.compare(name.size() - 3, 3, L"dwg") == 0;
}

}  // namespace ceramic
