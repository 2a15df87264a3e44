// The two older roughness symbol classes: records of both forms from the fixture, the
// layout's worked example, the vertical snap, grips, both transforms, the scale word of
// the second format's layout string, and explode.
#include "annocore/legacy/cu_cao.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "annocore/legacy/cu_cao_v2.h"
#include "annocore/legacy/legacy_roughness_layout.h"
#include "annocore/legacy/legacy_test_support.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"
#include "db/entities/text.h"
#include "gi/recording_world_draw.h"

namespace {

using legacytest::ExplodedEntities;
using legacytest::FiledValues;
using legacytest::FixtureEntityAt;
using legacytest::LegacyDocumentTest;
using legacytest::ReadFixtureEntity;
using legacytest::ReadInto;
using legacytest::TextOf;

constexpr double kPi = std::numbers::pi;

// Symbols 0 and 1 are of the first format, without and with the format word; 2 and 3 are of the
// second format, at scale 1 and 2. The tests rely on these positions.
const FixtureEntity& Symbol(int index) { return FixtureEntityAt("cucao_symbols", index); }

// The class name stored with the fixture chooses the class; any name other than AcDbCucao is read
// as the second format. Both come back through the common base, so one loop can run over all four
// symbols.
std::unique_ptr<LegacyRoughnessEntity> Read(int index, Acad::ErrorStatus* status = nullptr) {
    if (Symbol(index).className == L"AcDbCucao") return ReadFixtureEntity<AcDbCucao>(Symbol(index), status);
    return ReadFixtureEntity<AcDbCucaoV2>(Symbol(index), status);
}

// The tolerance matches expected values typed to six decimals. z is not compared.
void ExpectPoint(const AcGePoint3d& actual, double x, double y, const char* what) {
    EXPECT_NEAR(actual.x, x, 1e-6) << what;
    EXPECT_NEAR(actual.y, y, 1e-6) << what;
}

// The tests that draw, explode or measure text use this document fixture; the others work on plain
// data or records and need none.
class CucaoTest : public LegacyDocumentTest {};

TEST_F(CucaoTest, RecordsComeBackInTheFormTheyWereReadInAlsoAfterADraw) {
    for (int i = 0; i < 4; ++i) {
        // The start value is an error, so a reader that leaves the status unset fails the next
        // check.
        Acad::ErrorStatus status = Acad::eNotImplementedYet;
        auto symbol = Read(i, &status);
        ASSERT_EQ(status, Acad::eOk) << i;
        EXPECT_EQ(TextOf(FiledValues(*symbol, Symbol(i).className)), TextOf(Symbol(i))) << i;
        gi::RecordingWorldDraw draw;
        // Drawing may lay the symbol out again, so the record is written a second time to show
        // that a draw leaves the stored values alone.
        EXPECT_TRUE(draw.drawDrawable(symbol.get()));
        EXPECT_FALSE(draw.primitives().empty()) << i;
        EXPECT_EQ(TextOf(FiledValues(*symbol, Symbol(i).className)), TextOf(Symbol(i))) << i << " after a draw";
    }
    EXPECT_EQ(Read(0)->roughnessData().m_dTextHeight0, 5) << "without the word text 0 takes th";
    EXPECT_EQ(Read(1)->roughnessData().m_dTextHeight0, 7);
    EXPECT_EQ(Read(3)->roughnessData().m_dScale, 2);
}

// The picture of a symbol as exact numbers: moving by nothing must leave every one as
// it was (the display redraws each moved symbol).
std::vector<double> PictureNumbers(LegacyRoughnessEntity& symbol) {
    gi::RecordingWorldDraw draw;
    EXPECT_TRUE(draw.drawDrawable(&symbol));
    std::vector<double> numbers;
    for (const gi::RecordedPrimitive& p : draw.primitives()) {
        for (const AcGePoint3d& q : p.points) numbers.insert(numbers.end(), {q.x, q.y, q.z});
        numbers.insert(numbers.end(), {p.origin.x, p.origin.y, p.xAxis.x, p.xAxis.y, p.yAxis.x, p.yAxis.y, p.sweep,
                                       p.height});
    }
    return numbers;
}

// The numbers are compared without tolerance. A transform finds the rotation again from the bar,
// and rounding there could shift the last digits even under an identity matrix. The second pass
// starts from the result of the first, so a drift that builds up would show as well.
TEST_F(CucaoTest, MovingByNothingLeavesThePictureExactlyAsItWas) {
    for (int i = 0; i < 4; ++i) {
        auto symbol = Read(i);
        const std::vector<double> before = PictureNumbers(*symbol);
        ASSERT_FALSE(before.empty()) << i;
        ASSERT_EQ(symbol->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 0))), Acad::eOk) << i;
        EXPECT_EQ(PictureNumbers(*symbol), before) << i;
        ASSERT_EQ(symbol->transformBy(AcGeMatrix3d()), Acad::eOk) << i;
        EXPECT_EQ(PictureNumbers(*symbol), before) << i << " twice";
    }
}

