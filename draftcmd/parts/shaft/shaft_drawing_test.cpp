// Drawing a shaft: one segment's lines, arcs and tags for its end treatments and threads,
// the whole shaft from a record (block, turn, record written back) and the upgrade of a
// record written in the older form. Run in the test's own drawing with the host's commands.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "draftcmd/parts/part_drawing_fixture.h"
#include "draftcmd/parts/shaft/shaft_drawing.h"
#include "draftcmd/parts/shaft/shaft_record.h"
#include "draftcmd/parts/shaft/shaft_segment_outline.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/xdata_kit.h"

namespace {

// Fixture for drawing single segments in the test's drawing. Segments start at the origin, so the
// expected coordinates are the segment's own: X from 0 to its length, Y plus and minus the radius.
class ShaftDrawingTest : public PartDrawingTest {
protected:
    // Both ends get the same diameter; a test sets only the fields its case is about, and the
    // others keep their defaults.
    static ShaftSegment Cylinder(double diameter, double length, uint32_t mask = 0) {
        ShaftSegment s;
        s.mask = mask;
        s.leftDiameter = s.rightDiameter = diameter;
        s.length = length;
        return s;
    }
    // The mark is taken right before drawing, as DrawShaftSegment expects one that precedes its
    // own entities.
    static std::optional<std::wstring> Draw(const ShaftSegment& s) {
        ads_name mark;
        MarkLastEntity(mark);
        const ads_point origin = {0, 0, 0};
        return DrawShaftSegment(s, origin, mark, -1);
    }
};

TEST_F(ShaftDrawingTest, ACylinderIsFourLinesAndItsContourCarriesTheTopLineHandle) {
    std::optional<std::wstring> handle = Draw(Cylinder(20, 50));
    ASSERT_TRUE(handle);
    // The exact count also rules out extra lines, which the four checks below would not notice.
    EXPECT_EQ(count(L"LINE"), 4);
    EXPECT_TRUE(hasLine(0, 10, 0, -10));
    EXPECT_TRUE(hasLine(50, 10, 50, -10));
    EXPECT_TRUE(hasLine(0, 10, 50, 10));
    EXPECT_TRUE(hasLine(0, -10, 50, -10));
    // Both contour lines carry the handle of the upper one, so a pick on either names the same
    // segment.
    EXPECT_EQ(lastEntityXData(kShaftSegmentApp), std::vector<std::wstring>{*handle}) << "the lower contour line";
    ads_name top;
    // The returned text has to be a real handle in the drawing, not just some label.
    ASSERT_EQ(acdbHandEnt(handle->c_str(), top), RTNORM);
    resbuf* xdata = GetXDataOf(top, kShaftSegmentApp);
    ASSERT_TRUE(xdata && xdata->rbnext && xdata->rbnext->rbnext);
    EXPECT_EQ(std::wstring(xdata->rbnext->rbnext->resval.rstring), *handle);
    acutRelRb(xdata);
}

TEST_F(ShaftDrawingTest, EndTreatmentsOfTheLeftEnd) {
    // Each entry of `lines` is x1, y1, x2, y2. The arcs are counted exactly, while the lines are
    // only required to be present. On a radius of 10, a 2 x 45 chamfer shortens the end face to 10
    // - 2 * tan 45 = 8 and starts the contour at X 2; an inner fillet of 2 widens the end line to
    // 12, and an outer rounding of 2 narrows it to 8.
    struct Case {
        const char* name;
        uint32_t mask;
        double filletRadius;
        long arcs;
        std::vector<std::array<double, 4>> lines;
    } cases[] = {
        {"outer chamfer 2 x 45", 0x1, 0, 0, {{0, 8, 2, 10}, {0, -8, 2, -10}, {0, 8, 0, -8}, {2, 10, 2, -10}, {2, 10, 50, 10}}},
        {"chamfer wins over a fillet", 0x1 | 0x4, 1, 0, {{0, 8, 2, 10}, {2, 10, 50, 10}}},
        {"inner fillet of radius 0: the end line only", 0x4, 0, 0, {{0, 10, 0, -10}, {0, 10, 50, 10}}},
        {"inner fillet 2", 0x4, 2, 2, {{0, 12, 0, -12}, {2, 10, 50, 10}}},
        {"outer rounding 2", 0x8, 2, 2, {{0, 8, 0, -8}, {2, 10, 50, 10}}},
    };
    for (const Case& c : cases) {
        // The counts and line searches look at the whole drawing, so each case needs an empty one.
        acDocManager->destroyAllDocuments();
        acDocManager->createDocument(L"Drawing1.dwg");
        ShaftSegment s = Cylinder(20, 50, c.mask);
        // The chamfer values are set in every case. Those without bit 0x1 in the mask thus also
        // show that the values alone draw no chamfer.
        s.leftChamferLength = 2;
        s.leftChamferAngle = 45;
        s.leftFilletRadius = c.filletRadius;
        ASSERT_TRUE(Draw(s)) << c.name;
        EXPECT_EQ(count(L"ARC"), c.arcs) << c.name;
        for (const auto& l : c.lines) EXPECT_TRUE(hasLine(l[0], l[1], l[2], l[3])) << c.name << " " << l[0] << "," << l[1];
    }
}

TEST_F(ShaftDrawingTest, ALeftThreadDrawsItsMinorLinesAndEndLine) {
    // The third word of the end text lowers the minor radius: 10 - 1.5 = 8.5. An empty text must
    // give the same 8.5, and a dash leaves the lines at the contour radius of 10.
    struct Case {
        const wchar_t* endText;
        double minorRadius;
    } cases[] = {{L"L R 1.5", 8.5}, {L"", 8.5}, {L"L R -", 10}};
    for (const Case& c : cases) {
        acDocManager->destroyAllDocuments();
        acDocManager->createDocument(L"Drawing1.dwg");
        ShaftSegment s = Cylinder(20, 50);
        s.leftThreadLength = 15;
        s.endText = c.endText;
        ASSERT_TRUE(Draw(s));
        EXPECT_TRUE(hasLine(15, c.minorRadius, 0, c.minorRadius)) << c.endText;
        EXPECT_TRUE(hasLine(15, -c.minorRadius, 0, -c.minorRadius)) << c.endText;
        // The thread's end line stands at its length, X 15, and spans the full diameter whatever
        // the minor radius is.
        EXPECT_TRUE(hasLine(15, 10, 15, -10)) << c.endText;
    }
    acDocManager->destroyAllDocuments();
    acDocManager->createDocument(L"Drawing1.dwg");
    ShaftSegment gear = Cylinder(20, 50, ShaftMask::GearTeeth);
    // The same thread length as above, but on a segment with the teeth bit, where it must have no
    // effect.
    gear.leftThreadLength = 15;
    gear.featureA = 18;
    gear.featureB = 20;
    gear.featureC = 2.25;
    ASSERT_TRUE(Draw(gear));
    EXPECT_FALSE(hasLine(15, 10, 15, -10)) << "no thread on teeth";
    // 7.75 is the radius 10 less featureC, 2.25; the 9 of the next check is half of featureA, 18.
    EXPECT_TRUE(hasLine(0, 7.75, 50, 7.75)) << "root line";
    EXPECT_TRUE(hasLine(-2.5, 9, 52.5, 9)) << "pitch line beyond both ends";
}

TEST_F(ShaftDrawingTest, AShaftRecordBecomesOneTurnedBlockWithTheRecord) {
    ShaftRecord record;
    record.position[0] = 10;
    record.position[1] = 20;
    // Pointing along +Y makes the turn visible: a block left unturned would fail the angle check.
    record.direction[0] = 0;
    record.direction[1] = 1;
    record.segments = {Cylinder(20, 30), Cylinder(30, 50)};
    // An identifier that fits no line, to prove that drawing replaces it with a new one.
    record.segments[0].identifier = L"stale";
    resbuf* chain = BuildShaftRecordChain(record);
    // A 1070 mask of 65 where the record has its 1071.
    resbuf* mask = NthResbuf(3, chain);
    // Item 3, counted from zero, follows the position, the direction and the opening brace. The
    // reader has to accept the 16-bit form too, and the record written back must hold 1071 again
    // with the value 65 kept.
    mask->restype = 1070;
    mask->resval.rint = 65;
    ASSERT_EQ(DrawShaftFromRecord(chain, nullptr, -1), 1) << transcript();
    acutRelRb(chain);
    EXPECT_EQ(count(L"INSERT"), 1);
    // The loose lines must be gone once the block holds them.
    EXPECT_EQ(count(L"LINE"), 0);
    // Group 50 is in radians, although the rotate command was given 90 degrees.
    EXPECT_EQ(groupValues(L"INSERT", 50), std::vector<std::wstring>{Number(std::atan2(1.0, 0.0))});
    ads_name shaft;
    acdbEntLast(shaft);
    // The block keeps the unturned layout: the second segment starts at X 40, the axis
    // line runs 5 beyond both ends.
    bool axis = false, secondStart = false;
    ads_name entity;
    for (int i = 0; get_blk_subent(shaft, entity, i); ++i) {
        resbuf* list = acdbEntGet(entity);
        const resbuf* from = nullptr;
        const resbuf* to = nullptr;
        for (const resbuf* rb = list; rb; rb = rb->rbnext) {
            if (rb->restype == 10) from = rb;
            if (rb->restype == 11) to = rb;
        }
        // Only entities with both a start and an end point can match; others in the block are
        // passed over.
        if (from && to) {
            auto at = [](const resbuf* p, double x, double y) {
                return std::fabs(p->resval.rpoint[0] - x) < 1e-6 && std::fabs(p->resval.rpoint[1] - y) < 1e-6;
            };
            // Position X 10 and a total length of 80, widened by 5 at each end, give 5 and 95 at
            // the axis height of 20.
            axis = axis || (at(from, 5, 20) && at(to, 95, 20));
            // The second segment starts at 10 + 30 = 40, and its diameter of 30 about Y 20 reaches
            // from 35 down to 5.
            secondStart = secondStart || (at(from, 40, 35) && at(to, 40, 5));
        }
        acutRelRb(list);
    }
    EXPECT_TRUE(axis);
    EXPECT_TRUE(secondStart);
    resbuf* xdata = GetXDataOf(shaft, kShaftDesignApp);
    const resbuf* position = xdata;
    while (position && position->restype != 1011) position = position->rbnext;
    std::optional<ShaftRecord> written = ReadShaftRecordChain(position, IdentifierItems::Text);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->segments[0].mask, 65u);
    EXPECT_NE(written->segments[0].identifier, L"stale");
    // `position` points into the xdata list, which is therefore released only after this check.
    EXPECT_EQ(NthResbuf(3, const_cast<resbuf*>(position))->restype, 1071);
    acutRelRb(xdata);
}

