// Text and path helpers of the kit over wide-character buffers (the caller's output
// buffers must be large enough), a double polar step, and the LISP function that trims
// a character from both ends of a text.
#pragma once

#include "ads/resbuf.h"

// Cuts the trailing run of c in place and returns a pointer past the leading run; null
// for a null or empty text.
ACHAR* TrimChar(ACHAR* text, ACHAR c);
// The text without its trailing run of c, into output; 1 (an empty or null text gives an
// empty output), 0 with an empty output when no room could be had.
int TrimTrailingCharCopy(const ACHAR* text, ACHAR c, ACHAR* output);
// The text after the last "\" or "/" (the whole path when there is none); 1.
int GetFileNamePart(const ACHAR* path, ACHAR* output);
// The path cut at its last "\" or "/" (empty when there is none); 0 for an empty path.
int GetPathFolderKit(const ACHAR* path, ACHAR* output);
// The name between the last two separators; 0 (output untouched) with fewer than two.
int GetLastFolderName(const ACHAR* path, ACHAR* output);
// A short title from the last 11 characters of a path: the text after a separator among
// them (or all 11) less its last four characters (the extension). Returns output.
ACHAR* ShortFileTitle(const ACHAR* path, ACHAR* output);
// The point reached from base by angle1/distance1 and then angle2/distance2.
void PolarTwice(const ads_point base, double angle1, double distance1, double angle2, double distance2,
                ads_point result);

// LISP: (text trim-character-text) -> the text with that character trimmed from both
// ends; no value when an argument is missing, not a text or empty. Always RTNORM.
int LispTrimChar();
