// DimDrawContext's straight primitives: lines, polylines (with bulges and widths),
// filled polygons and solids, rectangles and the preview's markers.
#include <cmath>
#include <memory>
#include <vector>

#include "annocore/entity/dim_draw_context.h"
#include "annocore/frame/array_texts.h"
#include "db/db.h"
#include "db/entities/line.h"
#include "db/entities/polyline.h"
#include "db/entities/solid.h"
#include "draftlib/lines_and_arcs.h"
#include "draftlib/plane_vectors.h"
#include "draftlib/point_lists.h"
#include "gi/world_draw.h"
#include "mfc/cdc.h"

namespace {

// A bulge is the tangent of a quarter of the arc's angle, and the arc's height is the bulge times
// half the chord. At 1e-6 a chord of 100 rises by only 0.00005, while the arc's centre lies
// extremely far off, so smaller bulges are drawn straight.
constexpr double kStraightBulge = 1e-6;
constexpr double kTwoPi = 6.28318530717958647692;

// Negative widths become 0, and so does NaN, because the comparison is then false. Callers can
// therefore test for width > 0.0 to choose between wide and thin drawing.
double positiveOrZero(double width) { return width > 0.0 ? width : 0.0; }

}  // namespace

// Points that are not finite are refused before the target is chosen, so no target receives them.
// A positive width turns the line into a two-vertex polyline, since a plain line entity carries no
// such width; the preview expresses the width through its pen instead.
void DimDrawContext::DrawLine(const AcGePoint3d& start, const AcGePoint3d& end) {
    if (!IsFinitePoint(start) || !IsFinitePoint(end)) return;
    double width = positiveOrZero(lineWidth);
    switch (mode) {
    case kDrawPreview:
        previewSegment(previewPixel(start), previewPixel(end), previewPenWidth(lineWidth));
        return;
    case kDrawDisplay: {
        AcGiGeometry* geometry = displayGeometry();
        if (!geometry) return;
        PushTraits();
        // Proxy graphics are drawn thin, so the width is dropped here and the line goes out as a
        // plain two-point polyline.
        if (savingProxyGraphics()) width = 0.0;
        if (width > 0.0) {
            // This polyline exists just for the call that draws it and is freed at the end of the
            // block. The polylines made for the entity targets are handed to addNewEntity instead.
            std::unique_ptr<AcDbPolyline> wide(newTwoVertexPolyline(start, 0.0, end, 0.0, width, false));
            geometry->pline(*wide, 0, 1);
        } else {
            const AcGePoint3d ends[2] = {start, end};
            geometry->polyline(2, ends, nullptr, -1);
        }
        PopTraits();
        return;
    }
    case kDrawEntities:
    case kDrawBlock:
        if (width > 0.0)
            addNewEntity(newTwoVertexPolyline(start, 0.0, end, 0.0, width, false));
        else
            addNewEntity(new AcDbLine(start, end));
        return;
    default:
        return;
    }
}

void DimDrawContext::DrawPolyline(AcGePoint3dArray points, int closed) {
    DrawPolylineBulges(points, AcGeDoubleArray(), closed);
}

// Builds a temporary polyline in the XY plane and lets DrawPolylineEntity handle the target. The z
// of the points is not carried over: points at z = 7 give a polyline at elevation 0. The temporary
// may live on the stack because the entity targets receive a copy.
void DimDrawContext::DrawPolylineBulges(AcGePoint3dArray points, AcGeDoubleArray bulges, int closed) {
    if (points.length() < 2) return;
    const double width = positiveOrZero(lineWidth);
    AcDbPolyline polyline(static_cast<unsigned>(points.length()));
    for (int i = 0; i < points.length(); ++i) {
        // The bulge list may be shorter than the point list. With three points and the one bulge
        // 0.5 the vertices get 0.5, 0 and 0.
        const double bulge = i < bulges.length() ? bulges[i] : 0.0;
        polyline.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(points[i].x, points[i].y), bulge, width, width);
    }
    polyline.setClosed(closed != 0);
    DrawPolylineEntity(&polyline);
}

