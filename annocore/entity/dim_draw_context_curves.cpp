// DimDrawContext's curves: circles (outline or disc), arcs by centre and angles, arcs
// through three points, and the ellipse drawn as four such arcs. A positive line width
// makes a curve a wide polyline of two vertices; the preview draws arcs as six chords.
#include <algorithm>
#include <cmath>
#include <memory>

#include "annocore/entity/dim_draw_context.h"
#include "db/db.h"
#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/polyline.h"
#include "draftlib/lines_and_arcs.h"
#include "draftlib/plane_vectors.h"
#include "draftlib/point_lists.h"
#include "gi/world_draw.h"
#include "mfc/cdc.h"

namespace {

// Turns each curve request into what the current mode needs: host geometry for the display,
// entities for a drawing or block, GDI strokes for the preview. Arcs given by angles and arcs
// through three points meet in one shared routine, except thin three-point arcs on the display,
// which go straight to the host. An ellipse is four calls of the three-point path. Wide curves
// outside the preview become polylines whose bulge is the tangent of a quarter of the swept angle.
// Display checks return before PushTraits, so each push is matched by its PopTraits.
constexpr double kTwoPi = 6.28318530717958647692;

// The fill type of the display traits for the time of one curve.
class FillTypeScope {
public:
    // Reads the fill type at construction, so the scope has to open before the first setFillType
    // call, or it would save the changed value.
    explicit FillTypeScope(AcGiSubEntityTraits& traits) : traits_(traits), saved_(traits.fillType()) {}
    ~FillTypeScope() { traits_.setFillType(saved_); }
    // A copy would write the saved type back a second time, perhaps over a later change.
    FillTypeScope(const FillTypeScope&) = delete;
    FillTypeScope& operator=(const FillTypeScope&) = delete;

private:
    AcGiSubEntityTraits& traits_;
    AcGiFillType saved_;
};

// The arc through three points in counter-clockwise order; false without one centre.
struct ThreePointArc {
    AcGePoint3d centre;
    AcGePoint3d start;
    AcGePoint3d end;
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
};

// The helper may swap the ends to get counter-clockwise order, so the radius and angles come from
// its output and not from p1 and p3. The clockwise points (0,0), (1,1), (2,0) give centre (1,0),
// radius 1, start angle 0 and end angle pi.
bool threePointArc(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, ThreePointArc& arc) {
    if (GetCircleCenter3P(p1, p2, p3, arc.centre, arc.start, arc.end) != 1) return false;
    arc.radius = arc.start.distanceTo(arc.centre);
    arc.startAngle = GetAngle(arc.centre, arc.start);
    arc.endAngle = GetAngle(arc.centre, arc.end);
    return true;
}

}  // namespace

void DimDrawContext::drawPreviewArc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle) {
    const double sweep = GetAngleDelta(startAngle, endAngle);
    if (sweep <= 0.0 || radius <= 0.0) return;
    AcGePoint3dArray points;
    // The last argument is the arc length divided by 2 pi, a step that fits about 6.28 times into
    // an arc of any size, hence the six chords. A half circle of radius 60 is 188.5 long and has a
    // step of 30.
    ArcToPoints(points, centre, radius, startAngle, endAngle, sweep * radius / kTwoPi);
    const int penWidth = previewPenWidth(lineWidth);
    for (int k = 0; k + 1 < points.length(); ++k)
        previewSegment(previewPixel(points[k]), previewPixel(points[k + 1]), penWidth);
}

