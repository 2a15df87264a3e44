// Rendering of recorded primitives with cairo (see renderer.h).
#include "gi/renderer.h"
#include "gi/tiff_image.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "gi/page_font.h"
#include "gi/pdf_packing.h"
#include "gi/primitive_queries.h"
#include "gi/stroke_paths.h"
#include "gi/text_painter.h"
#include "win/file_replace.h"

namespace gi {
namespace {

constexpr double kMargin = 0.05;

// Linetype dashes in drawing units to cairo's alternating on/off lengths in picture units.
std::vector<double> pictureDashes(const std::vector<double>& dashes, double lineTypeScale, double scale,
                                  double lineWidth) {
    std::vector<double> out;
    if (dashes.empty())
        return out;
    for (double d : dashes) {
        const double length = std::fabs(d) * lineTypeScale * scale;
        const bool on = d >= 0.0;
        const bool wantOn = out.size() % 2 == 0;
        if (on != wantOn)
            out.push_back(0.0);
        out.push_back(d == 0.0 ? 0.0 : std::max(length, on ? 0.0 : lineWidth));
    }
    if (out.size() % 2 == 1)
        out.push_back(0.0);
    // Patterns too fine to show are drawn continuous.
    double total = 0.0;
    for (double d : out)
        total += d;
    if (total < 2.0 * lineWidth)
        out.clear();
    return out;
}

void paintShell(cairo_t* cr, StrokeRun& strokes, const RecordedPrimitive& p, const ViewMapping& map,
                const StrokeStyle& stroke, bool filled, Rgb background) {
    if (filled) {
        strokes.flush();
        // Each face with the holes that follow it, filled even-odd in its own colour.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        size_t faceIndex = 0;
        for (size_t i = 0; i < p.faceList.size();) {
            const int n = p.faceList[i];
            if (n > 0 && i != 0) {
                cairo_fill(cr);
                ++faceIndex;
            }
            OutlineChain chain;
            chain.closed = true;
            for (int k = 1; k <= std::abs(n); ++k)
                chain.points.push_back(p.points[p.faceList[i + k]]);
            if (n > 0)
                setSourceColor(cr, faceIndex < p.faceColors.size()
                                       ? aciColorOnBackground(p.faceColors[faceIndex], background)
                                       : stroke.color);
            addChain(cr, map, chain);
            i += 1 + std::abs(n);
        }
        cairo_fill(cr);
    }
    size_t edge = 0;
    for (size_t i = 0; i < p.faceList.size();) {
        const int n = std::abs(p.faceList[i]);
        for (int k = 0; k < n; ++k, ++edge) {
            if (edge < p.edgeVisibility.size() && p.edgeVisibility[edge] == kAcGiInvisible)
                continue;
            StrokeStyle s = stroke;
            if (edge < p.edgeColors.size())
                s.color = aciColorOnBackground(p.edgeColors[edge], background);
            strokes.begin(s);
            const AcGePoint2d a = map.toPicture(p.points[p.faceList[i + 1 + k]]);
            const AcGePoint2d b = map.toPicture(p.points[p.faceList[i + 1 + (k + 1) % n]]);
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
            strokes.end();
        }
        i += 1 + n;
    }
}

}  // namespace

std::optional<RenderFormat> renderFormatForPath(const std::string& path) {
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos)
        return std::nullopt;
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == "png")
        return RenderFormat::Png;
    if (ext == "svg")
        return RenderFormat::Svg;
    if (ext == "pdf")
        return RenderFormat::Pdf;
    return std::nullopt;
}

ResolvedStyle defaultResolvedStyle(const PrimitiveTraits& traits) {
    ResolvedStyle s;
    s.colorIndex = (traits.color >= 1 && traits.color <= 255) ? traits.color : 7;
    s.trueColor = traits.trueColor;
    s.lineWeightMm = traits.lineWeight >= 0 ? traits.lineWeight / 100.0 : 0.25;
    return s;
}

