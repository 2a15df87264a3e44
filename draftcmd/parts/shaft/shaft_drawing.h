// A shaft drawn from its design record: the segments one after the other along +X from
// the left end, the axis line, everything but dimensions gathered into one anonymous
// block turned to the shaft's direction, the record written onto the block, and the
// spline label (when the shaft has one) dragged into place by the user.
#pragma once

#include "ads/resbuf.h"

// `record` starts at its 1011 position; `alsoTurn` (may be null) is a set of further
// entities turned with the shaft; `opCode` is passed to every segment. 1 when the shaft
// was drawn and the record written; 0 otherwise (segments drawn so far stay as loose
// entities).
int DrawShaftFromRecord(const resbuf* record, const ads_name alsoTurn, int opCode);
