// The resize works on opened objects: the picked dimension stays open for write for the
// whole command, the lines and the model-space entities are opened one at a time.
#include "draftcmd/frame/dimdrive/resize_by_dimension.h"

#include <cmath>

#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/db.h"
#include "db/dims/dimension_kinds.h"
#include "db/entlist/entity_lists.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"
#include "draftcmd/tools/small_routines.h"
#include "ge/ads_conversions.h"
#include "lispkit/command_environment_kit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Points within 1e-4 count as one shared corner, so small rounding differences between drawn ends
// do not break the link.
bool Same(AcGePoint3d a, AcGePoint3d b) { return PointsEqualWithin(asDblArray(a), asDblArray(b), 1e-4); }
// Angle in the XY plane, in radians from the X axis; z is ignored, and two equal points give 0
// rather than an error.
double Direction(const AcGePoint3d& from, const AcGePoint3d& to) { return std::atan2(to.y - from.y, to.x - from.x); }

// The extension-line origins of an aligned or rotated dimension, read and written alike.
struct LinearOrigins {
    // At most one of the two pointers is set, and neither owns its dimension: the object has to
    // stay open as long as this struct is used.
    AcDbAlignedDimension* aligned = nullptr;
    AcDbRotatedDimension* rotated = nullptr;

    explicit LinearOrigins(AcDbEntity* entity) {
        if (!entity) return;
        if (entity->isKindOf(AcDbAlignedDimension::desc())) aligned = static_cast<AcDbAlignedDimension*>(entity);
        else if (entity->isKindOf(AcDbRotatedDimension::desc())) rotated = static_cast<AcDbRotatedDimension*>(entity);
    }
    bool valid() const { return aligned || rotated; }
    // Call only when valid() holds, since without an aligned dimension the rotated pointer is used
    // unchecked. Any n but 1 means the second origin.
    AcGePoint3d origin(int n) const {
        if (aligned) return n == 1 ? aligned->xLine1Point() : aligned->xLine2Point();
        return n == 1 ? rotated->xLine1Point() : rotated->xLine2Point();
    }
    void setOrigin(int n, const AcGePoint3d& p) const {
        if (aligned) n == 1 ? aligned->setXLine1Point(p) : aligned->setXLine2Point(p);
        else n == 1 ? rotated->setXLine1Point(p) : rotated->setXLine2Point(p);
    }
};

// A line end at the old point takes the new one (start tested first). True when one did.
bool MoveLineEnd(AcDbLine* line, const AcGePoint3d& from, const AcGePoint3d& to) {
    if (Same(line->startPoint(), from)) return line->setStartPoint(to), true;
    if (Same(line->endPoint(), from)) return line->setEndPoint(to), true;
    return false;
}

// Each model-space entity but the skipped ones, opened for write in turn.
template <class Visit>
void ForEachModelSpaceEntity(AcDbObjectId skip1, AcDbObjectId skip2, Visit visit) {
    AcDbObjectIdArray ids;
    CollectModelSpaceIds(ids);
    for (const AcDbObjectId& id : ids) {
        if (id == skip1 || id == skip2) continue;
        AcDbEntity* entity = nullptr;
        // An entity that cannot be opened for write, such as one on a locked layer, is passed over
        // and keeps its old position.
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk || !entity) continue;
        visit(entity);
        entity->close();
    }
}

// Moves origin n of the dimension by delta along the direction and the text by half.
AcGePoint3d MoveOrigin(const LinearOrigins& dim, AcDbDimension* dimension, int n, double angle, double delta) {
    const AcGePoint3d moved = PolarPointDraft(dim.origin(n), angle, delta);
    dim.setOrigin(n, moved);
    // Half the shift keeps the text in place relative to the two origins: with X2 going from 30 to
    // 40, their middle goes from 15 to 20, and so does a text at 15.
    dimension->setTextPosition(PolarPointDraft(dimension->textPosition(), angle, delta / 2));
    return moved;
}

// Linear dimensions elsewhere that shared the old origin take the new one.
void FollowOrigin(AcDbEntity* entity, const AcGePoint3d& oldOrigin, const AcGePoint3d& newOrigin) {
    const LinearOrigins other(entity);
    if (!other.valid()) return;
    if (Same(other.origin(1), oldOrigin)) other.setOrigin(1, newOrigin);
    else if (Same(other.origin(2), oldOrigin)) other.setOrigin(2, newOrigin);
}

class LinearResize {
public:
    LinearResize(AcDbDimension* dimension, const LinearOrigins& dim, bool rotated)
        : dimension_(dimension), dim_(dim), rotated_(rotated) {}

