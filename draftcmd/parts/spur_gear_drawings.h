// The drawings of the spur gear family: body types 4 (keyed hub with a screw), 5 (screwed
// hub), 6 (web with holes), 7 (keyed disc) and the toothed rim alone, each in front view
// from the base point (the gear's left end on its axis, axis along +X) with an optional
// side view to the right. Type 3 lives in spur_gear3.
#pragma once

#include "ads/resbuf.h"
#include "draftcmd/parts/spur_gear_records.h"

void DrawSpurGear4(const ads_point base, const ACHAR* layer, int layerColor, const SpurGearParams& gear,
                   const SpurGearHubParams& hub);
void DrawSpurGear5(const ads_point base, const ACHAR* layer, int layerColor, const SpurGearParams& gear,
                   const SpurGearHubParams& hub);
void DrawSpurGear6(const ads_point base, const ACHAR* layer, int layerColor, const SpurGearParams& gear,
                   const SpurGearHubParams& hub);
// The disc's length is its face width (hub.hubLength takes it).
void DrawSpurGear7(const ads_point base, const ACHAR* layer, int layerColor, const SpurGearParams& gear,
                   SpurGearHubParams& hub);
void DrawSpurGearToothRim(const ads_point base, const ACHAR* layer, int layerColor, const SpurGearParams& gear);
