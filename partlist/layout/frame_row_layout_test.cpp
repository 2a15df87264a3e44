// Laying a list out in a frame by its record: every row's corner in a stored
// two-segment layout, the default position with forced column breaks and with a drawing
// entity in the way, the segments the default position would give, one set of headers
// after laying out twice, the cases that change nothing, and the numbers of rows beyond
// the frame as the command line names them.
#include "partlist/layout/frame_row_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "lisp/lisp_engine.h"
#include "ed/transcript.h"
#include "partlist/layout/header_inserts.h"
#include "win/file_system.h"
#include "partlist/layout/layout_test_fixture.h"

namespace {

class FrameRowLayoutTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        lispEvaluate(L"(setq Zrv_Mxb_Colmnun_Number_Data nil)");
    }
    AcDbObjectId frameWithSegments(const CString& first, const CString& other, const AcGePoint3dArray& starts,
                                   const AcGePoint3dArray& ends, int direction) {
        const AcDbObjectId frame = addFrame({0, 0, 0});
        resbuf* data = acutBuildList(1001, L"_ZRV_TABLE_LAYOUT", 1070, 0, 1000, first.GetString(), 1000,
                                     other.GetString(), 0);
        resbuf* tail = data;
        while (tail->rbnext) tail = tail->rbnext;
        for (int k = 0; k < starts.length(); ++k) {
            const double s[3] = {starts[k].x, starts[k].y, 0}, e[3] = {ends[k].x, ends[k].y, 0};
            tail->rbnext = acutBuildList(1011, s, 1011, e, 1070, 1, 0);
            while (tail->rbnext) tail = tail->rbnext;
        }
        tail->rbnext = acutBuildList(1071, direction, 0);
        setFrameData(frame, data);
        return frame;
    }
    AcDbObjectId frameWithBasePoint(const AcGePoint3d& base, const AcGePoint3d& second, const CString& first = L"",
                                    const CString& other = L"") {
        const AcDbObjectId frame = addFrame({0, 0, 0});
        setFrameData(frame, acutBuildList(1001, L"_ZRV_TABLE_LAYOUT", 1070, 1, 1000, first.GetString(), 1000,
                                          other.GetString(), 0));
        const double b[3] = {base.x, base.y, 0}, s[3] = {second.x, second.y, 0};
        setFrameData(frame, acutBuildList(1001, L"QDN_MXB_BASE", 1011, b, 1011, s, 0));
        return frame;
    }
};

TEST_F(FrameRowLayoutTest, TwentyFiveRowsFillATwoSegmentLayoutRowByRow) {
    const CString header = writeHeaderDrawing(L"head_two", 180, 14);
    const AcDbObjectIdArray rows = makeRows(25);
    const double h = rowHeight(rows[0]), w = rowWidth(rows[0]);
    AcGePoint3dArray starts, ends;
    starts.append(AcGePoint3d(400, 20, 0));
    ends.append(AcGePoint3d(400, 20 + 14 + 11 * h, 0));  // header and 12 rows
    starts.append(AcGePoint3d(400 - w, 20, 0));
    ends.append(AcGePoint3d(400 - w, 280, 0));
    const AcDbObjectId frame = frameWithSegments(header, header, starts, ends, 0);

    EXPECT_EQ(LayoutRowsInFrame(rows, frame, {0, 0, 0}, {210, 297, 0}), 0);
    for (int i = 0; i < 25; ++i) {
        const int column = i < 12 ? 0 : 1, place = i < 12 ? i : i - 12;
        const AcGePoint3d expected(400 - w - column * w, 20 + 14 + place * h, 0);
        EXPECT_TRUE(lowerLeft(rows[i]).isEqualTo(expected)) << "row " << i;
        EXPECT_EQ(rowBlock(rows[i]).sFlag.Mid(1, 1), CString(L"0"));
    }
    EXPECT_EQ(headers().size(), 2u);
    // Laid out again: still one set of headers for the list.
    EXPECT_EQ(LayoutRowsInFrame(rows, frame, {0, 0, 0}, {0, 0, 0}), 0);
    EXPECT_EQ(headers().size(), 2u);
}

