// Painting a record with resolved styles (see renderer_paint.h).
#include "gi/renderer_paint.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>

#include "gi/page_font.h"
#include "gi/picture_dashes.h"
#include "gi/primitive_queries.h"
#include "gi/text_painter.h"
#include "gi/work_threads.h"

namespace gi {
namespace {

std::mutex textPainting;

// What a resolved style depends on.
using StyleKey = std::tuple<Adesk::UInt16, Adesk::Int32, AcDbObjectId, AcDbObjectId, double, int>;

StyleKey styleKey(const PrimitiveTraits& t) {
    return {t.color, t.trueColor, t.layerId, t.lineTypeId, t.lineTypeScale, t.lineWeight};
}

void paintShell(cairo_t* cr, StrokeRun& strokes, const RecordedPrimitive& p, const ViewMapping& map,
                const StrokeStyle& stroke, bool filled, bool ownFaceColors, Rgb background) {
    if (filled) {
        strokes.flush();
        strokes.beforeCairoPaints();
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
                setSourceColor(cr, ownFaceColors && faceIndex < p.faceColors.size()
                                       ? aciColorOnBackground(p.faceColors[faceIndex], background)
                                       : stroke.color);
            addChain(PathTarget(cr), map, chain);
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
            if (ownFaceColors && edge < p.edgeColors.size())
                s.color = aciColorOnBackground(p.edgeColors[edge], background);
            strokes.begin(s);
            const AcGePoint2d a = map.toPicture(p.points[p.faceList[i + 1 + k]]);
            const AcGePoint2d b = map.toPicture(p.points[p.faceList[i + 1 + (k + 1) % n]]);
            PathTarget path = strokes.path();
            path.moveTo(a.x, a.y);
            path.lineTo(b.x, b.y);
            path.endOutline();
            strokes.end();
        }
        i += 1 + n;
    }
}

// The box of what the primitive shows, without its line's width; none for infinite lines
// and primitives that show nothing.
std::optional<PictureRect> pictureBox(const RecordedPrimitive& p, const std::optional<WorldExtents>& e,
                                      const ViewMapping& map) {
    if (p.kind == PrimitiveKind::Xline || p.kind == PrimitiveKind::Ray)
        return std::nullopt;
    if (!e)
        return std::nullopt;
    const AcGePoint2d a = map.toPicture(e->min), b = map.toPicture(e->max);
    return PictureRect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The box widened to where the primitive may leave ink: a line's caps and antialiasing
// reach half its width and a pixel beyond its outline; a text's glyphs may reach below
// its baseline and lean out of its box.
std::optional<PictureRect> inkReach(const RecordedPrimitive& p, const std::optional<PictureRect>& box,
                                    const ViewMapping& map, double lineWidth) {
    if (!box)
        return std::nullopt;
    double pad = lineWidth / 2.0 + 1.0;
    if (p.kind == PrimitiveKind::Text)
        pad += std::fabs(p.height * p.yAxis.length() * map.scale) * (2.0 + std::fabs(std::tan(p.oblique)));
    if (!std::isfinite(pad))
        return std::nullopt;
    return PictureRect{box->x0 - pad, box->y0 - pad, box->x1 + pad, box->y1 + pad};
}

// Primitives a thread takes at least, where the work of each is a box or a style's copy.
constexpr size_t kLeastPerThread = 4096;

}  // namespace

double pictureArcTolerance(double radius) {
    constexpr double kChordError = 1.0 / 64.0;
    const double chords = radius * (1.0 - std::cos(kArcStep / 2.0));
    return std::isfinite(chords) ? std::max(kChordError, chords) : kChordError;
}

std::vector<std::optional<WorldExtents>> extentsOfEach(const std::vector<RecordedPrimitive>& record) {
    std::vector<std::optional<WorldExtents>> extents(record.size());
    inParts(record.size(), kLeastPerThread, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) extents[i] = primitiveExtents(record[i]);
    });
    return extents;
}

