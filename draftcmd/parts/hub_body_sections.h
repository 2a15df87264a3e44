// The bodies of spur gears and sprockets with a bore, cut along the axis: full section
// with hatching, dimensions and, on request, the side view of the hub end. Five bodies:
// keyed hub (gear, sprocket), screwed hub with two radial screw holes (gear, sprocket) and
// the plain keyed disc of a gear. Points are relative to the base point on the axis at the
// hub's free end face, x towards the rim, y radial.
#pragma once

#include "ads/resbuf.h"
#include "draftcmd/parts/hub_views.h"

// The hub's values as its view takes them, and what the section adds.
struct HubSectionParams : HubViewParams {
    ads_point sideCentre = {0, 0, 0};
    // Dimension triples (first origin, second origin, line location), in this order: bore
    // diameter, hub diameter, screw thread, hub length, screw position.
    ads_point dims[5][3] = {};
    double screwDia = 0, rimDia = 0, screwPos = 0;
};

// Each draws nothing but "\n数据不能小于等于零." when the bore is not positive or the
// keyway is wider than the bore. With the side view the side centre is written into base.
void DrawKeyedHubGearSection(ads_point base, const HubSectionParams& p);
void DrawKeyedHubSprocketSection(ads_point base, const HubSectionParams& p);
void DrawScrewedHubGearSection(ads_point base, const HubSectionParams& p);
void DrawScrewedHubSprocketSection(ads_point base, const HubSectionParams& p);
void DrawDiscGearSection(ads_point base, const HubSectionParams& p);