TEST_F(FrameRowLayoutTest, DefaultPositionBreaksColumnsWhereToldOrWhereTheDrawingIsInTheWay) {
    const CString header = writeHeaderDrawing(L"head_base", 180, 10);
    const AcGePoint3d base(1600, 100, 0);  // clear of the frame at the origin
    const struct {
        const char* what;
        bool breaks;  // the column-break list (1070 10) (1070 10)
        bool obstacle;          // a line across the room of row 10
        std::vector<int> columnOf;
        size_t headerCount;
    } cases[] = {
        {"break list 10 10", true, false, {0, 9, 10, 19, 20, 24}, 3},
        {"a line in the way of the eleventh row", false, true, {0, 9, 10, 24}, 2},
        {"free room, no breaks: one column, the later header erased", false, false, {0, 24}, 1},
    };
    for (const auto& c : cases) {
        const AcDbObjectIdArray rows = makeRows(25, {2000, 2000, 0});
        const double h = rowHeight(rows[0]), w = rowWidth(rows[0]);
        const AcGePoint3d second = base - AcGeVector3d(w, 0, 0);
        if (c.breaks) {
            // The symbol holds 1070 items as the page program sets it.
            resbuf* items = acutBuildList(1070, 10, 1070, 10, 0);
            acedPutSym(L"Zrv_Mxb_Colmnun_Number_Data", items);
            acutRelRb(items);
        } else {
            acedPutSym(L"Zrv_Mxb_Colmnun_Number_Data", nullptr);
        }
        AcDbObjectId line;
        if (c.obstacle) line = addLine(base + AcGeVector3d(-w / 2, 10 + 10.75 * h, 0), base + AcGeVector3d(-w / 2 + 5, 10 + 10.75 * h, 0));
        const AcDbObjectId frame = frameWithBasePoint(base, second, header, header);
        EXPECT_EQ(LayoutRowsInFrame(rows, frame, {0, 0, 0}, {0, 0, 0}), 1) << c.what;
        // Row 0 on the first header; the first row of the second column on the later header.
        EXPECT_TRUE(lowerLeft(rows[0]).isEqualTo(base + AcGeVector3d(-w, 10, 0))) << c.what;
        if (c.columnOf.size() > 2) {
            EXPECT_TRUE(lowerLeft(rows[10]).isEqualTo(second + AcGeVector3d(-w, 10, 0))) << c.what;
            EXPECT_TRUE(lowerLeft(rows[9]).isEqualTo(base + AcGeVector3d(-w, 10 + 9 * h, 0))) << c.what;
        } else {
            EXPECT_TRUE(lowerLeft(rows[24]).isEqualTo(base + AcGeVector3d(-w, 10 + 24 * h, 0))) << c.what;
        }
        if (c.columnOf.size() == 6) {
            EXPECT_TRUE(lowerLeft(rows[20]).isEqualTo(second + AcGeVector3d(-2 * w, 10, 0))) << c.what;
        }
        // The list's headers of the case before are gone: the window is the whole drawing.
        EXPECT_EQ(headers().size(), c.headerCount) << c.what;
        if (!line.isNull()) {
            AcDbEntity* e = nullptr;
            acdbOpenObject(e, line, AcDb::kForWrite);
            e->erase();
            e->close();
        }
        for (int i = 0; i < rows.length(); ++i) {
            AcDbEntity* e = nullptr;
            acdbOpenObject(e, rows[i], AcDb::kForWrite);
            e->erase();
            e->close();
        }
    }
}

