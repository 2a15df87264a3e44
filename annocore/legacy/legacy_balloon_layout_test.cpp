// The picture of an older balloon as draw and explode make it: entity counts of every
// shape and layout, end marks, the numbers and texts of labels, label fitting, oval
// heads and the leader's end; grips, grip moves, transforms and the head queries.
#include "annocore/legacy/legacy_balloon_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Kind = LegacyPrimitive::Kind;

// A balloon of n entries numbered from 1 at (100, 60) with its bend level with the head.
LegacyBalloonData Balloon(int shape, int n, bool column = false, int line = 0, int arrow = 0) {
    // The head position and the bend share y = 60, and with a head size of 10 the bend at x = 95
    // already lies on the outline of a round head. Tests that need a last leader segment of some
    // length therefore move the bend. Side 1 sends a row toward +X, away from the bend.
    LegacyBalloonData b;
    b.m_ptPosition = AcGePoint3d(100, 60, 0);
    b.m_ptLeaderStart = AcGePoint3d(80, 40, 0);
    b.m_ptBend = AcGePoint3d(95, 60, 0);
    b.m_iSide = 1;
    b.m_iShape = static_cast<Adesk::Int16>(shape);
    b.m_iCount = static_cast<Adesk::Int16>(n);
    b.m_iStartNumber = 1;
    b.m_iArrayFlags = column ? 1 : 0;
    b.m_iLine = static_cast<Adesk::Int16>(line);
    b.m_iArrow = static_cast<Adesk::Int16>(arrow);
    b.m_dHeadSize = 10;
    b.m_dHeadHeight = 6;
    b.m_dTextHeight = 3.5;
    b.m_dTextGap = 1;
    b.m_dLabelMargin = 1;
    b.m_dHeadGap = 2;
    b.m_dArrowSize = 3;
    b.m_iLineColor = 3;
    b.m_iTextColor = 7;
    // Widths 2, 3 and 4 for three entries stay within the underline room of 8, so a test that
    // wants a compressed label has to set a wider one itself.
    for (int i = 0; i < n; ++i) b.m_dTextWidth[i] = 2.0 + i;
    return b;
}

int Count(const LegacyPicture& picture, Kind kind) {
    int count = 0;
    for (const LegacyPrimitive& p : picture) count += p.kind == kind;
    return count;
}

// Entities as explode makes them: one line per segment of a chain.
int EntityCount(const LegacyPicture& picture) {
    // A chain of k points stands for k - 1 line entities, so a leader through three points counts
    // 2; a primitive of another kind counts 1.
    int count = 0;
    for (const LegacyPrimitive& p : picture)
        count += p.kind == Kind::Lines ? static_cast<int>(p.points.size()) - 1 : 1;
    return count;
}

std::vector<std::wstring> Labels(const LegacyPicture& picture) {
    std::vector<std::wstring> labels;
    for (const LegacyPrimitive& p : picture)
        if (p.kind == Kind::Text) labels.push_back(p.text);
    return labels;
}

