// acedOsnap on simple geometry: each mode, mode lists, nested entities, and failures.
#include "ads/selection/object_snap.h"

#include <cmath>

#include "ads/selection/selection_test_fixture.h"

namespace {

// One drawing serves all the cases of the table. Its entities lie far enough apart that a pick
// usually has only the intended one under the aperture.
class ObjectSnap : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        // Serves several modes: its ends, its middle, the perpendicular foot, the nearest point,
        // its extension and its direction for PAR.
        line(10, 10, 30, 10);
        circle(60, 60, 10);
        // A quarter circle from east to north, so (70, 20) is its start and a place to pick it.
        arc(60, 20, 10, 0.0, 1.5707963267948966);
        point(80, 80);
        text(40, 40, L"AB");
        line(10, 40, 30, 60);  // these two cross at (20, 50)
        line(10, 60, 30, 40);
        line(10, 80, 20, 80);  // these two would meet at (20.3, 80) if extended
        line(20.3, 80.2, 20.3, 90);
    }
};

// The point in last is stored as LASTPOINT before the call. The expected point is compared only
// when the expected status is RTNORM.
struct SnapCase {
    const wchar_t* mode;
    double pick[2];
    double last[2];
    int status;
    double snapped[2];
};

// The outside point is 20 below the centre of a circle of radius 10, so acos(10 / 20) = 60 degrees
// on either side of straight down gives the tangents at -30 and -150 degrees. The pick lies near
// the first, whose y is 60 - 5 = 55.
constexpr double kTanX = 60 + 10 * 0.8660254037844387;  // tangent from (60, 40): 30 degrees below east

// The picks lie on or near an entity, not always near the snap: the QUA pick is about 3 units from
// its quadrant. In the END,MID case the nearest end is 8 away and the midpoint 2, so the midpoint
// wins.
const SnapCase kCases[] = {
    {L"END", {12, 10.1}, {0, 0}, RTNORM, {10, 10}},
    {L"end", {29, 10}, {0, 0}, RTNORM, {30, 10}},
    {L"_ENDpoint", {29, 10}, {0, 0}, RTNORM, {30, 10}},
    {L"MID", {12, 10}, {0, 0}, RTNORM, {20, 10}},
    {L"CEN", {70, 60.2}, {0, 0}, RTNORM, {60, 60}},
    {L"cen", {70, 20.1}, {0, 0}, RTNORM, {60, 20}},  // an arc's centre
    {L"QUA", {69.56, 62.92}, {0, 0}, RTNORM, {70, 60}},
    {L"NOD", {80.2, 80}, {0, 0}, RTNORM, {80, 80}},
    {L"INT", {20.2, 50}, {0, 0}, RTNORM, {20, 50}},
    {L"INS", {41, 41}, {0, 0}, RTNORM, {40, 40}},
    {L"PER", {25, 10}, {20, 0}, RTNORM, {20, 10}},
    {L"TAN", {68.6, 55}, {60, 40}, RTNORM, {kTanX, 55}},
    {L"NEA", {15, 10.3}, {0, 0}, RTNORM, {15, 10}},
    {L"nea", {50, 50}, {0, 0}, RTERROR, {0, 0}},       // nothing under the aperture
    {L"END,MID", {18, 10}, {0, 0}, RTNORM, {20, 10}},  // the nearest of both modes
    {L"INT", {20.1, 80.1}, {0, 0}, RTERROR, {0, 0}},   // the two lines do not meet
    {L"APP", {20.1, 80.1}, {0, 0}, RTNORM, {20.3, 80}},
    {L"EXT", {40, 10.2}, {0, 0}, RTNORM, {40, 10}},
    {L"PAR", {50, 30.2}, {0, 30}, RTNORM, {50, 30}},
    {L"NON", {12, 10}, {0, 0}, RTERROR, {0, 0}},
    {L"XYZ", {12, 10}, {0, 0}, RTERROR, {0, 0}},
    {L"END,", {12, 10}, {0, 0}, RTERROR, {0, 0}},
};

TEST_F(ObjectSnap, ModeTable) {
    for (const SnapCase& c : kCases) {
        // Set for every case, so none depends on the point left by the one before.
        const double last[3] = {c.last[0], c.last[1], 0};
        hostSetVarPoint(L"LASTPOINT", last);
        const ads_point pick = {c.pick[0], c.pick[1], 0};
        ads_point result = {-1, -1, -1};
        const int status = acedOsnap(pick, c.mode, result);
        // The index comes from the address of the element, which works because the loop takes it
        // by reference.
        const std::string what = "case " + std::to_string(&c - kCases);
        // A wrong status ends the whole table, since the point that goes with it would mean
        // nothing.
        ASSERT_EQ(status, c.status) << what;
        if (status != RTNORM) continue;
        EXPECT_NEAR(result[0], c.snapped[0], 1e-6) << what;
        EXPECT_NEAR(result[1], c.snapped[1], 1e-6) << what;
    }
}

