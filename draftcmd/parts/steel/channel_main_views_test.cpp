// The channel and I-steel main views drawn from the section: where the edges lie for the
// placements, which lines are hidden, and side1's section data.
#include "draftcmd/parts/steel/channel_main_views.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draftcmd/parts/part_drawing_fixture.h"
#include "draftcmd/parts/steel/steel_part_record.h"

namespace {

class ChannelMainViewsTest : public PartDrawingTest {
protected:
    // The section is shared state, so it is reset before it is filled; otherwise values from an
    // earlier test would carry over into this one.
    static void SetSection(double h, double b, double d) {
        ChannelSection& s = CurrentChannelSection();
        s = ChannelSection{};
        s.length = 1000;
        s.h = h;
        s.b = b;
        s.d = d;
        s.designation = L"x";
    }
    static long Dashed() {
        const std::vector<std::wstring> linetypes = groupValues(L"LINE", 6);
        return std::count_if(linetypes.begin(), linetypes.end(),
                             [](const std::wstring& t) { return t.find(L"DASHED") != std::wstring::npos ||
                                                                t.find(L"dashed") != std::wstring::npos; });
    }
};

// The top edge lies at the base point's y plus the placement shift: 0, then 50 / 2 = 25, then 50.
// The flange lines lie 4.5 and 50 - 4.5 = 45.5 below it.
TEST_F(ChannelMainViewsTest, AChannelAcrossItsHeightWithItsFlangeLines) {
    struct Case {
        int hiddenWeb, placement;
        double top;
        long dashed;
    } cases[] = {{1, 1, 0, 2}, {0, 2, 25, 0}, {1, 3, 50, 2}};
    for (const Case& c : cases) {
        // The counts cover the whole drawing, so each case needs an empty one; without it the
        // second case would find 12 lines instead of 6.
        acDocManager->destroyAllDocuments();
        acDocManager->createDocument(L"Drawing1.dwg");
        SetSection(50, 37, 4.5);
        const ads_point origin = {0, 0, 0};
        DrawChannelMainView(origin, c.hiddenWeb, c.placement);
        EXPECT_EQ(count(L"LINE"), 6);
        EXPECT_TRUE(hasLine(0, c.top, 1000, c.top)) << c.placement;
        EXPECT_TRUE(hasLine(0, c.top - 4.5, 1000, c.top - 4.5)) << c.placement;
        EXPECT_TRUE(hasLine(0, c.top - 45.5, 1000, c.top - 45.5)) << c.placement;
        EXPECT_TRUE(hasLine(0, c.top - 50, 0, c.top)) << c.placement;
        EXPECT_EQ(Dashed(), c.dashed) << c.placement;
    }
}

TEST_F(ChannelMainViewsTest, TheIsteelsWebLinesAreAlwaysHidden) {
    SetSection(100, 68, 4.5);
    const ads_point origin = {0, 0, 0};
    DrawIsteelMainView(origin, 2);
    // The width 68 puts the top at 34. The web lines lie (68 - 4.5) / 2 = 31.75 and (68 + 4.5) / 2
    // = 36.25 below that, which is 2.25 to either side of the base point.
    EXPECT_TRUE(hasLine(0, 34, 1000, 34));
    EXPECT_TRUE(hasLine(0, 34 - 31.75, 1000, 34 - 31.75));
    EXPECT_TRUE(hasLine(0, 34 - 36.25, 1000, 34 - 36.25));
    EXPECT_TRUE(hasLine(0, -34, 1000, -34));
    // No hidden flag is passed to this view, yet both web lines must come out dashed.
    EXPECT_EQ(Dashed(), 2);
}

}  // namespace
