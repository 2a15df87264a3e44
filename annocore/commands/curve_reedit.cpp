// The drag re-edit of lines, circles and arcs: preview entities, their jigs, the setters
// that write the result into the edited entity, and the re-edit of one entity.
#include "annocore/commands/curve_reedit.h"

#include "annocore/frame/entity_state.h"
#include "db/entities/entities.h"
#include "annocore/frame/line_ends.h"
#include "annocore/frame/plane_angles.h"
#include "annocore/frame/plane_points.h"
#include "annocore/frame/polyline_vertices.h"
#include "draftlib/sysvar_access.h"
#include "gi/gi.h"

namespace {

// Accepting a null response and 3D coordinates.
constexpr int kReEditInputControls = AcEdJig::kNullResponseAccepted | AcEdJig::kAccept3dCoordinates;
// The distance along the line to the second point of its direction.
constexpr double kDirectionLength = 20.0;

// The last radius and the last angle sampled, kept from one re-edit to the next.
double g_lastRadius = -1.0;
double g_lastAngle = 0.0;

// Returns by value what PolarPoint writes to its last argument, so calls can be nested in argument
// lists; about the origin, angle pi/2 and radius 10 give (0,10).
AcGePoint3d PointAt(const AcGePoint3d& centre, double angle, double radius) {
    AcGePoint3d p;
    PolarPoint(centre, angle, radius, p);
    return p;
}

// Runs `edit` only while the entity is open for write and closes it right after. The pointer is
// valid only inside the callback, which must not close the entity itself.
template <class Edit>
void EditEntity(AcDbObjectId id, Edit edit) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return;
    edit(entity);
    entity->close();
}

// A line's start (vertex 0) or end (vertex 1), or that vertex of a polyline.
void SetLinearVertex(AcDbObjectId id, int vertex, const AcGePoint3d& point) {
    // Set inside the callback, so the choice between line and polyline is made from the entity's
    // class and not by the caller.
    bool isLine = false;
    EditEntity(id, [&](AcDbEntity* entity) {
        if (auto* line = AcDbLine::cast(entity)) {
            isLine = true;
            if (vertex == 0) line->setStartPoint(point);
            else line->setEndPoint(point);
        }
    });
    // Called after EditEntity has closed the entity: it takes the id, and opening the entity again
    // while it is still open for write would be refused.
    if (!isLine) SetPolylineVertex(id, vertex, point);
}

}  // namespace

// Both ends start at the fixed end, so the preview has no length until the first update() of the
// jig moves the second one.
AsdkLine::AsdkLine(const AcGePoint3d& fixedEnd, AcDbObjectId layerId)
    : m_start(fixedEnd), m_end(fixedEnd), m_layerId(layerId) {}

Adesk::Boolean AsdkLine::subWorldDraw(AcGiWorldDraw* mode) {
    // The preview is never added to a drawing, so the layer of the edited entity is handed to the
    // traits explicitly at each draw.
    mode->subEntityTraits().setLayer(m_layerId);
    const AcGePoint3d points[2] = {m_start, m_end};
    mode->geometry().polyline(2, points, nullptr, -1);
    return Adesk::kTrue;
}

AsdkCircle::AsdkCircle(const AcGePoint3d& centre, AcDbObjectId layerId) : m_layerId(layerId), m_centre(centre) {}

Adesk::Boolean AsdkCircle::subWorldDraw(AcGiWorldDraw* mode) {
    mode->subEntityTraits().setLayer(m_layerId);
    // The normal is world Z, so the circle is drawn parallel to the XY plane; the radius stays 0
    // until the jig calls SetRadius.
    mode->geometry().circle(m_centre, m_radius, AcGeVector3d(0, 0, 1));
    return Adesk::kTrue;
}

AsdkArc::AsdkArc(const AcGePoint3d& start, const AcGePoint3d& onArc, const AcGePoint3d& end, AcDbObjectId layerId)
    : m_start(start), m_onArc(onArc), m_end(end), m_layerId(layerId) {}

void AsdkArc::SetPoints(const AcGePoint3d& start, const AcGePoint3d& onArc, const AcGePoint3d& end) {
    m_start = start;
    m_onArc = onArc;
    m_end = end;
}

Adesk::Boolean AsdkArc::subWorldDraw(AcGiWorldDraw* mode) {
    mode->subEntityTraits().setLayer(m_layerId);
    // The arc is defined by three points, so m_onArc decides which way round it goes from start to
    // end. The simple type draws the curve alone, without chord or sector lines.
    mode->geometry().circularArc(m_start, m_onArc, m_end, kAcGiArcSimple);
    return Adesk::kTrue;
}

// The new end starts where the drag starts (the foot of the pick on the line), so that a
// drag accepted before any changed sample leaves the line as it was.
AsdkLineJig::AsdkLineJig(const AcGePoint3d& fixedEnd, const AcGePoint3d& dragStart, AcDbObjectId layerId)
    : newEndPoint(dragStart),
      m_angle(AngleOf(fixedEnd, dragStart)),
      m_fixedEnd(fixedEnd),
      m_lastSample(dragStart),
      m_layerId(layerId) {}