TEST(LegacyBalloonLayout, EntityCountsOfEveryShapeAndEndMark) {
    struct Case {
        const char* what;
        LegacyBalloonData balloon;
        int expected;
    };
    // Expected counts are written as formulas in the number of entries. An oval takes four arcs
    // and its label, 5 * 3 = 15. A leader adds its two segments and one entity for a dot or filled
    // arrow, 6 + 3 = 9, or two for an open arrow, 6 + 4 = 10. Bare labels are parted only between
    // neighbours, so three give 2 * 3 - 1 = 5 and one gives 1.
    const Case cases[] = {
        {"underline row", Balloon(0, 3), 4 * 3 - 2},
        {"underline column", Balloon(0, 3, true), 3 * 3 - 1},
        {"circles", Balloon(1, 3), 2 * 3},
        {"ovals", Balloon(3, 3), 5 * 3},
        {"one bare label", Balloon(2, 1), 1},
        {"bare labels", Balloon(2, 3), 2 * 3 - 1},
        {"bare line", Balloon(6, 3), 1},
        {"circles, leader with a dot", Balloon(1, 3, false, 1, 0), 2 * 3 + 3},
        {"circles, leader with a filled arrow", Balloon(1, 3, false, 1, 2), 2 * 3 + 3},
        {"circles, leader with an open arrow (1)", Balloon(1, 3, false, 1, 1), 2 * 3 + 4},
        {"circles, leader with an open arrow (-1)", Balloon(1, 3, false, 1, -1), 2 * 3 + 4},
        {"an unknown shape, leader only", Balloon(7, 3, false, 1, 1), 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EntityCount(LayoutLegacyBalloon(c.balloon, {}).picture), c.expected) << c.what;
    // A dot and a filled arrow both add one entity, so the totals above cannot tell them apart;
    // the kind has to be counted as well.
    EXPECT_EQ(Count(LayoutLegacyBalloon(Balloon(1, 1, false, 1, 0), {}).picture, Kind::Dot), 1);
    EXPECT_EQ(Count(LayoutLegacyBalloon(Balloon(1, 1, false, 1, 2), {}).picture, Kind::FilledTriangle), 1);
    EXPECT_EQ(Count(LayoutLegacyBalloon(Balloon(6, 3), {}).picture, Kind::Text), 0);
}

TEST(LegacyBalloonLayout, NumbersReadLeftToRightAndTopToBottomUnlessReversed) {
    struct Case {
        const char* what;
        bool column, reversed;
        int side;
        double bendY;
        std::vector<std::wstring> labels;  // in drawing order
    };
    // The head sits at y = 60. A bend level with it or below it lets a column grow up, a bend at
    // 70 makes it grow down. Drawing starts at the head position, so a column growing up draws its
    // lowest entry first, and that entry takes 7 to leave 5 at the top. Reversal hands 5 to the
    // first entry drawn.
    const Case cases[] = {
        {"row to +X", false, false, 1, 60, {L"5", L"6", L"7"}},
        {"row to -X: the head at P carries the last", false, false, 2, 60, {L"7", L"6", L"5"}},
        {"row to -X reversed", false, true, 2, 60, {L"5", L"6", L"7"}},
        {"column growing up (bend level)", true, false, 1, 60, {L"7", L"6", L"5"}},
        {"column growing down", true, false, 1, 70, {L"5", L"6", L"7"}},
        {"column growing up, reversed", true, true, 1, 50, {L"5", L"6", L"7"}},
    };
    for (const Case& c : cases) {
        LegacyBalloonData b = Balloon(0, 3, c.column);
        b.m_iStartNumber = 5;
        b.m_iSide = static_cast<Adesk::Int16>(c.side);
        b.m_ptBend.y = c.bendY;
        // Bit 1 already holds the column choice and bit 2 is the reversal, so the value is
        // combined rather than assigned; assigning 2 would turn the column into a row.
        if (c.reversed) b.m_iArrayFlags |= 2;
        EXPECT_EQ(Labels(LayoutLegacyBalloon(b, {}).picture), c.labels) << c.what;
    }
    // Row to -X: the labels read 5, 6, 7 from left to right.
    LegacyBalloonData left = Balloon(0, 3);
    left.m_iStartNumber = 5;
    left.m_iSide = 2;
    std::vector<std::pair<double, std::wstring>> placed;
    for (const LegacyPrimitive& p : LayoutLegacyBalloon(left, {}).picture)
        if (p.kind == Kind::Text) placed.emplace_back(p.points[0].x, p.text);
    // Pairs compare by x first, so sorting replaces the drawing order 7, 6, 5 with the order seen
    // from the left.
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed[0].second, L"5");
    EXPECT_EQ(placed[2].second, L"7");
}

