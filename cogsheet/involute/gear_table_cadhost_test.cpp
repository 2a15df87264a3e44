// ZRVCLCSB in cadhost, loaded from an install copy: a spur pair entered in dialog 214,
// three rows double-clicked from the result tabs (one of them bringing its span pair),
// OK, and the table placed by a click, read back by ezdxf (pictures of the dialog with its
// three tabs in build/cogsheet_pictures); every length doubles at the drawing scale 2.
#include <gtest/gtest.h>

#include <fstream>

#include "app/install_copy_fixture.h"
#include "cogsheet/controls/cogsheet_test_paths.h"
#include "db/testing/python_check.h"
#include "draftlib/profile_settings.h"
#include "win/file_system.h"

namespace {

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

class GearTableCadhost : public InstallCopyTest {
protected:
    // Grade 7 for every tolerance of both gears, face widths 20 and 30, deviation letters
    // F (upper) and J (lower), medium backlash: the 2008 grades the table starts with.
    void WriteGrades2008() {
        std::ofstream cfg(install / "UserDef" / "UserData" / "trev.cfg", std::ios::app | std::ios::binary);
        cfg << "\r\n[Jd2001]\r\nClk=20\r\nPdck=30\r\nSpc=F\r\nXpc=J\r\nPspc=F\r\nPxpc=J\r\nCxzj=1\r\n";
        for (int row = 1; row <= 12; ++row) cfg << "Dj" << row << "=7\r\nPddj" << row << "=7\r\n";
    }
    PythonCheckRun run(double scale) {
        WriteGrades2008();
        const std::string dxf = File("table.dxf");
        // The dialog's pictures go to build/cogsheet_pictures for a look by eye.
        const std::string script = "(setq zidur_scale " + std::to_string(scale) + ")\n" +
                                   Replaced(SourceText("cogsheet/involute/testdata/gear_table.scr"), "@FOLDER@",
                                            PictureFolder().string());
        const CadhostOutcome outcome = runCadhostWith(install, script, {"--save", dxf});
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        return runPythonCheck(SourceFile("cogsheet/involute/testdata/gear_table_check.py"), {dxf});
    }
};

TEST_F(GearTableCadhost, TwoColumnsOfRowsPlacedByTheirTopRightCorner) {
    const PythonCheckRun read = run(1);
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    // The installed layout: W1 45, W2 20, W3 45, row height 7; names left, codes and
    // values centred; the base tangent length with its stacked deviations from the
    // tolerance tab: fpt 10 and Fr 23 µm of d 40, mn 2, grade 7, letters F and J give
    // Ewms = -40·cos 20° - 0.72·23·sin 20° = -43.25 µm and Ewmi = -88.31 µm.
    EXPECT_EQ(read.output,
              "LINES -10,50--10,22 100,22--10,22 100,29--10,29 100,36--10,36 100,43--10,43 100,50--10,50 "
              "100,50-100,22 35,50-35,22 55,50-55,22\n"
              "TEXT 2 at 77.5,46.5\n"
              "TEXT m at 45,46.5\n"
              "TEXT 模数 at -9,46.5\n"
              "TEXT 40 at 77.5,39.5\n"
              "TEXT d at 45,39.5\n"
              "TEXT 分度圆直径 at -9,39.5\n"
              "TEXT 公法线长度 at -9,32.5\n"
              "TEXT 3 at 77.5,25.5\n"
              "TEXT K at 45,25.5\n"
              "TEXT 跨测齿数 at -9,25.5\n"
              "MTEXT \\A1;15.321{\\H0.6x;\\S-0.043^-0.088;} at 77.5,32.5\n"
              "MTEXT W{\\H0.7x;\\S^k;} at 45,32.5\n");
}

TEST_F(GearTableCadhost, EveryLengthDoublesAtDrawingScaleTwo) {
    const PythonCheckRun read = run(2);
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_NE(read.output.find("LINES -120,50--120,-6 -30,50--30,-6 10,50-10,-6 100,-6--120,-6 100,22--120,22 "
                               "100,36--120,36 100,50--120,50 100,50-100,-6 100,8--120,8\n"),
              std::string::npos)
        << read.output;
    EXPECT_NE(read.output.find("TEXT 模数 at -118,43\n"), std::string::npos) << read.output;
}

TEST_F(GearTableCadhost, RowSpinAndRowMenuReorderTheGrid) {
    const std::string dxf = File("rows.dxf");
    const CadhostOutcome outcome =
        runCadhostWith(install, SourceText("cogsheet/involute/testdata/gear_table_rows.scr"), {"--save", dxf});
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const PythonCheckRun read = runPythonCheck(SourceFile("cogsheet/involute/testdata/gear_table_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    // 分度圆直径 moved above 模数; the empty row added at row 3 pushes 齿数 to row 4.
    EXPECT_NE(read.output.find("TEXT 分度圆直径 at -9,46.5\n"), std::string::npos) << read.output;
    EXPECT_NE(read.output.find("TEXT 模数 at -9,39.5\n"), std::string::npos) << read.output;
    EXPECT_EQ(read.output.find(",32.5\n"), std::string::npos) << read.output;
    EXPECT_NE(read.output.find("TEXT 齿数 at -9,25.5\n"), std::string::npos) << read.output;
}

TEST_F(GearTableCadhost, AccuracyDialogThenTheReportOverTheDialog) {
    const std::string script = Replaced(SourceText("cogsheet/involute/testdata/gear_table_report.scr"), "@FOLDER@",
                                        PictureFolder().string());
    const CadhostOutcome outcome = runCadhostWith(install, script);
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const std::string& out = outcome.output;
    // The grades are chosen: every table is found but the backlash table, which is not
    // shipped: it is named once in the dialog's run, though the accuracy dialog, the
    // tolerance tab and the report each look it up.
    EXPECT_EQ(Count(out, "文件无法找到"), 1) << out;
    EXPECT_EQ(Count(out, "jnmin.txt -> IDOK"), 1) << out;
    EXPECT_NE(out.find("show 245: \"单个齿距偏差±fpt\""), std::string::npos) << out;
    const size_t report = out.find("show 1017: \"");
    ASSERT_NE(report, std::string::npos) << out;
    EXPECT_NE(out.find("d1=m*z1=2*20=40mm", report), std::string::npos) << out;
    // fpt of d 40, mn 2, grade 7 is 10 µm: F gives Ess1 = -4·fpt1.
    EXPECT_NE(out.find("Ess1=-4*fpt1=-4*10=-40μm", report), std::string::npos) << out;
    EXPECT_NE(out.find("跨球（圆柱）尺寸上下偏差", report), std::string::npos) << out;
    const size_t reopened = out.find("show 1229: \"20\"", report);
    EXPECT_NE(reopened, std::string::npos) << "the first close only ends the report view\n" << out;
    EXPECT_NE(out.find("closed with 2", reopened), std::string::npos) << out;
}

// As shipped, the pair needs only its module and teeth: the coefficients and the pressure
// angle start at the standard's basic rack, and the calculation runs through, its results
// shown with three decimals (a dedendum of 2.5 mm is not rounded to 3).
TEST_F(GearTableCadhost, AFreshTableComputesAPairFromItsModuleAndTeeth) {
    const CadhostOutcome outcome = runCadhostWith(install, SourceText("cogsheet/involute/testdata/gear_table_fresh.scr"));
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const std::string& out = outcome.output;
    const size_t report = out.find("show 1017: \"");
    ASSERT_NE(report, std::string::npos) << out;
    for (const char* line : {"ha'(han') =  1\r\n", "c'(cn') =  0.25\r\n", "α(αn) =  20°0'0\"", "d1=m*z1=2*20=40mm",
                             "da1=d1+2*ha1=40+2*2=44mm", "hf1=(ha'+c')*m=(1+0.25)*2=2.5mm",
                             "a=m/2*(z1+z2)=2/2*(60)=60mm"})
        EXPECT_NE(out.find(line, report), std::string::npos) << line << "\n" << out;
    EXPECT_EQ(out.find("请重新输入"), std::string::npos) << "no field is refused\n" << out;
}

TEST_F(GearTableCadhost, DataWithoutARealPairAreRefusedByTheirField) {
    const CadhostOutcome outcome = runCadhostWith(install, SourceText("cogsheet/involute/testdata/gear_table_bad_input.scr"));
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const std::string& out = outcome.output;
    size_t at = 0;
    for (const char* said : {"模数必须是大于0的数。", "齿数(小)必须是大于0的整数。", "变位系数的值不能得到齿轮的几何尺寸"}) {
        const size_t found = out.find(said, at);
        ASSERT_NE(found, std::string::npos) << said << "\n" << out;
        at = found;
    }
    EXPECT_EQ(out.find("inf"), std::string::npos) << out;
    EXPECT_EQ(out.find("nan"), std::string::npos) << out;
    EXPECT_NE(out.find("closed with 2"), std::string::npos) << "OK refused: the dialog stays\n" << out;
}

TEST_F(GearTableCadhost, NoGradeChosenIsSaidOnceAndNothingIsLookedUp) {
    const CadhostOutcome outcome = runCadhostWith(install, SourceText("cogsheet/involute/testdata/gear_table_no_grade.scr"));
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const std::string& out = outcome.output;
    EXPECT_EQ(Count(out, "尚未选择精度等级,请先点击\"精度等级参数选择\"。"), 1) << out;
    EXPECT_EQ(out.find("文件无法找到"), std::string::npos) << out;
    EXPECT_EQ(out.find("名称错误"), std::string::npos) << out;
}

// On the shipped install with no grade chosen the centre distance has no deviation: the
// combined row shows 112.5 alone, and its two-line name (row 7 high, names 3.5 high) is
// drawn 3 high, 1.75 above and below the row's middle, inside the row's lines at 50 and 43.
TEST_F(GearTableCadhost, CentreDistanceWithoutADeviationAndItsNameInsideTheRow) {
    const std::string dxf = File("centre.dxf");
    const CadhostOutcome outcome =
        runCadhostWith(install, SourceText("cogsheet/involute/testdata/gear_table_centre_distance.scr"), {"--save", dxf});
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const PythonCheckRun read = runPythonCheck(SourceFile("cogsheet/involute/testdata/gear_table_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    EXPECT_EQ(read.output,
              "LINES -10,50--10,43 100,43--10,43 100,50--10,50 100,50-100,43 35,50-35,43 55,50-55,43\n"
              "TEXT 112.5 at 77.5,46.5\n"
              "TEXT a±fa at 45,46.5\n"
              "TEXT 齿轮副中心距 at -9,48.25\n"
              "TEXT 及其极限偏差 at -9,44.75\n");
}

// The tolerance attribute tables: the attributes by tag, the role layers of the table
// drawing mapped to the user's layers and gone from the drawing afterwards.
TEST_F(GearTableCadhost, SmallGearsToleranceTableOfTheNewStandard) {
    WriteGrades2008();
    const std::string dxf = File("tolerance.dxf");
    const CadhostOutcome outcome =
        runCadhostWith(install, SourceText("cogsheet/involute/testdata/tolerance_tables.scr"), {"--save", dxf});
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const PythonCheckRun read = runPythonCheck(SourceFile("cogsheet/involute/testdata/tolerance_table_check.py"),
                                               {dxf, "MN", "Z", "YLJ", "BT", "XUANXIANG", "WK", "SPC", "CHISHU",
                                                "JINGDUDENGJI1", "A_FA", "FPT", "FR"});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    ASSERT_EQ(read.code, 0) << read.output;
    // d 40, mn 2, grade 7: fpt 10 and Fr 23 µm, fa 23 µm of a = 60; Ewms -43.25 µm.
    // BT and XUANXIANG stay empty: a spur pair has none.
    EXPECT_NE(read.output.find("INSERT ZRVYZCLTOL_A at 100,50 MN=2 Z=20 YLJ=20%%d0'0\" BT= XUANXIANG= WK=15.321 SPC=-0.043 "
                               "CHISHU=40 JINGDUDENGJI1=GB/T 10095.1-2008 A_FA=60%%p0.023 FPT=0.01 FR=0.023\n"),
              std::string::npos)
        << read.output << outcome.output;
    EXPECT_NE(read.output.find("BLOCK LAYERS 文字,标注,粗实线,细实线\n"), std::string::npos) << read.output;
    EXPECT_NE(read.output.find("ATTRIBUTE LAYERS 标注\n"), std::string::npos) << read.output;
    EXPECT_NE(read.output.find("NARROWED JINGDUDENGJI1,JINGDUDENGJI2\n"), std::string::npos)
        << "the standards' names narrowed into their 40 wide cells, the other values as they are\n" << read.output;
    EXPECT_NE(read.output.find("LAYERS 0,Defpoints,文字,标注,粗实线,细实线\n"), std::string::npos)
        << "the table's role layers are purged\n" << read.output;
}

TEST_F(GearTableCadhost, LargeGearsToleranceTableOfTheOldStandardAndTheLispFunction) {
    const CString cfg = winPathFromNative((install / "UserDef" / "UserData" / "trev.cfg").string()).c_str();
    WriteProfileInt(cfg, L"Jkxcl", L"TabSel", 1);
    const wchar_t* keys[][2] = {{L"配对齿轮第一组", L"8"}, {L"配对齿轮第二组", L"7"}, {L"配对齿轮第三组", L"7"},
                                {L"配对齿轮上偏差代号", L"G"}, {L"配对齿轮下偏差代号", L"M"}};
    for (const auto& key : keys) WriteProfileString(cfg, L"Jddj_1988", key[0], key[1]);
    {
        std::ofstream ini(install / "UserDef" / "UserData" / "att.ini", std::ios::binary);
        ini << "[S]\r\nmn=3\r\nZ=17\r\n";
    }
    const std::string dxf = File("tolerance_1988.dxf");
    const CadhostOutcome outcome =
        runCadhostWith(install, SourceText("cogsheet/involute/testdata/tolerance_tables_1988.scr"), {"--save", dxf});
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const PythonCheckRun read = runPythonCheck(SourceFile("cogsheet/involute/testdata/tolerance_table_check.py"),
                                               {dxf, "MN", "Z", "BT", "XUANXIANG", "CHISHU", "JINGDUDENGJI"});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    ASSERT_EQ(read.code, 0) << read.output;
    EXPECT_NE(read.output.find("INSERT ZRVYZCLTOL_B at 100,50 MN=2 Z=40 BT=8%%d6'34\" XUANXIANG=右旋 CHISHU=20 "
                               "JINGDUDENGJI=8-7-7GM GB/T10095-1988\n"),
              std::string::npos)
        << read.output << outcome.output;
    EXPECT_NE(read.output.find("INSERT ZRVYZCLTOL_A at 150,80 MN=3 Z=17 BT= XUANXIANG= CHISHU=\n"), std::string::npos)
        << "the settings section's keys by tag, in any case\n" << read.output << outcome.output;
}

TEST_F(GearTableCadhost, APickedGearFillsTheInputs) {
    const CadhostOutcome outcome = runCadhostWith(install, SourceText("cogsheet/involute/testdata/picked_gear.scr"));
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const std::string& out = outcome.output;
    size_t at = 0;
    // The seconds 59.7 round to 60: the minutes list moves on to 7 and the seconds show 0.
    for (const char* shown : {"show 1216: \"3\"", "show 1229: \"25\"", "show 1230: \"51\"", "show 1232: \"0.2\"",
                              "show 1231: \"0.4\"", "show 1224: \"20\"", "show 1226: \"8\"", "show 1227: \"7\"",
                              "show 1228: \"0\"", "show 1236: \"0.25\"",
                              // a line without the record, then Enter and Escape: the fields stay
                              "show 1229: \"25\"", "show 1231: \"0.4\"", "show 1230: \"51\""}) {
        const size_t found = out.find(shown, at);
        ASSERT_NE(found, std::string::npos) << shown << "\n" << out;
        at = found;
    }
    EXPECT_NE(out.find("请选取齿轮<回车退出:>"), std::string::npos) << out;
    EXPECT_EQ(out.find("*Invalid selection*"), std::string::npos) << "every answer ends its pick\n" << out;
}

}  // namespace
