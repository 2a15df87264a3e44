// The transmission part generators in cadhost, loaded from an install copy as the host
// loads the module, their drawings read back by ezdxf.
#include <gtest/gtest.h>

#include "app/install_copy_fixture.h"
#include "db/testing/python_check.h"

namespace {

class PartsCadhost : public InstallCopyTest {};

TEST_F(PartsCadhost, SplineSectionHasEveryToothFromOnePolarArray) {
    const std::string dxf = File("spline.dxf");
    const CadhostOutcome run =
        runCadhostWith(install, SourceText("draftcmd/parts/testdata/spline_section.scr"), {"--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/parts/testdata/spline_section_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    EXPECT_EQ(read.output,
              "ARCS 16 LINES 18\n"
              "RADII 18 20\n"
              "TOOTH STEPS 45\n"
              "CENTRES 100,100\n"
              "DIMENSIONS %%c36 | %%c40 | 7\n")
        << run.output;
}

TEST_F(PartsCadhost, SpurGearIsOneBlockWithItsValuesAndLooseDimensions) {
    const std::string dxf = File("gear.dxf");
    const CadhostOutcome run = runCadhostWith(install, SourceText("draftcmd/parts/testdata/spur_gear.scr"), {"--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/parts/testdata/spur_gear_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    // Side view: hub chamfer edge 47, hub 50, root, pitch, tip.
    EXPECT_EQ(read.output,
              "INSERT anonymous=True pkvgear=12 circles=47 50 82.5 90 96\n"
              "INSERT anonymous=True pkvgear=12 circles=47 50 88.276 95.776 101.776\n"
              "DIMENSIONS 20\n")
        << run.output;
}

TEST_F(PartsCadhost, SprocketDialogProposesTheChainDiameters) {
    const CadhostOutcome run = runCadhostWith(install, SourceText("draftcmd/parts/testdata/sprocket.scr"), {});
    ASSERT_EQ(run.status, 0) << run.output;
    // m z dr h h1 rx ra bf1 ba, then da dg d df as the dialog proposed them.
    EXPECT_NE(run.output.find("(tiles (pkvsprocket3 15.875 20 10.16 20 15.09 16 1 9 1.6 111.16 83.78 101.48 91.32))"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("输入链轮旋转角度:"), std::string::npos) << run.output;
}

TEST_F(PartsCadhost, WormWheelOfTheDefaultsHasFifteenDimensions) {
    const std::string dxf = File("worm.dxf");
    const CadhostOutcome run = runCadhostWith(install, SourceText("draftcmd/parts/testdata/worm_wheel.scr"), {"--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/parts/testdata/worm_wheel_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    // Point, direction, kind, 21 named items and two flags.
    EXPECT_EQ(read.output,
              "INSERT qdn_worm_wheel=26 hatches=2 paths=8\n"
              "DIMENSIONS 15: %%c120 %%c240 %%c265 %%c300 %%c376 %%c400 %%c420 %%c435 %%c70 130 35 90 R40 R50 R80\n")
        << run.output;
}

TEST_F(PartsCadhost, GearPairValuesThatAreNoNumberAreRefusedByTheirName) {
    const std::string dxf = File("refused.dxf");
    const CadhostOutcome run =
        runCadhostWith(install, SourceText("draftcmd/parts/testdata/worm_wheel_nan.scr"), {"--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("模数的值不是可用的数。"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("轴线交角的值不是可用的数。"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("点取"), std::string::npos) << "no point is asked for\n" << run.output;
    EXPECT_EQ(run.output.find("数据错误"), std::string::npos) << run.output;
}

TEST_F(PartsCadhost, WebbedBevelGearIsOneHatchedBlockWithSixteenDimensions) {
    const std::string dxf = File("bevel.dxf");
    const CadhostOutcome run = runCadhostWith(install, SourceText("draftcmd/parts/testdata/bevel_gear.scr"), {"--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/parts/testdata/bevel_gear_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    // Point, direction, type, 17 named items and two flags; the section's two halves are
    // the hatch's paths; the axis runs 2.5 (DIMTXT) beyond the apex and the hub's back face.
    EXPECT_EQ(read.output,
              "INSERT qdn_cone_gear=22 ARC=4 HATCH=1 LINE=53 hatch_paths=2\n"
              "LINES x -114.95..2.50 y -136.26..136.26\n"
              "DIMENSIONS 16: %%c110 %%c266 %%c272.521 %%c65 112.45 15 150.296 20 27%%d45'31\" 40 45.089 48.645 "
              "59%%d2'33\" 62%%d14'29\" 64%%d54'29\" 70\n")
        << run.output;
}

TEST_F(PartsCadhost, BevelGearsOnCrossingShaftsAndOfTheSolidType) {
    const std::string dxf = File("bevels.dxf");
    const CadhostOutcome run =
        runCadhostWith(install, SourceText("draftcmd/parts/testdata/bevel_gears_both_types.scr"), {"--save", dxf});
    ASSERT_EQ(run.status, 0) << run.output;
    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/parts/testdata/bevel_gear_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    // Shafts at 120°: pitch cone angle 88.2595° and outer cone distance 133.0614.
    EXPECT_NE(read.output.find(" 133.061 "), std::string::npos) << read.output;
    EXPECT_NE(read.output.find(" 88%%d15'34\" "), std::string::npos) << read.output;
    // The solid body: its outline without a web, and the tip diameter the dialog calculates.
    EXPECT_NE(read.output.find("INSERT qdn_cone_gear=20 ARC=2 HATCH=1 LINE=42 hatch_paths=2\n"), std::string::npos)
        << read.output;
    EXPECT_NE(read.output.find(" %%c152.389 "), std::string::npos) << read.output;
}

}  // namespace