// The jig owns its preview, which no database holds; entity() only lends it out. Before Run() the
// pointer is null and the delete does nothing.
AsdkLineJig::~AsdkLineJig() { delete m_preview; }

void AsdkLineJig::Run() {
    m_preview = new AsdkLine(m_fixedEnd, m_layerId);
    setDispPrompt(L"\n请给出定位点:");
    double snapAngle = 0;
    int orthoMode = 0;
    GetSysVarReal(L"snapang", snapAngle);
    GetSysVarInt(L"orthomode", orthoMode);
    // The old values have been read by now; changing either variable before reading it would lose
    // the user's setting.
    SetSysVarReal(L"snapang", m_angle);
    SetSysVarInt(L"orthomode", 1);
    // Any status but kNormal leaves `accepted` at 0, and ReEditCurve then ignores newEndPoint,
    // whatever the drag last put there.
    accepted = drag() == kNormal ? 1 : 0;
    SetSysVarReal(L"snapang", snapAngle);
    SetSysVarInt(L"orthomode", orthoMode);
}

AcEdJig::DragStatus AsdkLineJig::sampler() {
    setUserInputControls(static_cast<UserInputControls>(kReEditInputControls));
    setSpecialCursorType(kCrosshair);
    AcGePoint3d point;
    const DragStatus status = acquirePoint(point, m_fixedEnd);
    if (status != kNormal) return status;
    // An unmoved cursor reports kNoChange, which spares a needless redraw. The stored sample is
    // also the only way the point reaches update(), which takes no arguments.
    if (point.isEqualTo(m_lastSample)) return kNoChange;
    m_lastSample = point;
    return status;
}

Adesk::Boolean AsdkLineJig::update() {
    // A second point 20 units along the stored angle fixes the line to project on. The projection
    // is not limited to that stretch: with the fixed end (0,0), angle 0 and cursor (30,5), `along`
    // is (20,0) and the new end (30,0).
    const AcGePoint3d along = PointAt(m_fixedEnd, m_angle, kDirectionLength);
    PerpendicularFoot(m_fixedEnd, along, m_lastSample, newEndPoint);
    m_preview->SetEndPoint(newEndPoint);
    return Adesk::kTrue;
}

AsdkCircleJig::AsdkCircleJig(const AcGePoint3d& centre, double radius, AcDbObjectId layerId)
    : radius(radius), m_layerId(layerId), m_centre(centre) {}

AsdkCircleJig::~AsdkCircleJig() { delete m_preview; }

void AsdkCircleJig::Run() {
    m_preview = new AsdkCircle(m_centre, m_layerId);
    setDispPrompt(L"\n请给出圆半径: ");
    accepted = drag() == kNormal ? 1 : 0;
}

AcEdJig::DragStatus AsdkCircleJig::sampler() {
    setUserInputControls(static_cast<UserInputControls>(kReEditInputControls));
    // The distance from the centre goes straight into the public `radius`, the value ReEditCurve
    // reads after an accepted drag; centre (0,0) and cursor (0,8) give 8.
    const DragStatus status = acquireDist(radius, m_centre);
    if (radius != g_lastRadius) {
        g_lastRadius = radius;
        return status;
    }
    // Only kNormal is turned into kNoChange; a cancel or another ending must pass through
    // unchanged, or the drag would not see it.
    return status == kNormal ? kNoChange : status;
}

Adesk::Boolean AsdkCircleJig::update() {
    m_preview->SetRadius(radius);
    return Adesk::kTrue;
}

AsdkArcJig::AsdkArcJig(int movingEnd, const AcGePoint3d& centre, double radius, double startAngle, double endAngle,
                       AcDbObjectId layerId)
    : startAngle(startAngle),
      endAngle(endAngle),
      m_movingEnd(movingEnd),
      m_radius(radius),
      m_centre(centre),
      m_layerId(layerId) {}

AsdkArcJig::~AsdkArcJig() { delete m_preview; }

void AsdkArcJig::Run() {
    // The middle point lies 0.001 radian past the start, so the arc runs counter-clockwise. For
    // angles 0 to pi/2 and radius 10 the points are (10,0), about (10,0.01) and (0,10).
    m_preview = new AsdkArc(PointAt(m_centre, startAngle, m_radius), PointAt(m_centre, startAngle + 0.001, m_radius),
                            PointAt(m_centre, endAngle, m_radius), m_layerId);
    setDispPrompt(L"\n请给出定位点: ");
    accepted = drag() == kNormal ? 1 : 0;
}

AcEdJig::DragStatus AsdkArcJig::sampler() {
    setUserInputControls(static_cast<UserInputControls>(kReEditInputControls));
    setSpecialCursorType(kCrosshair);
    double angle = 0;
    const DragStatus status = acquireAngle(angle, m_centre);
    if (angle != g_lastAngle) {
        g_lastAngle = angle;
        // Only the cursor's direction counts: the point is placed at the arc's own radius, however
        // far away the cursor is.
        m_cursorOnCircle = PointAt(m_centre, angle, m_radius);
        return status;
    }
    return status == kNormal ? kNoChange : status;
}

