// The layout function for LISP callers and the page layout: a frame's standard rows laid
// out at its default position with the chosen header, bad arguments changing nothing,
// thirty rows on two pages with the last page filled with empty rows, and every row inside
// its page.
#include "partlist/layout/layout_commands.h"

#include <gtest/gtest.h>

#include "draftlib/profile_settings.h"
#include "ads/input_queue.h"
#include "annocore/frame/table_layout_readers.h"
#include "ed/transcript.h"
#include "lisp/lisp_engine.h"
#include "partlist/layout/header_inserts.h"
#include "partlist/layout/layout_settings.h"
#include "partlist/layout/page_layout.h"
#include "partlist/layout/layout_test_fixture.h"

namespace {

class LayoutCommandsTest : public LayoutTest {
protected:
    static bool isNil(const std::wstring& expression) {
        resbuf* value = nullptr;
        lispEvaluate(expression, &value);
        const bool nil = value == nullptr || value->restype == RTNIL;
        if (value) acutRelRb(value);
        return nil;
    }
    static long number(const std::wstring& expression) {
        resbuf* value = nullptr;
        lispEvaluate(expression, &value);
        long n = -1;
        if (value && value->restype == RTSHORT) n = value->resval.rint;
        if (value && value->restype == RTLONG) n = value->resval.rlong;
        if (value) acutRelRb(value);
        return n;
    }
    // The page that "ZrvMxbPageBorder" names in the place; null when there is none.
    static AcDbObjectId pageBorder(int place) {
        wchar_t nth[64];
        swprintf(nth, 64, L"(nth %d ZrvMxbPageBorder)", place);
        resbuf* border = nullptr;
        lispEvaluate(nth, &border);
        AcDbObjectId id;
        if (border && border->restype == RTENAME) acdbGetObjectId(id, border->resval.rlname);
        if (border) acutRelRb(border);
        return id;
    }
};

TEST_F(LayoutCommandsTest, AutoLayoutPutsTheFramesStandardRowsAtItsBasePoint) {
    const CString header = writeHeaderDrawing(L"head_auto", 180, 10);
    WriteLayoutString(L"FileTitleMain", header);
    WriteLayoutString(L"FileTitleOther", header);
    const AcDbObjectId frame = addFrame({0, 0, 0});
    const double base[3] = {205, 60, 0}, second[3] = {205, 200, 0};
    setFrameData(frame, acutBuildList(1001, L"QDN_MXB_BASE", 1011, base, 1011, second, 0));
    const AcDbObjectIdArray rows = makeRows(3, {20, 250, 0});
    const double h = rowHeight(rows[0]), w = rowWidth(rows[0]);
    const AcDbObjectId line = addLine({5, 5, 0}, {6, 6, 0});

    // A number, or the only frame's neighbour, changes nothing.
    for (const wchar_t* call : {L"(ZRV_AutoTableRowLayout 5)", L"(ZRV_AutoTableRowLayout (handent \"0\"))"})
        EXPECT_TRUE(isNil(call)) << call;
    wchar_t call[128];
    swprintf(call, 128, L"(ZRV_AutoTableRowLayout (handent \"%ls\"))", GetHandleString(line).GetString());
    EXPECT_TRUE(isNil(call));
    EXPECT_EQ(HasDefaultTableLayout(frame), 1);  // the base record alone
    TableLayoutRecord record;
    ReadTableLayout(line, record);
    EXPECT_EQ(record.mode, -1);
    EXPECT_TRUE(lowerLeft(rows[0]).isEqualTo({20, 250, 0}));

    swprintf(call, 128, L"(ZRV_AutoTableRowLayout (handent \"%ls\"))", GetHandleString(frame).GetString());
    EXPECT_TRUE(isNil(call));
    ASSERT_EQ(ReadTableLayout(frame, record), 1);
    EXPECT_EQ(record.firstHeader, header);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(lowerLeft(rows[i]).isEqualTo(AcGePoint3d(205 - w, 70 + i * h, 0))) << "row " << i;
    ASSERT_EQ(headers().size(), 1u);  // the later header is erased in one column
    EXPECT_NEAR(headers()[0].max.x, 205, 1e-9);
    EXPECT_NEAR(headers()[0].min.y, 60, 1e-9);
}

TEST_F(LayoutCommandsTest, ThirtyRowsGoOnTwoPagesAndEmptyRowsFillTheSecond) {
    const CString page = writeHeaderDrawing(L"page_a4", 210, 297, false);
    WriteLayoutString(L"FileTitleMain_out", page);
    WriteLayoutString(L"FileTitleOther_out", page);
    WriteLayoutInt(L"AddEmptyRow", 1);
    const AcDbObjectIdArray rows = makeRows(30, {3000, 0, 0});
    const double h = rowHeight(rows[0]);
    AcDbObjectIdArray added;
    LayoutRowsOnPages(L"<标准>", rows, added, {0, 0, 0});
    EXPECT_EQ(added.length(), 25);
    EXPECT_EQ(number(L"ZrvMxbPage"), 2);
    EXPECT_EQ(number(L"(length ZrvMxbPageBorder)"), 2);
    // The page's base point is its lower-left corner: each page's column stands on its
    // left edge, as high as its rows need, downward; the next page beside it.
    EXPECT_TRUE(lowerLeft(rows[0]).isEqualTo(AcGePoint3d(0, 26 * h, 0)));
    EXPECT_TRUE(lowerLeft(rows[26]).isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(lowerLeft(rows[27]).isEqualTo(AcGePoint3d(210 + 100, 27 * h, 0)));
    EXPECT_EQ(rowBlock(added[0]).iShow, 31);
    EXPECT_TRUE(lowerLeft(added[0]).isEqualTo(AcGePoint3d(210 + 100, 24 * h, 0)));

    // Twenty-seven rows: one page, no empty rows.
    const AcDbObjectIdArray few = makeRows(27, {5000, 0, 0});
    LayoutRowsOnPages(L"<标准>", few, added, {1000, 0, 0});
    EXPECT_EQ(added.length(), 0);
    EXPECT_EQ(number(L"ZrvMxbPage"), 1);
}

TEST_F(LayoutCommandsTest, TheInstalledDrawingsGiveAHeaderWithItsTitlesAndAnExplodedPage) {
    const AcDbObjectId header =
        InsertHeaderDrawing(GetSupportFolderPart() + L"\\zrv_mxbhead.dwg", L"<标准>", 0, 1.0, false);
    ASSERT_FALSE(header.isNull());
    ASSERT_EQ(headers().size(), 1u);
    EXPECT_EQ(headers()[0].attributes, 8);
    EXPECT_NEAR(headers()[0].max.x - headers()[0].min.x, 180.0, 1e-9);

    lispEvaluate(L"(setq zidur_scale 2.0)");
    WriteLayoutString(L"FileTitleMain_out", L"图纸外第一段表头");
    WriteLayoutString(L"FileTitleOther_out", L"图纸外其余段表头");
    const AcDbObjectIdArray rows = makeRows(3, {3000, 0, 0});
    AcDbObjectIdArray added;
    LayoutRowsOnPages(L"<标准>", rows, added, {0, 0, 0});
    EXPECT_EQ(number(L"ZrvMxbPage"), 1);
    // The page was one title-block insert: exploded, the list names the title block.
    const AcDbObjectId titleBlock = pageBorder(0);
    ASSERT_FALSE(titleBlock.isNull());
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, titleBlock, AcDb::kForRead), Acad::eOk);
    resbuf* data = object->xData(L"QDN_TK_DATA");
    object->close();
    std::wstring scaleText;
    double scale = 0;
    for (resbuf* item = data; item; item = item->rbnext) {
        if (item->restype == 1000) scaleText = item->resval.rstring;
        if (item->restype == 1040) scale = item->resval.rreal;
    }
    acutRelRb(data);
    EXPECT_EQ(scaleText, L"1:2");
    EXPECT_DOUBLE_EQ(scale, 2.0);
}

