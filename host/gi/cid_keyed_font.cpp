// TrueType to CID-keyed OpenType (see cid_keyed_font.h).
#include "gi/cid_keyed_font.h"

#include <cmath>
#include <map>
#include <optional>

#include "gi/cff_table.h"
#include "gi/font_tables.h"
#include "gi/truetype_glyphs.h"
#include "gi/type2_charstring.h"

namespace gi {
namespace {

using sfnt::Bytes;
using sfnt::tag;

// Outline points beyond this many units from the origin are taken as damage (charstring
// numbers hold 16 bits).
constexpr double kLargestCoordinate = 16000;

// The comparison is negated so that a NaN coordinate fails too. Two points at opposite limits are
// 32000 units apart, so even the step between them fits in a signed 16-bit number.
bool withinRange(const std::vector<Contour>& contours) {
    for (const Contour& contour : contours)
        for (const OutlinePoint& p : contour)
            if (!(std::fabs(p.x) <= kLargestCoordinate && std::fabs(p.y) <= kLargestCoordinate)) return false;
    return true;
}

// The advance width of each glyph.
std::optional<std::vector<int>> advances(const sfnt::FaceTables& face, uint32_t glyphCount) {
    Bytes hhea(face["hhea"]), hmtx(face["hmtx"]);
    const uint32_t metricCount = hhea.u16(34);
    // A count of zero must stop here, because metricCount - 1 below would wrap around.
    if (!hhea.ok() || metricCount == 0) return std::nullopt;
    std::vector<int> widths(glyphCount);
    // Glyphs past the last full metric record share its advance: with 3 records, glyph 7 reads at
    // byte 8, the same as glyph 2. Failed reads are checked once, after the loop.
    for (uint32_t g = 0; g < glyphCount; ++g) widths[g] = hmtx.u16(4 * std::min(g, metricCount - 1));
    if (!hmtx.ok()) return std::nullopt;
    return widths;
}

// On a tie the value that reaches the top count first wins: 5, 7, 7, 5 gives 7. An empty list
// gives 0.
int mostCommon(const std::vector<int>& values) {
    std::map<int, int> counts;
    int best = 0, bestCount = 0;
    for (int v : values)
        if (++counts[v] > bestCount) best = v, bestCount = counts[v];
    return best;
}

}  // namespace

std::string cidKeyedFontFromTrueType(std::string_view trueTypeFont) {
    const sfnt::FaceTables face = sfnt::faceTables(trueTypeFont, 0);
    if (face.version != 0x00010000 && face.version != tag("true")) return {};
    for (const char* need : {"head", "hhea", "maxp", "hmtx", "cmap"})
        if (face[need].size() < 6) return {};
    const TrueTypeGlyphs glyphs(face);
    if (!glyphs.valid()) return {};
    const auto widths = advances(face, glyphs.count());
    if (!widths) return {};

    CffOutlines cff;
    cff.name = "CompactFont";
    // A glyph of the commonest width leaves its width out of its charstring; others store the
    // difference from it. With 1000 as the commonest, a width of 600 is stored as -400.
    cff.defaultWidth = cff.nominalWidth = mostCommon(*widths);
    for (uint32_t g = 0; g < glyphs.count(); ++g) {
        const auto contours = glyphs.contours(g);
        // One unusable glyph rejects the whole font, since skipping it would shift the numbers of
        // the glyphs after it.
        if (!contours || !withinRange(*contours)) return {};
        const int width = (*widths)[g];
        cff.charstrings.push_back(
            type2Charstring(*contours, width == cff.defaultWidth ? std::nullopt : std::optional(width - cff.nominalWidth)));
    }
    Bytes head(face["head"]);
    cff.unitsPerEm = head.u16(18);
    cff.boundingBox = {head.s16(36), head.s16(38), head.s16(40), head.s16(42)};
    // This must come before cidKeyedCffTable, which divides by unitsPerEm.
    if (!head.ok() || cff.unitsPerEm < 16) return {};

    std::map<uint32_t, std::string> tables;
    tables[tag("CFF ")] = cidKeyedCffTable(cff);
    // These tables can be copied because glyph numbers do not change.
    for (const char* same : {"cmap", "head", "hhea", "hmtx", "OS/2", "name", "post"})
        if (!face[same].empty()) tables[tag(same)] = std::string(face[same]);
    std::string maxp;  // version 0.5: the glyph count alone, as fonts with CFF outlines have
    sfnt::put32(maxp, 0x00005000);
    sfnt::put16(maxp, glyphs.count());
    tables[tag("maxp")] = std::move(maxp);
    std::string& post = tables[tag("post")];
    if (post.size() >= 32) {  // version 3: no glyph names
        post.resize(32);
        sfnt::set32(post, 0, 0x00030000);
    }
    return sfnt::fontFile(tag("OTTO"), tables);
}

}  // namespace gi
