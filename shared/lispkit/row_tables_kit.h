// Lookups in tables held as chains of text lines (5005 items, one row per item, words
// separated by blanks). LookupByNumberColumn and LookupByRangeColumn read a header line
// of column captions first; the other two have no header and count rows from 0.
#pragma once

#include "ads/resbuf.h"

// The row whose word 1 lies within 1e-4 of `key`, in the column whose caption's integer
// value lies within 1e-4 of `column` (caption i labels row word i + 1). 1 with the cell
// text and the row's position (the header being 0), or 0; a header without that caption
// is alerted ("没有该栏数据.").
int LookupByNumberColumn(double key, double column, const resbuf* table, int& rowIndex, ACHAR* output);
// The first row with word 1 < value <= word 2, in the column whose caption equals the
// text ignoring case (caption i labels row word i + 2). Otherwise as above.
int LookupByRangeColumn(double value, const ACHAR* caption, const resbuf* table, int& rowIndex, ACHAR* output);
// The first row whose word 1 lies within 1e-4 of the key: 1 with a new copy of its word 2
// (LookupRowLine: of the whole row), which the caller releases with free(); else 0.
int LookupRowSecondWord(double key, const resbuf* rows, int& rowIndex, ACHAR** newText);
int LookupRowLine(double key, const resbuf* rows, int& rowIndex, ACHAR** newText);
