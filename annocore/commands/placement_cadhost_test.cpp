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

std::string SourceFile(const std::string& relative) {
    return std::string(std::getenv("SUITE_SOURCE_DIR")) + "/" + relative;
}

class PlacementCadhost : public ::testing::Test {
protected:
    void SetUp() override { install = copyInstallFolder(); }
    void TearDown() override { std::filesystem::remove_all(install); }
    std::filesystem::path install;
};

TEST_F(PlacementCadhost, BalloonsAndLeadersReachTheDxfFile) {
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary)
        << "[ZRV_System]\r\nDblClickEnable=1\r\n[YinXian]\r\nDim1=M10\r\n";
    std::ifstream in(SourceFile("annocore/commands/testdata/placements.scr"), std::ios::binary);
    const std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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

}  // namespace
