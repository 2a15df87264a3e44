// The radial drive: the picked radius or diameter dimension's circle is found by three
// fence rings around it; pass 1 resizes the concentric circles and arcs (an arc keeps
// its chord), pass 2 carries along what was attached.
#include "draftcmd/frame/dimdrive/radial_dimension_drive.h"

#include <cmath>
#include <cwchar>
#include <cwctype>
#include <string>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "draftcmd/frame/dimdrive/drive_entity_data.h"
#include "draftcmd/frame/dimdrive/drive_passes.h"
#include "draftcmd/frame/dimdrive/picked_dimension.h"
#include "draftlib/number_text.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/temp_marks_kit.h"

// Whatever stands before the first digit is skipped and conversion stops at the first character
// that is no part of the number. Without a digit the value is left untouched, and the restore
// relies on that to keep the measured size.
bool OverrideNumber(const std::wstring& text, double& value) {
    const size_t digit = text.find_first_of(L"0123456789");
    if (digit == std::wstring::npos) return false;
    value = std::wcstod(text.c_str() + digit, nullptr);
    return true;
}

namespace {

// Centre and radii stay fixed for one run; the map is the only state that changes, filled by pass
// one and read by pass two. Call select first, then drive with the set it made; the caller frees
// that set.
class RadialDrive {
public:
    RadialDrive(const AcGePoint3d& centre, double oldRadius, double newRadius)
        : centre_(centre), old_(oldRadius), new_(newRadius) {}

    // The union of the three fences; false when the first selects nothing.
    bool select(ads_name selection) const {
        if (!fence(old_, true, selection)) return false;
        // The rings one unit outside and inside, 21 and 19 for a radius of 20, add what the ring
        // on the circle itself missed. A ring that finds nothing made no set, so it is skipped
        // without a free.
        for (double radius : {old_ + 1, old_ - 1}) {
            ads_name ring;
            if (!fence(radius, false, ring)) continue;
            AddSelSetTo(selection, ring);
            acedSSFree(ring);
        }
        return true;
    }

    void drive(const ads_name selection) {
        int32_t length = 0;
        acedSSLength(selection, &length);
        // All members go through pass one before any goes through pass two: a line may stand ahead
        // of its arc in the selection, and its end can be mapped only once the arc has recorded
        // where its ends went.
        for (int32_t i = 0; i < length; ++i) passOne(SelectionMember(selection, i).value);
        for (int32_t i = 0; i < length; ++i) passTwo(SelectionMember(selection, i).value);
    }

private:
    // 100 points around the circle of the radius (the first ring also from angle 0),
    // each with a cross mark; a fence selection along them.
    bool fence(double radius, bool fromZero, ads_name selection) const {
        // A hundredth of a full turn (2 pi / 100), so the last of the 100 points comes back to
        // angle 0 and closes the ring that also started there.
        constexpr double kStep = 0.06283185307179587;
        resbuf* points = nullptr;
        // Holds the address of the link to fill next, so each point is appended without walking
        // the list, and the one release of the head frees them all.
        resbuf** tail = &points;
        const auto add = [&](double angle) {
            const AcGePoint3d p = PolarPoint(centre_, angle, radius);
            const ads_point q = {p.x, p.y, p.z};
            *tail = acutBuildList(RT3DPOINT, q, 0);
            tail = &(*tail)->rbnext;
            return p;
        };
        if (fromZero) add(0.0);
        double angle = 0.0;
        for (int i = 0; i < 100; ++i) {
            angle += kStep;
            const AcGePoint3d p = add(angle);
            const ads_point mark = {p.x, p.y, p.z};
            DrawCrossMark(mark);
        }
        const bool found = acedSSGet(L"F", points, nullptr, nullptr, selection) == RTNORM;
        acutRelRb(points);
        return found;
    }

    // Tells by distance from the centre whether a point was attached to the old circle. It must
    // compare with the old radius even after pass one has resized the circle itself.
    bool onOldCircle(const AcGePoint3d& p) const { return std::fabs(Distance2d(centre_, p) - old_) < kDriveTolerance; }
    // Keeps the point's angle and replaces its distance: with a new radius of 40, (30,0) goes to
    // (40,0) and (0,30) to (0,40). It does not check where the point lay before.
    AcGePoint3d onNewCircle(const AcGePoint3d& p) const { return PolarPoint(centre_, AngleFromTo(centre_, p), new_); }

    void passOne(const ads_name entity) {
        EntityData data(entity);
        if (!data || !data.has({10, 40})) return;
        // Sharing the centre is the only condition; the entity's own radius is not compared with
        // the old one.
        if (!SamePoint2d(data.point(10), centre_)) return;
        if (data.isType(L"CIRCLE")) {
            data.item(40)->resval.rreal = new_;
            return data.write();
        }
        if (data.isType(L"ARC") && data.has({50, 51})) resizeArc(data);
    }

