// The curtain-wall commands in cadhost, loaded from an install copy as the host loads the
// module, their drawings read back by ezdxf and pictured.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/install_copy_fixture.h"
#include "db/testing/python_check.h"
#include "draftcmd/projects/panel_section_test_files.h"

namespace {

class ProjectsCadhost : public InstallCopyTest {};

TEST_F(ProjectsCadhost, FrameGridOfThreeByTwoAndAFilledRegionWithAnOpening) {
    const std::string dxf = File("grid.dxf"), png = File("grid.png");
    const CadhostOutcome run =
        runCadhostWith(install, SourceText("draftcmd/projects/testdata/frame_grid.scr"), {"--save", dxf, "--png", png});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(png), 0u);
    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/projects/testdata/frame_grid_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    // Grid: four columns, the base line and two beams, three spacings and the width, two
    // spacings and the height. Region: border, two horizontal lines of which the one
    // through the opening in two parts, two vertical lines of which one in two parts; its
    // left chain dimensioned.
    EXPECT_EQ(read.output,
              "LINE 0 7\nLINE OTHER1 10\n"
              "DIM 1000 0,0\nDIM 1000 0,1000\nDIM 1000 6000,0\nDIM 1000 6000,1000\n"
              "DIM 1500 0,0\nDIM 1500 1500,0\nDIM 1500 3000,0\nDIM 2000 0,0\nDIM 4500 0,0\nDIM 500 6000,2000\n")
        << run.output;
}

TEST_F(ProjectsCadhost, PanelOutlineOfACellInsetByHalfTheJoint) {
    const std::string dxf = File("panel.dxf"), png = File("panel.png");
    const CadhostOutcome run = runCadhostWith(install, SourceText("draftcmd/projects/testdata/panel_outline.scr"),
                                              {"--save", dxf, "--png", png});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(png), 0u);
    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/projects/testdata/polyline_boxes_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    // The cell's outline and the panel 10 inside it; the construction lines are gone.
    EXPECT_EQ(read.output, "closed 4 1180x580 at 10,10\nclosed 4 1200x600 at 0,0\nLINES 5\n") << run.output;
}

TEST_F(ProjectsCadhost, SimpleFoldStripOnAnEdgeOf500) {
    const std::filesystem::path parameters = install / "base" / "2017" / "ZheBianZhanKai" / "ZheBianZhanKai.prj";
    std::filesystem::create_directories(parameters.parent_path());
    std::ofstream(parameters, std::ios::binary) << "[Form1]\r\nZB_Width=25\r\nDB_Delet=2\r\nPD1=0\r\nPD2=1\r\n";
    const std::string dxf = File("strip.dxf"), png = File("strip.png");
    const CadhostOutcome run = runCadhostWith(install, SourceText("draftcmd/projects/testdata/fold_strip.scr"),
                                              {"--save", dxf, "--png", png});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(png), 0u);
    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/tools/testdata/line_ends_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    // The edge and the strip 25 below it: its corners (0,-25) and (500,-25).
    EXPECT_EQ(read.output, "0,-25 0,0\n0,-25 500,-25\n0,0 500,0\n500,-25 500,0\n") << run.output;
}

