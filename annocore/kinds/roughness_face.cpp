// The roughness symbol's foot, direction and side on a placement face line.
#include "annocore/kinds/roughness_face.h"

#include "annocore/kinds/roughness_ellipse.h"
#include "shared/draftlib/plane_vectors.h"
#include "shared/draftlib/turn_direction.h"

// Turns a cursor point into a foot, direction and side by face type, handing an ellipse on to
// EllipseFaceLayout. The three outputs count only when the result is true.
bool RoughnessOnFace(const AcGeFixedLine& face, const AcGePoint3d& point, AcGePoint3d& foot,
                     AcGeVector3d& direction, int& side) {
    AcGePoint3d start, end, centre;
    face.GetStartPoint(start);
    face.GetEndPoint(end);
    face.GetCenter(centre);
    switch (face.GetType()) {
    case AcGeFixedLine::kStraight:
        face.GetClosestPoint(foot, point);
        GetUnitVector3d(direction, start, end);
        side = GetSignedArea2x(start, end, point) >= 0 ? 0 : 1;
        return true;
    case AcGeFixedLine::kArc: {
        const double r = centre.distanceTo(start);
        AcGeVector3d u;
        GetUnitVector3d(u, centre, point);
        foot = centre + u * r;
        // Paired with the side below, this makes the symbol point towards the cursor: u (1,0)
        // gives direction (0,-1), and side 0, a +90° turn in the layout, leads back to (1,0),
        // outwards.
        direction = AcGeVector3d(u.y, -u.x, u.z);
        side = centre.distanceTo(point) >= r ? 0 : 1;
        return true;
    }
    case kEllipseFace:
        return EllipseFaceLayout(point, centre, start.asVector(), end.asVector(), foot, direction, side);
    default:
        return false;
    }
}
