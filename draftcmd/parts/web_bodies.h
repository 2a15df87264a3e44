// The body of a wheel whose hub and rim are joined by a web with a ring of holes, for the
// spur gear and sprocket drawings: front view as full section (hatched) or outside view,
// dimensions, and the side view with the holes and the keyway. Points relative to the base
// point on the axis in the hub's left end face.
#pragma once

#include "ads/resbuf.h"
#include "draftcmd/parts/part_draw_options.h"

struct WebBodyParams : PartDrawOptions {
    // Dimension triples: bore D, hub D1, hole circle D0, rim inside D2, hole d0, overall
    // length L, web thickness C.
    ads_point dims[7][3] = {};
    double boreDia = 0;         // D
    double hubDia = 0;          // D1
    double holeCircleDia = 0;   // D0
    double rimInnerDia = 0;     // D2
    double rootDia = 0;         // df
    double holeDia = 0;         // d0
    double hubLength = 0;       // L
    double faceWidth = 0;       // b
    double webThickness = 0;    // C
    double fillet = 0;          // r
    double boreChamfer = 0;     // c1
    double hubChamfer = 0;      // c2
    double rimChamfer = 0;      // c3
    int holeCount = 0;          // n
    double keywayDepth = 0;     // t
    double keywayWidth = 0;     // w
    int fullSection = 1;
};

void DrawWebWheelBody(const ads_point base, const ads_point sideCentre, const WebBodyParams& p);
// As the wheel, without the root line of the section (the sprocket's rim draws it).
void DrawWebSprocketBody(const ads_point base, const ads_point sideCentre, const WebBodyParams& p);
