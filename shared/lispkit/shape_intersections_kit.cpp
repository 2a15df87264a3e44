// Segment, line, circle and arc intersections, one pair at a time. The plain part works
// on point lists; the chain-returning operations wrap it.
#include "lispkit/shape_intersections_kit.h"

#include <cmath>

#include "ads/conversions.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/shape_points.h"
#include "lispkit/plane_geometry_kit.h"

using lispkit::Coincide;
using lispkit::KitPoint;
using lispkit::KitPoints;
using lispkit::PointsToChain;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

bool DirectionsAgree(double a, double b) {
    double difference = std::fabs(a - b);
    return difference < 0.001 || std::fabs(difference - kTwoPi) < 0.001;
}

bool OnSegment(const KitPoint& point, const ads_point a, const ads_point b) {
    if (Coincide(point.p, a) || Coincide(point.p, b)) return true;
    return DirectionsAgree(acutAngle(a, point.p), acutAngle(a, b)) &&
           DirectionsAgree(acutAngle(b, point.p), acutAngle(b, a));
}

// The line-circle construction shared by the segment and line primitives.
struct LineCircle {
    enum Kind { None, Touching, Crossing } kind = None;
    KitPoint first;   // toward b (the touching point for Touching)
    KitPoint second;  // toward a
};

LineCircle MeetLineCircle(const ads_point a, const ads_point b, const ads_point centre, double radius) {
    LineCircle result;
    if (Coincide(a, b)) return result;
    // Work in the plane of a.
    ads_point start = {a[0], a[1], a[2]};
    ads_point end = {b[0], b[1], a[2]};
    ads_point c = {centre[0], centre[1], a[2]};
    double direction = acutAngle(start, end);
    ads_point across;
    acutPolar(c, direction + kPi / 2, 1.0, across);
    ads_point foot;
    if (acdbInters(start, end, c, across, 0, foot) != RTNORM) return result;
    double d = acutDistance(c, foot);
    if (std::fabs(d - radius) < 1e-4) {
        result.kind = LineCircle::Touching;
        result.first = KitPoint(foot);
        return result;
    }
    if (radius < d) return result;
    double half = std::sqrt(radius * radius - d * d);
    result.kind = LineCircle::Crossing;
    acutPolar(foot, direction, half, result.first.p);
    acutPolar(foot, acutAngle(end, start), half, result.second.p);
    return result;
}

enum class TouchRule { Skip, Keep };

// The points of the segment on the circle (and on the arc when one is given).
KitPoints SegmentWithCircle(const ads_point a, const ads_point b, const ads_point centre, double radius,
                            TouchRule touch, bool nearEndsCount, const double* arc = nullptr) {
    KitPoints points;
    LineCircle meet = MeetLineCircle(a, b, centre, radius);
    auto keep = [&](const KitPoint& point) {
        bool onSegment = OnSegment(point, a, b);
        if (!onSegment && nearEndsCount)
            onSegment = acutDistance(point.p, a) < 1e-4 || acutDistance(point.p, b) < 1e-4;
        if (!onSegment) return;
        if (arc && !PointOnArc(point.p, centre, radius, arc[0], arc[1])) return;
        points.push_back(point);
    };
    if (meet.kind == LineCircle::Touching && touch == TouchRule::Keep) keep(meet.first);
    if (meet.kind == LineCircle::Crossing) {
        keep(meet.first);
        keep(meet.second);
    }
    return points;
}

// How much of the circle-circle construction's refusals apply.
enum class CircleRefusal { Standard, Strict, ArcsOnly };

KitPoints CircleWithCircle(const ads_point c1, double r1, const ads_point c2, double r2, CircleRefusal refusal) {
    KitPoints points;
    if (Coincide(c1, c2) && std::fabs(r1 - r2) < 1e-4) return points;
    double distance = acutDistance(c1, c2);
    if (refusal == CircleRefusal::Strict && (r1 < 1e-4 || r2 < 1e-4 || distance < 1e-4)) return points;
    if (std::fabs(distance - (r1 + r2)) < 1e-4) {
        KitPoint touch;
        acutPolar(c1, acutAngle(c1, c2), r1, touch.p);
        points.push_back(touch);
        return points;
    }
    if (r1 + r2 < distance) return points;
    bool firstIsLarger = r1 > r2;
    const double* largeCentre = firstIsLarger ? c1 : c2;
    const double* otherCentre = firstIsLarger ? c2 : c1;
    double large = firstIsLarger ? r1 : r2;
    double small = firstIsLarger ? r2 : r1;
    double towardOther = acutAngle(largeCentre, otherCentre);
    if (std::fabs(distance + small - large) < 1e-4) {
        KitPoint touch;
        acutPolar(largeCentre, towardOther, large, touch.p);
        points.push_back(touch);
        return points;
    }
    if (large > distance + small) return points;
    if (refusal != CircleRefusal::ArcsOnly && (large < 1e-4 || distance < 1e-4)) return points;
    if (distance <= 0.0) return points;
    double cosine = (large * large + distance * distance - small * small) / (2 * large * distance);
    if (cosine > 1.0) cosine = 1.0;
    if (cosine < -1.0) cosine = -1.0;
    double sine = std::sqrt(1.0 - cosine * cosine);
    ads_point middle;
    acutPolar(largeCentre, towardOther, large * cosine, middle);
    KitPoint first, second;
    acutPolar(middle, towardOther + kPi / 2, large * sine, first.p);
    acutPolar(middle, towardOther - kPi / 2, large * sine, second.p);
    points.push_back(first);
    points.push_back(second);
    return points;
}

