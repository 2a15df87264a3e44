// Checks of the numbers commands give entities.
#include "ads/commands/finite_numbers.h"

#include <cmath>
#include <string>
#include <vector>

#include "db/db_object.h"
#include "db/filers/dwg_tape_filer_bytes.h"

bool filesOnlyFiniteNumbers(const AcDbObject* object) {
    // One buffer serves every check of the thread.
    thread_local std::string scratch;
    scratch.clear();
    DwgTapeBytesOut out(scratch, AcDb::kFileFiler, object->database());
    object->dwgOutFields(&out);
    return out.realsAreFinite();
}

bool isFinitePoint(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

bool withinReach(std::initializer_list<AcGePoint3d> points) {
    const std::vector<AcGePoint3d> all(points);
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t k = i + 1; k < all.size(); ++k)
            if (!std::isfinite(all[i].distanceTo(all[k]))) return false;
    return true;
}
