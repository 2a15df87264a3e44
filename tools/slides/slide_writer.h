// Writes slides in the host's slide format, in either record layout, and slide libraries.
// The tests of the slide reader make their files with it, and the build makes the slides
// of the install folder with it (write_install_slides).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using SlideBytes = std::vector<std::uint8_t>;
using SlideXY = std::pair<int, int>;

class SlideWriter {
public:
    // Vectors: the usual layout (colour, vector, offset-vector, common-endpoint, fill and
    // end records). Polylines: the layout whose records are polylines, each starting with
    // the current colour word (the slide then starts with that word twice).
    enum class Layout { Vectors, Polylines };

    explicit SlideWriter(Layout layout = Layout::Vectors, int colour = 7);

    // A colour record (index 0-254).
    void Colour(int colour);
    // A vector from (x0, y0) to (x1, y1); in the polyline layout a polyline of two points.
    void Line(int x0, int y0, int x1, int y1);
    // Offset vector from last + (dx0, dy0) to last + (dx1, dy1), offsets -128..127.
    void OffsetLine(int dx0, int dy0, int dx1, int dy1);
    // Common-endpoint vector from the last point to last + (dx, dy).
    void CommonEndpoint(int dx, int dy);
    // Connected lines through the points.
    void Polyline(const std::vector<SlideXY>& points);
    // A filled polygon.
    void Fill(const std::vector<SlideXY>& points);
    // Bytes as they stand, for damaged slides.
    void Raw(const SlideBytes& bytes);
    void Word(std::uint16_t word);

    // The slide: header, records and the end record.
    SlideBytes Bytes() const;
    // The slide without its end record.
    SlideBytes BytesWithoutEnd() const;

private:
    Layout m_layout;
    std::uint16_t m_colourWord;
    SlideBytes m_records;
};

// A slide library of the named slides (names of at most 31 characters, narrow text).
SlideBytes SlideLibrary(const std::vector<std::pair<std::string, SlideBytes>>& slides);

// Writes the bytes to a file; false when it cannot be written.
bool WriteSlideFile(const std::string& path, const SlideBytes& bytes);