TEST_F(ShaftDrawingTest, ABrokenGroupOrAMissingHeaderDrawsNoShaft) {
    ShaftRecord record;
    record.segments = {Cylinder(20, 30)};
    resbuf* chain = BuildShaftRecordChain(record);
    // Item 5 is the second number of the group. As a string it makes the group unreadable, which
    // has to stop the drawing before a block is made.
    resbuf* real = NthResbuf(5, chain);
    real->restype = 1000;
    // Allocated with acutNewString because acutRelRb frees the string together with the chain.
    real->resval.rstring = acutNewString(L"x");
    EXPECT_EQ(DrawShaftFromRecord(chain, nullptr, -1), 0);
    EXPECT_EQ(count(L"INSERT"), 0);
    // Starting one item later puts the direction first, so the header check fails before anything
    // is drawn.
    EXPECT_EQ(DrawShaftFromRecord(chain->rbnext, nullptr, -1), 0);
    EXPECT_NE(transcript().find(L"Don't have location point."), std::wstring::npos);
    acutRelRb(chain);
}

TEST_F(ShaftDrawingTest, AnOlderRecordIsUpgradedOnceAndACurrentOneIsLeftAlone) {
    // Needed first, since entmake can attach xdata only under a registered application name.
    lispEvaluate(L"(regapp \"qdn_axis_design\")", nullptr);
    // A plain line serves as carrier, as the upgrade works on the xdata. The two groups differ on
    // purpose: the first has one more integer after its identifier, the second ends with it, and
    // both must be understood.
    lispEvaluate(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 1.0 0.0 0.0) (-3 (\"qdn_axis_design\" "
                 L"(1011 0.0 0.0 0.0) (1013 1.0 0.0 0.0) (1002 . \"{\") (1070 . 2) (1040 . 30.0) (1040 . 50.0) "
                 L"(1040 . 1.0) (1040 . 45.0) (1040 . 0.0) (1040 . 0.0) (1040 . 0.0) (1040 . 0.0) (1000 . \"1A\") "
                 L"(1070 . 0) (1002 . \"}\") (1002 . \"{\") (1070 . 9) (1040 . 20.0) (1040 . 10.0) (1040 . 0.0) "
                 L"(1040 . 0.0) (1040 . 0.0) (1040 . 0.0) (1040 . 0.0) (1040 . 2.0) (1000 . \"1B\") (1002 . \"}\")))))",
                 nullptr);
    ads_name line;
    acdbEntLast(line);
    UpgradeShaftRecord(line);
    // The second call meets a record already in the current form and must neither change it nor
    // print again.
    UpgradeShaftRecord(line);
    const std::wstring text = transcript();
    const size_t first = text.find(L"轴的数据进行了更新.");
    EXPECT_NE(first, std::wstring::npos);
    // Searching on from one past the first hit finds a second message if there is one.
    EXPECT_EQ(text.find(L"轴的数据进行了更新.", first + 1), std::wstring::npos) << "printed once";
    resbuf* xdata = GetXDataOf(line, kShaftDesignApp);
    const resbuf* position = xdata;
    while (position && position->restype != 1011) position = position->rbnext;
    std::optional<ShaftRecord> record = ReadShaftRecordChain(position, IdentifierItems::Text);
    acutRelRb(xdata);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->segments.size(), 2u);
    // The older integers 2 and 9 become the mask bits 0x1 and 0x100. The numbers must land in the
    // right fields as well: 30 as the diameter, 1 as the chamfer length, and the 2 at the end of
    // the second group as its right fillet radius.
    EXPECT_EQ(record->segments[0].mask, 0x1u);
    EXPECT_EQ(record->segments[0].rightDiameter, 30);
    EXPECT_EQ(record->segments[0].leftChamferLength, 1);
    EXPECT_EQ(record->segments[1].mask, 0x100u);
    EXPECT_EQ(record->segments[1].rightFilletRadius, 2);
}

}  // namespace
