// The phrase library on a copy of the installed phrase files, run modally through
// ChoosePhraseIn with the dialog runner's actions, and modelessly where a test needs the
// edit's caret or a cell's place: opening settings and defaults, composing and returning
// the text, saving the grid, the file of a searched text, the window's place, the kept
// splitter position, and the dialog's picture.
#include "partlist/dialogs/phrase_library_dialog.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "draftlib/profile_settings.h"
#include "ed/document.h"
#include "mfc/dialog_actions.h"
#include "mfc/gdi_objects.h"
#include "partlist/frame/partlist_module.h"
#include "widgets/test_resources.h"
#include "win/code_pages.h"
#include "win/system_metrics.h"
#include "win/test_folder.h"

namespace {

InputEntry Action(const wchar_t* verb, const wchar_t* target, const wchar_t* value = L"") {
    return InputEntry::makeDialogAction(verb, target, value);
}

class PhraseLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        setBitmapResourceFolder(PartlistInstance(), PartlistTestResources::Folder());
        const std::string installed = std::string(std::getenv("SUITE_INSTALL_DIR")) + "/base/2008/UsefulPart/Wzbz";
        std::filesystem::create_directories(root.native() + "/Support");
        std::filesystem::copy(installed, root.native() + "/Wzbz", std::filesystem::copy_options::recursive);
        acDocManager->createDocument(L"phrase.dwg");
        currentInputQueue().clear();
        PhraseLibrary() = PhraseLibraryState{};
    }
    void TearDown() override {
        currentInputQueue().clear();
        acDocManager->destroyAllDocuments();
    }
    CString Support() const { return root.path(L"Support").c_str(); }
    CString Phrases() const { return root.path(L"Wzbz").c_str(); }
    CString Settings() const { return Support() + L"\\ZRVKavel.ini"; }
    CString Setting(const wchar_t* key) {
        CString value;
        ReadProfileString(Settings(), L"DimTxt", key, value);
        return value;
    }
    void Store(const wchar_t* key, const wchar_t* value) { WriteProfileString(Settings(), L"DimTxt", key, value); }
    int Choose(CString& text, const std::vector<InputEntry>& actions) {
        for (const InputEntry& a : actions) currentInputQueue().push(a);
        return ChoosePhraseIn(nullptr, text, Support(), Phrases());
    }
    std::wstring PhraseFile(const std::string& title) {
        std::ifstream in(root.native() + "/Wzbz/phrase/" + title + ".txt", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return winAnsiToWide(bytes.str());
    }

    PartlistTestResources resources;
    TestFolder root;
};

// The dialog made modelessly on the test's folders.
class OpenPhraseLibrary {
public:
    OpenPhraseLibrary(const CString& support, const CString& phrases, const CString& text) {
        PhraseLibrary().supportFolder = support;
        PhraseLibrary().phraseFolder = phrases;
        PhraseLibrary().searchText = text;
        PhraseLibrary().searchText.Trim();
        dialog.m_strText = text;
        created = dialog.Create(IDD_DLG_PHRASE_LIB) != FALSE;
        if (created) dialog.ShowWindow(SW_SHOW);
    }
    ~OpenPhraseLibrary() {
        if (dialog.m_hWnd) dialog.DestroyWindow();
    }
    void Act(const wchar_t* verb, const wchar_t* target, const std::wstring& value = L"") {
        applyDialogAction(&dialog, InputEntry::makeDialogAction(verb, target, value.c_str()));
    }
    std::wstring CellPoint(int row, int column) {
        CRect cell;
        dialog.m_pGrid->GetCellRect(row, column, &cell);
        return std::to_wstring(cell.CenterPoint().x) + L"," + std::to_wstring(cell.CenterPoint().y);
    }
    CString Shown() {
        CString text;
        dialog.GetDlgItemText(IDC_PHRASE_TEXT, text);
        return text;
    }

    CDlgPhraseLib dialog;
    bool created = false;
};

}  // namespace

