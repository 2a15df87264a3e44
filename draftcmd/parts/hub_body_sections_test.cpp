// The hub body sections: what each body draws (outline, bore, screw holes, one hatch over
// erased boundaries, dimensions, side view), the fillet threshold, the hatch answers, the
// layer of the side view, and the refused keyway.
#include "draftcmd/parts/hub_body_sections.h"

#include <gtest/gtest.h>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

// Draws hub bodies through the public functions into the fixture's drawing and compares entity
// counts and group values with numbers worked out from one shared set of sizes. Each test queues
// its hatch answers before it draws, changes only the sizes it is about, and then reads the
// drawing back. The expected lists are in text order, so "4.188" comes after "25".
class HubBodySectionsTest : public PartDrawingTest {
protected:
    // A hub of 30 bore, 50 hub, M10 screw at 8, 100 rim, 40 long with a 20 rim, fillet 3,
    // chamfers 1 and 1.5, keyway 8 wide and 3.3 deep; side view at 200,0.
    static HubSectionParams Params() {
        HubSectionParams p;
        p.boreDia = 30;
        p.hubDia = 50;
        p.screwDia = 10;
        p.rimDia = 100;
        p.hubLength = 40;
        p.screwPos = 8;
        p.faceWidth = 20;
        p.hubFillet = 3;
        p.boreChamfer = 1;
        p.hubChamfer = 1.5;
        p.keywayDepth = 3.3;
        p.keywayWidth = 8;
        p.layer = L"gear";
        p.layerColor = 4;
        p.sideCentre[0] = 200;
        for (int i = 0; i < 5; ++i) {
            p.dims[i][0][0] = 10 * i;
            // The two origins differ in both x and y, so horizontal and vertical dimensions each
            // have some extent. The step of 10 keeps the five triples apart.
            p.dims[i][1][0] = 10 * i + 5;
            p.dims[i][1][1] = 20;
            p.dims[i][2][1] = -70 - 10 * i;
        }
        return p;
    }
    static std::vector<std::wstring> Values(std::initializer_list<const wchar_t*> values) {
        return std::vector<std::wstring>(values.begin(), values.end());
    }
};

TEST_F(HubBodySectionsTest, KeyedHubGearDrawsEveryPartOnce) {
    ads_point base = {0, 0, 0};
    // The first answer is the hatch spacing and the second the angle. Enter accepts the defaults,
    // which the checks below expect to be 2 and 45.
    answer({InputEntry::makeEnter(), InputEntry::makeEnter()});
    DrawKeyedHubGearSection(base, Params());
    EXPECT_EQ(count(L"LWPOLYLINE"), 1) << "the outline stays, the three boundaries are erased";
    EXPECT_EQ(count(L"LINE"), 9 + 4 + 1 + 3) << "bore, screw hole, its centre line, side keyway";
    EXPECT_EQ(count(L"HATCH"), 1);
    EXPECT_EQ(groupValues(L"HATCH", 52), Values({L"45"}));
    EXPECT_EQ(groupValues(L"HATCH", 41), Values({L"2"}));
    EXPECT_EQ(groupValues(L"HATCH", 91), Values({L"3"})) << "one loop per boundary";
    // Five texts come from the section. The side keyway adds 33.3, which is the bore 30 plus the
    // keyway depth 3.3, and its width 8, which is why 8 appears twice.
    EXPECT_EQ(groupValues(L"DIMENSION", 1), Values({L"%%c30", L"%%c50", L"33.3", L"40", L"8", L"8", L"M10"}));
    // Hub circle and the hub chamfer's edge at D/2 - c2.
    EXPECT_EQ(groupValues(L"CIRCLE", 40), Values({L"23.5", L"25"}));
    EXPECT_EQ(base[0], 200) << "the side centre comes back in the base point";
    // The outline has the two fillets as bulges.
    EXPECT_EQ(groupValues(L"LWPOLYLINE", 90), Values({L"12"}));
}

