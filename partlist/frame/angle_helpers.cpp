// Vertex angles, angle reduction and row-major matrices.
#include "partlist/frame/angle_helpers.h"

#include <cmath>

#include "annocore/frame/plane_angles.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kNearVertexShare = 0.001;
constexpr double kStraightAngleTolerance = 1e-5;

}  // namespace

double AngleAtVertex(const AcGePoint3d& vertex, const AcGePoint3d& first, const AcGePoint3d& second) {
    const double nearby = kNearVertexShare * GetViewSize();
    if (vertex.distanceTo(first) < nearby || vertex.distanceTo(second) < nearby) return 0.0;
    const double d = std::fabs(AngleOf(vertex, first) - AngleOf(vertex, second));
    return CompareWithTolerance(d, kPi, kStraightAngleTolerance) < 1 ? d : 2.0 * kPi - d;
}

double NormalizeAnglePart(double angle) {
    const double turn = 2.0 * kPi;
    double turns = std::trunc(angle / turn);
    if (angle < 0.0) turns -= 1.0;
    return angle - turns * turn;
}

AcGePoint3d TransformPointByMatrix(const AcGePoint3d& point, const double m[4][4]) {
    double result[3];
    for (int i = 0; i < 3; ++i) result[i] = m[i][0] * point.x + m[i][1] * point.y + m[i][2] * point.z + m[i][3];
    return AcGePoint3d(result[0], result[1], result[2]);
}

void SetIdentityMatrixPart(double matrix[4][4]) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) matrix[i][j] = 0.0;
    for (int i = 0; i < 4; ++i) matrix[i][i] = 1.0;
}
