// The straight bevel gear as a full axial section: the upper half constructed, the lower
// half mirrored about the gear axis. Points relative to the cone apex P, x along the gear
// axis pointing from the gear towards the apex (the gear lies at negative x), y the
// distance from the axis. Body type 1 has a web and a hub standing out in front of it,
// type 2 is a solid body with a short hub behind it. The section is hatched and becomes
// one anonymous block carrying the gear's record under "qdn_cone_gear", then turned by
// the user about the apex, or left unturned and dimensioned.
#pragma once

#include <optional>

#include "ads/resbuf.h"
#include "draftcmd/parts/part_points.h"

// The tooth zone's points: pitch, tip and root at the large end (A, T, Rt), the pitch
// point at the small end (A′), tip and root there (Ts, Rs), and the apexes of the tip and
// root cones on the axis (Tc, Rc). Directions in radians: of the pitch line from the apex
// (180° − δ), of the tip and root lines (180° − δa, 180° − δf).
struct BevelToothPoints {
    PlanePoint A, T, Rt, smallPitch, Ts, Rs, Tc, Rc;
};
std::optional<BevelToothPoints> ComputeBevelToothPoints(double R, double b, double pitchDirection,
                                                        double tipDirection, double rootDirection, double ha,
                                                        double hf);

// Draws and mirrors the tooth zone with the large-end addendum and dedendum of the
// gear pair dialog.
void DrawBevelToothZone(const ads_point P, double R, double b, double pitchDirection, double tipDirection,
                        double rootDirection);

// The record (1011 apex, 1013 direction, 1070 body type, the structure items, the gear
// items, the "same" and "add_dim" shorts) is taken: freed with the block's data, or at once
// when its values give no gear ("数据错误." in an alert). Angles in radians.
void DrawWebbedBevelGear(resbuf* record, double R, double b, double delta, double deltaA, double deltaF);
void DrawSolidBevelGear(resbuf* record, double R, double b, double delta, double deltaA, double deltaF);
