// One drawing's rows and borders as the multi-drawing summary reads them: border titles,
// the border of each row (none, one, two overlapping borders), the order by part number,
// the classes, the older rows' numbers and cells, and the selection of rows.
#include "partlist/summaries/drawing_rows.h"

#include <gtest/gtest.h>

#include "partlist/extraction/extraction_test_fixture.h"
#include "win/code_pages.h"

namespace {

// Checks the reading of a drawing at two levels. The plain functions for titles and older rows are
// called directly with short text lists, while the fixture builds drawings with frames and rows,
// saves them and reads them back through CDwgTable. Rows are told apart by a short name in their
// 名称 column, so an expected order is written as one line of names. The positions of the rows
// relative to the frames decide which border each should get.
CStringArray Texts(std::initializer_list<const wchar_t*> items) {
    CStringArray texts;
    for (const wchar_t* item : items) texts.Add(item);
    return texts;
}

// The cases cover the order of the two keys, an unrelated key between them, texts without a usable
// value, blanks inside a value, which stay, and an empty list.
TEST(DrawingRows, BorderTitlesJoinNameAndNumberInTheirOrder) {
    struct Case {
        std::initializer_list<const wchar_t*> texts;
        const wchar_t* title;
    } cases[] = {
        {{L"图样代号 A-01", L"图样名称 轴"}, L"A-01(轴)"},
        {{L"图样名称 轴", L"设计 张", L"图样代号 A-01"}, L"轴(A-01)"},
        {{L"图样名称", L"图样名称    ", L" 图样代号 X"}, L"<未命名图纸>"},  // no value, or a blank first
        {{L"图样名称  齿轮 轴 "}, L"齿轮 轴"},
        {{}, L"<未命名图纸>"},
    };
    for (const Case& c : cases) EXPECT_EQ(BorderTitle(Texts(c.texts)), CString(c.title)) << winWideToUtf8(c.title);
}

TEST(DrawingRows, OlderRowsTakeTheLastNumberThatReads) {
    const CStringArray headers = Texts({L"序号", L"名称", L"序号"});
    EXPECT_EQ(OlderRowDetail(headers, Texts({L"3", L"轴"})), CString(L"{[序号]|3}{[名称]|轴}"));
    // The last 序号 column wins when it reads: 7.9 is truncated to 7, not rounded to 8. In the next
    // check "x" does not read, so the 3 of the first column remains.
    EXPECT_EQ(OlderRowNumber(headers, Texts({L"3", L"轴", L"7.9"})), 7);
    EXPECT_EQ(OlderRowNumber(headers, Texts({L"3", L"轴", L"x"})), 3);
    EXPECT_EQ(OlderRowNumber(Texts({L"名称"}), Texts({L"轴"})), 0) << "no 序号 column";
}

class DrawingRowsTest : public ExtractionTest {
protected:
    // Adds a row whose single named value is its 名称, the mark by which Names() recognises it
    // later.
    AcDbObjectId row(int number, const wchar_t* className, AcGePoint3d at, const wchar_t* name) {
        return addRowWithValues(number, className, {{L"名称", name}}, at);
    }
    static std::wstring Names(const CStringArray& details) {
        std::wstring names;
        for (int i = 0; i < details.GetSize(); ++i) {
            // The search text "[名称]|" is five characters long, so the value starts at at + 5 and
            // runs to the next bar.
            const int at = details[i].Find(L"[名称]|");
            names += details[i].Mid(at + 5, details[i].Find(L'|', at + 5) - at - 5).GetString();
            names += L" ";
        }
        return names;
    }
};

// Two frames overlap, and the rows lie in the first, in the second, in both and in neither. They
// are added out of number order, with the number 2 used twice, so assignment and sorting are
// tested together.
TEST_F(DrawingRowsTest, RowsGoToTheFirstBorderHoldingThemInPartNumberOrder) {
    const AcDbObjectId first = addFrame({0, 0, 0}, L"*Model_Space", {L"图样代号 A-01", L"图样名称 轴"});
    addFrame({100, 0, 0}, L"*Model_Space", {L"图样名称 盖"});
    row(3, L"A", {150, 100, 0}, L"c");  // in both: the first border
    row(1, L"AB", {250, 100, 0}, L"a");  // in the second only
    row(2, L"A", {500, 100, 0}, L"b");   // in none
    row(-1, L"A", {50, 100, 0}, L"n");   // sorts after every positive number
    row(2, L"<标准>", {50, 50, 0}, L"b2");
    const CString path = saveDrawing("two_borders.dwg");
    CDwgTable table;
    ASSERT_EQ(table.ReadDrawing(path), 0);
    EXPECT_EQ(table.m_path, path);
    ASSERT_EQ(table.m_borderTitles.GetSize(), 2);
    EXPECT_EQ(table.m_borderTitles[0], CString(L"A-01(轴)"));
    EXPECT_EQ(table.m_borderTitles[1], CString(L"盖"));
    const CString firstHandle = table.m_borderHandles[0], secondHandle = table.m_borderHandles[1];
    wchar_t handle[32];
    first.handle().getIntoAsciiBuffer(handle);
    EXPECT_EQ(firstHandle, CString(handle));

    CStringArray details;
    EXPECT_EQ(table.SelectRows(L"", L"0", details), 5);
    // The two rows numbered 2 stay in the order they were added, b before b2, and -1 comes last.
    EXPECT_EQ(Names(details), L"a b b2 c n ") << "numbers ascending, equal ones in drawing order";
    EXPECT_EQ(table.m_rowBorders[1], CString(L"0")) << "outside every border";
    table.SelectRows(L"", firstHandle, details);
    // Row c lies in both frames and appears here, as the first border takes it.
    EXPECT_EQ(Names(details), L"b2 c n ");
    table.SelectRows(L"a", secondHandle, details);
    // Row c has class A and also lies in the second frame, but it already belongs to the first, so
    // this selection is empty.
    EXPECT_EQ(Names(details), L"") << "class A has no row in the second border only";
    table.SelectRows(L"ab", L"0", details);
    EXPECT_EQ(Names(details), L"a ") << "classes compare without case";
    ASSERT_EQ(table.m_classes.GetSize(), 3);
    // The classes are listed in the order of the sorted rows: AB comes first through row 1,
    // although an A row was added before it.
    EXPECT_EQ(table.m_classes[0] + L"," + table.m_classes[1] + L"," + table.m_classes[2], CString(L"AB,A,<标准>"))
        << "a class that is a prefix of another is listed too";
}

TEST_F(DrawingRowsTest, OneBorderOrNoneLeavesEveryRowWithoutBorder) {
    addFrame({0, 0, 0}, L"*Model_Space", {L"设计 张"});
    row(1, L"", {50, 50, 0}, L"a");
    CDwgTable table;
    ASSERT_EQ(table.ReadDrawing(saveDrawing("one_border.dwg")), 0);
    ASSERT_EQ(table.m_borderTitles.GetSize(), 1);
    EXPECT_EQ(table.m_borderTitles[0], CString(L"<未命名图纸>"));
    // The row lies inside the only frame and still gets "0", because borders are assigned from two
    // upwards.
    EXPECT_EQ(table.m_rowBorders[0], CString(L"0"));
    EXPECT_EQ(table.m_rowClasses[0], CString()) << "a current row's class as stored";

    // The open drawing is read from its own database, which stays.
    const CString open = saveDrawing("open.dwg");
    ASSERT_EQ(table.ReadDrawing(open), 0);
    EXPECT_EQ(table.m_rowDetails.GetSize(), 1);
    EXPECT_EQ(table.ReadDrawing(open), 0) << "still there after the first read";

    // Reads into the same table that held a row before: the failed opening returns 3 and also
    // leaves no old rows behind.
    EXPECT_EQ(table.ReadDrawing(winPathFromNative((installCopy / "missing.dwg").string()).c_str()), 3);
    EXPECT_EQ(table.m_rowDetails.GetSize(), 0);
}

}  // namespace
