// Weld symbol pictures: basic marks of both sides (lines, arcs through three points,
// circles; code 1's fixed bow; code 17's three forms; turned frames), the reference line's
// length from its texts and marks, the row along it (mark column, dashes, stacks and
// surface marks; dashed-line values and mark codes out of range laid out as none), and
// whole symbols with leader, arrowhead, tail, circle and flag.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "annocore/entity/dim_draw_context.h"
#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/frame/symbol_lookups.h"
#include "annocore/frame/text_extents.h"
#include "gi/recording_world_draw.h"

namespace {

using dimtest::DimEntityTest;
using gi::PrimitiveKind;
using gi::RecordedPrimitive;
using H = HanJieParam;

// Drawings are recorded as primitives and compared with figures worked out by hand. Mark draws one
// basic mark straight through the builder, while the fixture's Row draws the contents of a
// reference line in its own frame and Whole draws a complete entity. Lines, Arcs and Texts then
// pick the wanted primitives out of the recording, often by colour. The expected positions lean on
// the sizes in Bare, so a change there shifts the numbers in many tests.
constexpr double kTol = 1e-4;

// The two ends have no order; HasLine accepts either.
struct Segment {
    AcGePoint3d a, b;
};
// Angles are in degrees, counterclockwise from the x axis, and brought below 360, so an arc across
// the axis ends at a smaller angle than it starts.
struct ArcSeen {
    AcGePoint3d centre;
    double radius, startDeg, endDeg;
};

std::vector<Segment> Lines(const std::vector<RecordedPrimitive>& ps, int colour = -1) {
    std::vector<Segment> out;
    // Keeps polylines of exactly two points, so an outline with more corners is not seen here. A
    // negative colour takes lines of every colour.
    for (const RecordedPrimitive* p : gi::primitivesOfKind(ps, PrimitiveKind::Polyline))
        if (p->points.size() == 2 && (colour < 0 || p->traits.color == colour)) out.push_back({p->points[0], p->points[1]});
    return out;
}

double Degrees(const AcGeVector3d& v) {
    double a = std::atan2(v.y, v.x) * 180 / M_PI;
    // atan2 gives negative angles below the x axis: (0,-1) comes as -90 and leaves as 270. The
    // small margin keeps a rounding error just under 0 from turning into nearly 360.
    return a < -1e-9 ? a + 360 : a;
}

std::vector<ArcSeen> Arcs(const std::vector<RecordedPrimitive>& ps) {
    std::vector<ArcSeen> out;
    for (const RecordedPrimitive* p : gi::primitivesOfKind(ps, PrimitiveKind::Arc)) {
        const double start = Degrees(p->xAxis);
        double end = start + p->sweep * 180 / M_PI;
        // A half circle from 180 ends at 360 and is stored as 0, as in the row for code 16.
        if (end >= 360) end -= 360;
        out.push_back({p->origin, p->xAxis.length(), start, end});
    }
    return out;
}

// The distance includes z, which is how the square butt case notices a lost height.
bool Same(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < kTol; }

bool HasLine(const std::vector<Segment>& lines, AcGePoint3d a, AcGePoint3d b) {
    for (const Segment& s : lines)
        if ((Same(s.a, a) && Same(s.b, b)) || (Same(s.a, b) && Same(s.b, a))) return true;
    return false;
}

// One mark drawn through the builder onto a recording draw.
std::vector<RecordedPrimitive> Mark(int code, double h, AcGePoint3d base, int side, int hidden = 0,
                                    AcGeMatrix3d placement = AcGeMatrix3d(), Adesk::Int16* colourAfter = nullptr) {
    gi::RecordingWorldDraw draw;
    // The context is filled by hand, so a mark can be drawn without any entity behind it.
    DimDrawContext context;
    context.mode = kDrawDisplay;
    context.worldDraw = &draw;
    // Differs from the 5 passed to the builder, so a colour that was not set would show as 9.
    context.colorIndex = 9;
    CZRVDimEntity::DrawHanJieMark(context, placement, code, h, base, 5, side, hidden);
    if (colourAfter) *colourAfter = context.colorIndex;
    return draw.takePrimitives();
}

TEST(WeldMarks, CodesOutsideTheTableDrawNothingButSetTheColour) {
    // 0 and -3 lie below the table and 25 just above its last code, 24.
    for (int code : {0, -3, 25}) {
        Adesk::Int16 colour = 0;
        EXPECT_TRUE(Mark(code, 10, {0, 0, 0}, 1, 0, AcGeMatrix3d(), &colour).empty()) << code;
        EXPECT_EQ(colour, 5) << code;
    }
}

TEST(WeldMarks, LinesOfTheFiguresOnEitherSide) {
    // Sizes scale with h, and side -1 mirrors the figure about the base's height. The V has h 10
    // and its base at (5,2), so its arms end 8 lower at y -6 and 5 to each side, at x 0 and 10.
    const struct {
        const char* what;
        int code;
        double h;
        AcGePoint3d base;
        int side, hidden;
        // The lines that must be present; further lines in the mark go unchecked.
        std::vector<Segment> lines;
    } cases[] = {
        {"V below the line", 3, 10, {5, 2, 0}, -1, 0, {{{5, 2, 0}, {0, -6, 0}}, {{5, 2, 0}, {10, -6, 0}}}},
        {"bevel below keeps its upright on the left", 4, 1, {0, 0, 0}, -1, 0,
         {{{-0.325, -0.8, 0}, {-0.325, 0, 0}}, {{-0.325, 0, 0}, {0.325, -0.8, 0}}}},
        {"square butt keeps z", 2, 1, {10, 20, 5}, 1, 0,
         {{{9.85, 20, 5}, {9.85, 21, 5}}, {{10.15, 20, 5}, {10.15, 21, 5}}}},
        {"seam weld below", 13, 2, {0, 0, 0}, -1, 0,
         {{{-1.2, -1.5, 0}, {1.2, -1.5, 0}}, {{-1.2, -0.5, 0}, {1.2, -0.5, 0}}}},
        {"code 17, first form, any other dashed value", 17, 1, {0, 0, 0}, 1, 2,
         {{{-0.35, 0, 0}, {0.3, 0.8, 0}}, {{0.5, -0.7, 0}, {-0.35, -0.7, 0}}}},
        {"code 17 with the dashed line above: bevel raised", 17, 1, {0, 0, 0}, 1, 1,
         {{{-0.35, 0.2, 0}, {0.3, 1, 0}}, {{-0.35, 0, 0}, {-0.35, 1, 0}}, {{0.5, -0.7, 0}, {-0.35, -0.7, 0}}}},
        {"code 17 with the dashed line below: box lowered", 17, 1, {0, 0, 0}, 1, -1,
         {{{-0.35, -0.2, 0}, {0.5, -0.2, 0}}, {{0.5, -0.9, 0}, {-0.35, -0.9, 0}}}},
        {"code 17 below with the dashed line on its side", 17, 1, {0, 0, 0}, -1, 1,
         {{{-0.35, -0.2, 0}, {0.3, -1, 0}}, {{-0.35, 0, 0}, {-0.35, -1, 0}}, {{0.5, 0.7, 0}, {-0.35, 0.7, 0}}}},
        {"code 21 below is not the figure above", 21, 1, {0, 0, 0}, -1, 0,
         {{{1, -1, 0}, {-1, 1, 0}}, {{-1, 1, 0}, {-1, 0, 0}}, {{1, -1, 0}, {1, 0, 0}}}},
        {"code 23 through its base", 23, 1, {0, 0, 0}, 1, 0,
         {{{-0.5, 0.8, 0}, {0.5, -0.8, 0}}, {{0.5, 0.8, 0}, {-0.5, -0.8, 0}}, {{0, 0.8, 0}, {0, -0.8, 0}}}},
        {"code 20: two staggered triangles", 20, 1, {0, 0, 0}, 1, 0,
         {{{0, 0, 0}, {-1, 1, 0}}, {{-1, 0, 0}, {-1, 1, 0}}, {{0.5, 0, 0}, {-0.5, -1, 0}}, {{-0.5, 0, 0}, {-0.5, -1, 0}}}},
    };
    for (const auto& c : cases) {
        const std::vector<Segment> lines = Lines(Mark(c.code, c.h, c.base, c.side, c.hidden));
        for (const Segment& s : c.lines)
            EXPECT_TRUE(HasLine(lines, s.a, s.b)) << c.what << ": (" << s.a.x << "," << s.a.y << ")-(" << s.b.x << ","
                                                  << s.b.y << ")";
    }
}

// Mirroring reverses an arc's sense, so start and end trade places. The U above the line runs from
// 180 to 0 through its bottom, and below the line from 0 to 180.
TEST(WeldMarks, ArcsThroughThreePointsReflectBelowTheLine) {
    const struct {
        const char* what;
        int code;
        double h;
        int side;
        size_t index;  // among the mark's arcs
        ArcSeen arc;
    } cases[] = {
        {"U below: centre h below", 7, 1, -1, 0, {{0, -1, 0}, 0.5, 0, 180}},
        {"J below", 8, 1, -1, 0, {{-0.341667, -1.091667, 0}, 0.598725, 8.8068, 81.1932}},
        {"backing run below", 9, 1, -1, 0, {{0, -0.047222, 0}, 0.502778, 186.0256, 353.9744}},
        {"code 1 at h 1", 1, 1, 1, 0, {{-1.6971, 1.3122, 0}, 1.7104, 309.8979, 339.0268}},
        {"code 1 at h 10", 1, 10, 1, 0, {{-6.3337, 5.5241, 0}, 5.5342, 273.4573, 15.4674}},
        {"code 1's right leg", 1, 1, 1, 1, {{1.6971, 1.3122, 0}, 1.7104, 200.9732, 230.1021}},
        {"arch below", 22, 1, -1, 0, {{0, -0.047727, 0}, 0.502273, 174.5474, 5.4526}},
        {"code 14's left flank below", 14, 1, -1, 0, {{-0.758638, -0.074285, 0}, 0.662814, 289.2605, 6.4349}},
        {"code 15 below", 15, 1, -1, 0, {{0.668786, -0.048728, 0}, 0.770329, 176.3733, 245.5543}},
        {"code 19 below", 19, 1, -1, 0, {{0.490984, -0.580810, 0}, 0.597676, 103.6439, 188.5822}},
        {"code 16 below", 16, 1, -1, 0, {{-0.325, 0, 0}, 0.325, 180, 0}},
    };
    for (const auto& c : cases) {
        const std::vector<ArcSeen> arcs = Arcs(Mark(c.code, c.h, {0, 0, 0}, c.side));
        // Stops the test before an index beyond the arcs found is used.
        ASSERT_GT(arcs.size(), c.index) << c.what;
        const ArcSeen& a = arcs[c.index];
        EXPECT_TRUE(a.centre.distanceTo(c.arc.centre) < 1e-4) << c.what << ": " << a.centre.x << "," << a.centre.y;
        EXPECT_NEAR(a.radius, c.arc.radius, 1e-4) << c.what;
        // The angle tolerance is looser than that for lengths because the table gives angles to
        // four decimals at most.
        EXPECT_NEAR(a.startDeg, c.arc.startDeg, 1e-3) << c.what;
        EXPECT_NEAR(a.endDeg, c.arc.endDeg, 1e-3) << c.what;
    }
}

TEST(WeldMarks, FixedBowOfCode1AndCirclesAndTurnedFrames) {
    // Three points on one line have no circle through them, so at this height the mark yields no
    // primitive at all.
    EXPECT_TRUE(Mark(1, 0.732, {0, 0, 0}, 1).empty()) << "collinear legs are left out";
    const std::vector<ArcSeen> bowed = Arcs(Mark(1, 0.5, {0, 0, 0}, 1));
    ASSERT_EQ(bowed.size(), 2u);
    // At h 1 the same centre lies at x -1.6971, so the sign tells which way the leg bows.
    EXPECT_GT(bowed[0].centre.x, 0) << "below 0.732 the left leg bows outwards";

    // With h 4 the centre is 2 above the base, and a base at y -2 brings it to 0.
    const std::vector<RecordedPrimitive> spot = Mark(12, 4, {0, -2, 0}, 1);
    ASSERT_EQ(spot.size(), 1u);
    EXPECT_TRUE(spot[0].isCircle());
    EXPECT_TRUE(Same(spot[0].origin, {0, 0, 0})) << "lowered by h/2 the spot weld is centred on the line";

    const std::vector<ArcSeen> turned =
        Arcs(Mark(7, 1, {0, 0, 0}, 1, 0, AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin)));
    ASSERT_EQ(turned.size(), 1u);
    // The U goes from 180 to 360 before the turn; 90 more gives 270 to 450, and 450 is stored as
    // 90.
    EXPECT_NEAR(turned[0].startDeg, 270, 1e-6);
    EXPECT_NEAR(turned[0].endDeg, 90, 1e-6);
    EXPECT_NEAR(turned[0].radius, 0.5, 1e-9);
}

