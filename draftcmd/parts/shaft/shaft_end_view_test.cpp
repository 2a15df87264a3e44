// The shaft end view through the loaded module: circles of the picked contour lines,
// visible or hidden by the pick order, centre lines, and a hole repeated around the centre.
#include "draftcmd/parts/shaft/shaft_end_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

class ShaftEndViewTest : public PartDrawingTest {
protected:
    void SetUp() override {
        PartDrawingTest::SetUp();
        // The side view: axis on Y 0, contour lines of radius 20, 30, 25 and 10, and a hole
        // of radius 3 about Y 15 in the first segment.
        const double lines[][4] = {{0, 0, 100, 0},  {0, 20, 30, 20},  {30, 30, 60, 30}, {60, 25, 80, 25},
                                   {80, 10, 100, 10}, {0, 15, 30, 15}, {0, 18, 30, 18},  {0, 12, 30, 12}};
        for (const auto& l : lines)
            lispEvaluate(L"(entmake '((0 . \"LINE\") (10 " + Number(l[0]) + L" " + Number(l[1]) + L" 0.0) (11 " +
                             Number(l[2]) + L" " + Number(l[3]) + L" 0.0)))",
                         nullptr);
    }
    // Radius and linetype of every circle, sorted.
    static std::vector<std::pair<double, std::wstring>> Circles() {
        std::vector<std::pair<double, std::wstring>> circles;
        resbuf* filter = acutBuildList(RTDXF0, L"CIRCLE", 0);
        ads_name ss;
        const bool found = acedSSGet(L"X", nullptr, nullptr, filter, ss) == RTNORM;
        acutRelRb(filter);
        if (!found) return circles;
        int32_t length = 0;
        acedSSLength(ss, &length);
        for (int32_t i = 0; i < length; ++i) {
            ads_name circle;
            acedSSName(ss, i, circle);
            resbuf* list = acdbEntGet(circle);
            double radius = 0;
            std::wstring linetype = L"BYLAYER";
            for (const resbuf* rb = list; rb; rb = rb->rbnext) {
                if (rb->restype == 40) radius = std::round(rb->resval.rreal * 1000) / 1000;
                if (rb->restype == 6) linetype = rb->resval.rstring;
            }
            acutRelRb(list);
            for (wchar_t& ch : linetype) ch = static_cast<wchar_t>(std::towlower(ch));
            circles.emplace_back(radius, linetype);
        }
        acedSSFree(ss);
        std::sort(circles.begin(), circles.end());
        return circles;
    }
};

TEST(ShaftEndViewCircles, ACircleIsVisibleWhenLargerThanEveryEarlierOne) {
    EXPECT_EQ(VisibleCircles({20, 30, 25, 10}), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(VisibleCircles({20, 20}), (std::vector<bool>{true, false}));
}

TEST_F(ShaftEndViewTest, ContourLinesBecomeCirclesAndTheCentreLinesReachBeyondTheLargest) {
    answer({InputEntry::makePickAt(50, 0), InputEntry::makePickAt(2, 20), InputEntry::makePickAt(58, 30),
            InputEntry::makePickAt(62, 25), InputEntry::makePickAt(98, 10), InputEntry::makeEnter(),
            InputEntry::makePoint(200, 50), InputEntry::makeEnter()});
    lispEvaluate(L"(c:ZRVzcst)", nullptr);
    const std::vector<std::pair<double, std::wstring>> circles = Circles();
    ASSERT_EQ(circles.size(), 4u) << transcript();
    EXPECT_EQ(circles[0].first, 10);
    EXPECT_EQ(circles[0].second, L"dashed");
    EXPECT_EQ(circles[1].first, 20);
    EXPECT_NE(circles[1].second, L"dashed");
    EXPECT_EQ(circles[2].first, 25);
    EXPECT_EQ(circles[2].second, L"dashed");
    EXPECT_EQ(circles[3].first, 30);
    EXPECT_NE(circles[3].second, L"dashed");
    // w = DIMTXT 2.5 x scale 1: the centre lines run at least 32.5 from the centre (200,
    // 0), on to 35.7, where the chain line's pattern (long dash 8.4, a period of 10.5)
    // puts the middle of a long dash on the centre.
    EXPECT_TRUE(hasLine(164.3, 0, 235.7, 0)) << transcript();
    EXPECT_TRUE(hasLine(200, 35.7, 200, -35.7));
}

TEST_F(ShaftEndViewTest, FourHolesAreRepeatedAroundTheCentre) {
    answer({InputEntry::makePickAt(50, 0), InputEntry::makePickAt(28, 20), InputEntry::makeEnter(),
            InputEntry::makePoint(200, 50), InputEntry::makePickAt(10, 15), InputEntry::makePickAt(10, 18),
            InputEntry::makePickAt(10, 12), InputEntry::makeEnter(), InputEntry::makeNumber(4)});
    lispEvaluate(L"(c:ZRVzcst)", nullptr);
    const std::vector<std::pair<double, std::wstring>> circles = Circles();
    // The shaft circle, then per copy the hole circle (3, then 3 again hidden) and the
    // circle through the hole centres (15).
    const long holes = std::count_if(circles.begin(), circles.end(), [](const auto& c) { return c.first == 3; });
    const long pitch = std::count_if(circles.begin(), circles.end(), [](const auto& c) { return c.first == 15; });
    EXPECT_EQ(holes, 8) << transcript();
    EXPECT_EQ(pitch, 4);
    EXPECT_EQ(count(L"LINE"), 8 + 2 + 4) << "the side view, the two centre lines, four hole centre lines";
}

}  // namespace
