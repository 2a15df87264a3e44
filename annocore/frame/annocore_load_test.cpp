// The annotation module as the host loads it: from the install folder's support folder,
// through the dynamic linker, with its LISP function defined per drawing and removed
// again when it unloads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ads/lisp_function_table.h"
#include "ed/document.h"
#include "rx/dynamic_linker.h"

namespace {

std::wstring supportFolder() {
    const char* install = std::getenv("SUITE_INSTALL_DIR");
    std::string folder = std::string(install ? install : "") + "/support";
    return std::wstring(folder.begin(), folder.end());
}

// The string value of a LISP function called by name, or "<failed>".
std::wstring invokeForString(const wchar_t* name) {
    resbuf* call = acutBuildList(RTSTR, name, 0);
    resbuf* result = nullptr;
    int status = acedInvoke(call, &result);
    acutRelRb(call);
    std::wstring text = L"<failed>";
    if (status == RTNORM && result && result->restype == RTSTR) text = result->resval.rstring;
    acutRelRb(result);
    return text;
}

class AnnocoreLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("SUITE_INSTALL_DIR"), nullptr);
        acDocManager->createDocument(L"Drawing1.dwg");
        ASSERT_GE(hostLoadModulesInFolder(supportFolder()), 1);
    }
    void TearDown() override {
        hostUnloadAllModules();
        acDocManager->destroyAllDocuments();
    }
};

TEST_F(AnnocoreLoadTest, VersionFunctionAnswersInEveryDrawing) {
    EXPECT_TRUE(acrxDynamicLinker->isModuleLoaded(L"annocore.arx"));
    EXPECT_EQ(invokeForString(L"zrv_annocore_version"), L"annocore 0.1");
    EXPECT_EQ(invokeForString(L"ZRV_ANNOCORE_VERSION"), L"annocore 0.1");
    acDocManager->createDocument(L"Drawing2.dwg");
    EXPECT_EQ(invokeForString(L"zrv_annocore_version"), L"annocore 0.1");
}

TEST_F(AnnocoreLoadTest, UnloadingUndefinesTheFunction) {
    ASSERT_TRUE(hostHasDefunFunction(L"zrv_annocore_version"));
    EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked(L"annocore.arx")) << "the module unlocks itself";
    EXPECT_TRUE(acrxDynamicLinker->isAppMDIAware(L"annocore.arx"));
    EXPECT_EQ(acedArxUnload(L"annocore.arx"), RTNORM);
    EXPECT_FALSE(hostHasDefunFunction(L"zrv_annocore_version"));
    EXPECT_EQ(invokeForString(L"zrv_annocore_version"), L"<failed>");
    // Loaded again by name from the support folder, it defines the function again.
    EXPECT_EQ(acedArxLoad(L"annocore"), RTNORM);
    EXPECT_EQ(invokeForString(L"zrv_annocore_version"), L"annocore 0.1");
}

TEST_F(AnnocoreLoadTest, LoadByNameFallsBackToTheSearchPath) {
    ASSERT_EQ(acedArxUnload(L"annocore.arx"), RTNORM);
    std::wstring moduleFolder = hostModuleFolder();
    hostSetModuleFolder(L"/nonexistent-module-folder");
    EXPECT_EQ(acedArxLoad(L"ANNOCORE.ARX"), RTNORM) << "found on the support path, without regard to case";
    hostSetModuleFolder(moduleFolder);
    EXPECT_EQ(invokeForString(L"zrv_annocore_version"), L"annocore 0.1");
}

}  // namespace
