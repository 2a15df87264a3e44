// The segment layout command with its dialog, driven by a user's actions: a segment added
// and picked in the drawing re-lays the frame's list in two columns and is written to
// the frame's record; Cancel changes nothing; the out-of-drawing mode stores the page
// settings and lays the list out on pages.
#include "partlist/layout/table_column_dialog.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "annocore/frame/drawing_databases.h"
#include "annocore/frame/table_layout_readers.h"
#include "ed/transcript.h"
#include "lisp/lisp_engine.h"
#include "partlist/layout/layout_settings.h"
#include "partlist/layout/layout_test_fixture.h"
#include "win/system_metrics.h"

namespace {

class TableColumnDialogTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        currentInputQueue().clear();
        frame = addFrame({0, 0, 0});
        rows = makeRows(10, {20, 40, 0});
        h = rowHeight(rows[0]);
        w = rowWidth(rows[0]);
        // One recorded segment at the frame's right edge, room for six rows.
        const double s[3] = {205, 10, 0}, e[3] = {205, 10 + 5 * h, 0};
        setFrameData(frame, acutBuildList(1001, L"_ZRV_TABLE_LAYOUT", 1070, 0, 1000, L"", 1000, L"", 1011, s, 1011,
                                          e, 1070, 0, 0));
    }
    void TearDown() override {
        currentInputQueue().clear();
        LayoutTest::TearDown();
    }
    static void act(const std::wstring& verb, const std::wstring& target = L"", const std::wstring& value = L"") {
        currentInputQueue().push(InputEntry::makeDialogAction(verb, target, value));
    }
    // A double click on the segment text of grid row `row`.
    static void doubleClickSegment(int row) {
        const int height = GetSystemMetrics(SM_CYCAPTION);
        act(L"ldouble", L"101", L"110," + std::to_wstring(row * height + height / 2));
    }
    AcDbObjectId frame;
    AcDbObjectIdArray rows;
    double h = 0, w = 0;
};

TEST_F(TableColumnDialogTest, AnAddedAndPickedSegmentReLaysTheListInTwoColumns) {
    act(L"click", L"359");
    doubleClickSegment(2);
    currentInputQueue().push(InputEntry::makePoint(205 - w, 10));
    currentInputQueue().push(InputEntry::makePoint(205 - w + 3, 200));  // moved onto the start's x
    act(L"click", L"IDOK");
    lispEvaluate(L"(c:ZrvVHMXBFDBJ)");

    TableLayoutRecord record;
    ASSERT_EQ(ReadTableLayout(frame, record), 0);
    ASSERT_EQ(record.starts.length(), 2);
    EXPECT_TRUE(record.ends[1].isEqualTo(AcGePoint3d(205 - w, 200, 0)));
    EXPECT_EQ(record.headerFlags[1], 1u);  // "其余段插入表头" ticked by default
    for (int i = 0; i < 10; ++i) {
        const int column = i < 6 ? 0 : 1, place = i < 6 ? i : i - 6;
        // The second segment starts with the standard header (10 high).
        const double header = column ? 10.0 : 0.0;
        EXPECT_TRUE(lowerLeft(rows[i]).isEqualTo(AcGePoint3d(205 - w - column * w, 10 + header + place * h, 0)))
            << "row " << i;
        AcDbEntity* row = nullptr;
        acdbOpenObject(row, rows[i], AcDb::kForRead);
        EXPECT_EQ(row->visibility(), AcDb::kVisible);
        row->close();
    }
    EXPECT_EQ(selectAll(acutBuildList(RTDXF0, L"LWPOLYLINE", 0)).length(), 0) << "no marker is left";
    EXPECT_EQ(ReadLayoutString(L"FileTitleMain"), GetSupportFolderPart() + L"\\zrv_mxbhead.dwg");
}

TEST_F(TableColumnDialogTest, CancelChangesNothingAndDeletingTheOnlySegmentIsRefused) {
    act(L"click", L"249");
    act(L"answer", L"", L"IDOK");  // the warning
    act(L"click", L"IDCANCEL");
    lispEvaluate(L"(c:ZrvVHMXBFDBJ)");
    TableLayoutRecord record;
    ASSERT_EQ(ReadTableLayout(frame, record), 0);
    EXPECT_EQ(record.starts.length(), 1);
    EXPECT_TRUE(lowerLeft(rows[0]).isEqualTo(AcGePoint3d(20, 40, 0)));
    EXPECT_TRUE(ReadLayoutString(L"FileTitleMain").IsEmpty());
}

TEST_F(TableColumnDialogTest, OutOfDrawingStoresThePageSettingsAndLaysOutPages) {
    act(L"click", L"332");
    act(L"set", L"348", L"4");
    act(L"set", L"349", L"5");
    act(L"click", L"334");
    act(L"click", L"IDOK");
    currentInputQueue().push(InputEntry::makePoint(1000, 0));
    lispEvaluate(L"(c:ZrvVHMXBFDBJ)");
    EXPECT_EQ(ReadLayoutInt(L"OutDrawing", 0), 1);
    EXPECT_EQ(ReadLayoutInt(L"FirstRow", 0), 4);
    EXPECT_EQ(ReadLayoutInt(L"Direction", 5), 0);
    // Both lists hold only the standard header, which serves as page drawing: pages side
    // by side from the point (the header's width apart, the gap 0), rows hanging down
    // beneath each header, not beside it.
    EXPECT_TRUE(lowerLeft(rows[0]).isEqualTo(AcGePoint3d(1000 + 180 - w, -h, 0)));
    EXPECT_TRUE(lowerLeft(rows[4]).isEqualTo(AcGePoint3d(1000 + 2 * 180 - w, -h, 0)));
    EXPECT_EQ(ReadLayoutString(L"FileTitleMain_out"), GetSupportFolderPart() + L"\\zrv_mxbhead.dwg");
    TableLayoutRecord record;
    ReadTableLayout(frame, record);
    EXPECT_EQ(record.starts.length(), 1) << "no record is written out of the drawing";
}

TEST_F(TableColumnDialogTest, ARowOfAnotherClassIsLaidOutInItsOwnColumnsWithoutTheFrame) {
    AcDbObjectIdArray others;
    for (int i = 0; i < 3; ++i) others.append(addStandardRow(i + 1, 0, L"甲", AcGePoint3d(100, 200 + i * h, 0)));
    // The user picks a row of 甲, adds nothing and confirms: the rows are restacked into
    // the column they stand in, the frame's record stays as it was.
    currentInputQueue().push(InputEntry::makePickHandle(GetHandleString(others[1]).GetString(), 90, 200 + 1.5 * h));
    act(L"click", L"IDOK");
    currentTranscript().clear();
    lispEvaluate(L"(c:ZrvVHMXBFDBJ)");
    EXPECT_NE(currentTranscript().text().find(L"请选取要进行排列布局的明细表"), std::wstring::npos);
    EXPECT_NE(currentTranscript().text().find(L"[Dialog] 明细表分段布局 closed with 1"), std::wstring::npos)
        << currentTranscript().text();
    TableLayoutRecord record;
    ASSERT_EQ(ReadTableLayout(frame, record), 0);
    EXPECT_TRUE(record.starts[0].isEqualTo(AcGePoint3d(205, 10, 0)));
    EXPECT_TRUE(lowerLeft(others[2]).isEqualTo(AcGePoint3d(100, 200 + 2 * h, 0)));
    EXPECT_TRUE(lowerLeft(rows[0]).isEqualTo(AcGePoint3d(20, 40, 0))) << "the standard list is not touched";
}

}  // namespace
