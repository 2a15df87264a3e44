// The install folder from the module folder, and the dialog start-up settings of
// VelmoraWin.dat: the shipped file, a missing file (default captions, the message once)
// and a missing BasePath (the install folder as data folder).
#include "cogsheet/frame/cogsheet_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "cogsheet/controls/cogsheet_test_paths.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "win/file_system.h"

namespace {

// Checks the path cutting on plain strings, then reads the settings from the installed support
// folder and from a made-up one. The reading tests run with a drawing open and look for the
// message box text in the current transcript, so they check both the returned values and what the
// user was told.
CString InstalledSupport() { return InstalledFile("support").c_str(); }

int Count(const std::wstring& text, const std::wstring& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class DialogStartSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { acDocManager->createDocument(L"Drawing1.dwg"); }
    void TearDown() override { acDocManager->destroyAllDocuments(); }
};

TEST(CogsheetFolders, InstallFolderKeepsItsBackslash) {
    EXPECT_STREQ(InstallFolderOf(L"C:\\Zrv\\support").GetString(), L"C:\\Zrv\\");
    // Exactly seven characters: the length must exceed seven for anything to remain, so the result
    // is empty.
    EXPECT_STREQ(InstallFolderOf(L"support").GetString(), L"");
}

TEST_F(DialogStartSettingsTest, TheShippedFileNamesEveryDataFolder) {
    const CString support = InstalledSupport();
    const CString install = InstallFolderOf(support);
    for (const wchar_t* section : {L"cogsheet_Jkxcl", L"ChainParamTable", L"cogsheet_Worm", L"cogsheet_Init", L"cogsheet_Title"}) {
        const DialogStartSettings settings = ReadDialogStartSettings(support, section);
        EXPECT_STREQ(settings.okCaption.GetString(), L"确定");
        EXPECT_STREQ(settings.cancelCaption.GetString(), L"取消");
        EXPECT_FALSE(settings.basePath.IsEmpty()) << section;
        // Position 0 means that the path starts with this text, without a leading backslash that
        // would double the one ending the install folder.
        EXPECT_EQ(settings.basePath.Find(L"base\\2008\\UsefulPart\\"), 0) << section;
    }
    const DialogStartSettings gear = ReadDialogStartSettings(support, L"cogsheet_Jkxcl");
    EXPECT_STREQ(gear.dataFolder.GetString(), (install + L"base\\2008\\UsefulPart\\cogsheet\\Jkxcl").GetString());
    EXPECT_TRUE(std::filesystem::exists(winNativePath((gear.dataFolder + L"\\Inv.dat").GetString())));
    // One look after the loop covers the five sections and the extra read.
    EXPECT_EQ(currentTranscript().text().find(L"文件路径不存在"), std::wstring::npos);
}

TEST_F(DialogStartSettingsTest, AMissingFileGivesDefaultCaptionsAndTheMessageOnce) {
    const DialogStartSettings settings = ReadDialogStartSettings(L"C:\\nowhere\\support", L"cogsheet_Worm");
    EXPECT_STREQ(settings.okCaption.GetString(), L"确定");
    EXPECT_STREQ(settings.cancelCaption.GetString(), L"取消");
    EXPECT_TRUE(settings.basePath.IsEmpty());
    EXPECT_STREQ(settings.dataFolder.GetString(), L"C:\\nowhere\\");
    // This count must be taken before the next read: that message begins with the same words and
    // would raise it to 2.
    EXPECT_EQ(Count(currentTranscript().text(), L"[提示] 文件路径不存在"), 1) << "once";

    ReadDialogStartSettings(InstalledSupport(), L"no_such_section", L"文件路径不存在。");
    EXPECT_EQ(Count(currentTranscript().text(), L"[提示] 文件路径不存在。"), 1);
}

}  // namespace
