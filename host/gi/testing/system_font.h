// For tests: the CJK font the renderer finds on this system, and a FreeType face of font
// bytes that shows a glyph's outline in font units.
#pragma once

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <fstream>
#include <sstream>
#include <string>

struct SystemFont {
    std::string bytes;
    int faceIndex = 0;
};

// The font fontconfig gives the renderer's CJK family; no bytes when none is installed.
inline SystemFont cjkFont() {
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
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    FT_Face get() const { return m_face; }

    // Loads glyph unscaled and unhinted; false when FreeType cannot.
    bool load(FT_UInt glyph) const { return FT_Load_Glyph(m_face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0; }

    // The glyph of c in font units: its advance, contour ends, point flags and points.
    std::string outline(char32_t c) const {
        if (!load(FT_Get_Char_Index(m_face, c))) return "not loaded";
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
