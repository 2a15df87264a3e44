// Plain curve geometry shared by the built-in curve entities: a curve is described as a
// list of pieces (straight segments and elliptical arcs, a circular arc being an ellipse
// of ratio 1), and extents, intersections, object-snap points, nearest points and
// bulge arithmetic are computed on those pieces. Nothing here knows about the database.
#pragma once

#include <optional>
#include <vector>

#include "ge/matrix3d.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

namespace curvegeom {

constexpr double kTwoPi = 6.283185307179586476925;
constexpr double kPi = 3.141592653589793238462;

// Folds an angle into [0, 2pi).
double normalizeAngle(double angle);
// The counter-clockwise sweep from start to end, in (0, 2pi]; equal angles give 2pi.
double sweepAngle(double start, double end);

// One piece of a curve. A line runs from start to end. An arc is the elliptical arc
// center + majorAxis*cos(t) + minorAxis*sin(t) for t from startParam to endParam
// (endParam > startParam, at most 2pi more), where minorAxis = ratio * (normal x majorAxis).
struct CurvePiece {
    enum class Kind { Line, Arc };
    Kind kind = Kind::Line;
    AcGePoint3d start, end;
    AcGePoint3d center;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    AcGeVector3d majorAxis = AcGeVector3d::kXAxis;
    double ratio = 1.0;
    double startParam = 0.0;
    double endParam = kTwoPi;

    static CurvePiece line(const AcGePoint3d& from, const AcGePoint3d& to);
    // Circular arc counter-clockwise about normal from startAngle to endAngle, the angles
    // measured from the arbitrary-axis X direction of the normal.
    static CurvePiece circularArc(const AcGePoint3d& center, double radius,
                                  const AcGeVector3d& normal, double startAngle, double endAngle);
    static CurvePiece fullCircle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal);
    static CurvePiece ellipticalArc(const AcGePoint3d& center, const AcGeVector3d& normal,
                                    const AcGeVector3d& majorAxis, double ratio,
                                    double startParam, double endParam);

    bool isLine() const { return kind == Kind::Line; }
    bool isCircular() const { return kind == Kind::Arc && ratio == 1.0; }
    bool isClosed() const;
    AcGeVector3d minorAxis() const;
    double radius() const { return majorAxis.length(); }
    AcGePoint3d pointAtParam(double t) const;
    AcGePoint3d startPoint() const;
    AcGePoint3d endPoint() const;
    AcGePoint3d midPoint() const;
    double length() const;
};

using Pieces = std::vector<CurvePiece>;

// The arbitrary-axis frame of a normal: X, Y and the unit normal, as the platform
// derives the entity coordinate system of a planar entity.
void arbitraryAxes(const AcGeVector3d& normal, AcGeVector3d& xAxis, AcGeVector3d& yAxis,
                   AcGeVector3d& zAxis);
// Entity (object) coordinates of that normal to world coordinates, and back.
AcGeMatrix3d ocsToWorld(const AcGeVector3d& normal);
AcGeMatrix3d worldToOcs(const AcGeVector3d& normal);

// The arc that a bulge puts between two points of a plane: centre, radius and the
// counter-clockwise start and end angles; bulge = tan(sweep / 4), negative for clockwise.
struct BulgeArc {
    AcGePoint2d center;
    double radius = 0.0;
    double startAngle = 0.0;  // counter-clockwise from startAngle to endAngle
    double endAngle = 0.0;
    bool clockwise = false;
};
BulgeArc bulgeToArc(const AcGePoint2d& from, const AcGePoint2d& to, double bulge);
// The piece between two vertices of a polyline that lies in the plane of normal at the
// given elevation (vertices in entity coordinates).
CurvePiece bulgeSegment(const AcGePoint2d& from, const AcGePoint2d& to, double bulge,
                        double elevation, const AcGeVector3d& normal);

// Box of the pieces in world coordinates; false when there are none.
bool extentsOf(const Pieces& pieces, AcGePoint3d& minPoint, AcGePoint3d& maxPoint);
void growExtents(const CurvePiece& piece, AcGePoint3d& minPoint, AcGePoint3d& maxPoint);

// Intersections of two pieces. An extended line is the infinite line; an extended arc
// is its whole ellipse or circle. Points closer than the tolerance count once.
std::vector<AcGePoint3d> intersect(const CurvePiece& a, bool extendA, const CurvePiece& b,
                                   bool extendB, double tolerance = 1e-9);
// Intersections of two curves given as pieces. Only the first and last pieces of an
// open curve are extended when asked (a single line or arc extends as a whole).
std::vector<AcGePoint3d> intersectCurves(const Pieces& a, bool extendA, const Pieces& b,
                                         bool extendB, double tolerance = 1e-9);

// The point of the pieces nearest to the given point.
AcGePoint3d nearestPoint(const Pieces& pieces, const AcGePoint3d& point);
// Feet of perpendiculars from the point onto the pieces.
std::vector<AcGePoint3d> perpendicularFeet(const Pieces& pieces, const AcGePoint3d& point);
// Quadrant points (0, 90, 180, 270 degrees of the ellipse parameter) that lie on arcs.
std::vector<AcGePoint3d> quadrantPoints(const CurvePiece& piece);

// Appends a point unless an equal one (within tolerance) is already there.
void appendUnique(std::vector<AcGePoint3d>& points, const AcGePoint3d& point, double tolerance);

}  // namespace curvegeom
