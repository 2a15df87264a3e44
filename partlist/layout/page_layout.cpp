// The page layout: stacking rows page by page under page inserts.
#include "partlist/layout/page_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ads/find_file.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/commands/command_processor.h"
#include "annocore/entity/dim_entity.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "db/entities/block_reference.h"
#include "lisp/lisp_engine.h"
#include "lispkit/ucs_scale_kit.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/layout/header_inserts.h"
#include "partlist/layout/layout_rows.h"
#include "partlist/layout/layout_settings.h"
#include "partlist/model/table_define.h"
#include "partlist/model/table_row_record.h"
#include "win/file_api.h"

namespace {

// Lays rows out in columns, page after page, inserting a page drawing for each page and optionally
// filling the last one with empty rows. Both public entry points fetch scale and settings and hand
// over to LayOut, which resolves the drawings, places the rows, adds the empty ones and then
// publishes the pages as Lisp symbols. Publishing also shifts each page's contents so that its
// lower-left corner lands on its insertion point. The rows are therefore moved last, by the same
// offsets, taken from the extents recorded when the pages were inserted.
struct Page {
    AcDbObjectId id;
    AcGePoint3d insertion, lowerLeft, upperRight;
};

// Constructing one reads every setting, so a layout works from a single snapshot. LayOut takes
// direction 1 alone as upward and alignment 0 alone as pages stacked downward; other values mean
// downward rows and pages side by side.
struct PageSettings {
    int direction = ReadLayoutInt(L"Direction", 0);
    int alignment = ReadLayoutInt(L"Alignment", 1);
    CString firstDrawing = ReadLayoutString(L"FileTitleMain_out");
    CString laterDrawing = ReadLayoutString(L"FileTitleOther_out");
    bool emptyRows = ReadLayoutInt(L"AddEmptyRow", 0) == 1;
    int firstRows = ReadLayoutInt(L"FirstRow", 27);
    int laterRows = ReadLayoutInt(L"OtherRow", 28);
    double gap = ReadLayoutDouble(L"LayoutDist", 100.0);
};

bool FileExists(const CString& path) { return PathFileExistsW(path.GetString()) != FALSE; }

// Inserts a page drawing at the point; its size (zero when it failed) goes out.
bool InsertPage(const CString& drawing, const CString& className, int later, double scale, const AcGePoint3d& at,
                std::vector<Page>& pages, double& width, double& height) {
    // Zeroed before anything can fail, because LayOut reads a zero size as "no page here" when it
    // works out the next page's point.
    width = height = 0.0;
    const AcDbObjectId id = InsertHeaderDrawing(drawing, className, later, scale, false, at);
    AcDbBlockReference* reference = nullptr;
    if (id.isNull() || acdbOpenObject(reference, id, AcDb::kForRead) != Acad::eOk) return false;
    AcDbExtents extents;
    reference->getGeomExtents(extents);
    reference->close();
    width = std::abs(extents.maxPoint().x - extents.minPoint().x);
    height = std::abs(extents.maxPoint().y - extents.minPoint().y);
    pages.push_back({id, at, extents.minPoint(), extents.maxPoint()});
    return true;
}

// The point a page's rows hang from (their column's upper right corner downward, lower
// right upward): the insertion point, moved into the page's extents as far as a column
// of the given width and height needs to stand inside them. A page drawing whose base
// point is where its rows begin keeps it; one based on its lower-left corner gets its
// rows along its own edge instead of beside it. A page lower than the column is a
// heading: the rows keep hanging from its insertion point's height, beneath it.
AcGePoint3d RowAnchor(const Page& page, const AcGePoint3d& at, double width, double column, bool upward) {
    AcGePoint3d anchor = at;
    // With a page from (0,0) to (210,297) inserted at its lower-left corner, a column 180 wide and
    // 200 high and rows running down, x becomes 180 and y becomes 200, so the column fills (0,0)
    // to (180,200). Upward, y stays 0. On a page narrower than the column the right edge wins.
    anchor.x = std::min(std::max(anchor.x, page.lowerLeft.x + width), page.upperRight.x);
    if (page.upperRight.y - page.lowerLeft.y < column - 1e-6) return anchor;
    if (upward)
        anchor.y = std::max(std::min(anchor.y, page.upperRight.y - column), page.lowerLeft.y);
    else
        anchor.y = std::min(std::max(anchor.y, page.lowerLeft.y + column), page.upperRight.y);
    return anchor;
}

void MoveEntity(AcDbObjectId id, const AcGeVector3d& offset) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return;
    entity->transformBy(AcGeMatrix3d::translation(offset));
    entity->close();
}

