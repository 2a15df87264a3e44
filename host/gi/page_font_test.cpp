// The font of a PDF page: Latin and CJK characters shown on one page go into one embedded
// font with CFF outlines, whose character map gives back every character shown.
#include "gi/page_font.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "ge/geometry.h"
#include "gi/recording_world_draw.h"
#include "gi/renderer.h"
#include "gi/testing/pdf_text.h"
#include "gi/testing/system_font.h"

namespace {

size_t occurrences(const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

TEST(PageFont, LatinAndCjkTextOfAPageShareOneFont) {
    if (cjkFont().bytes.empty()) GTEST_SKIP() << "the CJK font is not installed";
    gi::RecordingWorldDraw draw;
    // No two characters next to each other in Unicode, so each has an entry of its own in
    // the character map.
    draw.geometry().text(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 5.0, 1.0, 0.0,
                         L"GB 齿轮轴 M20");
    const auto path = std::filesystem::temp_directory_path() / ("page-font-" + std::to_string(::getpid()) + ".pdf");
    ASSERT_TRUE(gi::renderPrimitives(draw.takePrimitives(), path.string(), gi::RenderFormat::Pdf));
    std::ifstream in(path, std::ios::binary);
    const std::string text = hostPdfTextWithStreamsInflated(
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    std::filesystem::remove(path);

    EXPECT_EQ(occurrences(text, "/FontFile"), 1u) << "one embedded font";
    EXPECT_EQ(occurrences(text, "/FontFile3"), 1u) << "with CFF outlines";
    EXPECT_EQ(occurrences(text, "/Subtype /Type0"), 1u);
    EXPECT_EQ(occurrences(text, "/Subtype /CIDFontType0C"), 1u);
    EXPECT_EQ(occurrences(text, "/Subtype /TrueType"), 0u) << "no Latin font of its own";
    for (const char* unicode : {"<0047>", "<0042>", "<9f7f>", "<8f6e>", "<8f74>", "<004d>", "<0032>", "<0030>"})
        EXPECT_EQ(occurrences(text, unicode), 1u) << unicode << " in the font's character map";
}

}  // namespace
