// Selection-set transforms: moves and turns.
#include "annocore/frame/selection_moves.h"

#include <cmath>

#include "ads/selection/selection_sets.h"
#include "annocore/frame/coordinate_systems.h"
#include "db/entlist/entity_lists.h"

namespace {

// A set of the ids moved and freed; 0 when no member could be named.
int moveIds(const AcDbObjectIdArray& ids, double dx, double dy) {
    ads_name selection;
    bool made = false;
    for (const AcDbObjectId& id : ids) {
        ads_name name;
        if (acdbGetAdsName(name, id) != Acad::eOk) continue;
        if (!made) {
            made = acedSSAdd(name, nullptr, selection) == RTNORM;
        } else {
            acedSSAdd(name, selection, selection);
        }
    }
    if (!made) return 0;
    const int moved = MoveSelectionSet(selection, dx, dy);
    acedSSFree(selection);
    return moved;
}

}  // namespace

int MoveSelectionSet(const ads_name selection, double dx, double dy) {
    ads_matrix matrix;
    SetIdentityMatrixAnno(matrix);
    matrix[0][3] = dx;
    matrix[1][3] = dy;
    matrix[2][3] = 0;
    return acedXformSS(selection, matrix) == RTNORM ? 1 : 0;
}

int MoveEntity(AcDbObjectId id, double dx, double dy) {
    AcDbObjectIdArray ids;
    ids.append(id);
    return moveIds(ids, dx, dy);
}

int MoveEntities(AcDbObjectIdArray ids, double dx, double dy) {
    if (ids.isEmpty()) return 0;
    return moveIds(ids, dx, dy);
}

int RotateAndPlaceSelectionSet(const ads_name selection, const AcGePoint3d& base, double angle) {
    ads_matrix matrix;
    SetIdentityMatrixAnno(matrix);
    matrix[0][0] = std::cos(angle);
    matrix[0][1] = -std::sin(angle);
    matrix[0][3] = base.x;
    matrix[1][0] = std::sin(angle);
    matrix[1][1] = std::cos(angle);
    matrix[1][3] = base.y;
    return acedXformSS(selection, matrix);
}
