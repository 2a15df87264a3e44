// The drawing-file choice dialog over a drive table of temporary folders, driven by the
// dialog runner: the start folder selected and listed, the file list's order, sizes and
// times, ticking, the chosen files on OK, bad start folders, and its picture.
#include "partlist/dialogs/select_drawing_dialog.h"


#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "ed/document.h"
#include "mfc/window_painter.h"
#include "widgets/test_resources.h"
#include "win/code_pages.h"
#include "win/drives.h"
#include "win/test_folder.h"

namespace {

// Runs the real dialog without a user: the fixture maps temporary folders to drive letters, Run
// queues the actions, and DoModal works through them. Since the controls cannot be read once
// DoModal has returned, WatchedSelectDwg copies the rows and the label as OK is pressed. The tests
// then compare that copy with the files the dialog hands back.
void WriteFile(const std::string& path, size_t bytes) { std::ofstream(path, std::ios::binary) << std::string(bytes, 'x'); }


// The target is a control's number as text, such as 324 for the file list, or a button name such
// as IDOK.
InputEntry Action(const wchar_t* verb, const wchar_t* target, const wchar_t* value = L"") {
    return InputEntry::makeDialogAction(verb, target, value);
}

// The dialog that notes its list as OK is pressed.
class WatchedSelectDwg : public CDLGSelectDwg {
public:
    // Name, size and time of each row; stays empty when the dialog is cancelled.
    std::vector<std::vector<std::wstring>> rows;
    CString label;

protected:
    void OnOK() override {
        for (int i = 0; i < m_listFiles.GetItemCount(); ++i) {
            rows.push_back({m_listFiles.GetItemText(i, 0).GetString(), m_listFiles.GetItemText(i, 1).GetString(),
                            m_listFiles.GetItemText(i, 2).GetString()});
        }
        GetDlgItemText(IDC_DWG_FOLDER_LABEL, label);
        // Called after the copying, because it ends the dialog.
        CDLGSelectDwg::OnOK();
    }
};

// C: over a temporary folder with C:\Drawings holding B.dwg (1536 bytes, written
// 2024-03-05 09:07), a.dwg (1000 bytes), C.dwg (empty) and a text file; N: a network drive.
class SelectDrawingDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Makes Drawings along with Sub. Sub stays empty, so choosing it gives a list without
        // rows.
        std::filesystem::create_directories(c.native() + "/Drawings/Sub");
        WriteFile(c.native() + "/Drawings/B.dwg", 1536);
        // Set as local time, the form the list shows, so the expected text holds in any time zone.
        ASSERT_TRUE(setLocalWriteTime(c.native() + "/Drawings/B.dwg", 2024, 3, 5, 9, 7));
        WriteFile(c.native() + "/Drawings/a.dwg", 1000);
        WriteFile(c.native() + "/Drawings/C.dwg", 0);
        WriteFile(c.native() + "/Drawings/notes.txt", 10);
        winAddDrive({L'C', DRIVE_FIXED, c.native(), L"", 0, L"NTFS"});
        // Stands on the same folder as C:, so N:\Drawings does exist; when it is not selected, the
        // drive's type is the reason and not a missing folder.
        winAddDrive({L'N', DRIVE_REMOTE, c.native(), L"", 0, L"NTFS"});
        acDocManager->createDocument(L"select.dwg");
        // Input left over from elsewhere would otherwise be taken as the dialog's first actions.
        currentInputQueue().clear();
    }
    void TearDown() override {
        currentInputQueue().clear();
        acDocManager->destroyAllDocuments();
        winResetDrives();
    }
    INT_PTR Run(WatchedSelectDwg& dialog, const std::vector<InputEntry>& actions) {
        // Everything is queued beforehand because DoModal returns only when the dialog ends; a
        // list of actions therefore has to finish with IDOK or IDCANCEL.
        for (const InputEntry& a : actions) currentInputQueue().push(a);
        return dialog.DoModal();
    }

    // Constructed before the test body creates a dialog, whose constructor already loads icons
    // from the current resources.
    PartlistTestResources resources;
    TestFolder c;
};

}  // namespace

