// Word-level editing of text lines with one record per line. A line ends at a line feed
// or at its end; words are separated by runs of blanks (code 32 only; tabs belong to
// words); leading blanks are skipped; words count from 1. A word number past the last
// word addresses the end of the line (before its line feed). The line buffers are
// changed in place and must have room for the result.
#pragma once

#include "base/platform_types.h"

// Word n into output (empty when the line has fewer words); 1.
int GetNthWord(const ACHAR* line, int n, ACHAR* output);
// The line from the start of word n to its end, the line feed excluded; 1.
int GetLineTail(const ACHAR* line, int n, ACHAR* output);
// Everything before word n, the text, everything after word n; 1.
int ReplaceNthWord(ACHAR* line, int n, const ACHAR* text);
// The text and one blank go before word n; 1.
int InsertNthWord(ACHAR* line, int n, const ACHAR* text);
// Word n is removed, the blanks around it stay; 1.
int DeleteNthWord(ACHAR* line, int n);
int CountBlanks(const ACHAR* text);
