// The spur gear of body type 3: a hub standing out on both sides of a toothed rim centred
// on it, in full section, half section or outside view, with centre lines, dimensions and
// the side view. The base point lies on the axis in the hub's left end face.
#pragma once

#include "ads/resbuf.h"
#include "draftcmd/parts/spur_gear_records.h"

void DrawSpurGear3(const ads_point base, const ACHAR* layer, int layerColor, const SpurGearParams& gear,
                   const SpurGearHubParams& hub);
