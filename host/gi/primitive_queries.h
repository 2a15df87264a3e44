// Questions asked of recorded primitives: their outlines as point chains, their world
// extents, and whether a pick at a point in the plan view touches them. Text is taken as
// its box in the text-metrics model; filled polygons, shells and closed arcs as areas.
#pragma once

#include <optional>
#include <vector>

#include "ge/point3d.h"
#include "gi/recorded_primitive.h"

namespace gi {

struct WorldExtents {
    AcGePoint3d min;
    AcGePoint3d max;

    void add(const AcGePoint3d& p);
    void add(const WorldExtents& e) { add(e.min); add(e.max); }
};

// A point chain of an outline; closed chains repeat no point but say so.
struct OutlineChain {
    std::vector<AcGePoint3d> points;
    bool closed = false;
};

// Angle step used to turn arcs into chains (one degree).
inline constexpr double kArcStep = 3.141592653589793 / 180.0;

// The point of an arc primitive at parameter t.
HOST_API AcGePoint3d arcPointAt(const RecordedPrimitive& arc, double t);

// The four corners of a text primitive's box (baseline start, baseline end, top end, top
// start) in world coordinates; none for a text that shows nothing.
HOST_API std::optional<std::vector<AcGePoint3d>> textBoxCorners(const RecordedPrimitive& text);

// The outlines of a primitive: the chain of a polyline, the closed chain of a polygon,
// the chain of an arc (closed for circles, sectors and chords), each face and hole of a
// shell, the box of a text. Xlines and rays have none (they are infinite).
HOST_API std::vector<OutlineChain> primitiveOutlines(const RecordedPrimitive& primitive,
                                                     double arcStep = kArcStep);

// Extents in world coordinates; none for xlines, rays and primitives that show nothing.
HOST_API std::optional<WorldExtents> primitiveExtents(const RecordedPrimitive& primitive);
HOST_API std::optional<WorldExtents> recordExtents(const std::vector<RecordedPrimitive>& record);

// Distance in the XY plane from a point to a primitive: 0 inside a filled area or a
// text box.
HOST_API double planDistance(const RecordedPrimitive& primitive, const AcGePoint3d& point);

// A cheap lower bound of planDistance (never above it), for skipping primitives far from a
// pick without building their outlines or measuring texts: the distance to the XY box of
// the points, or to the disc that holds an arc or a text's box. Xlines and rays are
// bounded by 0.
HOST_API double planDistanceBound(const RecordedPrimitive& primitive, const AcGePoint3d& point);

// The index of the primitive nearest to the point within the aperture (plan view), or -1.
HOST_API int pickPrimitive(const std::vector<RecordedPrimitive>& record, const AcGePoint3d& point,
                           double aperture);

}  // namespace gi
