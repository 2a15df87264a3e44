// The two older tolerance frame classes as the host sees them: records of both forms read
// from the fixture and written back in the form each class keeps, bad records, grips
// with their message, transforms, snap points, the draw callbacks and explode.
#include "annocore/legacy/xing_wei.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "annocore/legacy/legacy_test_support.h"
#include "annocore/legacy/xing_wei_v2.h"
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

// Each test builds frames of the two classes from fixture records, or by their constructors in the
// last test, drives them through the host's calls, and checks the outcome in one of three places:
// the data behind toleranceData(), the record filed back, or the entities and primitives produced.
// Fixture record 0 serves both classes, refiled under the first format's name where a test needs
// the same geometry there. Tests that draw, explode or read the transcript run on the document
// fixture class, while those on records, transforms, snap points and accessors need no document
// setup.
constexpr double kPi = std::numbers::pi;

// Records 0 and 1 belong to the second format, 2 and 3 to the first; 0 and 2 hold the marker, 1
// and 3 come in the older, shorter form. Several tests rely on this numbering.
const FixtureEntity& Frame(int index) { return FixtureEntityAt("xingwei_frames", index); }

// A fixture entity filed under another class.
FixtureEntity As(FixtureEntity entity, const wchar_t* className) {
    // The parameter is a copy, so the shared fixture record keeps its own class name for the other
    // tests.
    entity.className = className;
    return entity;
}

// Where the marker (or, in the older form, the arrowhead kind) stands in the record.
constexpr size_t kMarkerIndex = 17;

// GoogleTest takes the suite name from this class and does not allow TEST and TEST_F in one suite,
// which is why the tests without a document use other suite names.
class XingWeiTest : public LegacyDocumentTest {};

TEST(XingWeiRecord, EachFormatWritesTheFormItKeeps) {
    struct Case {
        const char* what;
        int fixture;
        bool firstFormat;
        bool markerWritten;
    };
    const Case cases[] = {
        {"second format with the marker", 0, false, true},
        {"second format from an older record gains the marker", 1, false, true},
        {"first format with the marker", 2, true, true},
        {"first format from an older record stays older", 3, true, false},
    };
    for (const Case& c : cases) {
        // Starts as an error so that a read which never reports a status fails the assertion
        // below.
        Acad::ErrorStatus status = Acad::eNotImplementedYet;
        FixtureEntity filed;
        if (c.firstFormat) {
            auto frame = ReadFixtureEntity<AcDbXingWei>(Frame(c.fixture), &status);
            filed = FiledValues(*frame, L"AcDbXingWei");
        } else {
            auto frame = ReadFixtureEntity<AcDbXingWeiV2>(Frame(c.fixture), &status);
            filed = FiledValues(*frame, L"AcDbXingWeiV2");
        }
        ASSERT_EQ(status, Acad::eOk) << c.what;
        // A record with the marker holds 25 values. The older form lacks the marker and three text
        // measures, four values fewer.
        const bool readWithMarker = Frame(c.fixture).values.size() == 25;
        // Where the form read is also the form written, the record must come back text for text.
        // That holds for records 0, 2 and 3; record 1 alone goes on to the checks below.
        if (readWithMarker == c.markerWritten) {
            EXPECT_EQ(TextOf(filed), TextOf(Frame(c.fixture))) << c.what;
            continue;
        }
        // The older record with the marker and the three text measures put in.
        ASSERT_EQ(filed.values.size(), 25u) << c.what;
        EXPECT_EQ(filed.values[kMarkerIndex].integer, 20031) << c.what;
        // The marker is inserted in front of the arrowhead kind, which moves from index 17 to
        // index 18 with its value unchanged.
        EXPECT_EQ(filed.values[kMarkerIndex + 1].integer, Frame(c.fixture).values[kMarkerIndex].integer) << c.what;
    }
}

