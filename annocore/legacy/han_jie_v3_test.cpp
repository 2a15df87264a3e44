// The third-format weld symbol: the gaps and texts of its strings, the reference line's
// parts, its record, listing, the whole symbol drawn as entities (order, centring,
// dashes, each symbol's own gaps, degenerate sizes), the side figures, grips, transforms,
// the setters, and the axis-aligned drawing and explode routines.
#include "annocore/legacy/han_jie_v3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "annocore/entity/dim_draw_context.h"
#include "annocore/legacy/legacy_test_support.h"
#include "annocore/legacy/legacy_weld_test_support.h"
#include "ed/transcript.h"
#include "gi/recording_world_draw.h"

namespace {

using legacytest::FiledValues;
using legacytest::FixtureEntityAt;
using legacytest::ReadFixtureEntity;
using legacytest::ReadInto;
using legacytest::TextOf;
using namespace weldtest;

// Checks the weld entity AcDbHanJieV3 from its strings to its drawn result. Marks builds the mark
// string and Symbol takes an entity through base point, parsing and layout; the tests then read
// its data or explode it and compare the kinds of the pieces, in order, as a string of letters: L
// line, S solid, C circle, A arc, T text. Stored records come from a fixture and are read by
// index. Many expected numbers are multiples of h, and with the default gaps a symbol that has
// only a weld symbol gets a line of 2 h + 1 = 8.
constexpr double kPi = std::numbers::pi;
constexpr double h = 3.5;
constexpr double th = 2.5;

const FixtureEntity& Weld(int index) { return FixtureEntityAt("hanjie_v3_welds", index); }

// Marks of the given values at the given positions, TAB-separated, then `tail`.
std::wstring Marks(std::initializer_list<std::pair<int, int>> set, const std::wstring& tail = L"") {
    // Positions not named stay 0, and a position given twice keeps the later value. No TAB follows
    // the last mark, so the tail starts right behind its digits; that is why the gap strings below
    // begin with a space.
    WeldMarks marks{};
    for (auto [position, value] : set) marks[static_cast<size_t>(position)] = value;
    std::wstring text;
    for (int k = 0; k < kWeldMarkCount; ++k) text += (k ? L"\t" : L"") + std::to_wstring(marks[k]);
    return text + tail;
}

// A symbol with its arrow at (-10, -10) and its base at the origin (the line to the
// right), prepared as a display prepares it.
std::unique_ptr<AcDbHanJieV3> Symbol(const std::wstring& marks, const wchar_t* texts = L"", int filled = 1,
                                     double height = h) {
    // After the text height come the filled arrowhead flag and the colours of the signs (1), texts
    // (3), line (5) and dashes (2), which the colour checks below rely on.
    auto weld = std::make_unique<AcDbHanJieV3>(texts, marks.c_str(), AcGePoint3d(-10, -10, 0), height, th, filled, 1,
                                               3, 5, 2, AcGeVector3d::kZAxis);
    // The base point also sets the bend and the direction point. The layout comes last because its
    // parts depend on the parsed marks, gaps and texts.
    weld->SetBasePoint(AcGePoint3d(0, 0, 0));
    weld->ParseStrings();
    weld->CalcLayout();
    return weld;
}

// The gaps are checked straight after construction, with no call of ParseStrings, so the
// constructor itself has to read them.
TEST(HanJieV3Strings, EachSymbolReadsItsGapsWithItsMarks) {
    struct Case {
        std::wstring marks;
        double along, across;
    };
    // Both gaps default to 1.0. A single number changes only the first, and numbers after the
    // second are ignored. A value that is not finite leaves its own default, while the next one is
    // still read: inf and 2 give 1.0 and 2.0.
    const Case cases[] = {
        {Marks({}), 1.0, 1.0},
        {Marks({}, L" 2.5, 0.5"), 2.5, 0.5},
        {Marks({}, L" 3"), 3.0, 1.0},
        {Marks({}, L"   4.0,   0.25\n 9 9"), 4.0, 0.25},
        {Marks({}, L" inf, 2"), 1.0, 2.0},
    };
    for (const Case& c : cases) {
        AcDbHanJieV3 weld(L"A\tB", c.marks.c_str(), AcGePoint3d(), h, th, 1, 1, 3, 5, 2, AcGeVector3d::kZAxis);
        EXPECT_EQ(weld.weldData().m_dGapAlong, c.along) << c.marks;
        EXPECT_EQ(weld.weldData().m_dGapAcross, c.across) << c.marks;
        EXPECT_EQ(weld.weldData().m_szText, (WeldTexts{L"A"})) << "the text after the last TAB is dropped";
    }
}

class HanJieV3 : public legacytest::LegacyDocumentTest {};

// Added up, the parts give the line length the explode tests use. In the second case the flag
// makes part 0 1.3 * 3.5 = 4.55, the bracket with its gap takes 0.7 * 2.5 + 2 = 3.75, the weld
// symbol 3.5 + 2 = 5.5 and the end 1.75, together 15.55.
TEST_F(HanJieV3, PartsOfTheReferenceLine) {
    struct Case {
        std::wstring marks;
        std::array<double, 7> parts;
    };
    const Case cases[] = {
        {Marks({}), {0.5 * h, 0, 0, h + 1, 0.5 * h, 0, 0}},
        {Marks({{kFieldFlag, 2}, {kUpperBracket, 1}}, L" 2, 1"), {1.3 * h, 0.7 * th + 2, 0, h + 2, 0.5 * h, 0, 0}},
        {Marks({{kStaggered, 1}, {kUpperRightText, 1}}), {0.5 * h, 0, 0, h + 1, 2 * th, 2 * th + h, 0}},
    };
    for (const Case& c : cases) {
        // In the third case the right text is marked but empty, and part 4 is still 2 th = 5.
        auto weld = Symbol(c.marks);
        for (int i = 0; i < 7; ++i) EXPECT_NEAR(weld->weldData().m_dSegment[i], c.parts[i], 1e-12) << c.marks << " " << i;
    }
    auto texts = Symbol(Marks({{kUpperLeftText, 1}}), L"M10\t\t");
    const HanJieV3Data& data = texts->weldData();
    EXPECT_GT(data.m_dSegment[2], 1.0) << "the text's extent and the gap";
    EXPECT_GT(data.m_dTextWidth[0], 0.8 * h);
    EXPECT_EQ(data.m_dTextWidth[1], 0.0) << "an empty text has no width";
    // The widths are held twice, as numbers and as a string, and the layout has to keep the two in
    // step.
    EXPECT_EQ(data.m_pszTextWidths, FormatWeldTextWidths(data.m_dTextWidth));
}

TEST_F(HanJieV3, RecordsAreWrittenBackAsReadWithTheFormatWord2005) {
    for (int i = 0; i < 5; ++i) {
        Acad::ErrorStatus status = Acad::eNotImplementedYet;
        auto weld = ReadFixtureEntity<AcDbHanJieV3>(Weld(i), &status);
        ASSERT_EQ(status, Acad::eOk) << i;
        EXPECT_EQ(TextOf(FiledValues(*weld, L"AcDbHanJieV3")), TextOf(Weld(i))) << i;
    }
    FixtureEntity otherWord = Weld(0);
    // Value 12 is the format word. The write puts 2005 there whatever was read, so the result
    // equals the unaltered record.
    otherWord.values[12].integer = 2004;
    EXPECT_EQ(TextOf(FiledValues(*ReadFixtureEntity<AcDbHanJieV3>(otherWord), L"AcDbHanJieV3")), TextOf(Weld(0)))
        << "the word is read and not compared";

    FixtureEntity cut = Weld(0);
    // Ten values end the record before its format word. The entity already holds weld 1, so a
    // value taken over before the failure would show in the comparison.
    cut.values.resize(10);
    auto weld = ReadFixtureEntity<AcDbHanJieV3>(Weld(1));
    EXPECT_NE(ReadInto(*weld, cut), Acad::eOk);
    EXPECT_EQ(TextOf(FiledValues(*weld, L"AcDbHanJieV3")), TextOf(Weld(1))) << "a truncated record changes nothing";
}

TEST_F(HanJieV3, ListingPrintsALineFeedBeforeTheEntitysOwnLines) {
    AcDbHanJieV3::rxInit();
    auto weld = Symbol(Marks({}));
    // Discards earlier output, so that the next takeNew returns just what list prints.
    currentTranscript().takeNew();
    weld->list();
    const std::wstring said = currentTranscript().takeNew();
    EXPECT_EQ(said.substr(0, 2), L"\n\n") << std::string(said.begin(), said.end());
    EXPECT_NE(said.find(L"ZrvHanJieV3"), std::wstring::npos);
}

// The cell of the lone weld symbol is centred on the line of 8 and runs from 2.25 to 5.75, so the
// foot of the V stands at 4 and its left end at (2.25, 2.8).
TEST_F(HanJieV3, ExplodeFollowsTheDrawingOrderAndCentresALoneWeldSymbol) {
    const double length = 2 * h + 1;  // no marks but the weld symbol: 0.5 h, h + gap, 0.5 h
    const Exploded lone = Explode(*Symbol(Marks({{kUpperSymbol, 3}})));
    EXPECT_EQ(Kinds(lone), "LSLLL") << "leader, arrowhead, line, the V";
    ExpectNear(LineAt(lone, 2).endPoint(), {length, 0, 0}, "reference line");
    ExpectNear(LineAt(lone, 3).startPoint(), {length / 2, 0, 0}, "centred on the line");
    ExpectNear(LineAt(lone, 3).endPoint(), {length / 2 - 0.5 * h, 0.8 * h, 0}, "V");
    EXPECT_EQ(LineAt(lone, 3).colorIndex(), 1);

    // The tail mark ends the centring: the cell starts after part 0 at 1.75, and the foot of the V
    // stands at 1.75 + 1.75 = 3.5, which is h. The open arrowhead gives two lines in place of the
    // solid.
    const Exploded tailed = Explode(*Symbol(Marks({{kUpperSymbol, 3}, {kTail, 1}}), L"", 0));
    EXPECT_EQ(Kinds(tailed), "LLLL" "LL" "LLT") << "open arrowhead; the tail's empty text is still made";
    ExpectNear(LineAt(tailed, 4).startPoint(), {h, 0, 0}, "after zones 0 to 2");
    EXPECT_EQ(TextAt(tailed, 8).textStringConst(), std::wstring());

    const Exploded flagged = Explode(*Symbol(Marks({{kFieldFlag, 2}, {kUpperLeftText, 2}}), L"kept\t"));
    EXPECT_EQ(Kinds(flagged), "LSL") << "flag and text marks of 2 reserve room and draw nothing";
}

TEST_F(HanJieV3, FullSymbolExplodesInItsStepOrder) {
    // Contour codes 2 and 1 make the upper contour an arc and the lower one a straight line.
    // Symbol 12 adds a circle and symbol 10 three lines. The dashes are off, so their number does
    // not enter the expected string.
    const std::wstring all = Marks({{kFieldFlag, 1}, {kAllAround, 1}, {kUpperBracket, 1}, {kLowerBracket, 1},
                                    {kUpperLeftText, 1}, {kLowerLeftText, 1}, {kUpperContour, 2}, {kLowerContour, 1},
                                    {kUpperSymbol, 12}, {kLowerSymbol, 10}, {kUpperRightText, 1},
                                    {kLowerRightText, 1}, {kStaggered, 1}, {kTail, 1}, {kDashedLine, 0}});
    const Exploded pieces = Explode(*Symbol(all, L"a\tb\tc\td\te\tf\tg\t"));
    // The literals join into one string, split by step: leader, arrowhead and line; flag; circle;
    // both brackets; left texts; contours; upper and lower weld symbols; right texts; staggered
    // mark and its two texts; tail and its text.
    EXPECT_EQ(Kinds(pieces), "LSL" "LS" "C" "LLLLLL" "TT" "AL" "C" "LLL" "TT" "LLL" "TT" "LL" "T");
}

TEST_F(HanJieV3, AnExplodeAfterADisplayMakesWhatTheDisplayDrew) {
    // Open arrowhead and no flag: the display fills a solid with a shell and its edges.
    const std::wstring marks = Marks({{kAllAround, 1}, {kUpperLeftText, 1}, {kUpperContour, 3}, {kUpperSymbol, 7},
                                      {kLowerSymbol, 12}, {kTail, 1}, {kDashedLine, -1}});
    // Text 0 is 6 and text 6, the tail's, is GB. The TABs between them close five empty texts.
    auto weld = Symbol(marks, L"6\t\t\t\t\t\tGB\t", 0);
    gi::RecordingWorldDraw draw;
    // The draw comes before the explode below, so that the explode works from the state the
    // display left behind.
    draw.drawDrawable(weld.get());
    std::string drawn;
    for (const gi::RecordedPrimitive& p : draw.primitives()) {
        switch (p.kind) {
            case gi::PrimitiveKind::Polyline: drawn += 'L'; break;
            case gi::PrimitiveKind::Polygon: drawn += 'S'; break;
            // A full circle is recorded as an arc too, so the two are told apart here to match the
            // letters of Kinds.
            case gi::PrimitiveKind::Arc: drawn += p.isCircle() ? 'C' : 'A'; break;
            case gi::PrimitiveKind::Text: drawn += 'T'; break;
            default: drawn += '?'; break;
        }
    }
    EXPECT_EQ(drawn, Kinds(Explode(*weld)));
    EXPECT_EQ(draw.primitives().front().traits.color, 5) << "the leader in the line colour";
    EXPECT_EQ(draw.primitives().back().traits.color, 3) << "the tail's text in the text colour";
    EXPECT_EQ(weld->weldData().m_dWidthFactor, 1.0) << "the drawing's standard style";
}

// The limit is 0.01 on the x of the unit direction. With dx = 0.02 the line leans far enough to
// the right to run down from the base; the other three directions are turned and start at the far
// end.
TEST_F(HanJieV3, ALineAlmostStraightDownIsDrawnUpwardFromItsLowerEnd) {
    struct Case {
        double dx;  // of the direction (dx, -1)
        bool reversed;
    };
    for (const Case& c : {Case{0.005, true}, Case{-0.005, true}, Case{0.02, false}, Case{-0.02, true}}) {
        FixtureEntity entity = Weld(4);  // base (500, 50), open arrowhead, no marks that move the line
        // Value 4 is the direction point, put 5 units below the base and shifted sideways by 5 dx.
        entity.values[4].reals[0] = 500 + 5 * c.dx;
        entity.values[4].reals[1] = 50 - 5;
        const Exploded pieces = Explode(*ReadFixtureEntity<AcDbHanJieV3>(entity));
        // The leader and the two strokes of the open arrowhead come first, so the reference line
        // is piece 3.
        const AcDbLine& line = LineAt(pieces, 3);
        if (c.reversed) {
            EXPECT_LT(line.startPoint().y, 50 - 1) << c.dx << ": from the lower end";
            ExpectNear(line.endPoint(), {500, 50, 0}, "up to the base", 1e-9);
        } else {
            ExpectNear(line.startPoint(), {500, 50, 0}, "down from the base", 1e-9);
            EXPECT_LT(line.endPoint().y, 50 - 1) << c.dx;
        }
    }
}

TEST_F(HanJieV3, DashesRunFromTheLinesStartAndTheLastEndsAtItsEnd) {
    const Exploded four = Explode(*Symbol(Marks({{kDashedLine, 1}}, L" 7.0, 1.0")));  // L = 2 h + 7 = 4 h
    ASSERT_EQ(Kinds(four), "LSLLLLL");
    // With h = 3.5 the line is 14 long and the pitch 3.733. The last dash runs from 11.2 to 14, so
    // no gap is left at the end.
    const double pitch = 4 * h / 3.75;
    for (int i = 0; i < 4; ++i) {
        const AcDbLine& dash = LineAt(four, 3 + static_cast<size_t>(i));
        ExpectNear(dash.startPoint(), {i * pitch, 0.2 * h, 0}, "dash start");
        ExpectNear(dash.endPoint(), {(i + 0.75) * pitch, 0.2 * h, 0}, "dash end");
        EXPECT_EQ(dash.colorIndex(), 2);
    }

    auto flat = Symbol(Marks({{kDashedLine, 1}, {kUpperSymbol, 3}, {kFieldFlag, 1}}), L"", 1, 0.0);
    const Exploded none = Explode(*flat);
    EXPECT_EQ(Kinds(none), "LSLLSLL") << "h = 0: no dashes";
    // The cast gives null for the solids, which are passed over. The lines must end at finite
    // points even though the height they are scaled by is 0.
    for (const auto& e : none)
        if (const AcDbLine* line = AcDbLine::cast(e.get())) {
            EXPECT_TRUE(std::isfinite(line->endPoint().x) && std::isfinite(line->endPoint().y));
        }
}

TEST_F(HanJieV3, EachSymbolDrawsWithItsOwnGaps) {
    auto wide = Symbol(Marks({{kUpperBracket, 1}}, L" 2.5, 0.5"));
    // Created second and with other gaps: if the gaps were shared between entities, the first
    // symbol would now be drawn with 1.0 and 3.0.
    auto plain = Symbol(Marks({{kUpperBracket, 1}}, L" 1.0, 3.0"));
    const Exploded pieces = Explode(*wide);
    ASSERT_EQ(Kinds(pieces), "LSLLLL");
    ExpectNear(LineAt(pieces, 3).startPoint(), {0.5 * h, 0.5, 0}, "the bracket 0.5 off the line");
    // 1.75 + 1.75 + 2.5 + 3.5 + 2.5 + 1.75 = 13.75: the gap counts once after the bracket and once
    // after the weld symbol.
    ExpectNear(LineAt(pieces, 2).endPoint(), {0.5 * h + 0.7 * th + 2.5 + h + 2.5 + 0.5 * h, 0, 0}, "gap 2.5");
}

// Calls the side figure alone with h = 1, its origin at zero and D and N given, so the expected
// coordinates are those of the figure itself.
TEST_F(HanJieV3, SideFiguresDrawInTheFrameTheyAreGiven) {
    struct Case {
        int dashed;
        AcGePoint3d firstFrom, firstTo;
    };
    // Only a dash mark of 1 lifts this figure by 0.2 h; with -1 and 2 it starts on the line.
    const Case variants[] = {
        {1, {-0.35, 0.2, 0}, {0.3, 1, 0}}, {-1, {-0.35, 0, 0}, {0.3, 0.8, 0}}, {2, {-0.35, 0, 0}, {0.3, 0.8, 0}}};
    for (const Case& c : variants) {
        auto weld = Symbol(Marks({{kDashedLine, c.dashed}}), L"", 1, 1.0);
        DimDrawContext context;
        context.mode = kDrawEntities;
        weld->DrawSideMark(context, AcGePoint3d(), 17, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
        // Own takes charge of the entities. Setting the length to 0 then drops the pointers from
        // the context without deleting what they point to, so the next call starts with an empty
        // list.
        Exploded lines = Own(context.entities);
        context.entities.setLogicalLength(0);
        ASSERT_EQ(Kinds(lines), "LLLLL") << c.dashed;
        ExpectNear(LineAt(lines, 0).startPoint(), c.firstFrom, "slanted side");
        ExpectNear(LineAt(lines, 0).endPoint(), c.firstTo, "slanted side");
    }

    auto weld = Symbol(Marks({}), L"", 1, 1.0);
    DimDrawContext context;
    context.mode = kDrawEntities;
    for (int code : {0, -1, 19}) {
        // Preset to a colour the symbol does not use, so the 1 found afterwards must have been set
        // by the call, although it drew nothing.
        context.colorIndex = 99;
        weld->DrawSideMark(context, AcGePoint3d(), code, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
        EXPECT_EQ(context.entities.length(), 0) << code;
        EXPECT_EQ(context.colorIndex, 1) << "the colour is set all the same";
    }
    // With N reversed the y values change sign and x stays, so the lower side is a mirror image
    // and not a half turn.
    weld->DrawSideMark(context, AcGePoint3d(), 4, AcGeVector3d::kXAxis, -AcGeVector3d::kYAxis);
    Exploded lower = Own(context.entities);
    context.entities.setLogicalLength(0);
    ExpectNear(LineAt(lower, 0).startPoint(), {-0.325, -0.8, 0}, "mirrored across the line, upright still at -D");

    // Code 1's middle points lie 0.183 drawing units further out whatever h is.
    double ratio[2];
    // If the figure only scaled, the radius divided by h would be the same at h = 1 and h = 5.
    for (int i = 0; i < 2; ++i) {
        auto sized = Symbol(Marks({}), L"", 1, i == 0 ? 1.0 : 5.0);
        sized->DrawSideMark(context, AcGePoint3d(), 1, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
        Exploded arcs = Own(context.entities);
        context.entities.setLogicalLength(0);
        ASSERT_EQ(Kinds(arcs), "AA");
        ratio[i] = AcDbArc::cast(arcs[0].get())->radius() / (i == 0 ? 1.0 : 5.0);
    }
    EXPECT_GT(std::fabs(ratio[0] - ratio[1]), 0.01) << "the arcs' shape changes with h";
}

// The steps build on one another, and data refers to the entity's live values, so each expectation
// includes the moves before it. The limit h / 2 is 1.75 here.
TEST_F(HanJieV3, GripsTurnMoveAndSnap) {
    auto weld = Symbol(Marks({}));  // base (0, 0), direction (5.25, 0), bend (-5, -5), arrow (-10, -10)
    const HanJieV3Data& data = weld->weldData();
    AcGePoint3dArray points;
    AcDbIntArray modes, ids;
    weld->getGripPoints(points, modes, ids);
    ASSERT_EQ(points.length(), 4);
    EXPECT_EQ(points[0], data.m_ptDirection);
    EXPECT_EQ(points[1], data.m_ptBase);
    EXPECT_EQ(points[2], data.m_ptBend);
    EXPECT_EQ(points[3], data.m_ptArrow);

    auto grip = [&](int index, const AcGeVector3d& offset) {
        AcDbIntArray indices;
        indices.append(index);
        weld->moveGripPointsAt(indices, offset);
    };
    // Would put the base at (-9, -9), 1.41 from the arrow tip and so inside the limit.
    grip(1, AcGeVector3d(-9, -9, 0));
    EXPECT_EQ(data.m_ptBase, AcGePoint3d(0, 0, 0)) << "within h / 2 of the arrow tip: nothing";
    // The direction point moves by the same offset, and the bend goes to the middle of (-10, -10)
    // and (10, 2).
    grip(1, AcGeVector3d(10, 2, 0));
    EXPECT_EQ(data.m_ptBase, AcGePoint3d(10, 2, 0));
    EXPECT_EQ(data.m_ptDirection, AcGePoint3d(15.25, 2, 0));
    EXPECT_EQ(data.m_ptBend, AcGePoint3d(0, -4, 0)) << "the leader made straight";

    // 1.12 from the leader's middle, inside the limit; the next drag, 5 away, is accepted.
    grip(2, AcGeVector3d(1, 0.5, 0));
    EXPECT_EQ(data.m_ptBend, AcGePoint3d(0, -4, 0)) << "within h / 2 of the leader's middle: snapped back";
    grip(2, AcGeVector3d(5, 0, 0));
    EXPECT_EQ(data.m_ptBend, AcGePoint3d(5, -4, 0));
    // The arrow grip takes the base and the direction point along by the same offset, z included.
    grip(3, AcGeVector3d(1, 1, 1));
    EXPECT_EQ(data.m_ptArrow, AcGePoint3d(-9, -9, 1));
    EXPECT_EQ(data.m_ptBase, AcGePoint3d(11, 3, 1));
    EXPECT_EQ(data.m_ptDirection, AcGePoint3d(16.25, 3, 1));

    // Takes the direction point from (16.25, 3) to (11, 8.25), which is 5.25 from the base as
    // before.
    grip(0, AcGeVector3d(-5.25, 5.25, 0));  // dragged straight above the base
    ExpectNear(data.m_ptDirection, {11, 8.25, 1}, "turned about the base, its distance kept");
    // Would end at (16.25, 4), only 1 above the base, so y is set to the base's 3.
    grip(0, AcGeVector3d(5.25, -4.25, 0));
    EXPECT_EQ(data.m_ptDirection.y, 3.0) << "within h / 2 of the base's height: level";
    EXPECT_GT(data.m_ptDirection.x, 16.0);

    AcGePoint3dArray ends, middles, centres;
    AcDbIntArray geometry;
    weld->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), ends, geometry);
    weld->getOsnapPoints(AcDb::kOsModeMid, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), middles, geometry);
    weld->getOsnapPoints(AcDb::kOsModeCen, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), centres, geometry);
    ASSERT_EQ(ends.length(), 2);
    EXPECT_EQ(ends[0], data.m_ptArrow);
    EXPECT_EQ(ends[1], data.m_ptBase);
    ASSERT_EQ(middles.length(), 1);
    EXPECT_EQ(middles[0], data.m_ptBend);
    EXPECT_EQ(centres.length(), 0);
}