void DimDrawContext::DrawCircle(const AcGePoint3d& centre, double radius, int fill) {
    // A circle needs a finite centre and a finite radius above zero.
    if (!IsFinitePoint(centre) || !std::isfinite(radius) || radius <= 0.0) return;
    const bool wide = lineWidth > 0.0;
    // The ends of the horizontal diameter, put at z 0 whatever the centre's z. A bulge of 1 on
    // both, the tangent of a quarter of 180 degrees, makes two half circles.
    const AcGePoint3d left(centre.x - radius, centre.y, 0.0);
    const AcGePoint3d right(centre.x + radius, centre.y, 0.0);
    switch (mode) {
    case kDrawDisplay: {
        // Wide circles stay wide in proxy graphics too.
        AcGiGeometry* geometry = displayGeometry();
        if (!geometry) return;
        PushTraits();
        {
            AcGiSubEntityTraits& traits = *displayTraits();
            // The inner block ends this scope before PopTraits, so the fill type goes back while
            // the pushed traits are still in force.
            FillTypeScope fillScope(traits);
            if (wide) {
                if (fill == 1) traits.setFillType(kAcGiFillAlways);
                // The ring only carries the shape to pline, which starts at segment 0 and draws 2
                // segments; the smart pointer then deletes it.
                std::unique_ptr<AcDbPolyline> ring(newTwoVertexPolyline(left, 1.0, right, 1.0, lineWidth, true));
                geometry->pline(*ring, 0, 2);
            } else {
                // A thin circle sets the type either way, since an inherited fill would turn an
                // outline into a disc.
                traits.setFillType(fill == 1 ? kAcGiFillAlways : kAcGiFillNever);
                geometry->circle(centre, radius, normal);
            }
        }
        PopTraits();
        return;
    }
    case kDrawEntities:
    case kDrawBlock:
        // Width is tested before fill, so a filled wide circle is still a ring of the line width.
        if (wide) {
            addNewEntity(newTwoVertexPolyline(left, 1.0, right, 1.0, lineWidth, true));
        } else if (mode == kDrawBlock && fill == 1) {
            // A disc: a ring as wide as the radius about half the radius.
            const AcGePoint3d innerLeft(centre.x - radius / 2, centre.y, 0.0);
            const AcGePoint3d innerRight(centre.x + radius / 2, centre.y, 0.0);
            // The band reaches from the centre to the rim: with radius 2 the vertices lie 1 from
            // the centre and the stroke covers 0 to 2.
            addNewEntity(newTwoVertexPolyline(innerLeft, 1.0, innerRight, 1.0, radius, true));
        } else {
            addNewEntity(new AcDbCircle(centre, normal, radius));
        }
        return;
    case kDrawPreview: {
        if (!previewDc) return;
        // Pixel rows grow downwards, so the top left corner takes centre.y + radius.
        const POINT topLeft = previewPixel(AcGePoint3d(centre.x - radius, centre.y + radius, 0.0));
        const POINT bottomRight = previewPixel(AcGePoint3d(centre.x + radius, centre.y - radius, 0.0));
        const COLORREF colour = CurrentRgb();
        if (fill == 1) {
            CPen pen(PS_INSIDEFRAME, 1, colour);
            CBrush brush(colour);
            CPen* previousPen = previewDc->SelectObject(&pen);
            CBrush* previousBrush = previewDc->SelectObject(&brush);
            previewDc->Ellipse(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
            // A GDI object must not be destroyed while selected, so the old pen and brush go back
            // before the local ones leave scope.
            previewDc->SelectObject(previousPen);
            previewDc->SelectObject(previousBrush);
        } else {
            CPen pen(PS_INSIDEFRAME, previewPenWidth(lineWidth), colour);
            CPen* previousPen = previewDc->SelectObject(&pen);
            CGdiObject* previousBrush = previewDc->SelectStockObject(HOLLOW_BRUSH);
            previewDc->Ellipse(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
            previewDc->SelectObject(previousPen);
            previewDc->SelectObject(previousBrush);
        }
        return;
    }
    default:
        return;
    }
}

void DimDrawContext::DrawArc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle,
                             AcGiArcType arcType) {
    drawArcByAngles(centre, radius, startAngle, endAngle, arcType, normal);
}

void DimDrawContext::drawArcByAngles(const AcGePoint3d& centre, double radius, double startAngle, double endAngle,
                                     AcGiArcType arcType, const AcGeVector3d& arcNormal) {
    if (!IsFinitePoint(centre) || !std::isfinite(radius) || radius <= 0.0 || !std::isfinite(startAngle) ||
        !std::isfinite(endAngle))
        return;
    const double width = savingProxyGraphics() ? 0.0 : lineWidth;
    const double sweep = GetAngleDelta(startAngle, endAngle);
    auto widePolyline = [&]() {
        AcGePoint3d start, end;
        GetPolarPoint(start, centre, startAngle, radius);
        GetPolarPoint(end, centre, endAngle, radius);
        // The bulge is 1 for a half circle and about 0.414 for a quarter. The second vertex has 0
        // because the polyline is open and no segment leaves it.
        return newTwoVertexPolyline(start, std::tan(sweep / 4), end, 0.0, width, false);
    };
    switch (mode) {
    case kDrawDisplay: {
        AcGiGeometry* geometry = displayGeometry();
        if (!geometry) return;
        PushTraits();
        if (width > 0.0) {
            std::unique_ptr<AcDbPolyline> wide(widePolyline());
            geometry->pline(*wide, 0, 1);
        } else {
            AcGeVector3d startVector;
            GetAngleVector(startVector, startAngle);
            // The sweep runs counter-clockwise from startVector: 3 pi / 2 to pi / 2 gives pi,
            // through angle 0. This is the one branch that uses arcType.
            geometry->circularArc(centre, radius, arcNormal, startVector, sweep, arcType);
        }
        PopTraits();
        return;
    }
    case kDrawEntities:
    case kDrawBlock:
        if (width > 0.0)
            addNewEntity(widePolyline());
        else
            addNewEntity(new AcDbArc(centre, arcNormal, radius, startAngle, endAngle));
        return;
    case kDrawPreview:
        drawPreviewArc(centre, radius, startAngle, endAngle);
        return;
    default:
        return;
    }
}

void DimDrawContext::DrawArc3P(const AcGePoint3d& start, const AcGePoint3d& middle, const AcGePoint3d& end,
                               AcGiArcType arcType) {
    if (!IsFinitePoint(start) || !IsFinitePoint(middle) || !IsFinitePoint(end)) return;
    const double width = savingProxyGraphics() ? 0.0 : lineWidth;
    // Collinear points take this way too and get the host's answer, while the path below draws
    // nothing for them.
    if (mode == kDrawDisplay && width <= 0.0) {
        // The host takes the three points as they are.
        AcGiGeometry* geometry = displayGeometry();
        if (!geometry) return;
        PushTraits();
        geometry->circularArc(start, middle, end, arcType);
        PopTraits();
        return;
    }
    // Every other case draws the arc about the points' centre, counter-clockwise; its
    // arcs keep the default normal rather than the context's.
    ThreePointArc arc;
    if (!threePointArc(start, middle, end, arc)) return;
    // Passing the simple type loses nothing, because thin display arcs alone read it and those
    // have returned above.
    drawArcByAngles(arc.centre, arc.radius, arc.startAngle, arc.endAngle, kAcGiArcSimple, AcGeVector3d::kZAxis);
}

void DimDrawContext::GetEllipseArcPoints(const AcGePoint3d& centre, double halfWidth, double halfHeight, double angle,
                                         AcGePoint3d (&points)[8]) {
    const double A = std::max(halfWidth, halfHeight);
    const double B = std::min(halfWidth, halfHeight);
    // v is u turned 90 degrees counter-clockwise in both cases, so the eight points run
    // counter-clockwise even when the height is the longer half-axis.
    const AcGeVector3d u = halfWidth >= halfHeight ? AcGeVector3d::kXAxis : AcGeVector3d::kYAxis;
    const AcGeVector3d v = halfWidth >= halfHeight ? AcGeVector3d::kYAxis : -AcGeVector3d::kXAxis;
    // Equal half-axes (to rounding) leave the arcs' centres at 0 / 0: the shape is then the
    // circle through the four axis ends, its junctions halfway between them.
    double s = A * std::sqrt(0.5);
    double h = s;
    // Zero half-axes fail this test as well, so B / A is not computed for them.
    if (B < A * (1.0 - 1e-9)) {
        const double D = std::sqrt(A * A + B * B);
        // r is the radius of the arcs at the long ends and R that of the flat arcs. For A = 2 and
        // B = 1, D is 2.236, r 0.691 and R 3.618.
        const double r = ((D - A + B) / 2) / std::cos(std::atan(B / A));
        const double R = ((D + A - B) / 2) / std::cos(std::atan(A / B));
        const double e = A - r;
        // e and w are the distances of the small and large arc centres from the middle. The
        // centres must lie R - r apart for the arcs to touch without a kink; here e is 1.309 and w
        // 2.618.
        const double w = std::sqrt((R - r) * (R - r) - e * e);
        const double phi = std::atan(e / w);
        if (std::isfinite(phi)) {
            // The junction lies on the line through both centres, at (1.618, 0.618) for the 2 by 1
            // shape.
            s = R * std::sin(phi);
            h = R * std::cos(phi) - w;
        }
    }
    const AcGePoint3d c(centre.x, centre.y, 0.0);
    // Even indices are junctions and odd ones axis ends, so each arc is an even point, the odd one
    // after it and the next even one.
    points[0] = c + u * s + v * h;
    points[1] = c + v * B;
    points[2] = c - u * s + v * h;
    points[3] = c - u * A;
    points[4] = c - u * s - v * h;
    points[5] = c - v * B;
    points[6] = c + u * s - v * h;
    points[7] = c + u * A;
    if (std::fabs(angle) >= 1e-6) {
        const AcGeMatrix3d turn = AcGeMatrix3d::rotation(angle, AcGeVector3d::kZAxis, c);
        for (AcGePoint3d& point : points) point = turn * point;
    }
}

// Neighbouring arcs share a junction point, and the last arc returns to p[0], which closes the
// outline. Non-finite input is left to the check in DrawArc3P.
void DimDrawContext::DrawEllipse(const AcGePoint3d& centre, double halfWidth, double halfHeight, double angle) {
    AcGePoint3d p[8];
    GetEllipseArcPoints(centre, halfWidth, halfHeight, angle, p);
    DrawArc3P(p[0], p[1], p[2], kAcGiArcSimple);
    DrawArc3P(p[2], p[3], p[4], kAcGiArcSimple);
    DrawArc3P(p[4], p[5], p[6], kAcGiArcSimple);
    DrawArc3P(p[6], p[7], p[0], kAcGiArcSimple);
}
