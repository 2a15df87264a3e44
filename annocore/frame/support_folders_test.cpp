// The support and user-data folders found from the file of the LISP-tool module, and the
// double-click switch read and written in the user-data folder's settings file.
#include "annocore/frame/support_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "annocore/frame/dblclick_setting.h"
#include "win/modules.h"
#include "win/profile.h"
#include "win/test_folder.h"

namespace {

// Registers a stand-in for a loaded build of the tool module at a path for one scope.
struct LoadedToolModule {
    explicit LoadedToolModule(const std::wstring& path) { winRegisterModule(&handle, path); }
    ~LoadedToolModule() { winUnregisterModule(&handle); }
    int handle = 0;
};

TEST(SupportFolders, FollowTheLoadedToolModule) {
    EXPECT_EQ(GetSupportFolder(), L"") << "no build of the tool module is loaded";
    EXPECT_EQ(GetUserDataFolder(), L"");
    EXPECT_EQ(UserDataFile(L"ZRVKavel.ini"), L"");

    TestFolder suite;
    for (const wchar_t* name : {L"ZRV_Corelink27.arx", L"ZRV_Corelink21.arx"}) {
        LoadedToolModule tool(suite.path(L"Support\\") + name);
        EXPECT_EQ(std::wstring(GetSupportFolder()), suite.path(L"Support")) << name;
        EXPECT_EQ(std::wstring(GetUserDataFolder()), suite.path(L"UserDef\\UserData")) << name;
        EXPECT_EQ(std::wstring(UserDataFile(L"CommandStart.xml")), suite.path(L"UserDef\\UserData\\CommandStart.xml"));
    }
}

TEST(DblClickSetting, MissingKeyIsWrittenAsOneAndOtherValuesReadAsIntegers) {
    EXPECT_EQ(GetDblClickEnable(), 1) << "without the tool module";
    TestFolder suite;
    LoadedToolModule tool(suite.path(L"Support\\ZRV_Corelink27.arx"));
    std::wstring file = suite.path(L"UserDef\\UserData\\ZRVKavel.ini");
    std::filesystem::create_directories(std::filesystem::path(suite.native()) / "UserDef" / "UserData");

    EXPECT_EQ(GetDblClickEnable(), 1);
    wchar_t text[32] = {};
    GetPrivateProfileStringW(L"ZRV_System", L"DblClickEnable", L"", text, 32, file.c_str());
    EXPECT_EQ(std::wstring(text), L"1") << "a fresh installation gets the key";

    struct Case {
        const wchar_t* stored;
        int read;
    } cases[] = {{L"0", 0}, {L"0.9", 0}, {L"2", 2}, {L"abc", 0}, {L"-1", -1}};
    for (const Case& c : cases) {
        WritePrivateProfileStringW(L"ZRV_System", L"DblClickEnable", c.stored, file.c_str());
        EXPECT_EQ(GetDblClickEnable(), c.read) << c.stored;
    }
    SetDblClickEnable(7);
    GetPrivateProfileStringW(L"ZRV_System", L"DblClickEnable", L"", text, 32, file.c_str());
    EXPECT_EQ(std::wstring(text), L"7");
}

}  // namespace