TEST_F(HanJieV3, AScalingTransformScalesHeightsTheFirstFourPartsAndTheWidths) {
    auto weld = Symbol(Marks({{kUpperLeftText, 1}}), L"M10\t");
    // A copy, not a reference, since the transform changes the data that weldData refers to.
    const HanJieV3Data before = weld->weldData();
    weld->transformBy(AcGeMatrix3d::scaling(2.0, AcGePoint3d(1, 1, 0)));
    const HanJieV3Data& after = weld->weldData();
    EXPECT_EQ(after.m_dSymbolHeight, 2 * h);
    EXPECT_EQ(after.m_dTextHeight, 2 * th);
    // Parts 4 to 6 come through the transform unscaled. The comparison can be exact because
    // doubling a floating-point number loses no digits.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(after.m_dSegment[i], (i < 4 ? 2 : 1) * before.m_dSegment[i]) << i;
    EXPECT_EQ(after.m_dTextWidth[0], 2 * before.m_dTextWidth[0]);
    EXPECT_EQ(after.m_vNormal, AcGeVector3d::kZAxis);
    // Scaling by 2 about (1, 1) takes the origin to 1 - 2 = -1 in x and y.
    EXPECT_EQ(after.m_ptBase, AcGePoint3d(-1, -1, 0));
}

