// The drawing's side of table recognition: the window, the selections in it, the walk of
// block references and the view and object snap around them.
#include "partlist/extraction/table_recognition.h"

#include <memory>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "ads/sysvars.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "db/entities/attribute.h"
#include "db/entities/block_reference.h"
#include "db/entities/line.h"
#include "db/entities/mtext.h"
#include "db/entities/object_iterator.h"
#include "db/entities/text.h"
#include "db/tables/block_table_record.h"
#include "partlist/extraction/table_grid.h"
#include "partlist/frame/view_queries.h"

namespace {

// The two corners as picked, passed alike to the zooms and the selections so that both cover the
// same area.
struct Window {
    ads_point first, second;
};

// The ids of a window selection with the filter (null: everything), in selection order.
std::vector<AcDbObjectId> SelectInWindow(const Window& window, resbuf* filter) {
    std::vector<AcDbObjectId> ids;
    ads_name set = {0, 0};
    // Mode "W" takes only what lies entirely inside, so a table line that sticks out of the window
    // gives no boundary. The filter is freed straight after its one use, before the status is
    // looked at; callers therefore build a fresh list for each call and must not keep it.
    const int status = acedSSGet(L"W", window.first, window.second, filter, set);
    if (filter) acutRelRb(filter);
    if (status != RTNORM) return ids;
    int32_t count = 0;
    acedSSLength(set, &count);
    for (int32_t i = 0; i < count; ++i) {
        ads_name entity;
        AcDbObjectId id;
        if (acedSSName(set, i, entity) == RTNORM && acdbGetObjectId(id, entity) == Acad::eOk) ids.push_back(id);
    }
    acedSSFree(set);
    return ids;
}

// A window selection works on what the screen shows, so the picked area is brought into view
// before entities are selected in it.
void ZoomWindow(const ads_point a, const ads_point b) { acedCommandS(RTSTR, L"zoom", RTPOINT, a, RTPOINT, b, RTNONE); }

// Object snap and the view as they were before the window, put back when it ends. The
// view comes back by its centre and height: a window zoom to the view's corners would
// fit them to the drawing window's shape and could leave a different height.
class ViewAndSnapScope {
public:
    // OSMODE is read before it is set to 0, since a running object snap could shift the points
    // handed to the zoom commands. The view is measured here too, so the object has to exist
    // before the first zoom. Corners (0, 100) and (200, 0) give the centre (100, 50) and the
    // height 100.
    ViewAndSnapScope() {
        m_osmode.restype = RTSHORT;
        m_saved = acedGetVar(L"OSMODE", &m_osmode) == RTNORM;
        acedCommandS(RTSTR, L"osmode", RTSTR, L"0", RTNONE);
        AcGePoint3d upperLeft, lowerRight;
        GetViewCornersPart(upperLeft, lowerRight);
        m_centre[0] = (upperLeft.x + lowerRight.x) / 2;
        m_centre[1] = (upperLeft.y + lowerRight.y) / 2;
        m_height = upperLeft.y - lowerRight.y;
    }
    // The view goes back first, while object snap is still 0 and cannot move the centre point;
    // OSMODE follows. A height of 0 or less is not sent to zoom, and OSMODE is left alone when it
    // could not be read.
    ~ViewAndSnapScope() {
        if (m_height > 0) acedCommandS(RTSTR, L"zoom", RTSTR, L"c", RTPOINT, m_centre, RTREAL, m_height, RTNONE);
        if (m_saved) acedSetVar(L"OSMODE", &m_osmode);
    }
    // A copy would put the view and object snap back a second time, at the end of its own life.
    ViewAndSnapScope(const ViewAndSnapScope&) = delete;
    ViewAndSnapScope& operator=(const ViewAndSnapScope&) = delete;

private:
    resbuf m_osmode{};
    bool m_saved = false;
    ads_point m_centre = {0, 0, 0};
    double m_height = 0;
};

// What the lines and block references of a window yield, in world coordinates. The flag tells a
// window without either from one whose lines form no grid, which get different alerts.
struct TableFinds {
    TableBoundaries boundaries;
    std::vector<TableTextItem> blockTexts;
    bool anything = false;
};

// The cast is unchecked, so callers first compare the class with AcDbLine. Both ends are
// transformed before AddLine judges the direction: in a block turned by 90 degrees, a line from
// (0, 0) to (0, 10) becomes level and gives a row boundary.
void AddLineOf(const AcDbEntity* entity, const AcGeMatrix3d& transform, TableBoundaries& boundaries) {
    const auto* line = static_cast<const AcDbLine*>(entity);
    boundaries.AddLine(transform * line->startPoint(), transform * line->endPoint());
}

// The texts and lines of a block reference's definition, nested references walked with
// the combined transform, then the reference's own attributes. An entity of the
// definition that does not open ends the walk of this reference.
void CollectBlockTableItems(AcDbObjectId referenceId, const AcGeMatrix3d& incoming, TableFinds& finds) {
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, referenceId, AcDb::kForRead) != Acad::eOk) return;
    // The reference's own transform applies first, then that of its holders. With the outer block
    // at (100, 100) and a nested one at (0, 10), the nested point (62, 2) lands on (162, 112).
    const AcGeMatrix3d transform = incoming * reference->blockTransform();
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, reference->blockTableRecord(), AcDb::kForRead) == Acad::eOk) {
        AcDbBlockTableRecordIterator* walk = nullptr;
        block->newIterator(walk);
        bool complete = true;
        // If no iterator was made, the loop is skipped and the walk still counts as complete, so
        // the attributes are read.
        for (; walk && !walk->done() && complete; walk->step()) {
            AcDbEntity* entity = nullptr;
            if (walk->getEntity(entity, AcDb::kForRead) != Acad::eOk) {
                complete = false;
                break;
            }
            const AcRxClass* kind = entity->isA();
            // The cast also accepts classes derived from the block reference. The id is taken and
            // the entity closed before the recursion, which opens it anew.
            if (AcDbBlockReference::cast(entity)) {
                const AcDbObjectId nested = entity->objectId();
                entity->close();
                CollectBlockTableItems(nested, transform, finds);
                continue;
            }
            // The exact class is compared because attribute definitions derive from AcDbText;
            // their contents must not enter the cells as texts.
            if (kind == AcDbText::desc()) {
                const auto* text = static_cast<const AcDbText*>(entity);
                finds.blockTexts.push_back({transform * text->position(), text->textStringConst(), TableTextKind::Text});
            } else if (kind == AcDbMText::desc()) {
                const auto* text = static_cast<const AcDbMText*>(entity);
                finds.blockTexts.push_back(
                    {transform * text->location(), text->contentsString().c_str(), TableTextKind::MText});
            } else if (kind == AcDbLine::desc()) {
                AddLineOf(entity, transform, finds.boundaries);
            }
            entity->close();
        }
        delete walk;
        block->close();
        // Texts and lines gathered before the failure stay in the finds; only the rest of the
        // definition and this reference's attributes are left out.
        if (!complete) {
            reference->close();
            return;
        }
    }
    // Attributes lie in the coordinates of the space that holds the reference.
    std::unique_ptr<AcDbObjectIterator> attributes(reference->attributeIterator());
    // Unlike an entity of the definition, an attribute that does not open is merely skipped.
    for (attributes->start(); !attributes->done(); attributes->step()) {
        AcDbAttribute* attribute = nullptr;
        if (acdbOpenObject(attribute, attributes->objectId(), AcDb::kForRead) != Acad::eOk) continue;
        // For a reference at (100, 100) in model space, an attribute at (162, 102) stays there;
        // using transform would move it to (262, 202).
        finds.blockTexts.push_back(
            {incoming * attribute->position(), attribute->textStringConst(), TableTextKind::Attribute});
        attribute->close();
    }
    reference->close();
}

