// Checks of the numbers commands give entities.
#include "ads/commands/finite_numbers.h"

#include <cmath>
#include <vector>

#include "db/db_entity.h"

bool isFinitePoint(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

bool withinReach(std::initializer_list<AcGePoint3d> points) {
    const std::vector<AcGePoint3d> all(points);
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t k = i + 1; k < all.size(); ++k)
            if (!std::isfinite(all[i].distanceTo(all[k]))) return false;
    return true;
}

bool piecesFileOnlyFiniteNumbers(const AcDbVoidPtrArray& pieces) {
    for (int i = 0; i < pieces.length(); ++i)
        if (!filesOnlyFiniteNumbers(static_cast<const AcDbEntity*>(pieces[i]))) return false;
    return true;
}

bool piecesFileOnlyFiniteNumbers(const std::vector<AcDbEntity*>& pieces) {
    for (const AcDbEntity* piece : pieces)
        if (!filesOnlyFiniteNumbers(piece)) return false;
    return true;
}
