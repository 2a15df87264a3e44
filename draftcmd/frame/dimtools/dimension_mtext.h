// The text a dimension shows: the first MTEXT of its block definition.
#pragma once

#include "ads/resbuf.h"

enum class DimensionMTextLookup { Found, NoMText, NoBlock };

// By the block name in group 2 of the dimension's list; walks the block's entities from
// its first one.
DimensionMTextLookup LookUpDimensionMText(const resbuf* dimension, ads_name mtext);
// The same from the entity; "\nBlock data error." when the block is missing.
bool FindDimensionMText(const ads_name dimension, ads_name mtext);
