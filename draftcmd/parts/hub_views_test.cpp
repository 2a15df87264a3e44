// Hub front and side views: the mirrored outline with or without its fillet, the end-face
// lines by chamfer, the side-view circles and the keyway, hidden outlines.
#include "draftcmd/parts/hub_views.h"

#include <gtest/gtest.h>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

class HubViewsTest : public PartDrawingTest {
protected:
    static HubViewParams Params() {
        HubViewParams p;
        p.boreDia = 30;
        p.hubDia = 50;
        p.hubLength = 40;
        p.faceWidth = 20;
        p.hubFillet = 3;
        p.boreChamfer = 1;
        p.hubChamfer = 1.5;
        p.keywayDepth = 3.3;
        p.keywayWidth = 8;
        p.layer = L"gear";
        p.layerColor = 4;
        return p;
    }
    static std::vector<std::wstring> Values(std::initializer_list<const wchar_t*> values) {
        return std::vector<std::wstring>(values.begin(), values.end());
    }
};

TEST_F(HubViewsTest, PlainHubFrontAndSideView) {
    const ads_point base = {0, 0, 0}, side = {100, 0, 0};
    DrawHubView(base, side, Params());
    EXPECT_EQ(groupValues(L"LWPOLYLINE", 90), Values({L"4", L"4"})) << "upper outline and its mirror image";
    EXPECT_EQ(count(L"LINE"), 2) << "chamfer edge and end face";
    EXPECT_EQ(groupValues(L"CIRCLE", 40), Values({L"15", L"16", L"23.5", L"25"}))
        << "bore, bore chamfer, hub chamfer edge (u - c2), hub";
}

TEST_F(HubViewsTest, SmallFilletAndChamferLeaveCornersAndOneEndFace) {
    const ads_point base = {0, 0, 0}, side = {100, 0, 0};
    HubViewParams p = Params();
    p.hubFillet = 0.01;
    p.hubChamfer = 0.01;
    p.withSideView = 0;
    DrawHubView(base, side, p);
    EXPECT_EQ(groupValues(L"LWPOLYLINE", 90), Values({L"3", L"3"}));
    EXPECT_EQ(count(L"LINE"), 1) << "the chamfer edge is the end face";
    EXPECT_EQ(count(L"CIRCLE"), 0);
}

TEST_F(HubViewsTest, KeyedHubSideViewHasTheKeywayAndHiddenOutlines) {
    const ads_point base = {0, 0, 0}, side = {100, 0, 0};
    HubViewParams p = Params();
    p.noHidden = 0;
    DrawKeyedHubView(base, side, p);
    EXPECT_EQ(groupValues(L"CIRCLE", 40), Values({L"23.5", L"25"}));
    EXPECT_EQ(count(L"ARC"), 2) << "the keyway's bore and chamfer arcs";
    EXPECT_EQ(groupValues(L"DIMENSION", 1), Values({L"33.3", L"8"}));
    for (const std::wstring& linetype : groupValues(L"LWPOLYLINE", 6)) EXPECT_EQ(linetype, L"DASHED");
    EXPECT_EQ(groupValues(L"LWPOLYLINE", 62), Values({L"2", L"2"}));
}

}  // namespace
