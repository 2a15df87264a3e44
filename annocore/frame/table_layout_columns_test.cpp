// The columns of a frame's layout record and the rows they hold: the default position's
// column on the base point, on the second point and a table width further left each,
// upward without end; recorded segments, bottom-up and top-down, the last one going on
// past its end; rows off every line, or short of a column's start, in none.
#include "annocore/frame/table_layout_columns.h"

#include <gtest/gtest.h>

#include "annocore/frame/library_test_fixture.h"

namespace {

class TableLayoutColumnsTest : public AnnoLibraryTest {
protected:
    AcDbObjectId frameWith(resbuf* data) {
        const AcDbObjectId frame = addFrame({0, 0, 0});
        AcDbObject* object = nullptr;
        acdbOpenObject(object, frame, AcDb::kForWrite);
        acdbRegApp(data->resval.rstring);
        object->setXData(data);
        acutRelRb(data);
        object->close();
        return frame;
    }
};

TEST_F(TableLayoutColumnsTest, RowsStandInTheColumnsTheirFrameRecords) {
    const double base[3] = {415, 61, 0}, second[3] = {240, 5, 0};
    const double s1[3] = {200, 10, 0}, e1[3] = {200, 100, 0}, s2[3] = {20, 10, 0}, e2[3] = {20, 100, 0};
    const TableLayoutColumns defaultPosition =
        ReadTableLayoutColumns(frameWith(acutBuildList(1001, L"QDN_MXB_BASE", 1011, base, 1011, second, 0)));
    const TableLayoutColumns upward = ReadTableLayoutColumns(frameWith(acutBuildList(
        1001, L"_ZRV_TABLE_LAYOUT", 1070, 0, 1000, L"", 1000, L"", 1011, s1, 1011, e1, 1070, 0, 1011, s2, 1011, e2,
        1070, 0, 0)));
    const TableLayoutColumns downward = ReadTableLayoutColumns(frameWith(acutBuildList(
        1001, L"_ZRV_TABLE_LAYOUT", 1070, 0, 1000, L"", 1000, L"", 1011, e1, 1011, s1, 1070, 0, 1011, e2, 1011, s2,
        1070, 0, 1071, 1, 0)));
    const struct {
        const char* what;
        const TableLayoutColumns& layout;
        AcGePoint3d lowerRight;
        bool held;
        double distance;
    } cases[] = {
        {"on the base point", defaultPosition, {415, 61, 0}, true, 0},
        {"high up the first column", defaultPosition, {415, 200, 0}, true, 139},
        {"on the second point", defaultPosition, {240, 5, 0}, true, 0},
        {"a table width left of the second point", defaultPosition, {60, 5, 0}, true, 0},
        {"two table widths left, up the column", defaultPosition, {-120, 45, 0}, true, 40},
        {"between two columns", defaultPosition, {100, 5, 0}, false, 0},
        {"well below the second point", defaultPosition, {240, -20, 0}, false, 0},
        {"in the first segment", upward, {200, 50, 0}, true, 40},
        {"well past the first segment's end", upward, {200, 130, 0}, false, 0},
        {"past the last segment's end", upward, {20, 300, 0}, true, 290},
        {"top-down, past the last segment's end", downward, {20, -200, 0}, true, 300},
        {"top-down, above the first segment", downward, {200, 130, 0}, false, 0},
    };
    for (const auto& c : cases) {
        double distance = -1;
        EXPECT_EQ(ColumnHoldingRow(c.layout, c.lowerRight, 7, 180, distance), c.held) << c.what;
        if (c.held) {
            EXPECT_NEAR(distance, c.distance, 1e-6) << c.what;
        }
    }
    EXPECT_TRUE(ReadTableLayoutColumns(AcDbObjectId()).columns.empty()) << "a frame that cannot be opened";
}

}  // namespace
