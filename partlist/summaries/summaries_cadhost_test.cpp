// The summaries through cadhost on a copy of the install folder: an assembly folder with
// the authored summary file; its parts table laid out on pages by C:ZRVVHSCHZB and
// exploded, its drawing catalogue drawn on pages by C:TZML; the picture of dialog 359.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/frame/cadhost_transcript.h"
#include "partlist/summaries/summary_test_files.h"
#include "win/code_pages.h"
#include "win/file_system.h"

namespace {

namespace fs = std::filesystem;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST(SummariesCadhost, ASummaryTableAndTheDrawingCatalogueGoOnPages) {
    const fs::path install = copyInstallFolder();
    WriteSummaryFolder(install);
    const std::string script =
        Replaced(Replaced(SourceText("partlist/summaries/testdata/summary_on_pages.scr"), "@FOLDER@",
                          winWideToUtf8(winPathFromNative(install.string()))),
                 "@NATIVE@", install.string());
    const std::string saved = (install / "summaries.dxf").string();
    const CadhostOutcome run = runCadhostWith(install, script, {"--save", saved});
    const bool picture = fs::exists(install / "dialog359.png") && fs::file_size(install / "dialog359.png") > 1000;
    if (picture)
        fs::copy_file(install / "dialog359.png", fs::path(std::getenv("SUITE_BINARY_DIR")) / "summary_table_dialog.png",
                      fs::copy_options::overwrite_existing);
    fs::remove_all(install);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(picture);
    // Three data rows and one empty row, two a page: two pages, every row exploded into one
    // block reference beside the two page borders.
    EXPECT_NE(run.output.find("<summary pages 2>"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("<summary rows 0>"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("<summary pieces 6>"), std::string::npos) << run.output;
    // The catalogue sheet and the three drawings, three a page: two more pages.
    EXPECT_NE(run.output.find("<catalogue rows 4>"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("<catalogue pages 4>"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("<page symbol nil>"), std::string::npos) << run.output;
}

}  // namespace
