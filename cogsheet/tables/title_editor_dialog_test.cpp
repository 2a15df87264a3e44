// The title-block record editor (dialog 233) in the process: the record pairs of a file
// (an odd tail completed, nameless records dropped) in the grid and written back by OK, a
// missing file's five empty rows with an empty first line, the paper size default of the
// record "图幅", the remembered contents newest first, and the take-over of another
// drawing's fields through Zrv_GetBorderFromTableRow (a LISP stand-in here), refused for a
// drawing open in the host and without effect when nothing answers.
#include "cogsheet/tables/title_editor_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ads/input_queue.h"
#include "cogsheet/controls/cogsheet_test_paths.h"
#include "draftlib/profile_settings.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "lisp/lisp_engine.h"
#include "mfc/dialog_actions.h"
#include "mfc/window_painter.h"
#include "win/code_pages.h"
#include "win/file_system.h"

namespace {

// Drives the real dialog as a modeless window, so that each test can act on it and then look at
// the grid, the written file or the transcript. Every test works in a folder of its own, with
// record and settings files placed there before the dialog opens, because start-up reads them.
// Actions go through applyDialogAction, while file choices wait in the input queue that the file
// dialog reads. The flag, the queue and the documents are shared by the process, so set-up and
// tear-down reset them.
class TitleEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        acDocManager->createDocument(L"Drawing1.dwg");
        // The running test's name makes the folder unique, and removing it first discards files
        // left by an earlier run.
        folder = PictureFolder() / "title_editor" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        g_nTitleTakeFlag = 0;
    }
    void TearDown() override {
        // Some tests destroy the window themselves, hence the check of the handle.
        if (dialog.m_hWnd) dialog.DestroyWindow();
        currentInputQueue().clear();
        acDocManager->destroyAllDocuments();
    }
    CString Path(const char* name) const { return winPathFromNative((folder / name).string()).c_str(); }
    // Converts to the ANSI code page for the editor's text reading, and the binary mode keeps each
    // \r\n exactly as the test spells it.
    void Write(const char* name, const std::string& utf8) const {
        std::ofstream(folder / name, std::ios::binary) << winWideToAnsi(winUtf8ToWide(utf8));
    }
    std::string Read(const char* name) const {
        std::ifstream in(folder / name, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return winWideToUtf8(winAnsiToWide(bytes.str()));
    }
    void Open(const char* file) {
        dialog.m_strCaption = L"数据处理";
        dialog.m_strRecordFile = Path(file);
        // Set before Create; left empty, it would make OnInitDialog fall back to the module's own
        // settings file.
        dialog.m_strCfgFile = Path("trev.cfg");
        ASSERT_TRUE(dialog.Create(IDD_DLG_TITLE));
        dialog.ShowWindow(SW_SHOW);
    }
    void Act(const wchar_t* verb, const std::wstring& target, const std::wstring& value = L"") {
        applyDialogAction(&dialog, InputEntry::makeDialogAction(verb, target, value));
    }
    // Gives number, name and content as one text, such as "1 名称=齿轮".
    std::wstring Row(int r) const {
        return std::wstring(dialog.m_pGrid->GetItemText(r, 0).GetString()) + L" " + dialog.m_pGrid->GetItemText(r, 1).GetString() +
               L"=" + dialog.m_pGrid->GetItemText(r, 2).GetString();
    }
    std::filesystem::path folder;
    CDlgTitle dialog;
};

TEST_F(TitleEditorTest, RecordPairsShowAndOkWritesThemBack) {
    // Six lines: the first line, 名称 with 齿轮, an empty name with 丢弃, and 图号 without content.
    // Loading adds a seventh, empty line and drops the nameless pair, which leaves two records
    // and, with the headings, three rows.
    Write("title.dat", "第一行\r\n名称\r\n齿轮\r\n\r\n丢弃\r\n图号\r\n");
    Open("title.dat");
    ASSERT_EQ(dialog.m_pGrid->GetRowCount(), 3) << "the nameless pair is dropped";
    EXPECT_EQ(Row(1), L"1 名称=齿轮");
    EXPECT_EQ(Row(2), L"2 图号=") << "an odd tail gets an empty content";
    EXPECT_EQ(dialog.m_pGrid->GetFixedColumnCount(), 2);
    EXPECT_TRUE(renderWindowToPng(dialog.m_hWnd, (PictureFolder() / "dialog_233.png").string()));
    EXPECT_FALSE(dialog.GetDlgItem(IDC_TITLE_TAKE)->IsWindowVisible()) << "flag 0";
    Act(L"key", L"", L"Enter");
    EXPECT_FALSE(dialogHasEnded(dialog.m_hWnd));
    // The value reads as row, column and then the text for that cell.
    Act(L"set", L"5555", L"2,2 ZRV-01");
    Act(L"click", L"IDOK");
    ASSERT_TRUE(dialog.m_result.has_value());
    EXPECT_EQ(Read("title.dat"), "第一行\r\n名称\r\n齿轮\r\n图号\r\nZRV-01\r\n");
    // The first line plus two pairs.
    EXPECT_EQ(dialog.m_result->size(), 5u);
}

