// The record-text editor (dialog 234) in the process: the records of a data file in the
// grid with their slides, the value history offered newest first (from the list only for a
// flagged record) and extended at the end of an edit, a distance measured into a cell,
// Enter swallowed, and OK writing the lines back (a missing file gives the placeholder rows).
#include "cogsheet/tables/record_editor_dialog.h"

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
#include "mfc/dialog_actions.h"
#include "mfc/window_painter.h"
#include "win/code_pages.h"
#include "win/file_system.h"

namespace {

// Drives the real dialog without a modal loop: a test writes rec.dat, opens the window, acts on it
// by control id and then checks cells, the global lists, m_result or the bytes of the file. The
// fixture gives each test its own folder and settings file, so histories and data do not mix. Text
// goes through the ANSI code page in both directions, as the editor's files are ANSI while the
// expectations are UTF-8. Points for a measurement have to be queued before the notification that
// asks for them.
class RecordEditorTest : public ::testing::Test {
protected:
    // The folder bears the test's name and is emptied first, so a rec.dat from an earlier run
    // cannot stand in for a missing file. The drawing is created for the point prompts.
    void SetUp() override {
        acDocManager->createDocument(L"Drawing1.dwg");
        folder = PictureFolder() / "record_editor" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "Init" / "Sld");
        cfg = Wide(folder / "trev.cfg");
    }
    // OK may already have destroyed the window, hence the check. Input left in the queue would
    // otherwise answer a prompt of the next test.
    void TearDown() override {
        if (dialog.m_hWnd) dialog.DestroyWindow();
        currentInputQueue().clear();
        acDocManager->destroyAllDocuments();
    }
    static CString Wide(const std::filesystem::path& path) { return winPathFromNative(path.string()).c_str(); }
    // Binary mode keeps the \r\n in the literals exactly as written.
    void WriteData(const std::string& utf8) {
        std::ofstream(folder / "rec.dat", std::ios::binary) << winWideToAnsi(winUtf8ToWide(utf8));
    }
    // Reads in binary too, so the comparisons cover the line ends OK wrote.
    std::string DataFile() const {
        std::ifstream in(folder / "rec.dat", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return winWideToUtf8(winAnsiToWide(bytes.str()));
    }
    void Open() {
        dialog.m_strCaption = L"记录";
        dialog.m_strDataFile = Wide(folder / "rec.dat");
        dialog.m_strInitFolder = Wide(folder / "Init");
        dialog.m_strDefaultSlide = dialog.m_strInitFolder + L"\\Sld\\welcom.sld";
        dialog.m_strSlide = dialog.m_strDefaultSlide;
        ASSERT_TRUE(dialog.Create(IDD_DLG_INIT));
        // Has to come after Create, because OnInitDialog sets this member to the regular settings
        // file. That is early enough, as the histories are first read when an edit begins.
        dialog.m_strCfgFile = cfg;
        dialog.ShowWindow(SW_SHOW);
    }
    // The target is a control id as text, "5555" being the grid. For a cell the value starts with
    // "row,column", and the text to enter follows after a blank: "2,2 33" puts 33 into row 2,
    // column 2.
    void Act(const wchar_t* verb, const std::wstring& target, const std::wstring& value = L"") {
        applyDialogAction(&dialog, InputEntry::makeDialogAction(verb, target, value));
    }
    std::wstring Cell(int row, int column) const { return dialog.m_pGrid->GetItemText(row, column).GetString(); }
    // Sends the dialog what the grid would send for its focus cell, so a handler can be run
    // without mouse input.
    void Notify(UINT code) {
        NM_GRIDVIEW item{};
        item.hdr = {dialog.m_pGrid->m_hWnd, IDC_INIT_GRID, code};
        item.iRow = dialog.m_pGrid->GetFocusCell().row;
        item.iColumn = dialog.m_pGrid->GetFocusCell().col;
        dialog.SendMessage(WM_NOTIFY, IDC_INIT_GRID, reinterpret_cast<LPARAM>(&item));
    }
    std::filesystem::path folder;
    CString cfg;
    CDlgInit dialog;
};

TEST_F(RecordEditorTest, RecordsShowWithTheirSlidesAndOkWritesThemBack) {
    // Five lines, one of them empty: the header and three records remain, which makes the 4 rows
    // expected below. The records cover a full line, one with a blank slide and one with nothing
    // but a name.
    WriteData("名称 数值\r\n甲 10 gear 1\r\n\r\n乙 20  0\r\n丙\r\n");
    Open();
    EXPECT_EQ(dialog.m_pGrid->GetRowCount(), 4);
    EXPECT_EQ(dialog.m_pGrid->GetFixedColumnCount(), 2) << "only the values are edited";
    EXPECT_EQ(Cell(0, 0), L"序号");
    EXPECT_EQ(Cell(0, 1), L"名称");
    EXPECT_EQ(Cell(0, 2), L" 数值");
    EXPECT_EQ(Cell(1, 0), L"1");
    EXPECT_EQ(Cell(1, 2), L" 10");
    EXPECT_EQ(Cell(3, 1), L"丙");
    // Slide names are trimmed where they are used: the first record's when it was selected.
    EXPECT_EQ(g_recordSlides, (std::vector<CString>{L"gear", L" ", L""}));
    // The flags keep the blank in front of them; the last record has none in the file and gets
    // "0".
    EXPECT_EQ(g_recordFlags, (std::vector<CString>{L" 1", L" 0", L"0"}));
    EXPECT_EQ(dialog.m_strSlide, dialog.m_strInitFolder + L"\\Sld\\gear.sld") << "the first record's slide";
    Act(L"focus", L"5555", L"2,2");
    EXPECT_EQ(dialog.m_strSlide, dialog.m_strDefaultSlide) << "a record without a slide";
    EXPECT_TRUE(renderWindowToPng(dialog.m_hWnd, (PictureFolder() / "dialog_234.png").string()));

    Act(L"key", L"", L"Enter");
    EXPECT_FALSE(dialogHasEnded(dialog.m_hWnd)) << "Enter never closes the editor";
    // Nothing follows the blank, so this enters an empty value, which OK writes as 1.
    Act(L"set", L"5555", L"3,2 ");
    Act(L"click", L"IDOK");
    ASSERT_TRUE(dialog.m_result.has_value());
    // The empty line is gone and the third record has gained its value and flag, while the other
    // two come back as they were.
    EXPECT_EQ(DataFile(), "名称 数值\r\n甲 10 gear 1\r\n乙 20  0\r\n丙 1  0\r\n");
    EXPECT_EQ(dialog.m_result->size(), 4u);
    EXPECT_EQ((*dialog.m_result)[3], L"丙 1  0");
}

// A record's slide name that climbs out of the slide folder names no slide to read.
TEST_F(RecordEditorTest, ASlideNameLeavingTheSlideFolderShowsNoSlide) {
    WriteData("名称 数值\r\n甲 10 ..\\..\\x 0\r\n乙 20 gear 0\r\n丙 30 ...\\x 0\r\n");
    Open();
    // The path becomes empty; the default slide is kept for records that name no slide at all.
    EXPECT_EQ(dialog.m_strSlide, CString()) << "the first record's";
    Act(L"focus", L"5555", L"2,2");
    EXPECT_EQ(dialog.m_strSlide, dialog.m_strInitFolder + L"\\Sld\\gear.sld");
    Act(L"focus", L"5555", L"3,2");
    EXPECT_EQ(dialog.m_strSlide, CString());
}

// Nothing is written before Open, so LoadRecords leaves the count at 3 and the headings empty.
TEST_F(RecordEditorTest, AMissingFileGivesThreePlaceholderRows) {
    Open();
    EXPECT_EQ(dialog.m_pGrid->GetRowCount(), 4);
    EXPECT_EQ(Cell(0, 1), L"");
    Act(L"click", L"IDOK");
    ASSERT_TRUE(dialog.m_result.has_value());
    // Placeholder rows have neither slide nor flag, so their lines end in blanks after the 1,
    // unlike the "丙 1  0" of a record that was read.
    EXPECT_EQ(*dialog.m_result, (std::vector<CString>{L" 1", L" 1    ", L" 1    ", L" 1    "}));
    EXPECT_EQ(DataFile(), " 1\r\n 1    \r\n 1    \r\n 1    \r\n");
}

TEST_F(RecordEditorTest, TheHistoryIsOfferedNewestFirstAndAFlagKeepsTheValueToIt) {
    WriteData("名称 数值\r\n甲 10 gear 1\r\n乙 20  0\r\n");
    // Stores 5 as RecTxt1-1 and 10 as RecTxt1-2. The higher number is the newer entry, so 10 has
    // to head the list.
    for (int n = 1; n <= 2; ++n) {
        CString key, value;
        key.Format(L"RecTxt1-%d", n);
        value.Format(L"%d", n * 5);
        WriteProfileString(cfg, L"rec", key, value);
    }
    WriteProfileString(cfg, L"rec", L"RecTxt2-1", L"7");
    Open();
    // Record 1 is flagged: its cell is edited with the list only, newest first; a value of
    // the history chosen changes nothing.
    Act(L"select", L"5555", L"1,2 5");
    EXPECT_EQ(Cell(1, 2), L"5");
    EXPECT_EQ(g_recordHistory, (std::vector<CString>{L"5", L"10"}));
    Act(L"focus", L"5555", L"1,2");
    dialog.m_pGrid->EditCell(1, 2);
    ASSERT_GE(dialog.m_pGrid->FindColumnList(2), 0);
    CWnd* editor = dialog.m_pGrid->GetInPlaceEditor();
    ASSERT_NE(editor, nullptr);
    CComboBox* list = dynamic_cast<CComboBox*>(editor);
    ASSERT_NE(list, nullptr);
    CString first;
    list->GetLBText(0, first);
    EXPECT_EQ(first, L"10");
    // The low two bits of a combo box style hold its type: 2 is CBS_DROPDOWN, 3 is
    // CBS_DROPDOWNLIST.
    EXPECT_EQ(editor->GetStyle() & 3, static_cast<DWORD>(CBS_DROPDOWNLIST));
    dialog.m_pGrid->EndEditing();
    // Ending the edit with 5, already in the history, neither adds it again nor moves it.
    EXPECT_EQ(g_recordHistory, (std::vector<CString>{L"5", L"10"}));

    // Record 2 takes a free text, which joins its history.
    Act(L"set", L"5555", L"2,2 33");
    CString value;
    // 7 was entry 1 of this record, so the new text lands in entry 2; 0 is the result for a key
    // that was found.
    EXPECT_EQ(ReadProfileString(cfg, L"rec", L"RecTxt2-2", value), 0);
    EXPECT_EQ(value, L"33");
    Act(L"focus", L"5555", L"2,2");
    dialog.m_pGrid->EditCell(2, 2);
    EXPECT_EQ(dialog.m_pGrid->GetInPlaceEditor()->GetStyle() & 3, static_cast<DWORD>(CBS_DROPDOWN));
    dialog.m_pGrid->EndEditing();
}

TEST_F(RecordEditorTest, ADoubleClickMeasuresADistanceIntoTheCell) {
    WriteData("名称 数值\r\n甲 10\r\n");
    Open();
    Act(L"focus", L"5555", L"1,2");
    // The prompts run inside Notify, so both points must be waiting by then. They lie 3 and 4
    // apart, which makes the distance 5.
    currentInputQueue().push(InputEntry::makePoint(1, 1));
    currentInputQueue().push(InputEntry::makePoint(4, 5));
    Notify(NM_DBLCLK);
    EXPECT_EQ(Cell(1, 2), L"5");
    EXPECT_TRUE(dialog.IsWindowVisible()) << "the dialog comes back";
    currentInputQueue().push(InputEntry::makePoint(1, 1));
    // Enter answers the second prompt, so the pick ends without a distance.
    currentInputQueue().push(InputEntry::makeEnter());
    Notify(NM_DBLCLK);
    EXPECT_EQ(Cell(1, 2), L"5") << "no second point: the cell keeps its text";
}

}  // namespace