// The rooms of a column's rows are tested together, more at a time as they are found
// free: a short line in the way of any one row, near the column's foot or far up, still
// starts the new column at exactly that row.
TEST_F(FrameRowLayoutTest, AnEntityInTheWayBreaksTheColumnAtItsRowWhereverItStands) {
    const CString header = writeHeaderDrawing(L"head_way", 180, 10);
    const AcGePoint3d base(1600, 100, 0);
    const int count = 80;
    for (const int blocked : {1, 2, 5, 16, 33, 70, 79}) {
        const AcDbObjectIdArray rows = makeRows(count, {2000, 2000, 0});
        const double h = rowHeight(rows[0]), w = rowWidth(rows[0]);
        const AcGePoint3d second = base - AcGeVector3d(w, 0, 0);
        const AcDbObjectId line = addLine(base + AcGeVector3d(-w / 2, 10 + (blocked + 0.75) * h, 0),
                                          base + AcGeVector3d(-w / 2 + 5, 10 + (blocked + 0.75) * h, 0));
        const AcDbObjectId frame = frameWithBasePoint(base, second, header, header);
        EXPECT_EQ(LayoutRowsInFrame(rows, frame, {0, 0, 0}, {0, 0, 0}), 1) << blocked;
        EXPECT_TRUE(lowerLeft(rows[blocked - 1]).isEqualTo(base + AcGeVector3d(-w, 10 + (blocked - 1) * h, 0)))
            << "row " << blocked - 1 << " in the first column";
        EXPECT_TRUE(lowerLeft(rows[blocked]).isEqualTo(second + AcGeVector3d(-w, 10, 0)))
            << "row " << blocked << " begins the second column";
        EXPECT_TRUE(lowerLeft(rows[count - 1]).isEqualTo(second + AcGeVector3d(-w, 10 + (count - 1 - blocked) * h, 0)))
            << "the last row with row " << blocked << " in the way";
        EraseEntity(line);
        for (int i = 0; i < rows.length(); ++i) EraseEntity(rows[i]);
    }
}

TEST_F(FrameRowLayoutTest, DefaultSegmentsReserveARowMoreAndBreakAtTheDrawing) {
    const AcDbObjectIdArray rows = makeRows(5, {3000, 3000, 0});
    const double h = rowHeight(rows[0]), w = rowWidth(rows[0]);
    const AcGePoint3d base(800, 100, 0), second(800, 20, 0);
    const AcDbObjectId frame = frameWithBasePoint(base, second);
    AcGePoint3dArray starts, ends;
    ComputeLayoutSegments(rows, frame, AcDbObjectId(), AcDbObjectId(), base, second, starts, ends);
    ASSERT_EQ(starts.length(), 1);
    EXPECT_TRUE(starts[0].isEqualTo(base));
    EXPECT_TRUE(ends[0].isEqualTo(base + AcGeVector3d(0, 5 * h, 0)));

    addLine(base + AcGeVector3d(-w / 2, 3.75 * h, 0), base + AcGeVector3d(-w / 2 + 5, 3.75 * h, 0));
    ComputeLayoutSegments(rows, frame, AcDbObjectId(), AcDbObjectId(), base, second, starts, ends);
    ASSERT_EQ(starts.length(), 2);
    EXPECT_TRUE(ends[0].isEqualTo(base + AcGeVector3d(0, 2 * h, 0)));  // three rows
    EXPECT_TRUE(starts[1].isEqualTo(second));
}

TEST_F(FrameRowLayoutTest, NoUsableLayoutOrNoRowsChangesNothing) {
    const AcDbObjectIdArray rows = makeRows(2);
    const AcGePoint3d before = lowerLeft(rows[0]);
    const AcDbObjectId bare = addFrame({0, 0, 0});
    const AcDbObjectId modeOneWithoutBase = addFrame({0, 0, 0});
    setFrameData(modeOneWithoutBase, acutBuildList(1001, L"_ZRV_TABLE_LAYOUT", 1070, 1, 0));
    const AcDbObjectId good = frameWithBasePoint({500, 100, 0}, {500, 20, 0});
    EXPECT_EQ(LayoutRowsInFrame(rows, bare, {0, 0, 0}, {0, 0, 0}), -1);
    EXPECT_EQ(LayoutRowsInFrame(rows, modeOneWithoutBase, {0, 0, 0}, {0, 0, 0}), -1);
    EXPECT_EQ(LayoutRowsInFrame(AcDbObjectIdArray(), good, {0, 0, 0}, {0, 0, 0}), -1);
    EXPECT_EQ(LayoutRowsInFrame(rows, AcDbObjectId(), {0, 0, 0}, {0, 0, 0}), -1);
    EXPECT_EQ(lowerLeft(rows[0]), before);
}

