// The small shared routines.
#include "draftcmd/tools/small_routines.h"

#include <cmath>

#include "ads/selection/entity_picks.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/parts/block_base_points.h"
#include "lispkit/resbuf_copy_kit.h"

int IsBalancedLispList(const resbuf* chain) {
    int depth = 0;
    bool opened = false;
    for (const resbuf* item = chain; item; item = item->rbnext) {
        if (item->restype == RTLB) {
            ++depth;
            opened = true;
        } else if (item->restype == RTLE) {
            --depth;
        }
    }
    return opened && depth == 0 ? 1 : 0;
}

int ResbufListsEqual(const resbuf* a, const resbuf* b) {
    for (; a; a = a->rbnext, b = b->rbnext) {
        if (!b) return 0;
        const bool markers = (a->restype == RTLB && b->restype == RTLB) || (a->restype == RTLE && b->restype == RTLE);
        if (!markers && !ResbufEquals(a, b)) return 0;
    }
    return b ? 0 : 1;
}

bool PickAndOpenEntity(const ACHAR* prompt, AcDbEntity*& entity, ads_point pickPoint, int forWrite) {
    entity = nullptr;
    ads_name name;
    if (acedEntSel(prompt, name, pickPoint) != RTNORM) return false;
    AcDbObjectId id;
    if (acdbGetObjectId(id, name) != Acad::eOk) return false;
    if (acdbOpenAcDbEntity(entity, id, forWrite ? AcDb::kForWrite : AcDb::kForRead) != Acad::eOk) {
        entity = nullptr;
        return false;
    }
    return true;
}

bool PointsEqualWithin(const ads_point a, const ads_point b, double tolerance) {
    return std::fabs(a[X] - b[X]) < tolerance && std::fabs(a[Y] - b[Y]) < tolerance && std::fabs(a[Z] - b[Z]) < tolerance;
}

bool ValuesEqualWithin(double a, double b, double tolerance) { return std::fabs(a - b) < tolerance; }

double* CopyPoint2d(double* destination, const double* source) {
    destination[0] = source[0];
    destination[1] = source[1];
    return destination;
}

AcGePoint3d PolarPointDraft(const AcGePoint3d& base, double angle, double distance) {
    return {base.x + distance * std::cos(angle), base.y + distance * std::sin(angle), base.z};
}

void SetInsertBasePoint2d(const ads_name reference, const double point[2]) {
    SetInsertBasePoint(reference, AcGePoint3d(point[0], point[1], 0.0));
}