TEST_F(SelectDrawingDialogTest, ListsTheStartFoldersDrawingsSortedWithSizesAndTimes) {
    WatchedSelectDwg dialog;
    dialog.m_strStartFolder = L"C:\\Drawings";
    const std::string picture = std::string(std::getenv("SUITE_BINARY_DIR")) + "/select_drawing_dialog.png";
    ASSERT_EQ(Run(dialog, {Action(L"check", L"324", L"B"), Action(L"picture", L"", winUtf8ToWide(picture).c_str()),
                           Action(L"click", L"IDOK")}),
              IDOK);
    // Three rows out of four files: notes.txt does not match the extension.
    ASSERT_EQ(dialog.rows.size(), 3u);
    // This file's time is that of the test run, so the cell is compared with itself and only name
    // and size are really checked.
    EXPECT_EQ(dialog.rows[0], (std::vector<std::wstring>{L"a", L"1KB", dialog.rows[0][2]}));
    // 1536 bytes are 1.5 KB, rounded to 2.
    EXPECT_EQ(dialog.rows[1], (std::vector<std::wstring>{L"B", L"2KB", L"2024-03-05  09:07"}));
    EXPECT_EQ(dialog.rows[2][0] + L" " + dialog.rows[2][1], L"C 0KB");
    EXPECT_EQ(dialog.label, CString(L"C:\\Drawings"));
    CStringArray files;
    ASSERT_EQ(dialog.GetSelectedFiles(files), 1);
    // The row shows only B; folder and extension come back when OK builds the path.
    EXPECT_EQ(files[0], CString(L"C:\\Drawings\\B.dwg"));
    EXPECT_EQ(dialog.m_strStartFolder, CString(L"C:\\Drawings"));
    EXPECT_TRUE(std::filesystem::exists(picture));
}

TEST_F(SelectDrawingDialogTest, TickingAllOrNoneAndChoosingAnotherFolder) {
    // The last case ticks all three files and then selects Sub. The selection refills the list, so
    // the ticked rows are gone, and OK returns no files but reports Sub as the folder.
    struct Case {
        const char* what;
        std::vector<InputEntry> actions;
        std::vector<std::wstring> chosen;
        const wchar_t* folder;
    } cases[] = {
        {"all ticked", {Action(L"click", L"325"), Action(L"click", L"IDOK")},
         {L"C:\\Drawings\\a.dwg", L"C:\\Drawings\\B.dwg", L"C:\\Drawings\\C.dwg"}, L"C:\\Drawings"},
        {"all, then none", {Action(L"click", L"325"), Action(L"click", L"326"), Action(L"click", L"IDOK")}, {}, L"C:\\Drawings"},
        {"nothing ticked", {Action(L"click", L"IDOK")}, {}, L"C:\\Drawings"},
        {"ticks are lost with another folder",
         {Action(L"click", L"325"), Action(L"select", L"306", L"本地磁盘 C:/Drawings/Sub"), Action(L"click", L"IDOK")}, {},
         L"C:\\Drawings\\Sub"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A new dialog for each case, so neither ticks nor chosen files carry over.
        WatchedSelectDwg dialog;
        dialog.m_strStartFolder = L"C:\\Drawings";
        ASSERT_EQ(Run(dialog, k.actions), IDOK);
        CStringArray files;
        // An entry already in the array must vanish, which shows that GetSelectedFiles replaces
        // the contents and does not add to them.
        files.Add(L"stale");
        dialog.GetSelectedFiles(files);
        std::vector<std::wstring> chosen;
        for (INT_PTR i = 0; i < files.GetSize(); ++i) chosen.push_back(files[i].GetString());
        EXPECT_EQ(chosen, k.chosen);
        EXPECT_EQ(dialog.m_strStartFolder, CString(k.folder));
    }
}

TEST_F(SelectDrawingDialogTest, AStartFolderThatIsNotShownSelectsNothing) {
    // In turn: a folder on the network drive, a missing folder on a listed drive, a path without a
    // drive, and no path.
    for (const wchar_t* start : {L"N:\\Drawings", L"C:\\Missing", L"Drawings", L""}) {
        SCOPED_TRACE(winWideToUtf8(start));
        WatchedSelectDwg dialog;
        dialog.m_strStartFolder = start;
        ASSERT_EQ(Run(dialog, {Action(L"click", L"IDOK")}), IDOK);
        // Only this path begins with a drive the tree shows, so the drive itself ends up selected.
        // Its root holds the Drawings folder but no drawing file, hence no rows here either.
        const bool onDriveC = std::wstring(start) == L"C:\\Missing";
        EXPECT_EQ(dialog.label, CString(onDriveC ? L"C:" : L"")) << "the walk stops at the drive";
        EXPECT_EQ(dialog.rows.size(), 0u);
    }
    WatchedSelectDwg cancelled;
    cancelled.m_strStartFolder = L"C:\\Drawings";
    // The tick on a is made before cancelling, so the empty result comes from OnOK not having run
    // and not from a lack of ticks.
    EXPECT_EQ(Run(cancelled, {Action(L"check", L"324", L"a"), Action(L"click", L"IDCANCEL")}), IDCANCEL);
    CStringArray files;
    EXPECT_EQ(cancelled.GetSelectedFiles(files), 0);
    EXPECT_EQ(cancelled.m_strStartFolder, CString(L"C:\\Drawings"));
}
