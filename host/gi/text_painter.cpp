// Text painting: the model decides where each character goes and how big it is; the font
// only gives the glyph's shape. Glyphs are scaled so that Latin capitals and CJK
// ideographs reach the text height from the baseline.
#include "gi/text_painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "gi/page_parts.h"
#include "gi/stroke_paths.h"
#include "gi/text_metrics.h"
#include "gi/work_threads.h"

namespace gi {
namespace {

// Ink measures of a font at size 1 (y down as cairo gives them).
struct FontCalibration {
    double capHeight = 0.7;       // height of "H" above the baseline
    double ideographTop = 0.85;   // top of an ideograph above the baseline
    double ideographBottom = 0.1; // bottom of an ideograph below the baseline
};

// Glyph measures are taken at this size and scaled down, so that no rounding of small
// sizes creeps in.
constexpr double kMeasureSize = 256.0;

struct GlyphMeasure {
    double xAdvance = 0.0;
    double yBearing = 0.0;
    double height = 0.0;
    bool blank = false;  // no ink at all (a space)
    bool oneGlyph = false;  // the character is one glyph of the face: this one
    unsigned long index = 0;
};

// Measures of a glyph at size 1, and its index in the face when it is one glyph. The
// context's font face must be selected.
GlyphMeasure measureGlyph(cairo_t* cr, const char* utf8) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_font_size(cr, kMeasureSize);
    cairo_text_extents_t e;
    cairo_text_extents(cr, utf8, &e);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    const bool one = cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), 0.0, 0.0, utf8, -1, &glyphs, &count,
                                                      nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
                     count == 1;
    const unsigned long index = one ? glyphs[0].index : 0;
    cairo_glyph_free(glyphs);
    cairo_restore(cr);
    return {e.x_advance / kMeasureSize, e.y_bearing / kMeasureSize, e.height / kMeasureSize,
            e.width <= 0.0 && e.height <= 0.0, one, index};
}

FontCalibration calibrate(cairo_t* cr) {
    FontCalibration c;
    const GlyphMeasure capital = measureGlyph(cr, "H");
    if (capital.height > 0)
        c.capHeight = -capital.yBearing;
    const GlyphMeasure ideograph = measureGlyph(cr, "\xE4\xB8\xAD");
    if (ideograph.height > 0) {
        c.ideographTop = -ideograph.yBearing;
        c.ideographBottom = ideograph.yBearing + ideograph.height;
    }
    return c;
}

// Measured in the family's own face (a page's compact face holds only the page's
// characters).
const FontCalibration& calibrationFor(cairo_t* cr, const std::string& family) {
    static std::mutex lock;
    static std::map<std::string, FontCalibration> cache;
    std::lock_guard<std::mutex> guard(lock);
    auto it = cache.find(family);
    if (it == cache.end()) {
        cairo_save(cr);
        cairo_select_font_face(cr, family.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        it = cache.emplace(family, calibrate(cr)).first;
        cairo_restore(cr);
    }
    return it->second;
}

// Measures of a glyph of the family's own face (selected on the context), taken once per
// character: the texts of a drawing show the same characters over and over.
GlyphMeasure familyGlyph(cairo_t* cr, const std::string& family, char32_t ch, const std::string& utf8) {
    static std::mutex lock;
    static std::map<std::string, std::unordered_map<char32_t, GlyphMeasure>> cache;
    {
        std::lock_guard<std::mutex> guard(lock);
        const auto known = cache[family].find(ch);
        if (known != cache[family].end())
            return known->second;
    }
    const GlyphMeasure measure = measureGlyph(cr, utf8.c_str());
    std::lock_guard<std::mutex> guard(lock);
    cache[family].emplace(ch, measure);
    return measure;
}

// Measures of the glyphs of a face given by the caller (a page's font), kept on the face
// itself so that they go with it.
GlyphMeasure faceGlyph(cairo_t* cr, cairo_font_face_t* face, char32_t ch, const std::string& utf8) {
    using Measures = std::unordered_map<char32_t, GlyphMeasure>;
    static const cairo_user_data_key_t kMeasures{};
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    auto* measures = static_cast<Measures*>(cairo_font_face_get_user_data(face, &kMeasures));
    if (!measures) {
        measures = new Measures;
        if (cairo_font_face_set_user_data(face, &kMeasures, measures,
                                          [](void* m) { delete static_cast<Measures*>(m); }) != CAIRO_STATUS_SUCCESS) {
            delete measures;
            return measureGlyph(cr, utf8.c_str());
        }
    }
    const auto known = measures->find(ch);
    if (known != measures->end())
        return known->second;
    return measures->emplace(ch, measureGlyph(cr, utf8.c_str())).first->second;
}

// Characters the font lacks, drawn with a look-alike.
wchar_t displayCharacter(wchar_t ch) {
    return ch == L'\u2300' ? L'\u2205' : ch;
}

// The character shown for ch: no character (beyond Unicode, a surrogate) or a
// noncharacter (U+FDD0..U+FDEF, the last two of each plane), which cairo refuses as
// text, is shown as U+FFFD.
char32_t shownCharacter(wchar_t ch) {
    auto c = static_cast<uint32_t>(displayCharacter(ch));
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE)
        c = 0xFFFD;
    return c;
}

