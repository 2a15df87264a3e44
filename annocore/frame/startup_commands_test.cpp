// The start-up pieces: the launcher's search paths written by C:CustomStart (or nothing
// when the LISP-tool module is on the host's search path), the menu file chosen and
// loaded for the host's release, the classic workspace and the feedback request.
#include "annocore/frame/startup_commands.h"

#include <gtest/gtest.h>

#include <string>

#include "ads/commands/command_processor.h"
#include "ads/find_file.h"
#include "ads/sysvars.h"
#include "ads/workspaces.h"
#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/frame/support_folders.h"
#include "draftlib/path_text.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/profile.h"

namespace {

std::wstring Joined(const CStringArray& items) {
    std::wstring text;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) text += std::wstring(items[i]) + L"|";
    return text;
}

TEST(CustomStartFolders, VersionTextChoosesTheVersionFolder) {
    CStringArray folders;
    BuildCustomStartFolders(L"D:\\Suite", L"19.1s (LMS Tech)", L"C:\\a\\;C:\\b\\;C:\\c\\", folders);
    EXPECT_EQ(Joined(folders),
              L"D:\\Suite\\Support2014|D:\\Suite\\Support|D:\\Suite\\Fonts|C:\\a\\|C:\\b\\|C:\\c\\|");
    BuildCustomStartFolders(L"D:\\Suite", L"20.1", L"C:\\a\\;C:\\b\\", folders);
    EXPECT_EQ(Joined(folders), L"D:\\Suite\\Support|D:\\Suite\\Fonts|C:\\a\\|C:\\b\\|") << "20.1 matches no row";
    BuildCustomStartFolders(L"D:\\Suite", L"15.06", L"C:\\only", folders);
    EXPECT_EQ(Joined(folders), L"D:\\Suite\\Support2002|D:\\Suite\\Support|D:\\Suite\\Fonts|")
        << "a prefix without a separator gives no piece";
    EXPECT_EQ(FindCustomStartVersion(L"17.2")->trustedPaths, nullptr);
    EXPECT_STREQ(FindCustomStartVersion(L"23.0")->trustedPaths, L"%s\\Support;%s\\Support2019;%s\\Support\\supportMgd");
}

TEST(SuiteMenu, ReleaseChoosesFolderAndExtension) {
    struct Case {
        double v;
        const wchar_t* target;
        const wchar_t* currentExtension;
    } cases[] = {
        {191, L"R\\support2014\\kavel_vh.cuix", L".cuix"}, {240, L"R\\support2020\\kavel_vh.cuix", L".cuix"},
        {170, L"R\\support2007\\kavel_vh.cui", L".cui"},   {160, L"R\\support2004\\kavel_vh.mnc", L".mnc"},
        {150, L"R\\support2002\\kavel_vh.mnc", L".mnc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::wstring(SuiteMenuTarget(L"R", L"kavel_vh", c.v)), c.target) << c.v;
        EXPECT_EQ(std::wstring(CurrentMenuExtension(c.v)), c.currentExtension) << c.v;
    }
}

class StartupCommandsTest : public AnnocoreModuleTest {
protected:
    void SetUp() override {
        AnnocoreModuleTest::SetUp();
        savedSupportPath = hostSupportPath();
        root = std::wstring(GetFolderOfPath(GetSupportFolder()));
        ASSERT_FALSE(root.empty());
    }
    void TearDown() override {
        hostSetSupportPath(savedSupportPath);
        hostResetKnownWorkspaces();
        hostResetSessionVars();
        AnnocoreModuleTest::TearDown();
    }
    static std::wstring profileValue(const std::filesystem::path& file, const wchar_t* section, const wchar_t* key) {
        wchar_t text[1024] = {};
        std::wstring path = winPathFromNative(file.string());
        GetPrivateProfileStringW(section, key, L"<none>", text, 1024, path.c_str());
        return text;
    }
    std::vector<std::wstring> savedSupportPath;
    std::wstring root;  // the install copy in the platform's shape
};

TEST_F(StartupCommandsTest, CustomStartDoesNothingWhenTheToolModuleIsOnTheSearchPath) {
    currentTranscript().takeNew();
    EXPECT_EQ(command(L"CustomStart"), RTNORM);
    EXPECT_FALSE(std::filesystem::exists(installCopy / "Corvane2014-x64.ini"));
    EXPECT_EQ(currentTranscript().takeNew().find(L"[配置]"), std::wstring::npos);
}

TEST_F(StartupCommandsTest, CustomStartWritesTheLauncherPathsForTheRelease) {
    // A search path without the support folder, of two folders.
    hostSetSupportPath({(installCopy / "elsewhere").wstring(), (installCopy / "second").wstring()});
    std::filesystem::create_directories(installCopy / "elsewhere");
    std::filesystem::create_directories(installCopy / "second");
    struct Case {
        const wchar_t* acadVer;
        std::wstring path0;
        std::wstring trusted;
    } cases[] = {
        {L"19.1s", root + L"\\Support2014", root + L"\\Support;" + root + L"\\Support2014;" + root + L"\\Support\\supportMgd"},
        {L"20.1", root + L"\\Support", L""},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(installCopy / "Corvane2014-x64.ini");
        hostSetVarString(L"TRUSTEDPATHS", L"");
        hostSetVarString(L"ACADVER", c.acadVer);
        currentTranscript().takeNew();
        EXPECT_EQ(command(L"CustomStart"), RTNORM);
        std::filesystem::path launcher = installCopy / "Corvane2014-x64.ini";
        EXPECT_EQ(profileValue(launcher, L"CustomStart", L"Path0"), c.path0) << c.acadVer;
        EXPECT_EQ(hostGetVarString(L"TRUSTEDPATHS"), c.trusted) << c.acadVer;
        std::wstring said = currentTranscript().takeNew();
        EXPECT_NE(said.find(L"[配置] 已配置Draftor环境，请退出后重新启动Draftor"), std::wstring::npos) << winWideToUtf8(said);
    }
    // 20.1: Support, Fonts, then the two search folders.
    std::filesystem::path launcher = installCopy / "Corvane2014-x64.ini";
    EXPECT_EQ(profileValue(launcher, L"CustomStart", L"Path1"), root + L"\\Fonts");
    EXPECT_NE(profileValue(launcher, L"CustomStart", L"Path2").find(L"elsewhere"), std::wstring::npos);
    EXPECT_NE(profileValue(launcher, L"CustomStart", L"Path3").find(L"second"), std::wstring::npos);
    EXPECT_EQ(profileValue(launcher, L"CustomStart", L"Path4"), L"<none>");
}

TEST_F(StartupCommandsTest, ClassicWorkspaceWhereTheHostHasOne) {
    struct Case {
        std::vector<std::wstring> workspaces;
        const wchar_t* after;
    } cases[] = {
        {{L"默认", L"AutoCAD 经典", L"Mechanical 经典"}, L"AutoCAD 经典"},
        {{L"默认", L"Mechanical 经典"}, L"Mechanical 经典"},
        {{L"默认"}, L"默认"},
    };
    for (const Case& c : cases) {
        hostSetKnownWorkspaces(c.workspaces);
        hostSetVarString(L"WSCURRENT", L"默认");
        resbuf* result = nullptr;
        ASSERT_EQ(invoke(L"Zrv_Set_Mech_Classics", nullptr, &result), RTNORM);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->restype, RTSHORT);
        EXPECT_EQ(result->resval.rint, RTNORM) << "(5100)";
        acutRelRb(result);
        EXPECT_EQ(hostGetVarString(L"WSCURRENT"), c.after);
    }
}