TEST(XingWeiRecord, AnyMarkerAboveTheBoundaryIsKeptAndWrittenAs20031) {
    FixtureEntity marked = Frame(2);
    marked.values[kMarkerIndex].integer = 2004;
    auto frame = ReadFixtureEntity<AcDbXingWei>(marked);
    // The number read stays in memory, while filing puts out the fixed 20031, so a record with
    // 2004 does not come back identical.
    EXPECT_EQ(frame->toleranceData().m_iFormat, 2004);
    EXPECT_EQ(FiledValues(*frame, L"AcDbXingWei").values[kMarkerIndex].integer, 20031);
    // 2003 itself is an arrowhead kind of the older form.
    FixtureEntity older = Frame(3);
    // The boundary is exclusive: 2004 at this index is read as a marker, 2003 as an arrowhead
    // kind, and m_iFormat then stays 0.
    older.values[kMarkerIndex].integer = 2003;
    auto kept = ReadFixtureEntity<AcDbXingWei>(older);
    EXPECT_EQ(kept->toleranceData().m_iFormat, 0);
    EXPECT_EQ(kept->toleranceData().m_iArrow, 2003);
}

TEST(XingWeiRecord, TruncatedRecordsFailAndLeaveTheFrameAsItWas) {
    // Lengths 0 and 7 end before the marker at index 17. Lengths 20 and 23 include it, so the
    // reader knows it has the longer form and runs out of values among the later fields.
    for (size_t keep : {size_t{0}, size_t{7}, size_t{20}, size_t{23}}) {
        FixtureEntity cut = Frame(2);
        cut.values.resize(keep);
        // The receivers are read anew for each length, so damage done by one failed read cannot
        // show up under another. Records 3 and 0 are chosen because their classes file them back
        // unchanged, which makes the text comparison below a full check of the state.
        auto frame = ReadFixtureEntity<AcDbXingWei>(Frame(3));
        auto frameV2 = ReadFixtureEntity<AcDbXingWeiV2>(Frame(0));
        for (AcDbObject* object : {static_cast<AcDbObject*>(frame.get()), static_cast<AcDbObject*>(frameV2.get())}) {
            EXPECT_NE(ReadInto(*object, cut), Acad::eOk) << "kept " << keep;
        }
        EXPECT_EQ(TextOf(FiledValues(*frame, L"AcDbXingWei")), TextOf(Frame(3))) << "kept " << keep;
        EXPECT_EQ(TextOf(FiledValues(*frameV2, L"AcDbXingWeiV2")), TextOf(Frame(0))) << "kept " << keep;
    }
}

TEST_F(XingWeiTest, GripOntoTheMiddlePointIsUndoneWithTheMessageOnce) {
    auto frame = ReadFixtureEntity<AcDbXingWei>(Frame(3));  // base (110,105), middle (110,120)
    auto frameV2 = ReadFixtureEntity<AcDbXingWeiV2>(Frame(0));  // base (20,10), middle (5,10)
    // The transcript may already hold text, so only what is printed after this length is compared.
    const size_t before = currentTranscript().text().size();
    AcDbIntArray base;
    base.append(0);
    // The base lands at y 119.999995, five millionths short of the middle point at 120, so the
    // comparison of the two points has to work with a tolerance. The second frame's move lands
    // exactly, 20 - 15 = 5.
    frame->moveGripPointsAt(base, AcGeVector3d(0, 14.999995, 0));  // along the last leg, onto the middle
    frameV2->moveGripPointsAt(base, AcGeVector3d(-15, 0, 0));
    const std::wstring printed = currentTranscript().text().substr(before);
    const std::wstring message = L"\n形位公差符号的基点和中点不能位于同一点!";
    // One message for each of the two frames, and nothing else printed.
    EXPECT_EQ(printed, message + message);
    EXPECT_EQ(frame->toleranceData().m_ptBase, AcGePoint3d(110, 105, 0));
    EXPECT_EQ(frameV2->toleranceData().m_ptBase, AcGePoint3d(20, 10, 0));
    EXPECT_EQ(frameV2->toleranceData().m_iGripEdited, 1) << "an undone edit still ran to its end";
}

