// Border records as plain values, and the texts derived from the sheet record.
#include "draftcmd/tools/border_records.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "draftlib/number_text.h"
#include "win/case_fold.h"

namespace {

// SheetCountText divides by this area in square millimetres: 841 x 594 = 499554, so a 420 x 297
// sheet comes to about 0.2497 of it.
constexpr double kA1Area = 841.0 * 594.0;
constexpr double kScaleTolerance = 1e-4;
constexpr double kCornerTolerance = 1e-4;
constexpr wchar_t kBorderCellMarkerApp[] = L"qdn_tk_table_data";

bool IsBrace(const resbuf* rb, const wchar_t* brace) {
    return rb->restype == 1002 && rb->resval.rstring && std::wstring(rb->resval.rstring) == brace;
}

// Fills the one member that suits the code. An item of another code, such as 1070, is still
// returned with its code and empty values: the records are read by position, and dropping it would
// shift the items after it.
XDataItem CopyItem(const resbuf* rb) {
    XDataItem item;
    item.code = rb->restype;
    switch (rb->restype) {
        case 1000:
        case 1002:
        case 1005:
            item.text = rb->resval.rstring ? rb->resval.rstring : L"";
            break;
        case 1040:
        case 1041:
        case 1042:
            item.real = rb->resval.rreal;
            break;
        case 1010:
        case 1011:
        case 1012:
        case 1013:
            item.point = AcGePoint3d(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]);
            break;
        default:
            break;
    }
    return item;
}

bool SamePoint(const AcGePoint3d& a, const AcGePoint3d& b) {
    return std::fabs(a.x - b.x) <= kCornerTolerance && std::fabs(a.y - b.y) <= kCornerTolerance &&
           std::fabs(a.z - b.z) <= kCornerTolerance;
}

}  // namespace

// Skips what stands before the first "{", such as the 1001 application name. Inner groups stay
// among the items with their braces: { a { b } c } gives a, {, b, }, c. A chain that ends early
// still returns the items read so far.
XDataGroupItems ReadXDataGroupItems(const resbuf* xdata) {
    XDataGroupItems group;
    const resbuf* rb = xdata;
    while (rb && !IsBrace(rb, L"{")) rb = rb->rbnext;
    if (!rb) return group;
    group.found = true;
    int depth = 0;
    for (rb = rb->rbnext; rb; rb = rb->rbnext) {
        // Tested before the depth changes, so the "}" at depth 0 ends the group unstored, while an
        // inner one is stored and lowers the depth.
        if (IsBrace(rb, L"}") && depth == 0) {
            group.closed = true;
            break;
        }
        if (IsBrace(rb, L"{")) ++depth;
        if (IsBrace(rb, L"}")) --depth;
        group.items.push_back(CopyItem(rb));
    }
    return group;
}

const XDataItem* FrameRecord::item(int index, int code) const {
    if (index < 1 || index > static_cast<int>(items.size())) return nullptr;
    const XDataItem& found = items[index - 1];
    return found.code == code ? &found : nullptr;
}

std::optional<std::pair<double, double>> FrameRecord::sheetSize() const {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].code != 1040) continue;
        if (i + 1 < items.size() && items[i + 1].code == 1040) return std::make_pair(items[i].real, items[i + 1].real);
        // The search ends at the first real: without a second one directly behind it there is no
        // size, even if a pair follows later.
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<double> FrameRecord::scale() const {
    if (const XDataItem* found = item(5, 1040)) return found->real;
    return std::nullopt;
}

bool FrameRecord::turned() const {
    const XDataItem* found = item(8, 1000);
    return found && !found->text.empty() && found->text[0] == L'1';
}

int FrameRecord::turnValue() const {
    const XDataItem* found = item(8, 1000);
    // Text without leading digits counts as 0, like a missing item. The two readings of item 8
    // differ: "2" gives 2 here but is not turned().
    return found ? static_cast<int>(std::wcstol(found->text.c_str(), nullptr, 10)) : 0;
}

FrameRecord ReadFrameRecord(const resbuf* xdata) {
    XDataGroupItems group = ReadXDataGroupItems(xdata);
    FrameRecord record;
    record.present = group.found;
    record.items = std::move(group.items);
    return record;
}

std::wstring SheetText(const FrameRecord& record) {
    const XDataItem* designation = record.item(1, 1000);
    if (!designation) return L"";
    std::wstring text;
    for (wchar_t c : designation->text) {
        // Only the small "x" is replaced; a capital "X" passes through unchanged.
        if (c == L'x')
            text += L'×';
        else if (c != L'H' && c != L'V' && c != L'横' && c != L'竖')
            text += c;
    }
    return text;
}