TEST_F(HanJieV3, TheSettersNothingCalls) {
    auto weld = Symbol(Marks({}, L" 2.5, 0.5"));
    const HanJieV3Data& data = weld->weldData();
    // Offsets of length 10 from the arrow tip, each with the direction number expected: 1 right, 2
    // up, 3 left, 4 down.
    const std::pair<AcGePoint3d, int> bases[] = {{{10, 0, 0}, 1}, {{0, 10, 0}, 2}, {{-10, 0, 0}, 3}, {{0, -10, 0}, 4}};
    for (const auto& [base, direction] : bases) {
        weld->SetBasePoint(AcGePoint3d(-10, -10, 0) + base.asVector());
        EXPECT_EQ(data.m_iDirection, direction);
        // Dividing by 10 makes the offset a unit vector, and the direction point lies 1.5 * 3.5 =
        // 5.25 beyond the base.
        ExpectNear(data.m_ptDirection - data.m_ptBase.asVector(), AcGePoint3d() + 1.5 * h * base.asVector() / 10,
                   "1.5 h along");
    }
    weld->SetDrawValues(4, 6, 7, 0, 5.0, 3.0, 8);
    EXPECT_EQ(data.m_pszMarks, Marks({}, L" 2.5, 0.5")) << "the gaps written after the integers";
    EXPECT_EQ(data.m_iDashColor, 8);
    EXPECT_EQ(data.m_dSymbolHeight, 5.0);
}

