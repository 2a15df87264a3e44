// The thread and hole callout's two styles: a leader through a circle's centre when the
// callout is of type 0 and its face is a circle of some size, else a linear dimension.
#pragma once

#include "annocore/kinds/callout_params.h"

inline double LuoWenCircleRadius(const LuoWenParam& p) { return p.ptFaceCenter.distanceTo(p.ptFaceStart); }

inline bool IsLuoWenLeaderStyle(const LuoWenParam& p) {
    return p.iType == 0 && p.iFaceType == 1 && LuoWenCircleRadius(p) > 1e-6;
}
