// Setters for the current colour, layer and text style (through commands or system
// variables), the check of the layer and colour arguments of the suite's LISP
// functions, a text width measured with a temporary TEXT entity, and a pause for an
// integer.
#pragma once

#include <cstddef>

#include "ads/resbuf.h"

// "_COLOR" with the index.
void CmdColor(int color);
// The colour held by a colour system variable made current: BYBLOCK for 0, BYLAYER for
// 256, else the index; nothing when the variable cannot be read.
void CmdColorFromVar(const ACHAR* variable);
// LISP: (name-of-colour-variable) -> as CmdColorFromVar; RTNORM.
int LispColorFromVar();
// 0 and 256 through the COLOR command, other colours by setting CECOLOR.
void SetCurrentColor(int color);
// Makes the layer (with the colour) current and the entity colour BYLAYER; nothing for
// colour 0.
void CmdLayerColor(const ACHAR* layer, int color);
// Makes the layer current, creating it when missing; a frozen or off layer is left alone.
void SetCurrentLayer(const ACHAR* layer);
// Creates the layer when missing; the current layer stays.
void EnsureLayer(const ACHAR* layer);
// TEXTSTYLE to the style when it exists.
void SetCurrentTextStyle(const ACHAR* style);
// Creates the style "HZ" (txt with the big font hztxt) when missing; TEXTSTYLE to "hz".
void EnsureHzTextStyle();
// The arguments (layer name, colour as a short or "byblock"/"bylayer", two shorts): 1 and
// the values, or 0 after the message of the first fault. The layer name comes from a LISP
// program, so it is copied only when it fits the caller's buffer of layerSize characters
// (terminator included); a longer one is refused as a bad first argument.
int ParseLayerColorArgs(const resbuf* args, ACHAR* layer, size_t layerSize, int& layerColor, int& first, int& second);
template <size_t N>
int ParseLayerColorArgs(const resbuf* args, ACHAR (&layer)[N], int& layerColor, int& first, int& second) {
    return ParseLayerColorArgs(args, layer, N, layerColor, first, second);
}
// The width of the text at the height, measured with a temporary right-justified TEXT at
// the origin; 0.0 when no text entity was made.
double MeasureTextWidthKit(const ACHAR* text, double height);
// Prints the message and waits for an integer; 1 when one was given.
int PauseForInteger(const ACHAR* message);
