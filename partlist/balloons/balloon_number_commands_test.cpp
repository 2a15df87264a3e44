// The number edit and swap commands with queued picks and dialog actions: a number edited
// with and without closing up, a wrong number refused and corrected, a prefix applied,
// merged balloons and other picks refused, two balloons swapped with their rows, and the
// LISP entry without a balloon.
#include "partlist/balloons/balloon_number_commands.h"

#include <gtest/gtest.h>

#include <vector>

#include "ads/resbuf.h"
#include "lisp/lisp_engine.h"
#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "partlist/frame/upkeep_flags.h"
#include "partlist/model/numbered_balloons.h"

namespace {

class NumberCommandTest : public NumberedBalloonsTest<DialogCommandTest> {
protected:
    static void Queue(std::initializer_list<AcDbObjectId> picks, const std::vector<InputEntry>& actions) {
        for (AcDbObjectId id : picks) currentInputQueue().push(PickOf(id));
        for (const InputEntry& e : actions) currentInputQueue().push(e);
    }
    // The edit command on one balloon, ended by Enter after the dialog.
    static void Edit(AcDbObjectId balloon, std::vector<InputEntry> actions) {
        actions.push_back(InputEntry::makeEnter());
        Queue({balloon}, actions);
        EXPECT_EQ(ZrvVHGGXH(), RTNORM);
    }
    // A refused first pick leaves the second in the queue: each run starts afresh.
    static void Swap(AcDbObjectId first, AcDbObjectId second, const std::vector<InputEntry>& actions) {
        currentInputQueue().clear();
        Queue({first, second}, actions);
        EXPECT_EQ(ZrvVHHHXH(), RTNORM);
    }
    static bool UpkeepIsOn() {
        resbuf* value = nullptr;
        lispEvaluate(L"ZRV_NO_UPDATE_DOREV", &value);
        const bool on = value && value->restype == RTSHORT && value->resval.rint == 0;
        acutRelRb(value);
        return on;
    }
};

TEST_F(NumberCommandTest, EditedNumberClosesUpOrRenamesAndTheRowsFollow) {
    makeNumberedBalloons(5);
    Edit(balloons[3], {Action(L"set", L"101", L"1,2 5"), Action(L"click", L"IDOK")});
    EXPECT_TRUE(Printed(L"请选择要修改的序号<回车退出>:"));
    expectNumbers({1, 2, 5, 3, 4});
    // The parts list is in number order again: the rows of 1..5 follow one another.
    std::map<int, double> heightOf;
    for (const auto& [n, row] : rows) heightOf[rowBlock(row).iDoRev] = rowBlock(row).ptBase0.y;
    for (int k = 1; k < 5; ++k) EXPECT_GT(heightOf[k + 1], heightOf[k]) << k;
    EXPECT_TRUE(UpkeepIsOn());

    Edit(balloons[1], {Action(L"uncheck", L"301"), Action(L"set", L"101", L"1,2 9"), Action(L"set", L"101", L"1,3 M"),
                       Action(L"click", L"IDOK")});
    EXPECT_EQ(itemOf(balloons[1]), L"9|0|M||序号=1@@名称=P1|");
    EXPECT_EQ(rowBlock(rows[1]).iDoRev, 9);
    EXPECT_EQ(ParseItemNumber(itemOf(balloons[2])), 2) << "without closing up the others stay";
}

TEST_F(NumberCommandTest, WrongNumbersAndTextsAreRefusedUntilCorrected) {
    makeNumberedBalloons(3);
    Edit(balloons[2], {Action(L"set", L"101", L"1,2 x"), Action(L"click", L"IDOK"), Action(L"set", L"101", L"1,2 0"),
                       Action(L"click", L"IDOK"), Action(L"set", L"101", L"1,2 3"), Action(L"set", L"101", L"1,4 a{b"),
                       Action(L"click", L"IDOK"), Action(L"set", L"101", L"1,4 b"), Action(L"click", L"IDOK")});
    EXPECT_TRUE(Printed(L"序号应该为数字。"));
    EXPECT_TRUE(Printed(L"序号应该为大于0的数字。"));
    EXPECT_TRUE(Printed(L"文字中不能含有 | { } 字符。"));
    expectNumbers({1, 3, 2});
    EXPECT_EQ(itemOf(balloons[2]), L"3|0||b|序号=2@@名称=P2|");
}

TEST_F(NumberCommandTest, MergedBalloonsAndOtherPicksAreRefused) {
    const AcDbObjectId merged = makeBalloonWithDetail(L"{1|0||||}{2|0||||}");
    const AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0)));
    Queue({merged, line}, {InputEntry::makeEnter()});
    EXPECT_EQ(ZrvVHGGXH(), RTNORM);
    EXPECT_TRUE(Printed(L"合并的序号标注不能修改，请先拆分为单个的序号标注。"));
    EXPECT_TRUE(Printed(L"选择的实体不是序号标注。"));

    const struct {
        AcDbObjectId first, second;
        const wchar_t* message;
    } refusals[] = {
        {merged, merged, L"合并的序号不能互换，请拆分后栽进行互换。"},
        {line, merged, L"点取的不是序号标注。"},
    };
    for (const auto& r : refusals) {
        currentTranscript().clear();
        Swap(r.first, r.second, {});
        EXPECT_TRUE(Printed(r.message)) << currentTranscript().text();
    }
    EXPECT_TRUE(UpkeepIsOn());
}

