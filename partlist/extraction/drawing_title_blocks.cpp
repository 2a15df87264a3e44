// One pass over another drawing's model space: block references with title data give
// title blocks, row entities, the row-less items of style-5 balloons and older rows give
// rows.
#include "partlist/extraction/drawing_title_blocks.h"

#include "ads/print.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/parameter_blocks.h"
#include "annocore/frame/array_texts.h"
#include "annocore/frame/drawing_databases.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "draftlib/number_text.h"
#include "draftlib/resbuf_chain.h"
#include "draftlib/string_split.h"
#include "partlist/extraction/legacy_row_record.h"
#include "win/file_system.h"

namespace {

// The row lists store this result for class and table alike, so an empty name reaches them as
// kStandardClass and no entry there is blank.
CString OrStandard(const CString& name) { return name.IsEmpty() ? CString(kStandardClass) : name; }

// One leading "[" and one trailing "]" removed, each on its own.
CString WithoutBrackets(CString name) {
    // "[名称]" gives "名称" and "[A" gives "A". An empty name passes both tests unchanged, since
    // Left(1) and Right(1) of it are empty too.
    if (name.Left(1) == L"[") name = name.Mid(1);
    if (name.Right(1) == L"]") name = name.Left(name.GetLength() - 1);
    return name;
}

// The entry, or nothing with a note when the value would break the field list.
CString CheckedEntry(const CString& name, const CString& value) {
    // Only the value is tested. A refused field comes back as an empty string, so callers append
    // it without a check and the other fields of the same block or row are kept.
    if (value.Find(L'{') >= 0 || value.Find(L'}') >= 0) {
        acutPrintf(L"\n字段%s含有{ }，未提取。", name.GetString());
        return CString();
    }
    return FieldEntry(name, value);
}

}  // namespace

// Each string is trimmed, then cut at its first blank: "图号  GB-01 " becomes "图号" and " GB-01",
// whose second trim gives "{图号=GB-01}". A value may therefore hold blanks, a name may not. "重量 "
// loses its blank in the first trim and is skipped for having none.
CString TitleBlockFieldText(AcDbBlockReference* reference) {
    resbuf* title = reference->xData(L"qdn_title_table_data");
    CString text;
    for (resbuf* item = title; item; item = item->rbnext) {
        if (item->restype != 1000) continue;
        CString line = item->resval.rstring;
        line.Trim();
        const int blank = line.Find(L' ');
        if (blank < 0) continue;
        CString value = line.Mid(blank + 1);
        value.Trim();
        if (!value.IsEmpty()) text += CheckedEntry(line.Left(blank), value);
    }
    // The chain from xData belongs to the caller. It is released only here, after the loop has
    // copied what it needs into CStrings.
    acutRelRb(title);
    return text;
}

