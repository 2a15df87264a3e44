// Recording of each primitive in world coordinates (see recording_geometry.h).
#include "gi/recording_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "db/entities/polyline.h"
#include "gi/arc_geometry.h"
#include "gi/pline_shapes.h"
#include "gi/text_style.h"

namespace gi {
namespace {

// Turns drawing calls into entries of the shared Recorder. Each call derives or checks its
// geometry, then usually goes through addArc, addPoints or addText, which create the entry and
// store it multiplied by the top of the transform stack. Traits and transforms therefore have to
// be set before the call they should affect, and later changes leave existing entries alone. The
// eye-coordinate calls skip the transform. Calls that return a value return kFalse whether or not
// they recorded anything, so a refused shape shows only as a missing entry.
AcGeVector3d unitOr(const AcGeVector3d& v, const AcGeVector3d& fallback) {
    const double length = v.length();
    return length > 0.0 ? v / length : fallback;
}

void addArc(Recorder& rec, const ArcFrame& frame, AcGiArcType arcType) {
    const AcGeMatrix3d& m = rec.modelToWorld();
    RecordedPrimitive& p = rec.add(PrimitiveKind::Arc);
    // The centre is moved as a point, while the axes are vectors and take no translation.
    p.origin = m * frame.centre;
    // The radius goes into the axis lengths, so the transform's scale needs no separate field:
    // radius 5 under a scale of 2 gives axes of length 10. A mirrored or unevenly scaled arc is
    // likewise held by its axes alone.
    p.xAxis = m * (frame.xDir * frame.radius);
    p.yAxis = m * (frame.yDir * frame.radius);
    // The sweep is a range of the parameter t rather than a measured world angle, so no transform
    // changes it.
    p.sweep = frame.sweep;
    p.arcType = arcType;
}

void addPoints(Recorder& rec, PrimitiveKind kind, Adesk::UInt32 count, const AcGePoint3d* points) {
    const AcGeMatrix3d& m = rec.modelToWorld();
    // The reference points into the record's vector, so the entry must be filled before anything
    // else is added, as growth would move it.
    RecordedPrimitive& p = rec.add(kind);
    p.points.resize(count);
    AcGePoint3d* out = p.points.data();
    // No model transform in force (the bottom of the stack is the identity): the product
    // would give each finite coordinate plus +0.0 (-0.0 comes out +0.0), which is had
    // without the matrix; a point with a coordinate that is not finite takes the product.
    const bool identity = rec.transforms.size() == 1;
    for (Adesk::UInt32 i = 0; i < count; ++i) {
        const AcGePoint3d& q = points[i];
        // With an infinite coordinate the zeros of the identity matrix produce NaN in the other
        // coordinates, which a plain copy would not reproduce.
        if (identity && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z))
            out[i].set(q.x + 0.0, q.y + 0.0, q.z + 0.0);
        else
            out[i] = m * q;
    }
}

// The text frame: origin at the insertion point, x along the direction, y up in the plane.
RecordedPrimitive& addText(Recorder& rec, const AcGePoint3d& position, const AcGeVector3d& normal,
                           const AcGeVector3d& direction) {
    // A zero normal falls back to the Z axis, so the frame below always has a plane to lie in.
    const AcGeVector3d n = unitOr(normal, AcGeVector3d::kZAxis);
    // Removes the part of the direction along the normal: direction (1, 0, 1) with normal Z leaves
    // (1, 0, 0).
    AcGeVector3d x = direction - n * direction.dotProduct(n);
    // Nothing remains of a direction that is zero or parallel to the normal, so the plane's
    // arbitrary X axis stands in.
    x = unitOr(x, arbitraryAxisXDirection(n));
    // Both factors are perpendicular unit vectors, so y has unit length too and completes a
    // right-handed frame.
    const AcGeVector3d y = n.crossProduct(x);
    const AcGeMatrix3d& m = rec.modelToWorld();
    RecordedPrimitive& p = rec.add(PrimitiveKind::Text);
    p.origin = m * position;
    // The axes start at unit length and pick up the transform's scale, so the text height stays in
    // model units and must not be scaled again.
    p.xAxis = m * x;
    p.yAxis = m * y;
    return p;
}

}  // namespace