TableFinds CollectTableGrid(const Window& window) {
    TableFinds finds;
    ZoomWindow(window.first, window.second);
    for (AcDbObjectId id : SelectInWindow(window, acutBuildList(RTDXF0, L"LINE", 0))) {
        // Set before the open, so a line that cannot be opened still counts as something found.
        finds.anything = true;
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        if (entity->isA() == AcDbLine::desc()) AddLineOf(entity, AcGeMatrix3d::kIdentity, finds.boundaries);
        entity->close();
    }
    for (AcDbObjectId id : SelectInWindow(window, acutBuildList(RTDXF0, L"INSERT", 0))) {
        finds.anything = true;
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        // The INSERT filter also lets through derived classes such as AcDbMInsertBlock; at this
        // level only the plain class is walked.
        const bool plainReference = entity->isA() == AcDbBlockReference::desc();
        entity->close();
        if (plainReference) CollectBlockTableItems(id, AcGeMatrix3d::kIdentity, finds);
    }
    // Lines arrive in no order of position and from both sources, so sorting waits until all are
    // in; the cell search needs ascending lists.
    finds.boundaries.SortAndMerge();
    return finds;
}

// The drawing's TEXT and MTEXT in the window, in selection order.
std::vector<TableTextItem> DrawingTexts(const Window& window) {
    std::vector<TableTextItem> texts;
    // The -4 pairs bracket the two type names as alternatives; without them an entity would have
    // to match both.
    const std::vector<AcDbObjectId> ids =
        SelectInWindow(window, acutBuildList(-4, L"<OR", RTDXF0, L"TEXT", RTDXF0, L"MTEXT", -4, L"OR>", 0));
    for (AcDbObjectId id : ids) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        if (entity->isA() == AcDbText::desc()) {
            const auto* text = static_cast<const AcDbText*>(entity);
            texts.push_back({text->position(), text->textStringConst(), TableTextKind::Text});
        } else if (entity->isA() == AcDbMText::desc()) {
            const auto* text = static_cast<const AcDbMText*>(entity);
            texts.push_back({text->location(), text->contentsString().c_str(), TableTextKind::MText});
        }
        entity->close();
    }
    return texts;
}

}  // namespace