std::vector<PaintStyle> resolvePaintStyles(const std::vector<RecordedPrimitive>& record, const ViewMapping& map,
                                           const RenderOptions& options, bool image,
                                           const std::vector<std::optional<WorldExtents>>* extents) {
    const double unitsPerMm = options.unitsPerMm > 0.0 ? options.unitsPerMm : 96.0 / 25.4;
    // An image's dot is a pixel long, so that it shows one of full ink.
    const double leastDot = image ? 1.0 : kDotLength;
    // Each distinct style resolved once, here (a drawing's resolution opens its layers and
    // linetypes); the primitives' copies and boxes are then made side by side.
    std::map<StyleKey, size_t> known;
    std::vector<PaintStyle> distinct;
    std::vector<size_t> styleOf(record.size());
    for (size_t i = 0; i < record.size(); ++i) {
        const RecordedPrimitive& p = record[i];
        const StyleKey key = styleKey(p.traits);
        if (i > 0 && key == styleKey(record[i - 1].traits)) {  // most follow one of their style
            styleOf[i] = styleOf[i - 1];
            continue;
        }
        auto [it, fresh] = known.try_emplace(key, distinct.size());
        styleOf[i] = it->second;
        if (fresh) {
            const ResolvedStyle style =
                options.resolveStyle ? options.resolveStyle(p.traits) : defaultResolvedStyle(p.traits);
            PaintStyle& paint = distinct.emplace_back();
            paint.visible = style.visible;
            paint.ownFaceColors = style.ownFaceColors;
            paint.stroke.color = style.trueColor >= 0
                                     ? Rgb{static_cast<Adesk::UInt8>(style.trueColor >> 16),
                                           static_cast<Adesk::UInt8>(style.trueColor >> 8),
                                           static_cast<Adesk::UInt8>(style.trueColor)}
                                     : aciColorOnBackground(style.colorIndex, options.background);
            paint.stroke.width = std::max(options.minLineWidth, style.lineWeightMm * unitsPerMm);
            PictureDashes dashes = pictureDashes(style.dashes, p.traits.lineTypeScale, map.scale, paint.stroke.width, leastDot);
            paint.stroke.dashes = std::move(dashes.lengths);
            paint.stroke.dashOffset = dashes.offset;
        }
    }
    std::vector<PaintStyle> styles(record.size());
    inParts(record.size(), kLeastPerThread, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            const RecordedPrimitive& p = record[i];
            PaintStyle& style = styles[i];
            style = distinct[styleOf[i]];
            style.box = pictureBox(p, extents ? (*extents)[i] : primitiveExtents(p), map);
            style.reach = inkReach(p, style.box, map, style.stroke.width);
        }
    });
    return styles;
}

