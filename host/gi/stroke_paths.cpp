// Renderer paths and stroke runs (see stroke_paths.h).
#include "gi/stroke_paths.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "gi/page_parts.h"

namespace gi {

void setSourceColor(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

bool isVectorTarget(cairo_t* cr) {
    const cairo_surface_type_t type = cairo_surface_get_type(cairo_get_target(cr));
    return type == CAIRO_SURFACE_TYPE_PDF || type == CAIRO_SURFACE_TYPE_SVG;
}

void PathTarget::moveTo(double x, double y) {
    if (m_text) m_text->moveTo(x, y);
    else cairo_move_to(m_cr, x, y);
}

void PathTarget::lineTo(double x, double y) {
    if (m_text) m_text->lineTo(x, y);
    else cairo_line_to(m_cr, x, y);
}

void PathTarget::curveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
    if (m_text) m_text->curveTo(x1, y1, x2, y2, x3, y3);
    else cairo_curve_to(m_cr, x1, y1, x2, y2, x3, y3);
}

void PathTarget::closePath() {
    if (m_text) m_text->closePath();
    else cairo_close_path(m_cr);
}

std::optional<AcGePoint2d> PathTarget::currentPoint() const {
    if (m_text)
        return m_text->hasCurrentPoint() ? std::optional(AcGePoint2d(m_text->currentX(), m_text->currentY()))
                                         : std::nullopt;
    if (!cairo_has_current_point(m_cr))
        return std::nullopt;
    double x = 0.0, y = 0.0;
    cairo_get_current_point(m_cr, &x, &y);
    return AcGePoint2d(x, y);
}

void PathTarget::endOutline() {
    if (m_text) m_text->endLine();
}

void addChain(PathTarget path, const ViewMapping& map, const OutlineChain& chain, bool join) {
    addChain(path, map, chain.points, chain.closed, join);
}

void addChain(PathTarget path, const ViewMapping& map, const std::vector<AcGePoint3d>& points, bool closed,
              bool join) {
    if (points.empty())
        return;
    const AcGePoint2d first = map.toPicture(points.front());
    // An open chain that starts where the path stands goes on from there (cairo keeps path
    // points to 1/256 of a unit).
    constexpr double kSamePoint = 1.0 / 512.0;
    const std::optional<AcGePoint2d> at =
        join && !closed && points.size() > 1 ? path.currentPoint() : std::nullopt;
    if (!(at && std::fabs(at->x - first.x) < kSamePoint && std::fabs(at->y - first.y) < kSamePoint))
        path.moveTo(first.x, first.y);
    if (points.size() == 1) {
        path.lineTo(first.x, first.y);  // a dot, shown by the round cap
    }
    for (size_t i = 1; i < points.size(); ++i) {
        const AcGePoint2d q = map.toPicture(points[i]);
        path.lineTo(q.x, q.y);
    }
    if (closed)
        path.closePath();
    path.endOutline();
}

void addArcCurves(PathTarget path, const ViewMapping& map, const RecordedPrimitive& arc, bool closeAlways,
                  double largestPiece) {
    // The arc in the picture: O + cos t X + sin t Y, the mapping being affine.
    const AcGePoint2d o = map.toPicture(arc.origin);
    const double xx = arc.xAxis.x * map.scale, xy = -arc.xAxis.y * map.scale;
    const double yx = arc.yAxis.x * map.scale, yy = -arc.yAxis.y * map.scale;
    // The point and the tangent at the angle whose cosine and sine are c and s.
    auto point = [&](double c, double s) { return AcGePoint2d(o.x + c * xx + s * yx, o.y + c * xy + s * yy); };
    auto tangent = [&](double c, double s) { return AcGePoint2d(-s * xx + c * yx, -s * xy + c * yy); };
    const bool circle = arc.isCircle();
    const double sweep = circle ? 2.0 * std::numbers::pi : arc.sweep;
    const int pieces = std::max(1, static_cast<int>(std::ceil(sweep / largestPiece - 1e-9)));
    const double step = sweep / pieces;
    const double handle = 4.0 / 3.0 * std::tan(step / 4.0);

    double ca = std::cos(0.0), sa = std::sin(0.0);  // each piece's start, its end's next
    const AcGePoint2d start = point(ca, sa);
    path.moveTo(start.x, start.y);
    for (int i = 0; i < pieces; ++i) {
        const double b = step * (i + 1);
        const double cb = std::cos(b), sb = std::sin(b);
        const AcGePoint2d pa = point(ca, sa), pb = point(cb, sb), ta = tangent(ca, sa), tb = tangent(cb, sb);
        path.curveTo(pa.x + handle * ta.x, pa.y + handle * ta.y, pb.x - handle * tb.x, pb.y - handle * tb.y, pb.x,
                     pb.y);
        ca = cb;
        sa = sb;
    }
    if (!circle && arc.arcType == kAcGiArcSector)
        path.lineTo(o.x, o.y);
    if (circle || closeAlways || arc.arcType == kAcGiArcSector || arc.arcType == kAcGiArcChord)
        path.closePath();
    path.endOutline();
}

std::optional<std::pair<AcGePoint2d, AcGePoint2d>> clipInfiniteLine(const AcGePoint2d& a, const AcGePoint2d& b,
                                                                   bool ray, double x0, double y0, double x1,
                                                                   double y1) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    if (dx == 0.0 && dy == 0.0)
        return std::nullopt;
    // The line is a + t (b - a); each side of the rectangle bounds t from one side.
    double lo = ray ? 0.0 : -HUGE_VAL, hi = HUGE_VAL;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - x0, x1 - a.x, a.y - y0, y1 - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return std::nullopt;  // parallel to this side and outside it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            lo = std::max(lo, t);
        else
            hi = std::min(hi, t);
    }
    if (!(lo <= hi) || !std::isfinite(lo) || !std::isfinite(hi))
        return std::nullopt;
    return std::make_pair(AcGePoint2d(a.x + lo * dx, a.y + lo * dy), AcGePoint2d(a.x + hi * dx, a.y + hi * dy));
}

void StrokeRun::begin(const StrokeStyle& style) {
    if (m_batch && m_style && *m_style == style)
        return;
    flush();
    setSourceColor(m_cr, style.color);
    cairo_set_line_width(m_cr, style.width);
    cairo_set_dash(m_cr, style.dashes.empty() ? nullptr : style.dashes.data(), static_cast<int>(style.dashes.size()),
                   style.dashOffset);
    m_style = style;
}

void StrokeRun::end() {
    m_pending = true;
    // A run of very many outlines is stroked in parts: a page keeps a copy of each stroked
    // path whole until it is written, and parts this long add nothing to the page's time.
    constexpr int kMostOutlines = 10000;
    if (!m_batch || ++m_outlines >= kMostOutlines) {
        const std::optional<StrokeStyle> style = m_style;
        flush();
        if (m_batch && style) begin(*style);
    }
}

void StrokeRun::beforeCairoPaints() {
    if (m_page) m_page->beforeCairoPaints(m_cr);
}

void StrokeRun::flush() {
    if (m_page && !m_text.empty()) {
        std::string path = m_text.take();
        if (m_pending) m_page->stroke(m_cr, std::move(path));
    } else if (m_pending && !m_page) {
        cairo_stroke(m_cr);
    }
    m_pending = false;
    m_outlines = 0;
    // What is painted next may change the source colour and line state.
    m_style.reset();
}

}  // namespace gi
