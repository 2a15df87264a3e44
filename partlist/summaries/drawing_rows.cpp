// Reading one drawing's rows and borders for the multi-drawing summary.
#include "partlist/summaries/drawing_rows.h"

#include <cmath>
#include <vector>

#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "db/tables/block_table_record.h"
#include "draftlib/number_text.h"
#include "ed/progress_meter.h"
#include "partlist/extraction/drawing_title_blocks.h"
#include "partlist/extraction/legacy_row_record.h"

namespace {

// Reads one drawing in two passes over its model space: the first gathers the inserts that are
// borders, the second the parts-list rows, both into plain local records. Once the drawing is
// released, each row is given the first border that holds its point, the rows are ordered by part
// number and the class list is derived from them. The results go into the parallel arrays of
// CDwgTable, where one index stands for the same row throughout, and SelectRows filters them by
// class and border.
struct Border {
    CString handle, title;
    AcGePoint3d lower, upper;
};

// A row as both row formats are brought to; the border stays empty until ReadDrawing assigns it,
// and a number that cannot be found is 0.
struct Row {
    CString className, border, detail;
    int number = 0;
    AcGePoint3d point;
};

CString HandleText(AcDbObjectId id) {
    wchar_t text[32] = {0};
    id.handle().getIntoAsciiBuffer(text);
    return CString(text);
}

// An insert is a border exactly when it carries extended data under qdn_title_table_data; the
// strings of that data are the title texts and its extents are the window the rows are tested
// against.
bool ReadBorder(AcDbEntity* entity, AcDbObjectId id, Border& border) {
    auto* reference = AcDbBlockReference::cast(entity);
    if (!reference) return false;
    resbuf* data = reference->xData(L"qdn_title_table_data");
    if (!data) return false;
    CStringArray texts;
    // The list also holds the application name and may hold other types, so string items alone are
    // taken; the list belongs to the caller and is released after the copy.
    for (resbuf* item = data; item; item = item->rbnext)
        if (item->restype == 1000 && item->resval.rstring) texts.Add(item->resval.rstring);
    acutRelRb(data);
    border.handle = HandleText(id);
    border.title = BorderTitle(texts);
    AcDbExtents extents;
    reference->getGeomExtents(extents);
    border.lower = extents.minPoint();
    border.upper = extents.maxPoint();
    return true;
}

// Tries the current annotation first and the older record second, and brings both to the same Row.
// False means that the entity is no row and should be passed over.
bool ReadRow(AcDbEntity* entity, Row& row) {
    if (const CZRVDimEntity* annotation = CZRVDimEntity::cast(entity)) {
        // An annotation of another kind ends the attempt here; it is not tested as an older row.
        if (annotation->GetKindName().CompareNoCase(L"_ZRV_REG_TABLEROW") != 0) return false;
        TableRowParam p;
        annotation->GetTableRowParam(p);
        row.className = p.sClassName;
        row.detail = p.sColumnDetail;
        row.point = p.ptBase0;
        row.number = p.iDoRev;
        return true;
    }
    LegacyRowRecord older;
    if (!ReadLegacyRowRecord(entity, older)) return false;
    CStringArray headers, values;
    for (const CString& header : older.headers) headers.Add(header);
    for (const CString& cell : older.cells) values.Add(cell);
    row.detail = OlderRowDetail(headers, values);
    row.number = OlderRowNumber(headers, values);
    row.point = older.position;
    row.className = older.className;
    row.className.Trim();
    // Older rows with a blank class get the standard class by name, while a current row keeps its
    // class as stored, even an empty one.
    if (row.className.IsEmpty()) row.className = L"<标准>";
    return true;
}

}  // namespace

CString BorderTitle(const CStringArray& titleTexts) {
    CString title;
    for (int i = 0; i < titleTexts.GetSize(); ++i) {
        const CString& text = titleTexts[i];
        const int blank = text.Find(L' ');
        // Skips a text without a blank (-1) and one that starts with a blank (0), as neither has a
        // key in front. For "图样代号 A-01" the blank is at 4, so the key is the first four characters
        // and the value is "A-01".
        if (blank <= 0) continue;
        const CString key = text.Left(blank);
        if (key.CompareNoCase(L"图样名称") != 0 && key.CompareNoCase(L"图样代号") != 0) continue;
        CString value = text.Mid(blank + 1);
        value.Trim();
        if (value.IsEmpty()) continue;
        title += title.IsEmpty() ? value : L"(" + value + L")";
    }
    return title.IsEmpty() ? CString(L"<未命名图纸>") : title;
}

CString OlderRowDetail(const CStringArray& headers, const CStringArray& values) {
    CString detail;
    // Stops at the shorter list: three headers with two values give two groups.
    for (int i = 0; i < headers.GetSize() && i < values.GetSize(); ++i) {
        CString group;
        group.Format(L"{[%s]|%s}", headers[i].GetString(), values[i].GetString());
        detail += group;
    }
    return detail;
}

int OlderRowNumber(const CStringArray& headers, const CStringArray& values) {
    int number = 0;
    for (int i = 0; i < headers.GetSize() && i < values.GetSize(); ++i) {
        // A value that does not read as a number leaves the earlier result in place: the 序号 values
        // "3" and "7.9" give 7, but "3" and "x" give 3.
        double value = 0;
        if (headers[i].CompareNoCase(L"序号") == 0 && TextToDouble(values[i], value))
            number = static_cast<int>(std::trunc(value));
    }
    return number;
}

