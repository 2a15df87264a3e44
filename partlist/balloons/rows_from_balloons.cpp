// Rows for picked balloons and for balloons given by handle.
#include "partlist/balloons/rows_from_balloons.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "annocore/entity/dim_entity.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "ed/temp_graphics.h"
#include "partlist/model/balloon_rows.h"
#include "partlist/model/table_row_record.h"

namespace {

// The command and the LISP function both make rows through CreateRowsForBalloon at scale 1 and
// pass over entities that are not balloons without ending the run. The command hands the same
// point variable to the call for each balloon picked. The LISP function works out each further
// base point itself, reading back the heights of the rows just listed and moving a running point
// up or down by their sum.
bool IsPointArgument(const resbuf* item) {
    return item && (item->restype == 10 || item->restype == RTPOINT || item->restype == RT3DPOINT);
}
bool IsShortArgument(const resbuf* item) { return item && (item->restype == 70 || item->restype == RTSHORT); }
bool IsHandleArgument(const resbuf* item) { return item && (item->restype == 5 || item->restype == RTSTR); }

// The id stays null when the name cannot be converted; it then fails to open and counts as no
// balloon.
AcDbObjectId IdOfName(const ads_name name) {
    AcDbObjectId id;
    acdbGetObjectId(id, name);
    return id;
}

}  // namespace

bool IsBalloonByEntityName(AcDbObjectId id) {
    CZRVDimEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
    PropertyValueRecord kind;
    const bool balloon = entity->FindProperty(L"EntityName", kind) && kind.textValue.CompareNoCase(L"_ZRV_REG_DOREV") == 0;
    entity->close();
    return balloon;
}

int ZrvCJMXB() {
    ads_name picked;
    ads_point at;
    int status = acedEntSel(L"\nSelect DoRev:", picked, at);
    if (status != RTNORM) return status;
    ads_point insertion;
    status = acedGetPoint(nullptr, L"\nPick Table Insert:", insertion);
    if (status != RTNORM) return status;
    AcGePoint3d point(insertion[0], insertion[1], insertion[2]);
    CKVDoRevTableRow record;
    AcDbObjectIdArray rows;
    // The balloon picked before the point prompt is handled first; each later pick is made at the
    // end of the loop.
    while (status == RTNORM) {
        acedRedraw(picked, 3);
        const AcDbObjectId id = IdOfName(picked);
        if (IsBalloonByEntityName(id)) CreateRowsForBalloon(record, id, 1.0, point, rows);
        status = acedEntSel(L"\nSelect DoRev:", picked, at);
    }
    return RTNORM;
}

int ZRV_CreateDoRevTableRow() {
    const resbuf* args = acedGetArgs();
    if (!args) {
        acutPrintf(L"\n无参数");
        return RTNONE;
    }
    const resbuf* direction = args->rbnext;
    // The order of the tests matters: direction->rbnext may be read only once IsShortArgument has
    // shown that direction is not null.
    if (!IsPointArgument(args) || !IsShortArgument(direction) || !IsHandleArgument(direction->rbnext)) return RTNONE;
    // A 2D point carries no z of its own, so 0 is taken.
    AcGePoint3d running(args->resval.rpoint[0], args->resval.rpoint[1],
                        args->restype == RTPOINT ? 0.0 : args->resval.rpoint[2]);
    const bool below = direction->resval.rint == 1;
    CKVDoRevTableRow record;
    AcDbObjectIdArray rows;
    // The first item that is no handle ends the list, and whatever follows it is ignored.
    for (const resbuf* item = direction->rbnext; IsHandleArgument(item); item = item->rbnext) {
        ads_name name;
        if (!item->resval.rstring || acdbHandEnt(item->resval.rstring, name) != RTNORM) continue;
        const AcDbObjectId id = IdOfName(name);
        if (!IsBalloonByEntityName(id)) continue;
        // The call gets a copy, so that the running point moves by the summed heights alone.
        AcGePoint3d copy = running;
        CreateRowsForBalloon(record, id, 1.0, copy, rows);
        double total = 0;
        for (int i = 0; i < rows.length(); ++i) {
            CZRVDimEntity* row = nullptr;
            if (acdbOpenObject(row, rows[i], AcDb::kForRead) != Acad::eOk) continue;
            TableRowParam p;
            row->GetTableRowParam(p);
            total += p.dRowHeight;
            row->close();
        }
        // With the point at y 50 and one row 5.5 high, the next balloon starts at 44.5 below or
        // 55.5 above.
        running.y += below ? -total : total;
    }
    return RTNORM;
}
