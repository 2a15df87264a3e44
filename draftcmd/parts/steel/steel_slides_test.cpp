// The slide libraries of the steel dialogs that the build draws: every type code the
// dialogs show has its slide (the section pictures and the frame, ring and arc pictures),
// each holding a drawn view, the main view's unlike the section's, hidden edges dashed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Library {
    std::vector<std::string> names;
    std::vector<std::string> slides;
};

Library ReadLibrary(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Library library;
    if (bytes.rfind("AutoCAD Slide Library 1.0", 0) != 0) return library;
    std::vector<std::uint32_t> offsets;
    for (size_t at = 32; at + 36 <= bytes.size() && bytes[at] != 0; at += 36) {
        library.names.push_back(bytes.substr(at, 32).c_str());
        std::uint32_t offset = 0;
        for (int k = 3; k >= 0; --k) offset = offset << 8 | static_cast<unsigned char>(bytes[at + 32 + k]);
        offsets.push_back(offset);
    }
    offsets.push_back(static_cast<std::uint32_t>(bytes.size()));
    for (size_t i = 0; i + 1 < offsets.size(); ++i)
        library.slides.push_back(offsets[i] <= offsets[i + 1] && offsets[i + 1] <= bytes.size()
                                     ? bytes.substr(offsets[i], offsets[i + 1] - offsets[i])
                                     : std::string());
    return library;
}

std::string Support() { return std::string(std::getenv("SUITE_BINARY_DIR")) + "/install/support/"; }

// The slide of the name in the library; empty when it is not there.
std::string SlideNamed(const Library& library, const std::string& name) {
    for (size_t i = 0; i < library.names.size(); ++i)
        if (library.names[i] == name) return library.slides[i];
    return {};
}

TEST(SteelSlides, EveryTypeCodeHasItsDrawnView) {
    const struct Series {
        const char* prefix;
        int codes;
    } angle[] = {{"mangst", 29}, {"mangstb", 4}, {"mangstc", 2}, {"mangsta", 2}}, channel[] = {{"mchast", 29}},
      isteel[] = {{"mi_st", 9}};
    const struct {
        const char* library;
        std::vector<Series> series;
    } libraries[] = {{"mangst.slb", {std::begin(angle), std::end(angle)}},
                     {"mchast.slb", {std::begin(channel), std::end(channel)}},
                     {"mi_st.slb", {std::begin(isteel), std::end(isteel)}}};
    for (const auto& l : libraries) {
        SCOPED_TRACE(l.library);
        const Library library = ReadLibrary(Support() + l.library);
        std::vector<std::string> expected;
        for (const Series& s : l.series)
            for (int code = 1; code <= s.codes; ++code) expected.push_back(s.prefix + std::to_string(code));
        ASSERT_EQ(library.names, expected);
        for (size_t i = 0; i < expected.size(); ++i) {
            const std::string& slide = library.slides[i];
            ASSERT_EQ(slide.rfind("AutoCAD Slide\r\n\x1a", 0), 0u) << expected[i];
            // The header (31 bytes), the colour and the end record (two bytes each), and
            // the view's vectors between them.
            EXPECT_GT(slide.size(), 31u + 4u + 8u * 4u) << expected[i];
        }
        EXPECT_NE(library.slides.front(), library.slides[l.series.front().codes - 1]) << "a main view and a section";
    }
}

// Hidden edges are drawn dashed, a dash a vector: the channel's main view with its web
// hidden has more vectors than the one with the web seen, the ring with its thickness
// line hidden more than the one with it drawn; the frames' four orientations differ.
TEST(SteelSlides, HiddenEdgesAreDashedAndOrientationsDiffer) {
    const Library channels = ReadLibrary(Support() + "mchast.slb"), angles = ReadLibrary(Support() + "mangst.slb");
    EXPECT_GT(SlideNamed(channels, "mchast1").size(), SlideNamed(channels, "mchast4").size() + 8 * 8);
    EXPECT_GT(SlideNamed(angles, "mangstc2").size(), SlideNamed(angles, "mangstc1").size() + 8 * 8);
    EXPECT_GT(SlideNamed(angles, "mangsta2").size(), SlideNamed(angles, "mangsta1").size() + 8 * 8);
    for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 4; ++b)
            EXPECT_NE(SlideNamed(angles, "mangstb" + std::to_string(a)), SlideNamed(angles, "mangstb" + std::to_string(b)))
                << a << " " << b;
}

}  // namespace