TEST_F(HanJieV3, AxisRoutinesDrawAndExplodeTheBody) {
    // L = 0.5 h + (h + 8 h) + 0.5 h = 10 h.
    auto weld = Symbol(Marks({{kDashedLine, 1}}, L" 28, 1"));
    AcDbVoidPtrArray made;
    weld->ExplodeSymbolHorizontal(made);
    const Exploded row = Own(made);
    // One reference line and 20 dashes: this routine makes neither leader nor arrowhead.
    ASSERT_EQ(Kinds(row), std::string(21, 'L'));
    ExpectNear(LineAt(row, 0).endPoint(), {10 * h, 0, 0}, "reference line");
    EXPECT_EQ(LineAt(row, 0).colorIndex(), 5);
    // Dash 19 starts at 9.6425 h and is 0.35525 h long, 0.7 of the pitch, so it ends at 9.99775 h,
    // just short of the line's end at 10 h.
    ExpectNear(LineAt(row, 20).startPoint(), {19 * 0.5075 * h, 0.2 * h, 0}, "last dash");
    EXPECT_NEAR(LineAt(row, 20).endPoint().x - LineAt(row, 20).startPoint().x, 0.35525 * h, 1e-9);
    EXPECT_EQ(LineAt(row, 20).colorIndex(), 2);

    auto upward = std::make_unique<AcDbHanJieV3>(L"12\t", Marks({{kUpperLeftText, 1}}).c_str(),
                                                 AcGePoint3d(0, -10, 0), h, th, 1, 1, 3, 5, 2, AcGeVector3d::kZAxis);
    // With the arrow straight below, this base makes the line run upward, and the text is expected
    // turned by 90 degrees.
    upward->SetBasePoint(AcGePoint3d(0, 0, 0));
    upward->ParseStrings();
    upward->CalcLayout();
    AcDbVoidPtrArray vertical;
    upward->ExplodeSymbolVertical(vertical);
    const Exploded body = Own(vertical);
    ASSERT_EQ(Kinds(body), "LT");
    ExpectNear(TextAt(body, 1).position(), {0.9 * h, 0.5 * h, 0}, "text 0");
    EXPECT_NEAR(TextAt(body, 1).rotation(), kPi / 2, 1e-15);
    EXPECT_EQ(TextAt(body, 1).widthFactor(), 1.0);
    EXPECT_EQ(TextAt(body, 1).height(), th);

    gi::RecordingWorldDraw draw;
    auto flagged = Symbol(Marks({{kFieldFlag, 1}}));
    flagged->DrawSymbolHorizontal(&draw);
    const std::vector<gi::RecordedPrimitive>& drawn = draw.primitives();
    ASSERT_EQ(drawn.size(), 3u) << "line, pole, flag";
    EXPECT_EQ(drawn[0].kind, gi::PrimitiveKind::Polyline);
    EXPECT_EQ(drawn[0].traits.color, 5);
    EXPECT_EQ(drawn[2].kind, gi::PrimitiveKind::Polygon);
    EXPECT_EQ(drawn[2].traits.fillType, kAcGiFillAlways);
    ExpectNear(drawn[2].points[1], {h, h, 0}, "the flag hangs from the pole's top toward +X");

    auto fillet = std::make_unique<AcDbHanJieV3>(L"", Marks({{kUpperSymbol, 10}}).c_str(), AcGePoint3d(0, -10, 0), h,
                                                 th, 1, 1, 3, 5, 2, AcGeVector3d::kZAxis);
    fillet->SetBasePoint(AcGePoint3d(0, 0, 0));
    fillet->ParseStrings();
    fillet->CalcLayout();
    gi::RecordingWorldDraw upright;
    fillet->DrawSymbolVertical(&upright);
    ASSERT_EQ(upright.primitives().size(), 2u);
    const gi::RecordedPrimitive& triangle = upright.primitives()[1];
    // The figure starts 0.5 h up the line. Its outline gives the first corner again at the end,
    // hence four points for a triangle.
    const double am = 0.5 * h;
    ASSERT_EQ(triangle.points.size(), 4u);
    const AcGePoint3d corners[4] = {{0, am, 0}, {0, am + h, 0}, {h, am, 0}, {0, am, 0}};
    for (int i = 0; i < 4; ++i) ExpectNear(triangle.points[static_cast<size_t>(i)], corners[i], "on the right of the line");
}

}  // namespace