// The cuts fall before the first value and after 3, 12 and 22 values, in one symbol of each
// format. The target already holds a full record, which must still be written out unchanged after
// the failed read.
TEST(CucaoRecord, TruncatedRecordsFailAndLeaveTheSymbolAsItWas) {
    for (size_t keep : {size_t{0}, size_t{3}, size_t{12}, size_t{22}}) {
        for (int i : {1, 2}) {
            FixtureEntity cut = Symbol(i);
            cut.values.resize(keep);
            auto symbol = Read(i);
            EXPECT_NE(ReadInto(*symbol, cut), Acad::eOk) << i << " kept " << keep;
            EXPECT_EQ(TextOf(FiledValues(*symbol, Symbol(i).className)), TextOf(Symbol(i))) << i << " kept " << keep;
        }
    }
}

// With the tip at the origin, S, B and T follow from 60-degree flanks: 15 * tan 30 = 8.660254 and
// 30 * tan 30 = 17.320508. The tip, S and B form an equilateral triangle of height 15, so its
// centre C lies at two thirds of that, 10.
TEST(CucaoLayout, TheWorkedExample) {
    LegacyRoughnessData d;
    d.m_iSide = 1;
    d.m_dShortHeight = 15;
    d.m_dLongHeight = 30;
    d.m_dTextHeight = d.m_dTextHeight0 = 5;
    d.m_sText[3] = L"N7";
    d.m_iLayKind = 5;
    LayoutRoughness(d, [](const std::wstring&, double) { return 20.0; }, false);
    ExpectPoint(d.m_ptShortEnd, -8.660254, 15, "S");
    ExpectPoint(d.m_ptBar, 8.660254, 15, "B");
    ExpectPoint(d.m_ptTop, 17.320508, 30, "T");
    // The top line is 5 longer than the measured width of 20.
    EXPECT_NEAR(d.m_dTopLength, 25, 1e-9);
    ExpectPoint(d.m_ptTopEnd, 42.320508, 30, "E");
    ExpectPoint(d.m_ptAnchor[3], 25.320508, 34, "A3");
    ExpectPoint(d.m_ptLayBase, 12, 3, "M");
    ExpectPoint(d.m_ptLayLetter, 12, 3, "N");
    ExpectPoint(d.m_ptCentre, 0, 10, "C");
    ExpectPoint(d.m_ptAnchor[1], 7.163096, 27.476318, "A1 of an empty text");
    ExpectPoint(d.m_ptAnchor[2], 7.196726, 18.122193, "A2 of an empty text");
    EXPECT_EQ(d.m_sLayLetter, L"M");
    // One width for each of the six texts, in index order, with 20 in place 3 for "N7". The last
    // argument of LayoutRoughness was false, so no scale word follows.
    EXPECT_EQ(d.m_sLayout, L"0.000000,0.000000,0.000000,20.000000,0.000000,0.000000");
    // The parts: the outline from the top line's end, the texts, the lay letter.
    const LegacyPicture picture = RoughnessPicture(d, false);
    ASSERT_EQ(picture.size(), 3u);
    EXPECT_EQ(picture[0].points.size(), 5u) << "E, T, B, P, S";
    EXPECT_EQ(picture[2].text, L"M");
    EXPECT_EQ(picture[2].widthFactor, 1.0) << "the lay letter keeps width 1 on the display";
}

// 1.57075 is about 0.00005 short of a quarter turn. The layout must store exactly kPi / 2, which
// is why the rotation is compared without tolerance. Both sides are tried because the side decides
// which way the text is turned.
TEST(CucaoLayout, NearlyUprightSymbolsAreLaidOutJustShortOfUpright) {
    for (int side : {1, 2}) {
        LegacyRoughnessData d;
        d.m_iSide = side;
        d.m_dRotation = 1.57075;
        d.m_dShortHeight = 15;
        d.m_dLongHeight = 30;
        d.m_dTextHeight = d.m_dTextHeight0 = 5;
        d.m_sText[2] = L"x";
        LayoutRoughness(d, [](const std::wstring&, double) { return 3.0; }, false);
        EXPECT_EQ(d.m_dRotation, kPi / 2) << side;
        // Upright for side 1 (the anchor left of the bar, reading up); turned for side 2.
        const AcGeVector3d toAnchor = d.m_ptAnchor[2] - d.m_ptBar;
        if (side == 1)
            EXPECT_LT(toAnchor.y, 0) << "upright: the text box lies back along u from B";
        else
            EXPECT_GT(toAnchor.x, 0);
    }
}

