// A DXF text split in parts on threads gives the groups and the problem that one split
// from the start gives, wherever the parts are cut: before, after or inside a group, at
// a fault, at a blank last line, behind a byte order mark.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "db/files/dxf_text_split.h"

namespace {

struct SplitResult {
    bool ok = false;
    std::wstring problem;
    std::vector<std::pair<int, std::string>> groups;
    bool operator==(const SplitResult&) const = default;
};

SplitResult split(const std::string& text, unsigned parts) {
    const dxftext::SplitThreads before = dxftext::setSplitThreads({parts > 1 ? 0 : SIZE_MAX, parts});
    SplitResult result;
    dxftext::RawGroups raw;
    result.ok = dxftext::splitGroups(text, raw, result.problem) && dxftext::checkValues(text, raw, result.problem);
    dxftext::setSplitThreads(before);
    for (const dxftext::RawGroup& g : raw) result.groups.emplace_back(g.code, std::string(g.value()));
    return result;
}

// Groups of every kind of line length, so that the parts are cut at many places.
std::string drawingText(int records) {
    std::string text = "  0\nSECTION\n  2\nENTITIES\n";
    for (int i = 0; i < records; ++i) {
        text += "  0\nLINE\n  5\n" + std::to_string(100 + i) + "\n  8\nLAYER" + std::string(static_cast<size_t>(i % 7), 'x') +
                "\n 10\n" + std::to_string(i * 0.5) + "\n 20\n-" + std::to_string(i) + "\n 70\n" + std::to_string(i % 3) +
                "\n";
    }
    return text + "  0\nENDSEC\n  0\nEOF\n";
}

TEST(DxfTextSplit, PartsGiveTheGroupsAndTheProblemOfOneSplit) {
    const std::string drawing = drawingText(40);
    // A line of the drawing replaced, for faults at every place.
    auto withLine = [&](size_t line, const std::string& replacement) {
        std::string text = drawing;
        size_t at = 0;
        for (size_t k = 0; k < line; ++k) at = text.find('\n', at) + 1;
        text.replace(at, text.find('\n', at) - at, replacement);
        return text;
    };
    const std::vector<std::string> texts = {
        "",
        "  0\n",
        "  0\nEOF",
        "  0\nEOF\n\n",
        "  0\nEOF\n  \t",
        "\xEF\xBB\xBF  0\nSECTION\n  2\nHEADER\n  0\nENDSEC\n  0\nEOF\n",
        "  0\r\nSECTION\r\n 10\r\n1.5\r\n 20\r\n2.5\r\n  0\r\nEOF\r\n",
        "  0\nSECTION\n 10\nnot a number\n  0\nEOF\n",
        "  0\nSECTION\nforty\nx\n  0\nEOF\n",
        "  0\nSECTION\n 70\n99999999999999999999\n",
        drawing,
        drawing + "\n",
        drawing.substr(0, drawing.size() - 5),
        withLine(8, "eight"),
        withLine(100, "  x"),
        withLine(101, "1e"),
        withLine(203, "-"),
        withLine(204, "0x10"),
        withLine(220, ""),
        withLine(303, "+7"),
    };
    for (size_t t = 0; t < texts.size(); ++t) {
        const SplitResult whole = split(texts[t], 1);
        for (unsigned parts = 2; parts <= 9; ++parts)
            EXPECT_EQ(split(texts[t], parts), whole) << "text " << t << " in " << parts << " parts";
    }
    // The faults are found (and not the same everywhere).
    EXPECT_TRUE(split(drawing, 1).ok);
    EXPECT_FALSE(split(texts[13], 1).ok);
    EXPECT_NE(split(texts[13], 1).problem, split(texts[14], 1).problem);
}

}  // namespace
