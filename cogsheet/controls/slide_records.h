// The records of a slide in the host's slide format, decoded from the bytes of a slide
// file or a slide library into lines and filled polygons with their colour numbers. Pure
// data code: every read is checked against the end of the bytes, and decoding ends
// quietly, keeping what it read, at the end of the data, at a short record or at a fill
// of 200 vertices or more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct SlidePoint {
    int x = 0;
    int y = 0;
    int colour = 0;
};

// The primitives of a slide: every point in order, one size per primitive (2 for a line,
// n for a polygon of n vertices) and the bounds of all points.
struct SlidePrimitives {
    std::vector<SlidePoint> points;
    std::vector<unsigned> sizes;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;

    void Clear();
    void AddVector(int x0, int y0, int x1, int y1, int colour);
    void AddPolygon(const std::vector<SlidePoint>& vertices, int colour);

private:
    void Widen(int x, int y);
};

// The slide header ("AutoCAD Slide" in the first 17 bytes, 31 bytes in all) at the offset.
bool HasSlideHeader(const std::vector<std::uint8_t>& data, std::size_t offset);

// The offset of the named slide in a slide library: -1 when the header (its first 21
// characters "AutoCAD Slide Library", any case) is wrong, or when no directory entry has
// the name (compared on the entry's name field of at most 31 characters, any case)
// before the data ends.
long long FindLibrarySlide(const std::vector<std::uint8_t>& data, const std::wstring& name);

// Decodes the records of the slide whose header starts at the offset into `out` (emptied
// first). Both record layouts are read: the usual one, and the one whose first two
// record words are equal.
void DecodeSlideRecords(const std::vector<std::uint8_t>& data, std::size_t offset, SlidePrimitives& out);
