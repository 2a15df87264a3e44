// Marker kinds through cadhost: assembly marks, index marks, coordinate labels,
// centre-hole symbols and elevation marks dragged into place with their defaults from the settings file,
// saved as DXF and read back by python3-ezdxf, and the highest assembly mark number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "annocore/frame/annocore_module_fixture.h"
#include "db/testing/python_check.h"

namespace {

TEST(MarkerCadhost, DraggedMarksReachTheDxfFileWithEveryGroup) {
    const std::filesystem::path install = copyInstallFolder();
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary)
        << "[ASMMARK]\r\nDoRevDetail=12|3|A\r\nTextHeight=2.5\r\nDoRevNumber=12.9\r\nArrow=3\r\n";
    const std::string script = SourceText("annocore/commands/testdata/asm_marks.scr");
    const std::string dxf = (install / "asm_marks.dxf").string();
    const CadhostOutcome made = runCadhostWith(install, script, {"--save", dxf});
    ASSERT_EQ(made.status, 0) << made.output;
    const std::string& out = made.output;
    const size_t none = out.find("(0)");
    const size_t placed = out.find("(5100)");
    const size_t cancelled = out.find("(-5002)");
    const size_t noStart = out.find("(5000)");
    const size_t highest = out.find("(12)");
    EXPECT_NE(none, std::string::npos) << "no mark yet\n" << out;
    EXPECT_NE(placed, std::string::npos) << out;
    EXPECT_NE(cancelled, std::string::npos) << "the drag left without a point\n" << out;
    EXPECT_NE(noStart, std::string::npos) << "Enter at the leader start\n" << out;
    EXPECT_NE(highest, std::string::npos) << "the number read as 12\n" << out;

    const PythonCheckRun read = runPythonCheck(SourceFile("annocore/commands/placement_dxf_check.py"), {dxf});
    std::filesystem::remove_all(install);
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    ASSERT_EQ(read.code, 0) << read.output;
    // The second mark's leader runs to the left: its table and circle stand left of its end.
    EXPECT_EQ(read.output,
              "_ZRV_REG_ASMMARK|texts=<标准>;standard;12|3|A;;0;;;|points=(0,0,0);(20,20,0);(27.25,20,0);(10,10,0);"
              "(10,10,0)|ints=12;1;1;0;0;3;0;1;1;1;0;1\n"
              "_ZRV_REG_ASMMARK|texts=<标准>;standard;12|3|A;;0;;;|points=(100,0,0);(80,10,0);(71,10,0);(90,5,0);"
              "(90,5,0)|ints=12;1;1;0;0;3;0;1;1;1;0;1\n");
}

// At drawing scale 5 the index mark's sizes are five times the settings' (or the start
// values); the texts missing from the settings are empty.
TEST(MarkerCadhost, DraggedIndexMarksReachTheDxfFile) {
    const std::filesystem::path install = copyInstallFolder();
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary)
        << "[Index]\r\nDim1=A\r\nLineW=8\r\n";
    const std::string script = "(setq zidur_scale 5.0)\n> 10,10\n(princ (DragSyBZ))\n> key:esc\n(princ (DragSyBZ))\n";
    const std::string dxf = (install / "index_marks.dxf").string();
    const CadhostOutcome made = runCadhostWith(install, script, {"--save", dxf});
    ASSERT_EQ(made.status, 0) << made.output;
    EXPECT_NE(made.output.find("(5100)"), std::string::npos) << made.output;
    EXPECT_NE(made.output.find("(-5002)"), std::string::npos) << "the drag left without a point\n" << made.output;

    const PythonCheckRun read = runPythonCheck(SourceFile("annocore/commands/placement_dxf_check.py"), {dxf});
    std::filesystem::remove_all(install);
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    ASSERT_EQ(read.code, 0) << read.output;
    EXPECT_EQ(read.output, "_ZRV_REG_SUOYIN|texts=A;;;standard|points=(10,10,0);(30,10,0)|ints=3;1\n")
        << "a diameter of 8 x 5";
}