    // The chord keeps its length and direction and moves along the arc's bisector.
    void resizeArc(const EntityData& data) {
        // Traced for a half arc of radius 20 from angle 0 to pi, driven to 25: the ends are (20,0)
        // and (-20,0), the foot is the centre, l = 20 and h = sqrt(625 - 400) = 15. The bisector
        // points up, so the chord's middle becomes (0,15) and the ends (20,15) and (-20,15).
        const double r = data.real(40);
        const AcGePoint3d p = PolarPoint(centre_, data.real(50), r), q = PolarPoint(centre_, data.real(51), r);
        const double chordAngle = AngleFromTo(p, q);
        AcGePoint3d foot;
        IntersectDirectedLines(centre_, chordAngle + 3.14159265358979323846 / 2, p, chordAngle, foot);
        const double l = Distance2d(foot, p);
        // l is half the chord. A half chord of 20 has no place in a circle of radius 15, and the
        // root below would be of a negative number. The arc stays as it is and nothing enters the
        // map, so the lines on its ends stay too.
        if (l > new_) return ReportUndrivableEntity(false);  // the chord no longer fits
        const double h = std::sqrt(new_ * new_ - l * l);
        // A chord through the centre: the arc's middle gives the bisector's side.
        const AcGePoint3d toward = Distance2d(foot, centre_) < 1e-9
                                       ? PolarPoint(centre_, MiddleAngle(data.real(50), data.real(51)), 1.0)
                                       : foot;
        const AcGePoint3d middle = PolarPoint(centre_, AngleFromTo(centre_, toward), h);
        const double k = Distance2d(p, q) / 2;
        const AcGePoint3d newP = PolarPoint(middle, AngleFromTo(q, p), k), newQ = PolarPoint(middle, chordAngle, k);
        // Pass two looks up attached points by their old position, so both ends are recorded with
        // the old one as key.
        map_.add(p, newP);
        map_.add(q, newQ);
        data.item(40)->resval.rreal = new_;
        // The same chord spans a smaller angle on a larger circle, so both angles are taken anew
        // from the moved ends: 0 and pi become about 0.644 and 2.498 in the traced case.
        data.item(50)->resval.rreal = AngleFromTo(centre_, newP);
        data.item(51)->resval.rreal = AngleFromTo(centre_, newQ);
        data.write();
    }

    void passTwo(const ads_name entity) {
        EntityData data(entity);
        if (!data) return;
        if (data.isType(L"INSERT")) return driveBlockContents(entity);
        if (data.isType(L"LWPOLYLINE") || data.isType(L"LINE")) {
            // A polyline repeats group 10 for each vertex, so the whole list is walked; a line has
            // its second end in group 11.
            for (resbuf* item = data.list(); item; item = item->rbnext)
                if (item->restype == 10 || (item->restype == 11 && data.isType(L"LINE")))
                    MapOldEndPoint(ItemPoint(item), map_, item);
            return data.write();
        }
        if (data.isType(L"CIRCLE") && data.has({10})) {
            // Concerns circles centred on the old circle, such as holes on a pitch circle. A
            // circle resized in pass one has its centre at distance 0, so it is not moved here.
            if (onOldCircle(data.point(10))) StoreItemPoint(data.item(10), onNewCircle(data.point(10)));
            return data.write();
        }
        if (data.isType(L"DIMENSION")) driveDimension(entity, data);
    }

    // Adds the change of radius to the point's distance from the centre, where onNewCircle
    // replaces that distance. From 20 to 25 a text point moves 5 outwards; when the radius shrinks
    // the distance is negative and it moves inwards.
    void moveOutwards(resbuf* item) const {
        const AcGePoint3d p = ItemPoint(item);
        StoreItemPoint(item, PolarPoint(p, AngleFromTo(centre_, p), new_ - old_));
    }

    void driveDimension(const ads_name entity, const EntityData& data) {
        const int type = data.integer(70) & 31;
        if ((type == 0 || type == 1) && data.has({13, 14})) {
            if (onOldCircle(data.point(13))) {
                StoreItemPoint(data.item(13), onNewCircle(data.point(13)));
                StoreItemPoint(data.item(14), onNewCircle(data.point(14)));
            }
            return data.write();
        }
        // Type 3 is a diameter dimension: groups 10 and 15 are the opposite ends of the diameter
        // and 11 is the text point.
        if (type == 3 && data.has({10, 15, 11})) {
            for (int code : {10, 15})
                if (onOldCircle(data.point(code))) StoreItemPoint(data.item(code), onNewCircle(data.point(code)));
            moveOutwards(data.item(11));
            return data.write();
        }
        // Type 4 is a radius dimension: group 10 is the centre and 15 the point on the curve. When
        // 15 lay on the old circle this dimension measured it, so 15 and the text move while the
        // centre stays.
        if (type == 4 && data.has({10, 15, 11})) {
            if (onOldCircle(data.point(15))) {
                StoreItemPoint(data.item(15), onNewCircle(data.point(15)));
                moveOutwards(data.item(11));
                return data.write();
            }
            if (!onOldCircle(data.point(10))) return;
            // A radius dimension of a hole centred on the circle goes with the hole.
            const AcGePoint3d from = data.point(10), to = onNewCircle(from);
            const ads_point a = {from.x, from.y, from.z}, b = {to.x, to.y, to.z};
            // MOVE shifts the whole dimension by one vector, so its centre, curve point and text
            // keep their places relative to the hole.
            acedCommandS(RTSTR, L"._move", RTENAME, entity, RTSTR, L"", RT3DPOINT, a, RT3DPOINT, b, RTNONE);
        }
    }

