// Fonts cut to some characters: FreeType reads the cut font, its characters have the
// outlines and advances of the original (composite CJK glyphs included), hinting is gone,
// and damaged fonts give no font instead of a crash.
#include "gi/compact_font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

struct SystemFont {
    std::string bytes;
    int faceIndex = 0;
};

// The font fontconfig gives the renderer's CJK family.
SystemFont cjkFont() {
    SystemFont font;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        std::ifstream in(reinterpret_cast<const char*>(file), std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        font.bytes = all.str();
        FcPatternGetInteger(match, FC_INDEX, 0, &font.faceIndex);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return font;
}

class Face {
public:
    Face(const std::string& bytes, int index) {
        FT_Init_FreeType(&m_library);
        if (FT_New_Memory_Face(m_library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                               static_cast<FT_Long>(bytes.size()), index, &m_face) != 0)
            m_face = nullptr;
    }
    ~Face() {
        if (m_face) FT_Done_Face(m_face);
        FT_Done_FreeType(m_library);
    }
    FT_Face get() const { return m_face; }

    // The glyph of c in font units: its advance, contour ends, point flags and points.
    std::string outline(char32_t c) const {
        const FT_UInt glyph = FT_Get_Char_Index(m_face, c);
        if (FT_Load_Glyph(m_face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) return "not loaded";
        const FT_Outline& o = m_face->glyph->outline;
        std::ostringstream s;
        s << "advance " << m_face->glyph->advance.x << " contours";
        for (int i = 0; i < o.n_contours; ++i) s << ' ' << o.contours[i];
        s << " points";
        for (int i = 0; i < o.n_points; ++i) s << ' ' << o.points[i].x << ',' << o.points[i].y << ':' << (o.tags[i] & 1);
        return s.str();
    }

    bool hasTable(const char* tag) const {
        FT_ULong length = 0;
        return FT_Load_Sfnt_Table(m_face, FT_MAKE_TAG(tag[0], tag[1], tag[2], tag[3]), 0, nullptr, &length) == 0;
    }

private:
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
};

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