namespace {

// The bulge and both widths describe the segment that starts at this vertex. On the last vertex
// they describe the closing segment, so they matter there when the polyline is closed.
struct PolylineVertex {
    AcGePoint3d point;
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
};

// The vertices of a polyline at its elevation, a vertex without width taking `width`.
std::vector<PolylineVertex> readVertices(const AcDbPolyline& polyline, double width) {
    std::vector<PolylineVertex> vertices;
    const unsigned count = polyline.numVerts();
    for (unsigned i = 0; i < count; ++i) {
        PolylineVertex v;
        AcGePoint2d point;
        polyline.getPointAt(i, point);
        v.point = AcGePoint3d(point.x, point.y, polyline.elevation());
        polyline.getBulgeAt(i, v.bulge);
        polyline.getWidthsAt(i, v.startWidth, v.endWidth);
        // The default applies only when neither end has a width, so tapers survive. With a default
        // of 0.4, widths (0, 0) become (0.4, 0.4), while (2, 1) and (2, 0) stay as they are.
        if (v.startWidth <= 0.0 && v.endWidth <= 0.0) v.startWidth = v.endWidth = width;
        vertices.push_back(v);
    }
    return vertices;
}

struct WidePoint {
    AcGePoint3d point;
    double width = 0.0;
};

// The preview's points of the bulge arc from a to b: six chords, counter-clockwise
// first and then reversed when the arc runs clockwise. False when it has no centre.
bool bulgeArcPoints(const AcGePoint3d& a, const AcGePoint3d& b, double bulge, AcGePoint3dArray& points) {
    AcGePoint3d centre, first, second;
    // The sign of the bulge is turned round for this helper. The code below measures from first to
    // second counter-clockwise for either sign, so the two must be the arc's ends in that order
    // and not necessarily a and then b.
    if (GetBulgeArcCenter(a, b, -bulge, centre, first, second) != 1) return false;
    const double radius = a.distanceTo(centre);
    const double startAngle = GetAngle(centre, first);
    const double endAngle = GetAngle(centre, second);
    const double sweep = GetAngleDelta(startAngle, endAngle);
    // A zero radius or sweep would also make the step below zero. Returning false lets the caller
    // fall back to a straight segment.
    if (radius <= 0.0 || sweep <= 0.0) return false;
    // The step is the arc length divided by 2 pi, so about 6.28 steps fit whatever the radius or
    // sweep, which gives the six chords. For a half circle of radius 60 the arc is 188.5 long and
    // the step is 30.
    ArcToPoints(points, centre, radius, startAngle, endAngle, sweep * radius / kTwoPi);
    if (bulge < 0.0) ReversePointArray(points);
    return true;
}

// A polyline flattened for the preview: its points, each with the width of the segment
// that starts there.
std::vector<WidePoint> flattenForPreview(const std::vector<PolylineVertex>& vertices, bool closed) {
    std::vector<WidePoint> points;
    const size_t n = vertices.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        const PolylineVertex& a = vertices[i];
        AcGePoint3dArray arc;
        if (std::fabs(a.bulge) >= kStraightBulge && bulgeArcPoints(a.point, vertices[i + 1].point, a.bulge, arc)) {
            // The arc's last point is left out because it is the next vertex, which the next pass
            // or the code after the loop adds itself. Six chords have seven points, so six are
            // added here.
            for (int k = 0; k + 1 < arc.length(); ++k) points.push_back({arc[k], a.startWidth});
        } else {
            points.push_back({a.point, a.startWidth});
        }
    }
    const PolylineVertex& last = vertices[n - 1];
    if (closed) {
        AcGePoint3dArray arc;
        if (std::fabs(last.bulge) >= kStraightBulge && bulgeArcPoints(last.point, vertices[0].point, last.bulge, arc)) {
            // On the closing arc the last point is kept, since no later step adds the first vertex
            // again.
            for (int k = 0; k < arc.length(); ++k) points.push_back({arc[k], last.startWidth});
        } else {
            points.push_back({last.point, last.startWidth});
            points.push_back({vertices[0].point, last.startWidth});
        }
    } else {
        // No segment starts at the end of an open polyline, so this width is not used for drawing;
        // it repeats that of the segment before. The read of vertices[n - 1] above needs at least
        // one vertex, which the caller guarantees by returning for fewer than two.
        points.push_back({last.point, n >= 2 ? vertices[n - 2].startWidth : last.startWidth});
    }
    return points;
}

