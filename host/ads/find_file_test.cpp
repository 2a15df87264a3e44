// File search: document folder first, then the support path; letter case ignored.
#include "ads/find_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ads/resbuf.h"
#include "ads/sysvars.h"
#include "ed/document.h"

namespace fs = std::filesystem;

namespace {

// Builds a small folder tree on disk and runs the file search against it. The same file name lies
// in Support and in drawings with different letter case, so the path returned shows which folder
// answered and that its spelling came from disk. Expected paths go through this helper because the
// search returns backslashes.
std::wstring platformShape(const fs::path& p) {
    std::wstring w = p.wstring();
    for (auto& c : w) {
        if (c == L'/') c = L'\\';
    }
    return w;
}

class FindFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root = fs::temp_directory_path() / ("find_file_test_" + std::to_string(::getpid()));
        fs::create_directories(root / "Support");
        fs::create_directories(root / "drawings");
        std::ofstream(root / "Support" / "Player.DAT") << "x";
        std::ofstream(root / "Support" / "标准.tbl") << "x";
        std::ofstream(root / "drawings" / "player.dat") << "x";
        // The support path is shared by the whole process, so it is saved here and put back in
        // TearDown.
        savedPath = hostSupportPath();
        hostSetSupportPath({platformShape(root / "Support")});
        // This name has no folder, so the search begins at the support path until a test gives the
        // document a full path.
        acDocManager->createDocument(L"Drawing1.dwg");
    }
    void TearDown() override {
        acDocManager->destroyAllDocuments();
        hostSetSupportPath(savedPath);
        fs::remove_all(root);
    }
    fs::path root;
    std::vector<std::wstring> savedPath;
};

TEST_F(FindFile, FindsANameOnTheSupportPathWithoutRegardToCase) {
    ACHAR found[MAX_PATH];
    ASSERT_EQ(acedFindFile(L"player.dat", found), RTNORM);
    EXPECT_EQ(std::wstring(found), platformShape(root / "Support" / "Player.DAT"));
    ASSERT_EQ(acedFindFile(L"标准.TBL", found), RTNORM);
    EXPECT_EQ(std::wstring(found), platformShape(root / "Support") + L"\\标准.tbl");
    EXPECT_EQ(acedFindFile(L"missing.dat", found), RTERROR);
    EXPECT_EQ(acedFindFile(L"", found), RTERROR);
}

TEST_F(FindFile, TheDocumentFolderComesFirst) {
    curDoc()->setFileName((root / "drawings" / "part.dwg").wstring());
    EXPECT_EQ(hostFindFile(L"PLAYER.dat"), platformShape(root / "drawings" / "player.dat"));
}

TEST_F(FindFile, APathIsCheckedAsItStands) {
    // The folder's case is wrong here as well as the file's, so every component has to be matched,
    // not just the last.
    std::wstring windowsPath = platformShape(root / "SUPPORT" / "player.dat");
    EXPECT_EQ(hostFindFile(windowsPath), platformShape(root / "Support" / "Player.DAT"));
    EXPECT_EQ(hostFindFile(L"C:\\support\\player.dat"), L"");
    EXPECT_EQ(hostFindFile(platformShape(root / "Support")), L"");  // a folder is not a file
}

TEST_F(FindFile, AResultThatDoesNotFitFails) {
    ACHAR small[8];
    EXPECT_EQ(acedFindFile(L"player.dat", small, 8), RTERROR);
}

TEST_F(FindFile, TheSupportPathShowsInAcadPrefix) {
    // One folder ends in a separator and the other does not; ACADPREFIX must show exactly one
    // after each.
    hostSetSupportPath({platformShape(root / "Support"), L"\\opt\\fonts\\"});
    EXPECT_EQ(hostGetVarString(L"ACADPREFIX"), platformShape(root / "Support") + L"\\;\\opt\\fonts\\");
}

}  // namespace