TEST(LegacyBalloonLayout, LabelsJoinClassPrefixNumberAndSuffix) {
    LegacyBalloonData b = Balloon(1, 1);
    b.m_iStartNumber = 12;
    b.m_sClassName = L"A";
    b.m_sPrefix = L"-";
    EXPECT_EQ(LegacyBalloonLabel(b, {}, 12), L"A-12");
    b.m_sPrefix.clear();
    EXPECT_EQ(LegacyBalloonLabel(b, {}, 12), L"A12");
    // The class name A is still set here; the false option alone drops it. Under the default
    // options, clearing m_iShowClassNow below has the same effect while the name stays stored.
    EXPECT_EQ(LegacyBalloonLabel(b, {false}, 12), L"12") << "first format";
    b.m_iShowClassNow = 0;
    b.m_sSuffix = L"件";
    EXPECT_EQ(LegacyBalloonLabel(b, {}, 12), L"12件");
}

TEST(LegacyBalloonLayout, LabelsWiderThanTheirHeadAreCompressedAndBareLabelsNever) {
    LegacyBalloonData b = Balloon(0, 1);  // underline room: 10 - 2 = 8
    b.m_dWidthFactor = 0.8;
    b.m_dTextWidth[0] = 8.0;
    // The label is the last primitive of a one-entry picture, so back() reads its width factor.
    // The stored width is compared with the room as it stands, without multiplying by the factor:
    // 8 against 8 leaves 0.8 alone.
    EXPECT_DOUBLE_EQ(LayoutLegacyBalloon(b, {}).picture.back().widthFactor, 0.8) << "exactly as wide";
    b.m_dTextWidth[0] = 16.0;
    // Twice the room halves the factor: 0.8 * 8 / 16 = 0.4.
    EXPECT_DOUBLE_EQ(LayoutLegacyBalloon(b, {}).picture.back().widthFactor, 0.4);
    // The width is still 16, but a bare label has no head to fit into, so the factor stays as
    // stored.
    b.m_iShape = 2;
    EXPECT_DOUBLE_EQ(LayoutLegacyBalloon(b, {}).picture.back().widthFactor, 0.8);
    // A circle too small for its text height has no room at all: natural width.
    LegacyBalloonData small = Balloon(1, 1);
    small.m_dHeadSize = 2.0;
    small.m_dWidthFactor = 1.0;
    EXPECT_DOUBLE_EQ(LayoutLegacyBalloon(small, {}).picture.back().widthFactor, 1.0);
}

TEST(LegacyBalloonLayout, LeaderEndsOnTheHeadOutlineOrAtTheHeadPosition) {
    LegacyBalloonData circle = Balloon(1, 1, false, 1, 1);
    // With the bend 10 to the left of the centre, the leader's end at x = 95 differs from the
    // bend; at the default bend the two would coincide and the check would prove nothing.
    circle.m_ptBend = AcGePoint3d(90, 60, 0);
    const LegacyPicture circled = LayoutLegacyBalloon(circle, {}).picture;
    EXPECT_NEAR(circled.front().points[2].x, 95.0, 1e-9) << "radius 5 toward the bend";
    LegacyBalloonData oval = Balloon(3, 1, false, 1, 1);
    oval.m_ptBend = AcGePoint3d(90, 60, 0);
    EXPECT_NEAR(LayoutLegacyBalloon(oval, {}).picture.front().points[2].x, 95.0, 1e-9) << "the oval's left end";
    LegacyBalloonData unknown = Balloon(9, 1, false, 1, 1);
    // A shape without a known outline gives nothing to stop at, so the leader runs through to the
    // head position itself.
    EXPECT_EQ(LayoutLegacyBalloon(unknown, {}).picture.front().points[2], unknown.m_ptPosition);
}

TEST(LegacyBalloonLayout, OvalPointsFollowTheFourCentreConstruction) {
    LegacyBalloonData b = Balloon(3, 1);
    // Built around the origin, the points show the half sizes directly: q[1] is the top at 6 / 2 =
    // 3 and q[7] the right end at 10 / 2 = 5. q[0] and q[2] mirror each other across the vertical
    // axis, q[0] and q[6] across the horizontal one.
    const auto q = LegacyOvalPoints(b, AcGePoint3d(0, 0, 0));
    EXPECT_NEAR(q[1].y, 3.0, 1e-12);
    EXPECT_NEAR(q[7].x, 5.0, 1e-12);
    EXPECT_NEAR(q[0].x, -q[2].x, 1e-12);
    EXPECT_NEAR(q[0].y, -q[6].y, 1e-12);
    // An oval no wider than high draws as a circle of the head size.
    b.m_dHeadHeight = 10.0;
    const LegacyPicture round = LayoutLegacyBalloon(b, {}).picture;
    EXPECT_EQ(Count(round, Kind::Circle), 1);
    EXPECT_EQ(Count(round, Kind::Arc3P), 0);
}