TEST_F(StartupCommandsTest, FeedbackRequestGoesToTheAssistantWhenInstalled) {
    currentTranscript().takeNew();
    EXPECT_EQ(command(L"ZRVYongHuFanKui"), RTNORM);
    EXPECT_NE(currentTranscript().takeNew().find(L"\n未安装ZRV软件助手"), std::wstring::npos);
    writeFile(installCopy / "QimCAD" / "QimCAD.ini", "[Notify]\r\n");
    EXPECT_EQ(command(L"ZRVYongHuFanKui"), RTNORM);
    EXPECT_EQ(profileValue(installCopy / "QimCAD" / "QimCAD.ini", L"Notify", L"Action"), L"YongHuFanKui");
}

TEST_F(StartupCommandsTest, MenuLoaderLoadsTheReleasesMenuAndShowsToolbarsOnlyTheFirstTime) {
    hostSetVarString(L"ACADVER", L"19.1s");
    hostSetVarString(L"MENUNAME", L"");
    std::filesystem::path folder = installCopy / "support2014";
    auto runs = [] {
        std::wstring text;
        for (const CommandRunRecord& run : hostCommandRuns()) text += run.text() + L"\n";
        return text;
    };

    // Neither the menu nor its source: failure named with the source file.
    currentTranscript().takeNew();
    EXPECT_EQ(LoadSuiteMenu(), 0);
    EXPECT_NE(currentTranscript().takeNew().find(L"\n2.加载文件:" + root + L"\\support2014\\kavel_vh.mnu失败。"),
              std::wstring::npos);

    // Only the source: loaded instead.
    writeFile(folder / "kavel_vh.mnu", "");
    hostClearCommandRuns();
    EXPECT_EQ(LoadSuiteMenu(), 1);
    EXPECT_NE(runs().find(L"kavel_vh.mnu"), std::wstring::npos) << winWideToUtf8(runs());

    // The menu without its compiled file: a first load, toolbars shown.
    writeFile(folder / "kavel_vh.cuix", "");
    hostSetVarString(L"MENUNAME", L"");
    hostClearCommandRuns();
    EXPECT_EQ(LoadSuiteMenu(), 1);
    EXPECT_NE(runs().find(L"kavel_vh.cuix"), std::wstring::npos) << winWideToUtf8(runs());
    EXPECT_NE(runs().find(L"\"-toolbar\" \"修改\" \"s\""), std::wstring::npos) << winWideToUtf8(runs());

    // With the compiled file beside it: the menu only.
    writeFile(folder / "kavel_vh.mnr", "");
    hostSetVarString(L"MENUNAME", L"");
    hostClearCommandRuns();
    EXPECT_EQ(LoadSuiteMenu(), 1);
    EXPECT_EQ(runs().find(L"-toolbar"), std::wstring::npos) << winWideToUtf8(runs());

    // Switched off in the install root's settings file: nothing happens.
    writeFile(installCopy / "ZRVKavel.ini", "[System]\r\nUseKavelMenu=0\r\n");
    hostSetVarString(L"MENUNAME", L"");
    hostClearCommandRuns();
    EXPECT_EQ(LoadSuiteMenu(), 1);
    EXPECT_TRUE(hostCommandRuns().empty());
}

}  // namespace