// The tip stays on the line through its old position at the symbol's rotation, and the side tells
// where the cursor lies: left of the line's direction gives 1, right gives 2.
TEST(CucaoGrip, TheTipSlidesAlongItsSurfaceLine) {
    struct Case {
        const char* what;
        double rotation;
        AcGeVector3d offset;
        AcGePoint3d position;
        int side;
    };
    // On a sloping line the cursor's x is kept and y follows the line: at 45 degrees 10 + 3 = 13
    // and 20 + 3 * tan 45 = 23, not the perpendicular foot (11.5, 21.5). On an upright line x
    // cannot lead, so the cursor's y is kept: 20 + 4 = 24.
    const Case cases[] = {
        {"along X, cursor above right", 0, {5, 4, 0}, {15, 20, 0}, 1},
        {"along X, cursor below", 0, {-5, -4, 0}, {5, 20, 0}, 2},
        {"upright, cursor right", kPi / 2, {5, 4, 0}, {10, 24, 0}, 2},
        {"upright, cursor left", kPi / 2, {-5, 4, 0}, {10, 24, 0}, 1},
        {"at 45 degrees", kPi / 4, {3, 0, 0}, {13, 23, 0}, 2},
    };
    for (const Case& c : cases) {
        LegacyRoughnessData d;
        d.m_ptPosition = AcGePoint3d(10, 20, 0);
        d.m_dRotation = c.rotation;
        d.m_iSide = 1;
        MoveRoughnessGrip(d, c.offset);
        ExpectPoint(d.m_ptPosition, c.position.x, c.position.y, c.what);
        EXPECT_EQ(d.m_iSide, c.side) << c.what;
        EXPECT_EQ(d.m_bUseStoredWidths, 1) << c.what;
    }
}

TEST(CucaoTransform, FirstFormatFindsRotationAndSideFromTheBar) {
    AcGeMatrix3d mirrorY;
    mirrorY(0, 0) = -1;
    struct Case {
        const char* what;
        AcGeMatrix3d matrix;
        double rotation;
        int side;
        double h1;
    };
    // For side 1 the bar lies 60 degrees on from the rotation, so this symbol's bar points at 30 +
    // 60 = 90 degrees. A quarter turn brings it to 180, and the rotation to 120. The mirror leaves
    // an upright bar where it was, so rotation and side do not change.
    const Case cases[] = {
        {"quarter turn", AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin), 2 * kPi / 3, 1,
         15},
        {"mirror about the y axis", mirrorY, kPi / 6, 1, 15},
        {"uniform scale", AcGeMatrix3d::scaling(2, AcGePoint3d::kOrigin), kPi / 6, 1, 30},
    };
    for (const Case& c : cases) {
        auto symbol = ReadFixtureEntity<AcDbCucao>(Symbol(1));  // a = 30 degrees, side 1
        symbol->transformBy(c.matrix);
        const LegacyRoughnessData& d = symbol->roughnessData();
        EXPECT_NEAR(d.m_dRotation, c.rotation, 1e-12) << c.what;
        EXPECT_EQ(d.m_iSide, c.side) << c.what;
        EXPECT_DOUBLE_EQ(d.m_dShortHeight, c.h1) << c.what;
        // Text 0's own height of 7 scales with the short height: 7 * 30 / 15 = 14.
        EXPECT_DOUBLE_EQ(d.m_dTextHeight0, 7 * c.h1 / 15) << c.what;
        // The first eight characters are the first stored width, which must double with the
        // symbol: 4.9 becomes 9.8.
        EXPECT_EQ(d.m_sLayout.substr(0, 8), c.h1 == 30 ? L"9.800000" : L"4.900000") << c.what;
    }
    // A side-2 symbol whose bar lies straight along +X from the tip.
    LegacyRoughnessData d;
    // For side 2 the rotation is the bar's angle plus 120 degrees, so a bar at 0 gives 2 * kPi /
    // 3.
    d.m_iSide = 2;
    d.m_ptBar = AcGePoint3d(10, 0, 0);
    TransformRoughness(d, AcGeMatrix3d());
    EXPECT_NEAR(d.m_dRotation, 2 * kPi / 3, 1e-12);
    EXPECT_EQ(d.m_iSide, 2);
}