TEST(XingWeiTransform, FirstFormatRederivesDirectionAndSide) {
    // Arrow (0,0), middle (5,10), base (20,10), frame right of the base point, h 5.
    const FixtureEntity start = As(Frame(0), L"AcDbXingWei");
    // The matrix starts as the identity, so changing one diagonal entry stretches x and leaves y
    // and z alone.
    AcGeMatrix3d scaleX;
    scaleX(0, 0) = 2;
    AcGeMatrix3d mirrorY;  // about the y axis
    mirrorY(0, 0) = -1;
    struct Case {
        const char* what;
        AcGeMatrix3d matrix;
        double lengthFactor;
        AcGePoint3d mid;
        AcGePoint3d base;
        int side;
    };
    // The points follow the full matrix, while heights and widths take a single factor, which
    // stays 1 when x alone is stretched. The side comes from the new last leg: after the quarter
    // turn it runs from (-10,5) to (-10,20), upward, side 2; after the mirror from (-5,10) to
    // (-20,10), leftward, side 1; rightward is side 3.
    const Case cases[] = {
        {"uniform scale", AcGeMatrix3d::scaling(2, AcGePoint3d::kOrigin), 2, {10, 20, 0}, {40, 20, 0}, 3},
        {"quarter turn", AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin), 1,
         {-10, 5, 0}, {-10, 20, 0}, 2},
        {"x scaled alone", scaleX, 1, {10, 10, 0}, {40, 10, 0}, 3},
        {"mirror in the y axis", mirrorY, 1,
         {-5, 10, 0}, {-20, 10, 0}, 1},
    };
    for (const Case& c : cases) {
        auto frame = ReadFixtureEntity<AcDbXingWei>(start);
        ASSERT_EQ(frame->transformBy(c.matrix), Acad::eOk);
        const LegacyToleranceData& d = frame->toleranceData();
        EXPECT_NEAR(d.m_dRowHeight, 5 * c.lengthFactor, 1e-9) << c.what;
        EXPECT_NEAR(d.m_dMWidth, 2.45 * c.lengthFactor, 1e-9) << c.what;
        EXPECT_NEAR(d.m_dCharWidth, 2.45 * c.lengthFactor, 1e-9) << c.what;
        // The widths string is rewritten with the scaled numbers. The first 19 characters cover
        // the first two cells: 5 and 13.05 become 10 and 26.1 at factor 2.
        EXPECT_EQ(d.m_pszCellWidths.substr(0, 19), c.lengthFactor == 2 ? L"10.000000,26.100000" : L"5.000000,13.050000,")
            << c.what;
        EXPECT_TRUE(d.m_ptMid.isEqualTo(c.mid)) << c.what;
        EXPECT_TRUE(d.m_ptBase.isEqualTo(c.base)) << c.what;
        EXPECT_EQ(d.m_iSide, c.side) << c.what;
        EXPECT_EQ(d.m_iGripEdited, 1) << c.what;
    }
    auto turned = ReadFixtureEntity<AcDbXingWei>(start);
    turned->transformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin));
    // The value is atan(2), which is also the angle between the turned first leg (-10,5) and the
    // turned last leg (0,15).
    EXPECT_NEAR(turned->toleranceData().m_dAngle, 1.1071487, 1e-6);
}

TEST(XingWeiTransform, SecondFormatScalesHeightsAndWidthsOnly) {
    auto frame = ReadFixtureEntity<AcDbXingWeiV2>(Frame(0));
    // The base point goes from (20,10) to (-10,20) by the turn and to (-20,40) by the scaling.
    // Angle and side keep their stored values although the last leg now points up, unlike in the
    // first format.
    frame->transformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin));
    frame->transformBy(AcGeMatrix3d::scaling(2, AcGePoint3d::kOrigin));
    const LegacyToleranceData& d = frame->toleranceData();
    EXPECT_NEAR(d.m_dRowHeight, 10, 1e-9);
    EXPECT_NEAR(d.m_dTxtHeight, 7, 1e-9);
    EXPECT_EQ(d.m_dAngle, 0.0);
    EXPECT_EQ(d.m_iSide, 3);
    EXPECT_TRUE(d.m_ptBase.isEqualTo(AcGePoint3d(-20, 40, 0)));
    EXPECT_DOUBLE_EQ(d.m_dCharWidth, 2.45) << "measures stay until the next draw";
}

