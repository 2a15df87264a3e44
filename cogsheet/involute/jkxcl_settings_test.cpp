// Section "Jkxcl" of trev.cfg written and read back, read from no file at all and from
// empty or damaged ones, and as shipped.
#include "cogsheet/involute/jkxcl_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "cogsheet/controls/cogsheet_test_paths.h"
#include "cogsheet/involute/measuring.h"
#include "cogsheet/involute/table_state.h"
#include "draftlib/profile_settings.h"
#include "ed/transcript.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/full_disk_folder.h"

namespace {

class JkxclSettings : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test: ctest runs the tests of this file side by side.
        folder = PictureFolder() / "jkxcl_settings" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = winPathFromNative((folder / "trev.cfg").string()).c_str();
    }
    std::filesystem::path folder;
    CString file;
};

TEST_F(JkxclSettings, WrittenAndReadBack) {
    JkxclInputs in;
    in.nRadio = 1;
    in.ms = L"(6.5)";
    in.z1 = 20;
    in.z2 = 41;
    in.bwxs = 0.3;
    in.zbwxs = 0.5;
    in.cdgxs = 1;
    in.dxxs = 0.25;
    in.pressure[0] = 20;
    in.helix[1] = 6;
    in.helix[2] = -1;
    in.xsw = 3;
    in.xuanXiang = 1;
    g_jkxclLayout.w1 = 40;
    g_jkxclLayout.align3 = 2;
    g_nTabSel = -1;
    g_strKcs[0] = L"3";
    g_nZjNum[1] = 2;
    g_strSpcD = L"-0.15";
    SaveJkxclSettings(file, in, {{L"模数", L"m", L"6.5", L""}, {L"公法线长度", L"Wk", L"", L"小齿轮"}});
    EXPECT_EQ(g_nTabSel, 0);

    g_jkxclLayout = TableLayout();
    g_strKcs[0] = L"";
    g_nZjNum[1] = -1;
    g_strSpcD = L"";
    JkxclInputs back;
    LoadJkxclSettings(file, back);
    EXPECT_EQ(back.nRadio, 1);
    EXPECT_EQ(back.ms, CString(L"(6.5)"));
    EXPECT_EQ(back.z2, 41);
    EXPECT_DOUBLE_EQ(back.zbwxs, 0.5);
    EXPECT_EQ(back.pressure[0], 20);
    EXPECT_EQ(back.helix[1], 6);
    EXPECT_EQ(back.helix[2], -1);
    EXPECT_EQ(back.xsw, 3);
    EXPECT_EQ(back.xuanXiang, 1);
    EXPECT_DOUBLE_EQ(g_jkxclLayout.w1, 40);
    EXPECT_EQ(g_jkxclLayout.align3, 2);
    EXPECT_EQ(g_strKcs[0], CString(L"3"));
    EXPECT_EQ(g_nZjNum[1], 2);
    EXPECT_EQ(g_strSpcD, CString(L"-0.15"));
    EXPECT_EQ(g_arrParamRows, (std::vector<CString>{L"模数,m,6.5,NULL", L"公法线长度,Wk,NULL,小齿轮"}));
}

// Each gear's measuring choice under its own key: a value read back under another gear's
// key would pass a plain round trip.
TEST_F(JkxclSettings, MeasuringChoiceUnderEachGearsKey) {
    const struct {
        const wchar_t* key;
        CString& value;
        const wchar_t* text;
    } texts[] = {{L"Dp1", g_strDp1, L"3.5"},  {L"Dp2", g_strDp2, L"4.5"},  {L"Zj1", g_strZj1, L"1.68"},
                 {L"Zj2", g_strZj2, L"1.92"}, {L"kcs1", g_strKcs1, L"3"}, {L"kcs2", g_strKcs2, L"7"}};
    for (const auto& t : texts) t.value = t.text;
    g_nZjNum1 = 0;
    g_nZjNum2 = 3;
    SaveJkxclSettings(file, JkxclInputs(), {});
    for (const auto& t : texts) {
        CString stored;
        ReadProfileString(file, L"Jkxcl", t.key, stored);
        EXPECT_EQ(stored, CString(t.text)) << CString(t.key).GetString();
        t.value.Empty();
    }
    int position[2] = {-1, -1};
    ReadProfileInt(file, L"Jkxcl", L"zj_num1", position[0]);
    ReadProfileInt(file, L"Jkxcl", L"zj_num2", position[1]);
    EXPECT_EQ(position[0], 0);
    EXPECT_EQ(position[1], 3);

    g_nZjNum1 = g_nZjNum2 = -1;
    JkxclInputs back;
    LoadJkxclSettings(file, back);
    for (const auto& t : texts) EXPECT_EQ(t.value, CString(t.text)) << CString(t.key).GetString();
    EXPECT_EQ(g_nZjNum[0], 0);
    EXPECT_EQ(g_nZjNum[1], 3);
}

TEST_F(JkxclSettings, NoFileKeepsNumbersAndEmptiesTexts) {
    JkxclInputs in;
    in.z1 = 17;
    in.ms = L"stale";
    in.pressure[0] = 20;
    g_arrParamRows = {L"old"};
    g_strSpcX = L"old";
    LoadJkxclSettings(file, in);
    EXPECT_EQ(in.z1, 17);
    EXPECT_EQ(in.nRadio, -1);
    EXPECT_TRUE(in.ms.IsEmpty());
    EXPECT_EQ(in.pressure[0], 0) << "a missing list position selects 0";
    EXPECT_TRUE(g_arrParamRows.empty());
    EXPECT_TRUE(g_strSpcX.IsEmpty());
}

