// The hub of a wheel standing out of the rim on one side, in front view (upper outline
// drawn and mirrored, the end face and chamfer edge) and side view (hub, bore and chamfer
// circles, or the hub circles and the keyway). Points relative to the base point on the
// axis in the hub's left end face. The callers draw the axis and the teeth.
#pragma once

#include "ads/resbuf.h"
#include "draftcmd/parts/part_draw_options.h"

struct HubViewParams : PartDrawOptions {
    double boreDia = 0;      // D
    double hubDia = 0;       // D1
    double hubLength = 0;    // L
    double faceWidth = 0;    // b
    double hubFillet = 0;    // r
    double boreChamfer = 0;  // c1
    double hubChamfer = 0;   // c2
    double keywayDepth = 0;  // t
    double keywayWidth = 0;  // w
};

// The values by what they are, from the names a member's record gives them.
HubViewParams HubViewOf(double boreDia, double hubDia, double hubLength, double faceWidth, double hubFillet,
                        double boreChamfer, double hubChamfer, double keywayDepth, double keywayWidth);

// Plain bore: the side view has the hub, bore, bore-chamfer and hub-chamfer circles.
void DrawHubView(const ads_point base, const ads_point sideCentre, const HubViewParams& p);
// Keyed bore: the side view has the hub and hub-chamfer circles and the keyway (whose
// dimensions follow withDims).
void DrawKeyedHubView(const ads_point base, const ads_point sideCentre, const HubViewParams& p);
