// The glyph table of a TrueType font: each glyph's bytes found through its offsets, the
// components of composite glyphs, and a glyph's outline as contours of on- and off-curve
// points with composites flattened. Every read is bounds-checked.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "gi/font_tables.h"

namespace gi {

// Composite glyph component flags.
constexpr uint16_t kArgsAreWords = 0x0001, kArgsAreXyValues = 0x0002, kHasScale = 0x0008, kMoreComponents = 0x0020,
                   kHasXyScale = 0x0040, kHasTwoByTwo = 0x0080, kHasInstructions = 0x0100,
                   kScaledComponentOffset = 0x0800, kUnscaledComponentOffset = 0x1000;

// Calls part(at) with where the glyph index of each component of a composite glyph lies
// (its flags are the two bytes before); returns where the components end, or 0 when the
// glyph is cut short.
template <class Part>
size_t forEachComponent(sfnt::Bytes& glyph, Part part) {
    size_t at = 10;
    for (;;) {
        if (at + 4 > glyph.size()) return 0;
        const uint16_t flags = glyph.u16(at);
        part(at + 2);
        at += 4 + ((flags & kArgsAreWords) ? 4 : 2);
        if (flags & kHasScale) at += 2;
        else if (flags & kHasXyScale) at += 4;
        else if (flags & kHasTwoByTwo) at += 8;
        if (!(flags & kMoreComponents)) return at <= glyph.size() ? at : 0;
    }
}

struct OutlinePoint {
    double x = 0, y = 0;
    bool onCurve = true;
};
using Contour = std::vector<OutlinePoint>;

class TrueTypeGlyphs {
public:
    // The glyph table of a face with head, maxp, loca and glyf tables; valid() is false
    // when one is missing or too short.
    explicit TrueTypeGlyphs(const sfnt::FaceTables& face);
    bool valid() const { return m_valid; }
    uint32_t count() const { return m_count; }

    // The bytes of glyph index (empty for a glyph without outline); nullopt when the
    // index is out of range or its offsets lie outside the glyph table.
    std::optional<std::string_view> glyph(uint32_t index) const;

    // The contours of glyph index in font units, composites flattened through their
    // transforms; nullopt when the glyph is damaged, nests too deep, comes to more than
    // 65535 points or places a part by matching points (which this does not do).
    std::optional<std::vector<Contour>> contours(uint32_t index) const;

private:
    bool appendContours(uint32_t index, int depth, std::vector<Contour>& out, size_t& pointsLeft) const;
    std::string_view m_loca, m_glyf;
    bool m_longOffsets = false;
    uint32_t m_count = 0;
    bool m_valid = false;
};

}  // namespace gi
