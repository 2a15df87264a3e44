// c:CFTC: the housing drawing cut by layer into the sixteen block files of the ceramic
// sheets (one per agreed layer, and the whole housing without dimensions and multiline
// texts). The written objects are brought back, so the drawing stays as it was.
#pragma once

int CFTC();