TEST_F(PhraseLibraryTest, OpensOnTheStoredFileWithDefaultsAndReturnsTheComposedText) {
    CString text = L"材料:";
    const std::string picture = std::string(std::getenv("SUITE_BINARY_DIR")) + "/phrase_library_dialog.png";
    ASSERT_EQ(Choose(text, {Action(L"focus", L"101", L"1,1"), Action(L"picture", L"", winUtf8ToWide(picture).c_str()),
                            Action(L"click", L"369")}),
              5100);
    EXPECT_EQ(text, CString(L"材料:Q235-A")) << "the caret at 0: appended";
    EXPECT_TRUE(std::filesystem::exists(picture));
    // The defaults were written back at opening; OK stored the rest.
    EXPECT_EQ(Setting(L"Column"), CString(L"5"));
    EXPECT_EQ(Setting(L"ItemTxt"), CString(L"词组1"));
    EXPECT_EQ(Setting(L"TxtConent"), CString(L"材料:Q235-A"));
    EXPECT_EQ(Setting(L"DlgWid"), CString(L"444"));
    EXPECT_EQ(Setting(L"DlgHei"), CString(L"426"));
    EXPECT_FALSE(Setting(L"BarPos").IsEmpty());
    const PhraseLibraryState& state = PhraseLibrary();
    EXPECT_EQ(state.columnCount, 5);
    ASSERT_GT(state.phrases.GetSize(), 30);
    EXPECT_EQ(state.phrases[0], CString(L"Q235-A"));
}

TEST_F(PhraseLibraryTest, TheGridTreeAndClickedPhrases) {
    OpenPhraseLibrary open(Support(), Phrases(), L"材料");
    ASSERT_TRUE(open.created);
    CDlgPhraseLib& dialog = open.dialog;
    CGridCtrl* grid = dialog.m_pGrid;
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(dialog.m_treeFiles.GetItemText(dialog.m_treeFiles.GetRootItem()), CString(L"词组库"));
    EXPECT_EQ(dialog.m_treeFiles.GetItemText(dialog.m_treeFiles.GetChildItem(dialog.m_hRoot)), CString(L"词组1"));
    EXPECT_EQ(dialog.m_treeFiles.GetNextSiblingItem(dialog.m_treeFiles.GetChildItem(dialog.m_hRoot)), nullptr)
        << "UseWord is not listed";
    EXPECT_EQ(dialog.m_treeFiles.GetItemText(dialog.m_treeFiles.GetSelectedItem()), CString(L"词组1"));
    // Rows of five phrases, left to right and top to bottom, column 0 an empty margin.
    const int phrases = static_cast<int>(PhraseLibrary().phrases.GetSize());
    EXPECT_EQ(grid->GetColumnCount(), 6);
    EXPECT_EQ(grid->GetRowCount(), 1 + (phrases + 4) / 5);
    EXPECT_EQ(grid->GetItemText(1, 1), CString(L"Q235-A"));
    EXPECT_EQ(grid->GetItemText(2, 1), PhraseLibrary().phrases[5]);
    EXPECT_EQ(grid->GetColumnWidth(0), 10);
    EXPECT_EQ(grid->GetRowHeight(1), GetSystemMetrics(SM_CYCAPTION));

    // The phrase goes in at the start of the selection; at 0 or at the end it is appended.
    struct Case {
        const wchar_t* text;
        int selStart, selEnd;
        const wchar_t* composed;
    } cases[] = {
        {L"材料", 0, 0, L"材料45"}, {L"材料", 2, 2, L"材料45"}, {L"材料", 1, 1, L"材45料"}, {L"ABCD", 1, 3, L"A45BCD"},
    };
    int column = 1;
    int row = 0;
    for (int r = 1; r < grid->GetRowCount() && row == 0; ++r)
        for (int c = 1; c < grid->GetColumnCount(); ++c)
            if (grid->GetItemText(r, c) == L"45") row = r, column = c;
    ASSERT_GT(row, 0);
    for (const Case& k : cases) {
        open.Act(L"set", L"371", k.text);
        dialog.m_editText.SetSel(k.selStart, k.selEnd);
        grid->SetFocusCell(0, 0);
        open.Act(L"focus", L"101", std::to_wstring(row) + L"," + std::to_wstring(column));
        EXPECT_EQ(open.Shown(), CString(k.composed)) << winWideToUtf8(k.text) << " " << k.selStart;
        EXPECT_EQ(PhraseLibrary().currentText, CString(k.composed));
    }
    // A cell of the fixed row, of column 0 or without a phrase changes nothing.
    open.Act(L"set", L"371", L"x");
    const int lastRow = grid->GetRowCount() - 1;
    ASSERT_TRUE(grid->GetItemText(lastRow, 5).IsEmpty()) << "the last row is not full";
    for (const CPoint& cell : {CPoint(2, 0), CPoint(0, 1), CPoint(5, lastRow)})
        open.Act(L"lbutton", L"101", open.CellPoint(cell.y, cell.x));
    EXPECT_EQ(open.Shown(), CString(L"x"));

    // "清除" empties the text and the current text.
    open.Act(L"click", L"265");
    EXPECT_EQ(open.Shown(), CString(L""));
    EXPECT_EQ(PhraseLibrary().currentText, CString(L""));

    // A double-click returns that cell's phrase alone and stores the settings.
    open.Act(L"set", L"371", L"组合");
    open.Act(L"ldouble", L"101", open.CellPoint(1, 2));
    EXPECT_EQ(PhraseLibrary().currentText, grid->GetItemText(1, 2));
    EXPECT_EQ(Setting(L"TxtConent"), grid->GetItemText(1, 2));
}

