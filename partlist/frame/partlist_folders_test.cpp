// The folders of the loaded parts-list module: its support folder from its own file, the
// user-data folder it shares with the annotation module (a key written through one
// module reads back through the other) and the base data folder from RORUZI.ini.
#include "partlist/frame/partlist_folders.h"

#include <gtest/gtest.h>

#include "draftlib/profile_settings.h"
#include "partlist/frame/partlist_test_fixture.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/modules.h"

namespace {

class PartlistFoldersTest : public PartlistTest {
protected:
    CString moduleSupport() const { return SupportFolderOfModule(GetModuleHandleW(L"partlist.arx")); }
};

TEST_F(PartlistFoldersTest, TheModuleFindsItsSupportFolderAndSharesTheUserDataFolder) {
    const CString folder = moduleSupport();
    EXPECT_EQ(std::wstring(folder.GetString()), winPathFromNative(support().string()));
    const CString userDataFolder = UserDataFolderOfSupport(folder);
    EXPECT_EQ(userDataFolder, GetUserDataFolder()) << "the annotation module's folder";

    // Written on the parts-list side, read by the loaded annotation module.
    const CString settings = userDataFolder + L"\\ZRVKavel.ini";
    ASSERT_EQ(WriteProfileString(settings, L"ZRV_System", L"DblClickEnable", L"0"), 0);
    resbuf* result = nullptr;
    ASSERT_EQ(invoke(L"zrv_GetDblClickSet", nullptr, &result), RTNORM);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->resval.rint, 0);
    acutRelRb(result);

    // Written by the annotation module (its default for a missing key), read here.
    ASSERT_EQ(WriteProfileString(settings, L"ZRV_System", L"DblClickEnable", L""), 0);
    ASSERT_EQ(invoke(L"zrv_GetDblClickSet", nullptr, &result), RTNORM);
    acutRelRb(result);
    CString value;
    EXPECT_EQ(ReadProfileString(settings, L"ZRV_System", L"DblClickEnable", value), 0);
    EXPECT_EQ(value, L"1");
}

TEST_F(PartlistFoldersTest, BaseFolderFromRoruziIniOrTheInstallRoot) {
    const CString folder = moduleSupport();
    const CString root = folder.Left(folder.GetLength() - 7);
    const CString roruzi = UserDataFolderOfSupport(folder) + L"\\RORUZI.ini";
    EXPECT_EQ(BaseFolderOfSupport(folder), root + L"Base") << "no RORUZI.ini";
    const struct {
        const wchar_t* basePath;  // null: no key
        CString expected;
    } cases[] = {
        {L"  \\data\\gb base\\  ", L"\\data\\gb base"},
        {L"\\data\\base", L"\\data\\base"},
        {L"   ", root + L"Base"},
        {nullptr, root + L"Base"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(userData() / "RORUZI.ini");
        WriteProfileString(roruzi, L"Other", L"Key", L"1");
        if (c.basePath) WriteProfileString(roruzi, L"SystemPath", L"BasePath", c.basePath);
        EXPECT_EQ(BaseFolderOfSupport(folder), c.expected) << (c.basePath ? winWideToUtf8(c.basePath) : "no key");
    }
}

TEST(PartlistFolders, FoldersOfAModuleFile) {
    EXPECT_EQ(UserDataFolderOfSupport(L"\\opt\\gb\\Support"), L"\\opt\\gb\\UserDef\\UserData");
    EXPECT_EQ(UserDataFolderOfSupport(L"Sup"), L"") << "shorter than the folder name";
    CString folder = L"x";
    GetPartlistUserDataFolder(folder);
    EXPECT_EQ(folder, GetUserDataFolderPart());
    EXPECT_EQ(GetPartlistFolder(), GetSupportFolderPart());
    EXPECT_EQ(SupportFolderOfModule(nullptr), L"");
}

}  // namespace