TEST(XingWeiSnap, SecondFormatAnswersTheHostFirstFormatOnlyTheOlderQuery) {
    auto v2 = ReadFixtureEntity<AcDbXingWeiV2>(Frame(0));
    // The same record under both classes gives both frames the same three leader points, so one
    // expected list serves for both.
    auto v1 = ReadFixtureEntity<AcDbXingWei>(As(Frame(0), L"AcDbXingWei"));
    for (int mode = 1; mode <= 4; ++mode) {
        AcGePoint3dArray hostPoints, olderPoints;
        AcDbIntArray ids;
        const auto osnap = static_cast<AcDb::OsnapMode>(mode);
        v2->getOsnapPoints(osnap, 0, {}, {}, AcGeMatrix3d(), hostPoints, ids);
        // The type of the second argument selects the overload: Adesk::Int32 reaches the older
        // query, Adesk::GsMarker further down the host's own.
        v1->getOsnapPoints(osnap, Adesk::Int32{0}, {}, {}, AcGeMatrix3d(), olderPoints, ids);
        // Mode 1 gives the arrow and base points, modes 2 and 3 the middle point, and mode 4
        // nothing.
        const std::vector<AcGePoint3d> expected =
            mode == 1 ? std::vector<AcGePoint3d>{{0, 0, 0}, {20, 10, 0}}
                      : mode <= 3 ? std::vector<AcGePoint3d>{{5, 10, 0}} : std::vector<AcGePoint3d>{};
        ASSERT_EQ(hostPoints.length(), static_cast<int>(expected.size())) << mode;
        ASSERT_EQ(olderPoints.length(), static_cast<int>(expected.size())) << mode;
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(hostPoints[static_cast<int>(i)], expected[i]) << mode;
            EXPECT_EQ(olderPoints[static_cast<int>(i)], expected[i]) << mode;
        }
        AcGePoint3dArray hostQuery;
        v1->getOsnapPoints(osnap, Adesk::GsMarker{0}, {}, {}, AcGeMatrix3d(), hostQuery, ids);
        EXPECT_EQ(hostQuery.length(), 0) << "the host's own query is not answered";
    }
}

TEST_F(XingWeiTest, SecondFormatDrawsPerViewportExceptForProxyGraphics) {
    auto frame = ReadFixtureEntity<AcDbXingWeiV2>(Frame(0));
    gi::RecordingWorldDraw display;
    // A false result from the world draw asks the host for the viewport draw, so the recorded
    // primitives come from there.
    EXPECT_FALSE(display.drawDrawable(frame.get()));
    EXPECT_FALSE(display.primitives().empty()) << "the viewport draw drew";
    gi::RecordingWorldDraw proxy(kAcGiSaveWorldDrawForProxy);
    // With the proxy regen type the world draw itself emits the picture and returns true; the
    // equal counts show that neither path drops a primitive.
    EXPECT_TRUE(proxy.drawDrawable(frame.get()));
    EXPECT_EQ(proxy.primitives().size(), display.primitives().size());
}

