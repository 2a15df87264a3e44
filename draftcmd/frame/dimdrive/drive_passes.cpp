// The two passes of the selection drive. Pass 1 slides arcs (recording the ends it
// moves), notes the leaders' landings and clears the multileaders' format codes; pass 2 moves the other geometry, taking the
// slid arc ends for the points that lay on them.
#include "draftcmd/frame/dimdrive/drive_passes.h"

#include "draftcmd/frame/dimdrive/drive_entity_data.h"

#include <cmath>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "db/db.h"
#include "db/dims/mleader.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/dimtools/mleader_text.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/resbuf_chain_kit.h"

int64_t DrivePointSet::cellOf(double value) { return static_cast<int64_t>(std::floor(value / kDriveTolerance)); }

namespace {

uint64_t CellKey(int64_t x, int64_t y) { return static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(y); }

}  // namespace

bool DrivePointSet::contains(const AcGePoint3d& point) const {
    const int64_t cx = cellOf(point.x), cy = cellOf(point.y);
    for (int64_t dx = -1; dx <= 1; ++dx)
        for (int64_t dy = -1; dy <= 1; ++dy) {
            const auto found = cells_.find(CellKey(cx + dx, cy + dy));
            if (found == cells_.end()) continue;
            for (const AcGePoint3d& p : found->second)
                if (SamePoint2d(p, point)) return true;
        }
    return false;
}

void DrivePointSet::add(const AcGePoint3d& point) {
    cells_[CellKey(cellOf(point.x), cellOf(point.y))].push_back(point);
    ++count_;
}

void EndPointMap::add(const AcGePoint3d& oldPoint, const AcGePoint3d& newPoint) {
    oldPoints.push_back(oldPoint);
    newPoints.push_back(newPoint);
}

bool EndPointMap::find(const AcGePoint3d& point, AcGePoint3d& newPoint) const {
    for (size_t i = 0; i < oldPoints.size(); ++i)
        if (SamePoint2d(oldPoints[i], point)) {
            newPoint = newPoints[i];
            return true;
        }
    return false;
}

int RecordMovedPoint(DrivePointSet& moved, const AcGePoint3d& point, const DriveVector& drive) {
    if (moved.contains(point)) return RTNORM;
    moved.add(MoveByDrive(point, drive));
    return RTNONE;
}

int RecordMovedArcEnd(DrivePointSet& moved, const AcGePoint3d& newEnd, const AcGePoint3d& toRecord) {
    if (moved.contains(newEnd)) return RTNORM;
    moved.add(toRecord);
    return RTNONE;
}

bool MapOldEndPoint(const AcGePoint3d& point, const EndPointMap& map, resbuf* item) {
    AcGePoint3d newPoint;
    if (!item || !map.find(point, newPoint)) return false;
    StoreItemPoint(item, newPoint);
    return true;
}

void ReportUndrivableEntity(bool english) {
    acutPrintf(english ? L"\nThis entity can't be driven." : L"\n无法驱动该实体。");
}

namespace {

// One call's working set: the region, the drive, the arc ends slid by pass 1, and the
// run's memory of moved points (none in the symmetric variant).
class DrivePasses {
public:
    DrivePasses(const DriveRegion& region, const DriveVector& drive, DriveRunState* run, bool english)
        : region_(region), drive_(drive), run_(run), english_(english) {}

    void run(const ads_name selection) {
        int32_t length = 0;
        if (acedSSLength(selection, &length) != RTNORM) return;
        for (int32_t i = 0; i < length; ++i) passOne(SelectionMember(selection, i));
        for (int32_t i = 0; i < length; ++i) passTwo(SelectionMember(selection, i));
    }

private:
    bool inside(const AcGePoint3d& p) const { return PointInDriveRegion(p, region_); }
    // True when the run moved a point to this place already (then it stays); otherwise
    // the point's new place is remembered.
    bool movedBefore(const AcGePoint3d& p) const {
        return run_ && RecordMovedPoint(run_->movedPoints, p, drive_) == RTNORM;
    }

    // Block references with unequal scales cannot be mapped back; they are refused once.
    bool blockFrame(const SelectedEntity& reference, BlockFrame& frame) {
        if (!BlockFrameOf(reference.value, frame)) return false;
        if (frame.uniform()) return true;
        if (refused_.insert({reference.value[0], reference.value[1]}).second) ReportUndrivableEntity(english_);
        return false;
    }