// Everything LoadJkxclSettings fills, as one comparable line.
std::wstring Loaded(const CString& file) {
    g_jkxclLayout = TableLayout();
    g_nTabSel = 0;
    g_nZjNum1 = g_nZjNum2 = -1;
    JkxclInputs in;
    LoadJkxclSettings(file, in);
    const TableLayout& l = g_jkxclLayout;
    std::wostringstream out;
    out << in.nRadio << L" " << in.ms.GetString() << L" " << in.z1 << L" " << in.z2 << L" " << in.bwxs << L" "
        << in.zbwxs << L" " << in.cdgxs << L" " << in.dxxs << L" " << in.xsw << L" " << in.xuanXiang << L" angles";
    for (int i = 0; i < 3; ++i) out << L" " << in.helix[i] << L" " << in.pressure[i];
    out << L" layout " << l.tableColor << L" " << l.txtColor << L" " << l.w1 << L" " << l.w2 << L" " << l.w3 << L" "
        << l.offSet << L" " << l.txtH1 << L" " << l.txtH2 << L" " << l.txtH3 << L" " << l.align1 << L" " << l.align2
        << L" " << l.align3 << L" tab " << g_nTabSel << L" " << g_nZjNum1 << L" " << g_nZjNum2 << L" "
        << g_strDp1.GetString() << L" " << g_strKcs2.GetString() << L" " << g_strSpcX.GetString() << L" rows "
        << g_arrParamRows.size();
    return out.str();
}

// The shipped file starts the pair at the standard's basic rack: ha* 1, c* 0.25 and a
// pressure angle of 20 degrees, so that the module and the teeth are all a user types.
TEST_F(JkxclSettings, TheShippedFileHoldsTheStandardBasicRack) {
    const char* install = std::getenv("SUITE_INSTALL_DIR");
    ASSERT_NE(install, nullptr);
    const CString shipped =
        winPathFromNative((std::filesystem::path(install) / "UserDef" / "UserData" / "trev.cfg").string()).c_str();
    JkxclInputs in;
    LoadJkxclSettings(shipped, in);
    EXPECT_DOUBLE_EQ(in.cdgxs, 1);
    EXPECT_DOUBLE_EQ(in.dxxs, 0.25);
    EXPECT_EQ(in.pressure[0], 20);
    EXPECT_EQ(in.pressure[1], 0);
    EXPECT_EQ(in.pressure[2], 0);
    EXPECT_DOUBLE_EQ(g_jkxclLayout.w1, 45) << "and the table's layout";
}

// An empty file, bytes that are no text, a file cut off in its section's name and values
// that are no numbers read as no file at all.
TEST_F(JkxclSettings, AnEmptyOrDamagedFileReadsAsNoFile) {
    const std::wstring none = Loaded(file);
    const struct {
        const char* what;
        std::string bytes;
    } files[] = {
        {"empty", ""},
        {"binary", std::string("\xff\xfe\x00[\x00J\x00\x01\x02\x00\xfe\xff\x80", 13)},
        {"cut off in its section's name", "[Jkx"},
        {"values that are no numbers", "[Jkxcl]\r\nCdgxs=abc\r\nZ1=\xff\xfe\r\nYljd=\r\nW1=-\r\n"},
        {"keys outside a section", "Cdgxs=1\r\nDxxs=0.25\r\nYljd=20\r\n"},
    };
    for (const auto& f : files) {
        std::ofstream(folder / "trev.cfg", std::ios::binary) << f.bytes;
        EXPECT_EQ(winWideToUtf8(Loaded(file)), winWideToUtf8(none)) << f.what;
    }
}

// The dialog's settings saved into trev.cfg on a full disk: every key is refused, the file
// stays byte for byte, and the user is told once which file could not be written and why.
TEST(JkxclSettingsOnAFullDisk, TheOldFileStaysAndTheUserIsToldOnce) {
    FullDiskFolder disk;
    std::string old;
    for (int s = 0; s < 60; ++s) old += "[Tab" + std::to_string(s) + "]\r\nW1=40\r\nAlign3=2\r\n";
    std::ofstream(disk.native() + "/trev.cfg", std::ios::binary) << old;
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    SCOPED_TRACE(disk.way());
    const CString file = disk.path(L"trev.cfg").c_str();
    currentTranscript().clear();
    JkxclInputs in;
    in.ms = CString(std::wstring(3000, L'6').c_str());
    SaveJkxclSettings(file, in, {{L"模数", L"m", L"6.5", L""}});
    EXPECT_TRUE(bytesOf(disk.native() + "/trev.cfg") == old);
    const std::wstring said = currentTranscript().text();
    EXPECT_NE(said.find(L"无法写入文件" + std::wstring(file.GetString()) + L"："), std::wstring::npos) << winWideToUtf8(said);
    EXPECT_EQ(said.find(L"无法写入文件"), said.rfind(L"无法写入文件")) << "told once";
}

}  // namespace
