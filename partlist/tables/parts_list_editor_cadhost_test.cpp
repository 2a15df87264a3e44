// The parts-list editor through cadhost on a copy of the install folder, the modules
// loaded as the host loads them: the frame fixture with ten balloons, their list made
// through C:ZrvVHMXB with a material typed into line 2, then opened again with lines 3
// and 4 deleted and the border style with closed tops chosen. The saved drawings read back
// by python3-ezdxf.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/frame/cadhost_transcript.h"
#include "db/testing/python_check.h"
#include "win/code_pages.h"

namespace {

namespace fs = std::filesystem;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

struct Row {
    int number = 0;
    double x = 0, y = 0;
    int top = 0;
    std::string cells;
};

// The ROW lines of the check, by number.
std::map<int, Row> Rows(const std::string& output) {
    std::map<int, Row> rows;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("ROW|", 0) != 0) continue;
        std::istringstream fields(line.substr(4));
        Row row;
        std::string part;
        std::getline(fields, part, '|');
        row.number = std::stoi(part);
        std::getline(fields, part, '|');
        row.x = std::stod(part);
        std::getline(fields, part, '|');
        row.y = std::stod(part);
        std::getline(fields, part, '|');
        row.top = std::stoi(part);
        std::getline(fields, row.cells);
        rows[row.number] = row;
    }
    return rows;
}

bool Holds(const Row& row, const std::string& text) { return row.cells.find(text) != std::string::npos; }

TEST(PartsListEditorCadhost, TenBalloonsGetTheirListAndDeletedLinesCloseUp) {
    const fs::path install = copyInstallFolder();
    const std::string frame = (install / "frame.dxf").string();
    const PythonCheckRun made = runPythonCheck(SourceFile("partlist/layout/testdata/make_layout_frame.py"), {frame});
    if (made.ezdxfMissing()) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(made.code, 0) << made.output;
    // The links of balloons and rows live in the drawing file (DXF keeps none): the
    // first run saves one for the second, and a copy as DXF to read.
    const std::string drawing = (install / "first.dwg").string();
    const std::string first = (install / "first.dxf").string(), second = (install / "second.dxf").string();
    const std::string script =
        Replaced(SourceText("partlist/tables/testdata/editor_first_list.scr"), "@FOLDER@", install.string());
    const CadhostOutcome run = runCadhostWith(install, script, {"--open", frame, "--save", drawing});
    ASSERT_EQ(run.status, 0) << run.output;
    const CadhostOutcome copied = runCadhostWith(install, "", {"--open", drawing, "--save", first});
    ASSERT_EQ(copied.status, 0) << copied.output;
    EXPECT_NE(run.output.find("<first list>"), std::string::npos) << run.output;
    EXPECT_GT(fs::exists(install / "dialog236.png") ? fs::file_size(install / "dialog236.png") : 0u, 2000u);
    const CadhostOutcome again = runCadhostWith(install, SourceText("partlist/tables/testdata/editor_delete_lines.scr"),
                                                {"--open", drawing, "--save", second});
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_NE(again.output.find("<lines deleted>"), std::string::npos) << again.output;
    EXPECT_NE(again.output.find("共选择2行明细表"), std::string::npos) << again.output;
    EXPECT_NE(again.output.find("<closed tops>"), std::string::npos) << again.output;
    const PythonCheckRun one = runPythonCheck(SourceFile("partlist/tables/testdata/editor_dxf_check.py"), {first});
    const PythonCheckRun two = runPythonCheck(SourceFile("partlist/tables/testdata/editor_dxf_check.py"), {second});
    fs::remove_all(install);
    ASSERT_EQ(one.code, 0) << one.output;
    ASSERT_EQ(two.code, 0) << two.output;

    // Ten rows numbered 1 to 10 stacked upward in number order, in the frame's two
    // columns (above the title block as far as the view, then left of it).
    const std::map<int, Row> listed = Rows(one.output);
    ASSERT_EQ(listed.size(), 10u) << one.output;
    int columns = 1;
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        ASSERT_EQ(listed.count(n), 1u);
        EXPECT_TRUE(Holds(listed.at(n), "零件" + std::to_string(n) + "|")) << listed.at(n).cells;
        if (n == 1) continue;
        if (std::abs(listed.at(n).x - listed.at(n - 1).x) < 1e-6) {
            EXPECT_NEAR(listed.at(n).y - listed.at(n - 1).y, listed.at(2).y - listed.at(1).y, 1e-6) << "upward";
        } else {
            ++columns;
        }
    }
    EXPECT_EQ(columns, 2);
    EXPECT_GT(listed.at(2).y, listed.at(1).y);
    EXPECT_TRUE(Holds(listed.at(2), "[材料]|钢|")) << listed.at(2).cells;
    EXPECT_FALSE(Holds(listed.at(3), "钢")) << listed.at(3).cells;

    // The same ten rows: 3 to 8 hold the former 5 to 10, 9 and 10 are empty.
    const std::map<int, Row> closed = Rows(two.output);
    ASSERT_EQ(closed.size(), 10u) << two.output;
    for (int n = 3; n <= 8; ++n)
        EXPECT_TRUE(Holds(closed.at(n), "零件" + std::to_string(n + 2) + "|")) << n << ": " << closed.at(n).cells;
    for (int n : {9, 10}) EXPECT_TRUE(Holds(closed.at(n), "[名称]|NULL|")) << n << ": " << closed.at(n).cells;
    EXPECT_TRUE(Holds(closed.at(2), "[材料]|钢|"));
    for (int n = 1; n <= 10; ++n) EXPECT_NEAR(closed.at(n).y, listed.at(n).y, 1e-6) << "rows keep their places";

    // Closed tops: the highest row of each column alone is marked.
    std::map<double, int> highest;
    for (const auto& [n, row] : closed)
        if (highest.count(row.x) == 0 || row.y > closed.at(highest[row.x]).y) highest[row.x] = n;
    for (const auto& [n, row] : closed) EXPECT_EQ(row.top, highest[row.x] == n ? 1 : 0) << n;
}

}  // namespace

