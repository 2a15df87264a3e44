// Datum symbols through cadhost with an install copy: made by zrv_CreateJiZhun (its snap
// points read with osnap) and by
// DragJZBZ with the mouse lines of a script (moves, a click on a line and on a circle, a
// right button that places nothing), a tolerance frame dragged out from a face picked by
// DragXWGC, a grip drag, MOVE, ROTATE, SCALE and MIRROR; saved as DXF and read by
// python3-ezdxf, then opened and saved again, directly and through the stand-in's drawing
// file, with the same groups.
#include <gtest/gtest.h>

#include <fstream>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/kinds/saved_again_check.h"
#include "db/testing/python_check.h"

namespace {

PythonCheckRun Check(const std::vector<std::string>& args) {
    return runPythonCheck(SourceFile("annocore/kinds/datum_dxf_check.py"), args);
}

class DatumCadhost : public InstallCopyTest {};

TEST_F(DatumCadhost, SymbolsPlacedByMouseAndFromLispEditedSavedAndReadBack) {
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary)
        << "[ZRV_System]\r\nDblClickEnable=1\r\n[JiZhun]\r\nText=B\r\n[XingWeiGongCha]\r\nROW=1\r\n"
           "XingWei1=3\r\nValue1=0.02\r\n";
    const std::string script = SourceText("annocore/kinds/testdata/datum.scr");
    const std::string dxf = File("datum.dxf");
    const CadhostOutcome made = runCadhostWith(install, script, {"--save", dxf, "--png", File("datum.png")});
    ASSERT_EQ(made.status, 0) << made.output;
    EXPECT_NE(made.output.find("请点取标注位置<回车退出>:60,-20(5100)"), std::string::npos) << made.output;
    EXPECT_NE(made.output.find("请点取标注位置<回车退出>:250,0(5100)"), std::string::npos) << made.output;
    EXPECT_NE(made.output.find("请点取标注面<回车退出>:(5000)"), std::string::npos) << "the right button";
    EXPECT_NE(made.output.find("请点取标注位置<回车退出>:100,-20(5100)"), std::string::npos) << made.output;
    EXPECT_NE(made.output.find("(entget (entlast)))))(80.0 -50.0 0.0)"), std::string::npos) << made.output;
    EXPECT_NE(made.output.find("grip 1 at 100,20,0 moved to 101,30,0"), std::string::npos) << made.output;
    EXPECT_NE(made.output.find("\"ins\")))((100.0 20.0 0.0) (100.0 0.0 0.0))"), std::string::npos) << made.output;

    const PythonCheckRun read = Check({"check", dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    ASSERT_EQ(read.code, 0) << read.output;
    // The created symbol: its end snapped back onto the leader, then moved down by 100.
    // The first dragged one stands on the line where the cursor was, its leader up to the
    // given end, then turned a quarter about its foot; the second on the circle, scaled by
    // 2 about the centre, and its mirror image.
    const std::string expected =
        "shape=1 text=A face=0 points=(100,-100);(100,-70);(100,-85) face=(110,-100);(90,-100);(0,-100)\n"
        "shape=1 text=B face=0 points=(60,-50);(30,-50);(45,-50) face=(60,-110);(60,-10);(10,-110)\n"
        "shape=1 text=B face=1 points=(240,0);(300,0);(270,0) face=(240,0);(240,0);(200,0)\n"
        "shape=1 text=B face=1 points=(360,0);(300,0);(330,0) face=(360,0);(360,0);(400,0)\n";
    EXPECT_EQ(read.output, expected);

    ExpectCopiesAlike(Check, dxf, SavedAgain(dxf));
}

}  // namespace
