// The layout through cadhost on a copy of the install folder: a frame fixture's twelve
// standard rows laid out at its default position and re-laid in two segments with the
// standard header through the segment layout dialog; thirty rows on two pages outside
// the drawing. The saved drawings read back by python3-ezdxf.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/frame/cadhost_transcript.h"
#include "db/testing/python_check.h"
#include "win/code_pages.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text, const std::string& start) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(start, 0) == 0) found.push_back(line);
    return found;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The x of each ROW line ("ROW|x|y").
std::set<std::string> RowColumns(const std::string& output) {
    std::set<std::string> xs;
    for (const std::string& line : Lines(output, "ROW|")) xs.insert(line.substr(4, line.find('|', 4) - 4));
    return xs;
}

TEST(LayoutCadhost, AFramesListLaidOutAtItsBasePointThenInTwoSegmentsWithItsHeader) {
    const fs::path install = copyInstallFolder();
    const std::string frame = (install / "frame.dxf").string();
    const PythonCheckRun made = runPythonCheck(SourceFile("partlist/layout/testdata/make_layout_frame.py"), {frame});
    if (made.ezdxfMissing()) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(made.code, 0) << made.output;
    const std::string saved = (install / "laid_out.dxf").string();
    const std::string script =
        Replaced(SourceText("partlist/layout/testdata/layout_in_frame.scr"), "@FOLDER@", install.string());
    const CadhostOutcome run = runCadhostWith(install, script, {"--open", frame, "--save", saved});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("<re-laid>"), std::string::npos) << run.output;
    EXPECT_GT(fs::exists(install / "dialog307.png") ? fs::file_size(install / "dialog307.png") : 0u, 1000u);
    const PythonCheckRun read = runPythonCheck(SourceFile("partlist/layout/testdata/layout_dxf_check.py"), {saved});
    fs::remove_all(install);
    ASSERT_EQ(read.code, 0) << read.output;

    // The standard header of the first segment with its eight titles, and one of the second.
    const std::vector<std::string> headers = Lines(read.output, "HEADER|");
    ASSERT_EQ(headers.size(), 2u) << read.output;
    for (const std::string& header : headers) {
        EXPECT_NE(header.find("HEADER|<标准>|"), std::string::npos) << header;
        EXPECT_NE(header.find("COL1=序号 COL2=代号 COL3=名称"), std::string::npos) << header;
        EXPECT_NE(header.find("COL8=备注"), std::string::npos) << header;
    }
    // Twelve rows in two columns: above the title block and left of it.
    EXPECT_EQ(Lines(read.output, "ROW|").size(), 12u) << read.output;
    EXPECT_EQ(RowColumns(read.output), (std::set<std::string>{"235", "60"})) << read.output;
}

TEST(LayoutCadhost, ThirtyRowsGoOnTwoPagesOutsideTheDrawing) {
    const fs::path install = copyInstallFolder();
    fs::create_directories(install / "UserDef" / "UserData");
    std::ofstream(install / "UserDef" / "UserData" / "ZRVKavel.ini", std::ios::binary)
        << winWideToAnsi(L"[TableLayout]\r\nTitleMain0=图纸外第一段表头\r\nTitleOther0=图纸外其余段表头\r\n"
                         L"TitleMainIndex_out=1\r\nTitleOtherIndex_out=1\r\n");
    const std::string saved = (install / "pages.dxf").string();
    const CadhostOutcome run = runCadhostWith(install, SourceText("partlist/layout/testdata/pages_out_of_drawing.scr"),
                                              {"--save", saved});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("<pages 2>"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("<borders 2 INSERT>"), std::string::npos) << run.output;
    const PythonCheckRun read = runPythonCheck(SourceFile("partlist/layout/testdata/layout_dxf_check.py"), {saved});
    fs::remove_all(install);
    if (read.ezdxfMissing()) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(read.code, 0) << read.output;
    EXPECT_EQ(Lines(read.output, "PAGE|").size(), 2u) << "the exploded title blocks\n" << read.output;
    EXPECT_EQ(RowColumns(read.output).size(), 2u) << read.output;
}

}  // namespace
