// The first use, the listed modules, the drawing-library starts and the program calls of
// LISP programs, through the loaded module on a private install copy.
#include "draftcmd/frame/first_use.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "draftcmd/frame/draftcmd_module_fixture.h"
#include "draftcmd/frame/windows_command.h"
#include "rx/dynamic_linker.h"
#include "win/shell.h"

namespace {

TEST(FirstUse, ListedNamesAndNumberedFiles) {
    struct Case {
        const wchar_t* line;
        bool bare;
    } cases[] = {{L"abc", true},       {L"Zrv_Tool-2", true}, {L"", false},         {L"..", false},
                 {L"a/b", false},      {L"a\\b", false},      {L"abc.arx", false},  {L"a b", false},
                 {L"C:evil", false},   {L"模块", false}};
    for (const Case& c : cases) EXPECT_EQ(IsBareModuleName(c.line), c.bare) << c.line;
    EXPECT_EQ(NumberedFiles({L"ZrvMnu0003.dat", L"zrvmnu0001.DAT", L"ZrvMnu9999.dat", L"ZrvMnu01.dat",
                             L"ZrvMnu00a1.dat", L"ZrvArx0000.dat", L"ZrvMnu0002.txt"},
                            L"ZrvMnu"),
              (std::vector<std::wstring>{L"zrvmnu0001.DAT", L"ZrvMnu0003.dat"}));
}

class FirstUseTest : public DraftModuleTest {};

TEST_F(FirstUseTest, TheFirstUseMergesTheNumberedFilesOnce) {
    writeFile(support() / "userdef.dat", "");
    writeFile(support() / "ZrvMnu0003.dat", "[third]\r\n");
    writeFile(support() / "ZrvMnu0001.dat", "[first]\r\n[first 2]\r\n");
    std::filesystem::copy_file(support() / "ZRV_Corelink27.arx", support() / "abc24.arx");
    writeFile(support() / "ZrvArx0002.dat", "abc\r\n../abc\r\nmissing\r\n");
    lispEvaluate(L"(ZRV_first_use)");
    EXPECT_FALSE(std::filesystem::exists(support() / "userdef.dat"));
    EXPECT_NE(transcript().find(L"软件安装成功，祝贺您。"), std::wstring::npos);
    EXPECT_EQ(readFile(support() / "sysname.dat"), "VIVO");
    EXPECT_EQ(readFile(support() / "Zervano.mnu"),
              "***MENUGROUP=Zervano\r\n\r\n***POP1\r\n[ZRV\xC8\xED\xBC\xFE]\r\n[--]\r\n[first]\r\n[first 2]\r\n[third]\r\n");
    EXPECT_EQ(readFile(support() / "ZervanoArx.dat"), "abc\r\n../abc\r\nmissing\r\n");
    EXPECT_TRUE(acrxDynamicLinker->isModuleLoaded(L"abc24.arx")) << "the listed module is loaded at once";

    // The second call is no first use: the files stay.
    writeFile(support() / "ZrvMnu0002.dat", "[second]\r\n");
    const std::string menu = readFile(support() / "Zervano.mnu");
    lispEvaluate(L"(ZRV_first_use)");
    EXPECT_EQ(readFile(support() / "Zervano.mnu"), menu);
}

TEST_F(FirstUseTest, WithoutNumberedFilesNoMenuIsWritten) {
    writeFile(support() / "userdef.dat", "");
    writeFile(support() / "English.dat", "Welcome\r\nsecond\r\n");
    writeFile(support() / "Zervano.mnu", "old");
    lispEvaluate(L"(ZRV_first_use)");
    EXPECT_EQ(readFile(support() / "Zervano.mnu"), "old");
    EXPECT_NE(transcript().find(L"Welcome"), std::wstring::npos);
    EXPECT_EQ(transcript().find(L"软件安装成功"), std::wstring::npos);
}

TEST_F(FirstUseTest, TheTitleFrameLibraryKeepsAMatchingSecondList) {
    ASSERT_EQ(lispEvaluate(L"(defun zrv_startCadLib (a b c) (setq started (list a b c)) (list \"TK=c\"))"
                           L"(setq zrv_cadlib_list1 '(\"DIRNAME=a\" \"TK=b\") zrv_cadlib_list2 '(\"TK=b\" \"DIRNAME=a\" \"X=1\"))"),
              RTNORM);
    EXPECT_EQ(command(L"dytk_class"), RTNORM);
    EXPECT_TRUE(LispHolds(L"(equal started '(\"TK=b\" \"DIRNAME=a\" \"X=1\"))"));
    EXPECT_TRUE(LispHolds(L"(equal zrv_cadlib_list1 '(\"TK=c\"))"));
    EXPECT_TRUE(LispHolds(L"(equal zrv_cadlib_list2 '(\"TK=c\"))"));

    // A second list without the first list's texts is replaced by the first list.
    ASSERT_EQ(lispEvaluate(L"(defun zrv_startCadLib (a / ) (setq started (list a)) nil)"
                           L"(setq zrv_cadlib_list1 '(\"TK=d\") zrv_cadlib_list2 '(\"TK=e\"))"),
              RTNORM);
    command(L"dytk_class");
    EXPECT_TRUE(LispHolds(L"(equal started '(\"TK=d\"))"));
    EXPECT_TRUE(LispHolds(L"(equal zrv_cadlib_list2 '(\"TK=d\"))"));
}

TEST_F(FirstUseTest, TheStandardPartLibraryGetsItsDefaults) {
    EXPECT_EQ(command(L"ZRVdy"), RTNORM);
    EXPECT_NE(transcript().find(L"\nStartcadlib 不存在。"), std::wstring::npos);
    ASSERT_EQ(lispEvaluate(L"(defun zrv_startCadLib (a b c d) (setq started (list a b c d dimdrv_draw_drvdy)) "
                           L"(list \"TK=x\"))"),
              RTNORM);
    command(L"ZRVdy");
    EXPECT_TRUE(LispHolds(L"(equal started '(\"TK=STANDARD\" \"SelTK=1\" \"WinSize=9\" \"ver=0\" 1))"));
    EXPECT_TRUE(LispHolds(L"(equal zrv_cadlib_list_for_dy '(\"TK=x\"))"));
    EXPECT_TRUE(LispHolds(L"(null dimdrv_draw_drvdy)"));
    ASSERT_EQ(lispEvaluate(L"(setq zrvver \"20.0\" zrv_cadlib_list_for_dy nil)"), RTNORM);
    command(L"ZRVdy");
    EXPECT_TRUE(LispHolds(L"(equal (nth 3 started) \"ver=1\")"));

    ASSERT_EQ(lispEvaluate(L"(setq Zrv_Kavel_Release 2014.0 zrv_cadlib_list_for_dy nil)"
                           L"(defun CadLibInvoke (a b c d e f g) (setq invoked (list a b c d e f g)) nil)"),
              RTNORM);
    command(L"ZRVdy");
    EXPECT_TRUE(LispHolds(L"(equal invoked '(\"标准件-操作件\" \"二维标准件\" 1 1 \"\" 2 10))"));
}

TEST_F(FirstUseTest, OnlyProgramsOfTheInstallFolderRun) {
    const std::filesystem::path marker = installCopy / "made by touch";
    std::filesystem::copy_file("/usr/bin/touch", support() / "touchit");
    std::filesystem::permissions(support() / "touchit", std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    winClearLaunchRecords();
    lispEvaluate(L"(ZrvCallWindowsSytem \"rm -rf x\")");
    lispEvaluate(L"(ZrvCallWindowsSytem \"support/../../touchit y\")");
    lispEvaluate(L"(ZrvCallWindowsSytem \"support/nosuch y\")");
    EXPECT_TRUE(winLaunches().empty());
    size_t refusals = 0;
    for (size_t at = transcript().find(L"\n不允许执行该命令。"); at != std::wstring::npos;
         at = transcript().find(L"\n不允许执行该命令。", at + 1))
        ++refusals;
    EXPECT_EQ(refusals, 3u);

    lispEvaluate(L"(ZrvCallWindowsSytem \"support\\\\touchit \\\"" + marker.wstring() + L"\\\"\")");
    ASSERT_EQ(winLaunches().size(), 1u);
    EXPECT_EQ(winLaunches()[0].arguments.back(), marker.wstring());
    EXPECT_TRUE(std::filesystem::exists(marker)) << "the program ran and was waited for";
}

}  // namespace
