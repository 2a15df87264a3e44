// The first- and second-format weld symbols: direction sectors and a new joint, the
// records of both formats with and without the colour block's format word, the layout's
// columns and width cache, the row's dashes and mirror image, explode, grips and
// transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "annocore/legacy/han_jie.h"
#include "annocore/legacy/han_jie_v2.h"
#include "annocore/legacy/legacy_test_support.h"
#include "annocore/legacy/legacy_weld_test_support.h"
#include "annocore/legacy/weld_axis_row.h"
#include "ge/plane.h"
#include "gi/recording_world_draw.h"

namespace {

using legacytest::FiledValues;
using legacytest::FixtureEntityAt;
using legacytest::ReadFixtureEntity;
using legacytest::ReadInto;
using legacytest::TextOf;
using namespace weldtest;

// Tests the weld symbols at three levels: the sector functions and the row picture on their own,
// records read and filed against fixture entities, and whole symbols that are laid out, drawn,
// exploded, gripped and transformed. The whole-symbol cases mostly start from Symbol(), which sets
// the joint, parses the strings and lays out the columns in that order. Several cases write the
// direction or the texts straight into the symbol's data; where they then read columns or the
// direction point, they run CalcLayout again first.
constexpr double kPi = std::numbers::pi;
// The symbol height passed to the constructor. Expected lengths are written as multiples of it:
// 1.5 * h is 5.25.
constexpr double h = 3.5;

const FixtureEntity& V2Weld(int index) { return FixtureEntityAt("hanjie_v2_welds", index); }
// Fixture 0 carries the format word 2003 and fixture 1 does not; the record tests choose between
// them for that difference.
const FixtureEntity& V1Weld(int index) { return FixtureEntityAt("hanjie_welds", index); }

// A symbol of the given marks with its arrow at (0, -10) and joint at the origin, laid out.
std::unique_ptr<AcDbHanJieV2> Symbol(const wchar_t* marks, int fill = 1, const wchar_t* texts = L"") {
    // Later checks tell the colour arguments apart: 3 comes back as the colour of a drawn text and
    // 5 as the colour index of the exploded line.
    auto weld = std::make_unique<AcDbHanJieV2>(texts, marks, AcGePoint3d(-10, -10, 0), h, 2.5, fill, 1, 3, 5,
                                               AcGeVector3d::kZAxis);
    // Also sets the bend, to (-5, -5), and the direction: the leader runs at 45 degrees, which the
    // leader sectors give to 1, so the row points right. It has to precede the layout, whose
    // direction point is placed from the joint.
    weld->SetJointPoint(AcGePoint3d(0, 0, 0));
    // Parsing comes before the layout, because the column widths depend on the parsed marks and
    // texts.
    weld->ParseStrings();
    weld->CalcLayout();
    return weld;
}

// The two functions split the circle differently. For a new joint the upward sector is narrower:
// 46 degrees is still 1 and 108 degrees already 3, while a turn gives 2 for both. A boundary
// belongs to the sector that ends there going counter-clockwise, so in the direction column 45
// degrees is 1, 135 is 2, 225 is 3 and 315 is 4.
TEST(LegacyWeldDirection, SectorsHoldTheirCounterClockwiseBoundary) {
    struct Case {
        double angle;
        int leader;     // as a new joint sets it
        int direction;  // as a turn or transform sets it
    };
    const Case cases[] = {
        {0.0, 1, 1},         {0.4 * kPi, 2, 2},  {0.6 * kPi, 3, 2},      {1.4 * kPi, 4, 4},
        {1.6 * kPi, 1, 4},   {kPi / 4, 1, 1},    {46 * kPi / 180, 1, 2}, {3 * kPi / 4, 3, 2},
        {5 * kPi / 4, 3, 3}, {7 * kPi / 4, 1, 4}, {316 * kPi / 180, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WeldLeaderSector(c.angle), c.leader) << c.angle;
        EXPECT_EQ(WeldDirectionSector(c.angle), c.direction) << c.angle;
    }
}

// The bend is the midpoint in x and y with its z set to 0: arrow (0, 0, 5) and joint (4, 2, 7)
// give (2, 1, 0), while the joint keeps its own z of 7.
TEST(LegacyWeldDirection, ANewJointPutsTheBendHalfwayAndTakesTheLeadersDirection) {
    AcDbHanJie weld(L"", L"", AcGePoint3d(0, 0, 5), h, 2.5, 1, 1, 3, 5, AcGeVector3d::kZAxis);
    EXPECT_EQ(weld.SetJointPoint(AcGePoint3d(4, 2, 7)), Acad::eOk);
    EXPECT_EQ(weld.weldData().m_ptBend, AcGePoint3d(2, 1, 0));
    EXPECT_EQ(weld.GetJointPoint(), AcGePoint3d(4, 2, 7));
    // Seen from the arrow at x 0, y 0, each joint lies straight along an axis. They are set one
    // after another on the same symbol, so each call has to derive the direction afresh.
    const std::pair<AcGePoint3d, int> joints[] = {
        {{10, 0, 0}, 1}, {{0, 10, 0}, 2}, {{-10, 0, 0}, 3}, {{0, -10, 0}, 4}};
    for (const auto& [joint, direction] : joints) {
        weld.SetJointPoint(joint);
        EXPECT_EQ(weld.weldData().m_nDirection, direction);
    }
    EXPECT_EQ(weld.weldData().m_sWidths.substr(0, 6), L"临时的字符串") << "a note until the first display";
}

// Filed values are compared as text with the fixture's own, so a value added, lost or moved shows
// up. The first format must give back a wordless record without the word, which is what version 0
// stands for.
TEST(LegacyWeldRecord, FixtureRecordsAreWrittenBackInTheFormTheyWereReadIn) {
    for (int i = 0; i < 3; ++i) {
        auto weld = ReadFixtureEntity<AcDbHanJieV2>(V2Weld(i));
        EXPECT_EQ(TextOf(FiledValues(*weld, L"AcDbHanJieV2")), TextOf(V2Weld(i))) << i;
    }
    for (int i = 0; i < 2; ++i) {
        auto weld = ReadFixtureEntity<AcDbHanJie>(V1Weld(i));
        EXPECT_EQ(TextOf(FiledValues(*weld, L"AcDbHanJie")), TextOf(V1Weld(i))) << i;
        EXPECT_EQ(weld->version(), i == 0 ? 2003 : 0);
    }
    auto older = ReadFixtureEntity<AcDbHanJie>(V1Weld(1));
    EXPECT_EQ(older->weldData().m_nLeaderColor, 2) << "no leader colour filed: the line colour";
}

// Renaming the class lets the second format read a record that has no word. Filing then adds two
// values: the word at index 12, which moves the line colour to 13, and the leader colour at 15.
TEST(LegacyWeldRecord, TheSecondFormatAlwaysFilesTheFormatWord) {
    FixtureEntity withoutWord = V1Weld(1);
    withoutWord.className = L"AcDbHanJieV2";
    auto weld = ReadFixtureEntity<AcDbHanJieV2>(withoutWord);
    EXPECT_EQ(weld->weldData().m_nLeaderColor, 2);
    const FixtureEntity filed = FiledValues(*weld, L"AcDbHanJieV2");
    // Asserted, not just expected, because the checks below index into the values.
    ASSERT_EQ(filed.values.size(), withoutWord.values.size() + 2);
    EXPECT_EQ(filed.values[12].integer, 2003);
    EXPECT_EQ(filed.values[13].integer, 2) << "line colour";
    EXPECT_EQ(filed.values[15].integer, 2) << "leader colour";
}

// A second read into the same symbol does not take the version back to 0: after a record with the
// word, a wordless one leaves 2003 in place, and the symbol goes on filing the word and a leader
// colour.
TEST(LegacyWeldRecord, TheFirstFormatKeepsTheWordOnceItHasReadIt) {
    auto weld = ReadFixtureEntity<AcDbHanJie>(V1Weld(0));
    ASSERT_EQ(ReadInto(*weld, V1Weld(1)), Acad::eOk);
    EXPECT_EQ(weld->version(), 2003);
    const FixtureEntity filed = FiledValues(*weld, L"AcDbHanJie");
    EXPECT_EQ(filed.values[12].integer, 2003);
    EXPECT_EQ(filed.values[15].integer, 2) << "the leader in the line colour";

    weld->upgradeOpen();
    weld->SetDrawValues(7, 3, 4, 1, h, 2.5);
    EXPECT_EQ(weld->weldData().m_nLeaderColor, 4) << "read with the word: the leader colour given";
    // The same call on a symbol whose record had no word drops the leader colour 4 for the line
    // colour 7, since the form it is filed in has no place for a separate one.
    auto older = ReadFixtureEntity<AcDbHanJie>(V1Weld(1));
    older->SetDrawValues(7, 3, 4, 1, h, 2.5);
    EXPECT_EQ(older->weldData().m_nLeaderColor, 7) << "read without it: the line colour";
}

// Twelve values end the record just before the format word at index 12. The symbol read into
// already holds a different fixture, so a partly applied read would show in what it files
// afterwards.
TEST(LegacyWeldRecord, ATruncatedRecordFailsAndLeavesTheSymbolAsItWas) {
    FixtureEntity cut = V2Weld(0);
    cut.values.resize(12);
    auto weld = ReadFixtureEntity<AcDbHanJieV2>(V2Weld(1));
    EXPECT_NE(ReadInto(*weld, cut), Acad::eOk);
    EXPECT_EQ(TextOf(FiledValues(*weld, L"AcDbHanJieV2")), TextOf(V2Weld(1)));
}

class LegacyWeldLayout : public legacytest::LegacyDocumentTest {};

// Column 0 is 3 h for a bare row and 0.8 h otherwise. A flag or circle at the line's start adds
// 0.5 h in the cases pointing right or up, but the flag adds nothing when the row points left.
// With h = 3.5 the flag gives 4.55 for direction 1 and 2.8 for direction 3.
TEST_F(LegacyWeldLayout, ColumnsFollowTheMarks) {
    struct Case {
        const wchar_t* marks;
        int direction;
        double first;  // column 0 in units of h
    };
    const Case cases[] = {
        {L"0 0 0 0 0 0 0 0 3 3 0 0 0 0 1", 1, 3.0},  // only symbols and dashes: a bare row
        {L"", 1, 3.0},
        {L"0 0 0 0 0 0 1", 1, 0.8},  // a contour alone is no bare row
        {L"1", 1, 1.3},
        {L"1", 3, 0.8},
        {L"0 1", 2, 1.3},
    };
    for (const Case& c : cases) {
        auto weld = Symbol(c.marks);
        // Symbol() has already laid the row out pointing right, so after the direction is
        // overwritten the layout must run again or column 0 would still be that of direction 1.
        LegacyWeldData& data = const_cast<LegacyWeldData&>(weld->weldData());
        data.m_nDirection = c.direction;
        weld->CalcLayout();
        EXPECT_NEAR(weld->weldData().m_aColumnWidths[0], c.first * h, 1e-12) << c.marks << " " << c.direction;
        // Column 3 has the same width under all these marks, whether or not the row has weld
        // symbols.
        EXPECT_NEAR(weld->weldData().m_aColumnWidths[3], 1.5 * h, 1e-12);
    }
    // Fourteen marks: the last two set the staggered mark and the tail, and the dashed line, not
    // given, reads as 0.
    auto staggered = Symbol(L"0 0 0 0 0 0 0 0 0 0 0 0 1 1");
    EXPECT_NEAR(staggered->weldData().m_aColumnWidths[5], 1.6 * h, 1e-12) << "texts 4 and 5 empty";
    EXPECT_EQ(staggered->weldData().m_aColumnWidths[6], 0.0) << "tail with an empty text 6";
    EXPECT_EQ(staggered->weldData().m_ptDirection, AcGePoint3d(1.5 * h, 0, 0));
}

TEST_F(LegacyWeldLayout, TextWidthsAreMeasuredUntilAGripMoveAndThenTakenFromTheirString) {
    // Marks 4 and 11 show text 0 and text 3, which fill columns 2 and 4; the five other texts are
    // empty.
    auto weld = Symbol(L"0 0 0 0 1 0 0 0 0 0 0 1", 1, L"M10\t\t\tlong text\t\t\t\t");
    const LegacyWeldData& data = weld->weldData();
    EXPECT_GT(data.m_aTextWidths[0], 0.8 * h);
    EXPECT_EQ(data.m_aTextWidths[1], 0.0) << "an empty text is not given 0.8 h";
    EXPECT_NEAR(data.m_aColumnWidths[2], data.m_aTextWidths[0], 1e-12);
    EXPECT_NEAR(data.m_aColumnWidths[4], data.m_aTextWidths[3], 1e-12);
    EXPECT_EQ(data.m_sWidths, FormatWeldTextWidths(data.m_aTextWidths));

    AcDbIntArray none;
    weld->moveGripPointsAt(none, AcGeVector3d(0, 0, 0));
    EXPECT_EQ(data.m_bWidthsValid, 1) << "an empty grip list still marks the widths valid";
    const std::wstring cached = data.m_sWidths;
    // The first text grows and the fourth shrinks while the widths string is left alone. A fresh
    // measurement would rewrite that string, so finding it unchanged shows that the layout took
    // the widths from it.
    const_cast<LegacyWeldData&>(data).m_sTexts = L"a much longer first text\t\t\tx\t\t\t\t";
    weld->ParseStrings();
    weld->CalcLayout();
    EXPECT_EQ(data.m_sWidths, cached) << "changed texts keep their cached widths";
}

// The cases fit one dash per full half h of length: 3.0 gives 6, 4.3 gives 8 and 0.4 gives none. A
// dash fills 0.7 of its pitch, and the pitch is a little over length / count so that the last dash
// ends close to the line's end: 5.7 * 0.525 = 2.9925 h on a line of 3 h.
TEST(LegacyWeldRow, DashesOfTheIdentificationLine) {
    struct Case {
        double length;  // in units of h
        int dashes;
        double pitch;  // in units of h
    };
    const Case cases[] = {{3.0, 6, 0.525}, {4.3, 8, 0.55765625}, {0.4, 0, 0}};
    for (const Case& c : cases) {
        for (bool toRight : {true, false}) {
            WeldAxisRowInput row;
            row.base = {10, 20, 0};
            row.h = h;
            row.parts = {c.length * h, 0, 0, 0, 0, 0};
            row.marks[kDashedLine] = 1;
            row.towardPositive = toRight;
            const LegacyPicture picture = WeldAxisRowPicture(row);
            // The row's own line comes first in the picture, hence the 1 added here and in the
            // index below. The assert keeps that index within the picture.
            ASSERT_EQ(picture.size(), static_cast<size_t>(1 + c.dashes)) << c.length;
            // A row toward the negative side has its dashes mirrored in x about the base, while
            // their height of 0.2 h above the line stays the same.
            const double sense = toRight ? 1 : -1;
            for (int i = 0; i < c.dashes; ++i) {
                const LegacyPrimitive& dash = picture[1 + static_cast<size_t>(i)];
                ExpectNear(dash.points[0], {10 + sense * i * c.pitch * h, 20 + 0.2 * h, 0}, "dash start");
                ExpectNear(dash.points[1], {10 + sense * (i + 0.7) * c.pitch * h, 20 + 0.2 * h, 0}, "dash end");
            }
        }
    }
    // With h left at 0, dividing a length by it gives no finite number, so the points are checked
    // for being finite as well as counted.
    WeldAxisRowInput flat;
    flat.marks[kDashedLine] = 1;
    flat.marks[kTail] = 1;
    const LegacyPicture none = WeldAxisRowPicture(flat);
    for (const LegacyPrimitive& p : none)
        for (const AcGePoint3d& point : p.points) EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
    EXPECT_EQ(none.size(), 3u) << "h = 0: the line, the tail and its text, no dashes";
}

class LegacyWeldExplode : public legacytest::LegacyDocumentTest {};

// The kinds come in drawing order: two leader lines, the arrowhead, the row's line. Fill 1 makes
// the arrowhead one solid; fill 0 and 2 make it two lines, so the count goes from four to five.
TEST_F(LegacyWeldExplode, ABareSymbolExplodesIntoItsLeaderArrowheadAndLine) {
    const Exploded filled = Explode(*Symbol(L"", 1));
    EXPECT_EQ(Kinds(filled), "LLSL");
    ExpectNear(LineAt(filled, 3).endPoint(), {3 * h, 0, 0}, "a bare row is 3 h long");
    EXPECT_EQ(LineAt(filled, 3).colorIndex(), 5) << "leader colour";
    EXPECT_EQ(Kinds(Explode(*Symbol(L"", 0))), "LLLLL");
    EXPECT_EQ(Kinds(Explode(*Symbol(L"", 2))), "LLLLL");
}

// The symbol is exploded straight after reading, with no layout call between, so the explode
// itself must produce the columns. The adjacent literals join into one string, split here only to
// show the groups.
TEST_F(LegacyWeldExplode, ARecordNeverDisplayedExplodesAsItWouldDisplay) {
    auto weld = ReadFixtureEntity<AcDbHanJieV2>(V2Weld(2));
    const Exploded pieces = Explode(*weld);
    EXPECT_EQ(Kinds(pieces), "LLSL" "LLL" "LA") << "leader, fill, line, box of code 11, code 15";
    ExpectNear(LineAt(pieces, 3).endPoint(), {300 + 3 * h, 250, 0}, "bare row");
    ExpectNear(LineAt(pieces, 4).startPoint(), {300 + h, 250, 0}, "the symbols start h from the row's start");
}

// Swapping x and y mirrors a row in the line y = x, which takes right to up and left to down; the
// two pairs are 1 with 2 and 3 with 4. Lines are compared by coordinates and texts by rotation and
// width factor, while solids, circles and arcs are compared by kind alone.
TEST_F(LegacyWeldExplode, AVerticalRowIsTheMirrorImageOfTheHorizontalOneTextsApart) {
    const wchar_t* marks = L"1 1 1 1 1 1 1 2 3 10 1 1 1 1 1";
    const wchar_t* texts = L"a\tb\tc\td\te\tf\tg\t";
    for (int pair : {0, 1}) {
        auto horizontal = Symbol(marks, 1, texts);
        auto vertical = Symbol(marks, 1, texts);
        const_cast<LegacyWeldData&>(horizontal->weldData()).m_nDirection = pair == 0 ? 1 : 3;
        const_cast<LegacyWeldData&>(vertical->weldData()).m_nDirection = pair == 0 ? 2 : 4;
        const Exploded across = Explode(*horizontal), up = Explode(*vertical);
        ASSERT_EQ(Kinds(across), Kinds(up));
        // Starts behind the two leader lines, which do not turn with the row.
        for (size_t i = 2; i < across.size(); ++i) {
            if (const AcDbLine* line = AcDbLine::cast(across[i].get())) {
                const AcDbLine& mirrored = LineAt(up, i);
                ExpectNear(mirrored.startPoint(), {line->startPoint().y, line->startPoint().x, 0}, "start");
                ExpectNear(mirrored.endPoint(), {line->endPoint().y, line->endPoint().x, 0}, "end");
            } else if (const AcDbText* text = AcDbText::cast(across[i].get())) {
                EXPECT_EQ(text->rotation(), 0.0);
                EXPECT_NEAR(TextAt(up, i).rotation(), kPi / 2, 1e-15);
                EXPECT_EQ(TextAt(up, i).widthFactor(), 1.0);
            }
        }
    }
}

TEST_F(LegacyWeldExplode, TheDisplayTakesTheStandardStylesWidthFactorAndExplodedTextsKeepOne) {
    AcDbTextStyleTable* table = nullptr;
    ASSERT_EQ(acdbHostApplicationServices()->workingDatabase()->getTextStyleTable(table, AcDb::kForRead), Acad::eOk);
    AcDbTextStyleTableRecord* standard = nullptr;
    // Opened for write to change the scale and closed again before the symbol is drawn, since a
    // record still open for write cannot be opened by the display.
    ASSERT_EQ(table->getAt(L"standard", standard, AcDb::kForWrite), Acad::eOk);
    table->close();
    standard->setXScale(0.8);
    standard->close();

    auto weld = Symbol(L"0 0 0 0 1 0 0 0 0 0 0 0 0 0 0", 1, L"M10\t");
    gi::RecordingWorldDraw draw;
    draw.drawDrawable(weld.get());
    const std::vector<gi::RecordedPrimitive>& drawn = draw.primitives();
    ASSERT_EQ(drawn.size(), 4u) << "leader, filled arrowhead, line, text 0";
    EXPECT_EQ(drawn[0].kind, gi::PrimitiveKind::Polyline);
    EXPECT_EQ(drawn[0].points.size(), 3u) << "arrow tip, bend, joint";
    EXPECT_EQ(drawn[1].kind, gi::PrimitiveKind::Polygon);
    EXPECT_EQ(drawn[1].traits.fillType, kAcGiFillAlways);
    EXPECT_EQ(drawn[3].kind, gi::PrimitiveKind::Text);
    EXPECT_EQ(drawn[3].traits.color, 3);
    EXPECT_NEAR(drawn[3].widthFactor, 0.8, 1e-12);
    // Drawing also stores the style's factor in the symbol's data, so a display changes what the
    // record will file.
    EXPECT_NEAR(weld->weldData().m_dWidthFactor, 0.8, 1e-12) << "filed with the record";

    // Five pieces against four drawn primitives: the leader, one polyline of three points on the
    // display, explodes into two lines.
    const Exploded pieces = Explode(*weld);
    ASSERT_EQ(Kinds(pieces), "LLSLT");
    EXPECT_EQ(TextAt(pieces, 4).widthFactor(), 1.0);
    // Mark 4 keeps the row from being bare, so column 0 is 0.8 h and the text starts where it
    // ends: (2.8, 1.05) for h = 3.5.
    ExpectNear(TextAt(pieces, 4).position(), {0.8 * h, 0.3 * h, 0}, "text 0 above the line");
}

class LegacyWeldGrips : public legacytest::LegacyDocumentTest {};

// A drop exactly on a boundary is ignored, unlike in WeldDirectionSector, which gives 45 degrees
// to 1 and 315 degrees to 4.
TEST_F(LegacyWeldGrips, TheDirectionGripTurnsTheRowExceptOntoABoundary) {
    struct Case {
        int direction;
        double degrees;
        int turned;  // 0: nothing changes
    };
    const Case cases[] = {{1, 45, 0}, {1, 46, 2}, {1, 135, 2}, {1, 200, 3}, {1, 316, 1},
                          {1, 315, 0}, {2, 135, 0}, {2, 136, 3}};
    for (const Case& c : cases) {
        auto weld = Symbol(L"");
        LegacyWeldData& data = const_cast<LegacyWeldData&>(weld->weldData());
        data.m_nDirection = c.direction;
        weld->CalcLayout();
        const double a = c.degrees * kPi / 180;
        // Grip moves take an offset, so the target, 10 units from the joint at the wanted angle,
        // is turned into the way there from the present direction point.
        const AcGeVector3d offset = AcGePoint3d(10 * std::cos(a), 10 * std::sin(a), 0) - data.m_ptDirection;
        AcDbIntArray grips;
        grips.append(0);
        weld->moveGripPointsAt(grips, offset);
        EXPECT_EQ(data.m_nDirection, c.turned ? c.turned : c.direction) << c.degrees;
        // At 316 degrees the direction stays 1 and yet the widths become valid: the flag tells an
        // accepted turn that changes nothing from a drop that was ignored.
        EXPECT_EQ(data.m_bWidthsValid, c.turned ? 1 : 0) << c.degrees;
    }
}

// Grip 0 is judged first, although it stands second in the list: the direction point goes from
// (5.25, 0) to (5.25, 20), about 75 degrees as seen from the joint at the origin, which is
// direction 2. Grip 3 is listed twice but moves the symbol once, to y = 20 and not 40.
TEST_F(LegacyWeldGrips, GripsAreHandledInTheirOwnOrderWhateverTheListsOrder) {
    auto weld = Symbol(L"");  // joint at the origin, direction point 1.5 h to the right
    AcDbIntArray grips;
    grips.append(3);
    grips.append(0);
    grips.append(3);
    weld->moveGripPointsAt(grips, AcGeVector3d(0, 20, 0));
    EXPECT_EQ(weld->weldData().m_nDirection, 2) << "the turn judged from the joint before the whole symbol moved";
    EXPECT_EQ(weld->weldData().m_ptJoint, AcGePoint3d(0, 20, 0)) << "moved once";
}

TEST_F(LegacyWeldGrips, JointBendAndArrowGrips) {
    auto weld = Symbol(L"");  // arrow (-10, -10), joint and bend on a straight leader
    const LegacyWeldData& data = weld->weldData();
    AcDbIntArray grips;
    // Only 1, the joint, is a grip here; 4, 7 and -1 lie outside the four grips and must be passed
    // over without effect.
    for (int i : {4, 7, -1, 1}) grips.append(i);
    weld->moveGripPointsAt(grips, AcGeVector3d(-20, 0, 3));
    EXPECT_EQ(data.m_ptJoint, AcGePoint3d(-20, 0, 3));
    EXPECT_EQ(data.m_ptBend, AcGePoint3d(-15, -5, 0)) << "straight leader: the bend halfway, z 0";
    // The leader now runs at 135 degrees, a boundary that the leader sectors give to 3.
    EXPECT_EQ(data.m_nDirection, 3) << "joint left of the bend: the row points left";

    AcDbIntArray bend;
    bend.append(2);
    weld->moveGripPointsAt(bend, AcGeVector3d(0, 30, 0));
    EXPECT_EQ(data.m_ptBend, AcGePoint3d(-15, 25, 0)) << "far from the leader: where it was dropped";
    // Takes the bend to (-14.9, -4.9), about 0.14 from the straight line between arrow and joint,
    // near enough to be put back at the midpoint.
    weld->moveGripPointsAt(bend, AcGeVector3d(0.1, -29.9, 0));
    EXPECT_EQ(data.m_ptBend, AcGePoint3d(-15, -5, 0)) << "close to the leader: snapped halfway";

    AcDbIntArray arrow;
    arrow.append(3);
    // The arrow's grip carries the whole symbol: the joint goes from (-20, 0, 3) to (-19, 2, 3),
    // and the row keeps its direction.
    weld->moveGripPointsAt(arrow, AcGeVector3d(1, 2, 0));
    EXPECT_EQ(data.m_ptArrow, AcGePoint3d(-9, -8, 0));
    EXPECT_EQ(data.m_ptJoint, AcGePoint3d(-19, 2, 3));
    EXPECT_EQ(data.m_nDirection, 3);

    // The order of these points is the numbering moveGripPointsAt takes: 0 direction, 1 joint, 2
    // bend, 3 arrow. The two have to change together.
    AcGePoint3dArray points;
    AcDbIntArray modes, ids;
    weld->getGripPoints(points, modes, ids);
    ASSERT_EQ(points.length(), 4);
    EXPECT_EQ(points[0], data.m_ptDirection);
    EXPECT_EQ(points[1], data.m_ptJoint);
    EXPECT_EQ(points[2], data.m_ptBend);
    EXPECT_EQ(points[3], data.m_ptArrow);

    AcGePoint3dArray ends, middles;
    AcDbIntArray geometry;
    // The leader's two ends are the end snaps, and the bend serves as the middle snap even when it
    // is not halfway.
    weld->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), ends, geometry);
    weld->getOsnapPoints(AcDb::kOsModeMid, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), middles, geometry);
    ASSERT_EQ(ends.length(), 2);
    EXPECT_EQ(ends[0], data.m_ptArrow);
    EXPECT_EQ(ends[1], data.m_ptJoint);
    ASSERT_EQ(middles.length(), 1);
    EXPECT_EQ(middles[0], data.m_ptBend);
}

