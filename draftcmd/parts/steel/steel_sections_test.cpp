// The section views of angle, channel and I-steel: flange thicknesses of the sloped
// flanges, the fillets the host's FILLET leaves, the hatch, the mirror, and the side-view
// functions and section codes through the loaded module.
#include "draftcmd/parts/steel/steel_sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "draftcmd/parts/part_drawing_fixture.h"
#include "draftcmd/parts/steel/steel_part_record.h"
#include "lispkit/xdata_kit.h"

namespace {

// Fixture for tests that draw a section and then check the entities and the prompt transcript it
// left. The current sections are shared state, so a test that calls a Draw function directly first
// writes the whole section it needs.
class SteelSectionsTest : public PartDrawingTest {
protected:
    // Resets the current channel section before filling it, so hole fields from an earlier case
    // fall back to their defaults. The I-steel test uses it too, since DrawIsteelSection draws
    // from the same section.
    static void Channel(double h, double b, double d, double t, double r, double r1) {
        ChannelSection& s = CurrentChannelSection();
        s = ChannelSection{};
        s.h = h, s.b = b, s.d = d, s.t = t, s.r = r, s.r1 = r1;
    }
    static std::vector<std::wstring> ArcRadii() { return groupValues(L"ARC", 40); }
    // Steps over the head of the xdata list and the application name to the first item, whose text
    // is the part kind. The text is copied before the list is released, and a missing or shorter
    // list gives an empty string. It looks at the last entity only, so call it right after the
    // part is made.
    static std::wstring LastPartKind() {
        ads_name last;
        acdbEntLast(last);
        resbuf* xdata = GetXDataOf(last, kSteelPartIdApp);
        std::wstring kind = xdata && xdata->rbnext && xdata->rbnext->rbnext ? xdata->rbnext->rbnext->resval.rstring : L"";
        acutRelRb(xdata);
        return kind;
    }
};

TEST(SteelSectionFlanges, TheSlopesGiveTheToeAndRootThickness) {
    // e is half the 42.7 of flange beyond the web, 21.35. At slope 10 the thickness changes by
    // 2.135 over that run, so 8.5 becomes 6.365 and 10.635.
    const FlangeThickness channel = SlopedFlange(8.5, (48 - 5.3) / 2, 10);
    EXPECT_NEAR(channel.toe, 6.365, 1e-9);
    EXPECT_NEAR(channel.root, 10.635, 1e-9);
    // An I-steel flange reaches out on both sides of the web, so e is a quarter of 68 - 4.5, or
    // 15.875; a sixth of that is about 2.646 either way.
    const FlangeThickness isteel = SlopedFlange(7.6, (68 - 4.5) / 4, 6);
    EXPECT_NEAR(isteel.toe, 7.6 - 63.5 / 24, 1e-9);
    EXPECT_NEAR(isteel.root, 7.6 + 63.5 / 24, 1e-9);
}

TEST_F(SteelSectionsTest, AnAngleSectionHasToeFilletsOfAThirdOfItsThickness) {
    AngleSection& s = CurrentAngleSection();
    s = AngleSection{};
    s.b1 = 63, s.b2 = 63, s.thickness = 6, s.innerRadius = 7;
    const ads_point p = {0, 0, 0};
    answer({InputEntry::makeEnter(), InputEntry::makeEnter()});
    DrawAngleSection(p, 1, true);
    // The toe radii are 6 / 3 = 2; the third arc is the inner radius 7 between the legs.
    EXPECT_EQ(ArcRadii(), (std::vector<std::wstring>{L"2", L"2", L"7"})) << transcript();
    EXPECT_EQ(count(L"HATCH"), 1);
    EXPECT_EQ(count(L"LINE"), 6);
}

TEST_F(SteelSectionsTest, AChannelsToeRadiusIsCutToTheToeAndMirrorTwoTurnsItLeft) {
    // Channel 5 with a toe radius of 10, larger than its toe of 5.375.
    Channel(50, 37, 4.5, 7, 7, 10);
    const ads_point p = {0, 0, 0};
    DrawChannelSection(p, 2, 1, false);
    // With e = (37 - 4.5) / 2 = 16.25 the toe is 7 - 1.625 = 5.375. A radius of 10 does not fit
    // there, so both toe arcs get 5.375 while the root arcs keep 7.
    EXPECT_EQ(ArcRadii(), (std::vector<std::wstring>{L"5.375", L"5.375", L"7", L"7"})) << transcript();
    EXPECT_EQ(count(L"HATCH"), 0);
    EXPECT_TRUE(hasLine(0, 0, -37, 0) || hasLine(-37, 0, 0, 0)) << "the flanges point left";
    EXPECT_TRUE(hasLine(0, 0, 0, -50));
}

TEST_F(SteelSectionsTest, AnIsteelSectionIsMirroredAboutItsAxisWithACentreLine) {
    Channel(100, 68, 4.5, 7.6, 6.5, 3.3);
    const ads_point p = {0, 0, 0};
    answer({InputEntry::makeEnter(), InputEntry::makeEnter()});
    DrawIsteelSection(p, 3, true);
    // Two flanges, each reaching out both ways from the web, give four toe and four root fillets.
    EXPECT_EQ(count(L"ARC"), 8);
    EXPECT_EQ(count(L"HATCH"), 1) << transcript();
    // Placement 3 lifts p by h = 100, so the section spans y 100 down to 0 with p at its foot.
    EXPECT_TRUE(hasLine(0, 102.5, 0, -2.5)) << "the axis, 2.5 beyond both faces";
}

TEST_F(SteelSectionsTest, SideFunctionsCheckTheirArgumentsAndDrawSectionParts) {
    // The number in a message is the argument's place in the call. In the first case three
    // integers, the point, the long-side integer and b1 come before the quoted b2, which makes it
    // the seventh.
    struct Case {
        const wchar_t* call;
        const wchar_t* message;
    } cases[] = {
        {L"(qdn_angle_steel_side_lsp 1 0 0 '(0.0 0.0 0.0) 1 63 \"63\" 6 7 0 \"0\" 7 7 7)", L" 7st argment must be a real or a integer"},
        {L"(qdn_angle_steel_side_lsp 1 0 0 5 1 63 63 6 7 0 \"0\" 7 7 7)", L" 4st argment must be a point."},
        {L"(qdn_channel_steel_side_lsp 1 1 0 '(0.0 0.0 0.0) 50 \"37\" 4.5 7 7 3.5 \"0\" 7 7 7)", L" 6st argment must be a real or a integer"},
    };
    for (const Case& c : cases) {
        lispEvaluate(c.call, nullptr);
        EXPECT_NE(transcript().find(c.message), std::wstring::npos) << c.call;
        // A refused call must stop before anything is made into a part, so no block reference may
        // appear.
        EXPECT_EQ(count(L"INSERT"), 0) << c.call;
    }
    lispEvaluate(L"(qdn_angle_steel_side_lsp 1 0 0 '(0.0 0.0 0.0) 1 63 63 6 7 0 \"0\" 7 7 7)", nullptr);
    EXPECT_EQ(LastPartKind(), L"angle_steel_side") << transcript();
    lispEvaluate(L"(qdn_channel_steel_side_lsp 1 1 0 '(100.0 0.0 0.0) 50 37 4.5 7 7 3.5 \"0\" 7 7 7)", nullptr);
    EXPECT_EQ(LastPartKind(), L"channel_steel_side") << transcript();
    EXPECT_EQ(count(L"INSERT"), 2);
}

TEST_F(SteelSectionsTest, SectionCodesOfTheDialogsBecomeSideParts) {
    // Angle code 13: hatched, no holes; channel code 13 likewise; I-steel code 7 hatched.
    answer({dialog(L"accept"), InputEntry::makePoint(0, 0), InputEntry::makeEnter(), InputEntry::makeEnter(),
            InputEntry::makeText(L"0")});
    lispEvaluate(L"(qdn_angle_steel 0 \"13\" 1 1 \"0\" 7 7 7)", nullptr);
    EXPECT_EQ(LastPartKind(), L"angle_steel_side") << transcript();
    // Answers are queued in the order the command takes them: dialog, point, the two hatch
    // prompts, then a text. A missing one would shift all that follow.
    answer({dialog(L"accept"), InputEntry::makePoint(200, 0), InputEntry::makeEnter(), InputEntry::makeEnter(),
            InputEntry::makeText(L"0")});
    lispEvaluate(L"(qdn_channel_steel 0 \"13\" 1 1 \"0\" 7 7 7)", nullptr);
    EXPECT_EQ(LastPartKind(), L"channel_steel_side") << transcript();
    answer({dialog(L"accept"), InputEntry::makePoint(400, 0), InputEntry::makeEnter(), InputEntry::makeEnter(),
            InputEntry::makeText(L"0")});
    // The first argument picks the family: the same function makes a channel part for 0 and an
    // I-steel part for 1.
    lispEvaluate(L"(qdn_channel_steel 1 \"7\" 1 1 \"0\" 7 7 7)", nullptr);
    EXPECT_EQ(LastPartKind(), L"I_steel_side") << transcript();
    EXPECT_EQ(count(L"INSERT"), 3);
}

TEST_F(SteelSectionsTest, HolesAreLeftOpenInTheHatchWithTheirWallsAndAxes) {
    // Walls stand half a hole width either side of the gauge: 35 - 8.75 = 26.25 and 35 + 8.75 =
    // 43.75. Arrangement 3 has one such hole in each leg. Arrangement 4 has both in the vertical
    // leg, the second at 35 + 25 = 60 with walls at 51.25 and 68.75.
    struct Case {
        int arrangement;
        std::vector<std::array<double, 4>> walls;
        long centreLines;
    } cases[] = {
        {3, {{26.25, 0, 26.25, 6}, {43.75, 0, 43.75, 6}, {0, 26.25, 6, 26.25}, {0, 43.75, 6, 43.75}}, 2},
        {4, {{0, 26.25, 6, 26.25}, {0, 43.75, 6, 43.75}, {0, 51.25, 6, 51.25}, {0, 68.75, 6, 68.75}}, 2},
    };
    for (const Case& c : cases) {
        // A fresh drawing for each arrangement, because the counts below take in the whole
        // drawing.
        acDocManager->destroyAllDocuments();
        acDocManager->createDocument(L"Drawing1.dwg");
        lispEvaluate(L"(setq zidur_scale 1.0)", nullptr);
        AngleSection& s = CurrentAngleSection();
        s = AngleSection{};
        s.b1 = 100, s.b2 = 63, s.thickness = 6, s.innerRadius = 7;
        s.gauge1 = 35, s.gauge2 = 25, s.holeWidth1 = 17.5, s.holeWidth2 = 17.5;
        s.holeArrangement = c.arrangement;
        const ads_point p = {0, 0, 0};
        answer({InputEntry::makeEnter(), InputEntry::makeEnter()});
        DrawAngleSection(p, 1, true);
        EXPECT_EQ(count(L"HATCH"), 1) << c.arrangement << transcript();
        for (const auto& w : c.walls) EXPECT_TRUE(hasLine(w[0], w[1], w[2], w[3])) << c.arrangement << " " << w[1];
        // Both cases come to 6 + 4 + 2 = 12 lines, so a single boundary line left behind by the
        // hatch would show here.
        EXPECT_EQ(count(L"LINE"), 6 + static_cast<long>(c.walls.size()) + c.centreLines)
            << "the hatch's loops are erased";
    }
    acDocManager->destroyAllDocuments();
    acDocManager->createDocument(L"Drawing1.dwg");
    Channel(50, 37, 4.5, 7, 7, 3.5);
    // The hole fields are set after Channel(), which would reset them.
    CurrentChannelSection().holeWidth = 11;
    CurrentChannelSection().holeArrangement = 1;
    const ads_point p = {0, 0, 0};
    answer({InputEntry::makeEnter(), InputEntry::makeEnter()});
    DrawChannelSection(p, 1, 1, true);
    EXPECT_EQ(count(L"HATCH"), 1);
    // The hole is centred at half of 50, so its walls lie 5.5 either side of 25, across the web's
    // thickness of 4.5.
    EXPECT_TRUE(hasLine(0, -19.5, 4.5, -19.5));
    EXPECT_TRUE(hasLine(0, -30.5, 4.5, -30.5));
    EXPECT_TRUE(hasLine(-2.5, -25, 7, -25)) << "the web hole's axis";
    // Code 29's arrangement: a hole through each flange at a = 20 (walls up to the sloped
    // faces) and two web holes at a1 = 15 from the outer flange faces.
    acDocManager->destroyAllDocuments();
    acDocManager->createDocument(L"Drawing1.dwg");
    lispEvaluate(L"(setq zidur_scale 1.0)", nullptr);
    Channel(50, 37, 4.5, 7, 7, 3.5);
    ChannelSection& s = CurrentChannelSection();
    s.holeWidth = 6, s.gauge = 20, s.gauge1 = 15, s.holeArrangement = 2;
    answer({InputEntry::makeEnter(), InputEntry::makeEnter()});
    DrawChannelSection(p, 1, 1, true);
    EXPECT_EQ(count(L"HATCH"), 1) << transcript();
    EXPECT_EQ(count(L"LINE"), 8 + 8 + 4) << "outline, eight walls, four axes";
    // The top flange's inner face falls from -5.375 at x 37 to -8.625 at x 4.5.
    const double face17 = -8.625 + (17 - 4.5) * (8.625 - 5.375) / (37 - 4.5);
    EXPECT_TRUE(hasLine(17, 0, 17, face17));
    // The outer walls of the two web holes: 15 - 3 = 12 below the top face, and 50 - 15 + 3 = 38
    // for the lower hole.
    EXPECT_TRUE(hasLine(0, -12, 4.5, -12));
    EXPECT_TRUE(hasLine(0, -38, 4.5, -38));
}

TEST_F(SteelSectionsTest, CodeTwentyNineAsksHowItsHolesStand) {
    answer({dialog(L"accept"), dialog(L"accept"), InputEntry::makePoint(0, 0), InputEntry::makeEnter(),
            InputEntry::makeEnter(), InputEntry::makeText(L"0")});
    lispEvaluate(L"(qdn_angle_steel 0 \"29\" 1 1 \"0\" 7 7 7)", nullptr);
    // The missing table is only reported: the part is still made once both dialogs are accepted.
    EXPECT_NE(transcript().find(L"找不到文件psteel1.dat."), std::wstring::npos) << transcript();
    EXPECT_EQ(LastPartKind(), L"angle_steel_side");
}

}  // namespace