TEST_F(PhraseLibraryTest, EnterEscapeAndCancelStoreNothing) {
    struct Case {
        const char* what;
        std::vector<InputEntry> actions;
        int result;
        const wchar_t* text;
    } cases[] = {
        {"Enter in the edit", {Action(L"set", L"371", L"调质"), Action(L"key", L"371", L"Enter")}, 5100, L"调质"},
        {"OK before any change", {Action(L"key", L"371", L"Enter")}, 5100, L" 原文 "},
        {"放弃", {Action(L"set", L"371", L"调质"), Action(L"click", L"368")}, 5000, L" 原文 "},
        {"Escape", {Action(L"key", L"", L"Escape")}, 5000, L" 原文 "},
        {"the close box", {Action(L"close", L"")}, 5000, L" 原文 "},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::filesystem::remove(root.native() + "/Support/ZRVKavel.ini");
        CString text = L" 原文 ";
        EXPECT_EQ(Choose(text, k.actions), k.result);
        EXPECT_EQ(text, CString(k.text));
        EXPECT_EQ(Setting(L"TxtConent"), CString(L"")) << "no setting stored";
        EXPECT_EQ(Setting(L"DlgWid"), CString(L"444")) << "only the defaults";
    }
}

TEST_F(PhraseLibraryTest, ATextHeldOnlyByUseWordAndSavingTheGrid) {
    // UseWord becomes the current file; no tree item is selected; saving writes the grid
    // and the edit's text into the tree's first file.
    CString text = L" 成对使用 ";
    ASSERT_EQ(Choose(text, {Action(L"set", L"371", L"新词"), Action(L"click", L"250"), Action(L"click", L"368")}), 5000);
    EXPECT_EQ(PhraseLibrary().currentFileName, CString(L"UseWord"));
    const std::wstring first = PhraseFile("词组1");
    EXPECT_EQ(first.substr(0, 7), L"装配时配钻\r\n");
    EXPECT_NE(first.find(L"\r\n新词\r\n"), std::wstring::npos);
    EXPECT_EQ(first.find(L"Q235-A"), std::wstring::npos) << "rewritten whole";

    // With the root selected the file is named after it and listed at the next opening.
    text = L"";
    ASSERT_EQ(Choose(text, {Action(L"select", L"370", L"词组库"), Action(L"set", L"371", L"外协"), Action(L"click", L"250"),
                            Action(L"click", L"368")}),
              5000);
    EXPECT_EQ(PhraseFile("词组库").substr(0, 7), L"装配时配钻\r\n") << "the grid still shows the last file loaded";
    EXPECT_NE(PhraseFile("词组库").find(L"外协\r\n"), std::wstring::npos);
    OpenPhraseLibrary open(Support(), Phrases(), L"");
    ASSERT_TRUE(open.created);
    CTreeCtrl& tree = open.dialog.m_treeFiles;
    EXPECT_EQ(tree.GetItemText(tree.GetNextSiblingItem(tree.GetChildItem(open.dialog.m_hRoot))), CString(L"词组库"));

    // With the edit empty and no phrase in the grid, saving empties the target file.
    open.Act(L"select", L"370", L"词组库/词组库");
    open.dialog.m_pGrid->SetRowCount(1);
    open.Act(L"set", L"371", L"");
    open.Act(L"click", L"250");
    EXPECT_EQ(PhraseFile("词组库"), L"");
}

