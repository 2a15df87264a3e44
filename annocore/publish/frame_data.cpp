// One pass over model space: block references with title data give frames, annotation
// rows, style-5 balloon entries and older rows give records; the records are then put in
// order of their numbers by a stable exchange of neighbours.
#include "annocore/publish/frame_data.h"

#include <algorithm>
#include <vector>

#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/parameter_blocks.h"
#include "annocore/frame/array_texts.h"
#include "annocore/frame/drawing_databases.h"
#include "annocore/legacy/mxb_line_v2.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "draftlib/number_text.h"
#include "draftlib/resbuf_chain.h"
#include "draftlib/string_split.h"
#include "win/file_system.h"

namespace {

// The four arrays are references to the caller's arrays and stay parallel: index i in each of
// them, and in keys, is one record. add() and sort() keep them in step, so a further per-record
// field has to be handled in both. keys belongs to the struct itself and lasts only for one
// collection.
struct Records {
    CStringArray& texts;
    AcGePoint3dArray& points;
    CStringArray& classes;
    CStringArray& tables;
    std::vector<int> keys;

    // An empty class or table name is stored as kStandardClass; older rows, which pass two empty
    // names, get theirs this way.
    void add(const CString& text, const AcGePoint3d& point, const CString& className, const CString& tableName, int key) {
        texts.Add(text);
        points.append(point);
        classes.Add(className.IsEmpty() ? CString(kStandardClass) : className);
        tables.Add(tableName.IsEmpty() ? CString(kStandardClass) : tableName);
        keys.push_back(key);
    }
    // Ascending by key, records of equal keys in the order found (a stable sort: the
    // order repeated neighbour exchanges would give, without their quadratic cost).
    void sort() {
        // Positions are sorted rather than records, so one permutation serves the five lists: keys
        // 3, 1, 0 give the order 2, 1, 0.
        std::vector<int> order(keys.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return keys[a] < keys[b]; });
        CStringArray sortedTexts, sortedClasses, sortedTables;
        AcGePoint3dArray sortedPoints;
        std::vector<int> sortedKeys;
        for (int k : order) {
            sortedTexts.Add(texts[k]);
            sortedPoints.append(points[k]);
            sortedClasses.Add(classes[k]);
            sortedTables.Add(tables[k]);
            sortedKeys.push_back(keys[k]);
        }
        // The sorted copies must be complete before this point, because the caller's arrays are
        // both their source and the place the result goes.
        texts.RemoveAll();
        classes.RemoveAll();
        tables.RemoveAll();
        points.removeAll();
        for (size_t n = 0; n < order.size(); ++n) {
            texts.Add(sortedTexts[n]);
            points.append(sortedPoints[n]);
            classes.Add(sortedClasses[n]);
            tables.Add(sortedTables[n]);
        }
        keys = sortedKeys;
    }
};

// References to the caller's parallel frame arrays. scales is a pointer because it may be null, in
// which case AddFrame leaves the scales out.
struct Frames {
    CStringArray& texts;
    AcGePoint3dArray& mins;
    AcGePoint3dArray& maxes;
    CStringArray& sizes;
    CStringArray* scales;
};

// Two decimals at most, with the padding trimmed: 297.5 is formatted as "297.50" and becomes
// "297.5", and 420 becomes "420".
CString SizeNumber(double value) {
    CString text;
    text.Format(L"%.2f", value);
    return TrimNumberText(text);
}

// "A3|420|297" from the frame data: the size name after the 1002 marker, then up to two
// reals.
CString FrameSizeText(resbuf* frameData) {
    CString size;
    resbuf* marker = FindResbuf(frameData, 1002);
    if (!marker) return size;
    resbuf* item = marker->rbnext;
    // The size name is optional. When a real follows the marker directly, item stays on it and the
    // text starts with the bar, as in "|420|297.5".
    if (IsResbufType(item, 1000)) {
        size = item->resval.rstring;
        item = item->rbnext;
    }
    for (int i = 0; i < 2 && IsResbufType(item, 1040); ++i, item = item->rbnext) size += L"|" + SizeNumber(item->resval.rreal);
    return size;
}

