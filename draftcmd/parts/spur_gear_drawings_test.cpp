// Spur gear drawings: diameters from the tooth values, the body and rim of each type in
// place, the three front-view forms of type 3 and the tooth rim's forms.
#include "draftcmd/parts/spur_gear3.h"
#include "draftcmd/parts/spur_gear_drawings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

// m 3, z 30, ha 1, c 0.25, no shift: d 90, da 96, df 82.5; face width 30, chamfer 1.
SpurGearParams Gear() {
    SpurGearParams g;
    // Fields not set here keep the record's defaults, and the tests lean on them: dimensions and a
    // sectioned front view appear without being asked for, while the side view has to be switched
    // on.
    g.transverseModule = 3;
    g.teeth = 30;
    g.addendumCoef = 1;
    g.clearanceCoef = 0.25;
    g.faceWidth = 30;
    g.tipChamfer = 1;
    return g;
}

SpurGearHubParams Hub() {
    // One record serves all the body types. The hub is longer than the face width of 30, so a
    // misplaced rim shows up, and the holes reach from diameter 50 to 70, which fits between the
    // hub at 50 and the rim's inner diameter of 72.
    SpurGearHubParams h;
    h.boreDia = 30;
    h.hubDia = 50;
    h.hubLength = 50;
    h.boreChamfer = 1;
    h.hubChamfer = 1.5;
    h.hubFillet = 2;
    h.screwDia = 8;
    h.screwPos = 10;
    h.keywayDepth = 3.3;
    h.keywayWidth = 8;
    h.holeCircleDia = 60;
    h.rimInnerDia = 72;
    h.webThickness = 10;
    h.holeCount = 4;
    h.holeDia = 10;
    h.rimChamfer = 1;
    h.webFillet = 2;
    return h;
}

TEST(SpurGearValues, DiametersFromModuleTeethShiftAndHelix) {
    SpurGearParams g = Gear();
    g.transverseModule = 2;
    g.teeth = 20;
    GearRimValues rim = g.Rim();
    // Pitch is 2 * 20 = 40, the tip adds 2 * 2 * 1 and the root takes off 2 * 2 * 1.25.
    EXPECT_DOUBLE_EQ(2 * rim.PitchRadius(), 40);
    EXPECT_DOUBLE_EQ(2 * rim.TipRadius(), 44);
    EXPECT_DOUBLE_EQ(2 * rim.RootRadius(), 35);
    // A shift of 0.5 moves tip and root outwards alike by 2 * 2 * 0.5 = 2 on the diameter.
    g.shiftCoef = 0.5;
    EXPECT_DOUBLE_EQ(2 * g.Rim().TipRadius(), 46);
    EXPECT_DOUBLE_EQ(2 * g.Rim().RootRadius(), 37);
    // 15 degrees of helix: the transverse module and the coefficients times cos.
    const double c = std::cos(15 * M_PI / 180);
    g.shiftCoef = 0;
    // Dividing the module and multiplying the coefficients by the same cosine leaves the tooth
    // height unchanged: the tip is still 4 above the pitch diameter and the root 5 below it.
    g.transverseModule = 2 / c;
    g.addendumCoef = c;
    g.clearanceCoef = 0.25 * c;
    EXPECT_NEAR(2 * g.Rim().PitchRadius(), 41.411047, 1e-6);
    EXPECT_NEAR(2 * g.Rim().TipRadius(), 45.411047, 1e-6);
    EXPECT_NEAR(2 * g.Rim().RootRadius(), 36.411047, 1e-6);
}

class SpurGearDrawingsTest : public PartDrawingTest {
protected:
    // A bare brace list would be split at its commas by the EXPECT macros; inside this call's
    // parentheses it stays one argument.
    static std::vector<std::wstring> Values(std::initializer_list<const wchar_t*> values) {
        return std::vector<std::wstring>(values.begin(), values.end());
    }
};

TEST_F(SpurGearDrawingsTest, KeyedHubGearInSectionWithRimDimensionsAndSideView) {
    const ads_point base = {0, 0, 0};
    SpurGearParams g = Gear();
    g.withSideView = 1;
    // The answers must be queued before the drawing call, which reads them while it runs.
    answer({InputEntry::makeEnter(), InputEntry::makeEnter()});
    DrawSpurGear4(base, L"gear", 4, g, Hub());
    EXPECT_EQ(count(L"HATCH"), 1);
    // The expected texts stand in text order, so 8 follows 50. The side view contributes 33.3,
    // which is bore 30 plus keyway depth 3.3, and the keyway width 8.
    EXPECT_EQ(groupValues(L"DIMENSION", 1), Values({L"%%c30", L"%%c50", L"%%c90", L"%%c96", L"10", L"30", L"33.3",
                                                    L"50", L"8", L"M8"}));
    // Side view: hub, hub chamfer edge, then tip, root and pitch circles.
    EXPECT_EQ(groupValues(L"CIRCLE", 40), Values({L"23.5", L"25", L"41.25", L"45", L"48"}));
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((0 . \"CIRCLE\") (10 135.5 0.0 0.0)))")) << "side centre L + da/2 + 15 th";
}