std::vector<AcGePoint3d> Grips(const LegacyBalloonData& b) { return LegacyBalloonGripPoints(b); }

TEST(LegacyBalloonGrips, GripListsByShapeCountAndLeader) {
    // The list decides what an index means in a move: a leader puts its start and bend first, as 0
    // and 1, so the row/column grip is index 3 with a leader and 1 without one.
    EXPECT_EQ(Grips(Balloon(0, 3, false, 1)).size(), 6u);
    EXPECT_EQ(Grips(Balloon(2, 3, false, 1)).size(), 4u);
    EXPECT_EQ(Grips(Balloon(1, 1, false, 1)).size(), 3u);
    EXPECT_EQ(Grips(Balloon(1, 3, false, 0)).size(), 3u);
}

TEST(LegacyBalloonGrips, TheRowColumnGripMakesRowsAndColumnsByItsAngle) {
    struct Case {
        double degrees;
        bool column;
    };
    for (const Case& c : {Case{90, true}, Case{45, true}, Case{10, false}, Case{180, false}, Case{270, true}}) {
        LegacyBalloonData b = Balloon(1, 3, false, 1);
        // Starting the grip on the head position makes the angle of the offset the angle of the
        // grip as seen from the head. At 45 degrees the result is already a column, at 10 still a
        // row.
        b.m_ptArrayGrip = b.m_ptPosition;
        const double a = c.degrees * std::numbers::pi / 180.0;
        MoveLegacyBalloonGrips(b, {3}, AcGeVector3d(10 * std::cos(a), 10 * std::sin(a), 0));
        EXPECT_EQ((b.m_iArrayFlags & 1) != 0, c.column) << c.degrees;
        EXPECT_EQ(b.m_bKeepWidths, 1);
    }
    struct Free {
        double degrees;
        bool column;
        int side;
        double bendY;
    };
    // Without a leader the bend only carries the direction, so the move rewrites it. A drag upward
    // puts it 0.1 below the head, 59.9, and a drag downward 0.1 above, 60.1, because a column
    // grows away from its bend. A drag to the left keeps the row, switches to side 2 and leaves
    // the bend level.
    for (const Free& c : {Free{90, true, 1, 59.9}, Free{270, true, 1, 60.1}, Free{180, false, 2, 60}}) {
        LegacyBalloonData b = Balloon(1, 3, false, 0);
        b.m_ptArrayGrip = b.m_ptPosition;
        const double a = c.degrees * std::numbers::pi / 180.0;
        MoveLegacyBalloonGrips(b, {1}, AcGeVector3d(10 * std::cos(a), 10 * std::sin(a), 0));
        EXPECT_EQ((b.m_iArrayFlags & 1) != 0, c.column) << c.degrees;
        EXPECT_EQ(b.m_iSide, c.side) << c.degrees;
        EXPECT_NEAR(b.m_ptBend.y, c.bendY, 1e-9) << c.degrees;
    }
}

