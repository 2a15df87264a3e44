// The records a drawing border carries: the sheet and scale record "QDN_TK_DATA" of the
// border insert, the cell layout of each of its tables, the table kinds with their
// application names, and the texts derived from the sheet record (sheet text, scale text,
// sheet count). Plain values only; reading them off an entity is frame_scale's job.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/resbuf.h"
#include "ge/point3d.h"

// One item of an extended-data group, copied out of its chain.
struct XDataItem {
    int code = 0;
    std::wstring text;  // 1000 and 1002 items
    double real = 0.0;  // 1040 items
    AcGePoint3d point;  // 1011 items
};

// The items that follow the first "{" of an extended-data chain, up to its matching "}"
// (index 0 here is the record's item 1). `closed` is false when the "}" is missing.
struct XDataGroupItems {
    std::vector<XDataItem> items;
    bool found = false;
    bool closed = false;
};
XDataGroupItems ReadXDataGroupItems(const resbuf* xdata);

// The border's sheet and scale record (application QDN_TK_DATA).
struct FrameRecord {
    std::vector<XDataItem> items;  // items[0] is item 1
    bool present = false;

    // The item with the record's index (1 = sheet text) when it has the code.
    const XDataItem* item(int index, int code) const;
    // Width and height: the first real and the real directly after it.
    std::optional<std::pair<double, double>> sheetSize() const;
    // Item 5 when it is a real.
    std::optional<double> scale() const;
    // Item 8 when it is a text: the border's tables are drawn turned when it begins
    // with "1"; the mark column turns on its integer value.
    bool turned() const;
    int turnValue() const;
};
FrameRecord ReadFrameRecord(const resbuf* xdata);

constexpr const wchar_t* kFrameRecordApp = L"QDN_TK_DATA";

// The sheet designation with "x" written "×" and "H", "V", "横", "竖" dropped; empty
// without a record.
std::wstring SheetText(const FrameRecord& record);
// The sheet's area in A1 sheets, rounded to eighths ("0.25", "2.0", "0.125" at least).
std::wstring SheetCountText(double width, double height);
// SheetCountText of the record's size; empty when it has none.
std::wstring SheetCountText(const FrameRecord& record);
// "1:1", "1:2.5", "4:1" for the drawing scale (drawing units per sheet millimetre).
std::wstring ScaleText(double scale);
// The scale field's line: the field name, five blanks and the scale text.
std::wstring ScaleFieldLine(const std::wstring& fieldName, double scale);

// One field of a table's cell layout: its name, its text height at scale 1 (as text) and
// the two corners of its cell.
struct CellField {
    std::wstring name;
    std::wstring height;
    AcGePoint3d corner1;
    AcGePoint3d corner2;
};
// The fields of a cell layout group, four items each; a field with a missing or wrongly
// coded item is skipped and the ones after it still read.
std::vector<CellField> ReadCellLayout(const resbuf* xdata);
// True when the two fields' corners coincide pairwise, in either order, within 1e-4.
bool ShareOneCell(const CellField& a, const CellField& b);

// A table kind of the border: the application of its layout and of its field data, and
// the message printed when no border of the drawing carries it.
struct BorderTableKind {
    const wchar_t* tableApp;
    const wchar_t* dataApp;
    const wchar_t* noTableMessage;
};
extern const BorderTableKind kTitleBlockTable;
extern const BorderTableKind kBorderLeftTable;
extern const BorderTableKind kBorderTopRightTable;
extern const BorderTableKind kMarkColumnTable;
// The border kind of the application (case ignored); null for a typed table.
const BorderTableKind* FindBorderTableKind(const std::wstring& tableApp);
// The field data application of a table: the layout application followed by "_data".
std::wstring FieldDataApplication(const std::wstring& tableApp);
// The application of the marker on the texts drawn into the table's cells.
std::wstring CellTextMarkerApplication(const std::wstring& tableApp);
// The marker group { 1070 1 } with its braces.
resbuf* CellTextMarkerGroup();
