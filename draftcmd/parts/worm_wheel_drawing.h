// The worm wheel as a full axial section: the toothed rim (throat and root arcs about the
// worm's axis) on a hub with a web, fastened by connecting holes, rim and hub hatched in
// opposite directions; one anonymous block carrying the record under "qdn_worm_wheel",
// then turned by the user, or dimensioned. Points relative to the wheel's centre P, x
// along the wheel's axis, y towards the worm.
#pragma once

#include "ads/resbuf.h"

// The tooth zone (throat, root, outer chamfers, the worm's pitch arc) mirrored about the
// axis; a = centre distance (d0 + d1w) / 2.
void DrawWormWheelToothZone(const ads_point P, double d0, double d1w, double de, double Ra, double Rf, double b2,
                            double d11);
// Draws from the worm wheel dialog's state; the record (1011 P, 1013 direction, 1070 kind,
// the named items, the two flags) is taken. "数据错误." in an alert and nothing drawn when
// the values give no wheel.
void DrawWormWheel(resbuf* record, double d0, double d1w, double Ra, double Rf, double b2);
