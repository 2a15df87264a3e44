// The delivered border drawings as GB sheets, read back through cadhost: each prints on a
// PDF page of its own sheet size at 1:1, and its saved DXF, read by ezdxf, is in
// millimetres with the sheet as its limits and a title block with the zones, ruling and
// labels of GB/T 10609.1, every label in its cell and no text over another or over a line,
// also once the title fill has written a value into every field.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/install_copy_fixture.h"
#include "db/testing/python_check.h"
#include "gi/testing/pdf_text.h"

namespace {

class BorderSheetsCadhost : public InstallCopyTest {};

struct Sheet {
    const char* name;
    double width, height;  // millimetres
};
constexpr Sheet kSheets[] = {{"A0", 1189, 841}, {"A1", 841, 594}, {"A2", 594, 420},
                             {"A3", 420, 297}, {"A4H", 297, 210}, {"A4S", 210, 297}};

// The MediaBox sizes of a PDF file's pages, in millimetres.
std::vector<std::pair<double, double>> PageSizes(const std::string& pdf) {
    const std::string text = hostPdfTextWithStreamsInflated(FileBytes(pdf));
    const std::regex box(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])");
    std::vector<std::pair<double, double>> sizes;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), box); it != std::sregex_iterator(); ++it)
        sizes.emplace_back(std::stod((*it)[1]) * 25.4 / 72, std::stod((*it)[2]) * 25.4 / 72);
    return sizes;
}

TEST_F(BorderSheetsCadhost, EachSheetPrintsAtItsSizeWithACompleteTitleBlock) {
    std::vector<std::string> saved;
    std::string expected;
    for (const Sheet& sheet : kSheets) {
        SCOPED_TRACE(sheet.name);
        const std::string name = sheet.name, dxf = File((name + ".dxf").c_str()), pdf = File((name + ".pdf").c_str());
        const CadhostOutcome run =
            runCadhostWith(install, "", {"--open", File(("support/" + name + ".dwg").c_str()), "--save", dxf, "--pdf", pdf});
        ASSERT_EQ(run.status, 0) << run.output;
        const auto pages = PageSizes(pdf);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_NEAR(pages[0].first, sheet.width, 0.01);
        EXPECT_NEAR(pages[0].second, sheet.height, 0.01);
        saved.push_back(dxf);
        char line[160];
        std::snprintf(line, sizeof line, "%s units 4 limits 0,0 %g,%g title 180x56 labels 24 filled 0\n", sheet.name,
                      sheet.width, sheet.height);
        expected += line;
    }
    std::filesystem::remove(install / "support" / "cogsheet24.arx");  // its editor would come before the stand-in
    const std::string filled = File("filled.dxf");
    const CadhostOutcome fill = runCadhostWith(install, SourceText("draftcmd/tools/testdata/title_fill_every_field.scr"),
                                               {"--open", File("support/A3.dwg"), "--save", filled});
    ASSERT_EQ(fill.status, 0) << fill.output;
    EXPECT_NE(fill.output.find("(filled 20)"), std::string::npos) << fill.output;
    saved.push_back(filled);
    expected += "filled units 4 limits 0,0 420,297 title 180x56 labels 24 filled 19\n";

    const PythonCheckRun read = runPythonCheck(SourceFile("draftcmd/tools/testdata/border_sheets_check.py"), saved);
    if (read.ezdxfMissing()) GTEST_SKIP() << read.output;
    EXPECT_EQ(read.code, 0) << read.output;
    EXPECT_EQ(read.output, expected);
}

}  // namespace
