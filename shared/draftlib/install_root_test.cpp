// The install folder found from whichever build of the tool module is loaded.
#include "draftlib/install_root.h"

#include <gtest/gtest.h>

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
