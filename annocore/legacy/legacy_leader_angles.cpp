// The leader direction through the host's angle of two points.
#include "annocore/legacy/legacy_leader_angles.h"

#include "ads/conversions.h"
#include "ge/ads_conversions.h"

double LeaderAngle(const AcGePoint3d& from, const AcGePoint3d& to) {
    return acutAngle(asDblArray(from), asDblArray(to));
}
