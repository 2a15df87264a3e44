// Shared services of the built-in entities: the curve-piece view of an entity (through
// the PieceGeometry mixin that the curve-like entities implement), intersections between
// any two entities, object-snap points of pieces, extents and small transform helpers.
#pragma once

#include "db/entities/curve_parts.h"
#include "db/entities/entity_base.h"

#include <string>

// Entities whose geometry is a chain of lines and arcs implement this; intersections,
// extents and snap points of every built-in curve are computed from it.
class PieceGeometry {
public:
    virtual ~PieceGeometry() = default;
    virtual curvegeom::Pieces curvePieces() const = 0;
};

namespace entitysupport {

// The pieces of an entity: its own when it has piece geometry, else those of what it
// draws (lines, arcs, text boxes), else those of what it explodes into.
curvegeom::Pieces piecesOf(const AcDbEntity* entity);

// intersectWith for an entity given by its pieces. Extension applies to open curves.
Acad::ErrorStatus intersectPieces(const curvegeom::Pieces& mine, bool mineClosed,
                                  const AcDbEntity* other, AcDb::Intersect mode,
                                  AcGePoint3dArray& points);

// Object-snap points of pieces for the modes that curves answer: end, middle, centre,
// quadrant, nearest and perpendicular (from the last point).
void snapPoints(const curvegeom::Pieces& pieces, AcDb::OsnapMode mode, const AcGePoint3d& pickPoint,
                const AcGePoint3d& lastPoint, AcGePoint3dArray& snaps);

Acad::ErrorStatus extentsOf(const curvegeom::Pieces& pieces, AcDbExtents& extents);
void addPoint(AcDbExtents& extents, const AcGePoint3d& point);

// The image of a unit normal under a transform (unit length again), and the factor by
// which the transform scales lengths along it (for thickness). A mirror in the entity's
// plane keeps the normal, as the platform does; the entity reverses its own direction.
AcGeVector3d transformNormal(const AcGeVector3d& normal, const AcGeMatrix3d& xform, double* lengthScale = nullptr);
// Whether the transform mirrors (negative determinant).
bool isMirroring(const AcGeMatrix3d& xform);

// World point of entity coordinates of the normal, and back.
AcGePoint3d toWorld(const AcGePoint3d& ocsPoint, const AcGeVector3d& normal);
AcGePoint3d toOcs(const AcGePoint3d& worldPoint, const AcGeVector3d& normal);
// Turns an entity to a new (non-zero) normal, its point given in entity coordinates staying
// where it is in the world.
void setNormalKeepingPoint(AcGeVector3d& normal, AcGePoint3d& ocsPoint, const AcGeVector3d& newNormal);

// Angle in the plane of normal of a world direction, measured from the entity X axis.
double ocsAngle(const AcGeVector3d& worldDirection, const AcGeVector3d& normal);
// World direction of an angle in the plane of normal.
AcGeVector3d ocsDirection(double angle, const AcGeVector3d& normal);

// Whether the transform keeps shapes: equal scaling in every direction (mirroring allowed).
bool isUniform(const AcGeMatrix3d& xform);

}  // namespace entitysupport

// Lines of an entity's listing (LIST), appended to the transcript in the host's layout:
// a label padded to a column, then the value with four decimals.
namespace entitylist {
void point(const wchar_t* label, const AcGePoint3d& point);
void real(const wchar_t* label, double value);
void angle(const wchar_t* label, double radians);
void text(const wchar_t* label, const std::wstring& value);
void vector(const wchar_t* label, const AcGeVector3d& vector);
}  // namespace entitylist
