// Primitive entity records: plain values of one drawing primitive each (line, circle, arc,
// lightweight polyline, hatch, solid, text) with the common entity properties. The weld
// and tolerance symbols build them in symbol coordinates, move them with TransformBy and
// draw the result through the drawing context; a record never draws itself and never
// becomes an entity. A record can also be filled from a host entity of its kind
// (SetFromEntity, primitive_records_from_entities.cpp); TransformBy is in
// primitive_records_transform.cpp.
//
// Points are 3D; angles are radians counter-clockwise from the X axis. A polyline or hatch
// vertex holds x, y and, as its third value, the bulge of the segment that starts at it.
#pragma once

#include "ge/ge_arrays.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"

class AcDbEntity;

// The host's status for an entity of a class no record takes.
inline constexpr int kIllegalEntityType = 21;

class CommonEntity_Data {
public:
    CommonEntity_Data() = default;
    virtual ~CommonEntity_Data() = default;
    // 0, taking the colour index and linetype name, when the entity is an arc, circle,
    // hatch, line, lightweight or 2D polyline, solid, text or multiline text; 21 and
    // nothing changed otherwise. Subclasses then fill their geometry from an entity of
    // their own host class only.
    virtual int SetFromEntity(const AcDbEntity* entity);

    double thickness = 0.0;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    short colorIndex = 0;  // 0 by block, 256 by layer
    CString linetypeName = L"CONTINUOUS";
};

class CommonEntity_DataLine : public CommonEntity_Data {
public:
    int SetFromEntity(const AcDbEntity* entity) override;
    int TransformBy(const AcGeMatrix3d& matrix);

    AcGePoint3d startPoint;
    AcGePoint3d endPoint;
};

class CommonEntity_DataCircle : public CommonEntity_Data {
public:
    int SetFromEntity(const AcDbEntity* entity) override;
    // A mirroring matrix gives the same circle; the radius follows the matrix's scale.
    int TransformBy(const AcGeMatrix3d& matrix);

    AcGePoint3d centre;
    double radius = 0.0;
};

class CommonEntity_DataArc : public CommonEntity_Data {
public:
    int SetFromEntity(const AcDbEntity* entity) override;
    // A mirroring matrix gives the mirrored arc (its ends swap roles so that it still runs
    // counter-clockwise from start to end).
    int TransformBy(const AcGeMatrix3d& matrix);

    AcGePoint3d centre;
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
};

class CommonEntity_DataPolyline : public CommonEntity_Data {
public:
    int SetFromEntity(const AcDbEntity* entity) override;
    int TransformBy(const AcGeMatrix3d& matrix);

    unsigned char closed = 0;  // 1 closed
    short vertexCount = 0;
    AcGePoint3dArray vertices;  // x, y, bulge
    AcGePoint3dArray widths;    // start width, end width, 0
    double constantWidth = 0.0;
};

class CommonEntity_DataHatch : public CommonEntity_Data {
public:
    int SetFromEntity(const AcDbEntity* entity) override;
    int TransformBy(const AcGeMatrix3d& matrix);

    double patternScale = 1.0;
    double patternAngle = 0.0;
    CString patternName = L"SOLID";
    short loopCount = 0;
    AcGeIntArray loopVertexCounts;  // one per loop
    AcGePoint3dArray vertices;      // all loops one after another: x, y, bulge
};

class CommonEntity_DataSolid : public CommonEntity_Data {
public:
    int SetFromEntity(const AcDbEntity* entity) override;
    int TransformBy(const AcGeMatrix3d& matrix);

    AcGePoint3dArray corners;  // in polygon order
};

class CommonEntity_DataText : public CommonEntity_Data {
public:
    int SetFromEntity(const AcDbEntity* entity) override;
    // Turns the text with the matrix; height, width and alignment stay.
    int TransformBy(const AcGeMatrix3d& matrix);

    CString typeface = L"NONE";
    int bold = 0;
    int italic = 0;
    int charset = 0;
    int pitchAndFamily = 0;
    CString styleName = L"Standard";
    AcGePoint3d position;
    // The alignment code of the drawing context's texts: 0 middle centre, 1 middle left,
    // 2 middle right, 3 bottom centre, 4 bottom left, 5 bottom right, 6 top centre, 7 top
    // left, 8 top right.
    double alignment = 0.0;
    double width = 0.0;
    double height = 0.0;
    double rotation = 0.0;
    CString text;
};
