// Rescaling: a balloon's lengths and a row's heights follow the new scale and points
// stay; an old scale of 0 counts as 1; the command restacks the rows of each column;
// the LISP forms refuse wrong arguments and scales of 0 or less.
#include "partlist/balloons/balloon_scaling.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "ed/transcript.h"
#include "win/code_pages.h"
#include "partlist/model/model_test_fixture.h"

namespace {

// Sets up balloons and rows through the ModelTest helpers, changes their scale by the direct
// function, the command or the LISP forms, and reads the parameter blocks back to compare lengths
// and positions. The helper below writes a chosen old scale and head size straight into a balloon,
// so each expected value can be worked out by hand. Command answers are queued before the command
// is called. Within a test the same balloon is reused, so each step starts from the scale the step
// before it left.
class BalloonScalingTest : public ModelTest {
protected:
    // Reads the whole block, changes two values and writes it back, so the other lengths and the
    // points stay as they were. Nothing is converted here: the head size is stored as given,
    // whatever the scale. The balloon is closed before the function under test has to open it.
    static void setBalloonScale(AcDbObjectId id, double scale, double head) {
        CZRVDimEntity* balloon = nullptr;
        acdbOpenObject(balloon, id, AcDb::kForWrite);
        DoRevParam p;
        balloon->GetDoRevParam(p);
        p.dDrawingScale = scale;
        p.dValueD = head;
        balloon->SetDoRevParam(p);
        balloon->close();
    }
};

TEST_F(BalloonScalingTest, LengthsFollowTheScaleAndPointsStay) {
    const AcDbObjectId balloon = makeBalloon(L"序号=1");
    // With old scale 2 and head size 10, the new scale 5 gives 10 / 2 x 5 = 25.
    setBalloonScale(balloon, 2, 10);
    const DoRevParam before = balloonBlock(balloon);
    EXPECT_EQ(SetBalloonOrRowScale(nameOf(balloon).n, 5), RTNORM);
    const DoRevParam after = balloonBlock(balloon);
    EXPECT_DOUBLE_EQ(after.dValueD, 25);
    EXPECT_DOUBLE_EQ(after.dTextHeight, before.dTextHeight / 2 * 5);
    EXPECT_DOUBLE_EQ(after.dDrawingScale, 5);
    EXPECT_TRUE(after.ptBase1.isEqualTo(before.ptBase1));

    // Puts the head size back to 10 with no usable old scale; the divisor is then 1, so scale 3
    // gives 10 / 1 x 3 = 30.
    setBalloonScale(balloon, 0, 10);
    SetBalloonOrRowScale(nameOf(balloon).n, 3);
    EXPECT_DOUBLE_EQ(balloonBlock(balloon).dValueD, 30) << "an old scale of 0 counts as 1";

    const AcDbObjectId row = addStandardRow(1, 1, L"<标准>", {0, 0, 0});
    const TableRowParam rowBefore = rowBlock(row);
    EXPECT_EQ(SetBalloonOrRowScale(nameOf(row).n, 2), RTNORM);
    EXPECT_DOUBLE_EQ(rowBlock(row).dRowHeight, rowBefore.dRowHeight * 2);
    EXPECT_DOUBLE_EQ(rowBlock(row).dTextOffset, rowBefore.dTextOffset * 2);
    EXPECT_EQ(rowBlock(row).sColumnDetail, rowBefore.sColumnDetail) << "widths are stored at scale 1";

    const AcDbObjectId line = addLine({0, 0, 0}, {1, 1, 0});
    EXPECT_EQ(SetBalloonOrRowScale(nameOf(line).n, 2), RTNONE);
}

TEST_F(BalloonScalingTest, TheCommandRescalesEverythingOnEnterAndRestacksEachColumn) {
    const AcDbObjectId balloon = makeBalloon(L"序号=1");
    const AcDbObjectId a = addStandardRow(1, 1, L"<标准>", {0, 0, 0});
    const double h = rowBlock(a).dRowHeight;
    // Row b starts exactly one unscaled row height above row a, so its expected move to 2 x h can
    // only come from the restacking.
    const AcDbObjectId b = addStandardRow(2, 2, L"<标准>", {0, h, 0});
    // The x differs by 1e-5, more than the 1e-6 that counts as the same column, so this row is the
    // first of its own stack and keeps its y of 50.
    const AcDbObjectId c = addStandardRow(3, 3, L"<标准>", {0.00001, 50, 0});
    answer({InputEntry::makeNumber(2), InputEntry::makeEnter()});
    EXPECT_EQ(ZrvVHXGXHBL(), RTNORM);
    EXPECT_DOUBLE_EQ(balloonBlock(balloon).dDrawingScale, 2);
    EXPECT_NEAR(rowBlock(b).ptBase0.y, 2 * h, 1e-9) << "one doubled row height above the first";
    EXPECT_NEAR(rowBlock(c).ptBase0.y, 50, 1e-9) << "an x apart by 1e-5 is a stack of its own";

    // A scale of 0 typed becomes 1; Esc at the selection changes nothing.
    answer({InputEntry::makeNumber(0), InputEntry::makePickHandle(GetHandleString(balloon).GetString(), 40, 40),
            InputEntry::makeEnter()});
    ZrvVHXGXHBL();
    EXPECT_DOUBLE_EQ(balloonBlock(balloon).dDrawingScale, 1);
    // The scale 4 is accepted before the selection is cancelled, so the unchanged balloon shows
    // that nothing is written until the selection is made.
    answer({InputEntry::makeNumber(4), InputEntry::makeCancel()});
    EXPECT_EQ(ZrvVHXGXHBL(), RTCAN);
    EXPECT_DOUBLE_EQ(balloonBlock(balloon).dDrawingScale, 1);
}

TEST_F(BalloonScalingTest, TheLispFormsRefuseWrongArguments) {
    const AcDbObjectId balloon = makeBalloon(L"序号=1");
    const std::wstring handle = GetHandleString(balloon).GetString();
    // The cases run in order on one balloon: the first sets scale 3, the refused calls must leave
    // that 3 in place, and the last sets 1.5. The single-entity form takes the integer 3, while
    // the selection-set form refuses the integer 2 and wants a real.
    const struct {
        std::wstring call;
        double scale;      // the balloon's scale afterwards
        const wchar_t* said;  // nullptr: nothing
    } cases[] = {
        {L"(ZrvVHXGXHBL_Lsp (handent \"" + handle + L"\") 3)", 3, nullptr},
        {L"(ZrvVHXGXHBL_Lsp (handent \"" + handle + L"\") -2.0)", 3, nullptr},
        {L"(ZrvVHXGXHBL_Lsp (handent \"" + handle + L"\"))", 3, nullptr},
        {L"(ZRV_DimEntity_mxbbi_lsp)", 3, L"\n参数不能为空"},
        {L"(ZRV_DimEntity_mxbbi_lsp 1 2.0)", 3, L"\n第一个参数错误，应为选择集"},
        {L"(ZRV_DimEntity_mxbbi_lsp (ssget \"X\"))", 3, L"\n第二个参数不能为空"},
        {L"(ZRV_DimEntity_mxbbi_lsp (ssget \"X\") 0.0)", 3, L"\n第二个参数错误，应为实数"},
        {L"(ZRV_DimEntity_mxbbi_lsp (ssget \"X\") 2)", 3, L"\n第二个参数错误，应为实数"},
        {L"(ZRV_DimEntity_mxbbi_lsp (ssget \"X\") 1.5)", 1.5, nullptr},
    };
    for (const auto& c : cases) {
        // Drops the text left by earlier steps, so that the text taken after the call belongs to
        // this case alone.
        currentTranscript().takeNew();
        lispEvaluate(c.call);
        const std::wstring said = currentTranscript().takeNew();
        if (c.said) {
            EXPECT_NE(said.find(c.said), std::wstring::npos) << winWideToUtf8(c.call);
        }
        EXPECT_DOUBLE_EQ(balloonBlock(balloon).dDrawingScale, c.scale) << winWideToUtf8(c.call);
    }
}

}  // namespace
