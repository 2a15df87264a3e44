// The folder-selection dialog answered from the input queue.
#include "draftlib/folder_browser.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "ed/transcript.h"

TEST(FolderBrowser, ChosenFoldersEndInABackslash) {
    for (const wchar_t* start : {L"D:\\图纸", L"D:\\图纸\\"}) {
        size_t before = currentTranscript().text().size();
        currentInputQueue().push(InputEntry::makeText(L"D:\\图纸\\归档"));
        CString folder = L"old";
        ASSERT_TRUE(BrowseForFolderDefault(&folder, start, 1));
        EXPECT_EQ(folder, L"D:\\图纸\\归档\\");
        // The same folder is preselected with or without its backslash.
        EXPECT_NE(currentTranscript().text().find(L"[选择目录] D:\\图纸 ->", before), std::wstring::npos);
    }
    CString folder = L"old";
    EXPECT_FALSE(BrowseForFolder(&folder, L"C:\\", 0, L"目录"));  // an empty queue cancels
    EXPECT_EQ(folder, L"old");
    EXPECT_FALSE(BrowseForFolder(nullptr, L"C:\\", 0, L"目录"));
}