// Heights and stored widths stay as they were, and the doubling shows only in m_dScale and in the
// second word of the layout string. Scaling the lengths too would enlarge the symbol twice.
TEST(CucaoTransform, SecondFormatScalesOnlyItsFactor) {
    auto symbol = ReadFixtureEntity<AcDbCucaoV2>(Symbol(2));  // F 1
    symbol->transformBy(AcGeMatrix3d::scaling(2, AcGePoint3d(200, 0, 0)));
    const LegacyRoughnessData& d = symbol->roughnessData();
    EXPECT_DOUBLE_EQ(d.m_dScale, 2);
    EXPECT_DOUBLE_EQ(d.m_dShortHeight, 15);
    EXPECT_DOUBLE_EQ(d.m_dTextHeight, 5);
    EXPECT_EQ(d.m_sLayout, L"0.000000,0.000000,21.000000,0.000000,0.000000,0.000000 2.000000");
    // A horizontal symbol, P below the bar's middle: side 2 by position, swapped to 1.
    LegacyRoughnessData flat;
    flat.m_iSide = 1;
    flat.m_dShortHeight = 15;
    flat.m_ptBar = AcGePoint3d(8.660254037844386, 15, 0);
    TransformRoughnessV2(flat, AcGeMatrix3d());
    EXPECT_NEAR(flat.m_dRotation, 0, 1e-9);
    EXPECT_EQ(flat.m_iSide, 1);
}

TEST(CucaoScaleWord, TheSecondWordOfTheLayoutStringIsTheScale) {
    struct Case {
        const wchar_t* layout;
        double scale;
    };
    // A second word that is missing, zero or not a number gives scale 1, so the symbol cannot
    // shrink to nothing. Words after the second are ignored.
    const Case cases[] = {
        {L"1,2,3,4,5,6 2.000000", 2}, {L"1,2,3,4,5,6", 1}, {L"1,2,3,4,5,6 0", 1}, {L"1,2,3,4,5,6 abc", 1},
        {L"  1,2 \t3  0.5 7", 3},  // a TAB belongs to its word
        {L"", 1}, {L"1,2\n3", 1},  // a line feed ends the first word and the text
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoughnessScaleOfLayout(c.layout), c.scale) << std::wstring(c.layout).size();
    // A scale word of any length is read whole.
    EXPECT_EQ(RoughnessScaleOfLayout(L"w " + std::wstring(500, L'0') + L"3"), 3);
}

TEST_F(CucaoTest, ExplodeGivesThePartsOfTheLastLayout) {
    // Inscribed circle, outline E-T-B-P-S, all-round circle, three texts, the letter.
    auto first = Read(0);
    ExplodedEntities parts;
    ASSERT_EQ(first->explode(parts.array), Acad::eOk);
    // One inscribed circle, four lines from the five outline points, one all-round circle, three
    // texts and the lay letter make ten. The order is checked too, since the checks below pick
    // parts by index.
    ASSERT_EQ(parts.array.length(), 10);
    const char* kinds[] = {"circle", "line", "line", "line", "line", "circle", "text", "text", "text", "text"};
    for (int i = 0; i < 10; ++i) {
        AcDbEntity* e = parts.at(i);
        const char* kind = AcDbLine::cast(e) ? "line" : AcDbCircle::cast(e) ? "circle" : AcDbText::cast(e) ? "text" : "?";
        EXPECT_STREQ(kind, kinds[i]) << i;
    }
    EXPECT_NEAR(AcDbCircle::cast(parts.at(0))->radius(), 0.33564850240713606 * 15, 1e-12);
    // textString hands out a string that the caller owns, so it is released with acutDelString
    // after the comparison.
    ACHAR* mark = AcDbText::cast(parts.at(9))->textString();
    EXPECT_STREQ(mark, L"M");
    acutDelString(mark);
    EXPECT_TRUE(AcDbText::cast(parts.at(9))->textStyle().isNull());

    // The second format at F 2: texts twice the stored height, in the style "Standard".
    auto second = Read(3);
    ExplodedEntities scaled;
    second->explode(scaled.array);
    int texts = 0;
    for (int i = 0; i < scaled.array.length(); ++i)
        if (auto* text = AcDbText::cast(scaled.at(i))) {
            ++texts;
            // A stored height of 2.5 at scale 2 gives 5: the exploded text has no scale factor of
            // its own, so its height must include it.
            EXPECT_DOUBLE_EQ(text->height(), 5);
            EXPECT_FALSE(text->textStyle().isNull());
        }
    EXPECT_EQ(texts, 1);
}

// A null style is accepted and gives 3.5 for each of the two characters at height 5, whereas a
// style name that does not exist gives zero extents. Empty text, null text and a height as small
// as 0.1 give zero as well.
TEST_F(CucaoTest, TextExtentsInANamedStyle) {
    EXPECT_NEAR(GetCucaoTextExtents(L"Ra", nullptr, 5).x, 7, 1e-9) << "two narrow characters";
    EXPECT_GT(GetCucaoTextExtents(L"Ra", L"Standard", 5).y, 0);
    for (const AcGePoint2d& none : {GetCucaoTextExtents(L"", nullptr, 5), GetCucaoTextExtents(nullptr, nullptr, 5),
                                    GetCucaoTextExtents(L"Ra", nullptr, 0.1), GetCucaoTextExtents(L"Ra", L"Nosuch", 5)})
        EXPECT_TRUE(none.x == 0 && none.y == 0);
}

}  // namespace
