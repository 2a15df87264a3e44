// The weight update of the drawing's angle-steel parts: each angle main view gets its
// name text and weight as "NUTGB" data, the form the parts list reads standard parts in.
#pragma once

#include <string>

#include "ads/resbuf.h"

// 1 with the name text (热轧等边角钢 b1×b2×d—L) and the weight in kg when the entity is
// an angle main-view reference whose block holds a "side1" entity with complete angle
// section data; the length is the side1 line's own when it was stretched. 0 otherwise,
// the outputs untouched.
int ComputeAngleSteelWeight(const ads_name reference, std::wstring& name, double& weight);

// LISP function, arguments ignored, result nil: writes NUTGB on every weighable part.
int Zrv_Upd_Steel_Weight();