TEST_F(PhraseLibraryTest, StoredSettingsShapeTheOpening) {
    // Column 0 shows no phrase; a stored unsafe file name reads nothing and creates nothing.
    Store(L"Column", L"0");
    Store(L"ItemTxt", L"..\\..\\Support\\ZRVKavel");
    {
        OpenPhraseLibrary open(Support(), Phrases(), L"");
        ASSERT_TRUE(open.created);
        EXPECT_EQ(open.dialog.m_pGrid->GetColumnCount(), 1);
        EXPECT_EQ(open.dialog.m_pGrid->GetRowCount(), 1) << "no phrases read";
        EXPECT_EQ(open.dialog.m_treeFiles.GetSelectedItem(), nullptr);
    }
    Store(L"ItemTxt", L"词组1");
    {
        OpenPhraseLibrary open(Support(), Phrases(), L"");
        const int phrases = static_cast<int>(PhraseLibrary().phrases.GetSize());
        EXPECT_EQ(open.dialog.m_pGrid->GetRowCount(), 2 + phrases) << "one empty row, then one per phrase";
        for (int r = 1; r < open.dialog.m_pGrid->GetRowCount(); ++r) ASSERT_TRUE(open.dialog.m_pGrid->GetItemText(r, 0).IsEmpty());
    }
    Store(L"Column", L"5");

    // The window's place: two checks, the horizontal one against the minimised height
    // (28) and the vertical one against the minimised width (160).
    struct Case {
        const wchar_t *left, *top, *width, *height;
        CRect expected;
    } cases[] = {
        {L"100", L"50", L"500", L"400", CRect(100, 50, 600, 450)},
        {L"-600", L"50", L"500", L"400", CRect(0, 50, 444, 450)},
        {L"100", L"-300", L"500", L"400", CRect(100, 0, 600, 426)},
        {L"-480", L"-250", L"500", L"400", CRect(0, 0, 444, 426)},
        {L"-400", L"-230", L"500", L"400", CRect(-400, -230, 100, 170)},
    };
    for (const Case& k : cases) {
        Store(L"DlgLeft", k.left);
        Store(L"DlgTop", k.top);
        Store(L"DlgWid", k.width);
        Store(L"DlgHei", k.height);
        OpenPhraseLibrary open(Support(), Phrases(), L"");
        CRect window;
        open.dialog.GetWindowRect(&window);
        EXPECT_EQ(window, k.expected) << winWideToUtf8(k.left) << "," << winWideToUtf8(k.top);
    }
}

TEST_F(PhraseLibraryTest, ReopeningKeepsThePaneWidth) {
    Store(L"BarPos", L"150");
    for (int opening = 0; opening < 3; ++opening) {
        CString text = L"x";
        ASSERT_EQ(Choose(text, {Action(L"click", L"369")}), 5100);
        EXPECT_EQ(Setting(L"BarPos"), CString(L"150")) << "opening " << opening;
    }
    OpenPhraseLibrary open(Support(), Phrases(), L"");
    CRect tree;
    open.dialog.m_treeFiles.GetWindowRect(&tree);
    EXPECT_EQ(tree.Width(), 150);
    EXPECT_EQ(open.dialog.m_splitter.GetDlgCtrlID(), IDC_PHRASE_SPLITTER);
    EXPECT_EQ(open.dialog.m_pGrid->GetDlgCtrlID(), IDC_PHRASE_GRID);
}