std::string toUtf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// FreeType refuses glyphs of much more than 2^15 pixels per em; cairo then puts the
// context in an error state and the whole picture is lost. Larger glyphs (a close zoom on
// a text) are drawn as their outline taken at a moderate size and scaled up.
constexpr double kLargestRasterGlyph = 16384.0;
constexpr double kOutlineSize = 1024.0;

bool fitsRaster(const cairo_matrix_t& m) {
    return std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx)) <= kLargestRasterGlyph;
}

// Draws one glyph whose glyph space (size 1) maps to the picture by m, as its outline.
// The context's font size must be 1.
void showGlyphOutline(cairo_t* cr, const cairo_matrix_t& m, const std::string& utf8) {
    cairo_identity_matrix(cr);
    cairo_set_font_size(cr, kOutlineSize);
    cairo_new_path(cr);
    cairo_move_to(cr, 0.0, 0.0);
    cairo_text_path(cr, utf8.c_str());
    cairo_path_t* outline = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_set_font_size(cr, 1.0);
    cairo_matrix_t scaled = m;
    cairo_matrix_scale(&scaled, 1.0 / kOutlineSize, 1.0 / kOutlineSize);
    cairo_set_matrix(cr, &scaled);
    cairo_append_path(cr, outline);
    cairo_fill(cr);
    cairo_path_destroy(outline);
}

// A picture coordinate as cairo keeps a path's points: to the nearest 1/256 unit.
double onCairoGrid(double v) { return std::nearbyint(v * 256.0) / 256.0; }

// Glyphs that share one glyph-space-to-picture shape (all but the offset), shown by one
// call: a page gets one text run for them instead of a text object per glyph.
class GlyphRun {
public:
    GlyphRun(cairo_t* cr, PageParts* page, Rgb color) : m_cr(cr), m_page(page), m_color(color) {}
    ~GlyphRun() { flush(); }

    // Adds the glyph of the font's face whose glyph space maps to the picture by m.
    void add(const cairo_matrix_t& m, unsigned long index) {
        if (!m_glyphs.empty() && !(m.xx == m_first.xx && m.xy == m_first.xy && m.yx == m_first.yx &&
                                   m.yy == m_first.yy))
            flush();
        if (m_glyphs.empty())
            m_first = m;
        // The glyph's origin in the first glyph's glyph space.
        const double dx = m.x0 - m_first.x0, dy = m.y0 - m_first.y0;
        const double det = m_first.xx * m_first.yy - m_first.xy * m_first.yx;
        double gx = (m_first.yy * dx - m_first.xy * dy) / det;
        double gy = (m_first.xx * dy - m_first.yx * dx) / det;
        // Glyphs of one baseline stay on it exactly, so that a run needs no vertical moves.
        if (std::fabs(gy) < 1e-9 * (1.0 + std::fabs(gx)))
            gy = 0.0;
        m_glyphs.push_back({index, gx, gy});
    }