TEST_F(NumberCommandTest, SwapExchangesNumbersAndRowPlaces) {
    makeNumberedBalloons(7);
    const AcGePoint3d place2 = rowBlock(rows[2]).ptBase0, place7 = rowBlock(rows[7]).ptBase0;
    Swap(balloons[2], balloons[7], {Action(L"click", L"IDOK")});
    EXPECT_TRUE(Printed(L"请点取要互换的第一个序号:"));
    EXPECT_TRUE(Printed(L"请点取第二个序号:"));
    EXPECT_EQ(itemOf(balloons[2]), L"7|0|||序号=2@@名称=P2|");
    EXPECT_EQ(itemOf(balloons[7]), L"2|0|||序号=7@@名称=P7|");
    EXPECT_EQ(cellOf(rows[2], L"名称"), L"P2");
    EXPECT_TRUE(rowBlock(rows[2]).ptBase0.isEqualTo(place7));
    EXPECT_TRUE(rowBlock(rows[7]).ptBase0.isEqualTo(place2));
}

TEST_F(NumberCommandTest, SwapRefusals) {
    makeNumberedBalloons(2);
    const AcDbObjectId other = makeBalloonWithDetail(L"{5|0||||}", L"外购件");
    const AcDbObjectId unnumbered = makeBalloonWithDetail(L"{A|0||||}");
    const struct {
        AcDbObjectId first, second;
        const wchar_t* message;
    } refusals[] = {
        {balloons[1], balloons[1], L"两个序号相同。"},
        {balloons[1], other, L"两个序号的分类不同，不能互换。"},
        {unnumbered, balloons[1], L"此标注中没有序号。"},
    };
    for (const auto& r : refusals) {
        currentTranscript().clear();
        Swap(r.first, r.second, {});
        EXPECT_TRUE(Printed(r.message)) << currentTranscript().text();
    }
    // A cancelled dialog changes nothing.
    Swap(balloons[1], balloons[2], {Action(L"click", L"IDCANCEL")});
    expectNumbers({1, 2});
}

TEST_F(NumberCommandTest, LispEntryWithoutABalloonAnswersNil) {
    resbuf* value = nullptr;
    lispEvaluate(L"(ZRV_DimEntity_DoRev_Edit)", &value);
    EXPECT_TRUE(value == nullptr || value->restype == RTNIL);
    acutRelRb(value);
    EXPECT_FALSE(Printed(L"修改序号"));
}

}  // namespace