class WeldDrawingTest : public DimEntityTest {
protected:
    // A symbol with no marks or texts on its line, for tests to add to. The leader goes from (0,0)
    // over (10,10) to (20,20) and the line runs to the right. The four colours differ so that
    // lines can be told apart: 1 for marks and the flag, 2 for the tail text, 3 for leader and
    // reference line, 4 for dashes.
    static H Bare() {
        H p;
        p.dHeight = 4;
        p.dTxtHeight = 3;
        p.dTextX = 1;
        p.dTextY = 1;
        p.dTextX1 = 1;
        p.dDistJ = 1;
        p.dDiameter = 2;
        p.dArrowSize = 3;
        p.iColor = 1;
        p.iTxtColor = 2;
        p.iColorC = 3;
        p.iColorH = 4;
        p.sTextStyle = L"standard";
        p.ptBase0.set(0, 0, 0);
        p.ptBase3.set(10, 10, 0);
        p.ptBase1.set(20, 20, 0);
        p.ptBase2.set(30, 20, 0);
        // The bend is given here at ptBase3, so the symbol does not depend on one being seeded.
        p.ptAddPoints.append(p.ptBase3);
        return p;
    }
    static double Length(const H& p) {
        CZRVDimEntity e;
        e.SetHanJieParam(p);
        return e.CalcHanJieLineLength();
    }
    // The default height is Bare's dTxtHeight; a test that changes that must pass its own.
    static double TextWidth(const wchar_t* text, double height = 3) {
        AcDbObjectId style;
        GetTextStyleId(L"standard", style);
        AcGeVector3d offset;
        return MeasureText(text, style, height, offset).x;
    }
    // The row along a line from the origin to the right, in the line's own frame.
    static std::vector<RecordedPrimitive> Row(const H& p, int leaderAtRight = 0) {
        CZRVDimEntity e;
        e.SetHanJieParam(p);
        gi::RecordingWorldDraw draw;
        DimDrawContext context;
        context.mode = kDrawDisplay;
        context.worldDraw = &draw;
        // The identity placement leaves coordinates in the row's frame, with x counted from the
        // line's left end. The caller says where the leader stands, since no direction is worked
        // out here.
        e.DrawHanJieSymbols(context, AcGeMatrix3d(), leaderAtRight);
        return draw.takePrimitives();
    }
    static std::vector<RecordedPrimitive> Whole(const H& p) {
        auto* e = new CZRVDimEntity();
        e->SetHanJieParam(p);
        gi::RecordingWorldDraw draw;
        draw.drawDrawable(e);
        // The entity is gone before the primitives are taken, so the recording has to stand
        // without it.
        delete e;
        return draw.takePrimitives();
    }
    static std::vector<const RecordedPrimitive*> Texts(const std::vector<RecordedPrimitive>& ps) {
        return gi::primitivesOfKind(ps, PrimitiveKind::Text);
    }
    // The returned pointers point into the vector. Deleting the overload for temporaries makes a
    // call such as Texts(Row(p)) fail to compile instead of leaving dangling pointers, and so
    // callers keep the row in a variable first.
    static std::vector<const RecordedPrimitive*> Texts(std::vector<RecordedPrimitive>&&) = delete;
};

