// Re-edit of a plain line, circle or arc by dragging, the last step of the double-click
// dispatch: the end of a line nearer the pick slides along the line's own direction, a
// circle's radius follows the cursor, the end of an arc nearer the pick slides along its
// circle. While it is dragged the edited entity is hidden and a light preview of its own
// (never added to a drawing) is drawn on the entity's layer; when the drag is accepted
// the entity itself takes the new end point, radius or angle.
#pragma once

#include "ads/resbuf.h"
#include "db/db.h"
#include "ed/jig.h"

// Preview entities: drawn by the jigs only.
class AsdkLine : public AcDbEntity {
public:
    AsdkLine(const AcGePoint3d& fixedEnd, AcDbObjectId layerId);
    void SetEndPoint(const AcGePoint3d& end) { m_end = end; }
    const AcGePoint3d& EndPoint() const { return m_end; }

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;

private:
    AcGePoint3d m_start;  // the fixed end
    AcGePoint3d m_end;    // the moving end
    AcDbObjectId m_layerId;
};

class AsdkCircle : public AcDbEntity {
public:
    AsdkCircle(const AcGePoint3d& centre, AcDbObjectId layerId);
    void SetRadius(double radius) { m_radius = radius; }
    double Radius() const { return m_radius; }

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;

private:
    double m_radius = 0;
    AcDbObjectId m_layerId;
    AcGePoint3d m_centre;
};

class AsdkArc : public AcDbEntity {
public:
    AsdkArc(const AcGePoint3d& start, const AcGePoint3d& onArc, const AcGePoint3d& end, AcDbObjectId layerId);
    void SetPoints(const AcGePoint3d& start, const AcGePoint3d& onArc, const AcGePoint3d& end);

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;

private:
    AcGePoint3d m_start;
    AcGePoint3d m_onArc;
    AcGePoint3d m_end;
    AcDbObjectId m_layerId;
};

// Drags the moving end of a line along the line's direction. While it runs SNAPANG is
// the line's angle and ORTHOMODE 1 (both set back afterwards, a cancel included).
class AsdkLineJig : public AcEdJig {
public:
    AsdkLineJig(const AcGePoint3d& fixedEnd, const AcGePoint3d& dragStart, AcDbObjectId layerId);
    ~AsdkLineJig() override;
    void Run();
    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return m_preview; }

    int accepted = 0;
    AcGePoint3d newEndPoint;

private:
    double m_angle;
    AcGePoint3d m_fixedEnd;
    AcGePoint3d m_lastSample;
    AcDbObjectId m_layerId;
    AsdkLine* m_preview = nullptr;
};

class AsdkCircleJig : public AcEdJig {
public:
    AsdkCircleJig(const AcGePoint3d& centre, double radius, AcDbObjectId layerId);
    ~AsdkCircleJig() override;
    void Run();
    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return m_preview; }

    int accepted = 0;
    double radius;

private:
    AcDbObjectId m_layerId;
    AcGePoint3d m_centre;
    AsdkCircle* m_preview = nullptr;
};

class AsdkArcJig : public AcEdJig {
public:
    // movingEnd: 1 the start moves, 2 the end.
    AsdkArcJig(int movingEnd, const AcGePoint3d& centre, double radius, double startAngle, double endAngle,
               AcDbObjectId layerId);
    ~AsdkArcJig() override;
    void Run();
    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return m_preview; }

    int accepted = 0;
    double startAngle;
    double endAngle;

private:
    int m_movingEnd;
    double m_radius;
    AcGePoint3d m_centre;
    AcGePoint3d m_cursorOnCircle;
    AcDbObjectId m_layerId;
    AsdkArc* m_preview = nullptr;
};

// Setters on the edited entity (opened for write by id; nothing when it does not open).
// A line gets its start or end point; a lightweight or 2D polyline its vertex 0 or 1.
void SetLinearStart(AcDbObjectId id, const AcGePoint3d& point);
void SetLinearEnd(AcDbObjectId id, const AcGePoint3d& point);
void SetCircleRadiusById(AcDbObjectId id, double radius);
void SetArcStartAngleById(AcDbObjectId id, double angle);
void SetArcEndAngleById(AcDbObjectId id, double angle);

// Re-edits one entity at the pick point (world, z 0): 5100 for a line, a lightweight or
// 2D polyline of two vertices, a circle or an arc, whether the drag is accepted or
// cancelled; -5001 for anything else (shown again, unchanged).
int ReEditCurve(AcDbObjectId id, const ads_name entityName, const AcGePoint3d& pickPoint);
