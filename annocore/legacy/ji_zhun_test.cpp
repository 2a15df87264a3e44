// The two older datum symbol classes: records of both forms from the fixture and the form
// each class writes back, bad records, grips with their refusals and trace line,
// transforms, the width factors, the draw's measuring and explode.
#include "annocore/legacy/ji_zhun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "annocore/legacy/ji_zhun_v2.h"
#include "annocore/legacy/legacy_datum_picture.h"
#include "annocore/legacy/legacy_test_support.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"
#include "db/entities/solid.h"
#include "db/entities/text.h"
#include "ed/transcript.h"
#include "gi/recording_world_draw.h"

namespace {

using legacytest::ExplodedEntities;
using legacytest::FiledValues;
using legacytest::FixtureEntityAt;
using legacytest::LegacyDocumentTest;
using legacytest::ReadFixtureEntity;
using legacytest::ReadInto;
using legacytest::TextOf;

// Checks the two datum symbol classes at three levels: stored records read and filed again, the
// free functions that move, place and measure a LegacyDatumData, and whole entities transformed,
// drawn and exploded. The class name in the fixture decides which class reads a record, so one
// loop can cover both. For the geometry tests, Symbol builds bare data from foot, bend, frame
// point and feature angle and leaves the other fields at their defaults. The flag m_bSkipMeasure
// links several tests: grip moves and transforms set it to 1, and a draw sets it back to 0.
constexpr double kPi = std::numbers::pi;
constexpr size_t kShapeIndex = 7;  // where the marker or the shape stands

const FixtureEntity& Datum(int index) { return FixtureEntityAt("jizhun_datums", index); }

bool IsV2(int index) { return Datum(index).className == L"AcDbJiZhunV2"; }

// Makes the class named in the record and returns it through the common base, so that loops over
// the fixtures reach the right overrides.
std::unique_ptr<LegacyDatumEntity> Read(const FixtureEntity& entity, Acad::ErrorStatus* status = nullptr) {
    if (entity.className == L"AcDbJiZhunV2") return ReadFixtureEntity<AcDbJiZhunV2>(entity, status);
    return ReadFixtureEntity<AcDbJiZhun>(entity, status);
}

TEST(JiZhunRecord, TheSecondFormatAlwaysWritesTheMarkedBlockTheFirstOnlyWhenItReadOne) {
    for (int i = 0; i < 6; ++i) {
        Acad::ErrorStatus status = Acad::eNotImplementedYet;
        auto datum = Read(Datum(i), &status);
        ASSERT_EQ(status, Acad::eOk) << i;
        const FixtureEntity filed = FiledValues(*datum, Datum(i).className);
        // In a marked record the marker stands at index 7 and the shape follows at index 8; in an
        // unmarked one the shape itself is at 7.
        const bool readMarked = Datum(i).values[kShapeIndex].integer == 20031;
        // Two kinds of record come back unchanged: those read with the marker, in either class,
        // and the first format's unmarked ones.
        if (readMarked || !IsV2(i)) {
            EXPECT_EQ(TextOf(filed), TextOf(Datum(i))) << i;
            continue;
        }
        // An unmarked second-format record grows by five values when it is filed. The marker is
        // one of them and pushes the old shape on from index 7 to 8.
        ASSERT_EQ(filed.values.size(), Datum(i).values.size() + 5) << i;
        EXPECT_EQ(filed.values[kShapeIndex].integer, 20031) << i;
        EXPECT_EQ(filed.values[kShapeIndex + 1].integer, Datum(i).values[kShapeIndex].integer) << i;
    }
    // Any marker above 2003 counts and is written as 20031; the subtext comes first.
    FixtureEntity marked = Datum(3);
    // 2004 is just above the limit. The read keeps it in m_iFormat, where it selects the marked
    // form, but the write puts the fixed 20031 in its place.
    marked.values[kShapeIndex].integer = 2004;
    auto datum = ReadFixtureEntity<AcDbJiZhun>(marked);
    EXPECT_EQ(datum->datumData().m_iFormat, 2004);
    EXPECT_EQ(FiledValues(*datum, L"AcDbJiZhun").values[kShapeIndex].integer, 20031);
    auto target = ReadFixtureEntity<AcDbJiZhunV2>(Datum(2));
    EXPECT_EQ(target->datumData().m_sSubText, L"2");
    EXPECT_EQ(target->datumData().m_sText, L"A1");
}

TEST(JiZhunRecord, TruncatedRecordsFailAndLeaveTheSymbolAsItWas) {
    // The cuts leave nothing at all, then a record that ends before index 7, then two that end
    // behind it.
    for (size_t keep : {size_t{0}, size_t{6}, size_t{12}, size_t{18}}) {
        FixtureEntity cut = Datum(0);
        cut.values.resize(keep);
        // The entity starts out as record 4, so anything taken over from the cut record before the
        // failure would show in the comparison.
        auto datum = ReadFixtureEntity<AcDbJiZhun>(Datum(4));
        EXPECT_NE(ReadInto(*datum, cut), Acad::eOk) << keep;
        EXPECT_EQ(TextOf(FiledValues(*datum, L"AcDbJiZhun")), TextOf(Datum(4))) << keep;
    }
}

LegacyDatumData Symbol(AcGePoint3d foot, AcGePoint3d bend, AcGePoint3d frame, double featureAngle) {
    LegacyDatumData d;
    d.m_ptFoot = foot;
    d.m_ptBend = bend;
    d.m_ptFrame = frame;
    d.m_dFeatureAngle = featureAngle;
    return d;
}

struct GripCase {
    const char* what;
    int grip;
    // A position, not an offset: RunGripCases subtracts the grip's starting point. The two points
    // after it are the expected results.
    AcGePoint3d to;  // where the grip is dragged
    AcGePoint3d bend;
    AcGePoint3d frame;
};

void RunGripCases(const LegacyDatumData& start, const std::vector<GripCase>& cases) {
    for (const GripCase& c : cases) {
        // Each case works on a fresh copy of the start, so no case depends on the one before it.
        LegacyDatumData d = start;
        AcDbIntArray grips;
        grips.append(c.grip);
        // Grip 0 is the frame point; the other grip used in these cases, 1, is the bend.
        const AcGePoint3d from = c.grip == 0 ? d.m_ptFrame : d.m_ptBend;
        EXPECT_FALSE(MoveDatumGrips(d, grips, c.to - from)) << c.what;
        EXPECT_TRUE(d.m_ptBend.isEqualTo(c.bend)) << c.what << ": bend " << d.m_ptBend.x << "," << d.m_ptBend.y;
        EXPECT_TRUE(d.m_ptFrame.isEqualTo(c.frame)) << c.what << ": frame " << d.m_ptFrame.x << "," << d.m_ptFrame.y;
        // Expected even where the move was refused or undone.
        EXPECT_EQ(d.m_bSkipMeasure, 1) << c.what;
    }
}

TEST(JiZhunGrips, BentLeaderToTheRightWithTheTailUp) {
    const AcGePoint3d F(0, 0, 0), B(10, 0, 0), P(10, 5, 0);
    // (10.3, 8) leans about 2 degrees from the tail, which is put back to x = 10. (14, 0.5) is
    // about 7 degrees off the leader and falls onto it. (13, 8) leans about 21 degrees, too much
    // for the one and too little for the other, and is dropped. Moving the bend by 3 along the
    // leader takes the frame point along by 3.
    RunGripCases(Symbol(F, B, P, kPi / 2),
                 {
                     {"small swing slides the frame point", 0, {10.3, 8, 0}, B, {10, 8, 0}},
                     {"along the leader straightens it", 0, {14, 0.5, 0}, B, {14, 0, 0}},
                     {"through the bend flips the tail", 0, {10, -6, 0}, B, {10, -6, 0}},
                     {"a right-angle turn onto the leader is undone", 0, {4, 5, 0}, B, P},
                     {"a middling swing changes nothing", 0, {13, 8, 0}, B, P},
                     {"onto the bend is refused", 0, {10, 0, 0}, B, P},
                     {"onto the foot is refused", 0, {0, 0, 0}, B, P},
                     {"the bend slides along the leader", 1, {13, 3, 0}, {13, 0, 0}, {13, 5, 0}},
                     {"the bend past the foot is undone", 1, {-3, 3, 0}, B, P},
                 });
}

TEST(JiZhunGrips, StraightLeaderUp) {
    const AcGePoint3d F(0, 0, 0), B(0, 10, 0), P(0, 15, 0);
    // Dragging the frame point to (6, 15) swings the tail by about 50 degrees. The leader keeps
    // its direction and grows to (0, 15), where the new level tail starts. For (6, -2) the bend
    // would have to lie at (0, -2), behind the foot, so the old points come back.
    RunGripCases(Symbol(F, B, P, 0),
                 {
                     {"a large swing makes a bend", 0, {6, 15, 0}, {0, 15, 0}, {6, 15, 0}},
                     {"a bend below the foot is undone", 0, {6, -2, 0}, B, P},
                     {"a straight leader has no bend to move", 1, {3, 12, 0}, B, P},
                 });
}

TEST(JiZhunGrips, MovesWithoutAFiniteResultAreRefused) {
    // The leader horizontal (feature line upright) and the tail horizontal too: dragging
    // the frame point along the leader would divide by the leader line's zero slope.
    LegacyDatumData d = Symbol({0, 0, 0}, {10, 0, 0}, {5, 0, 0}, kPi / 2);
    // Only the frame point is gripped. The offset below asks for (-5, 0.5), and the symbol has to
    // keep its old frame point.
    AcDbIntArray grips;
    grips.append(0);
    MoveDatumGrips(d, grips, AcGeVector3d(-10, 0.5, 0));
    EXPECT_TRUE(std::isfinite(d.m_ptFrame.x) && std::isfinite(d.m_ptFrame.y));
    EXPECT_TRUE(d.m_ptFrame.isEqualTo(AcGePoint3d(5, 0, 0)));
}

class JiZhunTest : public LegacyDocumentTest {};

TEST_F(JiZhunTest, ALeaderRunningLeftPrintsTheTraceLineAndTheFootMovesEverything) {
    auto datum = ReadFixtureEntity<AcDbJiZhunV2>(Datum(1));  // foot (30,0), bend (40,0), frame (40,5)
    // Mirrors through a point, not a line, so y changes sign too: the foot goes to (40, 0), the
    // bend to (30, 0) and the frame point to (30, -5).
    datum->transformBy(AcGeMatrix3d::mirroring(AcGePoint3d(35, 0, 0)));  // now running left
    // The transcript may hold earlier text, so the comparison starts from its present length.
    const size_t before = currentTranscript().text().size();
    AcDbIntArray grips;
    grips.append(0);
    datum->moveGripPointsAt(grips, AcGeVector3d(0, -3, 0));
    // The leader runs at the angle pi, and -8 is the frame point's y after the drag, -5 - 3.
    EXPECT_EQ(currentTranscript().text().substr(before), L"\n1:3.141593,-8.000000,0.000000");
    AcDbIntArray foot;
    foot.append(2);
    const AcGePoint3d bend = datum->datumData().m_ptBend;
    datum->moveGripPointsAt(foot, AcGeVector3d(1, 1, 0));
    EXPECT_TRUE(datum->datumData().m_ptBend.isEqualTo(bend + AcGeVector3d(1, 1, 0)));
    // The trace line above is 30 characters long with its line feed, so a second one would show in
    // the count.
    EXPECT_EQ(currentTranscript().text().size() - before, 30u) << "no trace for the foot";
}

// The scale of 2 applies to the sizes and also to the measured widths, here to 9.8 and 4.9. The
// skip flag tells the next draw to keep these instead of measuring again.
TEST(JiZhunTransform, SizesFollowTheScaleAndTheFeatureLineTheLeader) {
    auto datum = ReadFixtureEntity<AcDbJiZhunV2>(Datum(2));
    datum->transformBy(AcGeMatrix3d::scaling(2, AcGePoint3d::kOrigin));
    const LegacyDatumData& d = datum->datumData();
    EXPECT_DOUBLE_EQ(d.m_dSize, 20);
    EXPECT_DOUBLE_EQ(d.m_dTextHeight, 7);
    EXPECT_DOUBLE_EQ(d.m_dTargetSize, 32);
    EXPECT_DOUBLE_EQ(d.m_dTextWidth, 9.8);
    EXPECT_DOUBLE_EQ(d.m_dSubTextWidth, 4.9);
    EXPECT_EQ(d.m_bSkipMeasure, 1);
    struct Case {
        AcGePoint3d bend;  // from a foot at the origin
        double featureAngle;
    };
    for (const Case& c : {Case{{0, 5, 0}, 0}, Case{{0, -5, 0}, 0}, Case{{5, 0, 0}, kPi / 2}, Case{{-5, 0, 0}, kPi / 2}}) {
        // The angle starts at 1.0, which no case expects, so the result must come from the leader:
        // 0 for an upright one and pi / 2 for a level one, whichever way it points. The
        // translation by zero leaves the points where they are.
        LegacyDatumData leader = Symbol({0, 0, 0}, c.bend, c.bend + AcGeVector3d(0, 0, 0), 1.0);
        TransformDatum(leader, AcGeMatrix3d::translation(AcGeVector3d(0, 0, 0)));
        EXPECT_NEAR(leader.m_dFeatureAngle, c.featureAngle, 1e-12) << c.bend.x << "," << c.bend.y;
    }
}

TEST(JiZhunWidthFactors, TextsAreSqueezedToTheirChord) {
    LegacyDatumData d;
    d.m_iShape = 2;
    d.m_dSize = 10;
    d.m_dTextHeight = 4;  // chord at 2.5 from the centre: 2 * sqrt(25 - 6.25) = 8.660
    const double chord = 2 * std::sqrt(25 - 6.25);
    // A start value the function would not produce, so the check further down shows that it was
    // left alone.
    double sub = -1;
    d.m_dTextWidth = chord / 2;
    EXPECT_DOUBLE_EQ(DatumTextWidthFactors(d, 0.8, sub), 0.8) << "fits";
    // Half the chord fits and keeps the style's 0.8. A text twice as wide as the chord gets half
    // of that, 0.4.
    d.m_dTextWidth = chord * 2;
    EXPECT_DOUBLE_EQ(DatumTextWidthFactors(d, 0.8, sub), 0.4) << "twice the chord";
    EXPECT_EQ(sub, -1) << "the sub-text factor is only for shape 4";
    EXPECT_EQ(DatumTextWidthFactors(d, -1, sub), 0.0) << "no style";
    // The width is still twice the chord of before, but with no chord to fit into the style's
    // factor is kept.
    d.m_dTextHeight = 20;  // taller than the circle: no chord
    EXPECT_DOUBLE_EQ(DatumTextWidthFactors(d, 0.8, sub), 0.8);

    // The code %%c prints as one diameter sign, so it counts as one character and the two digits
    // make three.
    EXPECT_EQ(DatumCharacterCount(L"%%c12"), 3);
    EXPECT_EQ(DatumCharacterCount(L"AB"), 2);
    d.m_dTextHeight = 2;  // chord at 1.2: 2 * sqrt(25 - 1.44)
    d.m_sText = L"ABCDEFGHIJ";
    // Chord divided by characters and by text height: 9.708 / 10 / 2 = 0.485, less than the
    // style's 1.0.
    EXPECT_NEAR(DatumTextWidthFactorByCount(d, 1.0), 2 * std::sqrt(25 - 1.44) / 10 / 2, 1e-12);
    d.m_sText = L"";
    EXPECT_DOUBLE_EQ(DatumTextWidthFactorByCount(d, 1.0), 1.0) << "an empty text keeps the style's factor";
    d.m_iShape = 4;
    d.m_dTargetSize = 16;
    d.m_sSubText = L"%%c12345";  // 6 characters outcount the empty text
    // The radius is now 8, half the target size: 15.199 / 6 / 2 = 1.267, less than the style's
    // 2.0.
    EXPECT_NEAR(DatumTextWidthFactorByCount(d, 2.0), 2 * std::sqrt(64 - 6.25) / 6 / 2, 1e-12);
}

TEST_F(JiZhunTest, ExplodeGivesTheEntitiesOfEachShape) {
    struct Case {
        int fixture;
        std::vector<const char*> kinds;
    };
    // Records 2 and 5 are the ones with two texts, and they also have one line more at the start.
    // The records end in either a solid or two lines.
    const Case cases[] = {
        {0, {"line", "line", "solid", "circle", "text"}},
        {1, {"line", "line", "circle", "text", "solid"}},
        {2, {"line", "line", "line", "circle", "text", "text", "line", "line"}},
        {3, {"line", "line", "circle", "text", "line", "line"}},
        {4, {"line", "line", "solid", "circle", "text"}},
        {5, {"line", "line", "line", "circle", "text", "text", "solid"}},
    };
    for (const Case& c : cases) {
        auto datum = Read(Datum(c.fixture));
        ExplodedEntities exploded;
        ASSERT_EQ(datum->explode(exploded.array), Acad::eOk);
        // Stops the test on a wrong count, so the loop below can use one index for both lists.
        ASSERT_EQ(exploded.array.length(), static_cast<int>(c.kinds.size())) << c.fixture;
        for (int i = 0; i < exploded.array.length(); ++i) {
            AcDbEntity* e = exploded.at(i);
            const char* kind = AcDbLine::cast(e) ? "line" : AcDbSolid::cast(e) ? "solid"
                               : AcDbCircle::cast(e) ? "circle" : AcDbText::cast(e) ? "text" : "?";
            EXPECT_STREQ(kind, c.kinds[static_cast<size_t>(i)]) << c.fixture << " #" << i;
        }
    }
}

TEST_F(JiZhunTest, TextsAreCentredOnTheCircleByWidthOrByCount) {
    // Marked: measured width 2.45 centred on the circle above the frame point (0,15).
    auto marked = ReadFixtureEntity<AcDbJiZhunV2>(Datum(0));
    ExplodedEntities exploded;
    marked->explode(exploded.array);
    auto* text = AcDbText::cast(exploded.at(4));
    ASSERT_NE(text, nullptr);
    // The text starts half of 2.45 to the left of x = 0. Its y is half the text height of 3.5
    // below the circle's centre, which lies at 20, 5 above the frame point.
    EXPECT_NEAR(text->position().x, -1.225, 1e-9);
    EXPECT_NEAR(text->position().y, 20 - 1.75, 1e-9);
    EXPECT_EQ(text->colorIndex(), 3);
    // A second-format record without measures: explode measures first, as a display would.
    auto unmeasured = ReadFixtureEntity<AcDbJiZhunV2>(Datum(1));
    ExplodedEntities measured;
    unmeasured->explode(measured.array);
    auto* centred = AcDbText::cast(measured.at(3));
    ASSERT_NE(centred, nullptr);
    // The frame point is at x = 40, so half the measured width puts the start at 38.775.
    EXPECT_NEAR(centred->position().x, 40 - 1.225, 1e-9);
    // Unmarked first format: one character taken as w h (1 - 0.32) wide.
    auto counted = ReadFixtureEntity<AcDbJiZhun>(Datum(4));
    ExplodedEntities pieces;
    counted->explode(pieces.array);
    auto* letter = AcDbText::cast(pieces.at(4));
    ASSERT_NE(letter, nullptr);
    // The character is taken as 3.5 * 0.68 = 2.38 wide, so the text starts 1.19 to the left of
    // 120, at 118.81.
    EXPECT_NEAR(letter->position().x, 120 - 3.5 * 0.68 / 2, 1e-9);
}

TEST_F(JiZhunTest, TheDrawAfterATransformKeepsTheScaledMeasuresOnce) {
    auto datum = ReadFixtureEntity<AcDbJiZhunV2>(Datum(0));
    // Doubles the stored width from 2.45 to 4.9 and sets the skip flag.
    datum->transformBy(AcGeMatrix3d::scaling(2, AcGePoint3d::kOrigin));
    gi::RecordingWorldDraw draw;
    EXPECT_TRUE(draw.drawDrawable(datum.get()));
    // The draw has used the flag up: this draw keeps the scaled width, and a later one no longer
    // skips the measuring.
    EXPECT_EQ(datum->datumData().m_bSkipMeasure, 0);
    EXPECT_DOUBLE_EQ(datum->datumData().m_dTextWidth, 4.9);
    // The record without its draw caches comes back as it was read, after a draw.
    auto drawn = ReadFixtureEntity<AcDbJiZhunV2>(Datum(0));
    draw.drawDrawable(drawn.get());
    EXPECT_EQ(TextOf(FiledValues(*drawn, L"AcDbJiZhunV2")), TextOf(Datum(0)));
}

TEST_F(JiZhunTest, AnEntityWithoutARecordDrawsAndExplodesToNothing) {
    // A symbol that has read no record is not an error: draw and explode both report success and
    // produce nothing.
    AcDbJiZhunV2 empty;
    gi::RecordingWorldDraw draw;
    EXPECT_TRUE(draw.drawDrawable(&empty));
    EXPECT_TRUE(draw.primitives().empty());
    ExplodedEntities exploded;
    EXPECT_EQ(empty.explode(exploded.array), Acad::eOk);
    EXPECT_EQ(exploded.array.length(), 0);
}

TEST(JiZhunPlacement, LeadersSquareToTheFeatureLineFromAPick) {
    // A horizontal feature line through the origin.
    enum class Way { OnFeature, SecondFormat, FirstFormat };
    struct Case {
        const char* what;
        Way way;
        int shape;
        AcGePoint3d picked;
        int side;
        AcGePoint3d foot;
        AcGePoint3d frame;
    };
    // A height of 1 over the line counts as too close. It is pushed out by 8 to y = 9, or refused
    // by the second format.
    const Case cases[] = {
        {"above the line", Way::OnFeature, 2, {5, 10, 0}, 2, {0, 0, 0}, {0, 10, 0}},
        {"too close: pushed 8 up", Way::OnFeature, 2, {5, 1, 0}, 2, {0, 0, 0}, {0, 9, 0}},
        {"below, a foot bar 0.8 off the line", Way::OnFeature, 1, {5, -10, 0}, 1, {0, -0.8, 0}, {0, -10, 0}},
        {"second format: the foot under the pick", Way::SecondFormat, 2, {7, 10, 0}, 2, {7, 0, 0}, {7, 10, 0}},
        {"second format: too close is refused", Way::SecondFormat, 2, {3, 1, 0}, 2, {30, 0, 0}, {40, 5, 0}},
        {"first format: the foot slides to the pick", Way::FirstFormat, 2, {7, 10, 0}, 2, {7, 0, 0}, {7, 10, 0}},
        {"first format: too close is pushed off", Way::FirstFormat, 2, {7, 1, 0}, 2, {0, 0, 0}, {0, 9, 0}},
    };
    for (const Case& c : cases) {
        // Foot (30, 0) and frame point (40, 5) lie away from the results of the other cases, so
        // finding them again shows that the pick was refused.
        LegacyDatumData d = Symbol({30, 0, 0}, {40, 0, 0}, {40, 5, 0}, 0);
        d.m_iShape = c.shape;
        if (c.way == Way::OnFeature)
            PlaceDatumOnFeature(d, c.picked, 0, AcGePoint3d::kOrigin);
        else if (c.way == Way::SecondFormat)
            PlaceDatumFrameSecondFormat(d, c.picked);
        else
            PlaceDatumFrameFirstFormat(d, c.picked);
        EXPECT_EQ(d.m_iSide, c.side) << c.what;
        EXPECT_TRUE(d.m_ptFoot.isEqualTo(c.foot)) << c.what << ": foot " << d.m_ptFoot.x << "," << d.m_ptFoot.y;
        EXPECT_TRUE(d.m_ptFrame.isEqualTo(c.frame)) << c.what << ": frame " << d.m_ptFrame.x << "," << d.m_ptFrame.y;
        // Holds for the refused pick as well: foot and frame point stay, but the bend goes from
        // (40, 0) to (35, 2.5).
        const AcGePoint3d halfway((d.m_ptFoot.x + d.m_ptFrame.x) / 2, (d.m_ptFoot.y + d.m_ptFrame.y) / 2, 0);
        EXPECT_TRUE(d.m_ptBend.isEqualTo(halfway)) << c.what;
    }
}

}  // namespace
