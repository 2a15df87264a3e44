// Weld symbols through cadhost with an install copy: made by zrv_CreateHanJie from the
// settings, a junction grip drag taken back by U (the groups come back exactly) and done
// again, the direction grip snapped level, MOVE, ROTATE, SCALE and MIRROR; saved as DXF and
// PNG, read by python3-ezdxf (65 + n groups per symbol), ink found on each symbol in the
// picture; then opened and saved again, directly and through the stand-in's drawing file,
// with the same groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/kinds/picture_ink.h"
#include "annocore/kinds/saved_again_check.h"
#include "db/testing/python_check.h"
#include "ge/point3d.h"

namespace {

PythonCheckRun Check(const std::vector<std::string>& args) {
    return runPythonCheck(SourceFile("annocore/kinds/weld_dxf_check.py"), args);
}

class WeldCadhost : public InstallCopyTest {};

TEST_F(WeldCadhost, SymbolsMadeEditedSavedAndReadBack) {
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary)
        << "[HanJie]\r\nShape0=3\r\nShape1=10\r\nMiddle=0\r\nMarkG0=5\r\nMarkD1=6\r\nMarkI=A\r\nMarkIM=#1#\r\n"
           "MarkB=1\r\n";
    const std::string script = SourceText("annocore/kinds/testdata/weld.scr");
    const std::string dxf = File("weld.dxf"), png = File("weld.png");
    const CadhostOutcome made = runCadhostWith(install, script, {"--save", dxf, "--png", png});
    ASSERT_EQ(made.status, 0) << made.output;
    for (const char* said : {"undo restores the groups", "grip changed the groups"})
        EXPECT_NE(made.output.find(said), std::string::npos) << made.output;
    EXPECT_NE(made.output.find("(entget w))))_ZRV_REG_HANJIE"), std::string::npos) << made.output;

    const PythonCheckRun read = Check({"check", dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    ASSERT_EQ(read.code, 0) << read.output;
    // The first: its junction up by 10, the bend halfway again; the second: its direction
    // grip snapped level 2 h from the junction, moved down by 100 and scaled by 2 about its
    // tip; the third turned by 90 degrees about its tip; the mirrored copy of the first.
    const std::string expected =
        "shapes=3,10 points=(0,-60);(20,-30);(60,-30) bends=1:(10,-45)\n"
        "shapes=3,10 points=(100,-160);(140,-120);(160,-120) bends=1:(120,-140)\n"
        "shapes=3,10 points=(200,0);(180,-20);(180,-50) bends=1:(190,-10)\n"
        "shapes=3,10 points=(-100,-60);(-120,-30);(-160,-30) bends=1:(-110,-45)\n";
    EXPECT_EQ(read.output, expected);

    const Picture picture(png, {-300, -300, 0}, {401, 200, 0});
    ASSERT_TRUE(picture.Ok());
    const struct {
        const char* what;
        AcGePoint3d a, b;
    } symbols[] = {
        {"first", {0, -60, 0}, {60, -30, 0}},
        {"second", {100, -160, 0}, {160, -115, 0}},
        {"turned", {170, -60, 0}, {200, 0, 0}},
        {"mirrored", {-170, -60, 0}, {-100, -25, 0}},
    };
    for (const auto& s : symbols) EXPECT_GT(picture.InkIn(s.a, s.b), 50) << s.what;
    EXPECT_EQ(picture.InkIn({-250, 50, 0}, {-150, 150, 0}), 0) << "and none where nothing is drawn";

    ExpectCopiesAlike(Check, dxf, SavedAgain(dxf));
}

}  // namespace
