// AcDbHatch: a filled (SOLID) or patterned area in the plane of its normal at its
// elevation, bounded by loops that are either polylines (vertices with bulges) or chains
// of edges (line segments, circular arcs, elliptical arcs). evaluateHatch computes the
// pattern's lines inside the loops; explode turns them into lines.
// DXF: subclass AcDbHatch with 10 (0, 0, elevation), 210, 2 pattern name, 70 solid fill,
// 71 associative, 91 loop count and the loops (92 type; polyline: 72 bulges, 73 closed,
// 93 count, 10 and 42 per vertex; edges: 93 count, per edge 72 kind and its groups;
// edge and pattern angles are in degrees in lists and files alike),
// each ended by 97 (0 source objects), 75 style, 76 pattern type, then for a pattern 52
// angle, 41 scale, 77 double and 78 definition lines, and 98 seed points.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "db/entities/dxf_group_table.h"
#include "db/entities/entity_support.h"
#include "db/entities/hatch_pattern.h"
#include "db/entities/closed_outline.h"
#include "ge/circ_arc2d.h"
#include "ge/linear_ent2d.h"

class HOST_API AcDbHatch : public PieceOutline {
public:
    ACRX_DECLARE_MEMBERS(AcDbHatch);

    enum HatchPatternType { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };
    enum HatchStyle { kNormal = 0, kOuter = 1, kIgnore = 2 };
    enum HatchLoopType { kDefault = 0, kExternal = 1, kPolyline = 2, kDerived = 4, kTextbox = 8, kOutermost = 16 };
    enum HatchEdgeType { kLine = 1, kCirArc = 2, kEllArc = 3, kSpline = 4 };

    AcDbHatch() = default;

    AcGeVector3d normal() const { assertReadEnabled(); return m_normal; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    double elevation() const { assertReadEnabled(); return m_elevation; }
    Acad::ErrorStatus setElevation(double elevation);
    bool associative() const { assertReadEnabled(); return m_associative != 0; }
    Acad::ErrorStatus setAssociative(bool associative);
    Acad::ErrorStatus setPattern(HatchPatternType type, const ACHAR* name);
    HatchPatternType patternType() const { assertReadEnabled(); return static_cast<HatchPatternType>(m_patternType); }
    const ACHAR* patternName() const { assertReadEnabled(); return m_patternName.c_str(); }
    bool isSolidFill() const;
    double patternAngle() const { assertReadEnabled(); return m_patternAngle; }
    Acad::ErrorStatus setPatternAngle(double angle);
    double patternScale() const { assertReadEnabled(); return m_patternScale; }
    Acad::ErrorStatus setPatternScale(double scale);
    double patternSpace() const { assertReadEnabled(); return m_patternSpace; }
    Acad::ErrorStatus setPatternSpace(double space);
    bool patternDouble() const { assertReadEnabled(); return m_patternDouble != 0; }
    Acad::ErrorStatus setPatternDouble(bool isDouble);
    HatchStyle hatchStyle() const { assertReadEnabled(); return static_cast<HatchStyle>(m_style); }
    Acad::ErrorStatus setHatchStyle(HatchStyle style);

    // Loops. Edge pointers are AcGeLineSeg2d / AcGeCircArc2d; the hatch copies them. The
    // edges given back by getLoopAt are new objects the caller deletes. Asking for edges
    // of a polyline loop, or for vertices of an edge loop, fails (eInvalidInput).
    int numLoops() const { assertReadEnabled(); return static_cast<int>(m_loops.size()); }
    Adesk::Int32 loopTypeAt(int index) const;
    Acad::ErrorStatus appendLoop(Adesk::Int32 loopType, const AcGeVoidPointerArray& edgePtrs, const AcGeIntArray& edgeTypes);
    Acad::ErrorStatus appendLoop(Adesk::Int32 loopType, const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges);
    Acad::ErrorStatus getLoopAt(int index, Adesk::Int32& loopType, AcGeVoidPointerArray& edgePtrs,
                                AcGeIntArray& edgeTypes) const;
    Acad::ErrorStatus getLoopAt(int index, Adesk::Int32& loopType, AcGePoint2dArray& vertices,
                                AcGeDoubleArray& bulges) const;
    Acad::ErrorStatus removeLoopAt(int index);

    // Computes the pattern's lines inside the loops (none for a solid fill). A hatch read
    // from a file or transformed works its lines out again when they are next asked for
    // (drawn, counted or exploded), so that a copy never drawn never computes them.
    Acad::ErrorStatus evaluateHatch(bool underestimateNumLines = false);
    int numHatchLines() const { assertReadEnabled(); return static_cast<int>(lines().size()); }
    Acad::ErrorStatus getHatchLineDataAt(int index, AcGePoint2d& start, AcGePoint2d& end) const;
    // Area enclosed by the outer loops less the inner ones (even-odd).
    Acad::ErrorStatus getArea(double& area) const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

    // The boundary, in world coordinates.
    curvegeom::Pieces curvePieces() const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    void subList() const override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

public:
    // One boundary edge in the hatch's plane.
    struct Edge {
        int kind = kLine;
        AcGePoint2d start, end;             // line
        AcGePoint2d center;                 // arcs
        double radius = 0.0;                // circular arc
        AcGeVector2d majorAxis;             // elliptical arc: centre to the end of the major axis
        double ratio = 1.0;
        double startAngle = 0.0, endAngle = 0.0;  // counter-clockwise unless not ccw
        bool ccw = true;
    };
    struct Loop {
        Adesk::Int32 type = kDefault;
        bool isPolyline = false;
        bool closed = true;
        std::vector<AcGePoint2d> vertices;
        std::vector<double> bulges;
        std::vector<Edge> edges;
    };
    const std::vector<Loop>& loops() const { return m_loops; }

private:
    std::vector<hatchpattern::Family> families() const;
    std::vector<hatchpattern::Segment> computeLines() const;
    // The pattern's lines, worked out first when they are due.
    const std::vector<hatchpattern::Segment>& lines() const;
    // Pieces of a loop in the hatch's plane (z 0), or in world coordinates.
    curvegeom::Pieces planePieces(const Loop& loop) const;
    curvegeom::Pieces worldPieces(const Loop& loop) const;
    void writeLoop(AcDbDxfFiler* filer, const Loop& loop) const;

    std::vector<Loop> m_loops;
    mutable std::vector<hatchpattern::Segment> m_lines;
    mutable bool m_linesDue = false;  // the loops or the pattern changed since m_lines
    std::wstring m_patternName = L"SOLID";
    Adesk::Int16 m_patternType = kPreDefined;
    Adesk::Int16 m_associative = 0;
    Adesk::Int16 m_style = kNormal;
    Adesk::Int16 m_patternDouble = 0;
    double m_patternAngle = 0.0;
    double m_patternScale = 1.0;
    double m_patternSpace = 1.0;
    double m_elevation = 0.0;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
};
