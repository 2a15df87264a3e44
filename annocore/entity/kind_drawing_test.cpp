// Balloon and row pictures for the cases their layout rules single out: cell markup,
// empty-cell marks, the number circle, text order in columns, bare numbers and
// double-circle heads.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "gi/recording_world_draw.h"

namespace {

using dimtest::DimEntityTest;
using gi::PrimitiveKind;
using gi::RecordedPrimitive;

// Each helper builds an entity outside the drawing, draws it into a recorder and hands back the
// primitives. The parts are told apart by colour, so the colours set in DrawRow and DrawBalloon
// are what the tests' calls of Of rely on: 3 for text, 5 for a row's diagonal, 1 for a balloon's
// lines and 2 for its head.
class KindDrawingTest : public DimEntityTest {
protected:
    // Takes ownership of the entity and deletes it once drawn; the primitives are returned by
    // value and outlive it.
    static std::vector<RecordedPrimitive> Draw(CZRVDimEntity* e) {
        gi::RecordingWorldDraw draw;
        draw.drawDrawable(e);
        std::vector<RecordedPrimitive> ps = draw.takePrimitives();
        delete e;
        return ps;
    }
    // Draws a single row 7 high. In the column text the second field is the cell's content, the
    // third its width and the last its shown flag, so "{a||30|0|2}" is an empty cell 30 wide with
    // flag 2.
    static std::vector<RecordedPrimitive> DrawRow(const wchar_t* columns, int flagCell = 0) {
        auto* e = new CZRVDimEntity();
        TableRowParam p;
        p.sColumnDetail = columns;
        p.sTableName = L"T";
        p.iColumns = 9;
        p.dDrawingScale = 1;
        p.dRowHeight = 7;
        p.dTextHeight = 3.5;
        p.dTextDist = 1;
        p.dTextOffset = 1;
        p.iTextColor = 3;
        p.iHLineColor = p.iVLineColor = p.iBorderColor = 7;
        p.iFlagCell = flagCell;
        p.iXLineColor = 5;
        e->SetTableRowParam(p);
        return Draw(e);
    }
    // The head stands at b1 and runs towards b2. An array of 0 sets several numbers in a row, 1 in
    // an upward column and -1 in a downward one. No leader is asked for unless tweak sets iLine.
    static std::vector<RecordedPrimitive> DrawBalloon(int style, const wchar_t* detail, int array, int order,
                                                      AcGePoint3d b1, AcGePoint3d b2,
                                                      const std::function<void(DoRevParam&)>& tweak = {}) {
        auto* e = new CZRVDimEntity();
        DoRevParam p;
        p.iDoRevStyle = style;
        p.sDoRevDetail = detail;
        p.sDoRevFormat = L"0";
        p.iArray = array;
        p.iOrder = order;
        p.iArrayDirection = 90;
        p.iLine = 0;
        p.dValueD = 10;
        p.dValueH = 8;
        p.dDistd = 1;
        p.dTextHeight = 3.5;
        p.dDrawingScale = 1;
        p.iLineColor = 1;
        p.iLineHColor = 2;
        p.iTextColor = 3;
        p.ptBase1 = b1;
        p.ptBase2 = b2;
        // The leader's knee, 10 below the head point: (0, -10, 0) for a head at the origin.
        p.ptBase3 = b1 - AcGeVector3d(0, 10, 0);
        // Runs after the defaults and before the entity takes the parameters, so whatever it sets
        // wins.
        if (tweak) tweak(p);
        e->SetDoRevParam(p);
        return Draw(e);
    }
    // The strings are copied in drawing order, so unlike Of this may be given a temporary.
    static std::vector<std::wstring> Texts(const std::vector<RecordedPrimitive>& ps) {
        std::vector<std::wstring> texts;
        for (const RecordedPrimitive& p : ps)
            if (p.kind == PrimitiveKind::Text) texts.push_back(p.text);
        return texts;
    }
    // The pointers returned point into ps, so they are good only while that vector lives and is
    // not assigned again.
    static std::vector<const RecordedPrimitive*> Of(const std::vector<RecordedPrimitive>& ps, PrimitiveKind kind,
                                                    int colour) {
        std::vector<const RecordedPrimitive*> out;
        for (const RecordedPrimitive& p : ps)
            if (p.kind == kind && p.traits.color == colour) out.push_back(&p);
        return out;
    }
    // Refuses a temporary at compile time: Of(DrawRow(...), ...) would return pointers into a
    // vector already destroyed. The drawing has to be kept in a variable first.
    static std::vector<const RecordedPrimitive*> Of(std::vector<RecordedPrimitive>&&, PrimitiveKind kind, int colour) = delete;
};

TEST_F(KindDrawingTest, CellMarkupSplitsLinesGroupsAndStackedPairs) {
    // The doubled backslash in these literals puts a backslash and an n into the markup, not a
    // line feed. Texts are compared in drawing order, so the upper deviation must come before the
    // lower.
    struct Case {
        const char* what;
        const wchar_t* columns;
        std::vector<std::wstring> texts;
    } cases[] = {
        {"two lines", L"{a|轴\\n套|30|1|1}", {L"轴", L"套"}},
        {"a size with stacked deviations", L"{a|Φ20#<+0.1#/-0.2#>|30|0|1}", {L"Φ20", L"+0.1", L"-0.2"}},
        {"indent blanks are not drawn", L"{a|  轴|30|0|1}", {L"轴"}},
        {"NULL shows nothing", L"{a|NULL|30|0|1}", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Texts(DrawRow(c.columns)), c.texts);
    }
}

TEST_F(KindDrawingTest, EmptyCellMarksAndTheNumberCircle) {
    // Shown flag 2: the dash in the text colour only, even with a diagonal asked for.
    std::vector<RecordedPrimitive> ps = DrawRow(L"{a||30|0|2}", 1);
    // Asserted, not expected, because the next line indexes the first element and must not run on
    // an empty result.
    ASSERT_EQ(Of(ps, PrimitiveKind::Polyline, 3).size(), 1u);
    // The dash starts at half the row height, 7 / 2 = 3.5.
    EXPECT_EQ(Of(ps, PrimitiveKind::Polyline, 3)[0]->points[0], AcGePoint3d(1, 3.5, 0));
    EXPECT_TRUE(Of(ps, PrimitiveKind::Polyline, 5).empty());

    ps = DrawRow(L"{a||30|0|1}", 2);
    ASSERT_EQ(Of(ps, PrimitiveKind::Polyline, 5).size(), 1u) << "the diagonal from lower right to upper left";
    // The cell is 30 wide and 7 high with its lower left corner at the origin, so the diagonal
    // runs from (30, 0) to (0, 7).
    EXPECT_EQ(Of(ps, PrimitiveKind::Polyline, 5)[0]->points[0], AcGePoint3d(30, 0, 0));
    EXPECT_EQ(Of(ps, PrimitiveKind::Polyline, 5)[0]->points[1], AcGePoint3d(0, 7, 0));

    ps = DrawRow(L"{a|7|30|1|10}");
    ASSERT_EQ(Of(ps, PrimitiveKind::Arc, 3).size(), 1u);
    // The length of the recorded arc's x axis is its radius: 0.4 * 7 = 2.8.
    EXPECT_NEAR(Of(ps, PrimitiveKind::Arc, 3)[0]->xAxis.length(), 2.8, 1e-9) << "0.4 of the row height";
    const auto severalLines = DrawRow(L"{a|7\\n8|30|1|10}");
    EXPECT_TRUE(Of(severalLines, PrimitiveKind::Arc, 3).empty()) << "none for several lines";
}

TEST_F(KindDrawingTest, HeadTextsInRowsAndColumns) {
    const AcGePoint3d b1(0, 0, 0), right(5, 0, 0);
    // The reader and the drawing can each reverse the texts, but a downward column with order 1
    // still comes out as 3, 2, 1: the two do not cancel out.
    struct Case {
        const char* what;
        int array, order;
        std::vector<std::wstring> texts;
    } cases[] = {
        {"row in list order", 0, 0, {L"1", L"2", L"3"}},
        {"row reversed by the reader", 0, 1, {L"3", L"2", L"1"}},
        {"downward column, order 0: reversed by the drawing", -1, 0, {L"3", L"2", L"1"}},
        {"downward column, order 1: reversed by the reader", -1, 1, {L"3", L"2", L"1"}},
        {"upward column", 1, 0, {L"1", L"2", L"3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Texts(DrawBalloon(2, L"{1|0}{2|0}{3|0}", c.array, c.order, b1, right)), c.texts);
    }
}

TEST_F(KindDrawingTest, CirclesToTheLeftEndAtTheHeadPoint) {
    // With b2 to the left of b1 the circles extend leftwards but are still drawn from left to
    // right. At a diameter of 10 the centres are 30, 40 and 50, so the last one drawn stands on
    // the head point.
    const std::vector<RecordedPrimitive> ps =
        DrawBalloon(2, L"{1|0}{2|0}{3|0}", 0, 0, AcGePoint3d(50, 0, 0), AcGePoint3d(40, 0, 0));
    const auto circles = Of(ps, PrimitiveKind::Arc, 2);
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_TRUE(circles[0]->origin.isEqualTo(AcGePoint3d(30, 0, 0)));
    EXPECT_TRUE(circles[2]->origin.isEqualTo(AcGePoint3d(50, 0, 0)));
}

TEST_F(KindDrawingTest, BareNumbersAreDashedAndDoubleCirclesSplitAtTheBar) {
    // The 1 in the second group keeps its number from being drawn, yet its dash stays: three
    // groups give two texts and two dashes.
    std::vector<RecordedPrimitive> ps = DrawBalloon(4, L"{1|0}{2|1}{3|0}", 0, 0, AcGePoint3d(), AcGePoint3d(5, 0, 0));
    EXPECT_EQ(Texts(ps), (std::vector<std::wstring>{L"1", L"3"}));
    EXPECT_EQ(Of(ps, PrimitiveKind::Polyline, 1).size(), 2u) << "a dash before every text but the first, the empty one too";

    // The head texts name properties, =[名称] above the bar and =[代号] below, which are looked up in
    // the list at the end of the group. The texts drawn are therefore the values 销 and GB.
    ps = DrawBalloon(7, L"{2|0|=[名称]|=[代号]|[名称]=销@@[代号]=GB|}", 0, 0, AcGePoint3d(), AcGePoint3d(5, 0, 0));
    EXPECT_EQ(Texts(ps), (std::vector<std::wstring>{L"销", L"GB"}));
    EXPECT_EQ(Of(ps, PrimitiveKind::Arc, 2).size(), 2u) << "two rings";
    // The divider is drawn in the text colour, so it is searched for under 3 and not under the
    // rings' 2. Its length is 10 - 2 = 8.
    const auto divider = Of(ps, PrimitiveKind::Polyline, 3);
    ASSERT_EQ(divider.size(), 1u);
    EXPECT_NEAR(divider[0]->points[0].distanceTo(divider[0]->points[1]), 8.0, 1e-9) << "2 shorter than the diameter";
}

TEST_F(KindDrawingTest, LeadersOfEllipseAndVHeads) {
    // Turns the leader on and puts its tip 30 below the origin; the knee stays where DrawBalloon
    // set it.
    auto withLeader = [](DoRevParam& p) {
        p.iLine = 1;
        p.ptBase0 = AcGePoint3d(0, -30, 0);
    };
    // The leader's last piece ends where it meets the ellipse, nearest the knee.
    std::vector<RecordedPrimitive> ps =
        DrawBalloon(3, L"{1|0}", 0, 0, AcGePoint3d(), AcGePoint3d(5, 0, 0), withLeader);
    // The ellipse is 8 high about the origin, so its lowest point is (0, -4), straight above the
    // knee at (0, -10). All the lines are looked through, so the check does not depend on how many
    // pieces the leader has or on their order.
    bool meets = false;
    for (const RecordedPrimitive* line : Of(ps, PrimitiveKind::Polyline, 1))
        meets |= line->points[0].isEqualTo(AcGePoint3d(0, -10, 0)) && line->points[1].isEqualTo(AcGePoint3d(0, -4, 0));
    EXPECT_TRUE(meets);

    // Style 6: a V from the tip to the head, its bend dValuem below the middle; no knee.
    ps = DrawBalloon(6, L"{1|0|a|b}", 0, 0, AcGePoint3d(20, -30, 0), AcGePoint3d(25, -30, 0), [](DoRevParam& p) {
        p.iLine = 1;
        p.ptBase0 = AcGePoint3d(0, -30, 0);
        p.dValuem = 3;
    });
    const auto leader = Of(ps, PrimitiveKind::Polyline, 1);
    // Exactly two pieces, tip to bend and bend to head: a piece through the ptBase3 that
    // DrawBalloon still sets, here (20, -40), would make the count fail.
    ASSERT_EQ(leader.size(), 2u);
    EXPECT_TRUE(leader[0]->points[1].isEqualTo(AcGePoint3d(10, -33, 0)));
    EXPECT_TRUE(leader[1]->points[1].isEqualTo(AcGePoint3d(20, -30, 0)));
    // This style shows the group's two trailing texts and not its number 1.
    EXPECT_EQ(Texts(ps), (std::vector<std::wstring>{L"a", L"b"}));
}

}  // namespace
