// Readers of a dimension's text: the first multiline text in the dimension's block.
#pragma once

#include <cstddef>

#include "ads/resbuf.h"

// 0 when there is none.
double GetDimensionTextHeight(const ads_name dimension);
double GetDimensionTextRotation(const ads_name dimension);
// The longest contents read; the caller's buffer holds this many characters plus the end.
constexpr size_t kDimensionTextChars = 503;

// The contents (at most kDimensionTextChars of them) less their leading four-character
// format code (contents of four characters or fewer are copied whole) into the buffer;
// 1 when read, else 0 ("").
int GetDimensionTextContents(const ads_name dimension, ACHAR* text);
