// Strokes of a PDF page whose paths the renderer writes itself. cairo prints every point
// of a path through a general number formatter and passes over each stroke twice when the
// page is finished; for a page of a large drawing that is most of its time. Here cairo
// strokes a small stand-in path in the stroke's state (colour, width, dashes, caps), so
// that it writes the state and keeps the order of everything painted; the finished page's
// contents then get each stroke's own path in its stand-in's place. Internal to the
// renderer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

typedef struct _cairo cairo_t;

namespace gi {

class PageStrokes {
public:
    // Strokes the stand-in on the context in its current stroke state; path (operators
    // without the stroke) takes its place in the page.
    void stroke(cairo_t* cr, std::string path);
    size_t count() const { return m_paths.size(); }

    // The data of a page's contents with the stand-ins it holds replaced, the next of the
    // stroked paths for each, in order; none when it holds no stand-in.
    std::optional<std::string> replaceIn(std::string_view contents);
    // Whether every stroked path has taken its stand-in's place, and no more stand-ins
    // were found than were stroked.
    bool allReplaced() const { return !m_tooMany && m_next == m_paths.size(); }

private:
    std::vector<std::string> m_paths;
    size_t m_next = 0;
    bool m_tooMany = false;
};

}  // namespace gi
