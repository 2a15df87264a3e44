// Lines, fitted texts, multiline texts and the block placement of a parameter table.
#include "cogsheet/frame/table_cells.h"

#include <memory>

#include "ads/commands/command_processor.h"
#include "ads/selection/selection_sets.h"
#include "db/entities/mtext.h"
#include "db/entlist/entity_lists.h"
#include "db/tables/symbol_tables.h"
#include "draftlib/block_insertion.h"
#include "draftlib/drag_placement.h"
#include "draftlib/entity_data_io.h"
#include "draftlib/selection_blocks.h"
#include "draftlib/sysvar_access.h"
#include "draftlib/text_measure.h"
#include "lispkit/ucs_scale_kit.h"
#include "lispkit/undo_osnap_kit.h"

namespace {

// Builds a table from loose entities around the origin, then turns them into one block that the
// user drags into place. Line, Text and MText append the name of each entity they make to m_made,
// and a piece that could not be made is left out. PlaceAsBlock gathers that list, so it comes
// after the last drawing call; the list is not emptied, and its names then belong to erased
// entities. The constructors look up the text style and its width factor once, and measuring and
// drawing share them.
TableCells::Name Of(const ads_name n) { return {n[0], n[1]}; }

// The alignment code of a column's alignment: middle-left, middle, middle-right.
int TextCode(int align) { return align == 1 ? 0 : align == 2 ? 2 : 1; }
// An alignment other than 1 or 2 counts as left, the same fallback as in TextCode, so both kinds
// of text line up in a column.
const wchar_t* MTextJustification(int align) { return align == 1 ? L"MC" : align == 2 ? L"MR" : L"ML"; }

}  // namespace

// The name comparison is case-sensitive, so a name that differs only in case counts as not found
// and gives 1.
double GetTextStyleWidthFactor(const CString& style) {
    double factor = 1.0;
    bool found = false;
    for (resbuf* record = acdbTblNext(L"STYLE", 1); record; record = acdbTblNext(L"STYLE", 0)) {
        CString name;
        double width = 1.0;
        // Group 2 carries the style's name and group 41 its width factor. Both are gathered before
        // the comparison, so their order in the record does not matter.
        for (const resbuf* rb = record; rb; rb = rb->rbnext) {
            if (rb->restype == 2 && rb->resval.rstring) name = rb->resval.rstring;
            if (rb->restype == 41) width = rb->resval.rreal;
        }
        // Each step of the walk returns a list of its own that has to be released here; the name
        // was already copied into a CString.
        acutRelRb(record);
        if (!found && name == style) {
            factor = width;
            found = true;
        }
    }
    return factor;
}

AcDbObjectId GetTextStyleIdCog(const CString& style) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    // Starting from the current style gives a usable id even when the table cannot be opened or
    // lacks the name.
    AcDbObjectId id = db->textstyle();
    AcDbTextStyleTable* table = nullptr;
    if (db->getTextStyleTable(table, AcDb::kForRead) == Acad::eOk) {
        AcDbObjectId found;
        if (table->getAt(style.GetString(), found) == Acad::eOk) id = found;
        // A table left open for reading would block a later open for writing.
        table->close();
    }
    return id;
}

// The text is never added to the database, so the unique_ptr stays its owner and deletes it on
// return.
double GetMTextWidth(double height, const CString& style, const CString& contents) {
    auto text = std::make_unique<AcDbMText>();
    text->setDatabaseDefaults(acdbHostApplicationServices()->workingDatabase());
    text->setTextHeight(height);
    text->setTextStyle(GetTextStyleIdCog(style));
    text->setContents(contents.GetString());
    return text->actualWidth();
}

// The layout is kept by reference in both constructors, so it must outlive this object.
TableCells::TableCells(const TableLayout& layout) : m_layout(layout) {
    if (GetSysVarString(L"TEXTSTYLE", m_style) != RTNORM || m_style.IsEmpty()) m_style = L"standard";
    // Read after the fallback, so the factor belongs to the style that is really used.
    m_styleFactor = GetTextStyleWidthFactor(m_style);
}

TableCells::TableCells(const TableLayout& layout, const CString& style) : m_layout(layout), m_style(style) {
    m_styleFactor = GetTextStyleWidthFactor(m_style);
}

// The origin is the table's right edge, so x values are negative. With w1 = 40, w2 = 20 and w3 =
// 30 the left points are -89, -49 and -29, the centres -70, -40 and -15, and the right points -51,
// -31 and -1. The column indexes the arrays directly and must be 0 to 2.
double TableCells::TextX(int column, int align) const {
    const TableLayout& l = m_layout;
    const double T = l.w1 + l.w2 + l.w3;
    const double left[] = {-(T - 1), -(l.w3 + l.w2 - 1), -(l.w3 - 1)};
    const double centre[] = {-(l.w3 + l.w2 + l.w1 / 2), -(l.w3 + l.w2 / 2), -l.w3 / 2};
    const double right[] = {-(l.w3 + l.w2 + 1), -(l.w3 + 1), -1};
    return align == 0 ? left[column] : align == 1 ? centre[column] : right[column];
}

double TableCells::MeasuredWidth(const CString& text, double height) const {
    double size[2] = {0, 0};
    // A failed measurement gives 0 as well, so callers cannot tell it from an empty text.
    if (text.IsEmpty() || MeasureTextByEntMake(text, m_style, height, size) != RTNORM) return 0;
    return size[0];
}

