// Polyline segments, distances along curves and points ordered along an entity.
#include "draftlib/curve_segments.h"

#include <cmath>
#include <vector>

#include "db/entlist/entity_lists.h"
#include "draftlib/entity_data_io.h"
#include "draftlib/entity_queries.h"
#include "draftlib/lines_and_arcs.h"
#include "draftlib/plane_vectors.h"
#include "draftlib/resbuf_chain.h"
#include "draftlib/turn_direction.h"

namespace {

constexpr double kZeroBulge = 1e-6;
constexpr double kSamePoint = 1e-6;

bool onSegment(const AcGeFixedLine& segment, const AcGePoint3d& point) {
    int place = segment.ClassifyPoint(point);
    return place == AcGeFixedLine::kAtStart || place == AcGeFixedLine::kAtEnd || place == AcGeFixedLine::kOnSegment;
}

AcGePoint3d flat(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0); }

// The segment from vertex a (with its bulge) to vertex b; false when no arc can be built.
bool segmentBetween(const AcGePoint3d& a, const AcGePoint3d& b, AcGeFixedLine& segment, AcGePoint3d* arcFirst = nullptr) {
    if (std::fabs(a.z) < kZeroBulge) {
        segment.InitLine(flat(a), flat(b));
        return true;
    }
    AcGePoint3d centre, first, second;
    if (!GetBulgeArcCenter(flat(a), flat(b), -a.z, centre, first, second)) return false;
    segment.InitArc(centre, first, second);
    if (arcFirst) *arcFirst = first;
    return true;
}

}  // namespace

int GetPolylineSegments(CGeoEntity_DataPolyline record, AcGeFixedLineArray& segments) {
    segments.removeAll();
    int n = std::min(record.vertexCount, record.vertices.length());
    for (int i = 0; i + 1 < n; ++i) {
        AcGeFixedLine segment;
        if (segmentBetween(record.vertices[i], record.vertices[i + 1], segment)) segments.append(segment);
    }
    if (record.IsClosed() && n > 1) {
        AcGeFixedLine segment;
        if (segmentBetween(record.vertices[n - 1], record.vertices[0], segment)) segments.append(segment);
    }
    return segments.length();
}

int DistanceAlongPolyline(const AcGePoint3d& point, CGeoEntity_DataPolyline record, double& length, int& index) {
    index = 0;
    AcGePoint3dArray vertices = record.vertices;
    if (record.IsClosed() && !vertices.isEmpty()) vertices.append(vertices[0]);
    if (vertices.length() < 2) return 0;
    double running = 0;
    for (int i = 0; i + 1 < vertices.length(); ++i) {
        AcGeFixedLine segment;
        AcGePoint3d arcFirst;
        if (!segmentBetween(vertices[i], vertices[i + 1], segment, &arcFirst)) continue;
        if (onSegment(segment, point)) {
            bool forward = segment.GetType() == AcGeFixedLine::kStraight || arcFirst.distanceTo(flat(vertices[i])) < kSamePoint;
            running += forward ? segment.GetLengthToPoint(point) : segment.GetLengthFromPoint(point);
            index = i;
            length = running;
            return 1;
        }
        running += segment.GetLength();
    }
    return 0;
}

int LocatePointOnLineRecord(const AcGePoint3d& point, CGeoEntity_DataLine record, double& distance, int& flag) {
    flag = 0;
    AcGeFixedLine segment;
    segment.InitLine(record.start, record.end);
    if (!onSegment(segment, point)) return 0;
    distance = segment.GetLengthToPoint(point);
    return 1;
}

int LocatePointOnArcRecord(const AcGePoint3d& point, CGeoEntity_DataArc record, double& distance, int& flag) {
    flag = 0;
    AcGePoint3d start, end;
    GetPolarPoint(start, record.center, record.startAngle, record.radius);
    GetPolarPoint(end, record.center, record.endAngle, record.radius);
    AcGeFixedLine segment;
    segment.InitArc(record.center, start, end);
    if (!onSegment(segment, point)) return 0;
    distance = segment.GetLengthToPoint(point);
    return 1;
}

int DistanceAlongEntity(const AcGePoint3d& point, const ads_name entity, double& length, int& index) {
    CString type;
    GetEntityTypeName(type, entity);
    int flag = 0;
    if (type.CompareNoCase(L"Line") == 0) {
        CGeoEntity_DataLine line;
        index = 0;
        return ReadLineData(entity, line) == RTNORM ? LocatePointOnLineRecord(point, line, length, flag) : 0;
    }
    if (type.CompareNoCase(L"Arc") == 0) {
        CGeoEntity_DataArc arc;
        index = 0;
        return ReadArcData(entity, arc) == RTNORM ? LocatePointOnArcRecord(point, arc, length, flag) : 0;
    }
    if (type.CompareNoCase(L"LWPolyline") == 0) {
        CGeoEntity_DataPolyline polyline;
        if (ReadPolylineData(entity, polyline) != RTNORM) return 0;
        return DistanceAlongPolyline(point, polyline, length, index);
    }
    return 0;
}

void SortPointsAlongEntity(AcGePoint3dArray& points, const ads_name entity) {
    CString type;
    GetEntityTypeName(type, entity);
    if (type.CompareNoCase(L"Circle") == 0) {
        resbuf* data = acdbEntGet(entity);
        AcGePoint3d centre;
        bool hasCentre = GetResbufPoint(data, 10, centre) != nullptr;
        acutRelRb(data);
        if (!hasCentre) return;
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (int i = 0; i + 1 < points.length(); ++i) {
                if (GetSignedArea2x(centre, points[i], points[i + 1]) < 0) {
                    points.swap(i, i + 1);
                    swapped = true;
                    break;
                }
            }
        }
        return;
    }
    for (bool restart = true; restart;) {
        restart = false;
        for (int i = 0; i + 1 < points.length(); ++i) {
            double first = 0, second = 0;
            int index = 0;
            bool firstOn = DistanceAlongEntity(points[i], entity, first, index) == 1;
            bool secondOn = DistanceAlongEntity(points[i + 1], entity, second, index) == 1;
            if (firstOn && secondOn) {
                if (first > second) {
                    points.swap(i, i + 1);
                    restart = true;
                    break;
                }
                continue;
            }
            if (!secondOn) points.removeAt(i + 1);
            if (!firstOn) points.removeAt(i);
            restart = true;
            break;
        }
    }
}
