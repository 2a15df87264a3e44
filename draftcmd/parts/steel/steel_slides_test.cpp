// The slide libraries of the steel dialogs that the build draws: every type code the
// dialogs show has its slide, each holding a drawn view, the main view's unlike the
// section's.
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

TEST(SteelSlides, EveryTypeCodeHasItsDrawnView) {
    const std::string support = std::string(std::getenv("SUITE_BINARY_DIR")) + "/install/support/";
    const struct {
        const char* library;
        const char* prefix;
        int codes;
    } libraries[] = {{"mangst.slb", "mangst", 29}, {"mchast.slb", "mchast", 29}, {"mi_st.slb", "mi_st", 9}};
    for (const auto& l : libraries) {
        SCOPED_TRACE(l.library);
        const Library library = ReadLibrary(support + l.library);
        ASSERT_EQ(library.names.size(), static_cast<size_t>(l.codes));
        for (int code = 1; code <= l.codes; ++code) {
            EXPECT_EQ(library.names[code - 1], l.prefix + std::to_string(code));
            const std::string& slide = library.slides[code - 1];
            ASSERT_EQ(slide.rfind("AutoCAD Slide\r\n\x1a", 0), 0u) << code;
            // The header (31 bytes), the colour and the end record (two bytes each), and
            // the view's vectors between them.
            EXPECT_GT(slide.size(), 31u + 4u + 8u * 4u) << code;
        }
        EXPECT_NE(library.slides.front(), library.slides.back()) << "a main view and a section";
    }
}

}  // namespace
