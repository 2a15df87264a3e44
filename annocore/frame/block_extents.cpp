// Block contents extents: ordinary entities by their geometric extents, multiline texts
// by the box their attachment point, actual width and actual height describe.
#include "annocore/frame/block_extents.h"

#include <algorithm>
#include <numbers>

#include "annocore/frame/block_walk.h"
#include "db/db.h"
#include "db/entities/mtext.h"
#include "draftlib/plane_vectors.h"

namespace {

// Measures a block definition by opening its entities one at a time and merging their rectangles
// into one. Multiline texts get a rectangle built from their attachment point, size and rotation,
// by stepping from corner to corner with polar moves. Other entities report their own extents. The
// four corners of a text box go through the same point-list function that callers can use
// directly.
constexpr double kPi = std::numbers::pi;

AcGePoint3d moved(const AcGePoint3d& from, double angle, double distance) {
    AcGePoint3d out;
    return GetPolarPoint(out, from, angle, distance);
}

// The top-left corner of the text box from the location by the attachment point: first
// up from the middle or bottom row, then left from the centre or right column.
AcGePoint3d topLeftCorner(const AcDbMText& text) {
    const AcGePoint3d location = text.location();
    const double r = text.rotation();
    const double w = text.actualWidth();
    const double h = text.actualHeight();
    const int attachment = text.attachment();
    // Attachment points count from 1 along the rows, so 6 gives row 5 / 3 = 1 and column 5 % 3 =
    // 2, the middle right.
    const int row = (attachment - 1) / 3;     // 0 top, 1 middle, 2 bottom
    const int column = (attachment - 1) % 3;  // 0 left, 1 centre, 2 right
    AcGePoint3d corner = location;
    // Up is the text's own up, a quarter turn from its rotation, so the steps also hold for turned
    // text.
    if (row == 1) corner = moved(corner, r + kPi / 2, h / 2);
    if (row == 2) corner = moved(corner, r + kPi / 2, h);
    if (column == 1) corner = moved(corner, r - kPi, w / 2);
    if (column == 2) corner = moved(corner, r - kPi, w);
    return corner;
}

// Walks the corners clockwise from the top left: along the text, down, then back. Unrotated, with
// the corner at (5, 2), width 4 and height 1, the points are (5, 2), (9, 2), (9, 1) and (5, 1),
// which gives (5, 1) to (9, 2). For turned text the result is the upright rectangle around the
// turned box.
void mtextBox(const AcDbMText& text, AcGePoint2d& minimum, AcGePoint2d& maximum) {
    const double r = text.rotation();
    AcGePoint3dArray box;
    box.append(topLeftCorner(text));
    box.append(moved(box.last(), r, text.actualWidth()));
    box.append(moved(box.last(), r - kPi / 2, text.actualHeight()));
    box.append(moved(box.last(), r - kPi, text.actualWidth()));
    GetPointsExtents2d(box, minimum, maximum);
}

}  // namespace

void GetPointsExtents2d(const AcGePoint3dArray& points, AcGePoint2d& minimum, AcGePoint2d& maximum) {
    // An empty list leaves both corners as the caller set them.
    if (points.isEmpty()) return;
    minimum.set(points[0].x, points[0].y);
    maximum = minimum;
    for (int i = 1; i < points.length(); ++i) {
        minimum.x = std::min(minimum.x, points[i].x);
        minimum.y = std::min(minimum.y, points[i].y);
        maximum.x = std::max(maximum.x, points[i].x);
        maximum.y = std::max(maximum.y, points[i].y);
    }
}

int GetBlockExtents(AcDbObjectId blockId, AcGePoint2d& minimum, AcGePoint2d& maximum) {
    AcDbObjectIdArray ids;
    const Acad::ErrorStatus es = GetBlockEntityIds(blockId, ids);
    if (es != Acad::eOk) return es;
    // The first contribution replaces the caller's corners instead of merging with them; otherwise
    // their old values would stretch the rectangle.
    bool first = true;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        AcGePoint2d low;
        AcGePoint2d high;
        bool contributes = false;
        if (auto* text = AcDbMText::cast(entity)) {
            mtextBox(*text, low, high);
            contributes = true;
        } else {
            AcDbExtents extents;
            if (entity->getGeomExtents(extents) == Acad::eOk) {
                low.set(extents.minPoint().x, extents.minPoint().y);
                high.set(extents.maxPoint().x, extents.maxPoint().y);
                contributes = true;
            }
        }
        // The corners are already copied into low and high, so the entity can be closed before the
        // merge and on every path.
        entity->close();
        if (!contributes) continue;
        if (first) {
            minimum = low;
            maximum = high;
            first = false;
            continue;
        }
        minimum.set(std::min(minimum.x, low.x), std::min(minimum.y, low.y));
        maximum.set(std::max(maximum.x, high.x), std::max(maximum.y, high.y));
    }
    return Acad::eOk;
}