    void run() {
        double value = 0;
        if (acedGetReal(L"请输入新尺寸：", &value) != RTNORM) return;
        double old = 0;
        dimension_->measurement(old);
        // The change is split into a size and a sign: 30 to 20 gives delta_ 10 and grow_ false.
        // The moves then use a distance that is never negative, and direction(n) alone decides
        // which way they go.
        delta_ = std::fabs(value - old);
        grow_ = value >= old;
        acutPrintf(L"\n 选择图形(直线)：");
        resbuf* filter = acutBuildList(RTDXF0, L"LINE", 0);
        ads_name selection;
        const int rc = acedSSGet(nullptr, nullptr, nullptr, filter, selection);
        acutRelRb(filter);
        if (rc != RTNORM) return;
        int32_t count = 0;
        acedSSLength(selection, &count);
        AcDbObjectId lines[2];
        // Two lines at most are used; a larger selection is treated as its first two.
        for (int32_t i = 0; i < count && i < 2; ++i) {
            ads_name name;
            acedSSName(selection, i, name);
            acdbGetObjectId(lines[i], name);
        }
        acedSSFree(selection);
        if (count == 1) shiftLine(lines[0]);
        else if (count >= 2) moveCorner(lines[0], lines[1]);
    }

private:
    // An aligned dimension's origin moves along the line joining the origins: away from the other
    // one to grow, turned by half a circle to shrink. With origins at 0 and 30 on the X axis, X2
    // grows at angle 0 and shrinks at pi. A rotated dimension uses the table, since its measured
    // direction need not follow the origins.
    double direction(int n) const {
        if (rotated_) {
            auto* rotated = static_cast<AcDbRotatedDimension*>(static_cast<AcDbEntity*>(dimension_));
            return RotatedMoveDirection(rotated->rotation(), dim_.origin(1), dim_.origin(2), n == 1, grow_);
        }
        const double away = n == 1 ? Direction(dim_.origin(2), dim_.origin(1)) : Direction(dim_.origin(1), dim_.origin(2));
        return grow_ ? away : away + kPi;
    }

    // One line carrying an origin at an end: the line shifts with the origin.
    void shiftLine(AcDbObjectId lineId) {
        AcDbLine* line = nullptr;
        if (acdbOpenObject(line, lineId, AcDb::kForWrite) != Acad::eOk || !line) return;
        // Both old ends are copied before anything moves, because the neighbours are later matched
        // against them.
        const AcGePoint3d start = line->startPoint(), end = line->endPoint();
        for (int n : {1, 2}) {
            const AcGePoint3d origin = dim_.origin(n);
            if (!Same(origin, start) && !Same(origin, end)) continue;
            const double angle = direction(n);
            const AcGePoint3d moved = MoveOrigin(dim_, dimension_, n, angle, delta_);
            // Both ends shift by the same vector, so length and slope stay. For 30 to 40, a line
            // from (30,0) to (30,20) goes to x = 40, and a neighbour ending at (30,20) is then
            // stretched to (40,20).
            const AcGePoint3d newStart = PolarPointDraft(start, angle, delta_), newEnd = PolarPointDraft(end, angle, delta_);
            line->setStartPoint(newStart);
            line->setEndPoint(newEnd);
            // The dimension and the picked line are skipped: both are already open for write and
            // have been moved here.
            ForEachModelSpaceEntity(dimension_->objectId(), lineId, [&](AcDbEntity* entity) {
                FollowOrigin(entity, origin, moved);
                if (auto* other = AcDbLine::cast(entity)) {
                    if (!MoveLineEnd(other, start, newStart)) MoveLineEnd(other, end, newEnd);
                }
            });
            break;
        }
        line->close();
    }

    // Two lines whose first intersection carries an origin: the corner moves.
    void moveCorner(AcDbObjectId firstId, AcDbObjectId secondId) {
        AcDbEntity* first = nullptr;
        AcDbEntity* second = nullptr;
        AcGePoint3dArray points;
        // With kOnBothOperands neither line is extended, so lines that would meet only beyond
        // their ends give no point and nothing changes.
        if (acdbOpenAcDbEntity(first, firstId, AcDb::kForWrite) == Acad::eOk && first &&
            acdbOpenAcDbEntity(second, secondId, AcDb::kForWrite) == Acad::eOk && second)
            first->intersectWith(second, AcDb::kOnBothOperands, points);
        // Both lines are closed before the pass below, which opens them again; left open, they
        // would fail to open there and stay behind.
        if (first) first->close();
        if (second) second->close();
        if (points.isEmpty()) return;
        const AcGePoint3d corner = points[0];
        for (int n : {1, 2}) {
            if (!Same(dim_.origin(n), corner)) continue;
            const AcGePoint3d moved = MoveOrigin(dim_, dimension_, n, direction(n), delta_);
            // Only the dimension is skipped, so the two picked lines follow like any other line
            // ending at the corner. Each moves that end alone and its far end stays.
            ForEachModelSpaceEntity(dimension_->objectId(), AcDbObjectId::kNull, [&](AcDbEntity* entity) {
                FollowOrigin(entity, corner, moved);
                if (auto* line = AcDbLine::cast(entity)) MoveLineEnd(line, corner, moved);
            });
            return;
        }
    }

    AcDbDimension* dimension_;
    LinearOrigins dim_;
    bool rotated_;
    double delta_ = 0;
    bool grow_ = true;
};

