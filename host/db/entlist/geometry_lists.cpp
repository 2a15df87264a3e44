// acdbInters and acedTrans.
#include <algorithm>
#include <cmath>

#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/entlist/entity_lists.h"
#include "db/entlist/list_support.h"
#include "ge/matrix3d.h"

namespace {
// Computes where two lines meet and converts points or displacements between coordinate systems.
// acdbInters works from its four points alone, while acedTrans asks toWorld for a matrix for each
// of the two systems and goes from one to the other by way of the world. Both write the result
// only on success.
AcGePoint3d pt(const ads_point p) { return AcGePoint3d(p[0], p[1], p[2]); }
AcGeVector3d vec(const ads_point p) { return AcGeVector3d(p[0], p[1], p[2]); }
}  // namespace

int acdbInters(const ads_point p1, const ads_point p2, const ads_point p3, const ads_point p4, int testOn,
               ads_point result) {
    // Closest points of the two lines; they meet when those points coincide.
    AcGeVector3d d1 = pt(p2) - pt(p1);
    AcGeVector3d d2 = pt(p4) - pt(p3);
    AcGeVector3d r = pt(p1) - pt(p3);
    double a = d1.dotProduct(d1), b = d1.dotProduct(d2), c = d2.dotProduct(d2);
    double d = d1.dotProduct(r), e = d2.dotProduct(r);
    double denom = a * c - b * b;
    // Lines that are too short or nearly parallel have no usable single meeting point; the
    // parallel test is scaled by a * c so that line length does not matter.
    if (a < 1e-20 || c < 1e-20 || std::fabs(denom) <= 1e-12 * a * c) return RTNONE;
    // For (0,0,0)-(4,0,0) and (1,-1,0)-(1,1,0): a = 16, b = 0, c = 4, d = -4, e = 2, so s = 16 /
    // 64 = 0.25, t = 32 / 64 = 0.5 and both points are (1,0,0).
    double s = (b * e - c * d) / denom;
    double t = (a * e - b * d) / denom;
    AcGePoint3d q1 = pt(p1) + d1 * s;
    AcGePoint3d q2 = pt(p3) + d2 * t;
    double scale = std::max({1.0, std::sqrt(a), std::sqrt(c)});
    if (q1.distanceTo(q2) > 1e-9 * scale) return RTNONE;
    const double eps = 1e-10;
    // s and t run from 0 to 1 along the given segments; with testOn zero the lines count as
    // endless.
    if (testOn && (s < -eps || s > 1 + eps || t < -eps || t > 1 + eps)) return RTNONE;
    result[0] = q1.x;
    result[1] = q1.y;
    result[2] = q1.z;
    return RTNORM;
}

namespace {
// The matrix from a coordinate system to the world; false for an unknown system.
bool toWorld(const resbuf* cs, AcGeMatrix3d& m) {
    if (!cs) return false;
    m = AcGeMatrix3d::kIdentity;
    AcDbDatabase* db = listDatabase();
    switch (cs->restype) {
    case RTSHORT:
        switch (cs->resval.rint) {
        case 0: case 2: case 3: return true;
        case 1:
            if (db) m.setCoordSystem(db->ucsorg(), db->ucsxdir(), db->ucsydir(), db->ucsxdir().crossProduct(db->ucsydir()));
            return true;
        default: return false;
        }
    case RT3DPOINT: case RTPOINT: {
        AcGeVector3d n = vec(cs->resval.rpoint);
        if (n.isZeroLength()) return false;
        m = AcGeMatrix3d::planeToWorld(n);
        return true;
    }
    case RTENAME: {
        ads_name name = {cs->resval.rlname[0], cs->resval.rlname[1]};
        resbuf* list = acdbEntGet(name);
        if (!list) return false;
        // An entity whose list has no 210 group gets the world Z axis.
        AcGeVector3d n(0, 0, 1);
        for (resbuf* rb = list; rb; rb = rb->rbnext)
            if (rb->restype == 210) n = vec(rb->resval.rpoint);
        acutRelRb(list);
        m = AcGeMatrix3d::planeToWorld(n);
        return true;
    }
    default:
        return false;
    }
}
}  // namespace

int acedTrans(const ads_point point, const resbuf* from, const resbuf* to, int disp, ads_point result) {
    AcGeMatrix3d fromM, toM;
    if (!toWorld(from, fromM) || !toWorld(to, toM)) return RTERROR;
    AcGeMatrix3d m = toM.inverse() * fromM;
    if (disp) {
        // A displacement ignores the origins: with a UCS moved to (10,0,0) and world axes, (1,2,0)
        // from the world becomes (-9,2,0) as a point but stays (1,2,0) as a displacement.
        AcGeVector3d v = m * vec(point);
        result[0] = v.x;
        result[1] = v.y;
        result[2] = v.z;
    } else {
        AcGePoint3d p = m * pt(point);
        result[0] = p.x;
        result[1] = p.y;
        result[2] = p.z;
    }
    return RTNORM;
}
