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

constexpr const char* kUnconverted =
    "MODEL|INSERT|0|256\nMODEL|INSERT|0|256\nMODEL|LINE|0|1\n"
    "PART|LINE|0|7\nPART|CIRCLE|0|256\n";

struct ConversionRun {
    CadhostOutcome cadhost;
    std::string entities;  // of the saved drawing, as the outside reader lists them
    bool readerMissing = false;
};

// The drawing script (and what follows it) through cadhost on a fresh install copy, with
// or without the GBK rules file 7=OUTLINE, 256=OTHER, 1=RED.
ConversionRun Convert(bool withRules, const std::string& after = "") {
    std::filesystem::path install = copyInstallFolder();
    if (withRules) {
        std::ofstream(install / "UserDef" / "UserData" / "ZRVChangeDwgEntity.ini", std::ios::binary)
            << winWideToAnsi(L"[图层转换]\r\n7=OUTLINE\r\n256=OTHER\r\n1=RED\r\n");
    }
    std::string dxf = (install / "converted.dxf").string();
    ConversionRun run;
    run.cadhost = runCadhostWith(install, std::string(kDrawingScript) + after, {"--save", dxf});
    const char* source = std::getenv("SUITE_SOURCE_DIR");
    PythonCheckRun check =
        runPythonCheck(std::string(source ? source : "") + "/annocore/frame/testdata/list_dxf_entities.py", {dxf});
    run.readerMissing = check.ezdxfMissing();
    run.entities = check.code == 0 ? check.output : "failed: " + check.output;
    std::filesystem::remove_all(install);
    return run;
}

TEST(DrawingConversionThroughCadhost, BlockContentsAndTopLevelEntitiesFollowTheColourRules) {
    ConversionRun run = Convert(true);
    EXPECT_EQ(run.cadhost.status, 0) << run.cadhost.output;
    EXPECT_NE(run.cadhost.output.find(" 图形转换完成。"), std::string::npos) << run.cadhost.output;
    if (run.readerMissing) GTEST_SKIP() << run.entities;
    EXPECT_EQ(run.entities,
              "MODEL|INSERT|0|256\nMODEL|INSERT|0|256\nMODEL|LINE|RED|256\n"
              "PART|LINE|OTHER|256\nPART|CIRCLE|OTHER|256\n");
}

TEST(DrawingConversionThroughCadhost, OneUndoRevertsTheWholeConversion) {
    ConversionRun run = Convert(true, "U\n");
    EXPECT_EQ(run.cadhost.status, 0) << run.cadhost.output;
    if (run.readerMissing) GTEST_SKIP() << run.entities;
    EXPECT_EQ(run.entities, kUnconverted);
}

TEST(DrawingConversionThroughCadhost, WithoutTheRulesFileNothingIsConvertedAndTheCommandSaysSo) {
    ConversionRun run = Convert(false);
    EXPECT_EQ(run.cadhost.output.find("图形转换完成"), std::string::npos) << run.cadhost.output;
    EXPECT_NE(run.cadhost.output.find("ZRVChangeDwgEntity.ini，图形未转换。"), std::string::npos) << run.cadhost.output;
    if (run.readerMissing) GTEST_SKIP() << run.entities;
    EXPECT_EQ(run.entities, kUnconverted);
}

}  // namespace
