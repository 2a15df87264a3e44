// The sheet format of the batch frame conversion from a drawing's extents.
#include "draftcmd/tools/sheet_formats.h"

#include <gtest/gtest.h>

namespace {

TEST(SheetFormats, ExtentsGiveTheFirstMatchingRow) {
    struct Case {
        double width, height;
        const wchar_t* templateFile;
        const wchar_t* size;
        double factor;
        const wchar_t* scale;
    };
    const Case cases[] = {
        {1189, 841, L"A0.dwg", L"A0", 1.0, L"1:1"},
        {2378, 1682, L"A0.dwg", L"A0", 2.0, L"1:2"},
        {210, 297, L"A4S.dwg", L"A4", 1.0, L"1:1"},
        {297, 210, L"A2.dwg", L"A2", 0.5, L"2:1"},  // A2's divisors are twice A4 landscape's
        {445.5, 315, L"A4H.dwg", L"A4", 1.5, L"1:1.5"},
        {594.5, 420.5, L"A0.dwg", L"A0", 0.5, L"2:1"},
        {1050, 742.5, L"A3.dwg", L"A3", 2.5, L"1:2.5"},
        {168, 118.8, L"A3.dwg", L"A3", 0.4, L"2.5:1"},
        {42, 29.7, L"A3.dwg", L"A3", 0.1, L"10:1"},
    };
    for (const Case& c : cases) {
        const auto format = MatchSheetFormat(c.width, c.height);
        ASSERT_TRUE(format) << c.width << "x" << c.height;
        EXPECT_EQ(format->templateFile, c.templateFile) << c.width;
        EXPECT_EQ(format->sizeText, c.size) << c.width;
        EXPECT_NEAR(format->factor, c.factor, 1e-12) << c.width;
        EXPECT_EQ(format->scaleText, c.scale) << c.width;
    }
    // Width and height ratios that differ by 0.0001 or more, and no whole ratio.
    EXPECT_FALSE(MatchSheetFormat(420.042, 297));
    EXPECT_FALSE(MatchSheetFormat(500, 300));
}

}  // namespace
