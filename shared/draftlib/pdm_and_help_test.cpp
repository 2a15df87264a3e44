// The PDM database creator and the help-page opener: programs started by argument
// vector, the owner-only parameter file, and page names kept inside the help folder.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include <cwctype>

#include "ads/print.h"
#include "draftlib/help_pages.h"
#include "draftlib/pdm_database.h"
#include "draftlib/system_queries.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/last_error.h"
#include "win/modules.h"
#include "win/registry.h"
#include "win/shell.h"
#include "win/test_folder.h"

namespace {

std::string readFile(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// An install root whose path holds blanks and shell characters.
class InstallFixture : public ::testing::Test {
protected:
    void SetUp() override {
        doc = acDocManager->createDocument(L"Pdm.dwg");
        root = folder.path(L"it's my $(x) root");
        nativeRoot = winNativePath(root);
        winCreateDirectories(root + L"\\support");
        winCreateDirectories(root + L"\\base\\zrv_pdm");
        winCreateDirectories(root + L"\\base\\html");
        winRegisterModule(&tool, root + L"\\support\\ZRV_Corelink21.arx");
        winClearLaunchRecords();
        winRegistryClear();
        seen = currentTranscript().text().size();
    }
    void TearDown() override {
        winUnregisterModule(&tool);
        winRegistryClear();
        acDocManager->destroyDocument(doc);
    }
    std::wstring alerts() { return currentTranscript().text().substr(seen); }
    // A stored creator program: a native one, which the system has loaded by the time the
    // start returns, so renaming it back at once cannot pull it from under the start.
    void storeProgram() {
        std::filesystem::copy_file("/bin/true", nativeRoot + "/base/zrv_pdm/zrvcreatepdm.cfg");
    }
    TestFolder folder;
    std::wstring root;
    std::string nativeRoot;
    int tool = 0;
    AcApDocument* doc = nullptr;
    size_t seen = 0;
};

}  // namespace

using PdmDatabase = InstallFixture;

TEST_F(PdmDatabase, StartsTheProgramByArgumentVectorAndWritesAnOwnerOnlyParameterFile) {
    storeProgram();
    ASSERT_EQ(CreatePdmDatabase(L"server", L"db", L"用户", nullptr, L"ignored"), 1);
    std::wstring program = root + L"\\base\\zrv_pdm\\zrvcreatepdm.exe";
    auto launches = winLaunches();
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_TRUE(launches[0].started);
    EXPECT_EQ(launches[0].arguments, std::vector<std::wstring>{program});  // one argument, blanks and all

    std::string params = nativeRoot + "/base/zrv_pdm/pdmparam.cfg";
    EXPECT_EQ(readFile(params), "server\ndb\n" + winWideToAnsi(L"用户"));  // three lines, no final line feed
    struct stat st{};
    ASSERT_EQ(::stat(params.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(winIsFile(root + L"\\base\\zrv_pdm\\zrvcreatepdm.cfg"));
    EXPECT_FALSE(winPathExists(program));
    EXPECT_TRUE(winShellRequests().empty());

    ASSERT_EQ(CreatePdmDatabase(L"a", L"b", L"c", L"d", L"e"), 1);
    EXPECT_EQ(readFile(params), "a\nb\nc\nd\ne");
}

TEST_F(PdmDatabase, FailuresAreReportedAndLeaveTheStoredName) {
    EXPECT_EQ(CreatePdmDatabase(L"a", L"b", L"c", nullptr, nullptr), 0);  // no program stored
    EXPECT_NE(alerts().find(alertTranscriptLine(L"1创建数据库失败!")), std::wstring::npos);

    storeProgram();
    winCreateDirectories(root + L"\\base\\zrv_pdm\\pdmparam.cfg");  // a folder where the file should go
    EXPECT_EQ(CreatePdmDatabase(L"a", L"b", L"c", nullptr, nullptr), 0);
    EXPECT_NE(alerts().find(alertTranscriptLine(L"2创建数据库失败!")), std::wstring::npos);
    EXPECT_TRUE(winIsFile(root + L"\\base\\zrv_pdm\\zrvcreatepdm.cfg"));
    EXPECT_TRUE(winLaunches().empty());

    winUnregisterModule(&tool);
    EXPECT_EQ(CreatePdmDatabase(L"a", L"b", L"c", nullptr, nullptr), 0);
    EXPECT_NE(alerts().find(alertTranscriptLine(L"没有找到ZRV软件路径!")), std::wstring::npos);
    winRegisterModule(&tool, root + L"\\support\\ZRV_Corelink21.arx");
}

TEST(HelpPageNames, StayInsideTheHelpFolder) {
    struct Case {
        const wchar_t* name;
        bool inside;
    };
    const Case cases[] = {
        {L"index.htm", true},          {L"gb\\thread.htm", true},        {L"a..b.htm", true},
        {L"..\\secret.htm", false},    {L"gb\\..\\..\\x.htm", false},    {L"gb/../../x.htm", false},
        {L"..", false},                {L"gb\\... \\x.htm", false},      {L"\\etc\\passwd", false},
        {L"/etc/passwd", false},       {L"C:\\Windows\\x.htm", false},   {L"c:x.htm", false},
        {L"\\\\server\\share\\x", false}, {L"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsNameInsideFolder(c.name), c.inside) << c.name;
}

using HelpPage = InstallFixture;

TEST_F(HelpPage, PathsFromOutsideStayInsideTheInstallRoot) {
    struct Case {
        std::wstring path;
        bool inside;
    } cases[] = {
        {root + L"\\support\\x.lsp", true},
        {root + L"/support/x.lsp", true},
        {L"support\\x.lsp", true},
        {L"x.lsp", true},
        {root + L"\\support\\..\\..\\x.lsp", false},
        {L"..\\x", false},
        {L"../x", false},
        {root + L"x\\evil.lsp", false},
        {L"C:\\Windows\\x.lsp", false},
        {L"\\etc\\passwd", false},
        {root, false},
        {L"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsPathInsideInstallRoot(c.path.c_str()), c.inside) << winWideToUtf8(c.path);
    EXPECT_FALSE(IsPathInsideInstallRoot(nullptr));
    std::wstring upper = root + L"\\SUPPORT\\X.LSP";
    for (wchar_t& c : upper) c = static_cast<wchar_t>(std::towupper(c));
    EXPECT_TRUE(IsPathInsideInstallRoot(upper.c_str())) << "the root compares without letter case";
    winUnregisterModule(&tool);
    EXPECT_FALSE(IsPathInsideInstallRoot(L"x.lsp")) << "no install root: nothing is inside";
    winRegisterModule(&tool, root + L"\\support\\ZRV_Corelink21.arx");
}

TEST_F(HelpPage, OpensThePageAsAFileThroughTheShell) {
    std::ofstream(nativeRoot + "/base/html/index.htm") << "<html/>";
    OpenHelpPage(L"index.htm", 1);
    OpenHelpPage(L"D:\\docs\\any page.htm", 0);  // a full path is used unchanged
    OpenHelpPage(nullptr, 1);
    OpenHelpPage(L"..\\..\\evil.exe", 1);  // refused: nothing opened
    auto requests = winShellRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].verb, L"open");
    EXPECT_EQ(requests[0].file, root + L"\\base\\html\\index.htm");
    EXPECT_EQ(requests[0].parameters, L"");
    EXPECT_EQ(requests[1].file, L"D:\\docs\\any page.htm");
}

TEST_F(HelpPage, FallsBackToTheRegisteredViewerByArgumentVector) {
    winRegistrySetString(HKEY_CLASSES_ROOT, L".htm", L"", L"htmlfile");
    winRegistrySetString(HKEY_CLASSES_ROOT, L"htmlfile\\shell\\open\\command", L"",
                         L"\"C:\\Program Files\\Viewer\\view.exe\" -nohome \"%1\"");
    OpenHelpPage(L"page & del.htm", 1);  // missing page: the shell fails, the viewer is asked
    auto launches = winLaunches();
    ASSERT_EQ(launches.size(), 1u);
    std::vector<std::wstring> expected = {L"C:\\Program Files\\Viewer\\view.exe", L"-nohome",
                                          root + L"\\base\\html\\page & del.htm"};
    EXPECT_EQ(launches[0].arguments, expected);
    EXPECT_FALSE(launches[0].started);  // no such program on this machine

    winRegistryClear();
    OpenHelpPage(L"other.htm", 1);  // nothing registered: nothing more happens
    EXPECT_EQ(winLaunches().size(), 1u);
}

TEST(SystemQueries, RegistryDefaultAndWindowsLine) {
    winRegistryClear();
    winRegistrySetString(HKEY_CLASSES_ROOT, L".htm", L"", L"htmlfile");
    winRegistrySetString(HKEY_CLASSES_ROOT, L"Empty", L"Other", L"x");
    CString out = L"before";
    EXPECT_EQ(ReadRegistryDefault(HKEY_CLASSES_ROOT, L".missing", out), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(out, CString(L"before"));
    EXPECT_EQ(ReadRegistryDefault(HKEY_CLASSES_ROOT, L".htm", out), 0);
    EXPECT_EQ(out, CString(L"htmlfile"));
    EXPECT_EQ(ReadRegistryDefault(HKEY_CLASSES_ROOT, L"Empty", out), 0);
    EXPECT_EQ(out, CString(L""));
    winRegistryClear();
    EXPECT_EQ(IsWindowsNT(), 1);
}