double TableCells::FittedWidth(const CString& text, double height, double limit) const {
    const double width = MeasuredWidth(text, height);
    // With a limit of 38, a text measuring 25 keeps 25 and one measuring 50 gets 38.
    return width < limit ? width : limit;
}

void TableCells::Line(double x1, double y1, double x2, double y2) {
    CGeoEntity_DataLine record;
    record.start = AcGePoint3d(x1, y1, 0);
    record.end = AcGePoint3d(x2, y2, 0);
    record.color = m_layout.tableColor;
    ads_name n;
    if (MakeLineFromData(n, record) == RTNORM) m_made.push_back(Of(n));
}

bool TableCells::Text(const CString& text, double height, int align, double x, double y, double width,
                      bool styleFactorToo) {
    if (text.IsEmpty()) return false;
    CGeoEntity_DataText record;
    record.text = text;
    record.style = m_style;
    record.height = height;
    record.alignCode = TextCode(align);
    record.alignPoint = AcGePoint3d(x, y, 0);
    record.width = width;
    record.color = m_layout.txtColor;
    ads_name n;
    if (MakeTextFromData(n, record) != RTNORM) return false;
    if (styleFactorToo) {
        resbuf* data = acdbEntGet(n);
        for (resbuf* rb = data; rb; rb = rb->rbnext)
            if (rb->restype == 41 && rb->resval.rreal >= 1) {
                rb->resval.rreal = m_styleFactor;
                acdbEntMod(data);
                break;
            }
        acutRelRb(data);
    }
    m_made.push_back(Of(n));
    return true;
}

void TableCells::MText(double x, double y, int align, double height, double width, const CString& contents) {
    const ads_point at = {x, y, 0};
    // The empty string after the contents ends the command's text input.
    if (acedCommandS(RTSTR, L"_MTEXT", RT3DPOINT, at, RTSTR, L"J", RTSTR, MTextJustification(align), RTSTR, L"H",
                     RTREAL, height, RTSTR, L"W", RTREAL, width, RTSTR, contents.GetString(), RTSTR, L"", RTNONE) != RTNORM)
        return;
    ads_name n;
    // The command returns no entity name, so the newest entity of the drawing is taken, before
    // anything else is made.
    acdbEntLast(n);
    resbuf* data = acdbEntGet(n);
    bool replaced = false;
    for (resbuf* rb = data; rb; rb = rb->rbnext)
        if (rb->restype == 62) rb->resval.rint = static_cast<short>(m_layout.txtColor), replaced = true;
    // Group 62 is absent while the colour is BYLAYER, so the colour then has to be appended to the
    // list.
    if (!replaced) {
        resbuf* tail = data;
        while (tail->rbnext) tail = tail->rbnext;
        // The new node becomes part of the list, so the single release below frees it too.
        tail->rbnext = acutBuildList(62, m_layout.txtColor, 0);
    }
    acdbEntMod(data);
    acutRelRb(data);
    m_made.push_back(Of(n));
}

void TableCells::PlaceAsBlock(const wchar_t* prompt) { PlaceAsBlock(prompt, GetDrawingScale()); }

void TableCells::PlaceAsBlock(const wchar_t* prompt, double scale) {
    ads_name set;
    acedSSAdd(nullptr, nullptr, set);
    for (const Name& n : m_made) {
        ads_name e = {n[0], n[1]};
        acedSSAdd(e, set, set);
    }
    CString blockName = L"*U";
    const bool block = MakeBlockFromSelection(set, AcGePoint3d(0, 0, 0), blockName) == RTNORM;
    // A name of two zeros stands for "no insert" and is tested after the clean-up.
    ads_name insert = {0, 0};
    if (block) {
        const ads_point origin = {0, 0, 0};
        resbuf* list = acutBuildList(RTDXF0, L"INSERT", 2, blockName.GetString(), 10, origin, 41, scale, 42, scale,
                                     43, scale, 0);
        if (acdbEntMake(list) == RTNORM) acdbEntLast(insert);
        acutRelRb(list);
    }
    // The loose entities go whether or not the block was made, so a failure leaves no stray lines
    // or texts at the origin.
    acedCommandS(RTSTR, L"_ERASE", RTPICKS, set, RTSTR, L"", RTNONE);
    acedSSFree(set);
    if (insert[0] == 0 && insert[1] == 0) return;

    ads_point at;
    ResumeOsnap();
    const int picked = DragAlongCurve(insert, prompt, at);
    EndResumeOsnap();
    if (picked == RTNORM) {
        const ads_point origin = {0, 0, 0};
        // The insert sits at the origin, so the picked point is also the displacement. At scale 2
        // with a pick at (100, 50), a block point (-89, -5) ends at (-78, 40).
        acedCommandS(RTSTR, L"_MOVE", RTENAME, insert, RTSTR, L"", RT3DPOINT, origin, RT3DPOINT, at, RTNONE);
        acedCommandS(RTSTR, L"_EXPLODE", RTENAME, insert, RTSTR, L"", RTNONE);
    } else {
        acdbEntDel(insert);
    }
    // The block served the drag only: nothing refers to it any more.
    EraseBlockDefinition(blockName.GetString());
}