    void flush() {
        if (m_glyphs.empty())
            return;
        if (m_page) {
            std::vector<RunGlyph> glyphs;
            glyphs.reserve(m_glyphs.size());
            for (const cairo_glyph_t& g : m_glyphs) glyphs.push_back({g.index, g.x, g.y});
            const GlyphMatrix m{m_first.xx, m_first.yx, m_first.xy, m_first.yy, m_first.x0, m_first.y0};
            m_page->showGlyphs(m_cr, cairo_get_font_face(m_cr), m, std::move(glyphs), m_color);
            m_glyphs.clear();
            return;
        }
        cairo_set_matrix(m_cr, &m_first);
        cairo_show_glyphs(m_cr, m_glyphs.data(), static_cast<int>(m_glyphs.size()));
        cairo_new_path(m_cr);
        m_glyphs.clear();
    }

private:
    cairo_t* m_cr;
    PageParts* m_page;
    Rgb m_color;
    cairo_matrix_t m_first{};
    std::vector<cairo_glyph_t> m_glyphs;
};

}  // namespace

std::vector<char32_t> shownCharacters(const std::vector<RecordedPrimitive>& record,
                                      std::vector<std::vector<PlacedChar>>* layouts) {
    // The texts are laid out side by side, then their characters gathered.
    std::vector<std::vector<PlacedChar>> laidOut(record.size());
    constexpr size_t kLeastPerThread = 2048;
    inParts(record.size(), kLeastPerThread, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            const RecordedPrimitive& p = record[i];
            if (p.kind == PrimitiveKind::Text && p.height > 0.0)
                laidOut[i] = layoutText(p.text, p.height, p.widthFactor, p.raw);
        }
    });
    std::vector<char32_t> shown;
    std::vector<bool> seen(0x110000);  // every character shownCharacter gives
    for (const std::vector<PlacedChar>& placed : laidOut) {
        for (const PlacedChar& c : placed) {
            if (characterClass(c.ch) == CharClass::None || c.advance <= 0.0)
                continue;
            const char32_t ch = shownCharacter(c.ch);
            if (!seen[ch]) {
                seen[ch] = true;
                shown.push_back(ch);
            }
        }
    }
    if (layouts)
        *layouts = std::move(laidOut);
    std::sort(shown.begin(), shown.end());
    return shown;
}

