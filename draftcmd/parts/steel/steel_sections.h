// The section views of angle, channel and I-steel drawn from the current sections: the
// outline with its toe and root fillets (the host's FILLET by entity), hatched when asked
// with the holes of the section's hole arrangement left open, turned or mirrored by the
// orientation. The lines are drawn loose; the caller makes them into the part reference.
#pragma once

#include "ads/resbuf.h"

// Toe and root thickness of a flange falling 1:slope from the web (channel 10, I-steel 6)
// over the run e: (slope t - e) / slope and (slope t + e) / slope.
struct FlangeThickness {
    double toe, root;
};
FlangeThickness SlopedFlange(double t, double e, double slope);

// The angle section at p: b1 up, b2 to the right; orientation 2 mirrors about the vertical
// through p, 3 about the horizontal, 4 turns by 180 degrees. Hatched with the holes of
// arrangements 1 (horizontal leg at a'), 2 (vertical leg at a'), 3 (both) or 4 (vertical
// leg at a' and a' + a2).
void DrawAngleSection(const ads_point p, int orientation, bool hatched);
// The channel section; placement 2 and 3 shift p up by h/2 and h; mirror 2 mirrors about
// the web's outer face. Hatched with the holes of arrangement 1 (one web hole at mid-height)
// or 2 (a hole through each flange at a, two web holes at a1 from the outer flange faces).
void DrawChannelSection(const ads_point basePoint, int mirror, int placement, bool hatched);
// The I-steel section about its vertical axis through p; placement as for the channel.
void DrawIsteelSection(const ads_point basePoint, int placement, bool hatched);

// The hatch prompts (spacing <2> times the drawing scale, angle <45>) and "._HATCH" "U"
// over the set, in the hatch style.
void HatchSteelSection(const ads_name boundary);
