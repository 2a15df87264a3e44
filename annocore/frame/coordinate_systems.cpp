// Coordinate system conversions through the host's acedTrans, and the UCS matrix.
#include "annocore/frame/coordinate_systems.h"

#include "db/entlist/entity_lists.h"
#include "draftlib/sysvar_access.h"

namespace {

// Each conversion describes its source and target systems as resbufs and passes them through one
// helper to the host's acedTrans, which does the arithmetic. An integer code names the world or
// the current UCS, while a 3D point holding an extrusion direction names an entity's system. The
// UCS matrix takes another path and is built from three system variables.
constexpr short kWorld = 0;
constexpr short kUser = 1;

resbuf systemCode(short code) {
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = code;
    return rb;
}

resbuf extrusionSystem(const AcGeVector3d& direction) {
    resbuf rb{};
    rb.restype = RT3DPOINT;
    rb.resval.rpoint[0] = direction.x;
    rb.resval.rpoint[1] = direction.y;
    rb.resval.rpoint[2] = direction.z;
    return rb;
}

// The result lands in a local buffer first, so out keeps its old value when acedTrans fails, and
// point and out may be the same object.
int translate(const AcGePoint3d& point, const resbuf& from, const resbuf& to, int displacement, AcGePoint3d& out) {
    ads_point in = {point.x, point.y, point.z};
    ads_point result;
    if (acedTrans(in, &from, &to, displacement, result) != RTNORM) return 0;
    out.set(result[0], result[1], result[2]);
    return 1;
}

}  // namespace

int WcsToUcs(const AcGePoint3d& point, AcGePoint3d& out, int displacement) {
    return translate(point, systemCode(kWorld), systemCode(kUser), displacement, out);
}

int UcsToWcs(const AcGePoint3d& point, AcGePoint3d& out, int displacement) {
    return translate(point, systemCode(kUser), systemCode(kWorld), displacement, out);
}

int WcsToEcs(const AcGePoint3d& point, AcGePoint3d& out, const AcGeVector3d& extrusion, int displacement) {
    return translate(point, systemCode(kWorld), extrusionSystem(extrusion), displacement, out);
}

int UcsToEcs(const AcGePoint3d& point, AcGePoint3d& out, const AcGeVector3d& extrusion, int displacement) {
    return translate(point, systemCode(kUser), extrusionSystem(extrusion), displacement, out);
}

int EcsToWcs(const AcGePoint3d& point, AcGePoint3d& out, const AcGeVector3d& extrusion, int displacement) {
    return translate(point, extrusionSystem(extrusion), systemCode(kWorld), displacement, out);
}

int EcsToUcs(const AcGePoint3d& point, AcGePoint3d& out, const AcGeVector3d& extrusion, int displacement) {
    return translate(point, extrusionSystem(extrusion), systemCode(kUser), displacement, out);
}

int GetUcsMatrixAnno(AcGeMatrix3d& matrix) {
    AcGePoint3d origin;
    AcGePoint3d xDir;
    AcGePoint3d yDir;
    // All three variables are read before the matrix is touched, so a failed read leaves the
    // caller's matrix as it was.
    if (GetSysVarPoint(L"UCSORG", origin) != RTNORM) return 0;
    if (GetSysVarPoint(L"UCSXDIR", xDir) != RTNORM) return 0;
    if (GetSysVarPoint(L"UCSYDIR", yDir) != RTNORM) return 0;
    const AcGeVector3d x = xDir.asVector();
    const AcGeVector3d y = yDir.asVector();
    matrix.setToIdentity();
    // The matrix takes UCS coordinates to world ones: with origin (10, 0, 0), x (0, 1, 0) and y
    // (-1, 0, 0), the point (5, 0, 0) becomes (10, 5, 0).
    matrix.setCoordSystem(origin, x, y, x.crossProduct(y));
    return 1;
}

void SetIdentityMatrixAnno(ads_matrix matrix) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) matrix[i][j] = 0;
    // This must follow the clearing loops, which also zero the diagonal.
    for (int i = 0; i < 4; ++i) matrix[i][i] = 1;
}
