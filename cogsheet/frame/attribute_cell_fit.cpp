// Fitting attribute values into the cells of a table drawing.
#include "cogsheet/frame/attribute_cell_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "db/db.h"
#include "db/entities/attribute.h"
#include "db/entities/line.h"
#include "db/entities/polyline.h"

namespace {

// Clearance between a value and each wall of its cell, in the table drawing's units.
constexpr double kClearance = 1.0;
constexpr double kTolerance = 1e-6;

void AddIfVertical(std::vector<CellWall>& walls, const AcGePoint3d& a, const AcGePoint3d& b) {
    if (std::fabs(a.x - b.x) > kTolerance || std::fabs(a.y - b.y) < kTolerance) return;
    walls.push_back({a.x, std::min(a.y, b.y), std::max(a.y, b.y)});
}

}  // namespace

std::vector<CellWall> CellWallsOf(AcDbBlockTableRecord* block) {
    std::vector<CellWall> walls;
    AcDbBlockTableRecordIterator* it = nullptr;
    block->newIterator(it);
    for (; it && !it->done(); it->step(true, true)) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        if (const auto* line = AcDbLine::cast(entity)) {
            AddIfVertical(walls, line->startPoint(), line->endPoint());
        } else if (const auto* polyline = AcDbPolyline::cast(entity)) {
            const unsigned int count = polyline->numVerts();
            for (unsigned int i = 0; i < count; ++i) {
                if (i + 1 == count && !polyline->isClosed()) break;
                AcGePoint3d a, b;
                polyline->getPointAt(i, a);
                polyline->getPointAt((i + 1) % count, b);
                AddIfVertical(walls, a, b);
            }
        }
        entity->close();
    }
    delete it;
    return walls;
}

void FitAttributeIntoCell(AcDbAttribute* attribute, const std::vector<CellWall>& walls, const AcGeMatrix3d& transform) {
    // The text placed at its alignment point as it stands now, then measured; its cell is
    // the one its anchor stands in.
    attribute->adjustAlignment();
    AcDbExtents extents;
    if (attribute->getGeomExtents(extents) != Acad::eOk) return;
    const double width = extents.maxPoint().x - extents.minPoint().x;
    if (width <= 0) return;
    const bool aligned = attribute->horizontalMode() != AcDb::kTextLeft || attribute->verticalMode() != AcDb::kTextBase;
    const AcGePoint3d anchor = aligned ? attribute->alignmentPoint() : attribute->position();
    const double x = anchor.x, y = aligned ? anchor.y : (extents.minPoint().y + extents.maxPoint().y) / 2;
    double left = -std::numeric_limits<double>::infinity(), right = std::numeric_limits<double>::infinity();
    for (const CellWall& wall : walls) {
        const AcGePoint3d low = transform * AcGePoint3d(wall.x, wall.low, 0);
        const AcGePoint3d high = transform * AcGePoint3d(wall.x, wall.high, 0);
        if (y < std::min(low.y, high.y) || y > std::max(low.y, high.y)) continue;
        if (low.x < x) left = std::max(left, low.x);
        else right = std::min(right, low.x);
    }
    // The clearance is the table drawing's: it grows with the block's scale.
    const double room = right - left - 2 * kClearance * (transform * AcGeVector3d(1, 0, 0)).length();
    if (!std::isfinite(room) || room <= 0 || width <= room) return;
    attribute->setWidthFactor(attribute->widthFactor() * room / width);
    attribute->adjustAlignment();
}
