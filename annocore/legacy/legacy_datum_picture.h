// The older datum symbol as a list of primitives, for its draw and its explode alike:
// leader, foot bar (shape 1), circle, bar (shape 3) or target circle with its diameter
// (shape 4), the texts, and the arrowhead (every shape but 1). Texts stay horizontal
// whatever the leader's direction; each is squeezed to fit its circle's chord.
#pragma once

#include "annocore/legacy/legacy_datum_data.h"
#include "annocore/legacy/legacy_primitives.h"

// The width factors of the text and (shape 4 only, else untouched) of the sub-text from
// the measured widths: the style's own factor when a text fits the chord of its circle
// at its height, reduced in proportion when it does not. 0 when the style's factor
// could not be read (styleFactor below 0). A chord without a real length (texts taller
// than the circle) leaves the style's factor.
double DatumTextWidthFactors(const LegacyDatumData& data, double styleFactor, double& subFactor);
// One factor for both texts from their character counts, for first-format symbols read
// without the marker.
double DatumTextWidthFactorByCount(const LegacyDatumData& data, double styleFactor);
// The characters a text counts for: its length, less 2 when it holds "%%".
int DatumCharacterCount(const std::wstring& text);

// The picture; byCount places the texts by character count instead of by the measured
// widths (first-format symbols read without the marker).
LegacyPicture DatumPicture(const LegacyDatumData& data, bool byCount, double textFactor, double subFactor);