TEST(LegacyBalloonGrips, LeaderGripsKeepAStraightLeaderStraight) {
    LegacyBalloonData b = Balloon(1, 1, false, 1);
    b.m_ptBend = AcGePoint3d(90, 50, 0);  // on the line from (80, 40) to (100, 60)
    // The start goes to (60, 40), and the middle between it and the head at (100, 60) is (80, 50).
    MoveLegacyBalloonGrips(b, {0}, AcGeVector3d(-20, 0, 0));
    EXPECT_EQ(b.m_ptBend, AcGePoint3d(80, 50, 0)) << "re-centred on the new leader";
    // The bend is dragged to (81, 50.5), which still lies on the line of slope 0.5 from (60, 40),
    // so it is pulled back to the middle.
    MoveLegacyBalloonGrips(b, {1}, AcGeVector3d(1, 0.5, 0));
    EXPECT_EQ(b.m_ptBend, AcGePoint3d(80, 50, 0)) << "within 0.15 rad of the straight line";
    // At (80, 60) the direction from the start is 45 degrees against about 27 for the straight
    // line, some 0.32 rad apart, so the bend stays where it was dropped.
    MoveLegacyBalloonGrips(b, {1}, AcGeVector3d(0, 10, 0));
    EXPECT_EQ(b.m_ptBend, AcGePoint3d(80, 60, 0));
}

TEST(LegacyBalloonTransform, UniformScalingScalesLengthsAndMirroringKeepsANaturalSide) {
    LegacyBalloonData b = Balloon(1, 1, false, 1);
    TransformLegacyBalloon(b, AcGeMatrix3d::scaling(2.0), true);
    EXPECT_EQ(b.m_dHeadSize, 20.0);
    EXPECT_EQ(b.m_dScale, 2.0);
    EXPECT_EQ(b.m_ptPosition, AcGePoint3d(200, 120, 0));
    LegacyBalloonData first = Balloon(1, 1, false, 1);
    TransformLegacyBalloon(first, AcGeMatrix3d::scaling(2.0), false);
    EXPECT_EQ(first.m_dHeadSize, 10.0) << "the first format's sizes come from the drawing";
    AcGeMatrix3d stretch;
    // Only x is doubled, so there is no single factor for lengths: the points move, 100 to 200,
    // but the head size stays 10.
    stretch(0, 0) = 2.0;
    LegacyBalloonData stretched = Balloon(1, 1, false, 1);
    TransformLegacyBalloon(stretched, stretch, true);
    EXPECT_EQ(stretched.m_dHeadSize, 10.0);
    EXPECT_EQ(stretched.m_ptPosition.x, 200.0);

    AcGeMatrix3d mirror;
    mirror(0, 0) = -1.0;
    LegacyBalloonData natural = Balloon(1, 1, false, 1);  // side 1, bend left of the head
    TransformLegacyBalloon(natural, mirror, true);
    EXPECT_EQ(natural.m_iSide, 2);
    LegacyBalloonData flipped = Balloon(1, 1, false, 1);
    // After the mirror the head is at x = -100 and the bend at -95, so side 2 runs away from the
    // bend. The balloon above changes from 1 to 2 to keep doing so; this one, which ran toward its
    // bend before, stays at 2 and is not swapped to 1.
    flipped.m_iSide = 2;
    TransformLegacyBalloon(flipped, mirror, true);
    EXPECT_EQ(flipped.m_iSide, 2);
    EXPECT_EQ(flipped.m_bKeepWidths, 1);
}

TEST(LegacyBalloonQueries, GroupLengthsAndSnapPoints) {
    EXPECT_DOUBLE_EQ(LegacyBalloonGroupLength(Balloon(0, 3)), 3 * 10 + 2 * 2);
    LegacyBalloonData bare = Balloon(2, 3);
    // The widths add up to 15, and each of the two spaces between bare labels takes 4, not the
    // head gap of 2, which gives 23.
    bare.m_dTextWidth[0] = 4, bare.m_dTextWidth[1] = 5, bare.m_dTextWidth[2] = 6;
    EXPECT_DOUBLE_EQ(LegacyBalloonGroupLength(bare), 15 + 2 * 4);
    const LegacyBalloonData b = Balloon(1, 3);
    // The numbers are the host's snap modes: 1 for end points, 2 for midpoints, 3 for centres. A
    // mode the balloon does not serve leaves the list empty.
    EXPECT_EQ(LegacyBalloonSnapPoints(b, 1).size(), 3u);
    EXPECT_EQ(LegacyBalloonSnapPoints(b, 2).front(), b.m_ptBend);
    EXPECT_TRUE(LegacyBalloonSnapPoints(b, 3).empty()) << "centre";
}

}  // namespace
