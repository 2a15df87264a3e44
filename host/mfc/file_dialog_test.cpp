// Open and save dialogs answered from the queue.
#include <gtest/gtest.h>

#include <fstream>

#include "ads/input_queue.h"
#include "ed/transcript.h"
#include "mfc/file_dialog.h"
#include "win/code_pages.h"

namespace {

// Drives CFileDialog by pushing the answers before DoModal is called, then checks the result and
// the path getters. The fixture clears the shared queue and transcript, which outlive a single
// test, and writes one drawing file so that the existence checks have something to find.
class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        currentInputQueue().clear();
        currentTranscript().clear();
        folder = winUtf8ToWide(::testing::TempDir());
        // GetFolderPath returns a folder without its trailing slash, and the first test compares
        // that with this string.
        if (!folder.empty() && folder.back() == L'/') folder.pop_back();
        std::ofstream(winWideToUtf8(folder + L"/零件图.dwg")) << "x";
    }
    std::wstring folder;
};

TEST_F(FileDialogTest, OpenRefusesAMissingFileAndAddsTheDefaultExtension) {
    InputQueue& q = currentInputQueue();
    q.push(InputEntry::makeText(folder + L"/没有.dwg"));
    q.push(InputEntry::makeEnter());  // acknowledges "not found"
    // Typed without an extension: the dialog has to add ".dwg" before it looks for the file, or
    // this answer would be refused as well.
    q.push(InputEntry::makeText(folder + L"/零件图"));
    CFileDialog dlg(TRUE, L"dwg", nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, L"AutoCAD Drawing (*.dwg) |*.dwg||");
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetPathName(), CString((folder + L"/零件图.dwg").c_str()));
    EXPECT_EQ(dlg.GetFileName(), CString(L"零件图.dwg"));
    EXPECT_EQ(dlg.GetFileTitle(), CString(L"零件图"));
    EXPECT_EQ(dlg.GetFileExt(), CString(L"dwg"));
    EXPECT_EQ(dlg.GetFolderPath(), CString(folder.c_str()));
    EXPECT_NE(currentTranscript().text().find(L"找不到文件"), std::wstring::npos);
    // Empty only if the refused path, the Enter for the message box and the accepted path were
    // each taken.
    EXPECT_TRUE(q.empty());
}

TEST_F(FileDialogTest, SaveAsksBeforeReplacingAndCancelsOnAnEmptyQueue) {
    InputQueue& q = currentInputQueue();
    q.push(InputEntry::makeText(folder + L"/零件图.dwg"));
    // The No sends the dialog on to the next entry, a name the fixture does not create.
    q.push(InputEntry::makeDialogAction(L"answer", L"", L"IDNO"));
    q.push(InputEntry::makeText(folder + L"/新图.dwg"));
    CFileDialog save(FALSE, L"dwg", nullptr, OFN_OVERWRITEPROMPT);
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetFileName(), CString(L"新图.dwg"));
    CFileDialog again(FALSE, L"dwg");
    EXPECT_EQ(again.DoModal(), IDCANCEL);
}

TEST_F(FileDialogTest, MultipleSelectionWalksEveryPath) {
    currentInputQueue().push(InputEntry::makeText(L"C:\\a.dwg|C:\\b.dwg"));
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    std::vector<std::wstring> seen;
    // GetNextPathName moves pos itself, hence the loop has no step of its own.
    for (POSITION pos = dlg.GetStartPosition(); pos != nullptr;) seen.push_back(dlg.GetNextPathName(pos).GetString());
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"C:\\a.dwg", L"C:\\b.dwg"}));
}

}  // namespace
