// acedSSGet: the modes that read the drawing, the filter, and the previous selection.
#include "ads/selection/selection_test_fixture.h"

#include "ads/commands/command_selection.h"
#include "ads/selection/object_snap.h"
#include "ads/selection/pickfirst.h"

namespace {

using SsGet = SelectionTest;
using Ids = std::vector<AcDbObjectId>;

TEST_F(SsGet, AllModeTakesBothSpacesAndHiddenLayersNewestFirst) {
    addLayer(L"QDN_BASE", true, true);  // off and frozen
    const double at[3] = {0, 0, 0};
    const AcDbObjectId hidden = make(acutBuildList(RTDXF0, L"TEXT", 8, L"QDN_BASE", 62, 1, 10, at, 40, 10.0, 1,
                                                   L"PELECBASETEXT1", 0));
    const AcDbObjectId plain = text(5, 5, L"PELECBASETEXT1");
    const AcDbObjectId paper = make(acutBuildList(RTDXF0, L"LINE", 67, 1, 8, L"0", 10, at, 11, at, 0));
    const AcDbObjectId gone = line(0, 0, 1, 1);
    ads_name goneName;
    nameOf(gone, goneName);
    acdbEntDel(goneName);

    EXPECT_EQ(ssget(L"X"), (Ids{paper, plain, hidden}));
    EXPECT_EQ(ssget(L"_x"), (Ids{paper, plain, hidden}));

    resbuf* filter = acutBuildList(1, L"PELECBASETEXT1", 8, L"QDN_BASE", RTDXF0, L"TEXT", 62, 1, 0);
    EXPECT_EQ(ssget(L"X", nullptr, nullptr, filter), (Ids{hidden}));
    acutRelRb(filter);
}

// Tests of the common groups (type, layer, colour, space) and of the entity's own groups
// (radius, text, block name) give the same sets, alone and mixed in logic groups.
TEST_F(SsGet, FiltersOnCommonAndOwnGroups) {
    addLayer(L"QDN_DIM");
    const double at[3] = {0, 0, 0};
    const AcDbObjectId red = make(acutBuildList(RTDXF0, L"LINE", 8, L"QDN_DIM", 62, 1, 10, at, 11, at, 0));
    const AcDbObjectId plain = line(1, 1, 2, 2);
    const AcDbObjectId small = circle(5, 5, 2);
    const AcDbObjectId big = circle(5, 5, 8, L"QDN_DIM");
    const AcDbObjectId label = text(3, 3, L"M10");
    const AcDbObjectId paper = make(acutBuildList(RTDXF0, L"CIRCLE", 67, 1, 8, L"0", 10, at, 40, 2.0, 0));
    attachXData(small, L"QDN_APP");
    struct Case {
        resbuf* filter;
        Ids expected;
    };
    const Case cases[] = {
        {acutBuildList(RTDXF0, L"circle", 0), {paper, big, small}},
        {acutBuildList(8, L"qdn_*", 0), {big, red}},
        {acutBuildList(62, 256, 0), {paper, label, big, small, plain}},  // colour by layer when absent
        {acutBuildList(67, 1, 0), {paper}},
        {acutBuildList(40, 2.0, 0), {paper, small}},
        {acutBuildList(RTDXF0, L"CIRCLE", -4, L">", 40, 5.0, 0), {big}},
        {acutBuildList(1, L"M*", 0), {label}},
        {acutBuildList(-4, L"<OR", 62, 1, 1, L"M10", -4, L"<AND", 8, L"0", 40, 2.0, -4, L"AND>", -4, L"OR>", 0),
         {paper, label, small, red}},
        {acutBuildList(-3, 1001, L"QDN_APP", 0), {small}},
        {acutBuildList(RTDXF0, L"CIRCLE", -4, L"<NOT", 1001, L"QDN_APP", -4, L"NOT>", 0), {paper, big}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ssget(L"X", nullptr, nullptr, c.filter), c.expected) << &c - cases;
        acutRelRb(c.filter);
    }
}

TEST_F(SsGet, FilterThatPassesNothingMakesNoSet) {
    line(0, 0, 10, 10);
    resbuf* filter = acutBuildList(RTDXF0, L"CIRCLE", 0);
    int status = 0;
    EXPECT_TRUE(ssget(L"X", nullptr, nullptr, filter, &status).empty());
    EXPECT_EQ(status, RTERROR);
    EXPECT_EQ(hostOpenSelectionSetCount(), setsBefore);
    acutRelRb(filter);
}

TEST_F(SsGet, RefusesUnknownModesAndMalformedFilters) {
    line(0, 0, 10, 10);
    int status = 0;
    ssget(L"Q", nullptr, nullptr, nullptr, &status);
    EXPECT_EQ(status, RTERROR);
    resbuf* filter = acutBuildList(-4, L"<OR", RTDXF0, L"LINE", 0);
    ssget(L"X", nullptr, nullptr, filter, &status);
    EXPECT_EQ(status, RTERROR);
    acutRelRb(filter);
    ssget(L"C", nullptr, nullptr, nullptr, &status);  // corners missing
    EXPECT_EQ(status, RTERROR);
}

TEST_F(SsGet, WindowTakesWhatLiesInsideCrossingAlsoWhatCrossesTheEdge) {
    const AcDbObjectId inside = line(20, 20, 30, 30);
    const AcDbObjectId crossing = line(35, 25, 60, 25);
    const AcDbObjectId outside = line(70, 70, 80, 80);
    const AcDbObjectId around = circle(30, 30, 50);  // the window lies inside the circle
    const AcDbObjectId label = text(22, 35, L"Label", 2.5);
    (void)outside;
    (void)around;
    const double lo[3] = {10, 10, 0}, hi[3] = {40, 40, 0};
    EXPECT_EQ(ssget(L"W", lo, hi), (Ids{label, inside}));
    EXPECT_EQ(ssget(L"C", lo, hi), (Ids{label, crossing, inside}));
    // Corners in either order.
    EXPECT_EQ(ssget(L"_C", hi, lo), (Ids{label, crossing, inside}));
}

TEST_F(SsGet, CrossingWindowInsideATextBoxTakesTheText) {
    const AcDbObjectId big = text(0, 0, L"WIDE TEXT", 20.0);
    const double lo[3] = {5, 5, 0}, hi[3] = {6, 6, 0};
    EXPECT_EQ(ssget(L"C", lo, hi), (Ids{big}));
}

// Windows pass over what their boxes kept from earlier selections show lies clear of
// them; what changed since is seen where it now is.
TEST_F(SsGet, WindowsSeeEntitiesWhereTheyAreAfterTheyChange) {
    const AcDbObjectId moving = line(100, 100, 110, 110);
    const AcDbObjectId staying = line(20, 20, 30, 30);
    const AcDbObjectId label = text(22, 35, L"Label", 2.5);
    const double lo[3] = {10, 10, 0}, hi[3] = {40, 40, 0};
    EXPECT_EQ(ssget(L"C", lo, hi), (Ids{label, staying}));
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, moving, AcDb::kForWrite), Acad::eOk);
    entity->transformBy(AcGeMatrix3d::translation(AcGeVector3d(-85, -85, 0)));
    entity->close();
    EXPECT_EQ(ssget(L"C", lo, hi), (Ids{label, staying, moving}));
    EXPECT_EQ(ssget(L"W", lo, hi), (Ids{label, staying, moving}));
    ASSERT_EQ(acdbOpenObject(entity, staying, AcDb::kForWrite), Acad::eOk);
    entity->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 15, 0)));
    entity->close();
    EXPECT_EQ(ssget(L"W", lo, hi), (Ids{label, moving})) << "now reaching out of the window";
    EXPECT_EQ(ssget(L"C", lo, hi), (Ids{label, staying, moving}));
    const AcDbObjectId added = circle(25, 25, 1);
    EXPECT_EQ(ssget(L"W", lo, hi), (Ids{added, label, moving}));
    const double far1[3] = {200, 200, 0}, far2[3] = {300, 300, 0};
    EXPECT_TRUE(ssget(L"C", far1, far2).empty());
}

