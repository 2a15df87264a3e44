// The install folder found from whichever build of the tool module is loaded.
#include "draftlib/install_root.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lispkit/install_folder_kit.h"
#include "win/modules.h"
#include "win/test_folder.h"

TEST(InstallRoot, NotFoundWithoutTheToolModule) {
    wchar_t root[kInstallRootBufferChars];
    EXPECT_EQ(GetInstallRoot(root, 1), 0);
}

TEST(InstallRoot, AnyBuildOfTheToolModuleMarksTheFolder) {
    for (const wchar_t* name : {L"ZRV_Corelink21.arx", L"ZRV_Corelink24.arx", L"ZRV_Corelink27.arx"}) {
        TestFolder folder;
        std::wstring modulePath = folder.path(L"support\\") + name;
        static int fakeHandle;
        HMODULE handle = &fakeHandle;
        winRegisterModule(handle, modulePath);
        wchar_t root[kInstallRootBufferChars];
        ASSERT_EQ(GetInstallRoot(root, 0), 1) << name;
        EXPECT_EQ(std::wstring(root), folder.path(L"support")) << name;
        ASSERT_EQ(GetInstallRoot(root, 1), 1) << name;
        EXPECT_EQ(std::wstring(root), folder.path()) << name;
        winUnregisterModule(handle);
    }
}

// The library and the LISP helper kit must settle on the same folder, also when builds of
// the tool module for several host lines are loaded from different folders.
TEST(InstallRoot, SameFolderAsTheHelperKit) {
    struct Case {
        std::vector<const wchar_t*> loaded;
        const wchar_t* chosen;
    } cases[] = {
        {{L"ZRV_Corelink21.arx"}, L"ZRV_Corelink21.arx"},
        {{L"ZRV_Corelink24.arx"}, L"ZRV_Corelink24.arx"},
        {{L"ZRV_Corelink27.arx"}, L"ZRV_Corelink27.arx"},
        {{L"ZRV_Corelink21.arx", L"ZRV_Corelink24.arx"}, L"ZRV_Corelink24.arx"},
        {{L"ZRV_Corelink21.arx", L"ZRV_Corelink27.arx", L"ZRV_Corelink24.arx"}, L"ZRV_Corelink27.arx"},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<TestFolder>> folders;
        static int handles[3];
        std::wstring expected;
        for (size_t i = 0; i < c.loaded.size(); ++i) {
            folders.push_back(std::make_unique<TestFolder>());
            winRegisterModule(&handles[i], folders.back()->path(L"Support\\") + c.loaded[i]);
            if (std::wstring(c.loaded[i]) == c.chosen) expected = folders.back()->path();
        }
        wchar_t root[kInstallRootBufferChars] = {};
        wchar_t kitRoot[kInstallRootBufferChars] = {};
        EXPECT_EQ(GetInstallRoot(root, 1), 1) << c.chosen;
        EXPECT_EQ(GetInstallRootKit(kitRoot), 1) << c.chosen;
        EXPECT_EQ(std::wstring(root), expected) << c.chosen;
        EXPECT_EQ(std::wstring(kitRoot), std::wstring(root)) << c.chosen;
        for (size_t i = 0; i < c.loaded.size(); ++i) winUnregisterModule(&handles[i]);
    }
}
