// Lists longer than their frame through cadhost on a copy of the install folder: 60, 200
// and 800 balloons in the layout fixture's A3 frame, their list made by the parts-list
// command's editor (generation, or the in-frame layout dialog automatic or in segments),
// generated again, then a workbook of every number imported by number and committed.
// After each step the list must hold every row once, the rows beyond the frame's edge
// named once on the command line; at the end the editor must hold a line per row, every
// balloon and its row linked both ways and every balloon keep its values.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/frame/cadhost_transcript.h"
#include "db/testing/python_check.h"
#include "partlist/model/long_list_test_support.h"
#include "win/code_pages.h"

namespace {

namespace fs = std::filesystem;
using namespace long_list_test;

enum class Route { Generate, AutoLayout, Segments };

struct LongListCase {
    int balloons;
    Route route;
};

std::string RouteName(Route route) {
    switch (route) {
        case Route::Generate: return "Generated";
        case Route::AutoLayout: return "LaidOutAutomatically";
        case Route::Segments: return "LaidOutInSegments";
    }
    return "";
}

void PrintTo(const LongListCase& c, std::ostream* os) { *os << c.balloons << " balloons, " << RouteName(c.route); }

std::string ListScript(const LongListCase& c, const fs::path& install) {
    std::ostringstream out;
    out << "(setq zidur_scale 1.0)\n" << BalloonLines(c.balloons) << "(princ \"\\n<placed>\")\n";
    switch (c.route) {
        case Route::Generate: out << ">> click 260\n"; break;
        case Route::AutoLayout: out << ">> click 277\n>> check 360\n>> click IDOK\n"; break;
        case Route::Segments: out << ">> click 277\n>> uncheck 360\n>> click IDOK\n"; break;
    }
    out << "ZrvVHMXB\n(princ \"\\n<made>\")\n"
        << ">> click 260\nZrvVHMXB\n(princ \"\\n<generated again>\")\n"
        << ">> click 273\n> \"" << (install / "rows.txt").string() << "\"\n>> click 322\n>> click IDOK\n"
        << ">> click 260\nZrvVHMXB\n(princ \"\\n<imported>\")\n"
        << ">> click 264\n>> click 312\n>> click IDOK\n> \"" << (install / "lines.txt").string()
        << "\"\n>> click IDCANCEL\nZrvVHMXB\n"
        << "(setq all (ssget \"X\" '((-4 . \"<OR\") (1 . \"_ZRV_REG_DOREV\") (1 . \"_ZRV_REG_TABLEROW\") (-4 . \"OR>\"))))\n"
        << "(princ \"\\n<list>\")\n(command \"_.LIST\" all \"\")\n(princ \"\\n<listed>\")\n";
    return out.str();
}

// The workbook of the import, as the editor reads a text workbook: number, name, material.
void WriteWorkbook(const fs::path& path, int r) {
    std::ofstream rows(path, std::ios::binary);
    rows << winWideToAnsi(L"序号\t名称\t材料\r\n");
    for (int n = 1; n <= r; ++n) rows << n << "\t" << winWideToAnsi(L"零件") << n << "\tQ235\r\n";
}

size_t Occurrences(const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

class LongListCadhost : public ::testing::TestWithParam<LongListCase> {};

TEST_P(LongListCadhost, KeepsEveryRowOnceWithItsBalloonAndItsValues) {
    const LongListCase c = GetParam();
    const fs::path install = copyInstallFolder();
    const std::string frame = (install / "frame.dxf").string();
    const PythonCheckRun made = runPythonCheck(SourceFile("partlist/layout/testdata/make_layout_frame.py"), {frame});
    if (made.ezdxfMissing()) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(made.code, 0) << made.output;
    WriteWorkbook(install / "rows.txt", c.balloons);
    const std::string saved = (install / "long.dxf").string();
    const CadhostOutcome run = runCadhostWith(install, ListScript(c, install), {"--open", frame, "--save", saved});
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_NE(run.output.find("<listed>"), std::string::npos) << run.output;
    const std::string exported = FileBytes(install / "lines.txt");
    const PythonCheckRun read = runPythonCheck(SourceFile("partlist/tables/testdata/editor_dxf_check.py"), {saved});
    const PythonCheckRun headers = runPythonCheck(SourceFile("partlist/layout/testdata/layout_dxf_check.py"), {saved});
    fs::remove_all(install);
    ASSERT_EQ(read.code, 0) << read.output;
    ASSERT_EQ(headers.code, 0) << headers.output;

    // Every number once, the rows beyond the frame among them.
    const std::multimap<int, RowPlace> rows = SavedRows(read.output);
    ASSERT_EQ(rows.size(), static_cast<size_t>(c.balloons)) << read.output.substr(0, 4000);
    std::vector<int> outside;
    for (int n = 1; n <= c.balloons; ++n) {
        ASSERT_EQ(rows.count(n), 1u) << "row " << n;
        const RowPlace p = rows.find(n)->second;
        if (p.x < 0 || p.x > 420 || p.y < 0 || p.y > 297) outside.push_back(n);
    }
    ASSERT_FALSE(outside.empty()) << "the A3 frame holds fewer rows";
    // One header insert per place: laying the list out again replaced those beyond the edge too.
    std::set<std::string> headerPlaces;
    for (std::istringstream in(headers.output); !in.eof();) {
        std::string line;
        std::getline(in, line);
        if (line.rfind("HEADER|", 0) != 0) continue;
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string part; std::getline(fields, part, '|');) f.push_back(part);
        ASSERT_GE(f.size(), 6u) << line;
        EXPECT_TRUE(headerPlaces.insert(f[4] + "," + f[5]).second) << "a header twice at " << f[4] << "," << f[5];
    }

    // Each step names the numbers beyond the frame once, and the way out.
    std::ostringstream runs;
    for (size_t i = 0; i < outside.size();) {
        size_t last = i;
        while (last + 1 < outside.size() && outside[last + 1] == outside[last] + 1) ++last;
        runs << (i ? "," : "") << outside[i];
        if (last > i) runs << "-" << outside[last];
        i = last + 1;
    }
    const std::string notice =
        "序号" + runs.str() + "的明细表行排在图框外，请换用更大的图框，或用“在图纸外生成明细表”把明细表布局在图纸外。";
    for (const auto& [from, to] : {std::pair{"<placed>", "<made>"}, std::pair{"<made>", "<generated again>"},
                                   std::pair{"<generated again>", "<imported>"}}) {
        const std::string step = transcriptBetween(run.output, from, to);
        EXPECT_EQ(Occurrences(step, "的明细表行排在图框外"), 1u) << from << " .. " << to << "\n" << step.substr(0, 3000);
        EXPECT_NE(step.find(notice), std::string::npos) << from << " .. " << to << "\n" << step.substr(0, 3000);
    }

    // The editor holds a line per row (and its title line).
    size_t lines = 0;
    for (std::istringstream in(exported); !in.eof();) {
        std::string line;
        std::getline(in, line);
        if (line.find_first_not_of(" \t\r") != std::string::npos) ++lines;
    }
    EXPECT_EQ(lines, static_cast<size_t>(c.balloons) + 1);

    // Every balloon and its row linked both ways; every balloon keeps its name and quantity
    // and took the workbook's material.
    auto listed = ListedEntities(transcriptBetween(run.output, "<list>", "<listed>"));
    std::map<int, Listed> balloons, listedRows;
    for (const Listed& b : listed["_ZRV_REG_DOREV"]) EXPECT_TRUE(balloons.emplace(b.number, b).second) << b.number;
    for (const Listed& r : listed["_ZRV_REG_TABLEROW"]) EXPECT_TRUE(listedRows.emplace(r.number, r).second) << r.number;
    ASSERT_EQ(balloons.size(), static_cast<size_t>(c.balloons));
    ASSERT_EQ(listedRows.size(), static_cast<size_t>(c.balloons));
    int unlinked = 0, blank = 0;
    for (int n = 1; n <= c.balloons; ++n) {
        const Listed& b = balloons[n];
        const Listed& r = listedRows[n];
        if (!b.links.count(r.handle) || !r.links.count(b.handle)) {
            if (unlinked++ < 5) ADD_FAILURE() << "balloon " << n << " and its row are not linked both ways";
        }
        const std::string name = "[名称]=零件" + std::to_string(n) + "@@";
        if (b.detail.find(name) == std::string::npos || b.detail.find("[数量]=1@@") == std::string::npos ||
            b.detail.find("[材料]=Q235") == std::string::npos) {
            if (blank++ < 5) ADD_FAILURE() << "balloon " << n << " reads " << b.detail;
        }
    }
    EXPECT_EQ(unlinked, 0);
    EXPECT_EQ(blank, 0);
}

std::vector<LongListCase> Cases() {
    std::vector<LongListCase> cases;
    for (int balloons : {60, 200, 800})
        for (Route route : {Route::Generate, Route::AutoLayout, Route::Segments}) cases.push_back({balloons, route});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(InTheA3Frame, LongListCadhost, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<LongListCase>& info) {
                             return RouteName(info.param.route) + std::to_string(info.param.balloons);
                         });

}  // namespace

