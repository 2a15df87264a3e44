// The entity-data records: plain value objects that hold what the modules read from
// (and write to, or make from) an entity's data list without opening the entity:
// CGeoEntity_Data with the properties every entity has, and one derived record per
// kind (line, circle, arc, text, lightweight polyline, solid, hatch) with its geometry
// and, for some, transforms and XY extents. The transforms are meant for changes
// within the XY plane (moves, rotations about Z, uniform scaling, mirroring); arcs and
// bulges are rebuilt from transformed points so that they keep running counter-
// clockwise.
#pragma once

#include <cstdint>

#include "base/platform_types.h"
#include "ge/ge_arrays.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"
#include "win/system_metrics.h"

class CGeoEntity_Data {
public:
    CGeoEntity_Data() = default;
    CGeoEntity_Data(const CGeoEntity_Data&) = default;
    CGeoEntity_Data& operator=(const CGeoEntity_Data&) = default;
    virtual ~CGeoEntity_Data() = default;

    AcGePoint3d sparePoint;            // carried, not interpreted
    double elevation = 0.0;            // group 38 (lightweight polylines)
    double thickness = 0.0;            // group 39
    AcGePoint3d normal{0, 0, 1};       // group 210
    int color = 256;                   // group 62: 256 ByLayer, 0 ByBlock, 1..255
    CString linetype = L"CONTINUOUS";  // group 6; "ByLayer" after a read without group 6
    CString layer;                     // group 8
    CString handle;                    // group 5
    int spareInt = 0;                  // carried, not interpreted
};

class CGeoEntity_DataLine : public CGeoEntity_Data {
public:
    void TransformBy(const AcGeMatrix3d& matrix);
    void GetExtents(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) const;

    AcGePoint3d start;  // group 10
    AcGePoint3d end;    // group 11
};

class CGeoEntity_DataCircle : public CGeoEntity_Data {
public:
    // Returns the new radius (scaled by the matrix's scale).
    double TransformBy(const AcGeMatrix3d& matrix);
    // The circle's points at 225 and at 45 degrees.
    void GetDiagonalPoints(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) const;

    AcGePoint3d center;   // group 10
    double radius = 0.0;  // group 40
    uint8_t flag = 0;     // carried
    int flagInt = 0;      // carried
};

class CGeoEntity_DataArc : public CGeoEntity_Data {
public:
    void TransformBy(const AcGeMatrix3d& matrix);
    void GetExtents(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) const;

    AcGePoint3d center;       // group 10
    double radius = 0.0;      // group 40
    double startAngle = 0.0;  // group 50, radians; the arc runs counter-clockwise
    double endAngle = 0.0;    // group 51
    uint8_t flag = 0;         // carried
    int flagInt = 0;          // carried
};

class CGeoEntity_DataText : public CGeoEntity_Data {
public:
    void TransformBy(const AcGeMatrix3d& matrix);

    CString spareText = L"NONE";          // carried
    CString style = L"Standard";          // group 7
    AcGePoint3d alignPoint;               // group 10 or 11, as the alignment code says
    double alignCode = 0.0;               // 0..8, the 72/73 pair (see entity_data_io.h)
    double width = 0.0;                   // absolute width when the width factor is not 1
    double reserved = 0.0;                // always 0
    double height = 0.0;                  // group 40
    double rotation = 0.0;                // group 50, radians
    CString text;                         // group 1
    CString spareText2;                   // carried
    CString spareText3;                   // carried
    COLORREF windowColor = GetSysColor(COLOR_WINDOW);  // carried: the window background at construction
};

class CGeoEntity_DataPolyline : public CGeoEntity_Data {
public:
    // Closed when bit 1 of the flags is set (bit 128, linetype generation, is beside it).
    bool IsClosed() const { return (flags & 1) != 0; }
    void TransformBy(const AcGeMatrix3d& matrix);
    // At least one vertex.
    void GetExtents(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) const;

    uint8_t flags = 0;          // low 8 bits of group 70
    int vertexCount = 0;        // set by the reader, used by the maker
    AcGePoint3dArray vertices;  // x, y (group 10) and the bulge (group 42) of each vertex
    AcGePoint3dArray widths;    // start width (40), end width (41), 0 of each vertex
    double constantWidth = 0.0; // group 43
    uint8_t flags2 = 0;         // carried
};

class CGeoEntity_DataSolid : public CGeoEntity_Data {
public:
    void TransformBy(const AcGeMatrix3d& matrix);
    // At least one corner.
    void GetExtents(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) const;

    AcGePoint3dArray corners;  // groups 10 to 13
};

class CGeoEntity_DataHatch : public CGeoEntity_Data {
public:
    // Each boundary loop is transformed as a closed polyline.
    void TransformBy(const AcGeMatrix3d& matrix);

    double patternScale = 1.0;
    double patternAngle = 0.0;
    CString patternName = L"SOLID";
    uint8_t flag = 1;
    AcGeIntArray loopSizes;        // vertices of each boundary loop, in order
    AcGePoint3dArray loopVertices; // all loops' vertices (x, y, bulge) one after another
    AcGeIntArray spareInts;        // carried
};
