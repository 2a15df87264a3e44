// Page strokes and their stand-ins (see page_strokes.h).
#include "gi/page_strokes.h"

#include <cairo.h>

#include <array>

namespace gi {
namespace {

// The stand-in: an open path of three points at the page's corner. Nothing else the
// renderer gives cairo strokes an open path of three points (text decorations are single
// lines, everything else stroked is a page stroke), so the stand-in's operators are found
// only where a stand-in was stroked.
constexpr std::array<std::string_view, 10> kStandIn = {"0", "0", "m", "1", "1", "l", "0", "1", "l", "S"};

bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// Where the stand-in that starts at `at` ends; none when none starts there.
std::optional<size_t> standInEnd(std::string_view text, size_t at) {
    if (at > 0 && !isBlank(text[at - 1]))
        return std::nullopt;
    for (size_t k = 0; k < kStandIn.size(); ++k) {
        if (k > 0) {
            const size_t before = at;
            while (at < text.size() && isBlank(text[at])) ++at;
            if (at == before)
                return std::nullopt;
        }
        if (text.substr(at, kStandIn[k].size()) != kStandIn[k])
            return std::nullopt;
        at += kStandIn[k].size();
    }
    if (at < text.size() && !isBlank(text[at]))
        return std::nullopt;
    return at;
}

}  // namespace

void PageStrokes::stroke(cairo_t* cr, std::string path) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0.0, 0.0);
    cairo_line_to(cr, 1.0, 1.0);
    cairo_line_to(cr, 0.0, 1.0);
    cairo_stroke(cr);
    m_paths.push_back(std::move(path));
}

std::optional<std::string> PageStrokes::replaceIn(std::string_view contents) {
    std::string out;
    size_t copied = 0;
    bool found = false;
    for (size_t at = contents.find('0'); at != std::string_view::npos; at = contents.find('0', at + 1)) {
        const std::optional<size_t> end = standInEnd(contents, at);
        if (!end)
            continue;
        if (!found) {
            size_t pending = contents.size();
            for (size_t k = m_next; k < m_paths.size(); ++k) pending += m_paths[k].size() + 1;
            out.reserve(pending);
            found = true;
        }
        if (m_next == m_paths.size()) {
            m_tooMany = true;
            return std::nullopt;
        }
        out.append(contents.substr(copied, at - copied));
        std::string& path = m_paths[m_next++];
        out += path;
        out += "S";
        std::string().swap(path);  // written: its memory goes back at once
        copied = *end;
        at = *end - 1;
    }
    if (!found)
        return std::nullopt;
    out.append(contents.substr(copied));
    return out;
}

}  // namespace gi