TEST_F(SsGet, HiddenAndErasedEntitiesAreNotSelectedByWindows) {
    addLayer(L"OFF", true, false);
    addLayer(L"FROZEN", false, true);
    const AcDbObjectId shown = line(20, 20, 30, 30);
    line(20, 21, 30, 31, L"OFF");
    line(20, 22, 30, 32, L"FROZEN");
    const AcDbObjectId erased = line(20, 23, 30, 33);
    ads_name n;
    nameOf(erased, n);
    acdbEntDel(n);
    const double lo[3] = {10, 10, 0}, hi[3] = {40, 40, 0};
    EXPECT_EQ(ssget(L"C", lo, hi), (Ids{shown}));
    // "A" leaves out only the frozen layer.
    EXPECT_EQ(ssget(L"A").size(), 2u);
}

TEST_F(SsGet, PolygonsAndFence) {
    const AcDbObjectId inTriangle = line(20, 12, 22, 14);
    const AcDbObjectId acrossEdge = line(30, 5, 30, 30);
    const AcDbObjectId far = line(80, 80, 90, 90);
    (void)far;
    const double p1[3] = {10, 10, 0}, p2[3] = {50, 10, 0}, p3[3] = {10, 50, 0};
    resbuf* triangle = acutBuildList(RT3DPOINT, p1, RT3DPOINT, p2, RT3DPOINT, p3, 0);
    EXPECT_EQ(ssget(L"WP", triangle), (Ids{inTriangle}));
    EXPECT_EQ(ssget(L"CP", triangle), (Ids{acrossEdge, inTriangle}));
    acutRelRb(triangle);

    const double f1[3] = {25, 0, 0}, f2[3] = {25, 50, 0}, f3[3] = {35, 50, 0};
    resbuf* fence = acutBuildList(RTPOINT, f1, RTPOINT, f2, RTPOINT, f3, 0);
    EXPECT_TRUE(ssget(L"F", fence).empty());  // passes between the two lines
    acutRelRb(fence);
    const double g1[3] = {0, 20, 0}, g2[3] = {40, 20, 0};
    fence = acutBuildList(RTPOINT, g1, RTPOINT, g2, 0);
    EXPECT_EQ(ssget(L"F", fence), (Ids{acrossEdge}));
    acutRelRb(fence);

    resbuf* tooShort = acutBuildList(RT3DPOINT, p1, RT3DPOINT, p2, 0);
    int status = 0;
    ssget(L"CP", tooShort, nullptr, nullptr, &status);
    EXPECT_EQ(status, RTERROR);
    acutRelRb(tooShort);
}

