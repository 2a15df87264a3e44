// The drawings-to-database dialog and its store: the texts balloons show (styles, number
// formats, style-7 formulas), a drawing read into DoRevTableDwg.mdb (frames named by
// their drawing number or position, balloons by frame and class, a quoted value kept),
// what the dialog shows and hands back, and its picture.
#include "partlist/extraction/drawing_database_store.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "mfc/cdatabase.h"
#include "mfc/crecordset.h"
#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "partlist/extraction/drawing_database_dialog.h"
#include "win/full_disk_folder.h"
#include "partlist/extraction/extraction_test_fixture.h"
#include "win/code_pages.h"

namespace {

// Checks the store from two sides. Tables of cases compare the balloon text functions with
// expected strings, using parameters built in memory. The fixture's tests draw frames and
// balloons, save drawings, and drive the real dialog with queued input, which must be complete
// before DoModal because that call returns only when the dialog closes. They then compare the
// dialog's result members and the table rows, which are read over a separate connection.
DoRevParam Balloon(const wchar_t* detail, int style, const wchar_t* format = L"", const wchar_t* flag = L"0",
                   const wchar_t* className = L"<标准>") {
    DoRevParam p;
    p.sDoRevDetail = detail;
    p.iDoRevStyle = style;
    p.sDoRevFormat = format;
    p.sFlag = flag;
    p.sClassName = className;
    return p;
}

// Adds to the extraction fixture a balloon with free detail and class, and a reader for the
// database the dialog writes.
class DrawingDatabaseTest : public ExtractionTest {
protected:
    void SetUp() override {
        ExtractionTest::SetUp();
        // Both are reached through global functions, so input or messages left from earlier would
        // otherwise reach this test's dialog or its checks.
        currentInputQueue().clear();
        currentTranscript().clear();
    }
    // Makes an ordinary balloon first and then replaces its detail and class, so the other
    // parameters, such as the base point that decides its frame, stay as made.
    AcDbObjectId balloonAt(const CString& detail, const CString& className, AcGePoint3d at) {
        const AcDbObjectId id = makeBalloon(L"序号=1", at, {at.x + 20, at.y + 20, 0});
        CZRVDimEntity* balloon = nullptr;
        acdbOpenObject(balloon, id, AcDb::kForWrite);
        DoRevParam p;
        // Read before writing: SetDoRevParam takes the whole block, and a fresh one would lose the
        // position and style.
        balloon->GetDoRevParam(p);
        p.sDoRevDetail = detail;
        p.sClassName = className;
        balloon->SetDoRevParam(p);
        // The balloon is open for writing and must be closed before the drawing is read or saved.
        balloon->close();
        return id;
    }
    // The rows of a query on the copy's DoRevTableDwg.mdb, read straight through the
    // SQLite driver, each row's columns joined by "|" (NULL as "~").
    std::vector<std::wstring> rows(const wchar_t* query) {
        CDatabase db;
        const std::wstring connect = L"DRIVER={SQLite3};Database=" + winUtf8ToWide((support() / "DoRevTableDwg.mdb").string()) + L";";
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void.
        EXPECT_TRUE(db.OpenEx(connect.c_str(), CDatabase::noOdbcDialog));
        CRecordset set(&db);
        std::vector<std::wstring> found;
        // A query that does not open gives no rows, which then differs from the rows a test
        // expects.
        if (!set.Open(CRecordset::forwardOnly, query)) return found;
        for (; !set.IsEOF(); set.MoveNext()) {
            std::wstring row;
            for (short c = 0; c < set.GetODBCFieldCount(); ++c) {
                CDBVariant v;
                set.GetFieldValue(c, v);
                if (c) row += L"|";
                // NULL has its own mark so that a test can tell it from an empty string.
                if (v.m_dwType == DBVT_NULL) row += L"~";
                else if (v.m_dwType == DBVT_LONG) row += std::to_wstring(v.m_lVal);
                else if (v.m_dwType == DBVT_STRING || v.m_dwType == DBVT_WSTRING) row += v.m_pstring->GetString();
                else row += L"?";
            }
            found.push_back(row);
        }
        return found;
    }
};

}  // namespace

