// The toothed rim of a spur gear in the front view of the gear drawings: rim faces between
// root and tip, tip chamfers and pitch line mirrored about the axis, as a full section or
// as an outside view (the faces and chamfer edges across the whole diameter); optionally
// the tip, reference and face-width dimensions and the side view of the teeth.
#pragma once

#include "ads/resbuf.h"
#include "draftcmd/parts/rim_hub_profiles.h"

struct GearRimViewParams {
    GearRimValues rim;
    // Dimension triples (first origin, second origin, line location): tip diameter,
    // reference diameter, face width.
    ads_point dims[3][3] = {};
    int noHidden = 1, withCenterLines = 1, withDims = 1, withSideView = 1;
};

void DrawGearRimSection(const ads_point base, const ads_point sideCentre, const GearRimViewParams& p);
void DrawGearRimOutside(const ads_point base, const ads_point sideCentre, const GearRimViewParams& p);
