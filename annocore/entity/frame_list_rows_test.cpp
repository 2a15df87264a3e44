// The rows of a frame's list by class, as the index's facts and the rows themselves tell
// the class: a stored class that is empty or "NULL" is the standard one, compared without
// case; balloons are never among them; a class changed since the last question counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "annocore/entity/balloon_row_test_fixture.h"
#include "annocore/entity/frame_list_rule.h"

namespace {

class FrameListRowsTest : public dimtest::BalloonRowTest {
protected:
    static std::vector<AcDbObjectId> RowsOf(const CString* className) {
        const AcDbObjectIdArray rows = CollectFrameListRows(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin, className);
        return std::vector<AcDbObjectId>(rows.begin(), rows.end());
    }
};

TEST_F(FrameListRowsTest, RowsOfAClassAsTheirListStoresIt) {
    MakeBalloon({0, 0, 0}, {20, 10, 0}, L"序号=1|名称=轴");
    const AcDbObjectId standard = MakeRow(AcDbObjectId::kNull, 1, {100, 0, 0}, 0, L"<标准>");
    const AcDbObjectId empty = MakeRow(AcDbObjectId::kNull, 2, {100, 7, 0}, 0, L"");
    const AcDbObjectId null = MakeRow(AcDbObjectId::kNull, 3, {100, 14, 0}, 0, L"NULL");
    const AcDbObjectId other = MakeRow(AcDbObjectId::kNull, 4, {100, 21, 0}, 0, L"甲");
    const CString standardClass = L"<标准>", otherClass = L"甲";
    const struct {
        const char* what;
        const CString* className;
        std::vector<AcDbObjectId> rows;
    } cases[] = {
        {"the standard class", &standardClass, {standard, empty, null}},
        {"another class", &otherClass, {other}},
        {"any class", nullptr, {standard, empty, null, other}},
    };
    for (const auto& c : cases) EXPECT_EQ(RowsOf(c.className), c.rows) << c.what;
    // The class changed after the index read the rows: the next question finds it.
    EditTableRow(other, [](TableRowParam& p) { p.sClassName = L"NULL"; });
    EditTableRow(empty, [](TableRowParam& p) { p.sClassName = L"甲"; });
    EXPECT_EQ(RowsOf(&standardClass), (std::vector<AcDbObjectId>{standard, null, other}));
    EXPECT_EQ(RowsOf(&otherClass), (std::vector<AcDbObjectId>{empty}));
}

}  // namespace