TEST_F(TitleEditorTest, AMissingFileGivesFiveEmptyRowsAndNoEarlierFirstLine) {
    // A leftover in the global that loading must clear even though the file does not exist.
    g_strTitleFirstLine = L"上次的第一行";
    Open("none.dat");
    // The heading row plus the initial m_nRecordCount of 5.
    EXPECT_EQ(dialog.m_pGrid->GetRowCount(), 6);
    Act(L"click", L"IDOK");
    ASSERT_TRUE(dialog.m_result.has_value());
    EXPECT_EQ((*dialog.m_result)[0], L"");
    std::string lines;
    for (int i = 0; i < 11; ++i) lines += "\r\n";  // the first line, then five empty names and contents
    EXPECT_EQ(Read("none.dat"), lines);
}

TEST_F(TitleEditorTest, ThePaperSizeFillsAnEmptyFirstRecordOfItsName) {
    // Has to be in the settings file before Open, since the paper size is read once, during
    // start-up.
    WriteProfileString(Path("trev.cfg"), L"绘制图框", L"TfFlag", L"A3");
    Write("title.dat", "x\r\n图号\r\n\r\n图幅\r\n\r\n图幅\r\n\r\n");
    Open("title.dat");
    EXPECT_EQ(Row(1), L"1 图号=");
    EXPECT_EQ(Row(2), L"2 图幅=A3");
    EXPECT_EQ(Row(3), L"3 图幅=") << "only the first row of the name";
    dialog.DestroyWindow();
    Write("kept.dat", "x\r\n图幅\r\nA1\r\n");
    // A second dialog checks the other case: the settings still say A3, but the record already has
    // A1 and must keep it.
    CDlgTitle second;
    second.m_strRecordFile = Path("kept.dat");
    second.m_strCfgFile = Path("trev.cfg");
    ASSERT_TRUE(second.Create(IDD_DLG_TITLE));
    EXPECT_EQ(second.m_pGrid->GetItemText(1, 2), L"A1");
    second.DestroyWindow();
}

TEST_F(TitleEditorTest, RememberedContentsComeNewestFirstForTheirRow) {
    Write("title.dat", "x\r\n名称\r\n\r\n图号\r\n\r\n");
    // The keys carry the row and then a running number in which the higher one is newer, so row 2
    // should offer 新 ahead of 旧.
    WriteProfileString(Path("trev.cfg"), L"title", L"RecTxt2-1", L"旧");
    WriteProfileString(Path("trev.cfg"), L"title", L"RecTxt2-2", L"新");
    Open("title.dat");
    dialog.m_pGrid->SetFocusCell(2, 2);
    // Starting the edit sends the notification on which the dialog loads the row's list, so the
    // in-place editor should be a combo box.
    dialog.m_pGrid->EditCell(2, 2);
    CComboBox* list = dynamic_cast<CComboBox*>(dialog.m_pGrid->GetInPlaceEditor());
    ASSERT_NE(list, nullptr);
    CString first;
    list->GetLBText(0, first);
    EXPECT_EQ(first, L"新");
    dialog.m_pGrid->EndEditing();
    // The first blank separates the cell from its text; the second belongs to the text, which is
    // therefore " 第三 ".
    Act(L"set", L"5555", L"1,2  第三 ");
    CString value;
    EXPECT_EQ(ReadProfileString(Path("trev.cfg"), L"title", L"RecTxt1-1", value), 0);
    EXPECT_EQ(value, L"第三") << "trimmed, under row 1";
    EXPECT_EQ(dialog.m_pGrid->GetItemText(1, 2), L" 第三 ") << "the cell keeps its text";
}

TEST_F(TitleEditorTest, TheTakeOverFillsTheNamedRowsUnlessTheDrawingIsOpen) {
    Write("title.dat", "x\r\n名称\r\n\r\n图号\r\n\r\n");
    const CString other = Path("other.dwg");
    // Must precede Open, because the button's visibility is decided in OnInitDialog.
    g_nTitleTakeFlag = 1;
    Open("title.dat");
    EXPECT_TRUE(dialog.GetDlgItem(IDC_TITLE_TAKE)->IsWindowVisible());
    // Nothing answers: the grid stays, no message.
    currentInputQueue().push(InputEntry::makeText(other.GetString()));
    Act(L"click", L"251");
    EXPECT_EQ(Row(1), L"1 名称=");

    // The answer holds a doubled separator and a name the grid lacks, so both skipping rules of
    // TakeFields are exercised.
    ASSERT_EQ(lispEvaluate(L"(defun Zrv_GetBorderFromTableRow (path) (list \"名称=A||图号=B|无此=Z\"))"), RTNORM);
    // Opening a document under the chosen path provokes the refusal; it is destroyed below so that
    // the same choice then succeeds.
    AcApDocument* open = acDocManager->createDocument(other.GetString());
    currentInputQueue().push(InputEntry::makeText(other.GetString()));
    Act(L"click", L"251");
    EXPECT_NE(currentTranscript().text().find(L"此文件正在被使用，请先关闭文件在执行此操作。"), std::wstring::npos);
    EXPECT_EQ(Row(1), L"1 名称=");
    acDocManager->destroyDocument(open);

    currentInputQueue().push(InputEntry::makeText(other.GetString()));
    Act(L"click", L"251");
    EXPECT_EQ(Row(1), L"1 名称=A");
    EXPECT_EQ(Row(2), L"2 图号=B");
    // Unbinds the function so that later tests in this process again find nothing to answer.
    lispEvaluate(L"(setq Zrv_GetBorderFromTableRow nil)");
}

}  // namespace