TEST_F(ProjectsCadhost, CeramicHousingCutIntoBlockFilesAndTwoSheetsBuilt) {
    const std::filesystem::path data =
        install / "base" / "Orlamet" / "WindowsFormsApplication31" / "bin" / "Debug" / "base" / "XiangMuShuJuWenJian";
    auto write = [](const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    };
    // The sheet list and the requirements in the system's code page (GBK).
    write(data / "ShengChengTuZhiShuJU" / "TuZhiShuJu.txt",
          "L2\xb2\xe3\xb5\xa5\xd4\xaa\xb3\xe5\xbf\xd7\xcd\xbc#HX-01#TH-7#Al2O3#Ni#\xce\xde#"
          "\xb8\xf1\xca\xbd\xd2\xbb\xca\xfa\xb0\xe6# # \r\n"
          "\xc9\xfa\xb4\xc9\xbc\xfe\xcd\xbc#HX-02#TH-8#AlN#Au#\xd3\xd0#"
          "\xb8\xf1\xca\xbd\xd2\xbb\xba\xe1\xb0\xe6# # \r\n");
    write(data / "JiShuYaoQiuXuanZhongShuJu" / "生瓷件图.txt", "1.A\r\n\r\n3.B\r\n");
    write(data / "ShiYongWenJian" / "WenJian1.txt", "1");
    write(install / "base" / "图框" / "own.dwg", "");
    const std::string dxf = File("sheet.dxf"), png = File("sheet.png");
    const CadhostOutcome run = runCadhostWith(install, SourceText("draftcmd/projects/testdata/ceramic_run.scr"),
                                              {"--save", dxf, "--png", png});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(install / "base" / "图框" / "HX-01.dwg")) << run.output;
    EXPECT_TRUE(std::filesystem::exists(install / "base" / "图框" / "HX-02.dwg"));
    EXPECT_TRUE(std::filesystem::exists(install / "base" / "图框" / "own.dwg")) << "the folder's own drawing stays";
    EXPECT_EQ(FileBytes(data / "ShiYongWenJian" / "WenJian1.txt"), "0");
    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/projects/testdata/sheet_texts_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    // The green-part sheet: title fields filled, the requirements numbered afresh, the
    // whole housing at 10:1 on the lying format's base point.
    EXPECT_EQ(read.output,
              "TEXT AlN\nTEXT Au\nTEXT HX-02\nTEXT TH-8\nTEXT 图号\nTEXT 图纸名称\nTEXT 材料\nTEXT 镀层\n"
              "MTEXT 1、A|3、B\nINSERT ZrvBlock16 140,120 10\n")
        << run.output;
}

TEST_F(ProjectsCadhost, PanelSectionWithItsTopAndSideViews) {
    WritePanelSectionParameters(install);
    const std::string dxf = File("views.dxf"), png = File("views.png");
    const CadhostOutcome run = runCadhostWith(install, SourceText("draftcmd/projects/testdata/section_views.scr"),
                                              {"--save", dxf, "--png", png});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(png), 0u);
    const PythonCheckRun read =
        runPythonCheck(SourceFile("draftcmd/projects/testdata/dimension_texts_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    // The section's three lengths and the views' "H"; hidden lines in all three views.
    EXPECT_EQ(read.output.substr(0, read.output.find("DASHED")), "DIM 40\nDIM 40\nDIM 600\nDIM H\nDIM H\n")
        << run.output;
    EXPECT_EQ(read.output.find("DASHED 0 "), std::string::npos) << read.output;
}

TEST_F(ProjectsCadhost, CornerPanelOfTwoLegsRunsThroughItsDrags) {
    std::filesystem::create_directories(install / "base" / "2017" / "DanBanJieMian" / "Dlg" / "shuju");
    const std::string dxf = File("corner.dxf"), png = File("corner.png");
    const CadhostOutcome run = runCadhostWith(install, SourceText("draftcmd/projects/testdata/corner_panel.scr"),
                                              {"--save", dxf, "--png", png});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(png), 0u);
    EXPECT_NE(run.output.find("请输入铝板厚度<3.000000>"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("截面少于两段"), std::string::npos) << run.output;
}

// The panel extraction leaves the pointer file naming its project with doubled
// separators; the drawing pass that follows takes that project as the current one.
TEST_F(ProjectsCadhost, TheProjectTheExtractionPointsAtIsTheCurrentOneAfterIt) {
    const std::filesystem::path projects = install / "base" / "2017" / "ShengChengTuZhi";
    std::filesystem::create_directories(projects / "BanXingName1");
    const std::string script =
        "(defun c:PBSCSSTLSP () (princ))\n"
        "line 0,-50 0,1262 \"\"\nline 612,-50 612,1262 \"\"\nline 1224,-50 1224,1262 \"\"\n"
        "line -50,0 1274,0 \"\"\nline -50,1212 1274,1212 \"\"\n"
        "> \"\" \"\" \"\" \"\" \"\" ALL \"\" 306,606 918,606 \"\" 3000,0\n"
        "pbscsst\n"
        "(HuiTuLeiXing2_LSP)\n";
    const CadhostOutcome run = runCadhostWith(install, script, {});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(FileBytes(projects / "1.txt").find("\\\\base\\\\2017\\\\ShengChengTuZhi\\\\BanXingName1\\\\"),
              std::string::npos);
    EXPECT_EQ(run.output.find("不在工程文件夹中"), std::string::npos) << run.output;
    EXPECT_NE(FileBytes(projects / "BanXingName1" / "ShengChengTuZhi.prj").find("HuiTuLeiXing=2"), std::string::npos)
        << run.output;
}

}  // namespace