TEST_F(XingWeiTest, SecondFormatExplodeAppendsTheDrawnEntitiesBeforeAnyDraw) {
    auto frame = ReadFixtureEntity<AcDbXingWeiV2>(Frame(0));
    ExplodedEntities exploded;
    exploded.array.append(new AcDbLine(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0)));
    // Nothing has drawn the frame yet, so explode has to unpack and lay out the cells itself
    // before it can produce the row.
    ASSERT_EQ(frame->explode(exploded.array), Acad::eOk);
    // Kept: the caller's line. Then: two leader lines, the arrowhead, the near edge, the
    // two cell boundaries and the edges above and below the row, the symbol and the text.
    ASSERT_EQ(exploded.array.length(), 1 + 10);
    EXPECT_EQ(exploded.count<AcDbLine>(), 1 + 7);
    EXPECT_EQ(exploded.count<AcDbSolid>(), 1);
    EXPECT_EQ(exploded.count<AcDbCircle>(), 1);
    // The value text is the last thing drawn, so it sits at index 10, behind the caller's line at
    // 0 and nine other new entities.
    auto* text = AcDbText::cast(exploded.at(10));
    ASSERT_NE(text, nullptr);
    // textString hands back an allocated copy that the caller must release with acutDelString.
    ACHAR* value = text->textString();
    EXPECT_STREQ(value, L"0.01");
    acutDelString(value);
    EXPECT_EQ(text->colorIndex(), 3);
    // The value text starts half a text height into the value cell, on the row's middle.
    EXPECT_NEAR(text->position().x, 25 + 1.75, 1e-6);
    EXPECT_EQ(FiledValues(*frame, L"AcDbXingWeiV2").values[7].text, Frame(0).values[7].text)
        << "the widths the layout wrote agree with the stored ones";
}

TEST_F(XingWeiTest, FirstFormatExplodeGivesTheEntitiesOfItsPicture) {
    // One row right of the base point, circularity, value 0.01, filled arrowhead.
    auto frame = ReadFixtureEntity<AcDbXingWei>(As(Frame(0), L"AcDbXingWei"));
    ExplodedEntities exploded;
    ASSERT_EQ(frame->explode(exploded.array), Acad::eOk);
    ASSERT_EQ(exploded.array.length(), 10);
    // Leader (2), top, end, bottom, start lines of cells 0 and 1, text, solid, circle.
    for (int i = 0; i < 7; ++i) EXPECT_NE(AcDbLine::cast(exploded.at(i)), nullptr) << i;
    EXPECT_NE(AcDbText::cast(exploded.at(7)), nullptr);
    EXPECT_NE(AcDbSolid::cast(exploded.at(8)), nullptr);
    auto* circle = AcDbCircle::cast(exploded.at(9));
    ASSERT_NE(circle, nullptr);
    EXPECT_NEAR(circle->radius(), 0.32 * 5, 1e-9);
    // The symbol cell is 5 wide and begins at the base point (20,10), so its centre lies 2.5 to
    // the right. A single row is centred on the base point, which keeps y at 10.
    EXPECT_TRUE(circle->center().isEqualTo(AcGePoint3d(22.5, 10, 0)));
}

TEST_F(XingWeiTest, FirstFormatPicturesOfBothRecordForms) {
    // Rows along y with a bracketed plus and a circled datum letter (newer record), and a
    // total run-out row below the base point (older record).
    for (int fixture : {2, 3}) {
        auto frame = ReadFixtureEntity<AcDbXingWei>(Frame(fixture));
        gi::RecordingWorldDraw display;
        // Unlike the second format, the first draws its whole picture in the world draw and
        // returns true.
        EXPECT_TRUE(display.drawDrawable(frame.get()));
        ExplodedEntities exploded;
        frame->explode(exploded.array);
        int texts = 0;
        for (const gi::RecordedPrimitive& p : display.primitives())
            texts += p.kind == gi::PrimitiveKind::Text ? 1 : 0;
        // Display and explode may place things differently for an older record, but they must
        // agree on the number of texts.
        EXPECT_EQ(exploded.count<AcDbText>(), texts) << fixture;
        EXPECT_EQ(exploded.count<AcDbText>(), fixture == 2 ? 3 : 2) << fixture;
        for (int i = 0; i < exploded.array.length(); ++i) {
            if (auto* text = AcDbText::cast(exploded.at(i))) {
                EXPECT_NEAR(text->rotation(), kPi / 2, 1e-12) << "rows along y read upward";
            }
        }
        EXPECT_EQ(TextOf(FiledValues(*frame, L"AcDbXingWei")), TextOf(Frame(fixture)))
            << "a draw leaves the record as it was read";
    }
}

