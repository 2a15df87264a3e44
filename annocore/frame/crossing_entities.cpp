// Band polygons around a symbol's pieces and the entities crossing them.
#include "annocore/frame/crossing_entities.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ads/selection/selection_sets.h"
#include "annocore/frame/array_texts.h"
#include "annocore/frame/block_world_copies.h"
#include "annocore/frame/plane_angles.h"
#include "annocore/frame/plane_points.h"
#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/ellipse.h"
#include "db/entities/line.h"

namespace {

// Finds entities touching a symbol by exploding it into world copies, drawing a polygon around
// each line, circle, arc or ellipse, and running a crossing-polygon selection with each polygon.
// Band width and the smallest accepted piece scale with the view height, so the reach follows the
// zoom. Hits are merged into the caller's selection set, while the copies, result buffers and
// intermediate sets are released here.
constexpr double kPi = std::numbers::pi;
constexpr double kBandViews = 0.005;
// Twice the band's half-width, so an accepted radius r exceeds 2w and the inner arc's radius r - w
// stays positive.
constexpr double kSmallestPieceViews = 0.01;
constexpr double kSmallestParamSpan = 0.01;
constexpr int kCirclePoints = 100;
// In drawing units, not scaled by the view: small curves therefore get coarse outlines.
constexpr double kSamplingDeviation = 2.0;

// Points of an elliptical arc (u, v its unit axis directions, ra and rb its radii) from
// parameter t0 to t1, with chords that stray at most the sampling deviation from it.
void sampleArc(const AcGePoint3d& centre, const AcGeVector3d& u, const AcGeVector3d& v, double ra, double rb,
               double t0, double t1, AcGePoint3dArray& points) {
    const double largest = std::max(std::fabs(ra), std::fabs(rb));
    double step = kPi;
    // A chord spanning the angle s strays r(1 - cos(s/2)) from its arc, and this solves for s.
    // Radius 10 gives 2 acos(0.8), about 1.29 radians, so a full turn takes 5 segments. Radii up
    // to 2 keep the half-turn step, since the acos argument would drop below -1 for radii under 1.
    if (largest > kSamplingDeviation) step = 2 * std::acos(1 - kSamplingDeviation / largest);
    // Rounding up keeps each chord within the deviation, and the minimum of 1 makes sure both ends
    // are sampled.
    const int segments = std::max(1, static_cast<int>(std::ceil((t1 - t0) / step)));
    for (int i = 0; i <= segments; ++i) {
        const double t = t0 + (t1 - t0) * i / segments;
        points.append(centre + u * (ra * std::cos(t)) + v * (rb * std::sin(t)));
    }
}

// The band around an arc of the ellipse or circle: the arc enlarged by w forward, and
// for an open arc the arc reduced by w backward.
void arcBand(const AcGePoint3d& centre, const AcGeVector3d& u, const AcGeVector3d& v, double ra, double rb,
             double t0, double t1, bool closed, double w, AcGePoint3dArray& band) {
    sampleArc(centre, u, v, ra + w, rb + w, t0, t1, band);
    // The outer outline alone is enough for a closed curve, because a crossing polygon also
    // selects what lies inside it.
    if (closed) return;
    AcGePoint3dArray inner;
    sampleArc(centre, u, v, ra - w, rb - w, t0, t1, inner);
    // Walking the inner arc backward joins the two arcs end to end; in forward order the polygon
    // would cross itself.
    ReversePointArray(inner);
    for (const AcGePoint3d& p : inner) band.append(p);
}

void bandOf(const AcDbEntity* piece, double w, double smallest, AcGePoint3dArray& band) {
    if (auto* line = AcDbLine::cast(piece)) {
        const AcGePoint3d s = line->startPoint();
        const AcGePoint3d e = line->endPoint();
        // A piece exactly at the limit is skipped too. An empty band is how this function reports
        // that there is nothing to select with.
        if (PointDistance(s, e) <= smallest) return;
        const double theta = AngleOf(s, e);
        AcGePoint3d back, k1, k2, forward, k3, k4;
        // The rectangle reaches w past both ends as well as to each side. For a line from (0, 0)
        // to (10, 0) with w 1 the corners are (-1, -1), (-1, 1), (11, 1) and (11, -1), in order
        // around the outline.
        PolarPoint(s, theta + kPi, w, back);
        PolarPoint(back, theta - kPi / 2, w, k1);
        PolarPoint(k1, theta + kPi / 2, 2 * w, k2);
        PolarPoint(e, theta, w, forward);
        PolarPoint(forward, theta + kPi / 2, w, k3);
        PolarPoint(k3, theta - kPi / 2, 2 * w, k4);
        for (const AcGePoint3d& k : {k1, k2, k3, k4}) band.append(k);
    } else if (auto* circle = AcDbCircle::cast(piece)) {
        if (circle->radius() <= smallest) return;
        for (int i = 0; i < kCirclePoints; ++i) {
            AcGePoint3d p;
            PolarPoint(circle->center(), i * 2 * kPi / kCirclePoints, circle->radius() + w, p);
            band.append(p);
        }
    } else if (auto* ellipse = AcDbEllipse::cast(piece)) {
        const double a = ellipse->majorRadius();
        const double b = ellipse->minorRadius();
        const double t0 = ellipse->startParam();
        const double t1 = ellipse->endParam();
        if (a <= smallest || b <= smallest || std::fabs(t1 - t0) <= kSmallestParamSpan) return;
        const AcGeVector3d u = ellipse->majorAxis().normal();
        const AcGeVector3d v = ellipse->minorAxis().normal();
        // An end parameter below the start gets a full turn added, so that sampling runs forward
        // through zero.
        arcBand(ellipse->center(), u, v, a, b, t0, t1 < t0 ? t1 + 2 * kPi : t1, ellipse->isClosed(), w, band);
    } else if (auto* arc = AcDbArc::cast(piece)) {
        const double r = arc->radius();
        double t0 = arc->startAngle();
        double t1 = arc->endAngle();
        if (t1 < t0) t1 += 2 * kPi;
        if (r <= smallest || std::fabs(t1 - t0) <= kSmallestParamSpan) return;
        // The arc's angles are measured from the x axis of its plane's arbitrary axes.
        const AcGeVector3d normal = arc->normal().normal();
        // The arbitrary axis rule: a normal close to world z is crossed with y instead of z, as z
        // would be nearly parallel to it. The normal (0, 0, 1) gives x (1, 0, 0) and y (0, 1, 0).
        const bool nearZ = std::fabs(normal.x) < 1.0 / 64 && std::fabs(normal.y) < 1.0 / 64;
        const AcGeVector3d x = (nearZ ? AcGeVector3d::kYAxis : AcGeVector3d::kZAxis).crossProduct(normal).normal();
        const AcGeVector3d y = normal.crossProduct(x).normal();
        arcBand(arc->center(), x, y, r, r, t0, t1, false, w, band);
    }
}

}  // namespace

