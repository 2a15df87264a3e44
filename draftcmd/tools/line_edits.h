// Short edits of lines and selections: the lines' ends at elevation 0 (c:ZO), two lines
// made to meet at their intersection (c:WQ), a selection joined into polylines whose
// ends meet within 50 units (c:WE), picked objects moved sideways by an offset distance
// (c:GE: an OFFSET copy to the side the user shows, the original erased), and mirroring with the source erased
// (c:ERY) or kept (c:ERN), the mirror line from the user.
#pragma once

#include "ads/resbuf.h"

// Moves the end of the line from `start` to `end` that lies towards the corner onto it:
// the end point when the corner lies ahead of the start, else the start.
void MeetAtCorner(ads_point start, ads_point end, const ads_point corner);

int ZO();
int WQ();
int WE();
int GE();
int ERY();
int ERN();
