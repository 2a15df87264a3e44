// Roughness symbols through cadhost with an install copy, made from their DXF records: one
// turned with ROTATE and laid out again on its turned face, one dragged by its bar grip
// inside its circle face, one dragged outside its ellipse face; and one made by
// zrv_CreateCuCaoDu. Saved as DXF, read by python3-ezdxf, opened and saved again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/kinds/saved_again_check.h"
#include "db/testing/python_check.h"

namespace {

PythonCheckRun Check(const std::vector<std::string>& args) {
    return runPythonCheck(SourceFile("annocore/kinds/roughness_dxf_check.py"), args);
}

class RoughnessCadhost : public InstallCopyTest {};

TEST_F(RoughnessCadhost, RotatedAndGripDraggedSymbolsStayOnTheirFaces) {
    const std::string script = SourceText("annocore/kinds/testdata/roughness.scr");
    const std::string dxf = File("roughness.dxf");
    const CadhostOutcome made = runCadhostWith(install, script, {"--save", dxf, "--png", File("roughness.png")});
    ASSERT_EQ(made.status, 0) << made.output;

    EXPECT_NE(made.output.find("append success"), std::string::npos) << made.output;
    EXPECT_NE(made.output.find("\ncreated\n"), std::string::npos) << made.output;

    const PythonCheckRun read = Check({"check", dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    ASSERT_EQ(read.code, 0) << read.output;
    // Turned with its face: the tip at (0,10), on the left of the face now running along
    // +y, its long leg still 8 / cos 30° long.
    EXPECT_NE(read.output.find("tip=(0.000,10.000) top=(-8.000,14.619) long=9.2376\n"), std::string::npos)
        << read.output;
    // Dragged inside the circle: the tip stays on it and the symbol points at the centre.
    EXPECT_NE(read.output.find("tip=(210.000,0.000) top=(202.000,4.619) long=9.2376\n"), std::string::npos)
        << read.output;
    // Made from LISP: on the left of its face, at the settings' heights.
    EXPECT_NE(read.output.find("tip=(300.000,0.000) top=(304.619,8.000) long=9.2376\n"), std::string::npos)
        << read.output;

    // Dragged outside its ellipse face: the tip on the ellipse, pointing outwards.
    EXPECT_NE(read.output.find("on-ellipse=yes outward=yes\n"), std::string::npos) << read.output;

    ExpectCopiesAlike(Check, dxf, SavedAgain(dxf));
}

}  // namespace
