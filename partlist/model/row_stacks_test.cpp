// Row stacks: restacking by number upward and downward (unnumbered rows split the sort,
// negative numbers come last, rows apart or beside the column stay), swapping two rows
// and marking the ends of stacks.
#include "partlist/model/row_stacks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "partlist/model/model_test_fixture.h"
#include "partlist/model/table_define.h"
#include "partlist/model/table_row_record.h"

namespace {

class RowStacksTest : public ModelTest {
protected:
    static AcDbObjectId addRow(int number, AcGePoint3d at, int show = 0, double height = 5.5,
                               const wchar_t* flag = L"00") {
        return addStandardRow(number, show, L"<标准>", at, [&](CKVDoRevTableRow& row) {
            row.dRowHeight = height;
            row.sFlag = flag;
        });
    }
    // The numbers of the rows from the lowest base point up.
    static std::vector<int> numbersBottomUp(const AcDbObjectIdArray& rows) {
        std::vector<std::pair<double, int>> placed;
        for (int i = 0; i < rows.length(); ++i) placed.push_back({rowBlock(rows[i]).ptBase0.y, rowBlock(rows[i]).iDoRev});
        std::sort(placed.begin(), placed.end());
        std::vector<int> numbers;
        for (const auto& p : placed) numbers.push_back(p.second);
        return numbers;
    }
};

TEST_F(RowStacksTest, StacksAreSortedByNumber) {
    const struct {
        const wchar_t* flag;
        std::vector<int> numbers;   // bottom to top before
        std::vector<int> expected;  // bottom to top after
    } cases[] = {
        {L"00", {1, 3, 2}, {1, 2, 3}},
        {L"01", {1, 3, 2}, {3, 2, 1}},  // downward: number 1 at the top
        {L"00", {5, 0, 3}, {5, 0, 3}},  // 0 splits the sort
        {L"00", {-1, 2, 4}, {2, 4, -1}},
    };
    double x = 0;
    for (const auto& c : cases) {
        AcDbObjectIdArray rows;
        for (size_t i = 0; i < c.numbers.size(); ++i)
            rows.append(addRow(c.numbers[i], {x, 5.5 * i, 0}, 10 + static_cast<int>(i), 5.5, c.flag));
        RestackTableColumn(rows[2]);
        EXPECT_EQ(numbersBottomUp(rows), c.expected) << x;
        // Display orders count on from the start row's, in stack order.
        const int startShow = CString(c.flag) == L"01" ? 12 : 10;
        for (int i = 0; i < rows.length(); ++i) {
            const TableRowParam p = rowBlock(rows[i]);
            const int place = static_cast<int>(std::lround(p.ptBase0.y / 5.5));
            EXPECT_EQ(p.iShow, CString(c.flag) == L"01" ? startShow + (2 - place) : startShow + place) << x << " " << i;
        }
        x += 1000;
    }
}

TEST_F(RowStacksTest, RowsApartOrBesideTheColumn) {
    const AcDbObjectId lone = addRow(2, {0, 0, 0});
    const AcDbObjectId beside = addRow(1, {1, 5.5, 0});  // x differs by exactly 1: another column
    RestackTableColumn(lone);
    EXPECT_TRUE(rowBlock(lone).ptBase0.isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(rowBlock(beside).ptBase0.isEqualTo(AcGePoint3d(1, 5.5, 0)));

    // A row lower down the column that does not touch the stack gives the start point.
    const AcDbObjectId low = addRow(9, {500, -50, 0}, 1);
    const AcDbObjectId a = addRow(3, {500, 0, 0}, 4);
    const AcDbObjectId b = addRow(2, {500, 5.5, 0}, 5);
    RestackTableColumn(a);
    EXPECT_TRUE(rowBlock(low).ptBase0.isEqualTo(AcGePoint3d(500, -50, 0))) << "it does not move";
    EXPECT_TRUE(rowBlock(b).ptBase0.isEqualTo(AcGePoint3d(500, -50, 0)));
    EXPECT_TRUE(rowBlock(a).ptBase0.isEqualTo(AcGePoint3d(500, -44.5, 0)));
    EXPECT_EQ(rowBlock(b).iShow, 1);
    EXPECT_EQ(rowBlock(a).iShow, 2);
}

TEST_F(RowStacksTest, SwapAndEnds) {
    const AcDbObjectId tall = addRow(1, {0, 0, 0}, 1, 8);
    const AcDbObjectId flat = addRow(2, {300, 100, 0}, 2, 5.5);
    SwapTableRowPositions(tall, flat);
    EXPECT_TRUE(rowBlock(tall).ptBase0.isEqualTo(AcGePoint3d(300, 100, 0)));
    EXPECT_TRUE(rowBlock(flat).ptBase0.isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_EQ(rowBlock(tall).iShow, 2);
    EXPECT_EQ(rowBlock(flat).iShow, 1);
    EXPECT_NEAR(rowBlock(tall).ptBase3.y - rowBlock(tall).ptBase0.y, 8, 1e-9) << "each keeps its height";

    AcDbObjectIdArray alone;
    alone.append(addRow(5, {700, 0, 0}));
    MarkRowStackEnds(alone);
    EXPECT_EQ(rowBlock(alone[0]).iFlagPos, 1);
    AcDbObjectIdArray stack;
    for (int i = 0; i < 3; ++i) stack.append(addRow(i + 1, {900, 5.5 * i, 0}));
    EXPECT_EQ(MarkRowStackEnds(stack), RTNORM);
    EXPECT_EQ(rowBlock(stack[0]).iFlagPos, 2) << "bottom";
    EXPECT_EQ(rowBlock(stack[1]).iFlagPos, 0);
    EXPECT_EQ(rowBlock(stack[2]).iFlagPos, 1) << "top";
}

}  // namespace