void CollectCrossingEntities(AcDbObjectId reference, const wchar_t* typeName, ads_name target) {
    AcDbVoidPtrArray pieces;
    if (!ExplodeBlockToWorld(reference, AcGeMatrix3d::kIdentity, pieces)) {
        // A failed explode may already have put copies into the array, so they are deleted on this
        // exit as well.
        DeleteWorldCopies(pieces);
        return;
    }
    const double viewSize = GetViewSize();
    const double w = kBandViews * viewSize;
    // One filter list serves the selection of every piece and is released after the loop.
    resbuf* filter = acutBuildList(RTDXF0, typeName ? typeName : L"", 0);
    for (void* item : pieces) {
        AcGePoint3dArray band;
        bandOf(static_cast<AcDbEntity*>(item), w, kSmallestPieceViews * viewSize, band);
        if (band.length() < 2) continue;
        resbuf* polygon = nullptr;
        resbuf* last = nullptr;
        for (const AcGePoint3d& p : band) {
            const double point[3] = {p.x, p.y, p.z};
            // The first node becomes the head of the list and each later one hangs on its
            // predecessor.
            resbuf* node = acutBuildList(RT3DPOINT, point, 0);
            (last ? last->rbnext : polygon) = node;
            last = node;
        }
        ads_name crossing;
        if (acedSSGet(L"CP", polygon, nullptr, filter, crossing) == RTNORM) {
            int32_t length = 0;
            acedSSLength(crossing, &length);
            for (int32_t i = 0; i < length; ++i) {
                ads_name member;
                if (acedSSName(crossing, i, member) != RTNORM) continue;
                // A wire can cross several bands or already be in the caller's set, hence the
                // membership test before adding. The target must be a valid set on entry, since
                // members are added to it in place.
                if (acedSSMemb(member, target) != RTNORM) acedSSAdd(member, target, target);
            }
            // Freed for each piece, because the host allows only a limited number of open
            // selection sets.
            acedSSFree(crossing);
        }
        acutRelRb(polygon);
    }
    acutRelRb(filter);
    DeleteWorldCopies(pieces);
}