    void passOne(const SelectedEntity& entity) {
        EntityData data(entity.value);
        if (!data) return;
        if (data.isType(L"LEADER")) return noteLeaderLanding(data);
        if (run_ && data.isType(L"MULTILEADER")) return static_cast<void>(ClearMLeaderFormatting(entity.value));
        if (data.isType(L"ARC")) return driveWorldArc(data);
        if (data.isType(L"INSERT")) return driveBlockArcs(entity);
    }

    void noteLeaderLanding(const EntityData& data) {
        if (!run_) return;
        const resbuf* handle = data.item(5);
        const resbuf* landing = LeaderLandingItem(data);
        if (handle && landing) run_->leaderLandings.emplace_back(handle->resval.rstring, ItemPoint(landing));
    }

    // The third vertex, or the last of fewer.
    static resbuf* LeaderLandingItem(const EntityData& data) {
        resbuf* landing = nullptr;
        int n = 0;
        for (resbuf* item = data.list(); item && n < 3; item = item->rbnext)
            if (item->restype == 10) landing = item, ++n;
        return landing;
    }

    // An arc whose ends are (both, one or neither) inside, in world coordinates.
    void driveWorldArc(const EntityData& data) {
        if (!data.has({10, 40, 50, 51})) return;
        const AcGePoint3d centre = ItemPoint(data.item(10));
        const double radius = data.real(40);
        const AcGePoint3d ends[2] = {PolarPoint(centre, data.real(50), radius), PolarPoint(centre, data.real(51), radius)};
        const bool in[2] = {inside(ends[0]), inside(ends[1])};
        if (in[0] && in[1]) {
            if (movedBefore(centre)) return;
            StoreItemPoint(data.item(10), MoveByDrive(centre, drive_));
            return data.write();
        }
        const AcGePoint3d middle = PolarPoint(centre, MiddleAngle(data.real(50), data.real(51)), radius);
        AcGePoint3d slid[2];
        for (int k = 0; k < 2; ++k)
            if (in[k] && !SlideArcEnd(centre, radius, ends[k], drive_, slid[k], &middle))
                return ReportUndrivableEntity(english_);
        for (int k = 0; k < 2; ++k) {
            if (!in[k]) continue;
            const double angle = AngleFromTo(centre, slid[k]);
            const AcGePoint3d onCircle = PolarPoint(centre, angle, radius);
            if (run_ && RecordMovedArcEnd(run_->movedPoints, slid[k], onCircle) == RTNORM) return;
            map_.add(ends[k], onCircle);
            data.item(k == 0 ? 50 : 51)->resval.rreal = angle;
        }
        data.write();
    }

    void driveBlockArcs(const SelectedEntity& reference) {
        BlockFrame frame;
        if (!blockFrame(reference, frame)) return;
        ads_name sub;
        for (int n = 0; get_blk_subent(reference.value, sub, n); ++n) {
            EntityData data(sub);
            if (data && data.isType(L"ARC") && data.has({10, 40, 50, 51})) driveBlockArc(data, frame);
        }
    }

    void driveBlockArc(const EntityData& data, const BlockFrame& frame) {
        const AcGePoint3d centre = ItemPoint(data.item(10));
        const double radius = data.real(40);
        const AcGePoint3d worldCentre = frame.toWorld * centre;
        const AcGePoint3d ends[2] = {frame.toWorld * PolarPoint(centre, data.real(50), radius),
                                     frame.toWorld * PolarPoint(centre, data.real(51), radius)};
        const bool in[2] = {inside(ends[0]), inside(ends[1])};
        if (in[0] && in[1]) {
            StoreItemPoint(data.item(10), frame.toBlock * MoveByDrive(worldCentre, drive_));
            return data.write();
        }
        const AcGePoint3d middle = frame.toWorld * PolarPoint(centre, MiddleAngle(data.real(50), data.real(51)), radius);
        AcGePoint3d slid[2];
        for (int k = 0; k < 2; ++k)
            if (in[k] && !SlideArcEnd(worldCentre, radius * frame.scale, ends[k], drive_, slid[k], &middle))
                return ReportUndrivableEntity(english_);
        for (int k = 0; k < 2; ++k) {
            if (!in[k]) continue;
            const double angle = AngleFromTo(centre, frame.toBlock * slid[k]);
            data.item(k == 0 ? 50 : 51)->resval.rreal = angle;
            map_.add(ends[k], frame.toWorld * PolarPoint(centre, angle, radius));
        }
        data.write();
    }

