// Web wheel bodies: the hatched full section over both halves with its boundary erased,
// the sprocket's section without the root line, the outside view, the dimensions and the
// side view with the ring of holes from one polar array and the keyway along +X.
#include "draftcmd/parts/web_bodies.h"

#include <gtest/gtest.h>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

class WebBodiesTest : public PartDrawingTest {
protected:
    // Bore 40, hub 64, holes 20 on 110, rim inside 150, root 170, length 50, face 40, web
    // 12, fillet 3, chamfers 1, 1.5, 2; six holes; keyway 12 x 3.3.
    static WebBodyParams Params() {
        WebBodyParams p;
        p.boreDia = 40;
        p.hubDia = 64;
        p.holeCircleDia = 110;
        p.rimInnerDia = 150;
        p.rootDia = 170;
        p.holeDia = 20;
        p.hubLength = 50;
        p.faceWidth = 40;
        p.webThickness = 12;
        p.fillet = 3;
        p.boreChamfer = 1;
        p.hubChamfer = 1.5;
        p.rimChamfer = 2;
        p.holeCount = 6;
        p.keywayDepth = 3.3;
        p.keywayWidth = 12;
        p.layer = L"gear";
        p.layerColor = 4;
        for (int i = 0; i < 7; ++i) {
            p.dims[i][1][0] = 5 + i;
            p.dims[i][1][1] = 30;
            p.dims[i][2][0] = -30 - 5 * i;
        }
        return p;
    }
    static std::vector<std::wstring> Values(std::initializer_list<const wchar_t*> values) {
        return std::vector<std::wstring>(values.begin(), values.end());
    }
};

TEST_F(WebBodiesTest, FullSectionHatchedDimensionedWithTheHoleRing) {
    const ads_point base = {0, 0, 0}, side = {200, 0, 0};
    answer({InputEntry::makeEnter(), InputEntry::makeEnter()});
    DrawWebWheelBody(base, side, Params());
    EXPECT_EQ(count(L"HATCH"), 1);
    EXPECT_EQ(groupValues(L"HATCH", 91), Values({L"4"})) << "above and below the holes, in both halves";
    // Outline: 4 end-face lines; 10 lines and 2 arcs of a quarter, twice mirrored; the
    // root line, hole edges, bore lines and the hole centre line, mirrored about the axis;
    // the side view's keyway lines and hole centre lines.
    EXPECT_EQ(count(L"ARC"), 2 * 4 + 2) << "fillets, and the keyway's two arcs";
    EXPECT_EQ(count(L"LINE"), 4 + 10 * 4 + 6 * 2 + 3 + 6);
    EXPECT_EQ(groupValues(L"DIMENSION", 1),
              Values({L"%%c110", L"%%c150", L"%%c40", L"%%c64", L"12", L"12", L"43.3", L"50", L"M20"}))
        << "the body's seven and the keyway's two";
    EXPECT_EQ(count(L"CIRCLE"), 4 + 6 + 1) << "hub, chamfer, rim inside, its chamfer; six holes; hole circle";
    // The keyway turned: its bottom line now runs vertically right of the centre.
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((0 . \"LINE\") (10 223.3 6.0 0.0) (11 223.3 -6.0 0.0)))")) << transcript();
}

TEST_F(WebBodiesTest, SprocketSectionLeavesTheRootLineAndOutsideViewShowsNoWeb) {
    const ads_point base = {0, 0, 0}, side = {200, 0, 0};
    WebBodyParams p = Params();
    p.withDims = 0;
    p.withSideView = 0;
    answer({InputEntry::makeEnter(), InputEntry::makeEnter()});
    DrawWebSprocketBody(base, side, p);
    EXPECT_EQ(count(L"LINE"), 4 + 10 * 4 + 5 * 2) << "no root line";
    lispEvaluate(L"(command \"_ERASE\" \"ALL\" \"\")", nullptr);
    p.fullSection = 0;
    DrawWebWheelBody(base, side, p);
    EXPECT_EQ(count(L"LINE"), 3 * 4 + 2 * 2);
    EXPECT_EQ(count(L"ARC") + count(L"HATCH"), 0);
}

}  // namespace