TEST_F(WeldDrawingTest, ReferenceLineLengthFollowsMarksAndTexts) {
    // Copies of Bare's dHeight and dTextX, to be kept in step with it.
    const double h = 4, gx = 1;
    const double wA = TextWidth(L"A"), wWide = TextWidth(L"WWW");
    const struct {
        const char* what;
        // A plain function pointer suffices because the lambdas capture nothing.
        void (*change)(H&);
        // Written as a sum of the row's parts. The flag case is 6 + 1 + 4 - 2.4 = 8.6. In the case
        // of two marks, code 21 is 2h = 8 wide and counts alone, giving 4 + 8 + 1 = 13.
        double expected;
    } cases[] = {
        {"nothing on it", [](H&) {}, h},
        {"flag", [](H& p) { p.iMarkA = 1; }, 1.5 * h + 1 + h - 0.6 * h},
        {"circle", [](H& p) { p.iMarkB = 1; }, 1.1 * h + h - 0.6 * h - 0.2 * h},
        {"wide and narrow marks: the wider counts", [](H& p) { p.iShape0 = 21, p.iShape1 = 2; },
         h + 2 * h + gx},
        {"code 25 takes no room", [](H& p) { p.iShape0 = 25; }, h + gx},
        {"equal G texts take one gap more", [](H& p) { p.sMarkG0 = L"A", p.sMarkG1 = L"A"; },
         0.8 * h + wA + gx + gx - 0.2 * h + gx / 2},
        {"a wider side-0 G text takes its width alone", [](H& p) { p.sMarkG0 = L"WWW", p.sMarkG1 = L"A"; },
         0.8 * h + wWide + gx - 0.2 * h + gx / 2},
        {"brackets once", [](H& p) { p.iMarkC0 = 1, p.iMarkC1 = 1; }, h + 3 + gx},
        {"bracket value 2 takes no room", [](H& p) { p.iMarkC0 = 2; }, h},
    };
    for (const auto& c : cases) {
        // A new symbol for each case, so that no change carries over to the next.
        H p = Bare();
        c.change(p);
        EXPECT_NEAR(Length(p), c.expected, 1e-9) << c.what;
    }
    H flag = Bare();
    flag.dHeight = 5;
    flag.iMarkA = 1;
    // The flag sum again with another height: 1.9 * 5 + 1 = 10.5.
    EXPECT_NEAR(Length(flag), 10.5, 1e-9);
}

