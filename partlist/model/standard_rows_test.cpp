// Automatic standard rows: weights filled only into empty weight pairs, the rows made
// only for items without a row and placed by hand at a queued corner, and the LISP
// function's argument checks.
#include "partlist/model/standard_rows.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "partlist/model/balloon_record.h"
#include "partlist/model/balloon_rows.h"
#include "partlist/model/model_test_fixture.h"
#include "partlist/model/table_row_record.h"

namespace {

class StandardRowsTest : public ModelTest {
protected:
    AcDbObjectIdArray rows() const { return selectAll(acutBuildList(1, L"_ZRV_REG_TABLEROW", 0)); }
};

TEST(StandardRowWeightsTest, OnlyEmptyWeightsAreFilled) {
    EXPECT_EQ(FillItemWeights(L"[名称]=扁钢@@[单重]=@@[总重]=@@[备注]=", 1.23456, 2),
              L"[名称]=扁钢@@[单重]=1.235@@[总重]=2.470@@[备注]=");
    EXPECT_EQ(FillItemWeights(L"[单重]=9@@[总重]=@@", 1.5, 3), L"[单重]=9@@[总重]=4.500@@");
    EXPECT_EQ(FillItemWeights(L"[名称]=x@@[总重]=", 1.5, 3), L"[名称]=x@@[总重]=") << "not the empty form";
}

TEST_F(StandardRowsTest, RowsForItemsWithoutRowsWithWeightsFromTheRules) {
    // Three items; the first and third get rows first, so only the second is made here.
    const AcDbObjectId balloon =
        makeBalloon(L"序号=1|名称=轴|序号=2|名称=扁钢5x40|数量=2|单重=|总重=|备注=|序号=3|名称=盖");
    CKVDoRevTableRow record;
    AcGePoint3d P(0, 500, 0);
    AcDbObjectId first, third;
    CreateTableRowAt(record, balloon, 0, 1.0, P, first);
    CreateTableRowAt(record, balloon, 2, 1.0, P, third);
    const AcDbObjectId frame = addFrame(AcGePoint3d(0, 0, 0));
    const std::wstring handle = GetHandleString(frame).GetString();
    answer({InputEntry::makePoint(400, 0), InputEntry::makeEnter()});
    lispEvaluate(L"(ZRV_AutoCreateStandardTableRow (handent \"" + handle + L"\"))");
    const AcDbObjectIdArray all = rows();
    ASSERT_EQ(all.length(), 3);
    const AcDbObjectId made = linksOf(balloon)[1];
    ASSERT_FALSE(made.isNull());
    EXPECT_TRUE(rowBlock(made).ptBase0.isEqualTo(AcGePoint3d(220, 0, 0))) << "placed from the queued corner";
    EXPECT_EQ(rowBlock(made).iShow, 2);
    EXPECT_EQ(rowBlock(made).sTableName, L"标准");
    EXPECT_TRUE(rowBlock(first).ptBase0.isEqualTo(AcGePoint3d(0, 500, 0))) << "rows that stood stay";
    CKVDoRev after;
    ASSERT_EQ(after.LoadFromId(balloon), RTNORM);
    EXPECT_EQ(after.asItemDetail[1], L"[名称]=扁钢5x40@@[数量]=2@@[单重]=1.570@@[总重]=3.140@@[备注]=");
    CKVDoRevTableRow row;
    row.LoadFromId(made);
    EXPECT_EQ(row.GetCellValue(L"单重"), L"1.570");
    // The frame has no layout record: the message says so, once, and not that there is no
    // frame.
    const std::wstring said = transcript();
    const std::wstring message = L"\n图框没有可用的明细表布局，请手工指定明细表设置布局。";
    ASSERT_NE(said.find(message), std::wstring::npos);
    EXPECT_EQ(said.find(message, said.find(message) + 1), std::wstring::npos);
    EXPECT_EQ(said.find(L"当前没有图框"), std::wstring::npos);
}

TEST_F(StandardRowsTest, ArgumentsAreChecked) {
    const size_t before = transcript().size();
    lispEvaluate(L"(ZRV_AutoCreateStandardTableRow)");
    lispEvaluate(L"(ZRV_AutoCreateStandardTableRow \"frame\")");
    const std::wstring printed = transcript().substr(before);
    EXPECT_NE(printed.find(L"无参数"), std::wstring::npos);
    EXPECT_NE(printed.find(L"参数类型错误"), std::wstring::npos);
    // Nothing to build from: nothing asked.
    answer({InputEntry::makePoint(1, 1)});
    lispEvaluate(L"(ZRV_AutoCreateStandardTableRow (handent \"" +
                 std::wstring(GetHandleString(addFrame(AcGePoint3d(0, 0, 0))).GetString()) + L"\"))");
    EXPECT_EQ(currentInputQueue().size(), 1u);
}

}  // namespace