// Every model-space circle centred at the point takes the radius.
void ResizeCirclesAt(const AcGePoint3d& centre, double radius, AcDbObjectId skip) {
    ForEachModelSpaceEntity(skip, AcDbObjectId::kNull, [&](AcDbEntity* entity) {
        // The cast gives null for an arc, since AcDbArc is not derived from AcDbCircle, so arcs on
        // the same centre keep their radius.
        if (auto* circle = AcDbCircle::cast(entity); circle && Same(circle->center(), centre)) circle->setRadius(radius);
    });
}

void ResizeDiameter(AcDbDiametricDimension* dim) {
    double value = 0;
    if (acedGetReal(L"请输入新的直径尺寸：", &value) != RTNORM) return;
    double old = 0;
    dim->measurement(old);
    const AcGePoint3d c1 = dim->chordPoint(), c2 = dim->farChordPoint();
    // The two chord points lie opposite each other on the circle, so their middle is its centre.
    const AcGePoint3d centre((c1.x + c2.x) / 2, (c1.y + c2.y) / 2, (c1.z + c2.z) / 2);
    const double angle = Direction(c2, c1) + (value < old ? kPi : 0.0);
    // Each end takes half the change: from 20 to 30 both move out by 5, leaving the centre where
    // it was.
    const double d = std::fabs(value - old) / 2;
    dim->setChordPoint(PolarPointDraft(c1, angle, d));
    dim->setFarChordPoint(PolarPointDraft(c2, angle + kPi, d));
    const AcDbObjectId id = dim->objectId();
    dim->close();
    ResizeCirclesAt(centre, value / 2, id);
}

void ResizeRadius(AcDbRadialDimension* dim) {
    double value = 0;
    if (acedGetReal(L"请输入新的半径尺寸：", &value) != RTNORM) return;
    double old = 0;
    dim->measurement(old);
    const AcGePoint3d chord = dim->chordPoint(), centre = dim->center();
    // The centre stays and the chord point takes the full change: radius 10 to 12 moves it
    // outwards by 2, 10 to 7 inwards by 3.
    dim->setChordPoint(PolarPointDraft(chord, Direction(centre, chord) + (value < old ? kPi : 0.0), std::fabs(value - old)));
    const AcDbObjectId id = dim->objectId();
    dim->close();
    ResizeCirclesAt(centre, value, id);
}

}  // namespace

double RotatedMoveDirection(double rotation, const AcGePoint3d& x1, const AcGePoint3d& x2, bool movingFirst, bool grow) {
    int a = 0;
    // The 1e-4 radian margin keeps a small rounding in the stored angle from dropping the
    // dimension into row 0.
    if (std::fabs(rotation) < 1e-4) a = x2.x > x1.x ? 1 : x1.x > x2.x ? 2 : 0;
    else if (std::fabs(rotation - 1.5707963268) < 1e-4) a = x1.y > x2.y ? 3 : x2.y > x1.y ? 4 : 0;
    // Rows a = 0..4; columns: moving X1 grow, X1 shrink, X2 grow, X2 shrink.
    static const double kTable[5][4] = {{0, 0, 0, 0},
                                        {kPi, 2 * kPi, 0, kPi},
                                        {0, kPi, kPi, 2 * kPi},
                                        {kPi / 2, 3 * kPi / 2, 3 * kPi / 2, 5 * kPi / 2},
                                        {3 * kPi / 2, 5 * kPi / 2, kPi / 2, 3 * kPi / 2}};
    // Moving X2 to shrink gives column 2 + 1 = 3; with X2 on the right (row 1) that is pi, so X2
    // goes left. Entries are not reduced to one turn: 5 * kPi / 2 points the same way as kPi / 2.
    return kTable[a][(movingFirst ? 0 : 2) + (grow ? 0 : 1)];
}

void CollectModelSpaceIds(AcDbObjectIdArray& ids) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* table = nullptr;
    if (!db || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return;
    AcDbBlockTableRecord* space = nullptr;
    table->getAt(L"*Model_Space", space, AcDb::kForRead);
    table->close();
    if (!space) return;
    AcDbBlockTableRecordIterator* it = nullptr;
    if (space->newIterator(it) == Acad::eOk && it) {
        for (; !it->done(); it->step()) {
            AcDbObjectId id;
            if (it->getEntityId(id) == Acad::eOk) ids.append(id);
        }
        delete it;
    }
    space->close();
}

int ResizeByDimension() {
    BeginLispCommand();
    AcDbEntity* picked = nullptr;
    ads_point at;
    if (PickAndOpenEntity(L"选择需要修改的尺寸：", picked, at, 1)) {
        const LinearOrigins linear(picked);
        if (linear.valid()) {
            LinearResize(static_cast<AcDbDimension*>(picked), linear, linear.rotated != nullptr).run();
            // run() can stop early at a cancelled prompt or an empty selection; the dimension is
            // closed here in each case.
            picked->close();
        } else if (auto* diameter = AcDbDiametricDimension::cast(picked)) {
            ResizeDiameter(diameter);
        } else if (auto* radius = AcDbRadialDimension::cast(picked)) {
            ResizeRadius(radius);
        } else {
            picked->close();
        }
    }
    EndLispCommand();
    return RTNORM;
}
