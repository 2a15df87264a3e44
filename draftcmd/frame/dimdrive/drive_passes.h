// The selection drive: moves every point of a selection that lies inside the region in
// which it was taken by a drive vector, slides the cut ends of arcs along their circles
// and makes lines, polylines and dimensions that ended on such an end follow it. The
// geometry is read and written through entity data lists.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ads/resbuf.h"
#include "draftcmd/frame/dimdrive/drive_geometry.h"

// Positions compared in x and y within 1e-4, kept in cells of that size so a look-up
// costs the same however many points a run has moved.
class DrivePointSet {
public:
    bool contains(const AcGePoint3d& point) const;
    void add(const AcGePoint3d& point);
    size_t size() const { return count_; }

private:
    static int64_t cellOf(double value);
    std::unordered_map<uint64_t, std::vector<AcGePoint3d>> cells_;
    size_t count_ = 0;
};

// What one drive command keeps across its selections: the new positions of every point
// moved so far (a point found there is not moved again), the hatches moved and the
// landing points of the leaders met, taken before anything moved.
struct DriveRunState {
    DrivePointSet movedPoints;
    std::set<std::array<int64_t, 2>> movedHatches;
    std::vector<std::pair<std::wstring, AcGePoint3d>> leaderLandings;
    bool english = false;
};

// The old and new positions of the arc ends slid by one selection, in step.
struct EndPointMap {
    std::vector<AcGePoint3d> oldPoints;
    std::vector<AcGePoint3d> newPoints;
    void add(const AcGePoint3d& oldPoint, const AcGePoint3d& newPoint);
    // The new position of the first old point equal to the point.
    bool find(const AcGePoint3d& point, AcGePoint3d& newPoint) const;
};

// RTNORM when the point is already among the moved points; else records it moved by the
// drive and answers RTNONE.
int RecordMovedPoint(DrivePointSet& moved, const AcGePoint3d& point, const DriveVector& drive);
// RTNORM when the new arc end is already among the moved points; else records the point
// to record and answers RTNONE.
int RecordMovedArcEnd(DrivePointSet& moved, const AcGePoint3d& newEnd, const AcGePoint3d& toRecord);
// When the point is an old end of the map, writes the new one into the item (a point
// item) and answers true.
bool MapOldEndPoint(const AcGePoint3d& point, const EndPointMap& map, resbuf* item);

// The linear drive: both passes over the selection with the run's moved points. Arcs
// whose end would leave the circle and block references with unequal scales are left
// as they are with "\n无法驱动该实体。".
void DriveSelection(const ads_name selection, const DriveRegion& region, const DriveVector& drive,
                    DriveRunState& run);
// The symmetric drive's variant: no moved-point memory, only arcs, lines, polylines,
// circles, block contents and dimensions are driven, and a linear dimension's line
// point stays.
void DriveSelectionSymmetric(const ads_name selection, const DriveRegion& region, const DriveVector& drive);

// Message of an entity the drive leaves alone.
void ReportUndrivableEntity(bool english);
