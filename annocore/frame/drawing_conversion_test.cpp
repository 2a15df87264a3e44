// C:TXZH through cadhost: a drawing converted by a GBK rules file in the user-data
// folder, checked in the saved file with the outside DXF reader; without the file the
// command says so and converts nothing.
#include "annocore/frame/drawing_conversion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "annocore/frame/annocore_module_fixture.h"
#include "db/testing/python_check.h"
#include "win/code_pages.h"

namespace {

const char* const kDrawingScript =
    "(entmake '((0 . \"BLOCK\") (2 . \"PART\") (10 0.0 0.0 0.0) (70 . 0)))\n"
    "(entmake '((0 . \"LINE\") (8 . \"0\") (62 . 7) (10 0.0 0.0 0.0) (11 5.0 0.0 0.0)))\n"
    "(entmake '((0 . \"CIRCLE\") (8 . \"0\") (10 0.0 0.0 0.0) (40 . 2.0)))\n"
    "(entmake '((0 . \"ENDBLK\")))\n"
    "(entmake '((0 . \"INSERT\") (2 . \"PART\") (10 10.0 10.0 0.0)))\n"
    "(entmake '((0 . \"INSERT\") (2 . \"PART\") (10 30.0 10.0 0.0)))\n"
    "(entmake '((0 . \"LINE\") (62 . 1) (10 0.0 0.0 0.0) (11 9.0 0.0 0.0)))\n"
    "TXZH\n";

std::string listEntities(const std::string& dxf, bool* skip) {
    const char* source = std::getenv("SUITE_SOURCE_DIR");
    PythonCheckRun check =
        runPythonCheck(std::string(source ? source : "") + "/annocore/frame/testdata/list_dxf_entities.py", {dxf});
    *skip = check.ezdxfMissing();
    return check.code == 0 ? check.output : "failed: " + check.output;
}

TEST(DrawingConversionThroughCadhost, BlockContentsAndTopLevelEntitiesFollowTheColourRules) {
    std::filesystem::path install = copyInstallFolder();
    std::ofstream(install / "UserDef" / "UserData" / "ZRVChangeDwgEntity.ini", std::ios::binary)
        << winWideToAnsi(L"[图层转换]\r\n7=OUTLINE\r\n256=OTHER\r\n1=RED\r\n");
    std::string dxf = (install / "converted.dxf").string();
    CadhostOutcome run = runCadhostWith(install, kDrawingScript, {"--save", dxf});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(" 图形转换完成。"), std::string::npos) << run.output;
    bool skip = false;
    std::string entities = listEntities(dxf, &skip);
    std::filesystem::remove_all(install);
    if (skip) GTEST_SKIP() << entities;
    EXPECT_EQ(entities,
              "MODEL|INSERT|0|256\nMODEL|INSERT|0|256\nMODEL|LINE|RED|256\n"
              "PART|LINE|OTHER|256\nPART|CIRCLE|OTHER|256\n");
}

TEST(DrawingConversionThroughCadhost, WithoutTheRulesFileNothingIsConvertedAndTheCommandSaysSo) {
    std::filesystem::path install = copyInstallFolder();
    std::string dxf = (install / "unchanged.dxf").string();
    CadhostOutcome run = runCadhostWith(install, kDrawingScript, {"--save", dxf});
    EXPECT_EQ(run.output.find("图形转换完成"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("ZRVChangeDwgEntity.ini，图形未转换。"), std::string::npos) << run.output;
    bool skip = false;
    std::string entities = listEntities(dxf, &skip);
    std::filesystem::remove_all(install);
    if (skip) GTEST_SKIP() << entities;
    EXPECT_EQ(entities,
              "MODEL|INSERT|0|256\nMODEL|INSERT|0|256\nMODEL|LINE|0|1\n"
              "PART|LINE|0|7\nPART|CIRCLE|0|256\n");
}

}  // namespace
