// TrueType fonts remade with CID-keyed CFF outlines: FreeType reads the result with the
// same glyphs, advances and character map, each outline the same curves within rounding
// to font units, and damaged or foreign fonts give no font instead of a crash.
#include "gi/cid_keyed_font.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "gi/compact_font.h"
#include "gi/font_tables.h"
#include "gi/testing/system_font.h"

#include FT_OUTLINE_H

namespace {

// A piece of an outline as a cubic curve (a line has its controls at its ends): from, two
// controls, to.
struct Piece {
    double v[8];
};

// The glyph's contours as FreeType walks them, quadratic pieces raised to cubic ones of
// the same curve, pieces of no length left out. Each contour is closed by a line back to
// its start (one of no length is left out), so the pieces of a contour form a ring.
std::vector<std::vector<Piece>> contourPieces(const FT_Outline& outline) {
    struct Walk {
        std::vector<std::vector<Piece>> out;
        double x = 0, y = 0;
        void add(double x1, double y1, double x2, double y2, double x3, double y3) {
            if (x3 == x && y3 == y && x1 == x && y1 == y && x2 == x && y2 == y) return;
            out.back().push_back({{x, y, x1, y1, x2, y2, x3, y3}});
            x = x3;
            y = y3;
        }
    } walk;
    FT_Outline_Funcs funcs{};
    funcs.move_to = [](const FT_Vector* to, void* w) {
        auto* walk = static_cast<Walk*>(w);
        walk->out.emplace_back();
        walk->x = to->x;
        walk->y = to->y;
        return 0;
    };
    funcs.line_to = [](const FT_Vector* to, void* w) {
        auto* walk = static_cast<Walk*>(w);
        walk->add(walk->x, walk->y, to->x, to->y, to->x, to->y);
        return 0;
    };
    funcs.conic_to = [](const FT_Vector* c, const FT_Vector* to, void* w) {
        auto* walk = static_cast<Walk*>(w);
        walk->add(walk->x + 2.0 * (c->x - walk->x) / 3, walk->y + 2.0 * (c->y - walk->y) / 3,
                  to->x + 2.0 * (c->x - to->x) / 3, to->y + 2.0 * (c->y - to->y) / 3, to->x, to->y);
        return 0;
    };
    funcs.cubic_to = [](const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* w) {
        static_cast<Walk*>(w)->add(c1->x, c1->y, c2->x, c2->y, to->x, to->y);
        return 0;
    };
    FT_Outline outlineCopy = outline;
    FT_Outline_Decompose(&outlineCopy, &funcs, &walk);
    return walk.out;
}

// The largest difference of any coordinate between two rings of pieces, the second turned
// to start where it fits the first best; infinite when they do not pair up.
double ringDifference(const std::vector<Piece>& a, const std::vector<Piece>& b) {
    if (a.size() != b.size()) return INFINITY;
    double best = a.empty() ? 0 : INFINITY;
    for (size_t turn = 0; turn < b.size(); ++turn) {
        double largest = 0;
        for (size_t i = 0; i < a.size(); ++i)
            for (int k = 0; k < 8; ++k)
                largest = std::max(largest, std::fabs(a[i].v[k] - b[(i + turn) % b.size()].v[k]));
        best = std::min(best, largest);
    }
    return best;
}

// The largest difference between two outlines, contour by contour.
double largestDifference(const std::vector<std::vector<Piece>>& a, const std::vector<std::vector<Piece>>& b) {
    if (a.size() != b.size()) return INFINITY;
    double largest = 0;
    for (size_t c = 0; c < a.size(); ++c) largest = std::max(largest, ringDifference(a[c], b[c]));
    return largest;
}

std::string cutFont(const SystemFont& font, const std::vector<char32_t>& characters) {
    return gi::compactTrueTypeFont(font.bytes, static_cast<unsigned>(font.faceIndex), characters);
}

// The bytes of the named table of a font file, to change in place.
std::pair<size_t, size_t> tablePlace(const std::string& file, const char* name) {
    const auto face = gi::sfnt::faceTables(file, 0);
    const std::string_view table = face[name];
    return {static_cast<size_t>(table.data() - file.data()), table.size()};
}

struct GlyphPlace {
    uint32_t glyph;
    size_t at, size;  // in the file
};

// Where the first composite glyph of a font lies.
std::optional<GlyphPlace> firstComposite(const std::string& file) {
    gi::sfnt::Bytes loca(gi::sfnt::faceTables(file, 0)["loca"]);
    const size_t glyf = tablePlace(file, "glyf").first;
    for (uint32_t g = 0; 4 * g + 4 < loca.size(); ++g) {
        const size_t at = glyf + loca.u32(4 * g);
        if (loca.u32(4 * g + 4) > loca.u32(4 * g) && static_cast<int8_t>(file[at]) < 0)
            return GlyphPlace{g, at, loca.u32(4 * g + 4) - loca.u32(4 * g)};
    }
    return std::nullopt;
}

// Every glyph of the font made from trueType against the glyph it was made from: the
// same advance, and the same contours within rounding.
void expectTheSameGlyphs(const std::string& trueType) {
    const std::string converted = gi::cidKeyedFontFromTrueType(trueType);
    ASSERT_FALSE(converted.empty());
    const Face before(trueType, 0), after(converted, 0);
    ASSERT_TRUE(after.get()) << "FreeType reads the converted font";
    ASSERT_EQ(after.get()->num_glyphs, before.get()->num_glyphs);
    int withOutline = 0;
    for (FT_UInt g = 0; g < static_cast<FT_UInt>(before.get()->num_glyphs); ++g) {
        SCOPED_TRACE(g);
        ASSERT_TRUE(before.load(g));
        const FT_Pos advance = before.get()->glyph->advance.x;
        const auto expected = contourPieces(before.get()->glyph->outline);
        ASSERT_TRUE(after.load(g));
        EXPECT_EQ(after.get()->glyph->advance.x, advance);
        const auto got = contourPieces(after.get()->glyph->outline);
        // Points round to whole units, and FreeType halves between two quadratic controls
        // in whole units, each by at most half a unit.
        EXPECT_LE(largestDifference(got, expected), 1.0) << got.size() << " contours, expected " << expected.size();
        withOutline += !got.empty();
    }
    EXPECT_GT(withOutline, 10) << "the glyphs have outlines to compare";
}

TEST(CidKeyedFont, KeepsEveryGlyphWithItsAdvanceAndOutlineWithinRounding) {
    const SystemFont font = cjkFont();
    if (font.bytes.empty()) GTEST_SKIP() << "the CJK font is not installed";
    // Latin letters, digits and signs (simple glyphs), ideographs (composites of parts in
    // this font) and a space (no outline).
    const std::vector<char32_t> characters = {U'H', U'a', U'g', U'1', U'@', U'%', U' ', U'中', U'零', U'件',
                                              U'钢', U'齿', U'轮', U'轴', U'Ø', U'°'};
    const std::string trueType = cutFont(font, characters);
    ASSERT_FALSE(trueType.empty());
    const std::string converted = gi::cidKeyedFontFromTrueType(trueType);
    const Face before(trueType, 0), after(converted, 0);
    ASSERT_TRUE(after.get()) << "FreeType reads the converted font";
    EXPECT_TRUE(after.hasTable("CFF "));
    EXPECT_FALSE(after.hasTable("glyf"));
    EXPECT_STREQ(after.get()->family_name, before.get()->family_name);
    EXPECT_EQ(after.get()->units_per_EM, before.get()->units_per_EM);
    for (char32_t c : characters) EXPECT_EQ(FT_Get_Char_Index(after.get(), c), FT_Get_Char_Index(before.get(), c))
            << static_cast<uint32_t>(c);
    expectTheSameGlyphs(trueType);

    // This font places the parts of its ideographs where they were drawn, at their size;
    // a part moved away from its composite's origin, and one drawn at half its size (its
    // scale fits in the glyph's padding), are moved and scaled in the converted glyph too.
    const auto composite = firstComposite(trueType);
    ASSERT_TRUE(composite) << "the cut font holds a composite glyph";
    std::string changed = trueType;
    const size_t first = composite->at + 10, second = first + 6;  // each part: flags, glyph, two one-byte offsets
    ASSERT_EQ(static_cast<uint8_t>(changed[first + 1]) & 0x2B, 0x22) << "one-byte offsets, more parts, no scale";
    ASSERT_EQ(static_cast<uint8_t>(changed[second + 1]) & 0x2B, 0x02) << "one-byte offsets, the last part, no scale";
    ASSERT_GE(composite->size, 24u);
    changed[first + 4] = 40;
    changed[first + 5] = -30;
    changed[second + 1] = static_cast<char>(changed[second + 1] | 0x08);
    gi::sfnt::set16(changed, second + 6, 0x2000);  // 0.5
    expectTheSameGlyphs(changed);
}

TEST(CidKeyedFont, DamagedOrForeignFontsGiveNoFont) {
    EXPECT_TRUE(gi::cidKeyedFontFromTrueType("").empty());
    EXPECT_TRUE(gi::cidKeyedFontFromTrueType(std::string(64, '\xFF')).empty());
    EXPECT_TRUE(gi::cidKeyedFontFromTrueType("OTTO" + std::string(200, '\0')).empty()) << "CFF outlines already";
    const SystemFont font = cjkFont();
    if (font.bytes.empty()) GTEST_SKIP() << "the CJK font is not installed";
    const std::string trueType = cutFont(font, {U'A', U'中', U'轮'});
    ASSERT_FALSE(gi::cidKeyedFontFromTrueType(trueType).empty());

    // A composite glyph made a part of itself: nesting without end.
    std::string selfNested = trueType;
    const auto composite = firstComposite(trueType);
    ASSERT_TRUE(composite) << "the cut font holds a composite glyph";
    gi::sfnt::set16(selfNested, composite->at + 12, composite->glyph);  // its first part
    // The last glyph offset past the glyph table.
    std::string misplaced = trueType;
    {
        const auto [loca, size] = tablePlace(trueType, "loca");
        gi::sfnt::set32(misplaced, loca + size - 4, 0x7FFFFFF0);
    }
    for (const auto& [what, bytes] : {std::pair{"self-nested", selfNested}, {"misplaced", misplaced}}) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(gi::cidKeyedFontFromTrueType(bytes).empty());
    }
    // Cut short or changed anywhere: no crash, and what comes out FreeType reads.
    for (size_t at = 0; at < trueType.size(); at += 37) {
        SCOPED_TRACE(at);
        const std::string cutShort = gi::cidKeyedFontFromTrueType(std::string_view(trueType).substr(0, at));
        EXPECT_TRUE(cutShort.empty());
        std::string changed = trueType;
        changed[at] = static_cast<char>(changed[at] ^ 0xA5);
        const std::string converted = gi::cidKeyedFontFromTrueType(changed);
        if (!converted.empty()) {
            EXPECT_TRUE(Face(converted, 0).get());
        }
    }
}

}  // namespace
