// AcGeFixedLine: a bounded segment in the drawing plane, passed by value: either a
// straight segment from start to end, or an arc that runs counter-clockwise about a
// centre from start to end (its radius is the distance from centre to start). It
// measures lengths and distances, classifies points against itself, relates to and
// merges with another segment, and intersects with it. Points count as equal within
// 1e-6 drawing units.
#pragma once

#include "ge/point3d.h"
#include "ge/vector3d.h"

class AcGeFixedLine {
public:
    enum Kind { kStraight = 0, kArc = 1 };

    // Where a point lies relative to the segment (ClassifyPoint).
    enum PointPlace {
        kAtStart = 6,
        kAtEnd = 7,
        kOnSegment = 8,
        kLeftOrInside = 9,    // straight: left of the line; arc: inside the circle
        kRightOrOutside = 10,  // straight: right of the line; arc: outside the circle
        kBeforeStart = 11,     // on the line before the start; on the circle nearer the start
        kBeyondEnd = 12,       // on the line beyond the end; on the circle nearer the end
    };

    AcGeFixedLine() = default;
    virtual ~AcGeFixedLine() = default;

    void InitLine(const AcGePoint3d& start, const AcGePoint3d& end);
    void InitArc(const AcGePoint3d& centre, const AcGePoint3d& start, const AcGePoint3d& end);
    int GetType() const { return m_kind; }
    void SetType(int kind) { m_kind = kind; }
    AcGePoint3d& GetStartPoint(AcGePoint3d& out) const { return out = m_start; }
    AcGePoint3d& GetEndPoint(AcGePoint3d& out) const { return out = m_end; }
    AcGePoint3d& GetCenter(AcGePoint3d& out) const { return out = m_centre; }
    void SetStartPoint(const AcGePoint3d& point) { m_start = point; }
    void SetEndPoint(const AcGePoint3d& point) { m_end = point; }
    void SetCenter(const AcGePoint3d& point) { m_centre = point; }
    // Exchanges start and end; an arc then describes the rest of its circle.
    void Reverse();
    // The unit vector from start to end.
    AcGeVector3d& GetDirection(AcGeVector3d& out) const;

    double GetLength() const;
    // From the start to the point (straight: the distance; arc: the counter-clockwise arc).
    double GetLengthToPoint(const AcGePoint3d& point) const;
    double GetLengthFromPoint(const AcGePoint3d& point) const;
    // To the unbounded line (0 when start and end coincide) or to the whole circle.
    double DistanceTo(const AcGePoint3d& point) const;
    // The foot on the unbounded line, or the nearest point of the whole circle;
    // (0,0,0) when there is none.
    AcGePoint3d& GetClosestPoint(AcGePoint3d& out, const AcGePoint3d& point) const;

    // One of PointPlace.
    int ClassifyPoint(const AcGePoint3d& point) const;
    // Intersects the lines through start and end of both (arcs by their chords); out is
    // written when they meet. Without the flag the result says whether they meet; with
    // it, 1 only when the point lies on both segments (6, 7 or 8).
    int IntersectWith(AcGeFixedLine other, AcGePoint3d& out, int flag) const;
    // 0 same ends; straight: 1 on this line, 2/3 parallel left/right, 4 crossing within
    // both, 5 otherwise; arc: 1 same circle, 2/3 same centre with the other's radius
    // smaller/larger, 5 different centres.
    int GetRelation(AcGeFixedLine other) const;
    // 1 and the extent covering both when they lie on one line or circle (with the flag
    // also parallel ones, and apart ones are bridged); 0 otherwise.
    int MergeWith(AcGeFixedLine other, AcGePoint3d& outStart, AcGePoint3d& outEnd, int flag) const;
    // The intersections of the two lines or circles: count 0, 1 or 2. With the filter
    // only points within both segments count. Two straight segments have this
    // segment's z set to 0. 1 when at least one intersection is reported.
    int GetIntersections(AcGeFixedLine other, int& count, AcGePoint3d& point1, AcGePoint3d& point2, int filter);
    // The unfiltered intersection nearest the reference (the second on a tie); 0 and
    // out untouched when there is none.
    int GetNearestIntersection(AcGeFixedLine other, AcGePoint3d& out, const AcGePoint3d& reference);

private:
    double radius() const { return m_centre.distanceTo(m_start); }
    bool onBoth(const AcGeFixedLine& other, const AcGePoint3d& point) const;
    int intersectCircles(const AcGeFixedLine& other, AcGePoint3d& point1, AcGePoint3d& point2) const;

    AcGePoint3d m_start;
    AcGePoint3d m_end;
    AcGePoint3d m_centre;
    int m_kind = kStraight;
};