// Every row, the empty ones too, stands inside the page it went on, whether the page
// drawing's base point is its lower-left corner (an A3 sheet) or the corner its rows hang
// from (the installed pages, which keep the places they always had).
TEST_F(LayoutCommandsTest, EveryRowStandsInsideItsPage) {
    lispEvaluate(L"(setq zidur_scale 1.0)");
    const CString sheet = writeHeaderDrawing(L"page_a3", 420, 297, false);
    struct Case {
        CString first, later;
        int direction;
    } const cases[] = {{sheet, sheet, 0}, {sheet, sheet, 1}, {L"图纸外第一段表头", L"图纸外其余段表头", 0}};
    WriteLayoutInt(L"FirstRow", 3);
    WriteLayoutInt(L"OtherRow", 3);
    WriteLayoutInt(L"AddEmptyRow", 1);
    for (const Case& c : cases) {
        WriteLayoutString(L"FileTitleMain_out", c.first);
        WriteLayoutString(L"FileTitleOther_out", c.later);
        WriteLayoutInt(L"Direction", c.direction);
        const AcDbObjectIdArray rows = makeRows(7, {3000, 0, 0});
        AcDbObjectIdArray added;
        LayoutRowsOnPages(L"<标准>", rows, added, {1000, 0, 0});
        ASSERT_EQ(number(L"ZrvMxbPage"), 3) << c.first.GetString();
        ASSERT_EQ(added.length(), 2);
        for (int j = 0; j < rows.length() + added.length(); ++j) {
            AcDbEntity* entity = nullptr;
            ASSERT_EQ(acdbOpenObject(entity, pageBorder(j / 3), AcDb::kForRead), Acad::eOk);
            AcDbExtents box;
            entity->getGeomExtents(box);
            entity->close();
            const TableRowParam p = rowBlock(j < rows.length() ? rows[j] : added[j - rows.length()]);
            for (const AcGePoint3d& corner : {p.ptBase0, p.ptBase1, p.ptBase2, p.ptBase3}) {
                EXPECT_GE(corner.x, box.minPoint().x - 1e-6) << c.first.GetString() << " row " << j;
                EXPECT_LE(corner.x, box.maxPoint().x + 1e-6) << c.first.GetString() << " row " << j;
                EXPECT_GE(corner.y, box.minPoint().y - 1e-6) << c.first.GetString() << " row " << j;
                EXPECT_LE(corner.y, box.maxPoint().y + 1e-6) << c.first.GetString() << " row " << j;
            }
        }
        if (c.direction == 0 && c.first != sheet) {
            // The installed page hangs its rows from its base point, 5 inside its upper
            // right corner, after the page's lower-left corner went to the point.
            const double h = rowHeight(rows[0]), w = rowWidth(rows[0]);
            EXPECT_TRUE(lowerLeft(rows[0]).isEqualTo(AcGePoint3d(1000 + 205 - w, 292 - h, 0)));
            EXPECT_TRUE(lowerLeft(rows[3]).isEqualTo(AcGePoint3d(1000 + 210 + 100 + 205 - w, 292 - h, 0)));
        }
    }
}

TEST_F(LayoutCommandsTest, ACancelledFirstPagePointPlacesNothing) {
    const AcDbObjectIdArray rows = makeRows(3, {3000, 0, 0});
    AcDbObjectIdArray added;
    currentTranscript().clear();
    EXPECT_EQ(LayoutRowsOnPagesInteractive(L"<标准>", rows, added), RTCAN);
    EXPECT_TRUE(lowerLeft(rows[0]).isEqualTo(AcGePoint3d(3000, 0, 0)));
    EXPECT_EQ(headers().size(), 0u);
    // Without page drawings the names are reported, and the rows still go down from the point.
    currentInputQueue().push(InputEntry::makePoint(0, 0));
    EXPECT_EQ(LayoutRowsOnPagesInteractive(L"<标准>", rows, added), RTNORM);
    EXPECT_NE(currentTranscript().text().find(L"未找到文件 .dwg"), std::wstring::npos);
    EXPECT_TRUE(lowerLeft(rows[0]).isEqualTo(AcGePoint3d(-rowWidth(rows[0]), -rowHeight(rows[0]), 0)));
}

}  // namespace