KitPoints OnArc(const KitPoints& points, const ads_point centre, double radius, double start, double end) {
    KitPoints kept;
    for (const KitPoint& point : points)
        if (PointOnArc(point.p, centre, radius, start, end)) kept.push_back(point);
    return kept;
}

int ToOutputs(const KitPoints& points, ads_point first, ads_point second, int& count) {
    count = static_cast<int>(points.size());
    if (points.empty()) return 0;
    ads_point_set(points[0].p, first);
    if (points.size() > 1) ads_point_set(points[1].p, second);
    return 1;
}

}  // namespace

int PointOnArc(const ads_point point, const ads_point centre, double radius, double startAngle, double endAngle) {
    ads_point start, end;
    acutPolar(centre, startAngle, radius, start);
    acutPolar(centre, endAngle, radius, end);
    if (Coincide(point, start) || Coincide(point, end)) return 1;
    double alpha = acutAngle(centre, point);
    NormalizeAngleKit(alpha);
    if (std::fabs(acutDistance(centre, point) - radius) >= 1e-4) return 0;
    if (std::fabs(alpha - startAngle) < 1e-4 || std::fabs(alpha - endAngle) < 1e-4) return 1;
    if (endAngle > startAngle) return startAngle < alpha && alpha < endAngle ? 1 : 0;
    if (std::fabs(alpha) < 1e-4 || std::fabs(alpha - kTwoPi) < 1e-4) return 1;
    return (startAngle < alpha && alpha < kTwoPi) || (0 < alpha && alpha < endAngle) ? 1 : 0;
}

int SideOfLine(const ads_point p1, const ads_point p2, const ads_point p3, const ads_point p4) {
    double forward = acutAngle(p1, p2);
    double backward = acutAngle(p2, p1);
    double low = forward < backward ? forward : backward;
    double high = forward < backward ? backward : forward;
    double direction = acutAngle(p3, p4);
    return low < direction && direction < high ? 1 : 0;
}

resbuf* IntersectLineCircle(const ads_point a, const ads_point b, const ads_point centre, double radius) {
    LineCircle meet = MeetLineCircle(a, b, centre, radius);
    KitPoints points;
    if (meet.kind != LineCircle::None) points.push_back(meet.first);
    if (meet.kind == LineCircle::Crossing) points.push_back(meet.second);
    return PointsToChain(points);
}

int IntersectLineCirclePts(const ads_point a, const ads_point b, const ads_point centre, double radius,
                           ads_point first, ads_point second, int& count) {
    LineCircle meet = MeetLineCircle(a, b, centre, radius);
    KitPoints points;
    if (meet.kind != LineCircle::None) points.push_back(meet.first);
    if (meet.kind == LineCircle::Crossing) points.push_back(meet.second);
    return ToOutputs(points, first, second, count);
}

resbuf* SegmentCircleCrossings(const ads_point a, const ads_point b, const ads_point centre, double radius) {
    return PointsToChain(SegmentWithCircle(a, b, centre, radius, TouchRule::Skip, false));
}

resbuf* SegmentArcCrossings(const ads_point a, const ads_point b, const ads_point centre, double radius,
                            double startAngle, double endAngle) {
    const double arc[2] = {startAngle, endAngle};
    return PointsToChain(SegmentWithCircle(a, b, centre, radius, TouchRule::Skip, false, arc));
}

resbuf* IntersectSegmentCircle(const ads_point a, const ads_point b, const ads_point centre, double radius) {
    return PointsToChain(SegmentWithCircle(a, b, centre, radius, TouchRule::Keep, true));
}

resbuf* IntersectSegmentArc(const ads_point a, const ads_point b, const ads_point centre, double radius,
                            double startAngle, double endAngle) {
    const double arc[2] = {startAngle, endAngle};
    return PointsToChain(SegmentWithCircle(a, b, centre, radius, TouchRule::Keep, false, arc));
}

resbuf* IntersectCircles(const ads_point c1, double r1, const ads_point c2, double r2) {
    return PointsToChain(CircleWithCircle(c1, r1, c2, r2, CircleRefusal::Standard));
}

int IntersectCirclesPts(const ads_point c1, double r1, const ads_point c2, double r2, ads_point first,
                        ads_point second, int& count) {
    return ToOutputs(CircleWithCircle(c1, r1, c2, r2, CircleRefusal::Strict), first, second, count);
}

resbuf* IntersectCircleArc(const ads_point circleCentre, double circleRadius, const ads_point arcCentre,
                           double arcRadius, double startAngle, double endAngle) {
    KitPoints points = CircleWithCircle(circleCentre, circleRadius, arcCentre, arcRadius, CircleRefusal::Standard);
    return PointsToChain(OnArc(points, arcCentre, arcRadius, startAngle, endAngle));
}

resbuf* IntersectArcs(const ads_point c1, double r1, double start1, double end1, const ads_point c2, double r2,
                      double start2, double end2) {
    KitPoints points = CircleWithCircle(c1, r1, c2, r2, CircleRefusal::ArcsOnly);
    return PointsToChain(OnArc(OnArc(points, c1, r1, start1, end1), c2, r2, start2, end2));
}
