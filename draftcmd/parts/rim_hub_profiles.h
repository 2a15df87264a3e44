// The toothed rim of a spur gear in front view (mirrored about the axis), its side-view
// circles, and one quarter of the hub body profile of a gear or sprocket: the pieces the
// gear and sprocket drawings combine into their views. Points are relative to a base
// point, x along the axis, y radial.
#pragma once

#include "ads/resbuf.h"

// The rim values of a spur gear (module and coefficients already the transverse ones).
struct GearRimValues {
    double shiftCoef = 0;         // x
    double transverseModule = 0;  // m
    double teeth = 0;             // z (the tooth rim takes any real)
    double addendumCoef = 1;      // ha
    double clearanceCoef = 0.25;  // c
    double faceWidth = 0;         // b
    double tipChamfer = 0;        // ch, 45 degrees at the tip edges

    double PitchRadius() const { return transverseModule * teeth / 2.0; }
    double TipRadius() const { return PitchRadius() + transverseModule * (addendumCoef + shiftCoef); }
    double RootRadius() const { return PitchRadius() - transverseModule * (addendumCoef + clearanceCoef - shiftCoef); }
};

// Rim faces, tip chamfers, tip line (and, when asked, the root line) and pitch line of the
// upper half from the base point on the axis at the rim's left face, then mirrored about
// the axis (originals kept).
void DrawGearRimMirrored(const ads_point base, const GearRimValues& rim, int noHidden, bool withRootLine = false);
// Tip, root and pitch circles about the side-view centre, full or as right halves; centre
// lines, and with half circles the symmetry marks.
void DrawGearSideCircles(const ads_point centre, const GearRimValues& rim, int noHidden, int withCenterLines,
                         int fullCircles);
// From the bore chamfer up the hub's end face, over the hub chamfer, along the hub, round
// the fillet and up the rim face at offset a to the rim diameter.
void DrawHubQuarterProfile(const ads_point base, double boreDia, double hubDia, double rimDia, double boreChamfer,
                           double hubChamfer, double rimFaceOffset, double hubFillet, int noHidden);
