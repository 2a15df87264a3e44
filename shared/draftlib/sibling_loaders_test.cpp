// Sibling module loaders: host version, loaded-module test and the failure paths with
// their messages and unloads.
#include "draftlib/sibling_loaders.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "ads/sysvars.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "ads/print.h"
#include "rx/test_module.h"
#include "win/file_system.h"
#include "win/modules.h"
#include "win/test_folder.h"

namespace {

class SiblingLoaders : public ::testing::Test {
protected:
    void SetUp() override {
        doc = acDocManager->createDocument(L"Siblings.dwg");
        winCreateDirectories(folder.path(L"support"));
        version = hostGetVarString(L"ACADVER");
    }
    void TearDown() override {
        for (const wchar_t* name : {L"sheetchooser.arx", L"dorev.arx", L"glyphbank16.arx"}) acedArxUnload(name);
        hostSetVarString(L"ACADVER", version);
        if (rooted) winUnregisterModule(&tool);
        acDocManager->destroyDocument(doc);
    }
    void registerRoot() {
        winRegisterModule(&tool, folder.path(L"support\\ZRV_Corelink27.arx"));
        rooted = true;
    }
    // The alerts shown since the last call.
    std::wstring alerts() {
        std::wstring text = currentTranscript().text().substr(seen);
        seen = currentTranscript().text().size();
        return text;
    }
    bool shown(const std::wstring& text, const wchar_t* message) {
        return text.find(alertTranscriptLine(message)) != std::wstring::npos;
    }
    TestFolder folder;
    AcApDocument* doc = nullptr;
    std::wstring version;
    size_t seen = 0;
    bool rooted = false;
    int tool = 0;
};

}  // namespace

TEST_F(SiblingLoaders, HostVersionTimesTen) {
    struct Case {
        const wchar_t* text;
        int expected;
    } cases[] = {{L"16.1", 161}, {L"16.2s (LMS Tech)", 162}, {L"15.0", 150}, {L"17.0", 170}, {L"abc", 0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(hostSetVarString(L"ACADVER", c.text));
        EXPECT_EQ(GetHostVersion(), c.expected) << c.text;
    }
}

TEST_F(SiblingLoaders, LoadedModulesCompareWholeFileNames) {
    ASSERT_TRUE(loadTestModule<1>(L"glyphbank16.arx", {}));
    EXPECT_EQ(IsArxLoaded(L"GLYPHBANK16.ARX"), 1);
    EXPECT_EQ(IsArxLoaded(L"glyphbank.arx"), 0);
    EXPECT_EQ(IsArxLoaded(nullptr), 0);
    // Not loaded under its own name: closing does nothing and shows nothing.
    alerts();
    CloseGlyphbank();
    EXPECT_EQ(alerts(), L"");
    EXPECT_EQ(IsArxLoaded(L"glyphbank16.arx"), 1);
}

TEST_F(SiblingLoaders, MissingRootOrModuleShowsTheMembersMessage) {
    alerts();
    EXPECT_EQ(RunViewbox(0, 0, 0, 1, 2, 3, 4, 0, 0, 0, 0, 0), 0);
    EXPECT_TRUE(shown(alerts(), L"没有找到ZRV软件路径!"));
    registerRoot();
    hostSetVarString(L"ACADVER", L"16.1");
    EXPECT_EQ(RunViewboxForHost(0, 0, 0, 1, 2, 3, 4, 0, 0, 0, 0, 0), 0);
    EXPECT_TRUE(shown(alerts(), L"加载 'viewbox.dll' 失败!"));
    EXPECT_EQ(RunStartkitForHost(0, 0, 0), 0);
    EXPECT_TRUE(shown(alerts(), L"加载 'startkit.dll' 失败!"));
    EXPECT_EQ(CallPartstoreData(1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_TRUE(shown(alerts(), L"加载 'partstore.arx' 失败!"));
    // The symbol library's load result is not looked at: the mapping fails next.
    CallGlyphbank2(0, 0);
    std::wstring text = alerts();
    EXPECT_TRUE(shown(text, L"执行 'LoadLibrary()' 失败!"));
    EXPECT_EQ(text.find(L"glyphbank.arx' 失败"), std::wstring::npos);
}

TEST_F(SiblingLoaders, ModulesLoadedBeforeStayOrGoByTheMembersRule) {
    registerRoot();
    ASSERT_TRUE(loadTestModule<1>(L"sheetchooser.arx", {}));
    ASSERT_TRUE(loadTestModule<2>(L"dorev.arx", {}));
    alerts();
    EXPECT_EQ(RunSheetchooser(0, 0, 0, 1, 2, 0, 0), 0);
    EXPECT_TRUE(shown(alerts(), L"执行 'LoadLibrary()' 失败!"));
    EXPECT_EQ(IsArxLoaded(L"sheetchooser.arx"), 1);
    EXPECT_EQ(CallDorevExport(0), 0);
    EXPECT_TRUE(shown(alerts(), L"执行 'LoadLibrary()' 失败!"));
    EXPECT_EQ(IsArxLoaded(L"dorev.arx"), 0);
}

TEST_F(SiblingLoaders, MissingExportIsReported) {
    registerRoot();
    Dl_info info{};
    double (*cosine)(double) = &std::cos;
    ASSERT_TRUE(dladdr(reinterpret_cast<void*>(cosine), &info) && info.dli_fname);
    std::filesystem::copy_file(info.dli_fname, winNativePath(folder.path(L"support\\vaultlink.arx")));
    alerts();
    EXPECT_EQ(RunVaultlink(1, 0), 0);
    std::wstring text = alerts();
    EXPECT_TRUE(shown(text, L"执行函数失败!"));
    EXPECT_FALSE(shown(text, L"执行 'LoadLibrary()' 失败!"));
    EXPECT_EQ(RunVaultlink9x(1, 0), 0);
    EXPECT_TRUE(shown(alerts(), L"执行 'LoadLibrary()' 失败!"));
}
