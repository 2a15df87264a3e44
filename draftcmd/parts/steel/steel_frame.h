// A rectangular frame of four angle or channel members, each its own steel part
// reference: the left and top members drawn with their named edges, the right and bottom
// ones their mirror copies.
#pragma once

#include "ads/resbuf.h"

// Corner p, frame length along +X and width along -Y, orientation 1 to 4 (2 mirrors the
// frame about its left edge, 3 about its top edge, 4 turns it by 180 degrees about p);
// the section is the current angle (channel false) or channel. The members are
// "angle_steel_main" or "channel_steel_main" references with the type code "-1".
void DrawSteelFrame(const ads_point corner, double length, double width, int orientation, bool channel);
