// The view-direction arrow: where the tail and the letter go for a direction point that
// snaps horizontal or vertical, a slanted one, one a snap would put on the tip, and none;
// its DXF groups (read back as written, after a turn, mirror or scale too),
// its three grips, and the arrowhead and shaft it draws.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/frame/symbol_lookups.h"
#include "annocore/frame/text_extents.h"
#include "db/filers/dxf_group_filer.h"
#include "annocore/kinds/callout_test_support.h"

namespace {

using dimtest::DimEntityTest;
using callouttest::DrawCallout;
using callouttest::Drawn;
using callouttest::Near;

XiangShiTuParam Arrow(const wchar_t* letter, double lineLength = 15) {
    XiangShiTuParam p;
    p.sText = letter;
    p.dTxtHeight = 3.5;
    p.sTextStyle = L"standard";
    p.iTxtColor = 3;
    p.iLineColor = 1;
    p.dLength1 = 1;
    p.dLineLength = lineLength;
    p.dArrowSize = 2;
    p.dDrawingScale = 1;
    return p;
}

XiangShiTuParam Block(const CZRVDimEntity& e) {
    XiangShiTuParam p;
    e.GetXiangShiTuParam(p);
    return p;
}

class XiangShiTuTest : public DimEntityTest {
protected:
    CZRVDimEntity e;
    static AcGePoint2d Size(const wchar_t* text) {
        AcDbObjectId id;
        GetTextStyleId(L"standard", id);
        return GetTextExtentsW(text, id, 3.5);
    }
};

TEST_F(XiangShiTuTest, TailSnapsAndLetterStandsBesideTheShaftOrTail) {
    const AcGePoint2d size = Size(L"A");
    const double w = size.x, h = size.y;
    struct Case {
        AcGePoint3d direction;
        AcGePoint3d tail;
        AcGePoint3d letter;
    } cases[] = {
        {{20, 1, 0}, {15, 0, 0}, {8.5, 1 + h / 2, 0}},     // horizontal: above the shaft's middle
        {{1, -20, 0}, {0, -15, 0}, {-1 - w / 2, -8.5, 0}},  // vertical: left of it
        {{10, 10, 0}, {15 / std::sqrt(2.0), 15 / std::sqrt(2.0), 0}, {15 / std::sqrt(2.0) + 1 + w / 2, 15 / std::sqrt(2.0), 0}},
        {{-10, 10, 0}, {-15 / std::sqrt(2.0), 15 / std::sqrt(2.0), 0}, {-15 / std::sqrt(2.0) - 1 - w / 2, 15 / std::sqrt(2.0), 0}},
        {{0, 0, 0}, {15, 0, 0}, {8.5, 1 + h / 2, 0}},      // no direction: the tail along +X
        // Within half a text height of the tip's row and column: a snap would put the
        // point on the tip, so none is made and the arrow keeps its way.
        {{0, 1, 0}, {0, 15, 0}, {-1 - w / 2, 8.5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << &c - cases);
        e.SetXiangShiTuParam(Arrow(L"A"));
        e.SetXiangShiTuPoints({0, 0, 0}, c.direction);
        EXPECT_TRUE(Block(e).ptBase1.isEqualTo(c.tail)) << Block(e).ptBase1.x << "," << Block(e).ptBase1.y;
        EXPECT_TRUE(Block(e).ptBase2.isEqualTo(c.letter)) << Block(e).ptBase2.x << "," << Block(e).ptBase2.y;
        PropertyValueRecord r;
        ASSERT_TRUE(e.FindProperty(L"ptBase2", r));
        EXPECT_EQ(r.pointValue, Block(e).ptBase2);
    }

    XiangShiTuParam empty = Arrow(L"");
    empty.ptBase2 = {5, 5, 0};
    e.SetXiangShiTuParam(empty);
    e.SetXiangShiTuPoints({0, 0, 0}, {20, 0, 0});
    EXPECT_EQ(Block(e).ptBase2, AcGePoint3d(5, 5, 0)) << "no letter, no new letter point";
}

// The DXF groups as text, one "code value" line each.
std::wstring GroupsText(const DxfGroupFiler& filer) {
    std::wostringstream text;
    for (const DxfGroup& g : filer.groups())
        text << g.code << L" " << g.text << L" " << g.reals[0] << L"," << g.reals[1] << L"," << g.reals[2] << L" "
             << g.integer << L"\n";
    return text.str();
}

// The DXF groups of an arrow as written, read into a fresh arrow and written again.
std::wstring GroupsAfterReopen(const CZRVDimEntity& e, XiangShiTuParam& reread) {
    DxfGroupFiler out;
    e.DxfOutXiangShiTu(&out);
    out.rewindFiler();
    CZRVDimEntity back;
    back.SetXiangShiTuParam(Arrow(L""));
    back.DxfInXiangShiTu(&out);
    reread = Block(back);
    DxfGroupFiler again;
    back.DxfOutXiangShiTu(&again);
    return GroupsText(again);
}

TEST_F(XiangShiTuTest, GripsTurnTheArrowAndMoveTheLetterAndDxfKeepsWhatWasWritten) {
    e.SetXiangShiTuParam(Arrow(L"A"));
    e.SetXiangShiTuPoints({0, 0, 0}, {20, 0, 0});
    const AcGePoint3d placed = Block(e).ptBase2;

    e.MoveXiangShiTuGrip(2, {3, 4, 0});
    EXPECT_EQ(Block(e).ptBase2, placed + AcGeVector3d(3, 4, 0));
    DxfGroupFiler filer;
    e.DxfOutXiangShiTu(&filer);
    ASSERT_EQ(filer.groups().size(), 12u);
    EXPECT_EQ(filer.groups()[6].reals[0], 2.0) << "the arrow size comes before the line length";
    XiangShiTuParam reread;
    EXPECT_EQ(GroupsAfterReopen(e, reread), GroupsText(filer));
    EXPECT_TRUE(reread.ptBase2.isEqualTo(placed + AcGeVector3d(3, 4, 0))) << "a moved letter stays where it was moved";

    // Turned, mirrored or scaled, an arrow, short or long, comes back from DXF as it went:
    // its points are read, not placed again from the tip and the tail.
    const AcGeMatrix3d changes[] = {
        AcGeMatrix3d::rotation(0.5, AcGeVector3d::kZAxis, {3, 1, 0}),
        AcGeMatrix3d::mirroring(AcGePlane({0, 0, 0}, AcGeVector3d(2, -1, 0))),
        AcGeMatrix3d::scaling(2.5, {1, 1, 0}),
    };
    for (double lineLength : {15.0, 1.0}) {
        for (const AcGeMatrix3d& change : changes) {
            SCOPED_TRACE(testing::Message() << lineLength << " " << &change - changes);
            CZRVDimEntity arrow;
            arrow.SetXiangShiTuParam(Arrow(L"A", lineLength));
            arrow.SetXiangShiTuPoints({0, 0, 0}, {10, 10, 0});
            arrow.transformBy(change);
            DxfGroupFiler written;
            arrow.DxfOutXiangShiTu(&written);
            XiangShiTuParam back;
            EXPECT_EQ(GroupsAfterReopen(arrow, back), GroupsText(written));
            for (AcGePoint3d XiangShiTuParam::*point : {&XiangShiTuParam::ptBase0, &XiangShiTuParam::ptBase1, &XiangShiTuParam::ptBase2})
                EXPECT_TRUE((back.*point).isEqualTo(Block(arrow).*point)) << (back.*point).x << "," << (back.*point).y;
        }
    }

    e.MoveXiangShiTuGrip(1, {-15, 15, 0});  // the tail dragged straight above the tip
    EXPECT_TRUE(Block(e).ptBase1.isEqualTo({0, 15, 0}));
    e.MoveXiangShiTuGrip(0, {1, 1, 0});
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(1, 1, 0));
    EXPECT_TRUE(Block(e).ptBase1.isEqualTo({1, 16, 0}));
    e.MoveXiangShiTuGrip(3, {1, 1, 0});
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(1, 1, 0));
}

TEST_F(XiangShiTuTest, DrawsArrowheadShaftWhenLongAndAHorizontalLetter) {
    for (double lineLength : {15.0, 0.0}) {
        SCOPED_TRACE(lineLength);
        e.SetXiangShiTuParam(Arrow(L"A", lineLength));
        e.SetXiangShiTuPoints({0, 0, 0}, {0, 20, 0});
        const Drawn drawn = DrawCallout(e);
        ASSERT_EQ(drawn.solids.size(), 1u);
        EXPECT_TRUE(Near(drawn.solids[0][0], {0, 0, 0}));
        if (lineLength > 0) {
            EXPECT_TRUE(Near(drawn.solids[0][1], {-1.0 / 3, 2, 0}));
            EXPECT_TRUE(Near(drawn.solids[0][3], {1.0 / 3, 2, 0}));
        }
        EXPECT_EQ(drawn.lines.size(), lineLength > 0 ? 1u : 0u);
        ASSERT_EQ(drawn.texts.size(), 1u);
        EXPECT_NEAR(std::cos(drawn.texts[0].rotation), 1.0, 1e-9) << "the letter stays horizontal";
    }
}

}  // namespace
