// Turns the temporary pieces of a simple balloon into the finished leader once the
// balloon position is picked: the leader line from the picked start, a filled dot at the
// start made as an anonymous block reference, and the balloon group beside the leader
// end, all tied together by their links.
#pragma once

#include "ge/point3d.h"

// Expects the session's temporary set (leader line, spare line, dot polyline) and leader
// start; with fewer than three pieces nothing is drawn.
void CompleteSimpleBalloonLeader(const AcGePoint3d& balloonPoint);