// The style-7 case runs the whole path. Group 3 resolves to "轴(3)" and "A1", joined by a bar;
// group 4 has quantity 1, so its bracket goes and "套" remains. The two cases with -7 differ only
// in format length, which decides whether zeros come to stand before the minus sign.
TEST(BalloonTexts, WhatEachStyleShows) {
    struct Case {
        const char* what;
        DoRevParam param;
        const wchar_t* texts;
    } cases[] = {
        {"prefix, number, suffix", Balloon(L"{7|0|A|B|}{8|1|X|Y|}", 1), L"{A7B}{X}"},
        {"the class in front with the flag", Balloon(L"{7|0|||}", 1, L"", L"1", L"件"), L"{件7}"},
        {"the standard class never", Balloon(L"{7|0|||}", 1, L"", L"1", L"<标准>"), L"{7}"},
        {"zeros up to the format", Balloon(L"{7|0|||}", 1, L"000"), L"{007}"},
        {"a negative number shows nothing", Balloon(L"{-7|0|A||}", 1, L"00"), L"{}"},
        {"zeros put in front of a negative number", Balloon(L"{-7|0|A||}", 1, L"000"), L"{A0-7}"},
        {"styles 5 and 6 show the number", Balloon(L"{-7|0|A||}{3|1|B||}", 5), L"{-7}{3}"},
        {"a group without bars", Balloon(L"{9}", 1), L"{9}"},
        {"style 7 formulas", Balloon(L"{3|0|=[名称]([数量])|=[代号]|[名称]=轴@@[数量]=3@@[代号]=A1}{4|0|=[名称]([数量])||[名称]=套@@[数量]=1}", 7),
         L"{轴(3)|A1}{套}"},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message. As the check below is not fatal, the remaining
        // cases still run.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BuildBalloonTexts(c.param), CString(c.texts));
    }
}

// Besides the results, these cases show that the loop ends: "[" without "]" and a value that
// contains its own placeholder would keep a repeated search going. The first and third differ in
// the last flag, which decides whether the open bracket left by the dropped quantity is removed.
TEST(BalloonTexts, FormulaResolutionEnds) {
    struct Case {
        const char* what;
        const wchar_t *text, *columns;
        bool before;
        const wchar_t* result;
    } cases[] = {
        {"quantity 0 goes with its bracket", L"=[名称]([数量])", L"[名称]=轴@@[数量]=0", true, L"轴"},
        {"an empty quantity too", L"=[名称]([数量])", L"名称=轴", true, L"轴"},
        {"after the number the ( stays", L"=[名称]([数量])", L"名称=轴", false, L"轴("},
        {"NULL reads empty, unknown names give nothing", L"=[名称]-[材料]", L"[名称]=NULL", false, L"-"},
        {"a [ without ] ends it", L"=[名称] [长", L"[名称]=轴", false, L"轴 [长"},
        {"a value holding its own placeholder is put in once", L"=[名称]", L"[名称]=[名称]x", false, L"[名称]x"},
        {"every occurrence", L"=[名称]/[名称]", L"[名称]=轴", false, L"轴/轴"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ResolveBalloonFormula(c.text, c.columns, c.before), CString(c.result));
    }
}

TEST_F(DrawingDatabaseTest, ADrawingIsStoredAndShownByFrameAndClass) {
    // One frame has the 图样代号 field and the other lacks it, so both ways of naming a frame are
    // covered.
    addFrame({0, 0, 0}, L"*Model_Space", {L"图样代号 AB-123", L"材料 45"});
    addFrame({300, 0, 0}, L"*Model_Space", {L"图样名称 盖"});
    // Number 2 is written before number 1, so the order of storing and the order of showing
    // differ. The quote in O'Neil would end a string literal if values were pasted into the SQL
    // text.
    balloonAt(L"{2|0|||[名称]=O'Neil@@[数量]=2|}{1|0|||[名称]=轴|}", L"", {50, 50, 0});
    // Lies in the second frame. Group 4 has an empty column field, which must still leave a row.
    balloonAt(L"{3|0|||[名称]=套|}{4|0|||}", L"A", {350, 50, 0});
    balloonAt(L"{5|0|||[名称]=外|}", L"", {900, 900, 0});  // outside both: frame 0
    const CString path = saveDrawing("part.dwg");
    CDLGDispDoRevFromDwg dialog;
    const std::string shot = std::string(std::getenv("SUITE_BINARY_DIR")) + "/drawing_database_dialog.png";
    // Entries are used in order: the path follows the click on 388 because that click opens the
    // file choice. The focus "1,1" picks the row that OK hands back.
    for (const InputEntry& a : {Action(L"click", L"388"), InputEntry::makeText(path.GetString()),
                                Action(L"select", L"390", L"AB-123"), Action(L"focus", L"101", L"1,1"),
                                Action(L"picture", L"", winUtf8ToWide(shot).c_str()), Action(L"click", L"IDOK")})
        currentInputQueue().push(a);
    // Fatal, because the result members are filled only when OK goes through.
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strResultFrame, CString(L"AB-123"));
    // Row 1 holds number 1 although number 2 was stored first, since the grid is ordered by
    // DoRevOrder.
    EXPECT_EQ(dialog.m_strResultNumber, CString(L"1"));
    // Number 1 has no quantity, but number 2 in the same class brings in that column, so the cell
    // is handed back blank.
    EXPECT_EQ(dialog.m_strResultFields, CString(L"名称=轴|数量="));
    EXPECT_EQ(dialog.m_strFileName, path);

    EXPECT_EQ(rows(L"SELECT FileName FROM FileDwg"), std::vector<std::wstring>{path.GetString()});
    EXPECT_EQ(rows(L"SELECT BorderID, FieldName, FieldValue, Field_NamePaper FROM BorderDetail ORDER BY BorderID, FieldName"),
              (std::vector<std::wstring>{L"0|图样代号|AB-123|AB-123", L"0|材料|45|AB-123", L"1|图样名称|盖|<图框2>"}));
    // Two pairs joined by "@@" make the rows 1 and 2 of one number. Row 5 is the group without
    // columns, and row 6 the balloon outside both frames, which falls to frame 0. An empty class
    // is stored as the standard one.
    EXPECT_EQ(rows(L"SELECT ID, BorderID, DoRev, ClassName, FieldName, FieldValue, DoRevOrder FROM TableRowDetail ORDER BY ID"),
              (std::vector<std::wstring>{L"1|0|2|<标准>|名称|O'Neil|2", L"2|0|2|<标准>|数量|2|2", L"3|0|1|<标准>|名称|轴|1",
                                         L"4|1|3|A|名称|套|3", L"5|1|4|A|~|~|4", L"6|0|5|<标准>|名称|外|5"}));

    // The next opening shows the last drawing at once; the quoted value round-trips.
    CDLGDispDoRevFromDwg again;
    // No drawing is chosen this time, so the data must come from the refresh in OnInitDialog.
    for (const InputEntry& a : {Action(L"select", L"390", L"AB-123"), Action(L"focus", L"101", L"2,1"), Action(L"click", L"IDOK")})
        currentInputQueue().push(a);
    ASSERT_EQ(again.DoModal(), IDOK);
    EXPECT_EQ(again.m_strResultNumber, CString(L"2"));
    EXPECT_EQ(again.m_strResultFields, CString(L"名称=O'Neil|数量=2"));
}

