// The annotation module as the host loads it: from the install folder's support folder,
// through the dynamic linker, with its LISP function defined per drawing and removed
// again when it unloads.
#include <gtest/gtest.h>

#include <string>

#include "app/module_test_fixture.h"

namespace {

class AnnocoreLoadTest : public SuiteModuleTest {
protected:
    // The string value of a LISP function called by name, or "<failed>".
    static std::wstring stringFrom(const wchar_t* name) {
        resbuf* result = nullptr;
        int status = invoke(name, nullptr, &result);
        std::wstring text = L"<failed>";
        if (status == RTNORM && result && result->restype == RTSTR) text = result->resval.rstring;
        acutRelRb(result);
        return text;
    }
};

TEST_F(AnnocoreLoadTest, VersionFunctionAnswersInEveryDrawing) {
    EXPECT_GE(loadedModules, 1);
    EXPECT_TRUE(acrxDynamicLinker->isModuleLoaded(L"annocore.arx"));
    EXPECT_EQ(stringFrom(L"zrv_annocore_version"), L"annocore 0.1");
    EXPECT_EQ(stringFrom(L"ZRV_ANNOCORE_VERSION"), L"annocore 0.1");
    acDocManager->createDocument(L"Drawing2.dwg");
    EXPECT_EQ(stringFrom(L"zrv_annocore_version"), L"annocore 0.1");
}

TEST_F(AnnocoreLoadTest, UnloadingUndefinesTheFunction) {
    ASSERT_TRUE(hostHasDefunFunction(L"zrv_annocore_version"));
    EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked(L"annocore.arx")) << "the module unlocks itself";
    EXPECT_TRUE(acrxDynamicLinker->isAppMDIAware(L"annocore.arx"));
    EXPECT_EQ(acedArxUnload(L"annocore.arx"), RTNORM);
    EXPECT_FALSE(hostHasDefunFunction(L"zrv_annocore_version"));
    EXPECT_EQ(stringFrom(L"zrv_annocore_version"), L"<failed>");
    // Loaded again by name from the support folder, it defines the function again.
    EXPECT_EQ(acedArxLoad(L"annocore"), RTNORM);
    EXPECT_EQ(stringFrom(L"zrv_annocore_version"), L"annocore 0.1");
}

TEST_F(AnnocoreLoadTest, LoadByNameFallsBackToTheSearchPath) {
    ASSERT_EQ(acedArxUnload(L"annocore.arx"), RTNORM);
    std::wstring moduleFolder = hostModuleFolder();
    hostSetModuleFolder(L"/nonexistent-module-folder");
    EXPECT_EQ(acedArxLoad(L"ANNOCORE.ARX"), RTNORM) << "found on the support path, without regard to case";
    hostSetModuleFolder(moduleFolder);
    EXPECT_EQ(stringFrom(L"zrv_annocore_version"), L"annocore 0.1");
}

}  // namespace
