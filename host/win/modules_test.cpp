// Module handles: loading by case-blind names, lookup, reference counts and paths.
#include "win/modules.h"

#include <dlfcn.h>

#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "win/last_error.h"
#include "win/test_folder.h"

namespace {

// A real shared object to load: a copy of the maths library under a module name.
std::string mathLibraryPath() {
    Dl_info info{};
    double (*cosine)(double) = &::cos;
    dladdr(reinterpret_cast<void*>(cosine), &info);
    return info.dli_fname ? info.dli_fname : "";
}

class ModulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string lib = mathLibraryPath();
        ASSERT_FALSE(lib.empty());
        std::filesystem::copy_file(lib, dir.native() + "/MathKit.dll");
        std::filesystem::copy_file(lib, dir.native() + "/Viewer.arx");
    }
    TestFolder dir;
};

TEST_F(ModulesTest, LoadsByPathWithoutRegardToCaseAndFindsExports) {
    HMODULE module = LoadLibraryW(dir.path(L"mathkit.DLL").c_str());
    ASSERT_NE(module, nullptr);
    auto cosine = reinterpret_cast<double (*)(double)>(GetProcAddress(module, "cos"));
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(GetProcAddress(module, "no_such_export"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));

    // Lookup by base name: any case, and ".dll" supplied when the extension is left out.
    EXPECT_EQ(GetModuleHandleW(L"MATHKIT.dll"), module);
    EXPECT_EQ(GetModuleHandleW(L"mathkit"), module);
    EXPECT_EQ(GetModuleHandleW(L"mathkit."), nullptr);  // means no extension at all
    EXPECT_EQ(GetModuleHandleW(dir.path(L"MATHKIT.DLL").c_str()), module);

    wchar_t path[512];
    DWORD length = GetModuleFileNameW(module, path, 512);
    EXPECT_EQ(std::wstring(path, length), dir.path(L"MathKit.dll"));

    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_EQ(GetModuleHandleW(L"mathkit.dll"), nullptr);
    EXPECT_FALSE(FreeLibrary(module));
}

TEST_F(ModulesTest, ReferencesAreCountedPerLoad) {
    HMODULE first = LoadLibraryW(dir.path(L"Viewer.arx").c_str());
    HMODULE second = LoadLibraryW(L"VIEWER.ARX");  // by base name, already loaded
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_EQ(GetModuleHandleW(L"viewer.arx"), first);
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_EQ(GetModuleHandleW(L"viewer.arx"), nullptr);
}

TEST_F(ModulesTest, BareNamesAreSearchedInTheAddedFolders) {
    EXPECT_EQ(LoadLibraryW(L"viewer.arx"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    winAddModuleSearchFolder(dir.path());
    HMODULE module = LoadLibraryW(L"viewer.arx");
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_EQ(LoadLibraryW(L"absent.dll"), nullptr);
}

TEST_F(ModulesTest, ModulesRegisteredByTheHostLoaderAreKnownByName) {
    void* handle = dlopen((dir.native() + "/Viewer.arx").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr);
    winRegisterModule(handle, winPathFromNative(dir.native() + "/Viewer.arx"));
    EXPECT_EQ(GetModuleHandleW(L"viewer.ARX"), handle);

    // LoadLibraryW of the same module gives the same handle; freeing it leaves the
    // host's module loaded.
    HMODULE again = LoadLibraryW(L"Viewer.arx");
    EXPECT_EQ(again, handle);
    EXPECT_TRUE(FreeLibrary(again));
    EXPECT_EQ(GetModuleHandleW(L"viewer.arx"), handle);

    // A module finds its own handle from an address inside it.
    HMODULE fromAddress = nullptr;
    void* inside = dlsym(handle, "sin");
    EXPECT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(inside), &fromAddress));
    EXPECT_EQ(fromAddress, handle);

    winUnregisterModule(handle);
    EXPECT_EQ(GetModuleHandleW(L"viewer.arx"), nullptr);
    dlclose(handle);
}

TEST_F(ModulesTest, PathsStayAsLoadedThroughLinkedFolders) {
    std::filesystem::create_directory_symlink(dir.native(), dir.native() + "/linked");
    HMODULE module = LoadLibraryW(dir.path(L"LINKED\\viewer.arx").c_str());
    ASSERT_NE(module, nullptr);
    wchar_t path[512];
    GetModuleFileNameW(module, path, 512);
    EXPECT_EQ(std::wstring(path), dir.path(L"linked\\Viewer.arx"));
    // The same file by its other path is the same module.
    EXPECT_EQ(GetModuleHandleW(dir.path(L"viewer.arx").c_str()), module);
    EXPECT_TRUE(FreeLibrary(module));
}

TEST(ModuleFileName, ProgramPathAndSmallBuffers) {
    wchar_t path[1024];
    DWORD length = GetModuleFileNameW(nullptr, path, 1024);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(path[0], L'\\');
    EXPECT_TRUE(winIsFile(path));
    EXPECT_NE(GetModuleHandleW(nullptr), nullptr);

    wchar_t small[5];
    EXPECT_EQ(GetModuleFileNameW(nullptr, small, 5), 5u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(std::wstring(small), std::wstring(path, 4));

    EXPECT_EQ(GetModuleFileNameW(reinterpret_cast<HMODULE>(0x1234), path, 1024), 0u);
}

}  // namespace