TEST_F(SsGet, LastPreviousAndImplied) {
    addLayer(L"OFF", true, false);
    const AcDbObjectId a = line(0, 0, 10, 0);
    const AcDbObjectId b = line(0, 5, 10, 5);
    line(0, 9, 10, 9, L"OFF");  // the newest, but not seen
    EXPECT_EQ(ssget(L"L"), (Ids{b}));
    // The previous selection is the last set made, by acedSSGet or by a command.
    EXPECT_EQ(ssget(L"P"), (Ids{b}));
    rememberPreviousSelection({a});
    EXPECT_EQ(ssget(L"P"), (Ids{a}));

    int status = 0;
    ssget(L"I", nullptr, nullptr, nullptr, &status);
    EXPECT_EQ(status, RTERROR);  // no pick-first selection
    ads_name both, na, nb, result;
    nameOf(a, na);
    nameOf(b, nb);
    ASSERT_EQ(acedSSAdd(na, nullptr, both), RTNORM);
    sets.push_back({both[0], both[1]});
    ASSERT_EQ(acedSSAdd(nb, both, result), RTNORM);
    ASSERT_EQ(acedSSSetFirst(both, nullptr), RTNORM);
    EXPECT_EQ(ssget(L"I"), (Ids{a, b}));
    AcDbObjectIdArray current;
    ASSERT_EQ(acedGetCurrentSelectionSet(current), Acad::eOk);
    EXPECT_EQ(current.length(), 2);
    ASSERT_EQ(acedSSSetFirst(nullptr, nullptr), RTNORM);
    ASSERT_EQ(acedGetCurrentSelectionSet(current), Acad::eOk);
    EXPECT_EQ(current.length(), 0);
}

TEST_F(SsGet, PointWithoutModePicksTheEntityThere) {
    const AcDbObjectId a = line(0, 0, 10, 0);
    const double onLine[3] = {5, 0.2, 0}, away[3] = {5, 3, 0};
    EXPECT_EQ(ssget(nullptr, onLine), (Ids{a}));
    int status = 0;
    ssget(nullptr, away, nullptr, nullptr, &status);
    EXPECT_EQ(status, RTERROR);
}

}  // namespace

namespace {

// Points given to the selection calls are in the user coordinate system.
TEST_F(SsGet, WindowCornersAndSnapsAreInUserCoordinates) {
    // The user's axes: X along the world Y, Y along the world -X, origin at (10, 10).
    ASSERT_EQ(db->setUcs(AcGePoint3d(10, 10, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0)), Acad::eOk);
    const AcDbObjectId inside = line(7, 12, 8, 13);  // world points
    line(2, 2, 3, 3);
    const double lo[3] = {1, 1, 0}, hi[3] = {4, 4, 0};  // world x 6..9, y 11..14
    EXPECT_EQ(ssget(L"W", lo, hi), (Ids{inside}));

    const ads_point nearEnd = {2.95, 2.0, 0};  // world (8, 12.95)
    ads_point snapped;
    ASSERT_EQ(acedOsnap(nearEnd, L"END", snapped), RTNORM);
    EXPECT_NEAR(snapped[0], 3, 1e-9);  // world (8, 13)
    EXPECT_NEAR(snapped[1], 2, 1e-9);
}

}  // namespace