// The empty rows that fill the last page after the last row.
void AddEmptyRows(const CString& className, const AcDbObjectIdArray& rows, int freePlaces, double scale,
                  bool upward, double rowHeight, const AcGePoint3d& lastPosition, AcDbObjectIdArray& added) {
    // Reads the last row, so the caller must not pass an empty list. That row supplies the table
    // definition and the number to continue from.
    CZRVDimEntity* last = nullptr;
    if (acdbOpenObject(last, rows[rows.length() - 1], AcDb::kForRead) != Acad::eOk) return;
    TableRowParam p;
    last->GetTableRowParam(p);
    last->close();
    // Numbering goes on from the shown number, or from iDoRev when none is set: iShow 0 with
    // iDoRev 12 makes the first empty row 13.
    int key = (p.iShow != 0 ? p.iShow : p.iDoRev) + 1;
    CKVDoRevTableDefine define;
    define.Load(p.sTableName);
    const AcGeVector3d step(0, upward ? rowHeight : -rowHeight, 0);
    AcGePoint3d at = lastPosition + step;
    // No row is made when freePlaces is zero or negative. A row that can't be created still uses
    // up its number and its place, so those after it stay where they belong.
    for (int i = 0; i < freePlaces; ++i, at += step) {
        CKVDoRevTableRow row;
        row.InitFromDefine(define);
        row.dDrawingScale = scale;
        row.iRowType = 1;
        row.iShow = key++;
        row.sClassName = className;
        if (std::abs(scale - 1.0) >= 1e-6) {
            row.dRowHeight *= scale;
            row.dTextHeight *= scale;
            row.dTextDist *= scale;
            row.dTextOffset *= scale;
        }
        row.sFlag = upward ? L"00" : L"01";
        ads_name name;
        AcDbObjectId id;
        if (row.CreateEntity(name, at, id) != RTNORM) continue;
        // The new row has the definition's height, while the step between rows is the height of
        // the last row laid out. Updating it to that height keeps the empty rows from overlapping
        // or leaving gaps.
        if (std::abs(rowHeight - define.dRowHeight) >= 1e-6) {
            row.dRowHeight = rowHeight;
            row.UpdateEntity(name, false);
        }
        added.append(id);
    }
}

void PublishPages(int count, const std::vector<Page>& pages, double scale) {
    // The count is set even when no page could be inserted; the list of page entities is left
    // untouched then. acedPutSym copies what it is given, so both lists are released here.
    resbuf* pageCount = acutBuildList(RTSHORT, count, 0);
    acedPutSym(L"ZrvMxbPage", pageCount);
    acutRelRb(pageCount);
    if (pages.empty()) return;
    resbuf* list = acutBuildList(RTLB, 0);
    resbuf* tail = list;
    for (const Page& page : pages) {
        // Works on a copy of the id because NormalizePageBorder may explode the page and put
        // another entity's id in its place. The entity name must be taken after that call, or the
        // list would hold an erased entity.
        AcDbObjectId pageId = page.id;
        AcDbBlockReference* reference = nullptr;
        AcDbObjectId block;
        if (acdbOpenObject(reference, page.id, AcDb::kForRead) == Acad::eOk) {
            block = reference->blockTableRecord();
            reference->close();
        }
        // The shift is applied inside the block definition, whose contents appear enlarged by the
        // scale, hence the division: to move a page 210 in the drawing at scale 2, its block's
        // contents move 105.
        if (!block.isNull())
            NormalizePageBorder(block, AcGeMatrix3d::translation((page.insertion - page.lowerLeft) / scale), pageId,
                                scale);
        ads_name name;
        if (acdbGetAdsName(name, pageId) != Acad::eOk) continue;
        tail->rbnext = acutBuildList(RTENAME, name, 0);
        tail = tail->rbnext;
    }
    tail->rbnext = acutBuildList(RTLE, 0);
    acedPutSym(L"ZrvMxbPageBorder", list);
    acutRelRb(list);
}