void paintText(cairo_t* cr, const RecordedPrimitive& p, const ViewMapping& map, Rgb color,
               double decorationWidth, const std::string& fontFamily, cairo_font_face_t* face,
               PageParts* pageParts, const std::vector<PlacedChar>* laidOut) {
    const std::vector<PlacedChar> ownLayout =
        laidOut ? std::vector<PlacedChar>() : layoutText(p.text, p.height, p.widthFactor, p.raw);
    const std::vector<PlacedChar>& placed = laidOut ? *laidOut : ownLayout;
    if (placed.empty() || p.height <= 0.0)
        return;

    cairo_save(cr);
    if (face)
        cairo_set_font_face(cr, face);
    else
        cairo_select_font_face(cr, fontFamily.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    // Outlines as designed: no snapping of metrics or shapes to the pixel grid.
    cairo_font_options_t* fontOptions = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(fontOptions, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(fontOptions, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, fontOptions);
    cairo_font_options_destroy(fontOptions);
    cairo_set_font_size(cr, 1.0);
    const FontCalibration& cal = calibrationFor(cr, fontFamily);
    cairo_set_source_rgb(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0);

    // Text frame (u along the baseline, v up) to picture.
    const AcGePoint2d origin = map.toPicture(p.origin);
    const double a11 = p.xAxis.x * map.scale, a21 = -p.xAxis.y * map.scale;
    const double a12 = p.yAxis.x * map.scale, a22 = -p.yAxis.y * map.scale;
    const double slant = std::tan(p.oblique);

    // Glyphs of one shape are shown as one run: a page gets one text object for them, an
    // image one look-up of the scaled font instead of one a glyph.
    const bool vector = isVectorTarget(cr);
    PageParts* page = vector ? pageParts : nullptr;
    GlyphRun run(cr, page, color);

    for (const PlacedChar& c : placed) {
        if (characterClass(c.ch) == CharClass::None || c.advance <= 0.0)
            continue;
        const bool wide = characterClass(c.ch) == CharClass::Wide;
        const double inkHeight = wide ? cal.ideographTop + cal.ideographBottom : cal.capHeight;
        const double fontSize = p.height / std::max(inkHeight, 1e-6);
        const double lift = wide ? cal.ideographBottom * fontSize : 0.0;
        const char32_t shown = shownCharacter(c.ch);
        const std::string utf8 = toUtf8(shown);

        const GlyphMeasure glyph = face ? faceGlyph(cr, face, shown, utf8) : familyGlyph(cr, fontFamily, shown, utf8);
        if (glyph.blank)  // nothing to show: a page gets no text object for it
            continue;
        double sx = fontSize * p.widthFactor;
        const double natural = glyph.xAdvance * sx;
        if (natural > c.advance && natural > 0.0)
            sx *= c.advance / natural;
        const double dx = c.x + (c.advance - glyph.xAdvance * sx) / 2.0;

        // Glyph space (x right, y down, size 1) to text frame: u = sx gx - fontSize slant gy + dx
        // + lift slant, v = -fontSize gy + lift.
        const double g11 = sx, g12 = -fontSize * slant, g13 = dx + lift * slant;
        const double g21 = 0.0, g22 = -fontSize, g23 = lift;
        cairo_matrix_t m;
        m.xx = a11 * g11 + a12 * g21;
        m.xy = a11 * g12 + a12 * g22;
        m.yx = a21 * g11 + a22 * g21;
        m.yy = a21 * g12 + a22 * g22;
        m.x0 = origin.x + a11 * g13 + a12 * g23;
        m.y0 = origin.y + a21 * g13 + a22 * g23;
        // A degenerate or non-finite glyph matrix draws nothing (and would put the
        // context in an error state).
        if (std::fabs(m.xx * m.yy - m.xy * m.yx) < 1e-18 || !std::isfinite(m.xx * m.yy - m.xy * m.yx) ||
            !std::isfinite(m.x0) || !std::isfinite(m.y0))
            continue;
        if (!fitsRaster(m)) {
            run.flush();
            if (page) page->beforeCairoPaints(cr);
            showGlyphOutline(cr, m, utf8);
        } else if (vector && glyph.oneGlyph) {
            run.add(m, glyph.index);
        } else if (glyph.oneGlyph) {
            // Placed where its text would be shown: at the current point, which cairo keeps
            // on its grid of 1/256 pixel.
            m.x0 = onCairoGrid(m.x0);
            m.y0 = onCairoGrid(m.y0);
            run.add(m, glyph.index);
        } else {
            run.flush();
            if (page) page->beforeCairoPaints(cr);
            cairo_set_matrix(cr, &m);
            cairo_move_to(cr, 0.0, 0.0);
            cairo_show_text(cr, utf8.c_str());
            cairo_new_path(cr);
        }
    }
    run.flush();

    // Decorations: lines in the text frame, drawn in picture space.
    const bool decorated = p.underlined || p.overlined ||
                           std::any_of(placed.begin(), placed.end(), [](const PlacedChar& c) { return c.underline || c.overline; });
    if (page && decorated) page->beforeCairoPaints(cr);
    if (decorated) {
        cairo_identity_matrix(cr);
        cairo_set_line_width(cr, decorationWidth);
        auto line = [&](double u0, double u1, double v) {
            cairo_move_to(cr, origin.x + a11 * u0 + a12 * v, origin.y + a21 * u0 + a22 * v);
            cairo_line_to(cr, origin.x + a11 * u1 + a12 * v, origin.y + a21 * u1 + a22 * v);
        };
        for (const PlacedChar& c : placed) {
            if (c.underline || p.underlined)
                line(c.x, c.x + c.advance, kUnderlineOffset * p.height);
            if (c.overline || p.overlined)
                line(c.x, c.x + c.advance, kOverlineOffset * p.height);
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace gi