void paintResolved(cairo_t* cr, const std::vector<RecordedPrimitive>& record, const std::vector<PaintStyle>& styles,
                   const ViewMapping& map, const RenderOptions& options, const std::optional<PictureRect>& picture,
                   const std::vector<size_t>* only, PageParts* pageParts) {
    double clipX0, clipY0, clipX1, clipY1;
    cairo_clip_extents(cr, &clipX0, &clipY0, &clipX1, &clipY1);
    const PictureRect lines = picture.value_or(PictureRect{clipX0, clipY0, clipX1, clipY1});
    // Vector pages take arcs as curves and one stroke per run of like outlines; raster
    // pictures stroke each flattened outline on its own.
    const bool vector = isVectorTarget(cr);

    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    StrokeRun strokes(cr, vector, vector ? pageParts : nullptr);
    // A PDF page embeds the font its text is shown in: a font cut to the page's characters
    // keeps that to the outlines shown.
    cairo_font_face_t* pageFace = nullptr;
    std::vector<std::vector<PlacedChar>> layouts;  // of the page's texts, taken once
    if (cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_PDF) {
        const std::vector<char32_t> shown = shownCharacters(record, &layouts);
        if (!shown.empty())
            pageFace = compactFontFace(options.fontFamily, shown);
    }
    // Arcs go to cairo as curves: a page keeps them so, an image has them flattened at the
    // arc's tolerance (pictureArcTolerance), which cairo strokes without a join at every
    // point, several times faster than chords of the same precision. Pieces of an eighth
    // of a turn stray from the arc by far less than that tolerance.
    const double defaultTolerance = cairo_get_tolerance(cr);
    auto addOutlines = [&](PathTarget path, const RecordedPrimitive& p, bool closeAll, bool join) {
        if (p.kind == PrimitiveKind::Arc) {
            addArcCurves(path, map, p, closeAll, vector ? std::numbers::pi / 2.0 : std::numbers::pi / 4.0);
            return;
        }
        if (p.kind == PrimitiveKind::Polyline || p.kind == PrimitiveKind::Polygon) {
            addChain(path, map, p.points, p.kind == PrimitiveKind::Polygon || closeAll, join);
            return;
        }
        for (OutlineChain c : primitiveOutlines(p)) {
            c.closed = c.closed || closeAll;
            addChain(path, map, c, join);
        }
    };
    // Texts wait while what follows them has their colour, and are then painted together:
    // paint of one opaque colour looks the same in any order, a page keeps one stroke for
    // a run of outlines that texts interrupt, and the parts of an image painted side by
    // side take turns for their texts once a batch rather than once a text (cairo's fonts
    // are not safe for glyphs shown on several threads at once: a scaled font can be
    // destroyed while another thread's glyph cache holds it). On an image, held texts wait
    // no longer than the end of the block of primitives (in drawing order) where the first
    // of them came: the bands take their turns all along, not all at once at their ends,
    // and each band paints them where one pass over the whole picture does.
    constexpr size_t kTextBlock = 2048;
    std::vector<size_t> heldTexts;
    std::vector<std::vector<PlacedChar>> heldLayouts;  // an image's, of the held texts
    Rgb heldColor{};
    size_t heldBlock = 0;
    auto paintHeldTexts = [&] {
        if (heldTexts.empty())
            return;
        strokes.flush();  // painting a text starts a path of its own
        // An image's texts are laid out before the turn is taken, so that the turn is short.
        if (layouts.empty())
            for (size_t index : heldTexts) {
                const RecordedPrimitive& p = record[index];
                heldLayouts.push_back(layoutText(p.text, p.height, p.widthFactor, p.raw));
            }
        std::lock_guard<std::mutex> oneAtATime(textPainting);
        for (size_t k = 0; k < heldTexts.size(); ++k) {
            const size_t index = heldTexts[k];
            const RecordedPrimitive& p = record[index];
            paintText(cr, p, map, styles[index].stroke.color,
                      std::max(options.minLineWidth, 0.05 * p.height * map.scale), options.fontFamily, pageFace,
                      vector ? pageParts : nullptr, layouts.empty() ? &heldLayouts[k] : &layouts[index]);
        }
        heldTexts.clear();
        heldLayouts.clear();
    };
    auto sameColor = [](Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    const size_t count = only ? only->size() : record.size();
    for (size_t at = 0; at < count; ++at) {
        const size_t index = only ? (*only)[at] : at;
        const RecordedPrimitive& p = record[index];
        const PaintStyle& style = styles[index];
        if (!style.visible)
            continue;
        const StrokeStyle& stroke = style.stroke;
        const bool filled = p.traits.fillType == kAcGiFillAlways;

        // What lies wholly outside the clip shows nothing.
        const std::optional<PictureRect>& reach = style.reach;
        if (reach && (reach->x1 < clipX0 || reach->x0 > clipX1 || reach->y1 < clipY0 || reach->y0 > clipY1))
            continue;

        // Held texts go first when something of another colour follows (a shell may have
        // colours of its own).
        if (!heldTexts.empty() && (!sameColor(stroke.color, heldColor) || p.kind == PrimitiveKind::Shell ||
                                   (!vector && index / kTextBlock != heldBlock)))
            paintHeldTexts();
        if (p.kind == PrimitiveKind::Text) {
            if (heldTexts.empty())
                heldBlock = index / kTextBlock;
            heldTexts.push_back(index);
            heldColor = stroke.color;
            continue;
        }

        // On an image, an outline that fits in one pixel shows as a dot that covers what
        // its line would: as wide as the line and the outline together.
        const std::optional<PictureRect>& box = style.box;
        if (!vector && box && p.kind != PrimitiveKind::Text && p.kind != PrimitiveKind::Shell &&
            box->x1 - box->x0 <= 1.0 && box->y1 - box->y0 <= 1.0) {
            StrokeStyle dot = stroke;
            dot.width += std::max(box->x1 - box->x0, box->y1 - box->y0);
            strokes.begin(dot);
            const double x = (box->x0 + box->x1) / 2.0, y = (box->y0 + box->y1) / 2.0;
            PathTarget path = strokes.path();
            path.moveTo(x, y);
            path.lineTo(x, y);
            path.endOutline();
            strokes.end();
            continue;
        }

        switch (p.kind) {
        case PrimitiveKind::Text:  // held above
            break;
        case PrimitiveKind::Shell:
            paintShell(cr, strokes, p, map, stroke, filled, style.ownFaceColors, options.background);
            break;
        case PrimitiveKind::Xline:
        case PrimitiveKind::Ray: {
            // Cut to the picture, widened by the line's width so that its caps stay outside.
            const double pad = stroke.width;
            const auto part = clipInfiniteLine(map.toPicture(p.points[0]), map.toPicture(p.points[1]),
                                               p.kind == PrimitiveKind::Ray, lines.x0 - pad, lines.y0 - pad,
                                               lines.x1 + pad, lines.y1 + pad);
            if (!part)
                break;
            strokes.begin(stroke);
            PathTarget path = strokes.path();
            path.moveTo(part->first.x, part->first.y);
            path.lineTo(part->second.x, part->second.y);
            path.endOutline();
            strokes.end();
            break;
        }
        case PrimitiveKind::Polyline:
        case PrimitiveKind::Polygon:
        case PrimitiveKind::Arc: {
            const bool arcOnImage = !vector && p.kind == PrimitiveKind::Arc;
            if (arcOnImage) {
                const double radius = std::max(p.xAxis.length(), p.yAxis.length()) * map.scale;
                cairo_set_tolerance(cr, pictureArcTolerance(radius));
            }
            if (filled && p.kind != PrimitiveKind::Polyline) {
                strokes.flush();
                strokes.beforeCairoPaints();
                setSourceColor(cr, stroke.color);
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                addOutlines(PathTarget(cr), p, true, false);
                cairo_fill(cr);
            }
            strokes.begin(stroke);
            addOutlines(strokes.path(), p, false, vector && stroke.dashes.empty());
            strokes.end();  // stroked at once on an image
            if (arcOnImage)
                cairo_set_tolerance(cr, defaultTolerance);
            break;
        }
        }
    }
    paintHeldTexts();
    strokes.flush();
    cairo_restore(cr);
    if (pageFace)
        cairo_font_face_destroy(pageFace);
}

}  // namespace gi
