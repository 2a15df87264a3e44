// The stroke font of the preview numbers: each glyph a set of polylines on a grid of
// sixths of the text height (x along the text, y up from the base line), and the
// advance to the next character in heights.
#pragma once

#include <vector>

struct StrokeGlyph {
    // Polylines of grid points (x, y), each drawn as consecutive segments.
    std::vector<std::vector<std::pair<int, int>>> strokes;
    double advance = 1.0;  // in text heights
};

// The glyph of a character; characters outside the font give no strokes and advance 1.
const StrokeGlyph& StrokeGlyphOf(wchar_t ch);
// The grid position k (0..6) in text heights, with the font's rounded factors.
double StrokeGridStep(int k);