// Splits the area into whole A1 sheets and a fraction rounded to eighths. For 841 x 1170 the
// quotient is about 1.97: whole is 1, the fraction 0.97 lies nearest to 8/8, and the total shows
// as "2.0".
std::wstring SheetCountText(double width, double height) {
    const double area = width * height;
    const double whole = std::trunc(std::trunc(area) / kA1Area);
    const double fraction = area / kA1Area - whole;
    double nearest = 0.0;
    for (int eighths = 1; eighths <= 8; ++eighths) {
        const double candidate = eighths / 8.0;
        // The strict comparison keeps the smaller eighth on a tie, and a fraction below 1/16 stays
        // at 0.
        if (std::fabs(fraction - candidate) < std::fabs(fraction - nearest)) nearest = candidate;
    }
    const double total = whole + nearest;
    // A sheet too small for one eighth would show as 0, so it gets the least count, 0.125. Whole
    // totals keep one decimal and skip the trimming that turns 0.250 into 0.25.
    if (std::fabs(total) < 1e-6) return FixedPointText(0.125, 3);
    if (std::fabs(total - std::round(total)) < 1e-6) return FixedPointText(total, 1);
    return TrimNumberText(FixedPointText(total, 3).c_str()).GetString();
}

std::wstring SheetCountText(const FrameRecord& record) {
    const auto size = record.sheetSize();
    return size ? SheetCountText(size->first, size->second) : L"";
}

std::wstring ScaleText(double scale) {
    // A scale of 0 or less would divide by 0: it shows as full size.
    if (std::fabs(scale - 1.0) < kScaleTolerance || scale <= 0.0) return L"1:1";
    const bool enlarged = scale < 1.0;
    // One decimal at most: 0.3 gives 1 / 0.3 = 3.33 and so "3.3:1", while 2.0 is trimmed to "1:2".
    const std::wstring n = TrimNumberText(FixedPointText(enlarged ? 1.0 / scale : scale, 1).c_str()).GetString();
    return enlarged ? n + L":1" : L"1:" + n;
}

std::wstring ScaleFieldLine(const std::wstring& fieldName, double scale) {
    return fieldName + L"     " + ScaleText(scale);
}

std::vector<CellField> ReadCellLayout(const resbuf* xdata) {
    const std::vector<XDataItem> items = ReadXDataGroupItems(xdata).items;
    std::vector<CellField> fields;
    // Fields are taken by position, four items at a time, so a wrong code costs only its own four.
    // The bound leaves out an incomplete group at the end.
    for (size_t i = 0; i + 4 <= items.size(); i += 4) {
        if (items[i].code != 1000 || items[i + 1].code != 1000 || items[i + 2].code != 1011 ||
            items[i + 3].code != 1011)
            continue;
        fields.push_back({items[i].text, items[i + 1].text, items[i + 2].point, items[i + 3].point});
    }
    return fields;
}

// Both corners must match as a pair. A cell given by its other diagonal, (0,5) and (10,0) against
// (0,0) and (10,5), does not count as shared.
bool ShareOneCell(const CellField& a, const CellField& b) {
    return (SamePoint(a.corner1, b.corner1) && SamePoint(a.corner2, b.corner2)) ||
           (SamePoint(a.corner1, b.corner2) && SamePoint(a.corner2, b.corner1));
}

// In each of the four kinds dataApp equals tableApp plus "_data", the name FieldDataApplication
// builds; keep the two in step.
const BorderTableKind kTitleBlockTable{L"qdn_title_table", L"qdn_title_table_data", L"\n没有可填写的标题栏"};
const BorderTableKind kBorderLeftTable{L"QDN_BORDER_LEFT", L"QDN_BORDER_LEFT_data", L"\n没有可填写的附加栏"};
const BorderTableKind kBorderTopRightTable{L"QDN_BORDER_TopRight", L"QDN_BORDER_TopRight_data",
                                          L"\n没有可填写的参数栏"};
const BorderTableKind kMarkColumnTable{L"QDN_MARK_COL", L"QDN_MARK_COL_data", L"\n没有可填写的代号栏"};

// The result points at one of the global kinds above, so callers may compare it by address and
// must not free it.
const BorderTableKind* FindBorderTableKind(const std::wstring& tableApp) {
    static const std::array<const BorderTableKind*, 4> kinds{&kTitleBlockTable, &kBorderLeftTable,
                                                             &kBorderTopRightTable, &kMarkColumnTable};
    for (const BorderTableKind* kind : kinds)
        if (winEqualNoCase(kind->tableApp, tableApp)) return kind;
    return nullptr;
}

std::wstring FieldDataApplication(const std::wstring& tableApp) { return tableApp + L"_data"; }

// The four border tables share one marker, so a search by it finds the texts of them all. A typed
// table takes the suffix twice, which keeps its marker apart from its field data: "T" has "T_data"
// and "T_data_data".
std::wstring CellTextMarkerApplication(const std::wstring& tableApp) {
    if (FindBorderTableKind(tableApp)) return kBorderCellMarkerApp;
    return FieldDataApplication(FieldDataApplication(tableApp));
}

// The caller owns the new chain and releases it with acutRelRb. It holds no 1001 item, so the
// application name has to come from the caller.
resbuf* CellTextMarkerGroup() { return acutBuildList(1002, L"{", 1070, 1, 1002, L"}", 0); }