// One polyline segment drawn thin by itself: a line, or the arc of its bulge.
void drawThinSegment(AcGiGeometry& geometry, const AcGePoint3d& a, const AcGePoint3d& b, double bulge,
                     const AcGeVector3d& normal) {
    if (std::fabs(bulge) < kStraightBulge) {
        const AcGePoint3d ends[2] = {a, b};
        geometry.polyline(2, ends, nullptr, -1);
        return;
    }
    AcGePoint3d centre, first, second;
    if (GetBulgeArcCenter(a, b, -bulge, centre, first, second) != 1) return;
    AcGeVector3d startVector;
    // The arc is drawn counter-clockwise from first, for clockwise bulges too. It covers the same
    // curve either way, and a thin arc does not show its direction.
    GetUnitVector3d(startVector, centre, first);
    const double sweep = GetAngleDelta(GetAngle(centre, first), GetAngle(centre, second));
    geometry.circularArc(centre, first.distanceTo(centre), normal, startVector, sweep, kAcGiArcSimple);
}

}  // namespace

// Reads the given polyline without changing or keeping it. The preview gets flattened segments,
// the entity targets a new polyline, and the display either the wide copy or, for proxy graphics,
// thin segments. A missing or empty polyline draws nothing.
void DimDrawContext::DrawPolylineEntity(const AcDbPolyline* polyline) {
    if (!polyline || polyline->numVerts() == 0) return;
    const bool closed = polyline->isClosed();
    const std::vector<PolylineVertex> vertices = readVertices(*polyline, positiveOrZero(lineWidth));
    const unsigned n = static_cast<unsigned>(vertices.size());

    if (mode == kDrawPreview) {
        if (n < 2) return;
        const std::vector<WidePoint> points = flattenForPreview(vertices, closed);
        for (size_t k = 0; k + 1 < points.size(); ++k) {
            // The starting width stands for the whole segment, so tapers look even in the preview.
            // A taper that starts at 0 falls back to the line width: widths (0, 2) with a line
            // width of 0.4 are drawn at 0.4.
            const double width = points[k].width > 0.0 ? points[k].width : lineWidth;
            previewSegment(previewPixel(points[k].point), previewPixel(points[k + 1].point), previewPenWidth(width));
        }
        return;
    }
    // Leaving before the copy is built also means the geometry fetched further down needs no
    // second check.
    if (mode == kDrawDisplay && !displayGeometry()) return;

    // The copy the display draws and the entity targets keep.
    auto copy = std::make_unique<AcDbPolyline>(n + 1);
    auto addVertex = [&copy](unsigned index, const PolylineVertex& v) {
        copy->addVertexAt(index, AcGePoint2d(v.point.x, v.point.y), v.bulge, v.startWidth, v.endWidth);
    };
    for (unsigned i = 0; i < n; ++i) addVertex(i, vertices[i]);
    copy->setClosed(closed);

    if (mode == kDrawEntities || mode == kDrawBlock) {
        // Releasing the copy hands it over to addNewEntity. It must leave before the extra closing
        // vertex is added below, or a closed entity would hold its first vertex twice.
        addNewEntity(copy.release());
        return;
    }
    if (mode != kDrawDisplay) return;

    AcGiGeometry* geometry = displayGeometry();
    // Repeating the first vertex turns the closing segment into an ordinary one from index n - 1
    // to n. A closed square then has five vertices and is drawn as four segments starting at 0;
    // the copy was sized n + 1 for this.
    if (closed) addVertex(n, vertices[0]);
    PushTraits();
    if (savingProxyGraphics()) {
        // Proxy graphics keep no widths: every segment thin, one by one.
        for (unsigned i = 0; i + 1 < n; ++i)
            drawThinSegment(*geometry, vertices[i].point, vertices[i + 1].point, vertices[i].bulge, normal);
        if (closed) drawThinSegment(*geometry, vertices[n - 1].point, vertices[0].point, vertices[n - 1].bulge, normal);
    } else if (closed || n > 1) {
        geometry->pline(*copy, 0, closed ? n : n - 1);
    }
    PopTraits();
}

