// The values of a spur (or helical) gear as its dialogs collect them: the tooth and view
// values of the main dialog and the hub values of the structure dialog, per member of the
// gear family (the tooth rim alone and body types 3 to 7).
#pragma once

#include "ads/resbuf.h"
#include "draftcmd/parts/rim_hub_profiles.h"

struct SpurGearParams {
    double transverseModule = 0;  // the module typed divided by cos(helix angle)
    double teeth = 0;             // whole for the body types, any real for the tooth rim
    double addendumCoef = 0;      // typed, times cos(helix angle)
    double clearanceCoef = 0;     // typed, times cos(helix angle)
    double helixAngle = 0;        // radians
    int extraValue6 = 0;
    int extraValue7 = 0;
    double faceWidth = 0;
    double tipChamfer = 0;
    double shiftCoef = 0;
    int withDims = 1;
    int withSideView = 0;
    int mainViewForm = 1;  // 1 full section; type 3: 2 half section, 3 outside; types 4-7: else outside
    int sideViewForm = 0;  // tooth rim: 1 full side view, else half
    int withCenterLines = 1;
    int noHidden = 1;
    int pickAt = 1;     // 1 left end, 2 right end, 3 middle of the rim (tooth rim: "left" 1 or 0)
    int toothForm = 0;  // tooth rim: 0 section, 1 outside view, else neither
    int dialogFile = -1;
    resbuf* gearXData = nullptr;

    GearRimValues Rim() const {
        GearRimValues rim;
        rim.shiftCoef = shiftCoef;
        rim.transverseModule = transverseModule;
        rim.teeth = teeth;
        rim.addendumCoef = addendumCoef;
        rim.clearanceCoef = clearanceCoef;
        rim.faceWidth = faceWidth;
        rim.tipChamfer = tipChamfer;
        return rim;
    }
};

struct SpurGearHubParams {
    double boreDia = 0, hubDia = 0, hubLength = 0, boreChamfer = 0, hubChamfer = 0, hubFillet = 0;
    double screwDia = 0, screwPos = 0, keywayDepth = 0, keywayWidth = 0;
    double holeCircleDia = 0, rimInnerDia = 0, webThickness = 0, holeDia = 0, rimChamfer = 0, webFillet = 0;
    int holeCount = 0;
};
