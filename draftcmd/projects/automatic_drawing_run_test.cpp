// The automatic drawing runs through the loaded module, with a stand-in drawing routine.
#include "draftcmd/projects/automatic_drawing_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "draftcmd/parts/part_drawing_fixture.h"
#include "draftlib/profile_settings.h"
#include "win/code_pages.h"
#include "win/full_disk_folder.h"

namespace {

TEST(AutomaticRunCounter, StartAndEndOfTheFirstLine) {
    EXPECT_EQ(curtainwall::RunCounter(L"0,3"), std::make_pair(0, 3));
    EXPECT_EQ(curtainwall::RunCounter(L"3,5,9"), std::make_pair(3, 5));
    EXPECT_FALSE(curtainwall::RunCounter(L"3"));
    EXPECT_FALSE(curtainwall::RunCounter(L""));
}

class AutomaticRun : public PartDrawingTest {
protected:
    void SetUp() override {
        PartDrawingTest::SetUp();
        writeFile(folder() / "1.txt", "\\base\\2017\\ShengChengTuZhi\\BanXingName1\\ShengChengTuZhi.prj\r\n");
        writeFile(folder() / "2.txt", "\\base\\2017\\ShengChengTuZhi\\panels\\\r\n");
        writeFile(folder() / "4.txt", "1\r\n");
        std::filesystem::create_directories(folder() / "BanXingName1" / "dat");
        std::filesystem::create_directories(order());
        // The drawing routine draws a line of the type's length and counts its calls.
        lispEvaluate(L"(setq drawn 0)"
                     L"(defun ZRV_DrawInstall (project) (setq drawn (1+ drawn))"
                     L"  (entmake (list '(0 . \"LINE\") '(10 0.0 0.0 0.0) (list 11 (* 10.0 drawn) 0.0 0.0))))",
                     nullptr);
    }
    std::filesystem::path folder() const { return installCopy / "base" / "2017" / "ShengChengTuZhi"; }
    std::filesystem::path order() const { return installCopy / "base" / "2017" / "order"; }
    void panelFile(int n, const char* operation = "") const {
        const std::string name = std::to_string(n);
        writeFile(folder() / "panels" / ("ShengChengTuZhi" + name + ".prj"),
                  "[1#]\r\nOrderPath=" + order().string() + "\r\nSanShiTuName=S" + name + "\r\nZhanKaiName=Z" + name +
                      "\r\nTaoLiaoName=T" + name + "\r\nKanBanName=K" + name + "\r\nKanBanTuName=/B" + name +
                      ".dwg\r\nTiaoJianFlag=" + operation + "\r\n");
    }
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
};

TEST_F(AutomaticRun, ThreeStepsDrawAndSaveEachPanelsDrawingsAndCountOn) {
    for (int n = 1; n <= 3; ++n) panelFile(n, n == 2 ? "2" : "");
    writeFile(folder() / "BanXingName1" / "dat" / "ZhanKaiTu2.opr", "operation 2");
    writeFile(folder() / "AutoDraw.ini", "0,3\r\n");
    eval(L"(c:autodraw)");
    EXPECT_EQ(readFile(folder() / "AutoDraw.ini"), "3,3");
    EXPECT_TRUE(LispHolds(L"(= drawn 9)")) << "three passes a panel" << transcript();
    for (const char* saved : {"S1.dwg", "Z1.dwg", "T1.dwg", "K1.dwg", "B1.dwg", "S3.dwg", "B3.dwg"})
        EXPECT_TRUE(std::filesystem::exists(order() / saved)) << saved;
    EXPECT_EQ(readFile(folder() / "BanXingName1" / "dat" / "ZhanKaiTu.opr"), "operation 2");
    EXPECT_TRUE(LispHolds(L"(= (getvar \"SDI\") 0)"));
    EXPECT_TRUE(LispHolds(L"(equal zidur_scale 1.0)"));
}

TEST_F(AutomaticRun, NoStepForAnEmptyRangeAndAMissingPanelIsSkipped) {
    writeFile(folder() / "AutoDraw.ini", "5,5");
    eval(L"(c:autodraw)");
    EXPECT_TRUE(LispHolds(L"(= drawn 0)"));
    EXPECT_EQ(readFile(folder() / "AutoDraw.ini"), "5,5");

    panelFile(1);
    writeFile(folder() / "AutoDraw.ini", "3,5");
    eval(L"(c:autodraw)");
    EXPECT_TRUE(LispHolds(L"(= drawn 3)")) << "panel 2 has no file: not drawn again";
    EXPECT_NE(transcript().find(L"找不到工程文件"), std::wstring::npos);
    EXPECT_EQ(readFile(folder() / "AutoDraw.ini"), "5,5");
}

TEST_F(AutomaticRun, TheBlockPassKeepsWhatTheRoutineWroteInEachPanelsFile) {
    panelFile(1);
    panelFile(2);
    writeFile(folder() / "AutoDraw.ini", "0,2");
    eval(L"(c:ZKTBLOCK)");
    EXPECT_TRUE(LispHolds(L"(= drawn 2)"));
    EXPECT_EQ(count(L"LINE"), 2) << "what the routine draws stays";
    EXPECT_NE(transcript().find(L"5555"), std::wstring::npos);
    CString flag;
    ReadProfileString((folder() / "panels" / "ShengChengTuZhi1.prj").wstring().c_str(), L"1#", L"JiaoMaKongFlag", flag);
    EXPECT_EQ(flag, CString(L"1")) << "the first step's flag is copied back";
    ReadProfileString((folder() / "panels" / "ShengChengTuZhi2.prj").wstring().c_str(), L"1#", L"JiaoMaKongFlag", flag);
    EXPECT_EQ(flag, CString(L"0"));
    EXPECT_EQ(readFile(folder() / "AutoDraw.ini"), "0,2") << "never rewritten";
}

// On a full disk the run's files keep what they held: the current project file is not
// replaced by the panel's (and the panel is not drawn with the old one), the counter keeps
// its count, and the user is told which files could not be written and why.
TEST_F(AutomaticRun, OnAFullDiskTheProjectFileAndTheCounterStayAndTheUserIsTold) {
    panelFile(1);
    FullDiskFolder disk;
    const std::string oldProject = "[1#]\r\nOrderPath=old\r\n", oldCounter = "0,1\r\n";
    writeFile(disk.native() + "/ShengChengTuZhi.prj", oldProject);
    writeFile(disk.native() + "/AutoDraw.ini", oldCounter);
    std::filesystem::create_symlink(disk.native() + "/ShengChengTuZhi.prj", folder() / "BanXingName1" / "ShengChengTuZhi.prj");
    std::filesystem::create_symlink(disk.native() + "/AutoDraw.ini", folder() / "AutoDraw.ini");
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    SCOPED_TRACE(disk.way());
    currentTranscript().clear();
    eval(L"(c:autodraw)");
    EXPECT_TRUE(LispHolds(L"(= drawn 0)"));
    EXPECT_EQ(readFile(disk.native() + "/ShengChengTuZhi.prj"), oldProject);
    EXPECT_EQ(readFile(disk.native() + "/AutoDraw.ini"), oldCounter);
    const std::wstring told = transcript();
    for (const wchar_t* name : {L"\\ShengChengTuZhi.prj：", L"\\AutoDraw.ini："}) {
        const size_t at = told.find(name);
        ASSERT_NE(at, std::wstring::npos) << winWideToUtf8(told);
        EXPECT_NE(told.rfind(L"无法写入文件", at), std::wstring::npos) << winWideToUtf8(told);
    }
}

}  // namespace
