// Tolerance frame pictures: a row's outline, separators and characteristic symbol; rows of
// one characteristic sharing a merged symbol cell (a stored row count above four drawn as
// four); the value cell's modifier place; the bracketed modifiers; whole frames placed from
// their leader; and the least cell widths when no text style can be found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "annocore/entity/dim_draw_context.h"
#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/frame/symbol_lookups.h"
#include "annocore/frame/text_extents.h"
#include "db/tables/style_table_records.h"
#include "gi/recording_world_draw.h"

namespace {

using dimtest::DimEntityTest;
using gi::PrimitiveKind;
using gi::RecordedPrimitive;
using P = XingWeiGongChaParam;

constexpr double kTol = 1e-6;

// Gives each part its own colour, since the tests find primitives by colour: 1 symbols and
// modifiers, 2 borders, 3 texts, 4 leader, arrowhead and mark. The leader is off, so tests that
// need it set iYinXian to 1.
P Frame(int rows) {
    P p;
    p.iRow = rows;
    p.dHeight = 10;
    p.dTxtHeight = 5;
    p.iColor = 1;
    p.iBorColor = 2;
    p.iTxtColor = 3;
    p.iYinXianColor = 4;
    p.dArrowSize = 4;
    p.dMarkDia = 4;
    p.sTextStyle = L"standard";
    p.iYinXian = 0;
    return p;
}

struct Segment {
    AcGePoint3d a, b;
};

// Copies the end points of two-point polylines, so the result outlives ps and a temporary may be
// passed in. Polylines with more points are left out.
std::vector<Segment> Lines(const std::vector<RecordedPrimitive>& ps, int colour) {
    std::vector<Segment> out;
    for (const RecordedPrimitive& p : ps)
        if (p.kind == PrimitiveKind::Polyline && p.points.size() == 2 && p.traits.color == colour)
            out.push_back({p.points[0], p.points[1]});
    return out;
}

// Accepts the line drawn from either end, so the tests do not depend on stroke direction.
bool HasLine(const std::vector<Segment>& lines, AcGePoint3d a, AcGePoint3d b) {
    for (const Segment& s : lines)
        if ((s.a.distanceTo(a) < kTol && s.b.distanceTo(b) < kTol) || (s.a.distanceTo(b) < kTol && s.b.distanceTo(a) < kTol))
            return true;
    return false;
}

// Returns pointers into ps, which must stay alive and unchanged while they are used.
std::vector<const RecordedPrimitive*> Arcs(const std::vector<RecordedPrimitive>& ps, int colour) {
    std::vector<const RecordedPrimitive*> out;
    for (const RecordedPrimitive& p : ps)
        if (p.kind == PrimitiveKind::Arc && p.traits.color == colour) out.push_back(&p);
    return out;
}
// Refuses a temporary at compile time: its primitives would be gone before the returned pointers
// were read. Callers keep the drawing in a named vector.
std::vector<const RecordedPrimitive*> Arcs(std::vector<RecordedPrimitive>&&, int colour) = delete;

class ToleranceDrawingTest : public DimEntityTest {
protected:
    // Draws rows of a frame with the given widths, each row one row height below the
    // last, as the drawing entry places them (identity frame for row 0).
    static std::vector<RecordedPrimitive> DrawRows(const P& p, const std::vector<std::vector<double>>& widths) {
        // Calls the row routine directly, without measuring or leader, so a test can choose the
        // widths itself. p.iRow is not checked against the number of width lists.
        CZRVDimEntity e;
        e.SetXingWeiGongChaParam(p);
        gi::RecordingWorldDraw draw;
        DimDrawContext context;
        context.mode = kDrawDisplay;
        context.worldDraw = &draw;
        double previous = 0.0;
        for (size_t r = 0; r < widths.size(); ++r) {
            double cells[5] = {};
            double width = 0.0;
            // Fills the cell and adds it to the row width in one step. Cells not listed stay 0; a
            // list may hold five at most.
            for (size_t c = 0; c < widths[r].size(); ++c) width += cells[c] = widths[r][c];
            AcGeMatrix3d placement = AcGeMatrix3d::translation(AcGeVector3d(0, -p.dHeight * r, 0));
            e.DrawXingWeiGongChaFrame(context, static_cast<int>(r), placement, width, cells, previous);
            // The row routine needs the width of the row above to run the shared line to the wider
            // of the two; the first row gets 0.
            previous = width;
        }
        return draw.takePrimitives();
    }
    static std::vector<RecordedPrimitive> DrawWhole(const P& p) {
        // Goes through the entity's own drawing, so widths and placement come from the drawing
        // entry. The entity can be deleted before the primitives are taken, as the recorder holds
        // them.
        auto* e = new CZRVDimEntity();
        e->SetXingWeiGongChaParam(p);
        gi::RecordingWorldDraw draw;
        draw.drawDrawable(e);
        delete e;
        return draw.takePrimitives();
    }
    static double ValueWidth(const wchar_t* text) {
        AcDbObjectId style;
        GetTextStyleId(L"standard", style);
        // Height 5 matches dTxtHeight in Frame, so this is the width the value cell works with.
        return GetTextExtentsAnno(text, style, 5).x;
    }
};

TEST_F(ToleranceDrawingTest, OneRowDrawsItsOutlineSeparatorsAndSymbol) {
    P p = Frame(1);
    p.iXingWei0 = 3;
    const std::vector<RecordedPrimitive> ps = DrawRows(p, {{10, 30}});
    const std::vector<Segment> border = Lines(ps, 2);
    EXPECT_TRUE(HasLine(border, {0, 5, 0}, {40, 5, 0})) << "top edge";
    EXPECT_TRUE(HasLine(border, {0, -5, 0}, {40, -5, 0})) << "bottom edge";
    for (double x : {0.0, 10.0, 40.0}) EXPECT_TRUE(HasLine(border, {x, 5, 0}, {x, -5, 0})) << "edge at x " << x;
    // Two horizontal edges and three uprights, so no line is drawn twice and no empty datum cell
    // adds a separator.
    EXPECT_EQ(border.size(), 5u);
    const auto circles = Arcs(ps, 1);
    ASSERT_EQ(circles.size(), 1u);
    // The middle of the symbol cell, which is 10 wide, on the row's centre line.
    EXPECT_TRUE(circles[0]->origin.isEqualTo({5, 0, 0}));
    EXPECT_NEAR(circles[0]->xAxis.length(), 3.2, kTol);
}

TEST_F(ToleranceDrawingTest, RowsOfOneCharacteristicShareTheirSymbolCell) {
    struct Case {
        const char* what;
        std::vector<int> codes;
        std::vector<std::vector<double>> widths;
        std::vector<Segment> lines;   // border lines that must be there
        std::vector<Segment> absent;  // border lines that must not
        // Arcs are not counted, so a circle in the symbol colour does not add to this number.
        int symbolLines;              // lines in the symbol colour
    } cases[] = {
        {"four rows of parallelism: one symbol in the middle of the merged cell",
         {7, 7, 7, 7},
         {{10, 30}, {10, 30}, {10, 30}, {10, 30}},
         {{{10, -5, 0}, {40, -5, 0}}, {{10, -15, 0}, {40, -15, 0}}, {{10, -25, 0}, {40, -25, 0}}},
         {{{0, -5, 0}, {40, -5, 0}}},
         2},
        {"a group start under a single row: full line above, shared below",
         {3, 4, 4},
         {{10, 30}, {10, 30}, {10, 30}},
         {{{0, -5, 0}, {40, -5, 0}}, {{10, -15, 0}, {40, -15, 0}}},
         {{{0, -15, 0}, {40, -15, 0}}},
         2},
        {"codes outside 1-14 draw nothing but still share",
         {0, 0},
         {{10, 30}, {10, 30}},
         {{{10, -5, 0}, {40, -5, 0}}},
         {},
         0},
        {"the line above runs to the wider row",
         {1, 2},
         {{10, 30}, {10, 50}},
         {{{0, -5, 0}, {60, -5, 0}}},
         {},
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        P p = Frame(static_cast<int>(c.codes.size()));
        for (size_t r = 0; r < c.codes.size(); ++r) p.*P::kXingWei[r] = c.codes[r];
        const std::vector<RecordedPrimitive> ps = DrawRows(p, c.widths);
        const std::vector<Segment> border = Lines(ps, 2);
        // Rows that share a symbol have their dividing line start at x = 10, right of the symbol
        // cell; a line from x = 0 would cut through the merged cell.
        for (const Segment& s : c.lines) EXPECT_TRUE(HasLine(border, s.a, s.b)) << s.a.y;
        for (const Segment& s : c.absent) EXPECT_FALSE(HasLine(border, s.a, s.b)) << s.a.y;
        EXPECT_EQ(static_cast<int>(Lines(ps, 1).size()), c.symbolLines);
    }
    // The merged cell of four parallelism rows: the symbol's first line centred at (5, -15).
    P p = Frame(4);
    for (int r = 0; r < 4; ++r) p.*P::kXingWei[r] = 7;
    // The row centres 0, -10, -20 and -30 average to -15, and so do this line's ends at -11.5 and
    // -18.5.
    EXPECT_TRUE(HasLine(Lines(DrawRows(p, {{10, 30}, {10, 30}, {10, 30}, {10, 30}}), 1), {4, -11.5, 0}, {2, -18.5, 0}));
    // Cylindricity under roundness starts a group of two: its circle half a row lower.
    p = Frame(3);
    p.iXingWei0 = 3;
    // Rows 1 and 2 have their centres at -10 and -20, so the shared symbol sits at -15.
    p.iXingWei1 = p.iXingWei2 = 4;
    const auto grouped = DrawRows(p, {{10, 30}, {10, 30}, {10, 30}});
    const auto circles = Arcs(grouped, 1);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_TRUE(circles[1]->origin.isEqualTo({5, -15, 0}));
}

TEST_F(ToleranceDrawingTest, AStoredRowCountAboveFourDrawsAsFour) {
    // One characteristic in all four rows: the merged cell looks ahead to the last row.
    P p = Frame(4);
    for (int r = 0; r < 4; ++r) p.*P::kXingWei[r] = 7;
    // Four rows are drawn in both pictures; what changes is the stored count the row routine sees
    // when it looks for the end of a group and the last row.
    const std::vector<std::vector<double>> widths(4, {10, 30});
    const std::vector<Segment> four = Lines(DrawRows(p, widths), 2);
    const std::vector<Segment> fourSymbol = Lines(DrawRows(p, widths), 1);
    p.iRow = 9;
    const std::vector<RecordedPrimitive> nine = DrawRows(p, widths);
    const std::vector<Segment> border = Lines(nine, 2);
    EXPECT_TRUE(HasLine(border, {0, -35, 0}, {40, -35, 0})) << "the fourth row closes the frame";
    // With equal counts, finding every line of the first picture in the second is enough to show
    // that no extra one appeared.
    ASSERT_EQ(border.size(), four.size());
    for (const Segment& s : four) EXPECT_TRUE(HasLine(border, s.a, s.b)) << s.a.x << "," << s.a.y;
    const std::vector<Segment> symbol = Lines(nine, 1);
    ASSERT_EQ(symbol.size(), fourSymbol.size());
    for (const Segment& s : fourSymbol) EXPECT_TRUE(HasLine(symbol, s.a, s.b)) << "the symbol of the merged cell";
}

TEST_F(ToleranceDrawingTest, ValueCellPlacesItsModifierInsideTheCentredGroup) {
    P p = Frame(1);
    p.sValue0 = L"0.02";
    p.iValueF0 = 2;
    const double tw = ValueWidth(L"0.02");
    const std::vector<RecordedPrimitive> ps = DrawRows(p, {{10, 30}});
    const auto circles = Arcs(ps, 1);
    ASSERT_EQ(circles.size(), 1u) << "the circle of the letter L";
    // The text and a modifier place one row height wide form a group centred in the 30 wide cell.
    // For a text 12 wide the margin is (30 - 22) / 2 = 4, which puts the circle's centre at 40 - 4
    // - 3.8 = 32.2.
    const double margin = (30 - (tw + 10)) / 2;
    EXPECT_NEAR(circles[0]->origin.x, 10 + 30 - margin - 3.8, kTol);
    EXPECT_NEAR(circles[0]->xAxis.length(), 3.8, kTol);
    int letters = 0, values = 0;
    for (const RecordedPrimitive& r : ps) {
        if (r.kind != PrimitiveKind::Text) continue;
        // The comparison adds 1 or 0. The colour is part of the test: the letter takes the
        // modifier's colour and the value the text colour.
        letters += r.text == L"L" && r.traits.color == 1;
        values += r.text == L"0.02" && r.traits.color == 3;
    }
    EXPECT_EQ(letters, 1);
    EXPECT_EQ(values, 1);
}

TEST_F(ToleranceDrawingTest, BracketedModifiersAreMirroredAboutTheirCentre) {
    CZRVDimEntity e;
    e.SetXingWeiGongChaParam(Frame(1));
    // 12 stands for the codes above 10, which draw the brackets with nothing between them.
    for (int code : {7, 8, 9, 10, 12}) {
        SCOPED_TRACE(code);
        gi::RecordingWorldDraw draw;
        DimDrawContext context;
        context.mode = kDrawDisplay;
        context.worldDraw = &draw;
        e.DrawXingWeiGongChaCell(context, L"", AcGePoint3d(), code, AcGePoint3d(20, 0, 0), AcGeMatrix3d());
        // Set even though the cell's text is empty, because a modifier letter may still follow.
        EXPECT_EQ(context.textHeight, 5);
        const std::vector<RecordedPrimitive> ps = draw.takePrimitives();
        const auto brackets = Arcs(ps, 1);
        ASSERT_EQ(brackets.size(), 2u);
        // Apexes 0.11 H beyond B1 = 17.45 and B2 = 22.55.
        const double r = brackets[0]->xAxis.length();
        EXPECT_NEAR(brackets[0]->origin.x - r, 17.45 - 1.1, 1e-6);
        EXPECT_NEAR(brackets[1]->origin.x + r, 22.55 + 1.1, 1e-6);
        EXPECT_NEAR(brackets[0]->origin.x + brackets[1]->origin.x, 40, 1e-9) << "mirror images about M";
        const std::vector<Segment> signs = Lines(ps, 1);
        switch (code) {
        case 7: EXPECT_EQ(signs.size(), 1u); break;
        // The upright stroke of the plus reaches as far as the level one, 0.255 * 10 = 2.55 to
        // each side of the centre.
        case 8: EXPECT_TRUE(HasLine(signs, {20, -2.55, 0}, {20, 2.55, 0})); break;
        // The triangle's base, 1.6 to each side, stands on the bracket opposite its tip: on B1
        // when it points along +x, on B2 for code 10.
        case 9: EXPECT_TRUE(HasLine(signs, {17.45, -1.6, 0}, {17.45, 1.6, 0})); break;
        case 10: EXPECT_TRUE(HasLine(signs, {22.55, -1.6, 0}, {22.55, 1.6, 0})); break;
        default: EXPECT_TRUE(signs.empty());
        }
    }
}

TEST_F(ToleranceDrawingTest, TheLeaderDecidesWhereTheFrameStartsAndWhichWayItReads) {
    struct Case {
        const char* what;
        AcGePoint3d p0, p1, p2;
        bool endsAtAttach;  // the frame ends at P2 instead of starting there
        bool upwards;       // written along +y
    } cases[] = {
        {"last leg to the right", {0, 0, 0}, {0, 20, 0}, {10, 20, 0}, false, false},
        {"last leg to the left", {0, 0, 0}, {0, 20, 0}, {-10, 20, 0}, true, false},
        {"last leg going down", {0, 0, 0}, {20, 0, 0}, {20, -10, 0}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        P p = Frame(1);
        // Without this the frame would start at P0 and the other two points would have no effect.
        p.iYinXian = 1;
        p.iXingWei0 = 1;
        p.sValue0 = L"0.1";
        p.ptBase0 = c.p0;
        p.ptBase1 = c.p1;
        p.ptBase2 = c.p2;
        const std::vector<RecordedPrimitive> ps = DrawWhole(p);
        const std::vector<Segment> leader = Lines(ps, 4);
        EXPECT_TRUE(HasLine(leader, c.p0, c.p1));
        EXPECT_TRUE(HasLine(leader, c.p1, c.p2));
        // The starting edge (or the end edge) of the frame lies on P2, across the text direction.
        const AcGeVector3d across = c.upwards ? AcGeVector3d(-5, 0, 0) : AcGeVector3d(0, 5, 0);
        // Half a row height along the text's own "up": +y for level text, -x for text written
        // upwards.
        bool found = false;
        // Unlike HasLine this checks the end points in one order, from the top side of the row to
        // its bottom side.
        for (const Segment& s : Lines(ps, 2))
            found = found || (s.a.isEqualTo(c.p2 + across) && s.b.isEqualTo(c.p2 - across));
        EXPECT_TRUE(found);
        // The top edge starts at P2, or ends there when the frame lies on the far side.
        double topStartX = 1e9, topEndX = -1e9;
        for (const Segment& s : Lines(ps, 2)) {
            // The top edge lies half a row height above P2. Its extremes are gathered over all
            // pieces, so it does not matter whether it is drawn in one stroke.
            if (!c.upwards && std::fabs(s.a.y - (c.p2.y + 5)) < kTol && std::fabs(s.b.y - s.a.y) < kTol) {
                topStartX = std::min(topStartX, std::min(s.a.x, s.b.x));
                topEndX = std::max(topEndX, std::max(s.a.x, s.b.x));
            }
        }
        if (!c.upwards) {
            EXPECT_NEAR(c.endsAtAttach ? topEndX : topStartX, c.p2.x, kTol);
        }
        EXPECT_EQ(Arcs(ps, 4).size(), 0u) << "no mark asked for";
    }
}

TEST_F(ToleranceDrawingTest, ArrowheadAndAllAroundCircle) {
    P p = Frame(1);
    p.iYinXian = 1;
    p.iMark = 1;
    p.ptBase0.set(0, 0, 0);
    p.ptBase1.set(0, 20, 0);
    p.ptBase2.set(10, 20, 0);
    std::vector<RecordedPrimitive> ps = DrawWhole(p);
    // These pointers refer to ps and must not be used once ps is assigned again further down.
    const auto marks = Arcs(ps, 4);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_TRUE(marks[0]->origin.isEqualTo({0, 20, 0}));
    // Half of dMarkDia, which Frame sets to 4.
    EXPECT_NEAR(marks[0]->xAxis.length(), 2, kTol);
    int filled = 0;
    // A filled head is accepted either as a polygon or as a shell, in the leader's colour.
    for (const RecordedPrimitive& r : ps) filled += (r.kind == PrimitiveKind::Polygon || r.kind == PrimitiveKind::Shell) && r.traits.color == 4;
    EXPECT_EQ(filled, 1) << "a filled head";

    p.ptBase1.set(5, 10, 0);  // on the straight line from P0 to P2: no circle
    p.iArrow = 1;
    ps = DrawWhole(p);
    EXPECT_TRUE(Arcs(ps, 4).empty());
    // The tip is P0; the base lies 4 along the leader and the corner 4 / 6 to its left, at about
    // (1.19, 3.88).
    EXPECT_TRUE(HasLine(Lines(ps, 4), {0, 0, 0}, AcGePoint3d(0, 0, 0) + AcGeVector3d(5, 10, 0).normal() * 4 +
                                                     AcGeVector3d(-10, 5, 0).normal() * (4.0 / 6)))
        << "one line of the open head";
}

TEST_F(ToleranceDrawingTest, WithoutTheStyleOrTheStandardStyleCellsKeepTheirLeastWidths) {
    // The drawing's one text style renamed: neither the frame's style nor "standard" is found.
    AcDbObjectId standard;
    // Returns 0 when the style is found. The id is needed to open the record, since renaming takes
    // away the name it is found by.
    ASSERT_EQ(GetTextStyleId(L"standard", standard), 0);
    {
        AcDbTextStyleTableRecord* style = nullptr;
        ASSERT_EQ(acdbOpenObject(style, standard, AcDb::kForWrite), Acad::eOk);
        EXPECT_EQ(style->setName(L"Other"), Acad::eOk);
        // Closed before anything is drawn, so that the record is not still open for writing when
        // styles are looked up.
        style->close();
    }
    AcDbObjectId none;
    // Proves the setup: the fallback name must fail as well, or the widths below would come from
    // real text measurements.
    ASSERT_NE(GetTextStyleId(L"standard", none), 0);

    P p = Frame(1);
    p.sTextStyle = L"nosuch";
    p.iXingWei0 = 1;
    p.sValue0 = L"0.02";
    p.sBase00 = L"A";
    double left = 1e9, right = -1e9;
    // Takes the frame's full extent from its border lines. With no text width to add, the value
    // cell is max(5, 20) = 20 and the datum cell max(5, 10) = 10, so with the symbol cell the row
    // is 10 + 20 + 10 wide.
    for (const Segment& s : Lines(DrawWhole(p), 2)) {
        left = std::min({left, s.a.x, s.b.x});
        right = std::max({right, s.a.x, s.b.x});
    }
    // Symbol cell H, value cell 2H, datum cell H.
    EXPECT_NEAR(right - left, 40, kTol);
}

}  // namespace