Adesk::Boolean AsdkArcJig::update() {
    // Turns the sampled point back into an angle and gives it to the moving end only. With centre
    // (0,0), radius 10 and cursor direction (-10,0), endAngle becomes pi when movingEnd is 2, and
    // startAngle stays.
    const double angle = AngleOf(m_centre, m_cursorOnCircle);
    if (m_movingEnd == 1) startAngle = angle;
    else endAngle = angle;
    // The point just past the start keeps the preview counter-clockwise from start to end.
    m_preview->SetPoints(PointAt(m_centre, startAngle, m_radius), PointAt(m_centre, startAngle + 0.002, m_radius),
                         PointAt(m_centre, endAngle, m_radius));
    return Adesk::kTrue;
}

void SetLinearStart(AcDbObjectId id, const AcGePoint3d& point) { SetLinearVertex(id, 0, point); }

void SetLinearEnd(AcDbObjectId id, const AcGePoint3d& point) { SetLinearVertex(id, 1, point); }

void SetCircleRadiusById(AcDbObjectId id, double radius) {
    EditEntity(id, [&](AcDbEntity* entity) {
        // The cast gives null for another class, so an id that is not a circle is left unchanged;
        // the arc setters work the same way.
        if (auto* circle = AcDbCircle::cast(entity)) circle->setRadius(radius);
    });
}

void SetArcStartAngleById(AcDbObjectId id, double angle) {
    EditEntity(id, [&](AcDbEntity* entity) {
        if (auto* arc = AcDbArc::cast(entity)) arc->setStartAngle(angle);
    });
}

void SetArcEndAngleById(AcDbObjectId id, double angle) {
    EditEntity(id, [&](AcDbEntity* entity) {
        if (auto* arc = AcDbArc::cast(entity)) arc->setEndAngle(angle);
    });
}

int ReEditCurve(AcDbObjectId id, const ads_name entityName, const AcGePoint3d& pickPoint) {
    // Here 1 hides the entity and 0 at the end shows it again. No branch between them returns
    // early, and a new one must not, or the entity would stay hidden.
    SetVisibilityByName(entityName, 1);
    AcDbObjectId layerId;
    bool isCircle = false, isArc = false;
    AcGePoint3d centre;
    double radius = 0, startAngle = 0, endAngle = 0;
    AcDbEntity* entity = nullptr;
    // Layer and geometry are copied out and the entity closed before any drag starts, since the
    // setters later have to open it for write.
    if (acdbOpenObject(entity, id, AcDb::kForRead) == Acad::eOk) {
        layerId = entity->layerId();
        if (auto* circle = AcDbCircle::cast(entity)) {
            isCircle = true;
            centre = circle->center();
            radius = circle->radius();
        } else if (auto* arc = AcDbArc::cast(entity)) {
            isArc = true;
            centre = arc->center();
            radius = arc->radius();
            startAngle = arc->startAngle();
            endAngle = arc->endAngle();
        }
        entity->close();
    }

    int result = 5100;
    AcGePoint3d start, end;
    // Asked first, because it also covers the two-vertex polyline, which neither cast above
    // recognises.
    if (GetLineEnds(id, start, end)) {
        AcGePoint3d foot;
        PerpendicularFoot(start, end, pickPoint, foot);
        // The comparison is strict, so on a tie the end moves: for a line from (0,0) to (20,0), a
        // pick at (10,0) gives 10 > 10, false.
        const bool startMoves = pickPoint.distanceTo(end) > pickPoint.distanceTo(start);
        AsdkLineJig jig(startMoves ? end : start, foot, layerId);
        jig.Run();
        if (jig.accepted) {
            if (startMoves) SetLinearStart(id, jig.newEndPoint);
            else SetLinearEnd(id, jig.newEndPoint);
        }
    } else if (isCircle) {
        AsdkCircleJig jig(centre, radius, layerId);
        jig.Run();
        if (jig.accepted) SetCircleRadiusById(id, jig.radius);
    } else if (isArc) {
        // The same rule for an arc: with radius 10 from 0 to pi/2 and a pick at (0,10), the
        // distance to the end is 0 and to the start about 14.14, so movingEnd is 2. A tie also
        // moves the end.
        const int movingEnd =
            pickPoint.distanceTo(PointAt(centre, endAngle, radius)) > pickPoint.distanceTo(PointAt(centre, startAngle, radius))
                ? 1
                : 2;
        AsdkArcJig jig(movingEnd, centre, radius, startAngle, endAngle, layerId);
        jig.Run();
        if (jig.accepted) {
            // Only the angle that was dragged is written, so the other end of the arc keeps its
            // stored value exactly.
            if (movingEnd == 1) SetArcStartAngleById(id, jig.startAngle);
            else SetArcEndAngleById(id, jig.endAngle);
        }
    } else {
        result = -5001;
    }
    SetVisibilityByName(entityName, 0);
    return result;
}
