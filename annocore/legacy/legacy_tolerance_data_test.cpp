// The older tolerance frame's rules without a drawing: grip moves of the leader, the
// leader placement from a base point and the unpacking of the cell strings.
#include "annocore/legacy/legacy_tolerance_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "annocore/legacy/legacy_test_support.h"
#include "annocore/legacy/legacy_tolerance_layout.h"

namespace {

using legacytest::ExpectNear;

constexpr double kPi = std::numbers::pi;

LegacyToleranceData Leader(AcGePoint3d arrow, AcGePoint3d mid, AcGePoint3d base, int side) {
    LegacyToleranceData d;
    d.m_ptArrow = arrow;
    d.m_ptMid = mid;
    d.m_ptBase = base;
    d.m_iSide = side;
    return d;
}

AcDbIntArray Grips(std::initializer_list<int> indices) {
    AcDbIntArray array;
    for (int i : indices) array.append(i);
    return array;
}

struct GripCase {
    const char* what;
    int grip;
    AcGeVector3d offset;
    LeaderGripResult result;
    int side;
    AcGePoint3d mid;
    AcGePoint3d base;
    AcGePoint3d arrow;
};

void RunGripCases(const LegacyToleranceData& start, const std::vector<GripCase>& cases) {
    for (const GripCase& c : cases) {
        LegacyToleranceData d = start;
        EXPECT_EQ(MoveToleranceLeaderGrips(d, Grips({c.grip}), c.offset), c.result) << c.what;
        EXPECT_EQ(d.m_iSide, c.side) << c.what;
        ExpectNear(d.m_ptMid, c.mid, c.what);
        ExpectNear(d.m_ptBase, c.base, c.what);
        ExpectNear(d.m_ptArrow, c.arrow, c.what);
    }
}

TEST(ToleranceLeaderGrips, BentLeaderWithTheFrameToTheRight) {
    // The leader rises from the arrow point at about 63.4 degrees to the bend, then runs
    // right to the base point.
    const AcGePoint3d A(0, 0, 0), M(5, 10, 0), B(20, 10, 0);
    using R = LeaderGripResult;
    RunGripCases(Leader(A, M, B, 3),
                 {
                     {"base along its leg", 0, {4, 0.5, 0}, R::Moved, 3, M, {24, 10, 0}, A},
                     {"base past the bend flips the frame", 0, {-25, 1, 0}, R::Moved, 1, M, {-5, 10, 0}, A},
                     {"base above turns the last leg upright", 0, {-12, 20, 0}, R::Moved, 2, {8, 16, 0}, {8, 30, 0}, A},
                     {"the side is chosen from the old bend", 0, {-2, 6, 0}, R::Moved, 2, {18, 36, 0}, {18, 16, 0}, A},
                     {"base onto the bend is undone", 0, {-15, 0, 0}, R::UndoneSame, 3, M, B, A},
                     {"bend slides along the first leg", 1, {0, 4, 0}, R::Moved, 3, {7, 14, 0}, {20, 14, 0}, A},
                     {"bend through the arrow point is undone", 1, {0, -15, 0}, R::Moved, 3, M, B, A},
                     {"arrow grip moves everything", 2, {1, 2, 3}, R::Moved, 3, {6, 12, 3}, {21, 12, 3}, {1, 2, 3}},
                     {"index beyond the grips", 5, {7, 7, 0}, R::Moved, 3, M, B, A},
                 });
}

TEST(ToleranceLeaderGrips, BentLeaderWithTheFrameToTheLeft) {
    const AcGePoint3d A(0, 0, 0), M(5, 10, 0), B(-10, 10, 0);
    using R = LeaderGripResult;
    RunGripCases(Leader(A, M, B, 1),
                 {
                     // Exactly onto the middle point, as a snap to it puts it.
                     {"base onto the bend is undone", 0, {15, 0, 0}, R::UndoneSame, 1, M, B, A},
                     {"base nearly onto the bend is undone", 0, {14.999999, 0, 0}, R::UndoneSame, 1, M, B, A},
                     {"base past the bend flips the frame", 0, {20, 1, 0}, R::Moved, 3, M, {10, 10, 0}, A},
                 });
}

TEST(ToleranceLeaderGrips, StraightLeader) {
    const AcGePoint3d A(0, 0, 0), M(10, 0, 0), B(20, 0, 0);
    using R = LeaderGripResult;
    RunGripCases(Leader(A, M, B, 3),
                 {
                     {"base along re-centres the bend", 0, {4, 0.3, 0}, R::Moved, 3, {12, 0, 0}, {24, 0, 0}, A},
                     {"base up turns the last leg", 0, {0, 8, 0}, R::Moved, 2, {20, 0, 0}, {20, 8, 0}, A},
                     {"a straight leader has no bend to move", 1, {3, 3, 0}, R::Refused, 3, M, B, A},
                 });
}

TEST(ToleranceLeaderGrips, MovesWithoutAFiniteResultAreRefused) {
    // Both legs horizontal, the last one folded back: sliding the bend to another height
    // along the first leg would divide by its zero tangent.
    LegacyToleranceData folded = Leader({0, 0, 0}, {10, 0, 0}, {4, 0, 0}, 1);
    EXPECT_EQ(MoveToleranceLeaderGrips(folded, Grips({1}), {0, 5, 0}), LeaderGripResult::Refused);
    ExpectNear(folded.m_ptMid, {10, 0, 0}, "bend kept");
    ExpectNear(folded.m_ptBase, {4, 0, 0}, "base kept");
    // Both legs upright: the slide would multiply by an infinite tangent.
    LegacyToleranceData upright = Leader({0, 0, 0}, {0, 10, 0}, {0, 4, 0}, 4);
    EXPECT_EQ(MoveToleranceLeaderGrips(upright, Grips({1}), {5, 0, 0}), LeaderGripResult::Refused);
    ExpectNear(upright.m_ptMid, {0, 10, 0}, "bend kept");
}

TEST(ToleranceLeaderPlacement, BaseSetsTheBendAndTheSide) {
    struct Case {
        const char* what;
        double angle;
        AcGePoint3d base;
        int side;
        AcGePoint3d mid;
        AcGePoint3d placedBase;
    };
    const Case cases[] = {
        {"horizontal frame, base off to the right", 0, {20, 10, 0}, 3, {0, 10, 0}, {20, 10, 0}},
        {"horizontal frame, base off to the left", kPi, {-20, -10, 0}, 1, {0, -10, 0}, {-20, -10, 0}},
        {"horizontal frame, base nearly straight above", 0, {1, 10, 0}, 2, {0, 5, 0}, {0, 10, 0}},
        {"upright frame, base nearly straight right", kPi / 2, {10, -1, 0}, 3, {5, 0, 0}, {10, 0, 0}},
        {"upright frame, base above", kPi / 2, {8, 20, 0}, 2, {8, 0, 0}, {8, 20, 0}},
        // A frame turned straight down has no finite bend: the bend and side stay.
        {"frame turned down", 3 * kPi / 2, {8, 20, 0}, 7, {1, 2, 0}, {8, 20, 0}},
    };
    for (const Case& c : cases) {
        LegacyToleranceData d = Leader({0, 0, 0}, {1, 2, 0}, {0, 0, 0}, 7);
        d.m_dAngle = c.angle;
        PlaceToleranceLeader(d, c.base);
        EXPECT_EQ(d.m_iSide, c.side) << c.what;
        ExpectNear(d.m_ptMid, c.mid, c.what);
        ExpectNear(d.m_ptBase, c.placedBase, c.what);
    }
}

TEST(ToleranceCellStrings, UnpackWithoutOverflow) {
    LegacyToleranceData d;
    d.m_iRowCount = 9;  // only rows 0-3 exist
    d.m_iDiaForm = 1;
    // Six cells in the first row: the fifth and sixth spill into the next row; a cell far
    // longer than the 14 characters of the data model; more cells than four rows hold.
    std::wstring cells = L"0.01\tA\tB\tC\tD\tE\t" + std::wstring(40, L'9') + L"\t";
    for (int i = 0; i < 20; ++i) cells += L"X\t";
    d.m_pszCellTexts = cells;
    d.m_pszRowCodes = L"1,1,0,0,0,0,2,0,0,0,0,0,3,0,x,0";  // reading stops at the x
    d.m_pszCellWidths = L"5,nan,7";                          // and at a number that is none
    ParseToleranceCellStrings(d, true);
    EXPECT_EQ(d.rowsInUse(), 4);
    EXPECT_EQ(d.m_szCell[0][0], L"\x03C6" L"0.01") << "diameter prefix of the second form";
    EXPECT_EQ(d.m_szCell[0][3], L"C");
    EXPECT_EQ(d.m_szCell[1][0], L"D");
    EXPECT_EQ(d.m_szCell[1][1], L"E");
    EXPECT_EQ(d.m_szCell[1][2], std::wstring(40, L'9'));
    EXPECT_EQ(d.m_szCell[3][3], L"X");
    EXPECT_EQ(d.m_iRowCode[1][0], 2);
    EXPECT_EQ(d.m_iRowCode[2][0], 3);
    EXPECT_EQ(d.m_iRowCode[2][2], 0) << "codes after the first item that is no number stay 0";
    EXPECT_EQ(d.m_fCellWidth[0][0], 5.0f);
    EXPECT_EQ(d.m_fCellWidth[0][1], 0.0f);
    EXPECT_EQ(d.m_fCellWidth[0][2], 0.0f);
}

TEST(ToleranceCellStrings, DiameterPrefixOnlyForRowsInUse) {
    LegacyToleranceData d;
    d.m_iRowCount = 1;
    d.m_pszCellTexts = L"0.1\t\t\t\t0.2\t\t\t\t";
    d.m_pszRowCodes = L"1,1,0,0,0,0,1,1,0,0,0,0";
    ParseToleranceCellStrings(d, false);
    EXPECT_EQ(d.m_szCell[0][0], L"%%c0.1");
    EXPECT_EQ(d.m_szCell[1][0], L"0.2");
}

TEST(ToleranceLayout, WidthsFollowTheTextsAndColumnsAlign) {
    LegacyToleranceData d;
    d.m_dRowHeight = 5;
    d.m_dTxtHeight = 3.5;
    d.m_iRowCount = 2;
    d.m_pszCellTexts = L"0.02\tA\t\t\t0.1\t\t\t\t";
    // A value modifier in row 0; in row 1 an empty second datum cell with a modifier.
    d.m_pszRowCodes = L"10,0,1,0,0,0,7,0,0,0,2,0";
    ParseToleranceCellStrings(d, false);
    ToleranceMeasures measures;
    measures.extents = [](const std::wstring& text, double height) { return 0.7 * height * text.size(); };
    measures.boxWidth = [](const std::wstring& text, double height, double& offset) {
        offset = -0.1;
        return 0.7 * height * text.size();
    };
    LayoutToleranceCells(d, measures);
    EXPECT_NEAR(d.m_dCharWidth, 2.45, 1e-12);
    EXPECT_NEAR(d.m_dROffset, -0.1, 1e-12);
    // Column 1 as wide as the widest value; empty cells without a modifier stay 0.
    const float expected[2][5] = {{5, 17.8f, 5.45f, 0, 0}, {5, 17.8f, 0, 5.5f, 0}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) EXPECT_NEAR(d.m_fCellWidth[r][c], expected[r][c], 1e-5) << r << "," << c;
    // The 32-bit widths written with six decimals.
    EXPECT_EQ(d.m_pszCellWidths.substr(0, 64), L"5.000000,17.799999,5.450000,0.000000,0.000000,5.000000,17.799999");
}

TEST(ToleranceLayout, FirstFormatCornersCentreTheRowsOnTheBasePoint) {
    LegacyToleranceData d;
    d.m_dRowHeight = 5;
    d.m_iRowCount = 3;
    d.m_ptBase = AcGePoint3d(100, 50, 0);
    const float lengths[3] = {40, 25, 40};
    for (int r = 0; r < 3; ++r) {
        d.m_fCellWidth[r][0] = 5;
        d.m_fCellWidth[r][1] = lengths[r] - 5;
    }
    d.m_iSide = 1;  // frame left of the base point: the longest rows end at it
    PlaceToleranceCorners(d);
    ExpectNear(d.m_ptRow[0][0], {60, 57.5, 0}, "first row's start, top edge");
    ExpectNear(d.m_ptRow[1][5], {85, 52.5, 0}, "the middle row ends 15 short");
    ExpectNear(d.m_ptRow[2][11], {100, 42.5, 0}, "last row's end, lower edge");
    d.m_iSide = 2;  // rows along y, left to right, from the base point up
    PlaceToleranceCorners(d);
    ExpectNear(d.m_ptRow[0][0], {92.5, 50, 0}, "first row's start");
    ExpectNear(d.m_ptRow[0][8], {97.5, 90, 0}, "first row's value cell end, far edge");
}

}  // namespace