namespace {

// The rows' places of a saved drawing by number.
std::map<int, std::pair<double, double>> RowPlaces(const std::string& dxf) {
    const PythonCheckRun read = runPythonCheck(SourceFile("partlist/tables/testdata/editor_dxf_check.py"), {dxf});
    std::map<int, std::pair<double, double>> places;
    for (const auto& [n, p] : SavedRows(read.output)) places[n] = {p.x, p.y};
    return places;
}

// The segments the in-frame layout dialog offers are those of the automatic layout with
// the headers it inserts: kept as segments, they put every row where the automatic layout
// puts it, so that no row rises into the balloons' leaders or leaves its segment. A U then
// takes the whole layout back: no row, no header, every balloon as it was.
TEST(LongListCadhost, SegmentsOfTheDefaultPositionHoldTheirHeadersAndUndoWhole) {
    const fs::path install = copyInstallFolder();
    const std::string frame = (install / "frame.dxf").string();
    const PythonCheckRun made = runPythonCheck(SourceFile("partlist/layout/testdata/make_layout_frame.py"), {frame});
    if (made.ezdxfMissing()) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(made.code, 0) << made.output;
    std::map<Route, std::map<int, std::pair<double, double>>> places;
    std::string undone;
    for (Route route : {Route::AutoLayout, Route::Segments}) {
        std::ostringstream script;
        script << "(setq zidur_scale 1.0)\n" << BalloonLines(60)
               << (route == Route::AutoLayout ? ">> click 277\n>> check 360\n>> click IDOK\n"
                                              : ">> click 277\n>> uncheck 360\n>> click IDOK\n")
               << "ZrvVHMXB\n(princ \"\\n<laid out>\")\n";
        const std::string saved = (install / (RouteName(route) + ".dxf")).string();
        const CadhostOutcome run = runCadhostWith(install, script.str(), {"--open", frame, "--save", saved});
        ASSERT_EQ(run.status, 0) << run.output;
        places[route] = RowPlaces(saved);
        if (route != Route::Segments) continue;
        const std::string back = (install / "undone.dxf").string();
        const CadhostOutcome again = runCadhostWith(install, script.str() + "U\n", {"--open", frame, "--save", back});
        ASSERT_EQ(again.status, 0) << again.output;
        const PythonCheckRun read = runPythonCheck(SourceFile("partlist/layout/testdata/layout_dxf_check.py"), {back});
        ASSERT_EQ(read.code, 0) << read.output;
        undone = read.output;
        const CadhostOutcome listed = runCadhostWith(
            install,
            "(setq all (ssget \"X\" '((1 . \"_ZRV_REG_DOREV\"))))\n(princ \"\\n<list>\")\n(command \"_.LIST\" all \"\")\n"
            "(princ \"\\n<listed>\")\n",
            {"--open", back});
        ASSERT_EQ(listed.status, 0) << listed.output;
        const auto balloons = ListedEntities(transcriptBetween(listed.output, "<list>", "<listed>"));
        ASSERT_EQ(balloons.count("_ZRV_REG_DOREV"), 1u);
        EXPECT_EQ(balloons.at("_ZRV_REG_DOREV").size(), 60u);
        for (const Listed& b : balloons.at("_ZRV_REG_DOREV"))
            EXPECT_NE(b.detail.find("[名称]=零件" + std::to_string(b.number) + "@@[数量]=1"), std::string::npos) << b.detail;
    }
    fs::remove_all(install);
    ASSERT_EQ(places[Route::AutoLayout].size(), 60u);
    ASSERT_EQ(places[Route::Segments].size(), 60u);
    for (int n = 1; n <= 60; ++n) {
        EXPECT_NEAR(places[Route::Segments][n].first, places[Route::AutoLayout][n].first, 1e-6) << n;
        EXPECT_NEAR(places[Route::Segments][n].second, places[Route::AutoLayout][n].second, 1e-6) << n;
    }
    EXPECT_EQ(undone.find("ROW|"), std::string::npos) << undone;
    EXPECT_EQ(undone.find("HEADER|"), std::string::npos) << undone;
}

}  // namespace
