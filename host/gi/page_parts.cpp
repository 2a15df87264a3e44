// Page parts, their stand-ins and the glyph key (see page_parts.h).
#include "gi/page_parts.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <mutex>

#include "gi/pdf_path_text.h"
#include "gi/work_threads.h"

namespace gi {
namespace {

// The stand-ins: open paths of three points at the page's corner. Nothing else the
// renderer gives cairo strokes an open path of three points (text decorations are single
// lines, everything else stroked is a page part), so their operators are found only where
// a stand-in was stroked.
constexpr int kPart = 0, kKeyStart = 1, kKeyEnd = 2;
constexpr std::array<std::array<double, 6>, 3> kStandInPoints = {{
    {0, 0, 1, 1, 0, 1},
    {0, 0, 1, 0, 1, 1},
    {0, 0, 0, 1, 1, 1},
}};
using Tokens = std::array<std::string_view, 10>;
constexpr std::array<Tokens, 3> kStandInTokens = {{
    {"0", "0", "m", "1", "1", "l", "0", "1", "l", "S"},
    {"0", "0", "m", "1", "0", "l", "1", "1", "l", "S"},
    {"0", "0", "m", "0", "1", "l", "1", "1", "l", "S"},
}};

bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// Where the stand-in that starts at `at` ends; none when none starts there.
std::optional<size_t> standInEnd(std::string_view text, size_t at, int pattern) {
    if (at > 0 && !isBlank(text[at - 1]))
        return std::nullopt;
    const Tokens& tokens = kStandInTokens[pattern];
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (k > 0) {
            const size_t before = at;
            while (at < text.size() && isBlank(text[at])) ++at;
            if (at == before)
                return std::nullopt;
        }
        if (text.substr(at, tokens[k].size()) != tokens[k])
            return std::nullopt;
        at += tokens[k].size();
    }
    if (at < text.size() && !isBlank(text[at]))
        return std::nullopt;
    return at;
}

// The first stand-in of the pattern at or after `from`: its start and end.
std::optional<std::pair<size_t, size_t>> findStandIn(std::string_view text, size_t from, int pattern) {
    for (size_t at = text.find('0', from); at != std::string_view::npos; at = text.find('0', at + 1))
        if (const auto end = standInEnd(text, at, pattern))
            return std::pair{at, *end};
    return std::nullopt;
}

bool isDelimiter(char c) { return c == '<' || c == '>' || c == '[' || c == ']' || c == '/' || c == '(' || c == ')'; }

}  // namespace

PageParts::~PageParts() {
    for (FaceGlyphs& f : m_faces) cairo_font_face_destroy(f.face);
}

void PageParts::standIn(cairo_t* cr, int pattern) {
    const auto& p = kStandInPoints[pattern];
    cairo_new_path(cr);
    cairo_move_to(cr, p[0], p[1]);
    cairo_line_to(cr, p[2], p[3]);
    cairo_line_to(cr, p[4], p[5]);
    cairo_stroke(cr);
}

void PageParts::stroke(cairo_t* cr, std::string path) {
    beforeCairoPaints(cr);
    standIn(cr, kPart);
    m_parts.push_back({std::move(path), 0, 0});
}

void PageParts::beforeCairoPaints(cairo_t* cr) {
    if (!m_textsOpen)
        return;
    m_textsOpen = false;
    cairo_save(cr);
    cairo_identity_matrix(cr);  // the stand-in's points as they are
    standIn(cr, kPart);
    cairo_restore(cr);
}

void PageParts::showGlyphs(cairo_t* cr, cairo_font_face_t* face, const GlyphMatrix& m, std::vector<RunGlyph> glyphs,
                           Rgb color) {
    size_t f = 0;
    while (f < m_faces.size() && m_faces[f].face != face) ++f;
    if (f == m_faces.size())
        m_faces.push_back({cairo_font_face_reference(face), {}, {}, {}});
    FaceGlyphs& known = m_faces[f];
    for (const RunGlyph& g : glyphs)
        if (known.place.try_emplace(g.index, known.glyphs.size()).second)
            known.glyphs.push_back(g.index);
    if (!m_textsOpen) {
        m_parts.push_back({{}, m_texts.size(), m_texts.size()});
        m_textsOpen = true;
    }
    m_texts.push_back({f, m, std::move(glyphs), color});
    m_parts.back().endText = m_texts.size();
}

void PageParts::showGlyphKey(cairo_t* cr) {
    beforeCairoPaints(cr);
    if (m_faces.empty())
        return;
    m_keyShown = true;
    double x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    standIn(cr, kKeyStart);
    // Each glyph on its own, at a size of its own, so that cairo writes a text matrix and a
    // code of its own for it.
    size_t size = 0;
    for (const FaceGlyphs& f : m_faces) {
        cairo_set_font_face(cr, f.face);
        for (unsigned long index : f.glyphs) {
            cairo_set_font_size(cr, static_cast<double>(++size));
            const cairo_glyph_t glyph{index, (x0 + x1) / 2.0, (y0 + y1) / 2.0};
            cairo_show_glyphs(cr, &glyph, 1);
        }
    }
    standIn(cr, kKeyEnd);
    cairo_restore(cr);
}