namespace {

// A frame without base points: the list generated by an append is placed by hand, and
// the command line says, on a line of its own, that the frame's layout is missing (not
// that there is no frame).
TEST(PartsListEditorCadhost, AFrameWithoutLayoutSaysSoOnALineOfItsOwn) {
    const fs::path install = copyInstallFolder();
    const std::string frame = (install / "frame.dxf").string();
    const PythonCheckRun made = runPythonCheck(SourceFile("partlist/layout/testdata/make_layout_frame.py"),
                                               {frame, "--without-layout"});
    if (made.ezdxfMissing()) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(made.code, 0) << made.output;
    const CadhostOutcome run = runCadhostWith(
        install, SourceText("partlist/tables/testdata/editor_frame_without_layout.scr"), {"--open", frame});
    fs::remove_all(install);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("<placed by hand>"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\n图框没有可用的明细表布局，请手工指定明细表设置布局。\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("当前没有图框"), std::string::npos) << run.output;
}

// A full frame: the lines appended past the last row the frame holds go on beyond its
// edge, every one kept and numbered once, and the command names them all once, when it
// ends.
TEST(PartsListEditorCadhost, AppendsPastAFullFrameGoOnBeyondItsEdge) {
    const fs::path install = copyInstallFolder();
    const std::string frame = (install / "frame.dxf").string();
    const PythonCheckRun made = runPythonCheck(SourceFile("partlist/layout/testdata/make_layout_frame.py"), {frame});
    if (made.ezdxfMissing()) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(made.code, 0) << made.output;
    const std::string saved = (install / "full.dxf").string();
    const CadhostOutcome run = runCadhostWith(install, SourceText("partlist/tables/testdata/editor_full_frame.scr"),
                                              {"--open", frame, "--save", saved});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("<appended>"), std::string::npos) << run.output;
    const PythonCheckRun read = runPythonCheck(SourceFile("partlist/tables/testdata/editor_dxf_check.py"), {saved});
    fs::remove_all(install);
    ASSERT_EQ(read.code, 0) << read.output;
    std::vector<int> numbers;
    std::istringstream in(read.output);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("ROW|", 0) == 0) numbers.push_back(std::stoi(line.substr(4)));
    const std::map<int, Row> rows = Rows(read.output);
    ASSERT_EQ(rows.size(), 60u) << read.output;
    EXPECT_EQ(numbers.size(), 60u) << "each number once\n" << read.output;
    EXPECT_EQ(rows.begin()->first, 1);
    EXPECT_EQ(rows.rbegin()->first, 60);
    std::vector<int> outside;
    for (const auto& [n, row] : rows)
        if (row.x < 0 || row.x > 420 || row.y < 0 || row.y > 297) outside.push_back(n);
    ASSERT_FALSE(outside.empty()) << "the frame does not hold sixty rows";
    std::string runs;
    for (size_t i = 0; i < outside.size();) {
        size_t last = i;
        while (last + 1 < outside.size() && outside[last + 1] == outside[last] + 1) ++last;
        runs += (i ? "," : "") + std::to_string(outside[i]) + (last > i ? "-" + std::to_string(outside[last]) : "");
        i = last + 1;
    }
    EXPECT_NE(run.output.find("\n序号" + runs + "的明细表行排在图框外"), std::string::npos) << runs << "\n" << run.output;
    size_t told = 0;
    for (size_t at = run.output.find("的明细表行排在图框外"); at != std::string::npos;
         at = run.output.find("的明细表行排在图框外", at + 1))
        ++told;
    EXPECT_EQ(told, 1u) << run.output;
}

}  // namespace