// A drawing that cannot be stored (the database's disk is full) is told by the dialog,
// and the database keeps the drawing it held.
TEST_F(DrawingDatabaseTest, ADrawingNotStoredOnAFullDiskIsTold) {
    namespace fs = std::filesystem;
    addFrame({0, 0, 0}, L"*Model_Space", {L"图样代号 AB-123"});
    balloonAt(L"{1|0|||[名称]=轴|}", L"", {50, 50, 0});
    // The two drawings have the same content, so the path in FileDwg is what tells which one the
    // database holds.
    const CString first = saveDrawing("first.dwg"), second = saveDrawing("second.dwg");
    // Each call makes a new dialog and with it a new connection, so the second read opens the
    // database at its new place.
    const auto read = [&](const CString& path) {
        CDLGDispDoRevFromDwg dialog;
        for (const InputEntry& a : {Action(L"click", L"388"), InputEntry::makeText(path.GetString()), Action(L"click", L"IDCANCEL")})
            currentInputQueue().push(a);
        dialog.DoModal();
    };
    // Stores a drawing while there is still room, giving the database content that can be lost.
    read(first);
    // The database moves onto a disk of its own, reached from where it was.
    FullDiskFolder disk;
    const fs::path database = support() / "DoRevTableDwg.mdb", moved = fs::path(disk.native()) / "DoRevTableDwg.mdb";
    // Copying and removing works between file systems, where a rename would fail.
    fs::copy_file(database, moved);
    fs::remove(database);
    // The link keeps the old path valid, so the dialog finds the database without knowing of the
    // move.
    fs::create_symlink(moved, database);
    // Filled only after the copy, which itself needs room. Where a disk cannot be filled the test
    // is skipped and not failed.
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    SCOPED_TRACE(disk.way());
    // Drops what the first read left, so a message found below comes from the second.
    currentTranscript().clear();
    read(second);
    const std::wstring said = currentTranscript().text();
    // Compares the title, the path and the fixed words, but not the reason, which is the
    // database's own wording.
    EXPECT_NE(said.find(L"[提示] 图纸" + std::wstring(second.GetString()) + L"未能存入数据库"), std::wstring::npos)
        << winWideToUtf8(said);
    // The old path is still there, so the deletes that open the second store left no trace.
    EXPECT_EQ(rows(L"SELECT FileName FROM FileDwg"), std::vector<std::wstring>{first.GetString()});
}

TEST_F(DrawingDatabaseTest, ADrawingWithoutFramesKeepsTheDialogOpenOnOk) {
    balloonAt(L"{1|0|||[名称]=轴|}", L"", {50, 50, 0});
    const CString path = saveDrawing("noframes.dwg");
    CDLGDispDoRevFromDwg dialog;
    // OK is clicked before Cancel. With no frame selected OnOK returns early, so the dialog is
    // still there to take the Cancel.
    for (const InputEntry& a : {Action(L"click", L"388"), InputEntry::makeText(path.GetString()), Action(L"click", L"IDOK"),
                                Action(L"click", L"IDCANCEL")})
        currentInputQueue().push(a);
    // IDCANCEL proves the point: had OK closed the dialog, the result would be IDOK.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(rows(L"SELECT COUNT(*) FROM BorderDetail"), std::vector<std::wstring>{L"0"});
    // The balloon is stored even without a frame, under BorderID 0, which FrameOf gives when there
    // are fewer than two frames.
    EXPECT_EQ(rows(L"SELECT BorderID, DoRev FROM TableRowDetail"), std::vector<std::wstring>{L"0|1"});
}
