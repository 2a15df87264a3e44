// The install folder from the tool module's path, and loading sibling modules once.
#include <gtest/gtest.h>

#include <string>

#include "ads/find_file.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "lispkit/install_folder_kit.h"
#include "rx/dynamic_linker.h"
#include "win/modules.h"
#include "win/test_folder.h"

namespace {

// A module handle the OS stand-in reports for a path, for as long as the test runs.
class FakeModule {
public:
    // Registration lasts as long as the object, so a loop that makes one in each pass has just
    // that pass's module registered.
    explicit FakeModule(const std::wstring& path) { winRegisterModule(handle(), path); }
    ~FakeModule() { winUnregisterModule(handle()); }

private:
    // The address of a member serves as the handle: it differs between live objects and is the
    // same when the destructor unregisters it.
    void* handle() { return &m_anchor; }
    int m_anchor = 0;
};

class InstallFolderKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        acDocManager->createDocument(L"Root.dwg");
        m_supportPath = hostSupportPath();
    }
    void TearDown() override {
        hostSetSupportPath(m_supportPath);
        // A module left loaded would make LoadArxOnce return early in a later test.
        hostUnloadAllModules();
        acDocManager->destroyAllDocuments();
    }
    static std::wstring Transcript() { return currentTranscript().text(); }

    TestFolder folder;

private:
    std::vector<std::wstring> m_supportPath;
};

AcRx::AppRetCode QuietModule(AcRx::AppMsgCode msg, void* appId) {
    // A module is locked in memory by default; unlocking it at start lets the tests unload it
    // again.
    if (msg == AcRx::kInitAppMsg) acrxDynamicLinker->unlockApplication(appId);
    return AcRx::kRetOK;
}

}  // namespace

TEST_F(InstallFolderKitTest, RootIsTheFolderAboveSupport) {
    for (const wchar_t* name : {L"ZRV_Corelink27.arx", L"ZRV_Corelink24.arx", L"ZRV_Corelink21.arx"}) {
        SCOPED_TRACE(testing::Message() << name);
        FakeModule tool(folder.path(L"Suite\\Support\\") + name);
        ACHAR root[kKitPathSize] = L"";
        ASSERT_EQ(GetInstallRootKit(root), 1);
        // The kit takes the module's folder and cuts the last eight characters, "\Support", which
        // leaves the Suite folder.
        EXPECT_EQ(std::wstring(root), folder.path(L"Suite"));
    }
    EXPECT_EQ(Transcript(), L"");
}

TEST_F(InstallFolderKitTest, ToolModuleNotLoadedShowsTheProgramPath) {
    ACHAR root[kKitPathSize] = L"untouched";
    // With no tool module the handle is null, and GetModuleFileNameW then gives the running
    // program's path. That does not end in "arx", hence message 3 and not 1.
    ASSERT_EQ(GetInstallRootKit(root), 0);
    ACHAR program[kKitPathSize];
    GetModuleFileNameW(nullptr, program, kKitPathSize);
    EXPECT_EQ(Transcript(), L"\n" + std::wstring(program) + L"\n3.没有找到zrv_corelink.arx文件。");
    EXPECT_STREQ(root, L"untouched");
}

TEST_F(InstallFolderKitTest, ShortModulePathIsRefused) {
    // This path passes the extension check but has 23 characters, and the kit wants more than 27,
    // so it ends at message 4.
    FakeModule tool(L"\\tmp\\ZRV_Corelink27.arx");
    ACHAR root[kKitPathSize] = L"untouched";
    ASSERT_EQ(GetInstallRootKit(root), 0);
    EXPECT_EQ(Transcript(), L"\n4.没有找到zrv_corelink.arx文件。");
}

TEST_F(InstallFolderKitTest, LoadOnceLeavesAnyLoadedBuildAlone) {
    // A file by the plain name on the search path that cannot be loaded: every load
    // attempt shows on the command line.
    hostSetSupportPath({folder.path()});
    ASSERT_TRUE(winWriteFileBytes(folder.path(L"gearkit.arx"), "not a module"));

    for (const wchar_t* loaded : {L"GEARKIT16.ARX", L"gearkit.arx", L"gearkit21.arx", L"gearkit27.arx"}) {
        SCOPED_TRACE(testing::Message() << loaded);
        ASSERT_TRUE(hostLoadModuleEntry(loaded, QuietModule));
        // Drops what loading the module may have printed, so the empty transcript below speaks for
        // LoadArxOnce alone.
        currentTranscript().clear();
        LoadArxOnce(L"gearkit");
        EXPECT_EQ(Transcript(), L"");
        hostUnloadAllModules();
    }

    // The same call with nothing loaded must leave a trace, which shows that the silence above
    // came from the loaded builds.
    LoadArxOnce(L"gearkit");
    EXPECT_NE(Transcript().find(L"gearkit"), std::wstring::npos) << "not loaded: the plain name is tried";
}

TEST_F(InstallFolderKitTest, LoadOnceTriesThisBuildsNameSecond) {
    hostSetSupportPath({folder.path()});
    // The plain partkit.arx does not exist, so the first search fails and the kit moves on to the
    // name with 27.
    ASSERT_TRUE(winWriteFileBytes(folder.path(L"partkit27.arx"), "not a module"));
    LoadArxOnce(L"partkit");
    EXPECT_NE(Transcript().find(L"partkit27.arx"), std::wstring::npos);

    currentTranscript().clear();
    // Neither name is on the search path, so no load is tried and nothing is printed.
    LoadArxOnce(L"nosuchkit");
    EXPECT_EQ(Transcript(), L"");
}
