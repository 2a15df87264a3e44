// A linetype's dash pattern as cairo strokes it with round caps: lengths in picture units,
// alternating on and off, and the offset the pattern starts at. Internal to the renderer.
#pragma once

#include <vector>

namespace gi {

struct PictureDashes {
    std::vector<double> lengths;  // empty: a continuous line
    double offset = 0.0;
};

// The length a page's dot is stroked with: cairo drops a dash of length 0 from pages and
// images alike, and a round cap on this length prints the dot.
inline constexpr double kDotLength = 0.01;

// Dashes in drawing units (positive dashes, negative gaps, 0 dots), times the entity's
// linetype scale and the picture's scale, for a line lineWidth wide. A round cap reaches
// half the width beyond each end of a dash: each dash is stroked shorter by the width and
// its gaps longer by as much, so that its ink covers the linetype's length, and a dot
// prints as a round dot as wide as the line (stroked leastDot long), centred where the
// linetype puts it. A gap shows at least the line's width; a pattern shorter than two
// widths is drawn continuous.
PictureDashes pictureDashes(const std::vector<double>& dashes, double lineTypeScale, double scale, double lineWidth,
                            double leastDot = kDotLength);

}  // namespace gi