namespace {

// More balloons than the frame holds rows: the list goes on beyond the frame's edge and
// says which numbers stand there; a workbook of all the numbers imported by number and
// generated again leaves each number once, every row with its material.
TEST(PartsListEditorCadhost, AListLongerThanItsFrameGoesOnBeyondItsEdge) {
    const fs::path install = copyInstallFolder();
    const std::string frame = (install / "frame.dxf").string();
    const PythonCheckRun made = runPythonCheck(SourceFile("partlist/layout/testdata/make_layout_frame.py"), {frame});
    if (made.ezdxfMissing()) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(made.code, 0) << made.output;
    {
        std::ofstream rows(install / "rows.txt", std::ios::binary);
        rows << winWideToAnsi(L"序号\t名称\t材料\r\n");
        for (int n = 1; n <= 60; ++n) rows << n << "\t" << winWideToAnsi(L"零件") << n << "\tQ235\r\n";
    }
    const std::string saved = (install / "over.dxf").string();
    const CadhostOutcome run = runCadhostWith(
        install,
        Replaced(SourceText("partlist/tables/testdata/editor_over_full_frame.scr"), "@FOLDER@", install.string()),
        {"--open", frame, "--save", saved});
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_NE(run.output.find("<imported>"), std::string::npos) << run.output;
    const PythonCheckRun read = runPythonCheck(SourceFile("partlist/tables/testdata/editor_dxf_check.py"), {saved});
    fs::remove_all(install);
    ASSERT_EQ(read.code, 0) << read.output;

    std::vector<int> numbers;
    std::istringstream in(read.output);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("ROW|", 0) != 0) continue;
        numbers.push_back(std::stoi(line.substr(4)));
    }
    const std::map<int, Row> rows = Rows(read.output);
    ASSERT_EQ(rows.size(), 60u) << read.output;
    EXPECT_EQ(numbers.size(), rows.size()) << "each number once\n" << read.output;
    int firstOutside = 0;
    for (const auto& [n, row] : rows) {
        const bool inside = row.x >= 0 && row.x <= 420 && row.y >= 0 && row.y <= 297;
        if (!inside && firstOutside == 0) firstOutside = n;
        if (firstOutside != 0) {
            EXPECT_FALSE(inside) << "the list goes on beyond the edge from " << firstOutside << ": " << n;
        }
        EXPECT_TRUE(Holds(row, "[材料]|Q235|")) << n << ": " << row.cells;
        EXPECT_TRUE(Holds(row, "[名称]|零件" + std::to_string(n) + "|")) << n << ": " << row.cells;
    }
    ASSERT_GT(firstOutside, 10) << read.output;
    const std::string told = "序号" + std::to_string(firstOutside) + "-60的明细表行排在图框外";
    const std::string generated = transcriptBetween(run.output, "ZrvVHMXB", "<generated>");
    EXPECT_NE(generated.find(told), std::string::npos) << generated;
    const std::string imported = transcriptBetween(run.output, "<generated>", "<imported>");
    EXPECT_NE(imported.find(told), std::string::npos) << imported;
}

// The phrase library opened from a cell being edited takes the focus, which ends the
// cell's editor: the phrase chosen still reaches the cell, and the list made from the
// grid holds it.
TEST(PartsListEditorCadhost, APhraseFromTheLibraryReachesTheCellItWasOpenedOn) {
    const fs::path install = copyInstallFolder();
    const CadhostOutcome run = runCadhostWith(install, SourceText("partlist/tables/testdata/editor_phrase_into_cell.scr"),
                                              {"--open", (install / "support" / "A3.dwg").string()});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[Dialog] 词组库 closed with 1"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("{[名称]|Q235-A|"), std::string::npos) << run.output;
}

}  // namespace