// Title data with at least one usable field makes the reference a frame. Nothing is appended
// before that is known, since each frame must add one element to every array.
void AddFrame(AcDbBlockReference* reference, Frames& frames) {
    resbuf* title = reference->xData(L"qdn_title_table_data");
    if (!title) return;
    CString text;
    for (resbuf* item = title; item; item = item->rbnext) {
        if (item->restype != 1000) continue;
        CString line = item->resval.rstring;
        line.Trim();
        // The trimmed line splits at its first space: "图样代号   A.00" gives the name "图样代号" and,
        // after the second trim, the value "A.00". A line that is only a name, such as "审核", has
        // no space left and is skipped.
        const int space = line.Find(L' ');
        if (space < 0) continue;
        CString value = line.Mid(space + 1);
        value.Trim();
        if (!value.IsEmpty()) text += BraceField(line.Left(space), value);
    }
    // The chain returned by xData belongs to the caller, so it is released ahead of the early
    // return below.
    acutRelRb(title);
    if (text.IsEmpty()) return;
    frames.texts.Add(text + BraceField(L"Handle", GetHandleString(reference->objectId())));
    AcDbExtents extents;
    reference->getGeomExtents(extents);
    frames.mins.append(extents.minPoint());
    frames.maxes.append(extents.maxPoint());
    resbuf* data = reference->xData(L"qdn_tk_data");
    frames.sizes.Add(FrameSizeText(data));
    if (frames.scales) {
        // A frame without a real scale five items after the marker counts as 1:1, so the
        // scales stay in step with the frames.
        resbuf* marker = FindResbuf(data, 1002);
        // With a size name, two reals and an integer after the marker, the fifth item is the
        // scale. Shorter data has no real there and falls back to 1.0.
        resbuf* scale = marker ? GetNthResbuf(marker, 5) : nullptr;
        CString text;
        text.Format(L"%f", IsResbufType(scale, 1040) ? scale->resval.rreal : 1.0);
        frames.scales->Add(text);
    }
    acutRelRb(data);
}

// Turns the column detail "{name|value|...}" into "{name=value}" fields. A row with no filled
// column gives no record, and iShow is the number the record is sorted by.
void AddRowRecord(CZRVDimEntity* row, Records& records) {
    TableRowParam param;
    row->GetTableRowParam(param);
    CStringArray items;
    SplitBraceFields(param.sColumnDetail, items);
    CString text;
    for (int i = 0; i < items.GetSize(); ++i) {
        const CString& item = items[i];
        const int bar = item.Find(L'|');
        if (bar < 0) continue;
        // The value ends at the second bar, or at the end of the item if there is none: "代号|A-1|2"
        // gives "A-1", while "备注||" gives an empty value and is dropped below.
        const int second = item.Find(L'|', bar + 1);
        const CString value = second < 0 ? item.Mid(bar + 1) : item.Mid(bar + 1, second - bar - 1);
        if (value.IsEmpty() || value == L"NULL") continue;
        text += BraceField(WithoutBrackets(item.Left(bar)), value);
    }
    if (text.IsEmpty()) return;
    records.add(text + BraceField(L"Handle", GetHandleString(row->objectId())), param.ptBase0, param.sClassName,
                param.sTableName, param.iShow);
}

