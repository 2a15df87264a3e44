// Parts of a PDF page that the renderer writes itself: strokes' paths and texts' glyph
// runs. cairo prints every number of a page through a general number formatter and
// passes over each operation twice when the page is finished; for a page of a large
// drawing that is most of its time. Here cairo strokes a small stand-in path in each
// part's place (for a stroke in its state: colour, width, dashes, caps), so that it writes
// that state and keeps the order of everything painted, and the finished page's contents
// get each part in its stand-in's place. The glyphs of the texts are shown to cairo once
// each, between two marks, after everything else (showGlyphKey): cairo embeds them in its
// fonts, and the codes it writes for them there are the codes the texts are written with;
// the key itself leaves the page. Internal to the renderer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gi/aci_colors.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_font_face cairo_font_face_t;

namespace gi {

// A glyph of a run: its index in the font and its origin in the run's glyph space.
struct RunGlyph {
    unsigned long index;
    double x, y;
};

// Glyph space (x right, y down, size 1) to the picture, as a cairo matrix holds it.
struct GlyphMatrix {
    double xx, yx, xy, yy, x0, y0;
};

class PageParts {
public:
    PageParts() = default;
    ~PageParts();
    PageParts(const PageParts&) = delete;
    PageParts& operator=(const PageParts&) = delete;

    // Strokes the stand-in on the context in its current stroke state; path (operators
    // without the stroke) takes its place in the page.
    void stroke(cairo_t* cr, std::string path);
    // Shows the glyphs of face, filled in colour, in the page's own text. Runs that follow
    // one another share one stand-in, stroked when something else is painted: call
    // beforeCairoPaints before painting through cairo itself.
    void showGlyphs(cairo_t* cr, cairo_font_face_t* face, const GlyphMatrix& m, std::vector<RunGlyph> glyphs,
                    Rgb color);
    void beforeCairoPaints(cairo_t* cr);
    // Shows every glyph of the page's own texts once, between the key's marks; after
    // everything else is painted.
    void showGlyphKey(cairo_t* cr);
    size_t count() const { return m_parts.size(); }

    // The data of a page's contents with the stand-ins it holds replaced, the next of the
    // parts for each, in order, and the glyph key taken out; none when it holds no
    // stand-in.
    std::optional<std::string> replaceIn(std::string_view contents);
    // Whether every part has taken its stand-in's place, no more stand-ins were found than
    // there are parts, and the glyph key told the code of every glyph.
    bool allReplaced() const { return !m_failed && m_next == m_parts.size() && m_keyRead == m_keyShown; }

private:
    struct TextRun {
        size_t face;
        GlyphMatrix m;
        std::vector<RunGlyph> glyphs;
        Rgb color;
    };
    struct Part {
        std::string path;            // a stroke's path
        size_t firstText = 0;        // or text runs [firstText, endText)
        size_t endText = 0;
    };
    struct FaceGlyphs {
        cairo_font_face_t* face;
        std::vector<unsigned long> glyphs;                 // in the order of first use
        std::unordered_map<unsigned long, size_t> place;   // glyph index to its place
        std::vector<std::pair<std::string, std::string>> codes;  // per place: font name, code
    };

    void standIn(cairo_t* cr, int pattern);
    bool readGlyphKey(std::string_view key);
    // The text runs [first, end) as one text object.
    void appendTexts(std::string& out, size_t first, size_t end) const;
    // The text runs [from, end) of the object of runs from first on, as one pass writes them.
    void appendRuns(std::string& out, size_t from, size_t end, size_t first) const;

    std::vector<Part> m_parts;
    std::vector<TextRun> m_texts;
    std::vector<FaceGlyphs> m_faces;
    bool m_textsOpen = false;  // the last part takes more text runs
    bool m_keyShown = false;
    bool m_keyRead = false;
    size_t m_next = 0;
    bool m_failed = false;
};

}  // namespace gi
