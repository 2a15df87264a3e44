// Tolerance frames through cadhost with an install copy: made by zrv_CreateXingWeiGongCha
// from the settings, a record cut short by entmod, a grip drag, MOVE, ROTATE, SCALE and
// MIRROR, saved as DXF and read by python3-ezdxf; then opened and saved again, directly
// and through the stand-in's drawing file, with the same groups.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/kinds/saved_again_check.h"
#include "db/testing/python_check.h"

namespace {

PythonCheckRun Check(const std::vector<std::string>& args) {
    return runPythonCheck(SourceFile("annocore/kinds/tolerance_dxf_check.py"), args);
}

class ToleranceCadhost : public InstallCopyTest {};

TEST_F(ToleranceCadhost, FramesMadeEditedSavedAndReadBack) {
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary)
        << "[ZRV_System]\r\nDblClickEnable=1\r\n[XingWeiGongCha]\r\nROW=2\r\nXingWei1=3\r\nValue1=0.02\r\n"
           "ValueF1=1\r\nBase1_0=A\r\nXingWei2=10\r\nValueC2=1\r\nValue2=0.05\r\n";
    const std::string script = SourceText("annocore/kinds/testdata/tolerance.scr");
    const std::string dxf = File("tolerance.dxf");
    const CadhostOutcome made = runCadhostWith(install, script, {"--save", dxf, "--png", File("tolerance.png")});
    ASSERT_EQ(made.status, 0) << made.output;
    EXPECT_NE(made.output.find("(cut record changed 2 T)"), std::string::npos) << "two groups: " << made.output;
    EXPECT_NE(made.output.find("grip 1 at 40,30,0 moved to 50,40,0"), std::string::npos) << made.output;
    EXPECT_NE(made.output.find("(entget f))))_ZRV_REG_XINGWEIGONGCHA"), std::string::npos) << made.output;

    const PythonCheckRun read = Check({"check", dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    ASSERT_EQ(read.code, 0) << read.output;
    // The first frame: its frame point dragged to (50,40) with the bend level with it, then
    // scaled by 2 about the origin; the second: iCad_D and iRow from the cut record, the
    // rest kept, moved down by 100 and turned about its leader start; the mirrored copy of
    // the first.
    const std::string expected =
        "iCad_D=0 iRow=2 values=0.02|0.05|| base0=A|| points=(0,0);(0,80);(100,80)\n"
        "iCad_D=1 iRow=1 values=0.02|0.05|| base0=A|| points=(100,-100);(70,-100);(70,-60)\n"
        "iCad_D=0 iRow=2 values=0.02|0.05|| base0=A|| points=(0,0);(0,80);(-100,80)\n";
    EXPECT_EQ(read.output, expected);

    ExpectCopiesAlike(Check, dxf, SavedAgain(dxf));
}

}  // namespace
