// TrueType fonts remade with CID-keyed CFF outlines: FreeType reads the result with the
// same glyphs, advances and character map, each outline the same curves within rounding
// to font units, and damaged or foreign fonts give no font instead of a crash.
#include "gi/cid_keyed_font.h"

#include <gtest/gtest.h>

#include <cmath>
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

// The glyph's outline as FreeType walks it, quadratic pieces raised to cubic ones of the
// same curve, pieces of no length left out.
std::vector<Piece> pieces(const FT_Outline& outline) {
    struct Walk {
        std::vector<Piece> out;
        double x = 0, y = 0;
        void add(double x1, double y1, double x2, double y2, double x3, double y3) {
            if (x3 == x && y3 == y && x1 == x && y1 == y && x2 == x && y2 == y) return;
            out.push_back({{x, y, x1, y1, x2, y2, x3, y3}});
            x = x3;
            y = y3;
        }
    } walk;
    FT_Outline_Funcs funcs{};
    funcs.move_to = [](const FT_Vector* to, void* w) {
        static_cast<Walk*>(w)->x = to->x;
        static_cast<Walk*>(w)->y = to->y;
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
    // A line back to where the contour began closes it on either side; one of no length
    // is dropped by add, so the closing lines match.
    return walk.out;
}

// The largest difference of any coordinate between two outlines; infinite when their
// pieces do not pair up.
double largestDifference(const std::vector<Piece>& a, const std::vector<Piece>& b) {
    if (a.size() != b.size()) return INFINITY;
    double largest = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int k = 0; k < 8; ++k) largest = std::max(largest, std::fabs(a[i].v[k] - b[i].v[k]));
    return largest;
}

std::string cutFont(const SystemFont& font, const std::vector<char32_t>& characters) {
    return gi::compactTrueTypeFont(font.bytes, static_cast<unsigned>(font.faceIndex), characters);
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
    ASSERT_FALSE(converted.empty());

    const Face before(trueType, 0), after(converted, 0);
    ASSERT_TRUE(after.get()) << "FreeType reads the converted font";
    EXPECT_TRUE(after.hasTable("CFF "));
    EXPECT_FALSE(after.hasTable("glyf"));
    EXPECT_STREQ(after.get()->family_name, before.get()->family_name);
    EXPECT_EQ(after.get()->units_per_EM, before.get()->units_per_EM);
    ASSERT_EQ(after.get()->num_glyphs, before.get()->num_glyphs);
    for (char32_t c : characters) EXPECT_EQ(FT_Get_Char_Index(after.get(), c), FT_Get_Char_Index(before.get(), c))
            << static_cast<uint32_t>(c);

    int curved = 0;
    for (FT_UInt g = 0; g < static_cast<FT_UInt>(before.get()->num_glyphs); ++g) {
        SCOPED_TRACE(g);
        ASSERT_TRUE(before.load(g));
        const FT_Pos advance = before.get()->glyph->advance.x;
        const auto expected = pieces(before.get()->glyph->outline);
        ASSERT_TRUE(after.load(g));
        EXPECT_EQ(after.get()->glyph->advance.x, advance);
        const auto got = pieces(after.get()->glyph->outline);
        // Points round to whole units, and FreeType halves between two quadratic controls
        // in whole units, each by at most half a unit.
        EXPECT_LE(largestDifference(got, expected), 1.0) << got.size() << " pieces, expected " << expected.size();
        curved += got.size() > 4;
    }
    EXPECT_GT(curved, 10) << "the glyphs have outlines to compare";
}

// The bytes of the named table of a font file, to change in place.
std::pair<size_t, size_t> tablePlace(const std::string& file, const char* name) {
    const auto face = gi::sfnt::faceTables(file, 0);
    const std::string_view table = face[name];
    return {static_cast<size_t>(table.data() - file.data()), table.size()};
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
    {
        gi::sfnt::Bytes loca(gi::sfnt::faceTables(trueType, 0)["loca"]);
        const size_t glyf = tablePlace(trueType, "glyf").first;
        bool found = false;
        for (uint32_t g = 0; !found && 4 * g + 4 < loca.size(); ++g) {
            const size_t at = glyf + loca.u32(4 * g);
            if (loca.u32(4 * g + 4) > loca.u32(4 * g) && static_cast<int8_t>(trueType[at]) < 0) {
                gi::sfnt::set16(selfNested, at + 12, g);  // the first component's glyph
                found = true;
            }
        }
        ASSERT_TRUE(found) << "the cut font holds a composite glyph";
    }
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