std::pair<AcGePoint2d, AcGePoint2d> renderWindow(const std::vector<RecordedPrimitive>& record,
                                                 const RenderOptions& options) {
    if (options.window)
        return *options.window;
    const auto extents = recordExtents(record);
    if (!extents)
        return {AcGePoint2d(0, 0), AcGePoint2d(1, 1)};
    double x0 = extents->min.x, y0 = extents->min.y, x1 = extents->max.x, y1 = extents->max.y;
    // A window with no width or height takes the other side, or one unit.
    const double side = std::max({x1 - x0, y1 - y0, 0.0}) > 0.0 ? std::max(x1 - x0, y1 - y0) : 1.0;
    if (x1 - x0 <= 0.0) { x0 -= side / 2; x1 += side / 2; }
    if (y1 - y0 <= 0.0) { y0 -= side / 2; y1 += side / 2; }
    const double mx = (x1 - x0) * kMargin, my = (y1 - y0) * kMargin;
    return {AcGePoint2d(x0 - mx, y0 - my), AcGePoint2d(x1 + mx, y1 + my)};
}

void paintPrimitives(cairo_t* cr, const std::vector<RecordedPrimitive>& record, const ViewMapping& map,
                     const RenderOptions& options) {
    const double unitsPerMm = options.unitsPerMm > 0.0 ? options.unitsPerMm : 96.0 / 25.4;
    double clipX0, clipY0, clipX1, clipY1;
    cairo_clip_extents(cr, &clipX0, &clipY0, &clipX1, &clipY1);
    // Vector pages take arcs as curves and one stroke per run of like outlines; raster
    // pictures stroke each flattened outline on its own.
    const bool vector = isVectorTarget(cr);

    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    StrokeRun strokes(cr, vector);
    // A PDF page embeds the font its text is shown in: a font cut to the page's characters
    // keeps that to the outlines shown.
    cairo_font_face_t* pageFace = nullptr;
    if (cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_PDF) {
        const std::vector<char32_t> shown = shownCharacters(record);
        if (!shown.empty())
            pageFace = compactFontFace(options.fontFamily, shown);
    }
    auto addOutlines = [&](const RecordedPrimitive& p, bool closeAll, bool join) {
        if (vector && p.kind == PrimitiveKind::Arc) {
            addArcCurves(cr, map, p, closeAll);
            return;
        }
        for (OutlineChain c : primitiveOutlines(p)) {
            c.closed = c.closed || closeAll;
            addChain(cr, map, c, join);
        }
    };
    for (const RecordedPrimitive& p : record) {
        const ResolvedStyle style =
            options.resolveStyle ? options.resolveStyle(p.traits) : defaultResolvedStyle(p.traits);
        if (!style.visible)
            continue;
        StrokeStyle stroke;
        stroke.color = style.trueColor >= 0 ? Rgb{static_cast<Adesk::UInt8>(style.trueColor >> 16),
                                                  static_cast<Adesk::UInt8>(style.trueColor >> 8),
                                                  static_cast<Adesk::UInt8>(style.trueColor)}
                                            : aciColorOnBackground(style.colorIndex, options.background);
        stroke.width = std::max(options.minLineWidth, style.lineWeightMm * unitsPerMm);
        stroke.dashes = pictureDashes(style.dashes, p.traits.lineTypeScale, map.scale, stroke.width);
        const bool filled = p.traits.fillType == kAcGiFillAlways;

        switch (p.kind) {
        case PrimitiveKind::Text:
            strokes.flush();
            paintText(cr, p, map, stroke.color, std::max(options.minLineWidth, 0.05 * p.height * map.scale),
                      options.fontFamily, pageFace);
            break;
        case PrimitiveKind::Shell:
            paintShell(cr, strokes, p, map, stroke, filled, options.background);
            break;
        case PrimitiveKind::Xline:
        case PrimitiveKind::Ray: {
            // Cut to the picture, widened by the line's width so that its caps stay outside.
            const double pad = stroke.width;
            const auto part = clipInfiniteLine(map.toPicture(p.points[0]), map.toPicture(p.points[1]),
                                               p.kind == PrimitiveKind::Ray, clipX0 - pad, clipY0 - pad,
                                               clipX1 + pad, clipY1 + pad);
            if (!part)
                break;
            strokes.begin(stroke);
            cairo_move_to(cr, part->first.x, part->first.y);
            cairo_line_to(cr, part->second.x, part->second.y);
            strokes.end();
            break;
        }
        case PrimitiveKind::Polyline:
        case PrimitiveKind::Polygon:
        case PrimitiveKind::Arc: {
            if (filled && p.kind != PrimitiveKind::Polyline) {
                strokes.flush();
                setSourceColor(cr, stroke.color);
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                addOutlines(p, true, false);
                cairo_fill(cr);
            }
            strokes.begin(stroke);
            addOutlines(p, false, vector && stroke.dashes.empty());
            strokes.end();
            break;
        }
        }
    }
    strokes.flush();
    cairo_restore(cr);
    if (pageFace)
        cairo_font_face_destroy(pageFace);
}