int RecognizeTableInWindow(CStringArray& rows, AcDbObjectIdArray& ids) {
    rows.RemoveAll();
    ids.setLogicalLength(0);
    // The prompts return points in the current coordinate system, so this command has to come
    // before both of them.
    acedCommandS(RTSTR, L"UCS", RTSTR, L"", RTNONE);
    Window window;
    if (acedGetPoint(nullptr, L"\n左上角点:", window.first) != RTNORM) return 0;
    if (acedGetCorner(window.first, L"\n右下角点:", window.second) != RTNORM) return 0;
    // Made after the prompts, so the user picks with their own object snap and a cancel has
    // nothing to put back, and before the first zoom, so the view kept is the user's. Each return
    // below runs its destructor.
    ViewAndSnapScope restore;
    TableFinds finds = CollectTableGrid(window);
    if (!finds.anything) {
        acedAlert(L"\n表格不符合要求或无任何数据。");
        return 0;
    }
    // Only Ok may go on: ReadTableRows subtracts 1 from the unsigned boundary counts, which would
    // wrap around for an empty list. On a refusal both output lists are still empty.
    switch (CheckTableGrid(finds.boundaries)) {
    case TableGridCheck::TooManyLines: acedAlert(L"\n表格总行数超过一千。"); return 0;
    case TableGridCheck::Irregular: acedAlert(L"\n表格不规范或选择区域范围没有全部包含表格线和文字。"); return 0;
    case TableGridCheck::Ok: break;
    }
    ZoomWindow(window.first, window.second);
    std::vector<TableTextItem> texts = DrawingTexts(window);
    // Without a filter this also takes entities that are no part of the table, such as a circle
    // inside the window.
    for (AcDbObjectId id : SelectInWindow(window, nullptr)) ids.append(id);
    // Cells join their texts in list order, so in a shared cell a drawing text "A" and a block
    // text "B" give "AB", whichever was drawn first.
    texts.insert(texts.end(), finds.blockTexts.begin(), finds.blockTexts.end());
    ReadTableRows(finds.boundaries, texts, rows);
    // Empty rows count too: four row boundaries give 3 even when one row holds no text.
    return static_cast<int>(rows.GetSize());
}

int TestGetTableData() {
    CStringArray rows;
    AcDbObjectIdArray ids;
    const int count = RecognizeTableInWindow(rows, ids);
    acutPrintf(L"\nayTxt=%d", count);
    // The row is passed as an argument, not as the format, so a percent sign in a cell prints as
    // it is.
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) acutPrintf(L"\n%s", static_cast<const wchar_t*>(rows[i]));
    return RTNORM;
}
