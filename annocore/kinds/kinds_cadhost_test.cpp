// The tolerance frame, datum and weld kinds together through cadhost with an install copy:
// made from LISP, the weld's junction grip-dragged, saved as DXF and PNG; python3-ezdxf
// finds each kind name followed by its own number of groups (39, 22, 65 + the bends) and
// the frame's joined values, and the picture has ink on each symbol.
#include <gtest/gtest.h>

#include <fstream>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/kinds/picture_ink.h"
#include "db/testing/python_check.h"

namespace {

class KindsCadhost : public InstallCopyTest {};

TEST_F(KindsCadhost, FrameDatumAndWeldReachTheDxfFileAndThePicture) {
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary)
        << "[XingWeiGongCha]\r\nROW=2\r\nXingWei1=3\r\nValue1=0.02\r\nBase1_0=A\r\nValue2=0.05\r\n";
    const std::string script = SourceText("annocore/kinds/testdata/kinds.scr");
    const std::string dxf = File("kinds.dxf"), png = File("kinds.png");
    const CadhostOutcome made = runCadhostWith(install, script, {"--save", dxf, "--png", png});
    ASSERT_EQ(made.status, 0) << made.output;
    EXPECT_NE(made.output.find("grip 1 at 20,-40,0 moved to 20,-30,0"), std::string::npos) << made.output;
    EXPECT_NE(made.output.find("(entget f))))_ZRV_REG_XINGWEIGONGCHA"), std::string::npos) << made.output;

    const PythonCheckRun read = runPythonCheck(SourceFile("annocore/kinds/kinds_dxf_check.py"), {dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    EXPECT_EQ(read.output,
              "_ZRV_REG_XINGWEIGONGCHA 39 sixth=0.02|0.05||\n"
              "_ZRV_REG_JIZHUN 22\n"
              "_ZRV_REG_HANJIE 65+1\n");

    const Picture picture(png, {-100, -100, 0}, {201, 100, 0});
    ASSERT_TRUE(picture.Ok());
    const struct {
        const char* what;
        AcGePoint3d a, b;
    } symbols[] = {
        {"frame", {0, 0, 0}, {60, 35, 0}},
        {"datum", {95, 0, 0}, {105, 30, 0}},
        {"weld", {0, -60, 0}, {60, -25, 0}},
    };
    for (const auto& s : symbols) EXPECT_GT(picture.InkIn(s.a, s.b), 50) << s.what;
    EXPECT_EQ(picture.InkIn({120, -90, 0}, {190, -40, 0}), 0) << "and none where nothing is drawn";
}

}  // namespace