    void passTwo(const SelectedEntity& entity) {
        EntityData data(entity.value);
        if (!data) return;
        if (data.isType(L"INSERT")) return driveBlockContents(entity);
        if (data.isType(L"LWPOLYLINE")) return drivePolyline(data);
        if (data.isType(L"LINE")) return drivePointsOf(data, {10, 11});
        if (data.isType(L"CIRCLE")) return drivePointsOf(data, {10});
        if (data.isType(L"DIMENSION")) return driveDimension(data);
        if (!run_) return;
        if (data.isType(L"SPLINE")) return driveSplineFitPoints(data);
        if (data.isType(L"TEXT") || data.isType(L"MTEXT") || data.isType(L"SOLID")) return moveWhole(entity, data);
        if (data.isType(L"HATCH")) return moveHatch(entity, data);
        if (data.isType(L"LEADER")) return driveLeader(data);
        if (data.isType(L"MULTILEADER")) return driveMLeader(entity);
    }

    // The text location (the landing follows it) unless it was moved before, then the
    // vertices of the leader line; a vertex moved before stays and the walk goes on.
    void driveMLeader(const SelectedEntity& entity) {
        AcDbObjectId id;
        AcDbMLeader* leader = nullptr;
        if (acdbGetObjectId(id, entity.value) != Acad::eOk || acdbOpenObject(leader, id, AcDb::kForWrite) != Acad::eOk ||
            !leader)
            return;
        AcGePoint3d location;
        leader->getTextLocation(location);
        location.z = 0;
        if (inside(location)) {
            if (movedBefore(location)) return static_cast<void>(leader->close());
            leader->setTextLocation(MoveByDrive(location, drive_));
        }
        AcGePoint3d vertex;
        for (int j = 0; leader->getVertex(0, j, vertex) == Acad::eOk; ++j) {
            vertex.z = 0;
            if (inside(vertex) && !movedBefore(vertex)) leader->setVertex(0, j, MoveByDrive(vertex, drive_));
        }
        leader->close();
    }

    // A point that lay on a slid arc end takes the new end; else one inside moves. False
    // when the point was moved before in this run (the entity then stays as it was).
    bool drivePoint(resbuf* item) {
        const AcGePoint3d p = ItemPoint(item);
        if (MapOldEndPoint(p, map_, item)) return true;
        if (!inside(p)) return true;
        if (movedBefore(p)) return false;
        StoreItemPoint(item, MoveByDrive(p, drive_));
        return true;
    }

    void drivePointsOf(const EntityData& data, std::initializer_list<int> codes) {
        for (int code : codes) {
            resbuf* item = data.item(code);
            if (item && !drivePoint(item)) return;
        }
        data.write();
    }

    // Every vertex; a vertex moved before stays and the others go on.
    void drivePolyline(const EntityData& data) {
        for (resbuf* item = data.list(); item; item = item->rbnext)
            if (item->restype == 10) drivePoint(item);
        data.write();
    }

    void driveSplineFitPoints(const EntityData& data) {
        for (resbuf* item = data.item(11); item && item->restype == 11; item = item->rbnext) {
            const AcGePoint3d p = ItemPoint(item);
            if (inside(p) && !movedBefore(p)) StoreItemPoint(item, MoveByDrive(p, drive_));
        }
        data.write();
    }

    void moveWith(const SelectedEntity& entity, const AcGePoint3d& from) {
        const AcGePoint3d to = MoveByDrive(from, drive_);
        const ads_point a = {from.x, from.y, from.z}, b = {to.x, to.y, to.z};
        acedCommandS(RTSTR, L"._MOVE", RTENAME, entity.value, RTSTR, L"", RT3DPOINT, a, RT3DPOINT, b, RTNONE);
    }

    // Texts and solids move whole wherever they lie, unless their point was moved before.
    void moveWhole(const SelectedEntity& entity, const EntityData& data) {
        const resbuf* item = data.item(10);
        if (!item || movedBefore(ItemPoint(item))) return;
        moveWith(entity, ItemPoint(item));
    }

    void moveHatch(const SelectedEntity& entity, const EntityData& data) {
        if (!run_->movedHatches.insert({entity.value[0], entity.value[1]}).second) return;
        const resbuf* item = data.item(10);
        moveWith(entity, item ? ItemPoint(item) : AcGePoint3d());
    }