TEST_F(WeldDrawingTest, TheRowPlacesTheMarkColumnAndAdvancesByTheWiderMark) {
    H p = Bare();
    p.iShape0 = 10;
    // Only a fillet weld above: its base on 0.4 h + gx + 0.5 h.
    const std::vector<Segment> marks = Lines(Row(p), 1);
    // 1.6 + 1 + 2 = 4.6. The last part is half the mark's width, so its left edge stands at 2.6
    // and its base runs from there to 6.6.
    const double xc = 0.4 * 4 + 1 + 2;
    EXPECT_TRUE(HasLine(marks, {xc + 2, 0, 0}, {xc - 2, 0, 0}));

    // Equal widths take side 1's centre; a wider side 1 carries both.
    p.iShape0 = 3;
    p.iShape1 = 21;
    const std::vector<Segment> both = Lines(Row(p), 1);
    // Code 21 is 8 wide, so half of it puts the common centre at 1.6 + 1 + 4 = 6.6, though the V
    // alone would stand at 4.6.
    const double x1 = 0.4 * 4 + 1 + 4;
    EXPECT_TRUE(HasLine(both, {x1, 0, 0}, {x1 - 2, 3.2, 0})) << "side 0's V on side 1's centre";

    // With the leader at the right and only a D text the row starts at gx + 0.2 h.
    H d = Bare();
    d.sMarkD0 = L"A";
    const auto onlyD = Row(d, 1);
    const auto texts = Texts(onlyD);
    ASSERT_EQ(texts.size(), 1u);
    // The gap of 1 plus 0.2 * 4 gives 1.8.
    EXPECT_NEAR(texts[0]->origin.x, 1 + 0.8, 0.2);
}

