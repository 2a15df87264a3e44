// Areas, perimeters, extents, sorts and tolerant searches over points and numbers.
#include "draftlib/point_sets.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "draftlib/turn_direction.h"

namespace {

std::vector<AcGePoint3d> chainPoints(const resbuf* chain) {
    std::vector<AcGePoint3d> points;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext)
        points.emplace_back(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]);
    return points;
}

double areaOf(const std::vector<AcGePoint3d>& v) {
    double sum = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const AcGePoint3d& a = v[i];
        const AcGePoint3d& b = v[(i + 1) % v.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return std::fabs(sum) * 0.5;
}

double perimeterOf(const std::vector<AcGePoint3d>& v) {
    double sum = 0;
    for (size_t i = 0; i < v.size(); ++i) sum += v[i].distanceTo(v[(i + 1) % v.size()]);
    return sum;
}

}  // namespace

double GetPolygonArea(AcGePoint3dArray vertices) {
    return areaOf(std::vector<AcGePoint3d>(vertices.begin(), vertices.end()));
}

double GetChainPolygonArea(const resbuf* vertices) { return areaOf(chainPoints(vertices)); }

double GetPolygonPerimeter(AcGePoint3dArray vertices) {
    return perimeterOf(std::vector<AcGePoint3d>(vertices.begin(), vertices.end()));
}

double GetChainPerimeter(const resbuf* vertices) { return perimeterOf(chainPoints(vertices)); }

void GetPointsExtents(AcGePoint3dArray points, AcGePoint2d& minimum, AcGePoint2d& maximum) {
    if (points.isEmpty()) return;
    AcGePoint2d low(points[0].x, points[0].y), high = low;
    for (const AcGePoint3d& p : points) {
        low.set(std::min(low.x, p.x), std::min(low.y, p.y));
        high.set(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    minimum = low;
    maximum = high;
}

void SortChainByDistance(resbuf* points, const AcGePoint3d& reference, int mode) {
    auto distance = [&](const resbuf* rb) {
        return reference.distanceTo(AcGePoint3d(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]));
    };
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (resbuf* rb = points; rb && rb->rbnext; rb = rb->rbnext) {
            double here = distance(rb), next = distance(rb->rbnext);
            bool outOfOrder = mode == 1 ? here > next : here < next;
            if (outOfOrder) {
                for (int i = 0; i < 3; ++i) std::swap(rb->resval.rpoint[i], rb->rbnext->resval.rpoint[i]);
                swapped = true;
            }
        }
    }
}

void SortPointsByDistance(AcGePoint3dArray& points, const AcGePoint3d& reference) {
    std::stable_sort(points.begin(), points.end(), [&](const AcGePoint3d& a, const AcGePoint3d& b) {
        return reference.distanceTo(a) < reference.distanceTo(b);
    });
}

int SortPointsAlongVector(AcGePoint3dArray& points, const AcGeVector3d& direction) {
    AcGeVector3d across = direction.rotatedBy(std::acos(-1.0) / 2, AcGeVector3d::kZAxis);
    int n = points.length();
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int i = 0; i + 1 < n; ++i) {
            AcGePoint3d here(points[i].x, points[i].y, 0), next(points[i + 1].x, points[i + 1].y, 0);
            if (here.distanceTo(next) < 1e-6) continue;
            if (GetSignedArea2x(here, here + across * 100.0, next) > 0) {
                points.swap(i, i + 1);
                exchanged = true;
                break;
            }
        }
    }
    return n - 1;
}

int IsPointNearAny(AcGePoint3dArray points, const AcGePoint3d& point, double tolerance) {
    int index = 0;
    return FindPointNear(points, point, index, tolerance);
}

int FindPointNear(AcGePoint3dArray points, const AcGePoint3d& point, int& index, double tolerance) {
    for (int i = 0; i < points.length(); ++i) {
        if (points[i].distanceTo(point) < tolerance) {
            index = i;
            return 1;
        }
    }
    return 0;
}

int IsValueNearAny(AcGeDoubleArray values, double value, double tolerance) {
    int index = 0;
    return FindValueNear(values, value, index, tolerance);
}

int FindValueNear(AcGeDoubleArray values, double value, int& index, double tolerance) {
    for (int i = 0; i < values.length(); ++i) {
        if (std::fabs(values[i] - value) < tolerance) {
            index = i;
            return 1;
        }
    }
    return 0;
}

AcGeDoubleArray& ReverseDoubles(AcGeDoubleArray& values) { return values.reverse(); }

void SortDoubles(AcGeDoubleArray& sorted, AcGeDoubleArray values) {
    std::stable_sort(values.begin(), values.end());
    sorted = values;
}

void SortInts(AcGeIntArray& sorted, AcGeIntArray values) {
    std::stable_sort(values.begin(), values.end());
    sorted = values;
}

int GetCommonDivisor(AcGeDoubleArray values) {
    if (values.isEmpty()) return 0;
    int result = 0;
    for (int c = 1; c < values[0]; ++c) {
        bool divides = true;
        for (double v : values) {
            if (std::fmod(v, c) > 0) {
                divides = false;
                break;
            }
        }
        if (divides) result = c;
    }
    return result;
}