// Empties the path too, unlike the start of ReadDrawing, which leaves the old path until a new
// read succeeds.
void CDwgTable::Clear() {
    m_path.Empty();
    m_rowClasses.RemoveAll();
    m_rowBorders.RemoveAll();
    m_rowDetails.RemoveAll();
    m_classes.RemoveAll();
    m_borderHandles.RemoveAll();
    m_borderTitles.RemoveAll();
}

int CDwgTable::ReadDrawing(const CString& path) {
    m_rowClasses.RemoveAll();
    m_rowBorders.RemoveAll();
    m_rowDetails.RemoveAll();
    m_classes.RemoveAll();
    m_borderHandles.RemoveAll();
    m_borderTitles.RemoveAll();
    int isOpenDocument = 0;
    // The database may be that of a drawing open in the editor; isOpenDocument tells which case it
    // is and so decides who owns it.
    AcDbDatabase* database = OpenDrawingDatabasePart(path, isOpenDocument);
    if (!database) return 3;
    // Each way out after the opening has to call this. It deletes a database that was read for
    // this call and leaves that of an open document alone.
    auto release = [&] {
        if (!isOpenDocument) delete database;
    };
    AcDbBlockTable* table = nullptr;
    Acad::ErrorStatus status = database->getSymbolTable(table, AcDb::kForRead);
    if (status != Acad::eOk) {
        release();
        return status;
    }
    AcDbBlockTableRecord* space = nullptr;
    status = table->getAt(L"*Model_Space", space, AcDb::kForRead);
    table->close();
    if (status != Acad::eOk) {
        release();
        return status;
    }
    std::vector<Border> borders;
    int count = 0;
    AcDbBlockTableRecordIterator* it = nullptr;
    if ((status = space->newIterator(it)) != Acad::eOk) {
        space->close();
        release();
        return status;
    }
    // This pass comes first because it also counts the entities that open, which gives the
    // progress meter its range for the second pass.
    for (; !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        ++count;
        Border border;
        if (ReadBorder(entity, entity->objectId(), border)) borders.push_back(border);
        entity->close();
    }
    delete it;
    if ((status = space->newIterator(it)) != Acad::eOk) {
        space->close();
        release();
        return status;
    }
    acedSetStatusBarProgressMeter(L"读明细表", 0, count);
    std::vector<Row> rows;
    int index = 0;
    for (; !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        // Entities that do not open are skipped as in the first pass, so the position does not run
        // past the count.
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        acedSetStatusBarProgressMeterPos(index++);
        Row row;
        if (ReadRow(entity, row)) rows.push_back(row);
        entity->close();
    }
    delete it;
    acedRestoreStatusBar();
    // The block record is closed before the database may be deleted; from here on the code works
    // on copied values only.
    space->close();
    release();

    for (const Border& border : borders) {
        m_borderHandles.Add(border.handle);
        m_borderTitles.Add(border.title);
    }
    for (Row& row : rows) {
        // "0" stands for no border. It is kept for all rows when there are fewer than two borders,
        // since a single border distinguishes nothing.
        row.border = L"0";
        if (borders.size() < 2) continue;
        for (const Border& border : borders) {
            // Where borders overlap, the first in drawing order gets the row.
            if (IsPointInWindow(row.point, border.lower, border.upper)) {
                row.border = border.handle;
                break;
            }
        }
    }
    // A stable exchange on the numbers taken as unsigned: a negative number sorts last.
    for (bool swapped = true; swapped;) {
        swapped = false;
        // A pass ends at its first exchange and the search starts again from the front; sorting is
        // finished when a pass finds nothing to exchange. Equal numbers are not exchanged and keep
        // drawing order, and -1 counts as 4294967295.
        for (size_t i = 0; i + 1 < rows.size() && !swapped; ++i) {
            if (static_cast<unsigned>(rows[i + 1].number) < static_cast<unsigned>(rows[i].number)) {
                std::swap(rows[i], rows[i + 1]);
                swapped = true;
            }
        }
    }
    CString markers;
    for (const Row& row : rows) {
        m_rowClasses.Add(row.className);
        m_rowBorders.Add(row.border);
        m_rowDetails.Add(row.detail);
        // The brackets make the search match whole names: after class AB the text is "[AB]", which
        // does not contain "[A]", so class A is still added.
        const CString marker = L"[" + row.className + L"]";
        if (markers.Find(marker) < 0) {
            m_classes.Add(row.className);
            markers += marker;
        }
    }
    // Set last, so a failed read never records its path.
    m_path = path;
    return 0;
}

int CDwgTable::SelectRows(const CString& className, const CString& border, CStringArray& details) const {
    details.RemoveAll();
    // The three arrays are public and could differ in length; the shortest one limits the loop.
    const INT_PTR rows = std::min({m_rowClasses.GetSize(), m_rowBorders.GetSize(), m_rowDetails.GetSize()});
    for (INT_PTR i = 0; i < rows; ++i) {
        // "0" as the request matches all rows, not just those stored with "0", so rows outside the
        // borders cannot be asked for alone.
        const bool borderMatches = border == L"0" || m_rowBorders[i].CompareNoCase(border) == 0;
        const bool classMatches = className.IsEmpty() || m_rowClasses[i].CompareNoCase(className) == 0;
        if (borderMatches && classMatches) details.Add(m_rowDetails[i]);
    }
    return static_cast<int>(details.GetSize());
}