// The hatch flag matters in the preview alone; the display fills solidly, and the entity targets
// make a solid whatever its value. Fewer than three points draw nothing on any target.
void DimDrawContext::DrawFilledPolygon(AcGePoint3dArray points, int hatch) {
    const int n = points.length();
    if (n < 3) return;
    switch (mode) {
    case kDrawPreview: {
        std::vector<POINT> pixels;
        for (int i = 0; i < n; ++i) pixels.push_back(previewPixel(points[i]));
        fillPreviewRegion(pixels.data(), n, CurrentRgb(), hatch != 0);
        return;
    }
    case kDrawEntities:
    case kDrawBlock: {
        // A solid entity has four corners, so larger polygons give no entity, although the preview
        // and the display do draw them.
        if (n != 3 && n != 4) return;
        // A solid's outline runs through its corners 0-1-3-2.
        auto* solid = new AcDbSolid;
        solid->setPointAt(0, points[0]);
        solid->setPointAt(1, points[1]);
        // The last two corners are swapped to suit that outline: points p1, p2, p3, p4 are stored
        // as p1, p2, p4, p3. With three points both slots take the third point.
        solid->setPointAt(2, n == 3 ? points[2] : points[3]);
        solid->setPointAt(3, points[2]);
        addNewEntity(solid);
        return;
    }
    case kDrawDisplay: {
        AcGiGeometry* geometry = displayGeometry();
        if (!geometry) return;
        PushTraits();
        for (int i = 0; i < n; ++i) {
            // The remainder brings the last edge back to the first point: with five points, edge 4
            // runs from point 4 to point 0. Edges of practically no length are skipped.
            const AcGePoint3d ends[2] = {points[i], points[(i + 1) % n]};
            if (ends[0].distanceTo(ends[1]) > 1e-6) geometry->polyline(2, ends, nullptr, -1);
        }
        AcGiSubEntityTraits* traits = displayTraits();
        // The fill type is saved, forced on for the face and put back before the traits are
        // popped, so later drawing finds it unchanged. The outline above is drawn before the
        // change.
        const AcGiFillType fill = traits->fillType();
        traits->setFillType(kAcGiFillAlways);
        displayFace(points, std::vector<Adesk::UInt8>(static_cast<size_t>(n), kAcGiVisible));
        traits->setFillType(fill);
        PopTraits();
        return;
    }
    default:
        return;
    }
}

// Takes the corners in order around the outline; the crossed order that a solid stores is made in
// DrawFilledPolygon. In the preview the quad is hatched.
void DimDrawContext::DrawSolidQuad(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                                   const AcGePoint3d& p4) {
    AcGePoint3dArray points;
    points.append(p1);
    points.append(p2);
    points.append(p3);
    points.append(p4);
    DrawFilledPolygon(points, 1);
}

// On the entity targets this gives the solid corners p1, p2, p1, p3. Passing three points to
// DrawFilledPolygon would give p1, p2, p3, p3 instead, so the two routes store different corners
// for the same triangle.
void DimDrawContext::DrawSolidTriangle(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) {
    // The first corner repeated: four corners on the entity targets, an empty closing
    // edge on the display.
    DrawSolidQuad(p1, p2, p3, p1);
}

void DimDrawContext::DrawRectangle(const AcGePoint3d& centre, double length, double width, double angle, int fill) {
    AcGePoint3d corners[4];
    rectangleCorners(centre, length, width, angle, corners);
    AcGePoint3dArray points;
    for (const AcGePoint3d& corner : corners) points.append(corner);
    // Exactly 1 fills; any other value, 2 included, draws the closed outline, which takes the line
    // width.
    if (fill == 1)
        DrawFilledPolygon(points, 1);
    else
        DrawPolyline(points, 1);
}

void DimDrawContext::DrawPreviewMarker(const AcGePoint3d& point) {
    if (mode != kDrawPreview) return;
    const POINT c = previewPixel(point);
    // The square is laid out in pixels, so its size does not depend on the preview's scale. Pixel
    // rows grow downwards, which makes c.y + 3 the lower side.
    const POINT square[4] = {{c.x - 3, c.y + 3}, {c.x + 3, c.y + 3}, {c.x + 3, c.y - 3}, {c.x - 3, c.y - 3}};
    fillPreviewRegion(square, 4, 0x0000FF, false);
}

void DimDrawContext::DrawPreviewMarkers(const AcGePoint3dArray& points) {
    if (mode != kDrawPreview) return;
    for (int i = 0; i < points.length(); ++i) {
        const POINT c = previewPixel(points[i]);
        const POINT square[4] = {{c.x - 3, c.y + 3}, {c.x + 3, c.y + 3}, {c.x + 3, c.y - 3}, {c.x - 3, c.y - 3}};
        // Colours here are in Windows order, blue in the high byte, so 0xFF0000 is blue while the
        // 0x0000FF of the single marker is red.
        fillPreviewRegion(square, 4, 0xFF0000, false);
    }
}