TEST_F(XingWeiTest, WithoutTheStyleStandardTextsGetWidthFactor0AndNothingFails) {
    AcDbTextStyleTable* table = nullptr;
    ASSERT_EQ(acdbHostApplicationServices()->workingDatabase()->getSymbolTable(table, AcDb::kForRead), Acad::eOk);
    AcDbSymbolTableRecord* standard = nullptr;
    ASSERT_EQ(table->getAt(L"Standard", standard, AcDb::kForWrite), Acad::eOk);
    // Renaming the style makes the lookup of Standard fail. Record and table are closed before the
    // frames are drawn, because a record still open for write could not be opened again by the
    // lookup.
    standard->setName(L"Plain");
    standard->close();
    table->close();
    auto first = ReadFixtureEntity<AcDbXingWei>(Frame(3));
    auto second = ReadFixtureEntity<AcDbXingWeiV2>(Frame(1));
    for (AcDbEntity* frame : {static_cast<AcDbEntity*>(first.get()), static_cast<AcDbEntity*>(second.get())}) {
        gi::RecordingWorldDraw display;
        display.drawDrawable(frame);
        EXPECT_FALSE(display.primitives().empty());
        ExplodedEntities exploded;
        EXPECT_EQ(frame->explode(exploded.array), Acad::eOk);
        // The leader and the row lines do not depend on a text style, so they alone have to carry
        // the count past five.
        EXPECT_GT(exploded.array.length(), 5);
    }
    EXPECT_EQ(first->toleranceData().m_dWidthFactor, 0.0);
    EXPECT_EQ(second->toleranceData().m_dWidthFactor, 0.0);
    // The first format's cell texts vanish from its explode as from its display.
    ExplodedEntities exploded;
    first->explode(exploded.array);
    for (int i = 0; i < exploded.array.length(); ++i) EXPECT_EQ(AcDbText::cast(exploded.at(i)), nullptr) << i;
}

TEST(XingWeiAccessors, FramesMadeWithValuesAndTheirData) {
    const AcGePoint3d arrow(0, 0, 0);
    AcDbXingWeiV2 placed(L"0.01\t\t\t\t", L"3,0,0,0,0,0", nullptr, L"1.5", L"abc", 1, 0, arrow, 5, 3.5, 1, 2, 3, 0,
                         0, AcGeVector3d::kZAxis);
    // The leader placed for a base point a row height right and a text height up.
    EXPECT_TRUE(placed.GetBasePoint().isEqualTo(AcGePoint3d(5, 3.5, 0)));
    EXPECT_TRUE(placed.toleranceData().m_ptMid.isEqualTo(AcGePoint3d(0, 3.5, 0)));
    EXPECT_EQ(placed.toleranceData().m_iSide, 3);
    AcDbXingWei unplaced(L"0.01\t\t\t\t", L"3,0,0,0,0,0", nullptr, nullptr, nullptr, 1, 0, arrow, 5, 3.5, 1, 2, 3, 0,
                         0, AcGeVector3d::kZAxis);
    EXPECT_TRUE(unplaced.GetBasePoint().isEqualTo(AcGePoint3d::kOrigin)) << "the first format places no leader";
    // The copied strings have 8 and 11 characters, so 64 leaves room for each with its terminator.
    ACHAR cells[64], codes[64];
    Adesk::Int32 rows = 0, arrowKind = 0, border = 0, text = 0, diameter = 0, allAround = 0;
    // Starting at -1 tells a 0 that GetData wrote from a variable it never touched.
    double extra1 = -1, extra2 = -1;
    placed.GetData(cells, codes, rows, extra1, extra2, arrowKind, border, text, diameter, allAround);
    EXPECT_STREQ(cells, L"0.01\t\t\t\t");
    EXPECT_STREQ(codes, L"3,0,0,0,0,0");
    EXPECT_EQ(extra1, 1.5);
    EXPECT_EQ(extra2, 0) << "a text that does not begin with a number";
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(border, 2);
    // A second-format frame turned by SetAngle places its leader again.
    placed.SetAngle(std::numbers::pi / 2);
    // The frame was made with angle 0 and its last leg to the right, side 3. A quarter turn makes
    // that leg run upward, side 2.
    EXPECT_EQ(placed.toleranceData().m_iSide, 2);
}

}  // namespace