// Runs the script in a fresh install whose settings file holds `settings`, saves the
// drawing as DXF and gives the transcript and the annotations as the marker check prints
// them (empty when ezdxf is missing).
struct MarkerRun {
    std::string transcript;
    std::string annotations;
    bool ezdxfMissing = false;
};
MarkerRun RunMarkers(const std::string& settings, const std::string& script) {
    const std::filesystem::path install = copyInstallFolder();
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary) << settings;
    const std::string dxf = (install / "markers.dxf").string();
    const CadhostOutcome made = runCadhostWith(install, script, {"--save", dxf});
    MarkerRun run;
    run.transcript = made.output;
    EXPECT_EQ(made.status, 0) << made.output;
    const PythonCheckRun read = runPythonCheck(SourceFile("annocore/commands/marker_dxf_check.py"), {dxf});
    std::filesystem::remove_all(install);
    run.ezdxfMissing = read.ezdxfMissing();
    EXPECT_TRUE(run.ezdxfMissing || read.code == 0) << read.output;
    run.annotations = read.output;
    return run;
}

// Two labels at drawing scale 2, then a drag left without a point: the command ends with
// (-5002). With AutoUpdate 0 each label's coordinates (from the unscaled origin X 100)
// are frozen into its fixed text; Type 5 gives the stub layout.
TEST(MarkerCadhost, DraggedCoordinateLabelsFreezeTheirTexts) {
    const MarkerRun run = RunMarkers(
        "[ZuoBiao]\r\nType=5\r\nLinType=2\r\nPrec=1\r\nOrgX=100\r\nDimX=1\r\nDimY=1\r\nAutoUpdate=0\r\n",
        "(setq zidur_scale 2.0)\n> 10,10 30,20 100,50 80,60 key:esc\n(princ (DragZBBZ))\n");
    EXPECT_NE(run.transcript.find("(-5002)"), std::string::npos) << run.transcript;
    if (run.ezdxfMissing) GTEST_SKIP() << run.annotations;
    EXPECT_EQ(run.annotations,
              "_ZRV_REG_ZUOBIAO|70=1;2;1;3;1;-1;0|11=(10,10,0);(100,0,0);(10,10,0);(30,20,0);(48,20,0);(20,15,0);"
              "(0,0,0);(0,0,0);(0,0,0)|40=7;2;2;4;2|1=standard;-90.0,10.0|10=(1,1,0)\n"
              "_ZRV_REG_ZUOBIAO|70=1;2;1;3;1;-1;0|11=(100,50,0);(100,0,0);(100,50,0);(80,60,0);(62,60,0);(90,55,0);"
              "(0,0,0);(0,0,0);(0,0,0)|40=7;2;2;4;2|1=standard;0.0,50.0|10=(1,1,0)\n");
}

// The leader form at drawing scale 2: the shelf start as dragged, the shelf pointing away
// from the picked point; then Escape in the second drag places nothing.
TEST(MarkerCadhost, DraggedCentreHoleSymbolsReachTheDxfFile) {
    const MarkerRun run = RunMarkers("[ZhongXinKong]\r\nType=2\r\nDim1=A3.15\r\nDim2=GB/T\r\nShowDim2=1\r\n",
                                     "(setq zidur_scale 2.0)\n> 0,0 20,20\n(princ (DragZXKBZ))\n> 5,5 key:esc\n"
                                     "(princ (DragZXKBZ))\n");
    EXPECT_NE(run.transcript.find("(5100)"), std::string::npos) << run.transcript;
    EXPECT_NE(run.transcript.find("(-5002)"), std::string::npos) << run.transcript;
    if (run.ezdxfMissing) GTEST_SKIP() << run.annotations;
    EXPECT_EQ(run.annotations,
              "_ZRV_REG_ZHONGXINKONG|70=2;0;1;3;1;-1|1=A3.15;GB/T;standard|40=7;2;2;2;4;2|11=(0,0,0);(20,20,0);"
              "(38,20,0);(10,10,0);(0,0,0);(0,0,0);(0,0,0)\n");
}

