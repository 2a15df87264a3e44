// The order in which the host loads the modules of a support folder, shown with copies
// of the suite's LISP-tool module under the names of the suite's modules and others; and
// what the LISP-tool module itself does when it loads.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ads/lisp_function_table.h"
#include "ed/document.h"
#include "rx/dynamic_linker.h"
#include "win/modules.h"

namespace {

namespace fs = std::filesystem;

fs::path toolModuleFile() {
    const char* install = std::getenv("SUITE_INSTALL_DIR");
    return fs::path(install ? install : "") / "support" / "ZRV_Corelink27.arx";
}

class ModuleLoadOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("load_order_test_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        acDocManager->createDocument(L"Order.dwg");
    }
    void TearDown() override {
        hostUnloadAllModules();
        acDocManager->destroyAllDocuments();
        fs::remove_all(folder);
    }
    fs::path folder;
};

TEST_F(ModuleLoadOrderTest, ToolModuleThenAnnotationThenPartsListThenTheRestByName) {
    ASSERT_TRUE(fs::exists(toolModuleFile())) << "the LISP-tool module is built into the install folder";
    struct Case {
        std::vector<const char*> files;
        std::vector<std::wstring> loaded;
    } cases[] = {
        {{"aaa.arx", "partlist.arx", "Annocore.arx", "ZRV_Corelink27.arx", "zzz.arx"},
         {L"ZRV_Corelink27.arx", L"Annocore.arx", L"partlist.arx", L"aaa.arx", L"zzz.arx"}},
        // Without the parts-list module; another build of the tool module leads as well.
        {{"annocore.arx", "Alpha.arx", "zrv_corelink24.arx"}, {L"zrv_corelink24.arx", L"annocore.arx", L"Alpha.arx"}},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const char* name : c.files) fs::copy_file(toolModuleFile(), folder / name);
        EXPECT_EQ(hostLoadModulesInFolder(folder.wstring()), static_cast<int>(c.files.size()));
        EXPECT_EQ(hostLoadedModuleNames(), c.loaded);
        hostUnloadAllModules();
    }
}

TEST_F(ModuleLoadOrderTest, ToolModuleUnlocksItselfAndDefinesNothing) {
    fs::copy_file(toolModuleFile(), folder / "ZRV_Corelink27.arx");
    std::vector<std::wstring> before = hostDefunNames();
    ASSERT_EQ(hostLoadModulesInFolder(folder.wstring()), 1);
    EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked(L"ZRV_Corelink27.arx"));
    EXPECT_TRUE(acrxDynamicLinker->isAppMDIAware(L"ZRV_Corelink27.arx"));
    EXPECT_EQ(hostDefunNames(), before);
    // Its file is known by name, which is how the modules find the install folder.
    HMODULE module = GetModuleHandleW(L"zrv_corelink27.arx");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(fs::path(winModuleNativePath(module)).parent_path(), folder);
    EXPECT_EQ(acedArxUnload(L"ZRV_Corelink27.arx"), RTNORM);
    EXPECT_EQ(GetModuleHandleW(L"zrv_corelink27.arx"), nullptr);
}

}  // namespace