// Both lines are under the aperture. Plain END picks the end 1.7 away on the second line; with QUI
// only the ends of the first line compete, and (60, 25), about 9 away, beats (40, 25), about 11
// away. The order in which the lines are drawn is therefore part of the test.
TEST_F(ObjectSnap, QuickTakesTheFirstEntityFound) {
    hostSetVarInt(L"APERTURE", 50);  // 2.5 units around the point
    line(40, 25, 60, 25);            // under the point
    line(52.5, 26, 52.5, 35);        // 1.7 away, but its end is the nearest endpoint
    const ads_point pick = {51, 25.2, 0};
    ads_point result;
    ASSERT_EQ(acedOsnap(pick, L"END", result), RTNORM);
    EXPECT_NEAR(result[0], 52.5, 1e-9);
    EXPECT_NEAR(result[1], 26, 1e-9);
    ASSERT_EQ(acedOsnap(pick, L"QUI,END", result), RTNORM);
    EXPECT_NEAR(result[0], 60, 1e-9);
    EXPECT_NEAR(result[1], 25, 1e-9);
    EXPECT_EQ(acedOsnap(pick, L"QUI", result), RTERROR);  // no mode to be quick about
}

// The block line is 10 long and inserted at half scale, so it ends at 40 + 5 = 45; snapping to the
// untransformed definition would give other points.
TEST_F(ObjectSnap, EntitiesInsideBlockReferencesSnapAsDrawn) {
    defineBlock(L"FRAME", {{0, 0, 10, 0}});
    insert(L"FRAME", 40, 90, 0.5);  // the line from (40, 90) to (45, 90)
    const ads_point nearEnd = {44.9, 90.1, 0};
    ads_point result;
    ASSERT_EQ(acedOsnap(nearEnd, L"END", result), RTNORM);
    EXPECT_NEAR(result[0], 45, 1e-9);
    EXPECT_NEAR(result[1], 90, 1e-9);
    // The insertion point is nearly 5 units from the pick. It is found because the reference
    // itself is a subject besides the line inside it.
    ASSERT_EQ(acedOsnap(nearEnd, L"INS", result), RTNORM);
    EXPECT_NEAR(result[0], 40, 1e-9);
    EXPECT_NEAR(result[1], 90, 1e-9);
    ASSERT_EQ(acedOsnap(nearEnd, L"MID", result), RTNORM);
    EXPECT_NEAR(result[0], 42.5, 1e-9);
}

// The same pick fails and then succeeds with only the variable changed, so the aperture has to be
// read anew at each call.
TEST_F(ObjectSnap, ApertureFollowsTheSystemVariable) {
    const ads_point offLine = {20, 10.8, 0};  // 0.8 from the line: outside 10 pixels (0.5)
    ads_point result;
    EXPECT_EQ(acedOsnap(offLine, L"NEA", result), RTERROR);
    hostSetVarInt(L"APERTURE", 20);  // now 1.0
    ASSERT_EQ(acedOsnap(offLine, L"NEA", result), RTNORM);
    EXPECT_NEAR(result[1], 10, 1e-9);
}

TEST(ObjectSnapModes, ReadsWordsByTheirFirstThreeLetters) {
    using selection::SnapMode;
    // Covers mixed case, a long form, a space after the comma and a leading underscore at once.
    EXPECT_EQ(selection::parseSnapModes(L"end,MIDpoint, _cen"),
              (std::vector<SnapMode>{SnapMode::End, SnapMode::Mid, SnapMode::Cen}));
    // These words share their first letters in pairs, so a match on fewer than three letters would
    // confuse them.
    EXPECT_EQ(selection::parseSnapModes(L"INT,INS,PER,PAR"),
              (std::vector<SnapMode>{SnapMode::Int, SnapMode::Ins, SnapMode::Perp, SnapMode::Par}));
    EXPECT_FALSE(selection::parseSnapModes(L"EN").has_value());
    EXPECT_FALSE(selection::parseSnapModes(L"").has_value());
}

TEST(ObjectSnapGeometry, TangentPointsFromOutsideOnly) {
    // The tangents are at 60 degrees on either side of the x axis, at about (2.5, 4.33) and (2.5,
    // -4.33).
    const auto points = selection::tangentPoints(AcGePoint3d(0, 0, 0), 5, AcGePoint3d(10, 0, 0));
    ASSERT_EQ(points.size(), 2u);
    for (const AcGePoint3d& p : points) {
        // The radius to a tangent point is perpendicular to the line from the outside point.
        EXPECT_NEAR((p - AcGePoint3d::kOrigin).dotProduct(AcGePoint3d(10, 0, 0) - p), 0.0, 1e-9);
        // The perpendicular check would also pass for the centre itself, so the distance has to be
        // checked as well.
        EXPECT_NEAR(std::hypot(p.x, p.y), 5.0, 1e-9);
    }
    // The point is about 1.41 from the centre, well inside the radius of 5.
    EXPECT_TRUE(selection::tangentPoints(AcGePoint3d(0, 0, 0), 5, AcGePoint3d(1, 1, 0)).empty());
}

}  // namespace