template <class Base>
void RecordingGeometry<Base>::getModelToWorldTransform(AcGeMatrix3d& matrix) const {
    matrix = rec_.modelToWorld();
}

template <class Base>
void RecordingGeometry<Base>::getWorldToModelTransform(AcGeMatrix3d& matrix) const {
    // Inverts the whole product of the stacked transforms, so it leads back to the innermost model
    // coordinates and not one level up.
    matrix = rec_.modelToWorld().inverse();
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::pushModelTransform(const AcGeVector3d& normal) {
    return pushModelTransform(AcGeMatrix3d::planeToWorld(normal));
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::pushModelTransform(const AcGeMatrix3d& matrix) {
    // The new matrix stands on the right, so it applies to points first and the ones pushed
    // earlier follow. With a move by (10, 0, 0) in force, pushing a scale of 2 takes (1, 0, 0) to
    // (2, 0, 0) and then to (12, 0, 0).
    rec_.transforms.push_back(rec_.modelToWorld() * matrix);
    return Adesk::kFalse;
}

// An unmatched pop does nothing. modelToWorld can then always read the back of the stack, and
// addPoints can take a stack of one as the identity.
template <class Base>
Adesk::Boolean RecordingGeometry<Base>::popModelTransform() {
    // The bottom of the stack (identity) is never popped.
    if (rec_.transforms.size() > 1)
        rec_.transforms.pop_back();
    return Adesk::kFalse;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::circle(const AcGePoint3d& centre, double radius,
                                               const AcGeVector3d& normal) const {
    // The unit normal also fixes where the circle starts, since its X direction is derived from
    // it.
    const AcGeVector3d n = unitOr(normal, AcGeVector3d::kZAxis);
    if (auto frame = arcFromCentre(centre, radius, n, arbitraryAxisXDirection(n), 2.0 * std::numbers::pi))
        addArc(rec_, *frame, kAcGiArcSimple);
    return Adesk::kFalse;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::circle(const AcGePoint3d& p1, const AcGePoint3d& p2,
                                               const AcGePoint3d& p3) const {
    // Without a frame nothing is recorded; there is no fallback segment as there is for the
    // three-point arc.
    if (auto frame = circleThroughPoints(p1, p2, p3))
        addArc(rec_, *frame, kAcGiArcSimple);
    return Adesk::kFalse;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::circularArc(const AcGePoint3d& centre, double radius,
                                                    const AcGeVector3d& normal,
                                                    const AcGeVector3d& startVector,
                                                    double sweepAngle, AcGiArcType arcType) const {
    // The arc type is only stored here; primitiveOutlines later uses it to close the arc through
    // its centre, by its chord, or not at all.
    if (auto frame = arcFromCentre(centre, radius, normal, startVector, sweepAngle))
        addArc(rec_, *frame, arcType);
    return Adesk::kFalse;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::circularArc(const AcGePoint3d& start, const AcGePoint3d& point,
                                                    const AcGePoint3d& end, AcGiArcType arcType) const {
    if (auto frame = arcThroughPoints(start, point, end)) {
        // If no frame is found and start equals end, neither branch applies and the call records
        // nothing.
        addArc(rec_, *frame, arcType);
    } else if (start != end) {
        // Three points on a line: the arc is the straight segment from start to end.
        const AcGePoint3d segment[2] = {start, end};
        addPoints(rec_, PrimitiveKind::Polyline, 2, segment);
    }
    return Adesk::kFalse;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::polyline(Adesk::UInt32 nbPoints, const AcGePoint3d* points,
                                                 const AcGeVector3d*, Adesk::LongPtr baseSubEntMarker) const {
    if (nbPoints == 0 || points == nullptr)
        return Adesk::kFalse;
    addPoints(rec_, PrimitiveKind::Polyline, nbPoints, points);
    // A marker of -1 means the caller gave none, and the entry keeps the one it was created with.
    if (baseSubEntMarker != -1)
        rec_.primitives.back().marker = baseSubEntMarker;
    return Adesk::kFalse;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::polyPolyline(Adesk::UInt32 nbPolylines, const Adesk::UInt32* counts,
                                                     const AcGePoint3d* points, const AcGeVector3d*) const {
    if (nbPolylines == 0 || counts == nullptr || points == nullptr)
        return Adesk::kFalse;
    // Room for all of them at once, and as much again for what is drawn after them: a
    // record of many primitives is not moved as it grows (a hatch's pattern lines, then a
    // line, moved them all); room never written to gets no pages.
    std::vector<RecordedPrimitive>& record = rec_.primitives;
    // With 100 entries, room for 128 and 50 polylines to come, 150 exceeds 128 and room for 300 is
    // reserved. Doubling the larger of need and capacity keeps a run of such calls from moving the
    // record each time. References to earlier entries do not survive this.
    if (record.capacity() < record.size() + nbPolylines)
        record.reserve(std::max(record.size() + nbPolylines, record.capacity()) * 2);
    // The points advance by the current count before i moves on; the other order would step by the
    // next polyline's count. Counts {3, 0, 2} record polylines starting at points 0 and 3, and the
    // zero adds no entry.
    for (Adesk::UInt32 i = 0; i < nbPolylines; points += counts[i], ++i)
        if (counts[i] > 0)
            addPoints(rec_, PrimitiveKind::Polyline, counts[i], points);
    return Adesk::kFalse;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::polygon(Adesk::UInt32 nbPoints, const AcGePoint3d* points) const {
    if (nbPoints == 0 || points == nullptr)
        return Adesk::kFalse;
    // The vertices are stored as given, and the kind alone says that the last one joins the first.
    addPoints(rec_, PrimitiveKind::Polygon, nbPoints, points);
    return Adesk::kFalse;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::pline(const AcDbPolyline& polyline, Adesk::UInt32 fromIndex,
                                              Adesk::UInt32 numSegs) const {
    std::vector<PlineVertex> vertices;
    // Negative widths are taken as zero before the segments are sorted into shapes.
    for (const AcDbPolyline::Vertex& v : polyline.vertices())
        vertices.push_back({v.point, v.bulge, std::max(0.0, v.startWidth), std::max(0.0, v.endWidth)});
    const std::vector<PlineShape> shapes = plineShapes(vertices, polyline.isClosed(), fromIndex, numSegs);

    // The polyline's plane (its normal, at its elevation) in the model coordinates in force.
    const AcGeMatrix3d planeToModel = AcGeMatrix3d::planeToWorld(polyline.normal()) *
                                      AcGeMatrix3d::translation(AcGeVector3d(0, 0, polyline.elevation()));
    // The elevation shift is on the right of the plane matrix, so it runs along the polyline's
    // normal: with normal Z and elevation 3, (1, 2) lands at (1, 2, 3). While this entry is on the
    // stack, addArc and addPoints place the flat shapes without knowing about the plane. Any exit
    // added before the pop below would leave it in force for later primitives.
    rec_.transforms.push_back(rec_.modelToWorld() * planeToModel);
    auto at = [](const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0.0); };
    for (const PlineShape& shape : shapes) {
        switch (shape.kind) {
        case PlineShape::Kind::Line: {
            const AcGePoint3d ends[2] = {at(shape.start), at(shape.end)};
            addPoints(rec_, PrimitiveKind::Polyline, 2, ends);
            break;
        }
        case PlineShape::Kind::Arc:
            // The vector from the centre to the segment's start sets where the parameter is 0.
            if (auto frame = arcFromCentre(at(shape.centre), shape.radius, AcGeVector3d::kZAxis,
                                           at(shape.start) - at(shape.centre), shape.sweep))
                addArc(rec_, *frame, kAcGiArcSimple);
            break;
        case PlineShape::Kind::Band: {
            // A wide segment is a filled band whatever the fill setting.
            std::vector<AcGePoint3d> outline;
            for (const AcGePoint2d& p : shape.outline)
                outline.push_back(at(p));
            // A new entry takes the traits in force, so the fill is switched on just for this one
            // and put back afterwards. Without the restore, later outlines would be recorded as
            // filled and picked from inside.
            const AcGiFillType fill = rec_.traits.values.fillType;
            rec_.traits.values.fillType = kAcGiFillAlways;
            addPoints(rec_, PrimitiveKind::Polygon, static_cast<Adesk::UInt32>(outline.size()), outline.data());
            rec_.traits.values.fillType = fill;
            break;
        }
        }
    }
    rec_.transforms.pop_back();
    return Adesk::kFalse;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::shell(Adesk::UInt32 nbVertex, const AcGePoint3d* vertices,
                                              Adesk::UInt32 faceListSize, const Adesk::Int32* faceList,
                                              const AcGiEdgeData* edgeData, const AcGiFaceData* faceData,
                                              const AcGiVertexData*, const resbuf*, bool) const {
    // All checks come before addPoints, so a refused shell leaves no partial entry behind.
    if (nbVertex == 0 || vertices == nullptr || faceList == nullptr)
        return Adesk::kFalse;
    // Count faces and edges, refusing a list that points outside the vertices.
    Adesk::UInt32 faces = 0;
    Adesk::UInt32 edges = 0;
    for (Adesk::UInt32 i = 0; i < faceListSize;) {
        const Adesk::Int32 n = faceList[i] < 0 ? -faceList[i] : faceList[i];
        // The count and its indices must fit in what is left: {4,0,1,2,3} has size 5 and passes as
        // 0 + 1 + 4 = 5, while the same list without its last index is refused. A zero count is
        // refused as well.
        if (n == 0 || i + 1 + n > faceListSize)
            return Adesk::kFalse;
        // primitiveOutlines uses these indices to read the vertices without checking them again,
        // so it depends on this test.
        for (Adesk::Int32 k = 1; k <= n; ++k)
            if (faceList[i + k] < 0 || static_cast<Adesk::UInt32>(faceList[i + k]) >= nbVertex)
                return Adesk::kFalse;
        // Holes count as faces here, and a loop has as many edges as vertices:
        // {4,0,1,2,3,-3,4,5,6} gives 2 faces and 7 edges.
        ++faces;
        edges += n;
        i += 1 + n;
    }
    addPoints(rec_, PrimitiveKind::Shell, nbVertex, vertices);
    RecordedPrimitive& p = rec_.primitives.back();
    p.faceList.assign(faceList, faceList + faceListSize);
    // The caller's array has no length of its own, so it must hold an entry for each face counted
    // above, holes included; the edge arrays follow the edge count in the same way.
    if (faceData && faceData->colors())
        p.faceColors.assign(faceData->colors(), faceData->colors() + faces);
    if (edgeData && edgeData->colors())
        p.edgeColors.assign(edgeData->colors(), edgeData->colors() + edges);
    if (edgeData && edgeData->visibility())
        p.edgeVisibility.assign(edgeData->visibility(), edgeData->visibility() + edges);
    return Adesk::kFalse;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                             const AcGeVector3d& direction, double height, double width,
                                             double oblique, const ACHAR* string) const {
    RecordedPrimitive& p = addText(rec_, position, normal, direction);
    // A std::wstring cannot be built from a null pointer, so a null string is recorded as an empty
    // text.
    p.text = string ? string : L"";
    p.height = height;
    p.widthFactor = width;
    p.oblique = oblique;
    return Adesk::kFalse;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                             const AcGeVector3d& direction, const ACHAR* string,
                                             Adesk::Int32 length, Adesk::Boolean raw,
                                             const AcGiTextStyle& style) const {
    RecordedPrimitive& p = addText(rec_, position, normal, direction);
    std::wstring_view s = string ? std::wstring_view(string) : std::wstring_view();
    // A negative length, or one past the end, keeps the whole string. The string is read up to its
    // terminator before it is cut, so it needs one even when a length is given.
    if (length >= 0 && static_cast<size_t>(length) < s.size())
        s = s.substr(0, length);
    p.text = s;
    p.raw = raw;
    p.height = style.textSize();
    p.widthFactor = style.xScale();
    p.oblique = style.obliquingAngle();
    p.fontFile = style.fileName();
    p.bigFontFile = style.bigFontFileName();
    p.underlined = style.isUnderlined();
    p.overlined = style.isOverlined();
    // Flipping an axis mirrors the text about its insertion point, so a box 7 wide then runs from
    // 0 to -7 along the direction. As the flip is held in the axes, textBoxCorners needs no
    // special case.
    if (style.isBackward())
        p.xAxis = -p.xAxis;
    if (style.isUpsideDown())
        p.yAxis = -p.yAxis;
    return Adesk::kFalse;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::xline(const AcGePoint3d& p1, const AcGePoint3d& p2) const {
    // Equal points give no direction, so no line is recorded. planDistance reads points 0 and 1 of
    // this kind without checking and relies on both being there.
    if (p1 != p2) {
        const AcGePoint3d points[2] = {p1, p2};
        addPoints(rec_, PrimitiveKind::Xline, 2, points);
    }
    return Adesk::kFalse;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::ray(const AcGePoint3d& basePoint,
                                            const AcGePoint3d& throughPoint) const {
    if (basePoint != throughPoint) {
        // The order matters: lineDistance2d treats the first point as the end that the ray cannot
        // go behind.
        const AcGePoint3d points[2] = {basePoint, throughPoint};
        addPoints(rec_, PrimitiveKind::Ray, 2, points);
    }
    return Adesk::kFalse;
}

template <class Base>
Adesk::Boolean RecordingGeometry<Base>::draw(AcGiDrawable* drawable) const {
    // Passing true marks the drawable as nested, so its ByBlock values resolve to the traits in
    // force here.
    rec_.drawDrawable(drawable, true);
    return Adesk::kFalse;
}

void RecordingWorldGeometry::setExtents(AcGePoint3d* newExtents) const {
    if (newExtents == nullptr)
        return;
    const AcGeMatrix3d& m = rec_.modelToWorld();
    // Reads two points from the array, and a later call replaces the earlier pair.
    rec_.declaredExtents = std::make_pair(m * newExtents[0], m * newExtents[1]);
}

Adesk::Boolean RecordingViewportGeometry::polylineEye(Adesk::UInt32 nbPoints,
                                                      const AcGePoint3d* points) const {
    if (nbPoints > 0 && points != nullptr) {
        RecordedPrimitive& p = rec_.add(PrimitiveKind::Polyline);
        // The points are stored exactly as given, without the model transform that polyline
        // applies.
        p.points.assign(points, points + nbPoints);
    }
    return Adesk::kFalse;
}

Adesk::Boolean RecordingViewportGeometry::polygonEye(Adesk::UInt32 nbPoints,
                                                     const AcGePoint3d* points) const {
    if (nbPoints > 0 && points != nullptr) {
        RecordedPrimitive& p = rec_.add(PrimitiveKind::Polygon);
        p.points.assign(points, points + nbPoints);
    }
    return Adesk::kFalse;
}

// The member templates are defined in this source file, so other sources can link only to the
// bases instantiated here; a further base needs its own line.
template class RecordingGeometry<AcGiWorldGeometry>;
template class RecordingGeometry<AcGiViewportGeometry>;

}  // namespace gi