TEST_F(SpurGearDrawingsTest, WebGearRimStartsAtItsOffsetAndTheMiddlePlaneLineStands) {
    const ads_point base = {0, 0, 0};
    SpurGearParams g = Gear();
    g.mainViewForm = 2;
    g.withDims = 0;
    DrawSpurGear6(base, L"gear", 4, g, Hub());
    // The middle plane is at 50 / 2 = 25, and the line ends at 48 + 2.5 = 50.5.
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((0 . \"LINE\") (10 25.0 50.5 0.0) (11 25.0 -50.5 0.0)))"));
    // The rim starts at (50 - 30) / 2 = 10, and its face runs from the root radius 41.25 to the
    // tip radius less the chamfer, 48 - 1 = 47.
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((0 . \"LINE\") (10 10.0 41.25 0.0) (11 10.0 47.0 0.0)))"))
        << "the rim's left face from (L - b)/2";
}

TEST_F(SpurGearDrawingsTest, DiscGearIsAsLongAsItsFaceWidth) {
    const ads_point base = {0, 0, 0};
    SpurGearParams g = Gear();
    g.withDims = 0;
    // A named record is needed because the call writes to it. It starts with length 50, so reading
    // 30 afterwards proves the overwrite.
    SpurGearHubParams hub = Hub();
    answer({InputEntry::makeEnter(), InputEntry::makeEnter()});
    DrawSpurGear7(base, L"gear", 4, g, hub);
    EXPECT_EQ(hub.hubLength, 30);
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((0 . \"LINE\") (10 -2.5 0.0 0.0) (11 32.5 0.0 0.0)))")) << "the axis";
}

TEST_F(SpurGearDrawingsTest, TypeThreeFormsHatchBothHalvesOneOrNone) {
    struct Case {
        int form;
        const wchar_t* loops;
    } cases[] = {{1, L"2"}, {2, L"1"}, {3, nullptr}};
    for (const Case& c : cases) {
        const ads_point base = {0, 0, 0};
        SpurGearParams g = Gear();
        g.mainViewForm = c.form;
        g.withDims = 0;
        answer({InputEntry::makeEnter(), InputEntry::makeEnter()});
        DrawSpurGear3(base, L"gear", 4, g, Hub());
        // Group 91 is the hatch's count of boundary loops. The null entry of form 3 must not reach
        // Values, since no string can be built from a null pointer.
        if (c.loops) EXPECT_EQ(groupValues(L"HATCH", 91), Values({c.loops})) << c.form;
        else EXPECT_EQ(count(L"HATCH"), 0) << c.form;
        EXPECT_GT(count(L"LINE"), 20) << "the outline stays under the hatch";
        // Each form is counted in an empty drawing, so the previous one has to go first.
        lispEvaluate(L"(command \"_ERASE\" \"ALL\" \"\")", nullptr);
    }
}

TEST_F(SpurGearDrawingsTest, ToothRimFormsAndItsHalfSideView) {
    const ads_point base = {0, 0, 0};
    // The common outline has 12 lines; form 0 adds the two root lines and form 1 the two faces and
    // two chamfer edges.
    for (auto [form, lines] : {std::pair{0, 14}, std::pair{1, 16}, std::pair{2, 12}}) {
        SpurGearParams g = Gear();
        g.toothForm = form;
        g.withDims = 0;
        // With centre lines on, the axis would add to the count.
        g.withCenterLines = 0;
        DrawSpurGearToothRim(base, L"gear", 4, g);
        EXPECT_EQ(count(L"LINE"), lines) << "form " << form;
        lispEvaluate(L"(command \"_ERASE\" \"ALL\" \"\")", nullptr);
    }
    SpurGearParams g = Gear();
    g.withSideView = 1;
    DrawSpurGearToothRim(base, L"gear", 4, g);
    // Only the side view is switched on, so the default half form gives arcs for tip, root and
    // pitch.
    EXPECT_EQ(count(L"ARC"), 3);
    EXPECT_EQ(count(L"DIMENSION"), 3);
    // Group 8 is the layer name, so this check depends on the order of the dimension and side view
    // steps in DrawSpurGearToothRim.
    EXPECT_EQ(groupValues(L"ARC", 8), Values({L"尺寸", L"尺寸", L"尺寸"})) << "the side view after the dimensions";
}

}  // namespace
