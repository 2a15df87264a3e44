// qdn_angle_steel: an angle section chosen in its dialog from the angle tables and placed
// by a point as a main view, made into one steel part reference.
#pragma once

#include <array>

#include "dcl/tile_functions.h"

// LISP function (placement kind, type code text, orientation, reference edge, layer
// name, layer colour, thick and thin colour); returns quietly.
int qdn_angle_steel();

// Dialog actions: the equal ("same_side") or unequal ("not_same") table, the thickness
// groups of the picked row with its hole gauges, and OK.
void LoadAngleTable(ads_hdlg dialog, bool equalLegs);
void FillAngleThicknessList(ads_hdlg dialog, int row);
void OnAngleAccept(ads_callback_packet* packet);

// The hole arrangement of a type code: 1 hole in the horizontal leg (17-20), 2 in the
// vertical leg (21-24), 3 both (25-28), 4 two in the vertical leg (29), else 0.
int HoleArrangementOfCode(int code);
// The dialog tiles a type code greys out (null entries unused).
std::array<const wchar_t*, 3> DisabledTilesOfCode(int code);