    void driveLeader(const EntityData& data) {
        resbuf* first = data.item(10);
        if (!first) return;
        const AcGePoint3d start = ItemPoint(first);
        if (inside(start)) {
            if (movedBefore(start)) return;
            StoreItemPoint(first, MoveByDrive(start, drive_));
        }
        resbuf* landing = LeaderLandingItem(data);
        if (landing != first && !landingFollowedItsText(data, landing)) {
            const AcGePoint3d p = ItemPoint(landing);
            if (inside(p)) {
                if (movedBefore(p)) return;
                StoreItemPoint(landing, MoveByDrive(p, drive_));
            }
        }
        data.write();
    }

    // The landing moved since pass 1 noted it (with its annotation): it stays.
    bool landingFollowedItsText(const EntityData& data, const resbuf* landing) const {
        const resbuf* handle = data.item(5);
        if (!handle || !handle->resval.rstring) return false;
        for (const auto& [noted, point] : run_->leaderLandings)
            if (noted == handle->resval.rstring) return !SamePoint2d(point, ItemPoint(landing));
        return false;
    }

    void driveDimension(const EntityData& data) {
        const int type = data.integer(70) & 31;
        if (type == 0 || type == 1) {
            for (int code : {13, 14}) {
                resbuf* item = data.item(code);
                if (item && !drivePoint(item)) return;
            }
            resbuf* line = data.item(10);
            if (run_ && line) {
                const AcGePoint3d p = ItemPoint(line);
                if (inside(p)) {
                    if (movedBefore(p)) return;
                    StoreItemPoint(line, MoveByDrive(p, drive_));
                }
            }
            return data.write();
        }
        if ((type != 3 && type != 4) || !data.has({10, 15, 11})) return;
        // Diameter: its centre is the middle of 10 and 15; radius: 10 is the centre.
        const AcGePoint3d p10 = ItemPoint(data.item(10)), p15 = ItemPoint(data.item(15));
        const AcGePoint3d centre = type == 3 ? AcGePoint3d((p10.x + p15.x) / 2, (p10.y + p15.y) / 2, p10.z) : p10;
        AcGePoint3d newCentre;
        const AcGeVector3d shift = map_.find(centre, newCentre) ? newCentre - centre
                                                                : MoveByDrive(centre, drive_) - centre;
        for (int code : {10, 15, 11}) StoreItemPoint(data.item(code), ItemPoint(data.item(code)) + shift);
        data.write();
    }

    // Lines, polylines and circles of the block definition, in world coordinates.
    void driveBlockContents(const SelectedEntity& reference) {
        BlockFrame frame;
        if (!BlockFrameOf(reference.value, frame) || !frame.uniform()) return;
        ads_name sub;
        for (int n = 0; get_blk_subent(reference.value, sub, n); ++n) {
            EntityData data(sub);
            if (!data) continue;
            const bool polyline = data.isType(L"LWPOLYLINE");
            if (!polyline && !data.isType(L"LINE") && !data.isType(L"CIRCLE")) continue;
            for (resbuf* item = data.list(); item; item = item->rbnext) {
                const bool point = item->restype == 10 || (item->restype == 11 && data.isType(L"LINE"));
                if (!point) continue;
                const AcGePoint3d world = frame.toWorld * ItemPoint(item);
                AcGePoint3d moved;
                if (map_.find(world, moved) || (inside(world) && (moved = MoveByDrive(world, drive_), true)))
                    StoreItemPoint(item, frame.toBlock * moved);
                if (!polyline && data.isType(L"CIRCLE")) break;
            }
            data.write();
        }
        acdbEntUpd(reference.value);
    }

    DriveRegion region_;
    DriveVector drive_;
    DriveRunState* run_;
    bool english_;
    EndPointMap map_;
    std::set<std::array<int64_t, 2>> refused_;
};

}  // namespace

void DriveSelection(const ads_name selection, const DriveRegion& region, const DriveVector& drive,
                    DriveRunState& run) {
    DrivePasses(region, drive, &run, run.english).run(selection);
}

void DriveSelectionSymmetric(const ads_name selection, const DriveRegion& region, const DriveVector& drive) {
    DrivePasses(region, drive, nullptr, false).run(selection);
}
