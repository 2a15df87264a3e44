// The rim and hub profile pieces: the gear radii, the mirrored rim, the side-view circle
// forms and the hub quarter profile with and without its fillet.
#include "draftcmd/parts/rim_hub_profiles.h"

#include <gtest/gtest.h>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

TEST(GearRim, RadiiFromModuleTeethAndCoefficients) {
    struct Case {
        double x, m;
        int z;
        double pitch, tip, root;
    } cases[] = {
        {0, 3, 30, 45, 48, 41.25},
        {0.5, 2, 20, 20, 23, 18.5},
        {-0.2, 4, 17, 34, 37.2, 28.2},
    };
    for (const Case& c : cases) {
        GearRimValues rim;
        rim.shiftCoef = c.x;
        rim.transverseModule = c.m;
        rim.teeth = c.z;
        EXPECT_DOUBLE_EQ(rim.PitchRadius(), c.pitch);
        EXPECT_DOUBLE_EQ(rim.TipRadius(), c.tip);
        EXPECT_DOUBLE_EQ(rim.RootRadius(), c.root);
    }
}

class RimHubProfilesTest : public PartDrawingTest {
protected:
    static GearRimValues Rim() {
        GearRimValues rim;
        rim.transverseModule = 3;
        rim.teeth = 30;
        rim.faceWidth = 20;
        rim.tipChamfer = 1;
        return rim;
    }
};

TEST_F(RimHubProfilesTest, RimIsDrawnInTheUpperHalfAndMirrored) {
    const ads_point base = {10, 0, 0};
    DrawGearRimMirrored(base, Rim(), 1);
    EXPECT_EQ(count(L"LINE"), 2 * (5 + 1)) << "five outline segments and the pitch line, twice";
    // The pitch lines at y = +-45 overhang each face by h = 2.5.
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((0 . \"LINE\") (10 7.5 45.0 0.0) (11 32.5 45.0 0.0)))"));
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((0 . \"LINE\") (10 7.5 -45.0 0.0) (11 32.5 -45.0 0.0)))"));
    // The tip line between the chamfers, mirrored below.
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((0 . \"LINE\") (10 11.0 -48.0 0.0) (11 29.0 -48.0 0.0)))"));
}

TEST_F(RimHubProfilesTest, SideCirclesFullOrAsRightHalves) {
    const ads_point centre = {0, 0, 0};
    DrawGearSideCircles(centre, Rim(), 1, 1, 1);
    EXPECT_EQ(count(L"CIRCLE"), 3);
    EXPECT_EQ(count(L"LINE"), 2) << "full circles: centre lines, no symmetry marks";
    // The axes reach at least ra + 2h = 53 from the centre, on to 56.7, where the chain
    // line's pattern (long dash 8.4, a period of 10.5) puts the middle of a long dash on it.
    EXPECT_TRUE(hasLine(-56.7, 0, 56.7, 0));

    DrawGearSideCircles(centre, Rim(), 1, 0, 0);
    EXPECT_EQ(count(L"ARC"), 3);
    EXPECT_EQ(count(L"LINE"), 2) << "half circles without centre lines add nothing else";

    DrawGearSideCircles(centre, Rim(), 1, 1, 0);
    EXPECT_EQ(count(L"ARC"), 6);
    EXPECT_EQ(count(L"LINE"), 2 + 2 + 4) << "centre lines and four symmetry marks";
    EXPECT_TRUE(hasLine(-14.7, 0, 56.7, 0)) << "at least 2h to the left, on to 14.7";
}

TEST_F(RimHubProfilesTest, HubQuarterProfileTurnsRoundTheFilletOrAtACorner) {
    const ads_point base = {0, 0, 0};
    DrawHubQuarterProfile(base, 30, 50, 80, 1, 1.5, 12, 3, 1);
    EXPECT_EQ(count(L"LINE"), 4);
    EXPECT_EQ(count(L"ARC"), 1);
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((0 . \"ARC\") (10 9.0 28.0 0.0) (40 . 3.0)))"));

    DrawHubQuarterProfile(base, 30, 50, 80, 1, 1.5, 12, 0, 1);
    EXPECT_EQ(count(L"ARC"), 1) << "no fillet: a plain corner";
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((0 . \"LINE\") (10 12.0 25.0 0.0) (11 12.0 40.0 0.0)))"));
}

}  // namespace