TEST_F(WeldDrawingTest, DashesFillTheLineExactly) {
    H p = Bare();
    p.dHeight = 3.5;
    p.iMarkA = 1;
    // With a flag the length is 1.9 h + dTextX1. At h 3.5 that is 6.65 + 3.35, which makes a round
    // 10 for the dash figures.
    p.dTextX1 = 10 - 1.9 * 3.5;  // a line 10 long
    p.iHidenLine = 1;
    const std::vector<Segment> dashes = Lines(Row(p), 4);
    ASSERT_EQ(dashes.size(), 5u);
    for (const Segment& s : dashes) {
        // Five dashes with four gaps of a third of a dash fill the line: 5d + 4d/3 = 10 gives d =
        // 1.578947.
        EXPECT_NEAR(s.a.distanceTo(s.b), 1.578947, 1e-6);
        EXPECT_NEAR(s.a.y, 1, 1e-12) << "above the line at the text gap";
    }
    // The last dash ends on the line's end, so the pattern closes with a dash and not with a gap.
    EXPECT_NEAR(dashes.back().b.x, 10, 1e-9);
    // The reference line itself in its own colour.
    EXPECT_TRUE(HasLine(Lines(Row(p), 3), {0, 0, 0}, {10, 0, 0}));

    p.iHidenLine = 0;
    EXPECT_TRUE(Lines(Row(p), 4).empty());
}