// Without settings both texts are empty: nothing is asked but the drawing scale (Escape).
TEST(MarkerCadhost, CentreHoleWithoutTextsAsksNothing) {
    const MarkerRun run = RunMarkers("", "> key:esc\n(princ (DragZXKBZ))\n");
    EXPECT_NE(run.transcript.find("(5000)"), std::string::npos) << run.transcript;
    EXPECT_EQ(run.transcript.find("请点取标注点"), std::string::npos) << run.transcript;
    EXPECT_EQ(run.annotations, "");
}

// Two marks with the automatic value (Y less the base Y 500 of section "BiaoGoa", in
// metres, 3 decimals) after the prefix "+", which a negative value replaces; then a drag
// left without a point ends the command. A third call with a number gives no prefix.
TEST(MarkerCadhost, DraggedElevationMarksTakeTheirValues) {
    const MarkerRun run = RunMarkers(
        "[BiaoGao]\r\nType=2\r\nAutoDim=1\r\nUnit=0\r\nPrec=3\r\nBaseType=2\r\nBaseY=7\r\n[BiaoGoa]\r\nBaseY=500\r\n",
        "(setq zidur_scale 1.0)\n> 0,-1000 10,-980 50,2000 60,2030 key:esc\n(princ (DragBGBZ \"+\"))\n"
        "> 0,10 1,15 key:esc\n(princ (DragBGBZ 5))\n");
    EXPECT_NE(run.transcript.find("(-5002)"), std::string::npos) << run.transcript;
    if (run.ezdxfMissing) GTEST_SKIP() << run.annotations;
    EXPECT_EQ(run.annotations,
              "_ZRV_REG_BIAOGAO|1=-1.500;standard|70=2;0;3;1|40=3.5;6;6;3;1;1|11=(0,-1000,0);(3,-980,0);"
              "(-3,-1000,0);(3,-1000,0)\n"
              "_ZRV_REG_BIAOGAO|1=+1.500;standard|70=2;0;3;1|40=3.5;6;6;3;1;1|11=(50,2000,0);(53,2030,0);"
              "(47,2000,0);(53,2000,0)\n"
              "_ZRV_REG_BIAOGAO|1=-0.490;standard|70=2;0;3;1|40=3.5;6;6;3;1;1|11=(0,10,0);(3,15,0);(-3,10,0);"
              "(3,10,0)\n")
        << "a number as the first argument gives no prefix";
}

// The new marker kinds explode into their block-reference form: a block reference at
// the marker's position carrying the kind's record (24, 22 and 16 groups).
TEST(MarkerCadhost, NewMarkersExplodeIntoTheirBlockForm) {
    const std::filesystem::path install = copyInstallFolder();
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary)
        << "[ZuoBiao]\r\nDimX=1\r\nDimY=1\r\n[ZhongXinKong]\r\nDim1=A\r\n";
    const std::string script =
        "(setq zidur_scale 1.0)\n> 10,10 30,20 key:esc\n(DragZBBZ)\n(command \"_.EXPLODE\" (entlast) \"\")\n"
        "> 0,0 20,20\n(DragZXKBZ)\n(command \"_.EXPLODE\" (entlast) \"\")\n"
        "> 50,50 60,70 key:esc\n(DragBGBZ \"EL\")\n(command \"_.EXPLODE\" (entlast) \"\")\n";
    const std::string dxf = (install / "exploded.dxf").string();
    const CadhostOutcome made = runCadhostWith(install, script, {"--save", dxf});
    ASSERT_EQ(made.status, 0) << made.output;
    const PythonCheckRun read = runPythonCheck(SourceFile("annocore/commands/explode_dxf_check.py"), {dxf});
    std::filesystem::remove_all(install);
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    ASSERT_EQ(read.code, 0) << read.output;
    EXPECT_EQ(read.output,
              "INSERT app=_ZRV_REG_ZUOBIAO groups=24 last=1 at=(10,10) block=LINE TEXT texts=10.000,10.000\n"
              "INSERT app=_ZRV_REG_ZHONGXINKONG groups=22 last=(0,0) at=(0,0) block=LINE TEXT texts=A\n"
              "INSERT app=_ZRV_REG_BIAOGAO groups=16 last=1 at=(50,50) block=LINE TEXT texts=EL\n")
        << made.output;
}

}  // namespace