TEST_F(FrameRowLayoutTest, RecordedHeadersAreTakenFromTheSupportFolderOnly) {
    const CString inSupport = writeHeaderDrawing(L"head_kept", 180, 10);
    // The same drawing outside the support folder, under a title found nowhere else.
    const std::filesystem::path outside = support().parent_path() / "head_outside.dwg";
    std::filesystem::copy_file(support() / "head_kept.dwg", outside);
    const CString outsidePath = winPathFromNative(outside.string()).c_str();
    const CString moved = L"D:\\old\\install\\support\\head_kept.dwg";
    const struct {
        CString stored;
        size_t headers;
        bool message;
    } cases[] = {
        {inSupport, 1, false},
        {moved, 1, false},          // found by its title in the support folder
        {outsidePath, 0, true},     // another folder: never read
        {L"..\\head_kept.dwg", 1, false},  // only its title is used
    };
    for (const auto& c : cases) {
        const AcDbObjectIdArray rows = makeRows(2, {3000, 3000, 0});
        const AcDbObjectId frame = frameWithBasePoint({1600, 100, 0}, {1420, 100, 0}, c.stored, L"");
        currentTranscript().clear();
        EXPECT_EQ(LayoutRowsInFrame(rows, frame, {0, 0, 0}, {0, 0, 0}), 1);
        EXPECT_EQ(headers().size(), c.headers) << c.stored.GetString();
        EXPECT_EQ(currentTranscript().text().find(L"找不到表头文件") != std::wstring::npos, c.message)
            << c.stored.GetString();
        for (int i = 0; i < rows.length(); ++i) EraseEntity(rows[i]);
    }
}

TEST_F(FrameRowLayoutTest, BreakCountsOfNoRowsArePassedOver) {
    const AcDbObjectIdArray rows = makeRows(6, {3000, 3000, 0});
    const double h = rowHeight(rows[0]), w = rowWidth(rows[0]);
    resbuf* breaks = acutBuildList(1070, 0, 1070, -2, 1070, 3, 1000, L"x", 0);
    acedPutSym(L"Zrv_Mxb_Colmnun_Number_Data", breaks);
    acutRelRb(breaks);
    const AcGePoint3d base(1600, 100, 0), second(1600 - w, 100, 0);
    const AcDbObjectId frame = frameWithBasePoint(base, second);
    EXPECT_EQ(LayoutRowsInFrame(rows, frame, {0, 0, 0}, {0, 0, 0}), 1);
    EXPECT_TRUE(lowerLeft(rows[2]).isEqualTo(base + AcGeVector3d(-w, 2 * h, 0)));
    EXPECT_TRUE(lowerLeft(rows[3]).isEqualTo(second + AcGeVector3d(-w, 0, 0))) << "the column breaks after three";
}

}  // namespace

// The numbers beyond the frame as the command line names them: sorted, each once, runs
// of consecutive numbers joined.
TEST(NumberRunsTextTest, JoinsConsecutiveNumbersIntoRuns) {
    const struct {
        std::vector<int> numbers;
        const wchar_t* text;
    } cases[] = {
        {{}, L""},
        {{7}, L"7"},
        {{27, 28, 29, 30}, L"27-30"},
        {{12, 3, 8, 7, 9}, L"3,7-9,12"},
        {{5, 5, 6, 6, 4}, L"4-6"},
        {{1, 3, 5}, L"1,3,5"},
    };
    for (const auto& c : cases) EXPECT_TRUE(NumberRunsText(c.numbers) == c.text) << "case " << &c - cases;
}