void AddBalloonRecords(CZRVDimEntity* balloon, Records& records) {
    DoRevParam param;
    balloon->GetDoRevParam(param);
    if (param.iDoRevStyle != 5) return;
    CStringArray entries;
    SplitBraceFields(param.sDoRevDetail, entries);
    // The link at index i belongs to the entry at index i. The list is padded with null ids so
    // that entries beyond its end can be indexed and count as unlinked.
    AcDbObjectIdArray links = balloon->GetDoRevLinkIds();
    while (links.length() < entries.GetSize()) links.append(AcDbObjectId::kNull);
    const CString handle = BraceField(L"Handle", GetHandleString(balloon->objectId()));
    for (int i = 0; i < entries.GetSize(); ++i) {
        // A linked entry is represented by its own row, so adding it here would list the part
        // twice.
        if (!links[i].isNull()) continue;
        CStringArray pieces;
        SplitString(entries[i], L'|', pieces);
        // The name and value pairs are in the fifth piece, so an entry with fewer pieces has
        // nothing to read.
        if (pieces.GetSize() < 5) continue;
        double number = 0;
        // The first piece is the sort number, cut to an integer. Text that is not a number, such
        // as "x", gives 0 and puts the entry ahead of the numbered ones.
        const int key = TextToDouble(pieces[0], number) ? static_cast<int>(number) : 0;
        CStringArray pairs;
        SplitStringBy(pieces[4], L"@@", pairs);
        CString text;
        for (int k = 0; k < pairs.GetSize(); ++k) {
            const int equals = pairs[k].Find(L'=');
            if (equals < 0) continue;
            const CString value = pairs[k].Mid(equals + 1);
            if (value.IsEmpty() || value == L"NULL") continue;
            text += BraceField(WithoutBrackets(pairs[k].Left(equals)), value);
        }
        // Records of one balloon share its handle, base point, class and table, and differ in
        // their fields and key.
        if (!text.IsEmpty()) records.add(text + handle, param.ptBase0, param.sClassName, param.sTableName, key);
    }
}

// Older rows: the headers are every fourth text of the style list, the cells the texts
// of the cell list; the record sorts with key 0.
void AddLegacyRecord(AcDbMXBLineV2* row, Records& records) {
    resbuf* style = row->GetStyleList();
    resbuf* cells = row->GetCellTexts();
    std::vector<CString> headers;
    int texts = 0;
    // The counter advances only on 5005 items, because the type test comes first. Texts 0, 4, 8
    // and so on are therefore headers whatever other items lie between them.
    for (resbuf* item = style; item; item = item->rbnext)
        if (item->restype == 5005 && texts++ % 4 == 0) headers.push_back(item->resval.rstring);
    CString text;
    size_t column = 0;
    for (resbuf* item = cells; item; item = item->rbnext) {
        if (item->restype != 5005) continue;
        const CString cell = item->resval.rstring;
        if (!cell.IsEmpty() && column < headers.size()) text += BraceField(headers[column], cell);
        // Empty cells are counted too; otherwise each later cell would be paired with the header
        // of the column before it.
        ++column;
    }
    acutRelRb(style);
    acutRelRb(cells);
    if (!text.IsEmpty())
        records.add(text + BraceField(L"Handle", GetHandleString(row->objectId())), row->GetPosition(), CString(),
                    CString(), 0);
}

// Sends an open entity to the one collector for its type and leaves closing it to Collect. Kind
// names are compared without regard to case, and entities of other types add nothing.
void Visit(AcDbEntity* entity, Frames& frames, Records& records) {
    if (auto* reference = AcDbBlockReference::cast(entity)) {
        AddFrame(reference, frames);
    } else if (auto* annotation = CZRVDimEntity::cast(entity)) {
        const CString kind = annotation->GetKindName();
        if (kind.CompareNoCase(kTableRowKind) == 0) AddRowRecord(annotation, records);
        else if (kind.CompareNoCase(kDoRevKind) == 0) AddBalloonRecords(annotation, records);
    } else if (auto* legacy = AcDbMXBLineV2::cast(entity)) {
        AddLegacyRecord(legacy, records);
    }
}

