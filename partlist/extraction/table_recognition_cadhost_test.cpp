// C:TestGetTableData through cadhost with the modules loaded from a copy of the install
// folder: a table of LINE, TEXT and MTEXT entities, its right part inside a block with a
// nested block, read with its control and format codes cleaned; object snap as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "annocore/frame/annocore_module_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(TableRecognitionCadhost, TheTestCommandPrintsTheRowsOfADrawnTable) {
    const fs::path install = copyInstallFolder();
    const CadhostOutcome run = runCadhostWith(install, SourceText("partlist/extraction/testdata/drawn_table.scr"));
    fs::remove_all(install);
    ASSERT_EQ(run.status, 0) << run.output;
    // The text outside the window is in no row.
    EXPECT_NE(run.output.find("ayTxt=3\n序号| 名称 |数量\n1|轴φ30±0.1|45°\n2|1^2\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("<osmode 37>"), std::string::npos) << run.output;
}

}  // namespace