namespace {

// "A3|1|0.5": the string after the first 1002 item, then up to two reals.
CString FrameDataText(AcDbBlockReference* reference) {
    // The string is optional: without it, reals directly after the marker are still read and the
    // text starts with "|". With no 1002 item the result is empty.
    resbuf* data = reference->xData(L"qdn_tk_data");
    CString text;
    resbuf* marker = FindResbuf(data, 1002);
    if (marker) {
        resbuf* item = marker->rbnext;
        if (IsResbufType(item, 1000)) {
            text = item->resval.rstring;
            item = item->rbnext;
        }
        // Stops at the first item that is not a real, so one real gives one part. Values are
        // rounded to two decimals before trimming: 0.456 is formatted as "0.46".
        for (int i = 0; i < 2 && IsResbufType(item, 1040); ++i, item = item->rbnext) {
            CString number;
            number.Format(L"%.2f", item->resval.rreal);
            text += L"|" + TrimNumberText(number);
        }
    }
    acutRelRb(data);
    return text;
}

void AddTitleBlock(AcDbBlockReference* reference, TitleBlocksAndRows& found) {
    const CString text = TitleBlockFieldText(reference);
    // Returning before the first append keeps the four title lists parallel: index i means the
    // same block in each. A block without frame data still adds an empty string below.
    if (text.IsEmpty()) return;
    AcDbExtents extents;
    reference->getGeomExtents(extents);
    found.titleLowerCorners.append(extents.minPoint());
    found.titleUpperCorners.append(extents.maxPoint());
    found.titleTexts.Add(text);
    found.frameDataTexts.Add(FrameDataText(reference));
}

void AddRow(const CString& text, const AcGePoint3d& position, const CString& className, const CString& tableName,
            TitleBlocksAndRows& found) {
    // The four row lists grow together or not at all, so one index serves text, position, class
    // and table. A row whose cells gave nothing leaves no trace.
    if (text.IsEmpty()) return;
    found.rowTexts.Add(text);
    found.rowPositions.append(position);
    found.rowClasses.Add(OrStandard(className));
    found.rowTables.Add(OrStandard(tableName));
}

// A cell is read as name, bar, value, bar: "[名称]|螺栓|x" gives "{名称=螺栓}". Both bars are required,
// and whatever follows the second is ignored.
void AddTableRow(CZRVDimEntity* row, TitleBlocksAndRows& found) {
    TableRowParam param;
    row->GetTableRowParam(param);
    CStringArray cells;
    SplitBraceFields(param.sColumnDetail, cells);
    CString text;
    for (int i = 0; i < cells.GetSize(); ++i) {
        const CString& cell = cells[i];
        const int bar = cell.Find(L'|');
        if (bar < 0) continue;
        const int second = cell.Find(L'|', bar + 1);
        if (second < 0) continue;
        CString value = cell.Mid(bar + 1, second - bar - 1);
        value.Trim();
        // The stored word NULL counts as no value. The comparison is exact and comes after the
        // trim, so " NULL " is dropped while "null" is kept.
        if (value.IsEmpty() || value == L"NULL") continue;
        text += CheckedEntry(WithoutBrackets(cell.Left(bar)), value);
    }
    AddRow(text, param.ptBase0, param.sClassName, param.sTableName, found);
}

void AddBalloonItems(CZRVDimEntity* balloon, TitleBlocksAndRows& found) {
    DoRevParam param;
    balloon->GetDoRevParam(param);
    if (param.iDoRevStyle != 5) return;
    CStringArray items;
    SplitBraceFields(param.sDoRevDetail, items);
    // Links pair with items by index. Padding with null ids makes items beyond the end of the link
    // list count as unlinked and keeps links[i] in range.
    AcDbObjectIdArray links = balloon->GetDoRevLinkIds();
    while (links.length() < items.GetSize()) links.append(AcDbObjectId::kNull);
    for (int i = 0; i < items.GetSize(); ++i) {
        // A linked item has its own row entity, which gives its values when the pass reaches it;
        // taking it here as well would list the row twice.
        if (!links[i].isNull()) continue;
        CStringArray fields;
        SplitString(items[i], L'|', fields);
        // The name and value pairs sit in the fifth field: "4|0|||[名称]=轴@@[数量]=NULL@@[代号]= A-1 |"
        // gives "{名称=轴}{代号=A-1}". An item such as "6|0||" has four fields and no such place.
        if (fields.GetSize() < 5) continue;
        CStringArray pairs;
        SplitStringBy(fields[4], L"@@", pairs);
        CString text;
        for (int k = 0; k < pairs.GetSize(); ++k) {
            const int equals = pairs[k].Find(L'=');
            if (equals < 0) continue;
            CString value = pairs[k].Mid(equals + 1);
            value.Trim();
            if (value.IsEmpty() || value == L"NULL") continue;
            text += CheckedEntry(WithoutBrackets(pairs[k].Left(equals)), value);
        }
        // Each unlinked item becomes a row of its own, but all rows of one balloon share its
        // position, class and table.
        AddRow(text, param.ptBase0, param.sClassName, param.sTableName, found);
    }
}

// Older rows: each non-empty cell under its column's header, no trimming; always listed
// under the standard class and table.
void AddLegacyRow(const LegacyRowRecord& row, TitleBlocksAndRows& found) {
    CString text;
    // Cells and headers pair by index up to the shorter list. Brackets and the word NULL get no
    // special treatment here, unlike in the other two row sources.
    for (size_t i = 0; i < row.cells.size() && i < row.headers.size(); ++i)
        if (!row.cells[i].IsEmpty()) text += CheckedEntry(row.headers[i], row.cells[i]);
    AddRow(text, row.position, CString(), CString(), found);
}

// The legacy reader is tried only when both casts fail, so an annotation of another kind is passed
// over without reaching it. Kind names match regardless of case.
void Visit(AcDbEntity* entity, TitleBlocksAndRows& found) {
    LegacyRowRecord legacy;
    if (auto* reference = AcDbBlockReference::cast(entity)) {
        AddTitleBlock(reference, found);
    } else if (auto* annotation = CZRVDimEntity::cast(entity)) {
        const CString kind = annotation->GetKindName();
        if (kind.CompareNoCase(kTableRowKind) == 0) AddTableRow(annotation, found);
        else if (kind.CompareNoCase(kDoRevKind) == 0) AddBalloonItems(annotation, found);
    } else if (ReadLegacyRowRecord(entity, legacy)) {
        AddLegacyRow(legacy, found);
    }
}

// A list added to the struct must be emptied here too, or entries from an earlier drawing would
// shift its indexes against the others.
void Empty(TitleBlocksAndRows& found) {
    found.rowTexts.RemoveAll();
    found.rowPositions.removeAll();
    found.rowClasses.RemoveAll();
    found.rowTables.RemoveAll();
    found.titleTexts.RemoveAll();
    found.titleLowerCorners.removeAll();
    found.titleUpperCorners.removeAll();
    found.frameDataTexts.RemoveAll();
}

}  // namespace

