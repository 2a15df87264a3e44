// Equipment data through the loaded module: one symbol's data written from a profile
// section and its list file, and every symbol's data collected into a profile file.
#include "draftcmd/tools/equipment_data.h"

#include "draftcmd/frame/draftcmd_module_fixture.h"
#include "draftlib/profile_settings.h"
#include "win/text_files.h"

namespace {

class EquipmentDataTest : public DraftModuleTest {
protected:
    void SetUp() override {
        DraftModuleTest::SetUp();
        lispEvaluate(L"(entmake '((0 . \"BLOCK\") (2 . \"PUMP\") (10 0.0 0.0 0.0) (70 . 0)))"
                     L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 1.0 0.0 0.0)))(entmake '((0 . \"ENDBLK\")))");
    }
    std::wstring path(const char* name) const { return (installCopy / name).wstring(); }
};

TEST(EquipmentNames, TheLinesAfterTheHeaderGiveTheirFirstWord) {
    EXPECT_EQ(EquipmentNames({L"设备 列表", L"-----", L"PUMP 1", L"VALVE 2", L"-----", L"NOBLANK", L" LEADING"}),
              (std::vector<std::wstring>{L"PUMP", L"VALVE"}));
    EXPECT_TRUE(EquipmentNames({L"PUMP 1"}).empty()) << "all header";
}

TEST_F(EquipmentDataTest, SavedFromTheProfileThenCollectedPerSymbol) {
    ASSERT_TRUE(winWriteTextFile(path("pump.cfg"), L"名称 说明\r\n-----\r\nPUMP 1\r\nVALVE 2\r\n"));
    ASSERT_TRUE(winWriteTextFile(path("data.ini"), L"[设备]\r\nPUMP=P-101\r\n"));
    const std::wstring call = L"(ZrvPIDSaveData_lsp (ssget \"L\") \"ZRV_PID\" \"设备\" \"" + path("data.ini") + L"\" \"" +
                              path("pump.dwg") + L"\")";
    lispEvaluate(L"(entmake '((0 . \"INSERT\") (2 . \"PUMP\") (10 0.0 0.0 0.0)))");
    ASSERT_EQ(lispEvaluate(call), RTNORM);
    lispEvaluate(L"(entmake '((0 . \"INSERT\") (2 . \"PUMP\") (10 5.0 0.0 0.0)))");
    ASSERT_TRUE(winWriteTextFile(path("data.ini"), L"[设备]\r\nPUMP=P-102\r\nVALVE=V-1\r\n"));
    ASSERT_EQ(lispEvaluate(call), RTNORM);
    // A selection of lines only changes nothing.
    lispEvaluate(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 1.0 0.0 0.0)))");
    ASSERT_EQ(lispEvaluate(call), RTNORM);

    ASSERT_EQ(lispEvaluate(L"(ZrvPIDDataCount_lsp \"ZRV_PID\" \"\\\\count.ini\" \"S\")"), RTNORM);
    const CString file = (installCopy / "count.ini").wstring().c_str();
    auto read = [&](const std::wstring& key) {
        CString value;
        ReadProfileString(file, L"S", key.c_str(), value);
        return std::wstring(value.GetString());
    };
    // Numbered in selection order: each symbol's items under its own number.
    std::vector<std::wstring> symbols;
    for (int i = 0; i < 2; ++i)
        symbols.push_back(read(L"PUMP" + std::to_wstring(i)) + L"/" + read(L"VALVE" + std::to_wstring(i)));
    std::sort(symbols.begin(), symbols.end());
    EXPECT_EQ(symbols, (std::vector<std::wstring>{L"P-101/", L"P-102/V-1"}));
    EXPECT_EQ(read(L"SheBeiCount"), L"2");
    // No symbol of another application: nothing is written, not even the count.
    ASSERT_EQ(lispEvaluate(L"(ZrvPIDDataCount_lsp \"OTHER\" \"\\\\other.ini\" \"S\")"), RTNORM);
    EXPECT_FALSE(std::filesystem::exists(installCopy / "other.ini"));
}

}  // namespace