void LayOut(const CString& className, const AcDbObjectIdArray& rows, AcDbObjectIdArray& added,
            const AcGePoint3d& firstPage, double scale, PageSettings settings) {
    // One drawing for both pages (none chosen, too) is looked for, and told missing, once.
    const bool sameDrawing = settings.laterDrawing == settings.firstDrawing;
    settings.firstDrawing = ResolvePageDrawing(settings.firstDrawing);
    settings.laterDrawing = sameDrawing ? settings.firstDrawing : ResolvePageDrawing(settings.laterDrawing);
    const bool upward = settings.direction == 1;
    std::vector<Page> pages;
    double pageWidth = 0, pageHeight = 0;
    AcGePoint3d pagePoint = firstPage, cursor = firstPage;
    InsertPage(settings.firstDrawing, className, 0, scale, pagePoint, pages, pageWidth, pageHeight);
    int pageCount = 1, onPage = 1, capacity = settings.firstRows;
    // The page each row went on (index into `pages`, -1 when that page's drawing failed);
    // its rows move with it when the pages are normalised.
    int page = pages.empty() ? -1 : 0;
    // Kept per row because pages may have different offsets, and the rows can only be moved after
    // all pages are published.
    std::vector<int> rowPages(rows.length(), -1);
    bool anchored = false;
    double width = 0.0, height = 0.0;
    AcGePoint3d lastPosition = cursor;
    for (int j = 0; j < rows.length(); ++j) {
        rowPages[j] = page;
        LayoutRow row;
        if (ReadLayoutRow(rows[j], row)) {
            height = row.height;
            if (width == 0.0) width = row.width;
            // Done at the first readable row of a page, since the column's size is unknown before.
            // A page without a drawing has no extents to fit into, so its rows hang from the page
            // point itself.
            if (!anchored && page >= 0) cursor = RowAnchor(pages[page], cursor, width, capacity * height, upward);
            anchored = true;
            // The cursor is the column's right edge, so the row's lower-left corner lies one width
            // to the left. From (180,200) downward, a row 180 by 7 goes to (0,193) and the next
            // starts at y 193; upward, the corner keeps the cursor's y.
            const AcGePoint3d place = cursor - AcGeVector3d(width, upward ? 0 : height, 0);
            cursor += AcGeVector3d(0, upward ? height : -height, 0);
            PlaceLayoutRow(rows[j], place, !upward);
            lastPosition = place;
        }
        // A row that can't be read still counts towards the page's capacity.
        ++onPage;
        // With 27 rows on the first page and 28 on later ones, 60 rows fall into 27, 28 and 5. The
        // check for the last row prevents an empty page after exactly 27 rows.
        if (onPage > capacity && j != rows.length() - 1) {
            if (settings.alignment == 0)
                pagePoint = std::abs(pageHeight) >= 1e-6 ? pagePoint - AcGeVector3d(0, pageHeight + settings.gap, 0)
                                                         : cursor - AcGeVector3d(0, settings.gap, 0);
            else
                pagePoint = std::abs(pageWidth) >= 1e-6 ? pagePoint + AcGeVector3d(pageWidth + settings.gap, 0, 0)
                                                        : cursor - AcGeVector3d(width + settings.gap, 0, 0);
            page = -1;
            if (InsertPage(settings.laterDrawing, className, 1, scale, pagePoint, pages, pageWidth, pageHeight)) {
                ++pageCount;
                page = static_cast<int>(pages.size()) - 1;
            }
            capacity = settings.laterRows;
            onPage = 1;
            cursor = pagePoint;
            anchored = false;
        }
    }
    // onPage is one ahead of the rows counted, so 5 rows on a page for 28 leave 28 - (6 - 1) = 23
    // places. This must precede the move below, which shifts the empty rows along with the last
    // page.
    if (settings.emptyRows && !rows.isEmpty())
        AddEmptyRows(className, rows, capacity - (onPage - 1), scale, upward, height, lastPosition, added);
    PublishPages(pageCount, pages, scale);
    if (pages.empty()) return;
    // Each row moves as its page's contents did; rows of a page whose drawing failed move
    // with the first page.
    const AcGeVector3d firstOffset = firstPage - pages.front().lowerLeft;
    auto offsetOf = [&](int onPageIndex) {
        return onPageIndex < 0 ? firstOffset : pages[onPageIndex].insertion - pages[onPageIndex].lowerLeft;
    };
    for (int j = 0; j < rows.length(); ++j) MoveEntity(rows[j], offsetOf(rowPages[j]));
    for (int i = 0; i < added.length(); ++i) MoveEntity(added[i], offsetOf(page));
}

// Never returns zero, as PublishPages divides by the scale.
double PageScale() {
    const double scale = GetDrawingScaleAsk();
    return std::abs(scale) < 1e-6 ? 1.0 : scale;
}

}  // namespace