    // Only the block's points that lay on a slid arc end move.
    void driveBlockContents(const ads_name reference) {
        BlockFrame frame;
        if (!BlockFrameOf(reference, frame)) return;
        // A reference with unequal scales is reported and its contents are left alone.
        if (!frame.uniform()) return ReportUndrivableEntity(false);
        ads_name sub;
        for (int n = 0; get_blk_subent(reference, sub, n); ++n) {
            EntityData data(sub);
            if (!data) continue;
            const bool line = data.isType(L"LINE");
            if (!line && !data.isType(L"LWPOLYLINE") && !data.isType(L"CIRCLE")) continue;
            for (resbuf* item = data.list(); item; item = item->rbnext) {
                if (item->restype != 10 && !(item->restype == 11 && line)) continue;
                AcGePoint3d moved;
                // The map holds world points while the block's entities are in block coordinates,
                // so a point is converted for the lookup and the result converted back before it
                // is stored.
                if (map_.find(frame.toWorld * ItemPoint(item), moved)) StoreItemPoint(item, frame.toBlock * moved);
                // A circle has a single point to look up, its centre, so the rest of its list is
                // not walked.
                if (data.isType(L"CIRCLE")) break;
            }
            data.write();
        }
        // Changes to entities inside a block show only after the reference is updated, which is
        // done once, after the last of them.
        acdbEntUpd(reference);
    }

    AcGePoint3d centre_;
    double old_;
    double new_;
    // Old to new positions of the arc ends, in world coordinates.
    EndPointMap map_;
};

}  // namespace

int RadialDimensionDrive(DriveValueMode mode) {
    ads_name entity;
    const DimensionPickResult picked = PickDimension(L"\n请选择半径、直径尺寸，回车退出：", false, entity);
    // No pick, a wrong entity and another dimension type all end here with a void LISP result and
    // RTNORM; PickDimension has already printed the message for an entity that is no dimension.
    if (picked.kind != DimensionPickResult::Picked || (picked.type != 3 && picked.type != 4)) return acedRetVoid(), RTNORM;
    EntityData dim(entity);
    const AcGePoint3d p10 = dim.point(10), p15 = dim.point(15);
    const resbuf* text = dim.item(1);
    const std::wstring overrideText = text && text->resval.rstring ? text->resval.rstring : L"";
    const bool diameter = picked.type == 3;
    // A diameter dimension stores no centre, so it is the midpoint of the two ends:
    // (14.142,14.142) and (-14.142,-14.142) give (0,0), a radius of 20 and a shown value of 40.
    const AcGePoint3d centre = diameter ? AcGePoint3d((p10.x + p15.x) / 2, (p10.y + p15.y) / 2, p10.z) : p10;
    const double oldRadius = diameter ? std::hypot(p15.x - p10.x, p15.y - p10.y) / 2 : std::hypot(p15.x - p10.x, p15.y - p10.y);
    const double shown = diameter ? 2 * oldRadius : oldRadius;
    // Starting from the measured size makes it the fallback: Enter at the prompt, or an override
    // text without a digit, leaves the radius as it was.
    double value = shown;
    if (mode == DriveValueMode::Ask) {
        const std::wstring prompt =
            (diameter ? L"\n输入直径尺寸值<" : L"\n输入半径尺寸值<") + FixedPointText(shown) + L">：";
        double typed = 0;
        if (acedGetReal(prompt.c_str(), &typed) == RTNORM) value = typed;
    } else {
        OverrideNumber(overrideText, value);
        if (!diameter) acutPrintf(L"\n<%f>", value);
    }
    // The value is in the dimension's own measure, so a diameter is halved here: 50 drives the
    // radius to 25.
    RadialDrive drive(centre, oldRadius, diameter ? value / 2 : value);
    ads_name selection;
    // The set exists only when select succeeded, so it is freed inside the branch.
    if (drive.select(selection)) {
        drive.drive(selection);
        acedSSFree(selection);
    }
    acedRetVoid();
    return RTNORM;
}

int JXQD() { return RadialDimensionDrive(DriveValueMode::Ask); }
int JXHY() { return RadialDimensionDrive(DriveValueMode::Restore); }
