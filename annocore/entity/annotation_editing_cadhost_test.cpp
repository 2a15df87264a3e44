// Annotations edited through cadhost with an install copy and the module loaded as the
// host loads it: a grip edit of a parts-list row, SCALE and ROTATE of balloons and the
// rescale of leaders by zrv_DimEntity_xgbi_lsp, saved as DXF and read back by
// python3-ezdxf.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "annocore/frame/annocore_module_fixture.h"
#include "db/testing/python_check.h"

namespace {

class EditingCadhost : public ::testing::Test {
protected:
    void SetUp() override { install = copyInstallFolder(); }
    void TearDown() override { std::filesystem::remove_all(install); }
    std::filesystem::path install;
};

TEST_F(EditingCadhost, GripsTransformsAndRescaleReachTheDxfFile) {
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary)
        << "[ZRV_System]\r\nDblClickEnable=1\r\n[YinXian]\r\nDim1=M10\r\n";
    const std::string script = SourceText("annocore/entity/testdata/editing.scr");
    const std::string dxf = (install / "editing.dxf").string();
    const CadhostOutcome made = runCadhostWith(install, script, {"--save", dxf});
    ASSERT_EQ(made.status, 0) << made.output;
    EXPECT_NE(made.output.find("Grip edit: CZRVDimEntity"), std::string::npos) << made.output;
    EXPECT_NE(made.output.find("grip 2 at 158,7,0 moved to 168,7,0"), std::string::npos) << made.output;
    // The two rescales answer (5100); the call without arguments is refused.
    const size_t first = made.output.find("(5100)");
    ASSERT_NE(first, std::string::npos) << made.output;
    EXPECT_NE(made.output.find("(5100)", first + 1), std::string::npos) << made.output;
    EXPECT_NE(made.output.find("\n参数不能为空(5000)"), std::string::npos) << made.output;

    const PythonCheckRun read = runPythonCheck(SourceFile("annocore/entity/editing_dxf_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    ASSERT_EQ(read.code, 0) << read.output;
    // The row's four corners moved by (10,0); the scaled balloon's points doubled about the
    // origin, its head size (dValueD 8) and text height (3.5) kept; the rotated balloon's
    // points turned about its tip; the leader rescaled from 1 to 2 (text height 7, lengths
    // 2 and 2, arrow 4, scale 2) and left so by the second rescale, as were the balloons.
    const std::string expected =
        "_ZRV_REG_TABLEROW|points=(110,0,0);(168,0,0);(168,7,0);(110,7,0)|reals=1;7;3.5;1;1\n"
        "_ZRV_REG_DOREV|points=(0,0,0);(60,40,0);(68,40,0);(30,20,0)|reals=1;1;8;7;2;2;1;3.5\n"
        "_ZRV_REG_DOREV|points=(0,-60,0);(-20,-30,0);(-20,-26,0);(-10,-45,0)|reals=1;1;8;7;2;2;1;3.5\n"
        "_ZRV_REG_YINXIAN|points=(200,0,0);(190,10,0);(181,10,0);(195,5,0);(0,0,0);(0,0,0);(0,0,0);(195,5,0)"
        "|reals=7;2;2;4;2\n";
    EXPECT_EQ(read.output, expected);
}

}  // namespace