// The key as cairo wrote it: for each glyph in the key's order, the font it selected
// ("/name size Tf") and the one string of codes it showed.
bool PageParts::readGlyphKey(std::string_view key) {
    std::vector<std::pair<std::string, std::string>> shown;
    std::string font;
    std::vector<std::string_view> recent;  // the tokens since the last operator
    for (size_t at = 0; at < key.size();) {
        const char c = key[at];
        if (isBlank(c)) {
            ++at;
            continue;
        }
        size_t end = at + 1;
        if (c == '<') {
            end = key.find('>', at);
            if (end == std::string_view::npos)
                return false;
            ++end;
            if (font.empty())
                return false;
            shown.emplace_back(font, std::string(key.substr(at, end - at)));
        } else if (c == '(') {
            return false;  // codes written as a literal string: not read here
        } else if (c != '[' && c != ']') {
            while (end < key.size() && !isBlank(key[end]) && !isDelimiter(key[end])) ++end;
        }
        const std::string_view token = key.substr(at, end - at);
        if (token == "Tf" && recent.size() >= 2 && recent[recent.size() - 2].front() == '/')
            font = std::string(recent[recent.size() - 2]);
        recent.push_back(token);
        at = end;
    }
    size_t next = 0;
    for (FaceGlyphs& f : m_faces) {
        if (shown.size() - next < f.glyphs.size())
            return false;
        f.codes.assign(shown.begin() + static_cast<long>(next), shown.begin() + static_cast<long>(next + f.glyphs.size()));
        next += f.glyphs.size();
    }
    return next == shown.size();
}

void PageParts::appendTexts(std::string& out, size_t first, size_t end) const {
    out += "q BT\n";
    // Many runs are written in parts side by side, each part starting from the colour and
    // font in force where it starts: the bytes are those of one pass.
    constexpr size_t kLeastRunsPerThread = 1024;
    std::mutex written;
    std::vector<std::pair<size_t, std::string>> parts;
    inParts(end - first, kLeastRunsPerThread, [&](size_t begin, size_t stop) {
        std::string text;
        appendRuns(text, first + begin, first + stop, first);
        std::lock_guard<std::mutex> one(written);
        parts.emplace_back(begin, std::move(text));
    });
    std::sort(parts.begin(), parts.end());
    for (const auto& [begin, text] : parts) out += text;
    out += "ET Q\n";
}

void PageParts::appendRuns(std::string& out, size_t from, size_t end, size_t first) const {
    // The colour and font in force after the runs [first, from): the last run's colour,
    // the font of the last glyph written.
    std::optional<Rgb> color;
    const std::string* font = nullptr;
    if (from > first) color = m_texts[from - 1].color;
    for (size_t t = from; t > first && !font; --t) {
        const TextRun& run = m_texts[t - 1];
        if (!run.glyphs.empty()) {
            const FaceGlyphs& face = m_faces[run.face];
            font = &face.codes[face.place.at(run.glyphs.back().index)].first;
        }
    }
    for (size_t t = from; t < end; ++t) {
        const TextRun& run = m_texts[t];
        const FaceGlyphs& face = m_faces[run.face];
        if (!color || color->r != run.color.r || color->g != run.color.g || color->b != run.color.b) {
            color = run.color;
            for (const unsigned char channel : {run.color.r, run.color.g, run.color.b}) {
                appendPagePrecise(out, channel / 255.0);
                out += ' ';
            }
            out += "rg\n";
        }
        // cairo's glyph space runs y down, a page's text space y up.
        for (const double v : {run.m.xx, run.m.yx, -run.m.xy, -run.m.yy, run.m.x0, run.m.y0}) {
            appendPagePrecise(out, v);
            out += ' ';
        }
        out += "Tm\n";
        double x = 0.0, y = 0.0;
        for (size_t i = 0; i < run.glyphs.size(); ++i) {
            const RunGlyph& g = run.glyphs[i];
            const auto& [name, code] = face.codes[face.place.at(g.index)];
            if (!font || *font != name) {
                font = &name;
                out += name;
                out += " 1 Tf ";
            }
            if (i > 0) {
                appendPagePrecise(out, g.x - x);
                out += ' ';
                appendPagePrecise(out, -(g.y - y));
                out += " Td ";
            }
            x = g.x;
            y = g.y;
            out += code;
            out += "Tj\n";
        }
    }
}

std::optional<std::string> PageParts::replaceIn(std::string_view contents) {
    // The glyph key, when these contents hold it: read, and cut out of the page.
    std::string withoutKey;
    if (const auto start = findStandIn(contents, 0, kKeyStart)) {
        const auto end = findStandIn(contents, start->second, kKeyEnd);
        if (!end || m_keyRead || !readGlyphKey(contents.substr(start->second, end->first - start->second))) {
            m_failed = true;
            return std::nullopt;
        }
        m_keyRead = true;
        withoutKey.reserve(contents.size());
        withoutKey.append(contents.substr(0, start->first));
        withoutKey.append(contents.substr(end->second));
        contents = withoutKey;
    }
    std::string out;
    size_t copied = 0;
    bool found = false;
    for (auto at = findStandIn(contents, 0, kPart); at; at = findStandIn(contents, at->second, kPart)) {
        if (m_next == m_parts.size()) {
            m_failed = true;
            return std::nullopt;
        }
        if (!found) {
            size_t pending = contents.size();
            for (size_t k = m_next; k < m_parts.size(); ++k)
                pending += m_parts[k].path.size() + 1 + 64 * (m_parts[k].endText - m_parts[k].firstText);
            out.reserve(pending);
            found = true;
        }
        out.append(contents.substr(copied, at->first - copied));
        Part& part = m_parts[m_next++];
        if (part.firstText == part.endText) {
            out += part.path;
            out += "S";
            std::string().swap(part.path);  // written: its memory goes back at once
        } else if (m_keyRead) {
            appendTexts(out, part.firstText, part.endText);
        } else {
            m_failed = true;  // a text without the key's codes
            return std::nullopt;
        }
        copied = at->second;
    }
    if (!found)
        return m_keyRead ? std::optional<std::string>(std::string(contents)) : std::nullopt;
    out.append(contents.substr(copied));
    return out;
}

}  // namespace gi