AcDbDatabase* OpenDrawingDatabasePart(const CString& path, int& isOpenDocument) {
    return OpenDrawingDatabase(path, isOpenDocument);
}

CString FieldEntry(const CString& name, const CString& value) { return L"{" + name + L"=" + value + L"}"; }

void SplitFieldItem(const CString& item, CString& name, CString& value) {
    const int equals = item.Find(L'=');
    // The first "=" is the cut, so "a=b=c" gives "a" and "b=c". "=x" has it at index 0 and stays
    // whole as the name.
    if (equals <= 0) {
        name = item;
        value.Empty();
        return;
    }
    name = item.Left(equals);
    value = item.Mid(equals + 1);
}

int CollectTitleBlocksAndRows(const CString& path, TitleBlocksAndRows& found) {
    // Done ahead of the checks, so a failure code comes with empty lists, never with the results
    // of an earlier call.
    Empty(found);
    if (path.IsEmpty() || !winIsFile(path.GetString())) return kCollectNoFile;
    int isOpenDocument = 0;
    AcDbDatabase* db = OpenDrawingDatabasePart(path, isOpenDocument);
    if (!db) return kCollectUnreadable;
    // Every return after the opening must run this: a side database would otherwise leak, while an
    // open document's database must survive the call.
    auto release = [&] {
        if (!isOpenDocument) delete db;
    };
    AcDbBlockTable* table = nullptr;
    if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) {
        release();
        return kCollectNoBlockTable;
    }
    AcDbBlockTableRecord* space = nullptr;
    const Acad::ErrorStatus es = table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead);
    // Closed before the status is looked at, so success and failure both leave the block table
    // closed.
    table->close();
    if (es != Acad::eOk) {
        release();
        return kCollectNoModelSpace;
    }
    AcDbBlockTableRecordIterator* it = nullptr;
    if (space->newIterator(it, true, true) != Acad::eOk) {
        space->close();
        release();
        return kCollectNoIterator;
    }
    for (; !it->done(); it->step(true, true)) {
        AcDbEntity* entity = nullptr;
        // An entity that will not open is skipped and the pass goes on; nothing was opened, so
        // there is nothing to close.
        if (it->getEntity(entity, AcDb::kForRead, false) != Acad::eOk) continue;
        Visit(entity, found);
        entity->close();
    }
    // Iterator and model space go before release(), which may delete the database they belong to.
    delete it;
    space->close();
    release();
    return kCollectDone;
}