// Adds the extension if it is missing ("A3" becomes "A3.dwg"), then tries the path as given, the
// support folder and the AutoCAD search path, in that order. When all fail it reports the file and
// still returns the name, so the later insertion has to cope with it.
CString ResolvePageDrawing(CString name) {
    if (name.GetLength() < 4 || name.Right(4).CompareNoCase(L".dwg") != 0) name += L".dwg";
    if (FileExists(name)) return name;
    const CString inSupport = GetSupportFolderPart() + L"\\" + name;
    if (FileExists(inSupport)) return inSupport;
    ACHAR found[1024] = {};
    if (acedFindFile(name.GetString(), found, 1024) == RTNORM) return found;
    acutPrintf(L"\n未找到文件 %s", name.GetString());
    return name;
}

// An empty reply at the prompt is returned as a cancel. Whenever no point is picked, no row has
// been touched and `added` is empty.
int LayoutRowsOnPagesInteractive(const CString& className, AcDbObjectIdArray rows, AcDbObjectIdArray& added) {
    added.setLogicalLength(0);
    const double scale = PageScale();
    const PageSettings settings;
    ads_point picked;
    const int status = acedGetPoint(nullptr, L"\n请点取第一页插入点:", picked);
    if (status != RTNORM) return status == RTNONE ? RTCAN : status;
    LayOut(className, rows, added, AcGePoint3d(picked[0], picked[1], picked[2]), scale, settings);
    return RTNORM;
}

void LayoutRowsOnPages(const CString& className, AcDbObjectIdArray rows, AcDbObjectIdArray& added,
                       const AcGePoint3d& firstPage) {
    added.setLogicalLength(0);
    const double scale = PageScale();
    LayOut(className, rows, added, firstPage, scale, PageSettings());
}

// Shifts the block's contents, then, if they are nothing but one nested block reference, explodes
// the page so that this reference stands in the drawing itself. pageId then names that reference,
// and its scale data is brought up to date. Any other page keeps its id.
void NormalizePageBorder(AcDbObjectId blockId, AcGeMatrix3d translation, AcDbObjectId& pageId, double scale) {
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForWrite) != Acad::eOk) return;
    int entities = 0, references = 0;
    AcDbBlockTableRecordIterator* it = nullptr;
    block->newIterator(it);
    for (; it && !it->done(); it->step(true, true)) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForWrite) != Acad::eOk) continue;
        ++entities;
        if (AcDbBlockReference::cast(entity)) ++references;
        entity->transformBy(translation);
        entity->close();
    }
    delete it;
    // Closed before the Explode command runs, which needs to open the block itself.
    block->close();
    if (entities != 1 || references != 1) return;

    ads_name page, last;
    if (acdbGetAdsName(page, pageId) != Acad::eOk) return;
    acedCommandS(RTSTR, L"_Explode", RTENAME, page, RTSTR, L"", RTNONE);
    // The page's anonymous block is nothing's once its reference is exploded.
    AcDbBlockTableRecord* emptied = nullptr;
    if (pageId.isErased() && acdbOpenObject(emptied, blockId, AcDb::kForWrite) == Acad::eOk) {
        if (emptied->isAnonymous()) emptied->erase();
        emptied->close();
    }
    AcDbObjectId titleBlock;
    // The exploded reference's content is the newest entity in the drawing, which is how its id is
    // found.
    if (acdbEntLast(last) != RTNORM || acdbGetObjectId(titleBlock, last) != Acad::eOk) return;
    pageId = titleBlock;
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, titleBlock, AcDb::kForWrite) != Acad::eOk) return;
    // The scale entry is found by position: the third item after the first 1002 brace must be a
    // real (1040). The item behind it is replaced by the scale text, "1:2" for scale 2, and a real
    // right after that takes the number. Data of another shape is left unchanged.
    resbuf* data = object->xData(L"QDN_TK_DATA");
    resbuf* marker = data;
    while (marker && marker->restype != 1002) marker = marker->rbnext;
    resbuf* real = marker && marker->rbnext && marker->rbnext->rbnext ? marker->rbnext->rbnext->rbnext : nullptr;
    if (real && real->restype == 1040 && real->rbnext) {
        resbuf* text = real->rbnext;
        CString scaleText;
        scaleText.Format(L"1:%.0f", scale);
        resbuf* replacement = acutBuildList(1000, scaleText.GetString(), 0);
        replacement->rbnext = text->rbnext;
        // Cut off first because acutRelRb frees the whole chain from the given node on, which
        // would take the rest of the data with it.
        text->rbnext = nullptr;
        acutRelRb(text);
        real->rbnext = replacement;
        if (replacement->rbnext && replacement->rbnext->restype == 1040) replacement->rbnext->resval.rreal = scale;
        object->setXData(data);
    }
    if (data) acutRelRb(data);
    object->close();
}