TEST_F(HubBodySectionsTest, SprocketOutlineIsSingleLinesAndArcs) {
    ads_point base = {0, 0, 0};
    answer({InputEntry::makeText(L"3"), InputEntry::makeText(L"30")});
    DrawKeyedHubSprocketSection(base, Params());
    EXPECT_EQ(count(L"LWPOLYLINE"), 0);
    // The first 8 are the outline: three lines above, the far rim face, and four lines from the
    // rim's inner face round to the free end.
    EXPECT_EQ(count(L"LINE"), 8 + 9 + 4 + 1 + 3);
    EXPECT_EQ(count(L"ARC"), 2 + 2) << "two fillets, the side keyway's bore and chamfer arcs";
    EXPECT_EQ(groupValues(L"HATCH", 52), Values({L"30"}));
    EXPECT_EQ(groupValues(L"HATCH", 41), Values({L"3"}));
}

TEST_F(HubBodySectionsTest, FilletsAboveOneHundredthOnly) {
    // The pairs sit on both sides of the limit. Each fillet replaces one corner with two arc ends,
    // so two fillets raise the vertex count from 10 to 12.
    for (auto [fillet, vertices] : {std::pair{0.01, L"10"}, std::pair{0.011, L"12"}}) {
        ads_point base = {0, 0, 0};
        HubSectionParams p = Params();
        p.hubFillet = fillet;
        p.withSideView = 0;
        p.withDims = 0;
        answer({InputEntry::makeEnter(), InputEntry::makeEnter()});
        DrawKeyedHubGearSection(base, p);
        EXPECT_EQ(groupValues(L"LWPOLYLINE", 90), Values({vertices})) << fillet;
        // The drawing is emptied so that the second pass finds only its own outline.
        lispEvaluate(L"(command \"_ERASE\" \"ALL\" \"\")", nullptr);
    }
}

TEST_F(HubBodySectionsTest, ScrewedHubsHaveTwoHolesAndBoreCircles) {
    ads_point base = {0, 0, 0};
    HubSectionParams p = Params();
    // With no keyway the lower bore line falls at exactly half the bore, 15.
    p.keywayWidth = 0;
    answer({InputEntry::makeEnter(), InputEntry::makeEnter()});
    DrawScrewedHubGearSection(base, p);
    // Eight bore lines, four hole lines and two centre lines. The side view of this hub consists
    // of circles only and adds no lines.
    EXPECT_EQ(count(L"LINE"), 8 + 4 + 2);
    EXPECT_EQ(count(L"ARC"), 1) << "the three-quarter thread arc of the end-on hole";
    EXPECT_EQ(groupValues(L"CIRCLE", 40), Values({L"15", L"16", L"23.5", L"25", L"4.188"}))
        << "end-on hole (M/2 less the screw table's 0.812), bore, bore chamfer, hub chamfer edge, hub";
}

TEST_F(HubBodySectionsTest, DiscGearAndTheSideViewLayer) {
    ads_point base = {0, 0, 0};
    HubSectionParams p = Params();
    p.withDims = 0;
    answer({InputEntry::makeEnter(), InputEntry::makeEnter()});
    DrawDiscGearSection(base, p);
    // Only the outline rectangle is left, since the two hatch boundaries are erased and survive
    // just as the hatch's two loops.
    EXPECT_EQ(groupValues(L"LWPOLYLINE", 90), Values({L"4"}));
    EXPECT_EQ(groupValues(L"HATCH", 91), Values({L"2"}));
    EXPECT_EQ(count(L"DIMENSION"), 0);
    EXPECT_EQ(groupValues(L"ARC", 8), Values({L"gear", L"gear"})) << "without dimensions the side view stays on the part's layer";
}

TEST_F(HubBodySectionsTest, KeywayWiderThanTheBoreDrawsNothing) {
    ads_point base = {0, 0, 0};
    HubSectionParams p = Params();
    // A width of 31 exceeds the bore of 30, and the second call fails on the zero bore instead. No
    // answers are queued because both calls return before the hatch questions.
    p.keywayWidth = 31;
    DrawKeyedHubGearSection(base, p);
    p.keywayWidth = 8;
    p.boreDia = 0;
    DrawScrewedHubSprocketSection(base, p);
    EXPECT_EQ(count(L"LINE") + count(L"LWPOLYLINE") + count(L"HATCH"), 0);
    EXPECT_NE(transcript().find(L"数据不能小于等于零."), std::wstring::npos);
}

}  // namespace
