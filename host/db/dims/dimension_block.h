// The pictures of dimensions: from a dimension's definition points and its dimension
// variables, the extension lines, dimension line or arc, arrowheads and label that its
// block holds, as plain geometry, and the entities made from it. All points are world
// points in the dimension's plane (the block's origin is the world origin).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/platform_types.h"
#include "db/db_arrays.h"
#include "db/dims/dim_variables.h"
#include "db/dims/dimension_text.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

class AcDbDatabase;
class AcDbEntity;

namespace dimblock {

// What a piece is drawn with: a colour index (0 by block) and a lineweight (an
// AcDb::LineWeight, -2 by block: the dimension's own).
struct Pen {
    int color = 0;
    int lineWeight = -2;
};
// The pens of the dimension line (DIMCLRD, DIMLWD) and the extension lines (DIMCLRE, DIMLWE).
Pen dimensionLinePen(const DimVars& vars);
Pen extensionLinePen(const DimVars& vars);

struct Segment {
    AcGePoint3d from, to;
    Pen pen;
};
struct ArcPiece {
    AcGePoint3d center;
    double radius, startAngle, endAngle;  // counter-clockwise, radians
    Pen pen;
};
struct Arrowhead {
    AcGePoint3d tip;
    AcGeVector3d pointing;  // unit direction the head points to
    std::wstring kind;      // DIMBLK name: "" closed filled, "_OBLIQUE", "_DOTSMALL", "_NONE" ..., or a
                            // block of the drawing (tip at its origin, pointing along its X axis)
    double size;
    Pen pen;
};
struct Label {
    std::wstring text;
    AcGePoint3d middle;  // middle of the text (group 11)
    double rotation = 0.0;
    double height = 0.0;
    std::wstring style;
    Pen pen;
};

struct Picture {
    std::vector<Segment> segments;
    std::vector<ArcPiece> arcs;
    std::vector<Arrowhead> arrows;
    std::optional<Label> label;
    double measurement = 0.0;
};

// What the label is made of: the user's text, and its place when the user put it.
struct TextInput {
    std::wstring userText;
    std::optional<AcGePoint3d> userPosition;
    double userRotation = 0.0;  // group 53; 0 keeps the default orientation
};

// Linear (rotated when rotation is the dimension line's angle, aligned when the angle of
// p1-p2 is given): ext1/ext2 the extension line origins, onLine a point on the dimension
// line. The dimension line's end on the second extension line comes back in lineEnd2.
Picture linear(const AcGePoint3d& ext1, const AcGePoint3d& ext2, const AcGePoint3d& onLine, double rotation,
               const TextInput& text, const DimVars& vars, AcGePoint3d* lineEnd2 = nullptr);
// Radius: centre and the point on the curve; the label at the text position (the
// leader end) when given, else just outside the curve. With the text outside the curve
// the centre gets a mark of DIMCEN (radius and diameter alike).
Picture radial(const AcGePoint3d& center, const AcGePoint3d& chord, const TextInput& text, const DimVars& vars);
// Diameter: the two ends of the diameter (near is the picked side).
Picture diametric(const AcGePoint3d& farChord, const AcGePoint3d& nearChord, const TextInput& text,
                  const DimVars& vars);
// Angle at the vertex between the rays through p1 and p2, on the side of arcPoint,
// drawn as an arc through arcPoint.
Picture angular(const AcGePoint3d& vertex, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& arcPoint,
                const TextInput& text, const DimVars& vars);

// Angle between two lines (line1Start-line1End and line2Start-line2End) in the sector
// that holds arcPoint. Lines that do not meet measure nothing (their midpoint is taken
// as the vertex).
Picture twoLineAngular(const AcGePoint3d& line1Start, const AcGePoint3d& line1End, const AcGePoint3d& line2Start,
                       const AcGePoint3d& line2End, const AcGePoint3d& arcPoint, const TextInput& text,
                       const DimVars& vars);

// New entities (not in a database) for the picture: lines, arcs, solids and circles for
// the arrowheads, and an MTEXT label (middle centre attached, its contents led by the
// format code "\A1;"). db gives the text style.
HOST_API void makeEntities(const Picture& picture, AcDbDatabase* db, AcDbVoidPtrArray& entities);

// The entities of one arrowhead (none for "_NONE").
HOST_API void makeArrowhead(const Arrowhead& arrow, AcDbDatabase* db, AcDbVoidPtrArray& entities);

// An angle turned so that text along it reads from left to right or upwards.
double readableAngle(double angle);

}  // namespace dimblock
