// The sprocket drawings: the tooth form and body types 3 (hub on both sides, drawn here),
// 4 (keyed hub with a screw), 5 (screwed hub) and 6 (web with holes), each in front view
// from the base point (the part's left end on its axis) with its rim, dimensions, centre
// lines and side view as chosen.
#pragma once

#include "ads/resbuf.h"
#include "draftcmd/parts/sprocket_records.h"

void DrawSprocketToothRim(const ads_point base, const ACHAR* layer, int layerColor, const SprocketParams& s);
void DrawSprocket3(const ads_point base, const ACHAR* layer, int layerColor, const SprocketParams& s,
                   const SprocketHubParams& hub);
void DrawSprocket4(const ads_point base, const ACHAR* layer, int layerColor, const SprocketParams& s,
                   const SprocketHubParams& hub);
void DrawSprocket5(const ads_point base, const ACHAR* layer, int layerColor, const SprocketParams& s,
                   const SprocketHubParams& hub);
void DrawSprocket6(const ads_point base, const ACHAR* layer, int layerColor, const SprocketParams& s,
                   const SprocketHubParams& hub);
