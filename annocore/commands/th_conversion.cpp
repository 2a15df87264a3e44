// The whole run of C:TH2ZRV.
#include "annocore/commands/th_conversion.h"

#include <vector>

#include "annocore/commands/th_balloon_conversion.h"
#include "annocore/commands/th_table_conversion.h"
#include "annocore/commands/th_tolerance_conversion.h"
#include "annocore/entity/definition_points.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/frame/entity_state.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"

// Runs the whole conversion in an order that linking relies on. Rows and balloons must both exist,
// and the number boxes must be merged, before LinkTHDoRevToRows compares numbers. A negative kind
// from ConvertTHDoRev puts the piece in neither list, so it is neither merged nor linked.
int ConvertTHAnnotations() {
    SaveDoRevClassPoint(kStandardClass, kStandardClass);
    const std::vector<AcDbObjectId> rows = ConvertTHTableRows();
    std::vector<THBalloonPiece> balloons, boxes;
    for (const AcDbObjectId& id : CollectTHDoRev()) {
        THBalloonPiece piece;
        const int kind = ConvertTHDoRev(id, piece);
        if (kind == 0) balloons.push_back(piece);
        else if (kind > 0) boxes.push_back(piece);
    }
    MergeTHNumberBoxes(balloons, boxes);
    std::vector<AcDbObjectId> balloonIds;
    for (const THBalloonPiece& piece : balloons) balloonIds.push_back(piece.balloon);
    LinkTHDoRevToRows(balloonIds, rows);
    for (const AcDbObjectId& id : ModelSpaceProxies()) {
        ads_name name;
        if (acdbGetAdsName(name, id) != Acad::eOk) continue;
        // False means the data was rejected before anything was drawn, so that proxy has to stay.
        if (ConvertTHTolerance(name)) EraseEntity(id);
    }
    return RTNORM;
}