namespace {
cairo_status_t appendToBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}
}  // namespace

bool renderPrimitives(const std::vector<RecordedPrimitive>& record, const std::string& path, RenderFormat format,
                      const RenderOptions& options) {
    const auto [wmin, wmax] = renderWindow(record, options);
    double width = std::clamp(options.width, 1, 20000);
    double height = options.height;
    if (height <= 0) {
        const double aspect = (wmax.y - wmin.y) / std::max(wmax.x - wmin.x, 1e-12);
        height = static_cast<double>(std::lround(width * aspect));
    }
    height = std::clamp(height, 1.0, 20000.0);
    const bool image = format == RenderFormat::Png || format == RenderFormat::Tiff;
    if (options.pagePoints && !image) {
        width = std::clamp(options.pagePoints->first, 1.0, 20000.0);
        height = std::clamp(options.pagePoints->second, 1.0, 20000.0);
    }

    RenderOptions effective = options;
    if (effective.unitsPerMm <= 0.0)
        effective.unitsPerMm = (image ? 96.0 : 72.0) / 25.4;

    // The picture is made in memory and written as a whole, so that a failed write
    // leaves no part of a file and an older picture untouched.
    std::string bytes;
    cairo_surface_t* surface = nullptr;
    switch (format) {
    case RenderFormat::Png:
    case RenderFormat::Tiff:
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height));
        break;
    case RenderFormat::Svg: surface = cairo_svg_surface_create_for_stream(appendToBytes, &bytes, width, height); break;
    case RenderFormat::Pdf: surface = cairo_pdf_surface_create_for_stream(appendToBytes, &bytes, width, height); break;
    }
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_t* cr = cairo_create(surface);
    setSourceColor(cr, options.background);
    cairo_paint(cr);
    paintPrimitives(cr, record, ViewMapping::fit(wmin, wmax, width, height), effective);
    bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    if (format == RenderFormat::Png)
        ok = ok && cairo_surface_write_to_png_stream(surface, appendToBytes, &bytes) == CAIRO_STATUS_SUCCESS;
    if (format == RenderFormat::Tiff && ok) {
        cairo_surface_flush(surface);
        bytes = encodeUncompressedTiff(cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                                       cairo_image_surface_get_height(surface),
                                       cairo_image_surface_get_stride(surface), effective.unitsPerMm * 25.4);
        ok = !bytes.empty();
    }
    cairo_surface_finish(surface);
    ok = ok && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (ok && format == RenderFormat::Pdf)
        bytes = packPdfObjects(bytes);
    return ok && winReplaceNativeFileBytes(path, bytes);
}

}  // namespace gi
