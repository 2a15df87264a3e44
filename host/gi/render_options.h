// What a rendering is asked for: output format, size, the world window shown, the
// background, and how the traits of each primitive become a colour, a line width and a
// dash pattern (ByLayer and ByBlock resolution is the caller's, through resolveStyle).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ge/point2d.h"
#include "gi/aci_colors.h"
#include "gi/recorded_primitive.h"

namespace gi {

// Tiff is an uncompressed RGB image, as the plotter's raster device writes it.
enum class RenderFormat { Png, Svg, Pdf, Tiff };

// The format named by a file's extension (.png, .svg, .pdf, any case); none otherwise.
HOST_API std::optional<RenderFormat> renderFormatForPath(const std::string& path);

// How one primitive is drawn.
struct ResolvedStyle {
    bool visible = true;
    int colorIndex = 7;
    int trueColor = -1;  // 0xRRGGBB drawn as it is, instead of the index; -1 none
    double lineWeightMm = 0.25;
    // Dash pattern in drawing units, as linetypes give it: positive dashes, negative gaps,
    // 0 dots. Empty is a continuous line.
    std::vector<double> dashes;
    // Whether the faces and edges of a shell that carry colours of their own are drawn in
    // them; a plot style that draws every colour in one (monochrome) turns it off, and they
    // take the primitive's colour.
    bool ownFaceColors = true;
};

struct RenderOptions {
    // The world window shown (plan view); when absent, the extents of the primitives with
    // a margin of 5 % on each side.
    std::optional<std::pair<AcGePoint2d, AcGePoint2d>> window;
    // Size of the picture: pixels for PNG, points for SVG and PDF. A zero height follows
    // the window's aspect.
    int width = 1200;
    int height = 0;
    // SVG and PDF: the page size in points, which then wins over width and height (a
    // drawing printed at a scale).
    std::optional<std::pair<double, double>> pagePoints;
    Rgb background{255, 255, 255};
    // Line widths: a lineweight in millimetres times unitsPerMm, at least minLineWidth.
    // Zero unitsPerMm takes 96 dpi for PNG and 72 dpi for SVG and PDF.
    double unitsPerMm = 0.0;
    double minLineWidth = 1.0;
    // Turns traits into a style; the default draws colour 0 and 256 as 7, lineweights
    // below zero as 0.25 mm, every linetype continuous.
    std::function<ResolvedStyle(const PrimitiveTraits&)> resolveStyle;
    // Font family used for every character of every text.
    std::string fontFamily = "WenQuanYi Micro Hei";
};

HOST_API ResolvedStyle defaultResolvedStyle(const PrimitiveTraits& traits);

// On paper (a page at the drawing's scale) the thinnest line is as wide as the smallest
// lineweight, in millimetres: a picture's minimum of one point would widen 0.25 mm lines
// to 0.35 mm.
inline constexpr double kThinnestPaperLineMm = 0.13;

}  // namespace gi