TEST_F(WeldDrawingTest, UnsettledValuesLayOutAsNone) {
    // A dashed-line value other than -1, 0 and 1 places the rows, the Z mark and the marks
    // as 0 does.
    H p = Bare();
    // Marks and D texts on both sides and an H text give the dashed-line value several things to
    // shift, if it had any effect.
    p.iShape0 = 3;
    p.iShape1 = 3;
    p.sMarkD0 = L"A";
    p.sMarkD1 = L"B";
    p.sMarkH0 = L"C";
    const std::vector<RecordedPrimitive> none = Row(p);
    p.iHidenLine = 2;
    const std::vector<RecordedPrimitive> two = Row(p);
    const std::vector<Segment> marks = Lines(none, 1), marksTwo = Lines(two, 1);
    // The counts are compared first; finding each line of one set in the other would miss extra
    // ones.
    ASSERT_EQ(marksTwo.size(), marks.size());
    for (const Segment& s : marks) EXPECT_TRUE(HasLine(marksTwo, s.a, s.b)) << s.a.x << "," << s.a.y;
    const auto texts = Texts(none), textsTwo = Texts(two);
    ASSERT_EQ(textsTwo.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_TRUE(Same(textsTwo[i]->origin, texts[i]->origin)) << i;

    // A mark code outside 1-24 has no height: its R text stands on the line itself.
    H r = Bare();
    r.iShape0 = 3;
    r.sMarkR0 = L"R";
    const auto rowOnV = Row(r);
    const auto onV = Texts(rowOnV);
    // Code 25 has neither figure nor layout height, so the text drops by the V's 0.8 * 4 = 3.2.
    r.iShape0 = 25;
    const auto rowOnNothing = Row(r);
    const auto onNothing = Texts(rowOnNothing);
    ASSERT_EQ(onV.size(), 1u);
    ASSERT_EQ(onNothing.size(), 1u);
    EXPECT_NEAR(onV[0]->origin.y - onNothing[0]->origin.y, 0.8 * 4, 1e-9) << "the V's layout height";
}

TEST_F(WeldDrawingTest, SurfaceMarksStackOnTheMark) {
    H p = Bare();
    // 1.6 + 6.4 + 2 = 10, the last part being half the U's width.
    p.dTextX = 6.4;  // the mark column at x 10
    p.iShape0 = 7;
    p.iMarkE0 = 2;
    std::vector<ArcSeen> arcs = Arcs(Row(p));
    ASSERT_EQ(arcs.size(), 2u);
    // The first arc is the U itself, the second the surface mark. Its ends lie at (8,5) and
    // (12,5), 2.805 above its centre, the same two points that the straight mark joins below.
    EXPECT_TRUE(arcs[1].centre.distanceTo(AcGePoint3d(10, 2.195, 0)) < 1e-3);
    EXPECT_NEAR(arcs[1].radius, 3.445, 1e-3);
    EXPECT_NEAR(arcs[1].startDeg, 54.5107, 1e-3);
    EXPECT_NEAR(arcs[1].endDeg, 125.4893, 1e-3);

    p.iMarkE0 = 1;
    EXPECT_TRUE(HasLine(Lines(Row(p), 1), {8, 5, 0}, {12, 5, 0}));

    p.iShape0 = 10;
    // The line is 4 long at 45 degrees, with x + y = 13.414 at both ends. That is 1 away from the
    // parallel through (12,0), the right end of the weld's base.
    EXPECT_TRUE(HasLine(Lines(Row(p), 1), {9.29289, 4.12132, 0}, {12.12132, 1.29289, 0}))
        << "a fillet weld's line along its slanted side";

    // iMiddle: only the side-0 mark, across the line.
    H m = Bare();
    // Side 1's mark and the R and J texts are set so that the test can see them left out.
    m.iMiddle = 1;
    m.iShape0 = 12;
    m.iShape1 = 3;
    m.sMarkR0 = L"R";
    m.sMarkJ0 = L"J";
    const std::vector<RecordedPrimitive> middle = Row(m);
    EXPECT_TRUE(Texts(middle).empty());
    const auto circles = gi::primitivesOfKind(middle, PrimitiveKind::Arc);
    ASSERT_EQ(circles.size(), 1u);
    // Code 12 normally stands on the line with its centre h/2 = 2 above; here the centre is on the
    // line.
    EXPECT_NEAR(circles[0]->origin.y, 0, 1e-12);
}

TEST_F(WeldDrawingTest, WholeSymbolsDrawLeaderArrowTailCircleAndFlag) {
    H p = Bare();
    p.iArrow = 2;
    p.sMarkI = L"3";
    p.sMarkIM = L"#1#";
    p.iMarkB = 1;
    p.iMarkA = 1;
    const std::vector<RecordedPrimitive> ps = Whole(p);
    const std::vector<Segment> leader = Lines(ps, 3);
    EXPECT_TRUE(HasLine(leader, {0, 0, 0}, {10, 10, 0}));
    EXPECT_TRUE(HasLine(leader, {10, 10, 0}, {20, 20, 0}));
    // The stroke's end lies 3 back along the 45 degree leader, at (2.121, 2.121), and 0.5 across
    // it, at about (1.768, 2.475).
    const double s = 3 / std::sqrt(2.0);
    EXPECT_TRUE(HasLine(leader, {0, 0, 0}, {s - 0.5 / std::sqrt(2.0) * 1, s + 0.5 / std::sqrt(2.0), 0}))
        << "two strokes for any arrow but 0";
    const auto texts = Texts(ps);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, L"3-△");
    bool circle = false;
    // Searched among all arcs by centre and radius; the radius 1 is half of dDiameter.
    for (const RecordedPrimitive* a : gi::primitivesOfKind(ps, PrimitiveKind::Arc))
        circle = circle || (a->isCircle() && Same(a->origin, {20, 20, 0}) && std::fabs(a->xAxis.length() - 1) < 1e-9);
    EXPECT_TRUE(circle);
    // The staff is twice the height of 4, so it rises from y 20 to 28.
    EXPECT_TRUE(HasLine(Lines(ps, 1), {20, 20, 0}, {20, 28, 0})) << "the flag's staff";

    // A line to the left: the frame starts at the tail end and the tail text ends there.
    H left = Bare();
    // ptBase2 now lies left of ptBase1, so the line ends at x 20 - length and the leader meets it
    // at its right end.
    left.ptBase2.set(10, 20, 0);
    left.sMarkI = L"T";
    const double length = Length(left);
    const std::vector<RecordedPrimitive> flipped = Whole(left);
    EXPECT_TRUE(HasLine(Lines(flipped, 3), {20 - length, 20, 0}, {20, 20, 0}));
    const auto tail = Texts(flipped);
    ASSERT_EQ(tail.size(), 1u);
    // The anchor is one text height, 3, beyond the line's end, and the text reaches further left
    // from there.
    EXPECT_LT(tail[0]->origin.x, 20 - length - 3) << "right-aligned beyond the tail";
    EXPECT_GT(tail[0]->xAxis.x, 0) << "reads left to right";
}

TEST_F(WeldDrawingTest, CoincidentPointsDrawACollapsedFigureWithoutNaN) {
    H p = Bare();
    // Both directions lose their length here: the reference line's and that of the leader's first
    // stretch. Dividing by such a length would spread NaN through every point built on it.
    p.ptBase2 = p.ptBase1;
    p.ptAddPoints[0] = p.ptBase0;
    p.iShape0 = 3;
    p.sMarkG0 = L"G";
    p.sMarkI = L"T";
    for (const RecordedPrimitive& r : Whole(p)) {
        // Polylines carry their coordinates in points, arcs and texts in origin, so both are
        // checked.
        for (const AcGePoint3d& q : r.points) EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
        EXPECT_TRUE(std::isfinite(r.origin.x) && std::isfinite(r.origin.y));
    }
}

}  // namespace
