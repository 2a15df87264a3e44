// Explode helper: curve pieces to line, arc, circle and ellipse entities.
#include "db/entities/explode_parts.h"

#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/ellipse.h"
#include "db/entities/line.h"

namespace explodepieces {

// Makes one new entity for each piece, in order, and appends it to entitySet behind what is
// already there; the entities belong to no database, so it is up to the caller to add or delete
// them.
void appendEntities(const curvegeom::Pieces& pieces, const AcDbEntity* propertiesFrom, AcDbVoidPtrArray& entitySet) {
    for (const curvegeom::CurvePiece& p : pieces) {
        AcDbEntity* made = nullptr;
        if (p.isLine()) {
            auto* line = new AcDbLine(p.start, p.end);
            made = line;
        } else if (p.isCircular()) {
            // The arc's angles are measured from its normal's arbitrary X axis.
            const double start = entitysupport::ocsAngle(p.startPoint() - p.center, p.normal);
            const double end = entitysupport::ocsAngle(p.endPoint() - p.center, p.normal);
            // A closed piece starts and ends at the same point, so its two angles cannot tell a
            // full turn from an empty arc.
            if (p.isClosed()) made = new AcDbCircle(p.center, p.normal, p.radius());
            else made = new AcDbArc(p.center, p.normal, p.radius(), start, end);
        } else {
            auto* ellipse = new AcDbEllipse();
            ellipse->set(p.center, p.normal, p.majorAxis, p.ratio);
            ellipse->setStartParam(p.startParam);
            ellipse->setEndParam(p.endParam);
            made = ellipse;
        }
        // With a null source the new entity keeps the properties it was constructed with.
        if (propertiesFrom) made->setPropertiesFrom(propertiesFrom);
        entitySet.append(made);
    }
}

}  // namespace explodepieces
