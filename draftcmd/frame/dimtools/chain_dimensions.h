// Chain dimensions: points picked in order, one dimension line, each dimension continued
// from the one before; in the dotted mode a dot (block "KVDOTARR") stands wherever two
// dimensions meet and arrows only at the chain's outer ends.
#pragma once

#include "ads/resbuf.h"

enum class ChainTerminators { Current = 0, DotsBetween = 1 };

// The chain from its points (a resbuf chain whose first item must be a point), the
// dimension line location and the host's kind word ("HOR", "VER", "ALI" or what the user
// typed). 1 once drawn; 0 when the first item is no point or the dot block cannot be
// inserted (nothing drawn).
int DrawChainDimensions(const resbuf* points, const ads_point location, const wchar_t* kind, ChainTerminators mode);
// Asks the points (marked while picking), the location and the kind, then draws.
void PickChainDimensionPoints(ChainTerminators mode);

int ZRVyzjt();
int ZRVyzyd();
