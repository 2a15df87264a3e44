// Annotations through cadhost with an install copy: balloons and a row made by entmake
// from their DXF records, listed, one taken back by UNDO, saved as DXF and read by
// python3-ezdxf (groups, XData, decoded proxy graphics), then opened and saved again
// with the module, without it, and through the stand-in's own drawing file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "annocore/frame/annocore_module_fixture.h"
#include "db/testing/python_check.h"

namespace {

PythonCheckRun Check(const std::vector<std::string>& args) {
    return runPythonCheck(SourceFile("annocore/entity/annotation_dxf_check.py"), args);
}

class AnnotationCadhost : public InstallCopyTest {};

TEST_F(AnnotationCadhost, AnnotationsMadeListedSavedAndReadBack) {
    const std::string script = SourceText("annocore/entity/testdata/annotations.scr");
    const std::string dxf = File("annotations.dxf");
    const CadhostOutcome made = runCadhostWith(install, script, {"--save", dxf, "--png", File("annotations.png")});
    ASSERT_EQ(made.status, 0) << made.output;
    EXPECT_NE(made.output.find("kind=_ZRV_REG_DOREV"), std::string::npos) << made.output;
    EXPECT_NE(made.output.find("items=3"), std::string::npos) << "the balloon of three items given as one\n"
                                                              << made.output;
    EXPECT_NE(made.output.find("EntityName=_ZRV_REG_TABLEROW"), std::string::npos) << made.output;
    EXPECT_NE(made.output.find("[20] Entity(ptBase1)=(158.00,0.00,0.00)"), std::string::npos) << made.output;

    const PythonCheckRun read = Check({"check", dxf});
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    ASSERT_EQ(read.code, 0) << read.output;
    EXPECT_NE(read.output.find("_ZRV_REG_DOREV CIRCLE POLYLINE TEXT texts=A12\n"), std::string::npos) << read.output;
    EXPECT_NE(read.output.find("texts=12|轴|2"), std::string::npos) << read.output;
    EXPECT_EQ(std::count(read.output.begin(), read.output.end(), '\n'), 4) << "UNDO took the fifth back\n" << read.output;

    // Opened and saved again with the module, directly and through a drawing file.
    const std::string again = File("again.dxf"), drawing = File("annotations.dwg"), fromDrawing = File("from_drawing.dxf");
    ASSERT_EQ(runCadhostWith(install, "", {"--open", dxf, "--save", again}).status, 0);
    ASSERT_EQ(runCadhostWith(install, "", {"--open", dxf, "--save", drawing}).status, 0);
    ASSERT_EQ(runCadhostWith(install, "", {"--open", drawing, "--save", fromDrawing}).status, 0);
    for (const std::string& other : {again, fromDrawing}) {
        const PythonCheckRun alike = Check({"same", dxf, other});
        EXPECT_EQ(alike.code, 0) << other << "\n" << alike.output;
    }

    // Without the module the annotations stay proxies and are written back unchanged.
    std::filesystem::remove(install / "support" / "annocore.arx");
    const std::string proxies = File("proxies.dxf"), proxyDrawing = File("proxies.dwg"), proxyBack = File("proxy_back.dxf");
    ASSERT_EQ(runCadhostWith(install, "", {"--open", dxf, "--save", proxies}).status, 0);
    ASSERT_EQ(runCadhostWith(install, "", {"--open", dxf, "--save", proxyDrawing}).status, 0);
    ASSERT_EQ(runCadhostWith(install, "", {"--open", proxyDrawing, "--save", proxyBack}).status, 0);
    for (const std::string& other : {proxies, proxyBack}) {
        const PythonCheckRun alike = Check({"same", dxf, other});
        EXPECT_EQ(alike.code, 0) << other << "\n" << alike.output;
    }
}

}  // namespace
