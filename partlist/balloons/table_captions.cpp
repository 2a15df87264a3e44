// Column captions for LISP, and the nearest-element test over an annotation's drawing.
#include "partlist/balloons/table_captions.h"

#include <cmath>
#include <memory>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/selection/entity_picks.h"
#include "annocore/entity/dim_entity.h"
#include "db/db.h"
#include "db/entities/arc.h"
#include "db/entities/block_reference.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/fixed_line.h"
#include "draftlib/string_split.h"
#include "partlist/model/table_define.h"

// Serves two separate LISP entries. The first loads a table definition by name, splits each column
// string at "|" and returns pieces 0 and 3 as a flat list, so column i fills places 2i and 2i+1:
// "序号|8|1|序号|1" gives "序号" twice, "代号|40|0" gives "代号" and an empty text. The second has a picked
// annotation draw itself into a block of a temporary database, turns the lines, arcs and circles
// found there into AcGeFixedLine elements and prints the one closest to the picked point.
void ColumnCaptionsAndFields(const CStringArray& columns, CStringArray& texts) {
    texts.RemoveAll();
    for (int i = 0; i < columns.GetSize(); ++i) {
        CStringArray pieces;
        SplitString(columns[i], L'|', pieces);
        texts.Add(pieces.GetSize() > 0 ? pieces[0] : CString());
        texts.Add(pieces.GetSize() > 3 ? pieces[3] : CString());
    }
}

int ZrvGetMxbDefCaptionAndPara() {
    const resbuf* args = acedGetArgs();
    CString name = L"标准";
    // A number, or a call without arguments, fails this test and leaves the default name in place.
    if (args && args->restype == RTSTR && args->resval.rstring) name = args->resval.rstring;
    CKVDoRevTableDefine define;
    define.Load(name);
    CStringArray texts;
    ColumnCaptionsAndFields(define.asColumns, texts);
    resbuf* list = nullptr;
    resbuf* tail = nullptr;
    for (int i = 0; i < texts.GetSize(); ++i) {
        // The number of texts is known only at run time, so the list is chained from one-node
        // lists, with tail marking where the next one goes.
        resbuf* item = acutBuildList(1000, texts[i].GetString(), 0);
        if (tail) tail->rbnext = item;
        else list = item;
        tail = item;
    }
    if (list) acedRetList(list);
    else acedRetNil();
    // acedRetList does not take over the list, so its nodes are freed here.
    acutRelRb(list);
    return RTNORM;
}

namespace {

// The element as one line of text: a line by its ends, an arc by its centre and ends.
void PrintNearestElement(const AcGeFixedLine& element, double distance) {
    AcGePoint3d start, end, centre;
    element.GetStartPoint(start);
    element.GetEndPoint(end);
    if (element.GetType() == AcGeFixedLine::kArc) {
        element.GetCenter(centre);
        acutPrintf(L"\n最近的图元: 圆弧 圆心(%g,%g) 起点(%g,%g) 终点(%g,%g), 距离%g", centre.x, centre.y, start.x,
                   start.y, end.x, end.y, distance);
    } else {
        acutPrintf(L"\n最近的图元: 直线 起点(%g,%g) 终点(%g,%g), 距离%g", start.x, start.y, end.x, end.y, distance);
    }
}

}  // namespace

int TestGetDimEnt() {
    ads_name picked;
    ads_point at;
    const int status = acedEntSel(L"Select DimEnt:", picked, at);
    if (status != RTNORM) return status;
    AcDbObjectId id;
    acdbGetObjectId(id, picked);
    CZRVDimEntity* annotation = nullptr;
    // A picked entity of another class does not open as CZRVDimEntity, and the command then ends
    // without a message.
    if (acdbOpenObject(annotation, id, AcDb::kForRead) != Acad::eOk) return RTNORM;
    // The annotation is drawn into a database of its own, so that the drawing keeps no
    // block and no application of the test.
    AcDbDatabase scratch(true, true);
    std::unique_ptr<AcDbBlockReference> reference(annotation->MakeBlockReference(&scratch));
    annotation->close();
    if (!reference) return RTNORM;
    // The id is read while the reference still exists. The block itself belongs to the scratch
    // database and outlives the reference.
    const AcDbObjectId blockId = reference->blockTableRecord();
    reference.reset();
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return RTNONE;
    const AcGePoint3d pick(at[0], at[1], at[2]);
    AcGeFixedLine nearest;
    // A negative value means that nothing has been measured yet: the first element is then
    // accepted at whatever distance, and after the loop the sign tells whether there was one.
    double best = -1;
    AcDbBlockTableRecordIterator* walk = nullptr;
    block->newIterator(walk);
    for (; walk && !walk->done(); walk->step()) {
        AcDbEntity* entity = nullptr;
        if (walk->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        AcGeFixedLine element;
        bool taken = true;
        if (auto* line = AcDbLine::cast(entity)) {
            element.InitLine(line->startPoint(), line->endPoint());
        } else if (auto* arc = AcDbArc::cast(entity)) {
            const AcGePoint3d c = arc->center();
            const double r = arc->radius();
            // The ends come from the angles in the XY plane: centre (0,0), radius 2 and angles 0
            // and pi/2 give (2,0) and (0,2).
            element.InitArc(c, c + AcGeVector3d(r * std::cos(arc->startAngle()), r * std::sin(arc->startAngle()), 0),
                            c + AcGeVector3d(r * std::cos(arc->endAngle()), r * std::sin(arc->endAngle()), 0));
        } else if (auto* circle = AcDbCircle::cast(entity)) {
            const AcGePoint3d c = circle->center();
            const AcGePoint3d onCircle = c + AcGeVector3d(circle->radius(), 0, 0);
            // A circle goes in as an arc with equal ends, the point at angle 0: centre (5,5) and
            // radius 2 give (7,5) twice.
            element.InitArc(c, onCircle, onCircle);
        } else {
            taken = false;
        }
        // The element holds its own points, so the entity is closed before measuring, and closed
        // as well when its type is passed over.
        entity->close();
        if (!taken) continue;
        const double distance = element.DistanceTo(pick);
        // The comparison is strict, so of two elements at the same distance the earlier one stays.
        if (best < 0 || distance < best) {
            best = distance;
            nearest = element;
        }
    }
    // The iterator belongs to the caller. It is deleted and the block closed before the scratch
    // database is destroyed on return.
    delete walk;
    block->close();
    if (best >= 0) PrintNearestElement(nearest, best);
    else acutPrintf(L"\n没有直线、圆弧或圆。");
    return RTNORM;
}
