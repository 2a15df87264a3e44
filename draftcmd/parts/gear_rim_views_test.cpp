// Spur gear rim views: the section's mirrored chain with its dimensions and full side
// view, the outside view's extra lines by chamfer, the half side view without centre lines.
#include "draftcmd/parts/gear_rim_views.h"

#include <gtest/gtest.h>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

class GearRimViewsTest : public PartDrawingTest {
protected:
    // 20 teeth of module 2, no shift: tip 44, reference 40, root 35; face width 16.
    static GearRimViewParams Params(double chamfer) {
        GearRimViewParams p;
        p.rim.transverseModule = 2;
        p.rim.teeth = 20;
        p.rim.faceWidth = 16;
        p.rim.tipChamfer = chamfer;
        for (int i = 0; i < 3; ++i) {
            p.dims[i][1][0] = 10;
            p.dims[i][1][1] = 5 * (i + 1);
            p.dims[i][2][0] = -20 - 5 * i;
        }
        return p;
    }
};

TEST_F(GearRimViewsTest, SectionWithDimensionsAndFullSideView) {
    const ads_point base = {0, 0, 0}, side = {100, 0, 0};
    DrawGearRimSection(base, side, Params(1));
    EXPECT_EQ(count(L"LINE"), 2 * 6 + 2) << "chain and pitch line twice, side centre lines";
    EXPECT_EQ(count(L"CIRCLE"), 3);
    EXPECT_EQ(groupValues(L"DIMENSION", 1), (std::vector<std::wstring>{L"%%c40", L"%%c44", L"16"}));
    EXPECT_EQ(groupValues(L"CIRCLE", 8), (std::vector<std::wstring>(3, L"尺寸"))) << "after dimensions";
}

TEST_F(GearRimViewsTest, OutsideViewAddsFacesAndChamferEdgesOnlyWithAChamfer) {
    const ads_point base = {0, 0, 0}, side = {100, 0, 0};
    GearRimViewParams p = Params(0);
    p.withDims = 0;
    p.withSideView = 0;
    DrawGearRimOutside(base, side, p);
    EXPECT_EQ(count(L"LINE"), 2 + 12) << "two faces, no chamfer edges";
    p = Params(1);
    p.withDims = 0;
    p.withCenterLines = 0;
    DrawGearRimOutside(base, side, p);
    EXPECT_EQ(count(L"LINE"), 14 + 4 + 12);
    EXPECT_EQ(count(L"ARC"), 3) << "the half side view without centre lines";
    EXPECT_EQ(count(L"CIRCLE"), 0);
}

}  // namespace