// Frames and Records are passed by value, but the copies hold references, so what is collected
// still lands in the caller's arrays. Results 1 to 3 are returned before the first entity is
// visited.
int Collect(CString drawingPath, Frames frames, Records records) {
    AcDbDatabase* db = nullptr;
    // Starts at 1 so that the working database, which the host owns, is not deleted by release().
    // OpenDrawingDatabase gets the flag for a drawing read from a path.
    int isOpenDocument = 1;
    if (drawingPath.IsEmpty()) {
        db = acdbHostApplicationServices()->workingDatabase();
    } else {
        if (!winIsFile(drawingPath.GetString())) return 1;
        db = OpenDrawingDatabase(drawingPath, isOpenDocument);
        if (!db) return 2;
    }
    auto release = [&] {
        if (!isOpenDocument) delete db;
    };
    AcDbBlockTable* table = nullptr;
    AcDbBlockTableRecord* space = nullptr;
    if (!db || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) {
        release();
        return 3;
    }
    const Acad::ErrorStatus es = table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead);
    // The block table is needed only to look up model space, so it is closed whether or not the
    // lookup succeeded.
    table->close();
    AcDbBlockTableRecordIterator* it = nullptr;
    // newIterator runs only after a successful lookup, so space is open exactly when es is eOk,
    // and only then does the failure path close it.
    if (es != Acad::eOk || space->newIterator(it, true, true) != Acad::eOk) {
        if (es == Acad::eOk) space->close();
        release();
        return 3;
    }
    for (; !it->done(); it->step(true, true)) {
        AcDbEntity* entity = nullptr;
        // An entity that cannot be opened is left out and the walk goes on, so a result of 0 does
        // not promise that each entity was read.
        if (it->getEntity(entity, AcDb::kForRead, false) != Acad::eOk) continue;
        Visit(entity, frames, records);
        entity->close();
    }
    // The iterator and model space are let go before release(), which may delete the database they
    // belong to.
    delete it;
    space->close();
    release();
    records.sort();
    return 0;
}

}  // namespace

CString BraceField(const CString& name, const CString& value) { return L"{" + name + L"=" + value + L"}"; }

// Each end is checked separately, so "[a" and "a]" both give "a", and "[[a]]" gives "[a]".
CString WithoutBrackets(CString name) {
    if (name.Left(1) == L"[") name = name.Mid(1);
    if (name.Right(1) == L"]") name = name.Left(name.GetLength() - 1);
    return name;
}

// Where frames overlap, a point can pass for several of them; the caller has to decide which one
// takes it.
bool PointInFrame(const AcGePoint3d& p, const AcGePoint3d& lo, const AcGePoint3d& hi) {
    return lo.x <= p.x && p.x <= hi.x && lo.y <= p.y && p.y <= hi.y;
}

int CollectFrameDataEx(CString drawingPath, CStringArray& rowTexts, AcGePoint3dArray& rowPoints,
                       CStringArray& rowClasses, CStringArray& rowTables, CStringArray& frameTexts,
                       AcGePoint3dArray& frameMins, AcGePoint3dArray& frameMaxes, CStringArray& frameSizes,
                       CStringArray& frameScales) {
    rowTexts.RemoveAll();
    rowPoints.removeAll();
    rowClasses.RemoveAll();
    rowTables.RemoveAll();
    frameTexts.RemoveAll();
    frameMins.removeAll();
    frameMaxes.removeAll();
    frameSizes.RemoveAll();
    return Collect(drawingPath, Frames{frameTexts, frameMins, frameMaxes, frameSizes, &frameScales},
                   Records{rowTexts, rowPoints, rowClasses, rowTables, {}});
}

int CollectFrameData(CString drawingPath, CStringArray& rowTexts, AcGePoint3dArray& rowPoints,
                     CStringArray& rowClasses, CStringArray& rowTables, CStringArray& frameTexts,
                     AcGePoint3dArray& frameMins, AcGePoint3dArray& frameMaxes, CStringArray& frameSizes) {
    // The scales go into a local array that is dropped on return, so both forms run the same
    // collection.
    CStringArray unused;
    return CollectFrameDataEx(drawingPath, rowTexts, rowPoints, rowClasses, rowTables, frameTexts, frameMins,
                              frameMaxes, frameSizes, unused);
}

int CollectFrameData(const CString& drawingPath, FrameData& data) {
    // CollectFrameDataEx only appends scales. Without this line, a second collection into the same
    // FrameData would leave old scales in front and frameScales[i] would no longer belong to frame
    // i.
    data.frameScales.RemoveAll();
    return CollectFrameDataEx(drawingPath, data.rowTexts, data.rowPoints, data.rowClasses, data.rowTables,
                              data.frameTexts, data.frameMins, data.frameMaxes, data.frameSizes, data.frameScales);
}
