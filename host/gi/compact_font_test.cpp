// Fonts cut to some characters: FreeType reads the cut font, its characters have the
// outlines and advances of the original (composite CJK glyphs included), hinting is gone,
// and damaged fonts give no font instead of a crash.
#include "gi/compact_font.h"

#include <gtest/gtest.h>

#include "gi/testing/system_font.h"

namespace {

TEST(CompactFont, KeepsTheOutlinesAndAdvancesOfItsCharactersAndNoHinting) {
    const SystemFont font = cjkFont();
    if (font.bytes.empty()) GTEST_SKIP() << "the CJK font is not installed";
    // Latin letters and digits (simple glyphs with instructions), ideographs (composites
    // of parts in this font), a space (no outline) and a character the font lacks.
    const std::vector<char32_t> characters = {U'H', U'a', U'1', U' ', U'中', U'零', U'件', U'钢', U'\U0001F600'};
    const std::string cut = gi::compactTrueTypeFont(font.bytes, static_cast<unsigned>(font.faceIndex), characters);
    ASSERT_FALSE(cut.empty());
    EXPECT_LT(cut.size(), 40000u) << "a handful of glyphs, not the whole font";

    const Face original(font.bytes, font.faceIndex), small(cut, 0);
    ASSERT_TRUE(original.get());
    ASSERT_TRUE(small.get()) << "FreeType reads the cut font";
    EXPECT_STREQ(small.get()->family_name, original.get()->family_name);
    EXPECT_EQ(small.get()->units_per_EM, original.get()->units_per_EM);
    EXPECT_LT(small.get()->num_glyphs, 40);
    for (char32_t c : characters) {
        SCOPED_TRACE(static_cast<uint32_t>(c));
        EXPECT_EQ(FT_Get_Char_Index(small.get(), c) != 0, FT_Get_Char_Index(original.get(), c) != 0);
        EXPECT_EQ(small.outline(c), original.outline(c));
    }
    EXPECT_EQ(FT_Get_Char_Index(small.get(), U'B'), 0u) << "only the characters asked for are mapped";
    for (const char* hinting : {"fpgm", "prep", "cvt "}) {
        EXPECT_TRUE(original.hasTable(hinting)) << hinting;
        EXPECT_FALSE(small.hasTable(hinting)) << hinting;
    }
}

TEST(CompactFont, DamagedOrForeignFontsGiveNoFont) {
    const SystemFont font = cjkFont();
    const std::vector<char32_t> characters = {U'H', U'中'};
    EXPECT_TRUE(gi::compactTrueTypeFont("", 0, characters).empty());
    EXPECT_TRUE(gi::compactTrueTypeFont(std::string(64, '\xFF'), 0, characters).empty());
    EXPECT_TRUE(gi::compactTrueTypeFont("OTTO" + std::string(200, '\0'), 0, characters).empty()) << "CFF outlines";
    if (font.bytes.empty()) GTEST_SKIP() << "the CJK font is not installed";
    EXPECT_TRUE(gi::compactTrueTypeFont(font.bytes, 1000, characters).empty()) << "a face the file does not hold";
    // A cut font is a font to cut again; with its glyph offsets pointing past its glyph
    // table it is damaged.
    const std::string cut = gi::compactTrueTypeFont(font.bytes, static_cast<unsigned>(font.faceIndex), characters);
    ASSERT_FALSE(cut.empty());
    EXPECT_FALSE(gi::compactTrueTypeFont(cut, 0, characters).empty());
    std::string misplaced = cut;
    const auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(misplaced[at])) << 24 |
               static_cast<uint32_t>(static_cast<uint8_t>(misplaced[at + 1])) << 16 |
               static_cast<uint32_t>(static_cast<uint8_t>(misplaced[at + 2])) << 8 |
               static_cast<uint8_t>(misplaced[at + 3]);
    };
    for (size_t record = 12; record + 16 <= 12 + 16 * static_cast<size_t>(misplaced[5]); record += 16)
        if (misplaced.compare(record, 4, "loca") == 0) {
            const size_t lastOffset = u32(record + 8) + u32(record + 12) - 4;
            misplaced.replace(lastOffset, 4, "\x7F\xFF\xFF\xF0");
        }
    ASSERT_NE(misplaced, cut);
    EXPECT_TRUE(gi::compactTrueTypeFont(misplaced, 0, characters).empty());
    // Cut short anywhere: the table directory, the tables, the glyphs.
    for (size_t length : {size_t{8}, size_t{16}, size_t{100}, size_t{4000}, font.bytes.size() / 2}) {
        SCOPED_TRACE(length);
        EXPECT_TRUE(gi::compactTrueTypeFont(std::string_view(font.bytes).substr(0, length),
                                            static_cast<unsigned>(font.faceIndex), characters)
                        .empty());
    }
}

}  // namespace
