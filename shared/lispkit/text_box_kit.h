// A text centred in a rectangle and narrowed (by its width factor, the height kept) when
// it would not fit, drawn through the host's commands, and the text width measured by
// right-justifying the text.
#pragma once

#include "ads/resbuf.h"

// The width of a TEXT (right-justified its groups 10 and 11 span the string); the text
// is left left-aligned at its former start point. 1, or 0 when the entity cannot be read
// or lacks group 10 or 11.
int MeasureTextByJustify(const ads_name text, double& width);
// LISP: (corner width text-height text) -> a box of the width and of height text-height
// + 4 x drawing scale with the text centred and narrowed to width - 4 x scale. RTNORM.
int DrawTextBoxLisp();
// Draws the box (P, width, height) in the thin solid-line layer's colour and centres the
// text in it, narrowed to `room`; 1.
int DrawTextBox(const ads_point corner, double boxWidth, double boxHeight, double room, double textHeight,
                const ACHAR* text);
// As DrawTextBox without the rectangle; with flag 0 the fitted text is moved to start
// half the spare width (boxWidth - room) right of the box's left edge. 1.
int FitTextInBox(const ads_point corner, double boxWidth, double boxHeight, double room, double textHeight,
                 const ACHAR* text, int flag);
