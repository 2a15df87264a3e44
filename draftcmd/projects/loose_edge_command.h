// c:ZBBSB: a fold edge of a panel outline drawn with lines turned back into a loose edge,
// in the drawing (FoldEdgeToLooseEdge, the outline's lines selected by the user) or inside
// a block reference (its definition edited, the end lines moved to layer qdn_base).
#pragma once

#include "ads/resbuf.h"

void FoldEdgeToLooseEdge(const ads_name edge);

int ZBBSB();
