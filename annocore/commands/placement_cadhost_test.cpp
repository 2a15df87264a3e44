// The placement functions through cadhost with an install copy and the module loaded as
// the host loads it: balloons and leaders made from LISP and by a drag, saved as DXF and
// read back by python3-ezdxf.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "annocore/frame/annocore_module_fixture.h"
#include "db/testing/python_check.h"

namespace {

std::string Script(const std::string& name) { return SourceText("annocore/commands/testdata/" + name); }

class PlacementCadhost : public ::testing::Test {
protected:
    void SetUp() override { install = copyInstallFolder(); }
    void TearDown() override { std::filesystem::remove_all(install); }
    std::filesystem::path Settings() const { return install / "UserDef" / "UserData" / "ZRVKavel.ini"; }
    void WriteSettings(const std::string& text) const { std::ofstream(Settings(), std::ios::binary) << text; }
    std::string ReadSettings() const {
        std::ifstream in(Settings(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // The annotations of a DXF file as the ezdxf check prints them; skips the test when
    // ezdxf is missing.
    std::string Annotations(const std::string& dxf) {
        const PythonCheckRun read = runPythonCheck(SourceFile("annocore/commands/placement_dxf_check.py"), {dxf});
        if (read.ezdxfMissing()) return "ezdxf missing";
        EXPECT_EQ(read.code, 0) << read.output;
        return read.output;
    }
    std::filesystem::path install;
};

TEST_F(PlacementCadhost, BalloonsAndLeadersReachTheDxfFile) {
    WriteSettings("[ZRV_System]\r\nDblClickEnable=1\r\n[YinXian]\r\nDim1=M10\r\n");
    const std::string script = Script("placements.scr");
    const std::string dxf = (install / "placements.dxf").string();
    const CadhostOutcome made = runCadhostWith(install, script, {"--save", dxf});
    ASSERT_EQ(made.status, 0) << made.output;
    EXPECT_NE(made.output.find("(5100)"), std::string::npos) << "the placed leader\n" << made.output;
    EXPECT_NE(made.output.find("(-5002)"), std::string::npos) << "the drag left without a point\n" << made.output;

    const PythonCheckRun read = runPythonCheck(SourceFile("annocore/commands/placement_dxf_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    ASSERT_EQ(read.code, 0) << read.output;
    const std::string expected =
        "_ZRV_REG_DOREV|texts=;<标准>;<标准>;standard;{4|0|||[名称]=轴|};;0"
        "|points=(50,0,0);(20,10,0);(16.5,10,0);(35,5,0)|ints=1;1;1;0;0;1;0;1;1\n"
        "_ZRV_REG_DOREV|texts=;<标准>;<标准>;standard;{1|0||||}{2|0||||};;0"
        "|points=(0,-40,0);(20,-30,0);(23.5,-30,0);(10,-35,0)|ints=2;1;1;0;0;1;0;1;1\n"
        "_ZRV_REG_YINXIAN|texts=M10;;standard|points=(10,0,0);(0,10,0);(-9,10,0);(5,5,0);(0,0,0);(0,0,0);(0,0,0);(5,5,0)"
        "|ints=0;2;3;1;-1;1\n"
        "_ZRV_REG_YINXIAN|texts=M10;;standard|points=(0,0,0);(20,20,0);(29,20,0);(10,10,0);(0,0,0);(0,0,0);(0,0,0);"
        "(10,10,0)|ints=0;2;3;1;-1;1\n";
    EXPECT_EQ(read.output, expected);
}

// Balloons of standard parts: with style 3 the leader start is picked; with style 5 the
// keyword P hangs the balloon on the nearer end of the picked balloon's nearest segment,
// and the style dialog's choice is kept in the settings.
TEST_F(PlacementCadhost, BalloonsHungOnAnotherBalloonReachTheDxfFile) {
    WriteSettings("[DimDoRev]\r\niDoRevStyle=3\r\n");
    const std::string placed = (install / "style3.dxf").string();
    const CadhostOutcome style3 = runCadhostWith(install, Script("hung_balloons_style3.scr"), {"--save", placed});
    ASSERT_EQ(style3.status, 0) << style3.output;
    EXPECT_NE(style3.output.find("(-5002)"), std::string::npos) << "Enter at the leader start\n" << style3.output;
    EXPECT_NE(style3.output.find("(5100 <Entity name:"), std::string::npos) << "the balloon's name\n" << style3.output;
    const std::string style3Balloons = Annotations(placed);
    if (style3Balloons == "ezdxf missing") GTEST_SKIP() << style3Balloons;
    EXPECT_EQ(style3Balloons,
              "_ZRV_REG_DOREV|texts=;<标准>;<标准>;standard;{1|0|A|||};;0"
              "|points=(0,0,0);(40,0,0);(43.5,0,0);(20,0,0)|ints=1;3;1;0;0;1;0;1;1\n");

    WriteSettings("[DimDoRev]\r\n");
    const std::string main = (install / "main.dwg").string();
    const CadhostOutcome made = runCadhostWith(install, Script("hung_balloons_main.scr"), {"--save", main});
    ASSERT_EQ(made.status, 0) << made.output;

    WriteSettings("[DimDoRev]\r\niDoRevStyle=5\r\n");
    const std::string hung = (install / "hung.dxf").string();
    const CadhostOutcome style5 =
        runCadhostWith(install, Script("hung_balloons_style5.scr"), {"--open", main, "--save", hung});
    ASSERT_EQ(style5.status, 0) << style5.output;
    EXPECT_NE(style5.output.find("(5100 <Entity name:"), std::string::npos) << style5.output;
    const std::string balloons = Annotations(hung);
    const size_t second = balloons.find('\n') + 1;
    ASSERT_NE(second, std::string::npos + 1) << balloons;
    const std::string main_ = balloons.substr(0, second), new_ = balloons.substr(second);
    EXPECT_NE(main_.find("|ints=1;1;1;0;0;1;0;1;1"), std::string::npos) << "the main balloon as it was\n" << balloons;
    EXPECT_NE(new_.find("|points=(27,10,0);"), std::string::npos) << "the leader at the shelf's nearer end\n" << balloons;
    // Style 5, stacked upward (iArray 1: it lies above its leader), no arrowhead (iArrow 0).
    EXPECT_NE(new_.find("|ints=1;5;1;0;1;0;0;1;1\n"), std::string::npos) << balloons;
    EXPECT_NE(ReadSettings().find("iDoRevStyle_Pick=5"), std::string::npos) << ReadSettings();
}

}  // namespace
