// Paths of the renderer on a cairo context: chains of points, arcs as cubic curves,
// infinite lines cut to the picture, and the stroke runs that stroke them. On a vector
// surface (PDF, SVG) outlines that share one stroke state are collected on one path and
// stroked once, so a page holds one stroke per run of like primitives; on a raster
// surface each outline is stroked on its own, as it always was. A PDF page the renderer
// makes itself takes its strokes' paths as its own text (gi/page_parts.h) instead of
// through cairo. Internal to the renderer.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "gi/aci_colors.h"
#include "gi/pdf_path_text.h"
#include "gi/primitive_queries.h"
#include "gi/recorded_primitive.h"
#include "gi/view_mapping.h"

typedef struct _cairo cairo_t;

namespace gi {

// How an outline is stroked: colour, width, dashes and the dashes' offset in picture
// units (cairo's form).
struct StrokeStyle {
    Rgb color;
    double width = 1.0;
    std::vector<double> dashes;
    double dashOffset = 0.0;

    bool operator==(const StrokeStyle& other) const {
        return color.r == other.color.r && color.g == other.color.g && color.b == other.color.b &&
               width == other.width && dashes == other.dashes && dashOffset == other.dashOffset;
    }
};

class PageParts;

void setSourceColor(cairo_t* cr, Rgb color);

// Where an outline's path goes: the context's path, or a page's own path text.
class PathTarget {
public:
    explicit PathTarget(cairo_t* cr) : m_cr(cr) {}
    explicit PathTarget(PdfPathText* text) : m_text(text) {}

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    void closePath();
    // The current point, when the path has one.
    std::optional<AcGePoint2d> currentPoint() const;
    // Marks the end of an outline (a page's text starts a new line).
    void endOutline();

private:
    cairo_t* m_cr = nullptr;
    PdfPathText* m_text = nullptr;
};

// True when the context draws onto a PDF or SVG surface.
bool isVectorTarget(cairo_t* cr);

// Adds the chain as a new sub-path (a single point as a dot shown by the round cap). With
// join, an open chain that starts where the path stands continues its sub-path instead
// (with round caps and joins this looks the same; dashed lines must not join, as their
// pattern starts again at each sub-path).
void addChain(PathTarget path, const ViewMapping& map, const OutlineChain& chain, bool join = false);
void addChain(PathTarget path, const ViewMapping& map, const std::vector<AcGePoint3d>& points, bool closed,
              bool join = false);

// Adds an arc primitive as a new sub-path of cubic curves (at most a quarter turn each),
// closed for a circle, a sector (through the centre) or a chord.
void addArcCurves(PathTarget path, const ViewMapping& map, const RecordedPrimitive& arc, bool closeAlways = false,
                  double largestPiece = 3.141592653589793 / 2.0);

// The part of an xline (both ways from a through b) or a ray (from a through b) inside the
// rectangle [x0, x1] x [y0, y1]; none when it misses the rectangle or a equals b.
std::optional<std::pair<AcGePoint2d, AcGePoint2d>> clipInfiniteLine(const AcGePoint2d& a, const AcGePoint2d& b,
                                                                   bool ray, double x0, double y0, double x1,
                                                                   double y1);

// Strokes outlines: begin() with the style, add the outline's sub-paths to path(), end().
// Between runs, and before anything else is painted, flush() strokes what is collected.
// With page strokes (a batch on a PDF page the renderer makes), the paths are the page's
// own text and cairo strokes a stand-in in their place.
class StrokeRun {
public:
    StrokeRun(cairo_t* cr, bool batch, PageParts* page = nullptr) : m_cr(cr), m_batch(batch), m_page(page) {}
    ~StrokeRun() { flush(); }
    StrokeRun(const StrokeRun&) = delete;
    StrokeRun& operator=(const StrokeRun&) = delete;

    void begin(const StrokeStyle& style);
    PathTarget path() { return m_page ? PathTarget(&m_text) : PathTarget(m_cr); }
    void end();
    void flush();
    // Before a fill or anything else painted through cairo itself: page parts waiting for
    // their stand-in get it first.
    void beforeCairoPaints();

private:
    cairo_t* m_cr;
    bool m_batch;
    PageParts* m_page;
    PdfPathText m_text;  // the run's paths, with page strokes
    bool m_pending = false;
    int m_outlines = 0;  // collected since the last stroke
    std::optional<StrokeStyle> m_style;
};

}  // namespace gi