// The direction code follows the transformed row: a quarter turn takes 1 to 2 and wraps 4 round to
// 1, while 30 degrees stays within the sector of 1. The mirror plane has the X axis as its normal,
// so right becomes left; the symbol's own normal still points up.
TEST_F(LegacyWeldGrips, TransformsTurnTheDirectionCodeAndScaleTheCachedWidths) {
    struct Case {
        const char* what;
        AcGeMatrix3d matrix;
        int from, to;
        double scale;
    };
    const Case cases[] = {
        {"quarter turn", AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, AcGePoint3d(7, 3, 0)), 1, 2, 1},
        {"quarter turn", AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, AcGePoint3d(7, 3, 0)), 4, 1, 1},
        {"30 degrees", AcGeMatrix3d::rotation(kPi / 6, AcGeVector3d::kZAxis), 1, 1, 1},
        {"mirror in the Y axis", AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis)), 1, 3, 1},
        {"scale 2", AcGeMatrix3d::scaling(2.0), 2, 2, 2},
    };
    for (const Case& c : cases) {
        auto weld = Symbol(L"0 0 0 0 1", 1, L"M10\t");
        const LegacyWeldData& data = weld->weldData();
        const_cast<LegacyWeldData&>(data).m_nDirection = c.from;
        weld->CalcLayout();
        const double width = data.m_aTextWidths[0];
        weld->transformBy(c.matrix);
        EXPECT_EQ(data.m_nDirection, c.to) << c.what;
        EXPECT_NEAR(data.m_dSymbolHeight, c.scale * h, 1e-12) << c.what;
        // The looser tolerance leaves room for the six decimals that the widths string keeps.
        EXPECT_NEAR(data.m_aTextWidths[0], c.scale * width, 1e-6) << c.what;
        EXPECT_EQ(data.m_sWidths, FormatWeldTextWidths(data.m_aTextWidths)) << c.what;
        EXPECT_NEAR(data.m_vNormal.z, 1.0, 1e-12) << c.what;
        // A transform marks the widths valid just as a grip move does, so later layouts take the
        // scaled widths from their string.
        EXPECT_EQ(data.m_bWidthsValid, 1) << c.what;
    }
}

}  // namespace
