// The parts-list editor's repeated steps through cadhost on the layout checks' frame: a
// list built by appended lines and balloons placed at the next number stands as the same
// list generated again at once, row by row; and the undo step of one appended line holds
// as many changed objects whatever the list's length.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/frame/cadhost_transcript.h"
#include "db/testing/python_check.h"

namespace {

namespace fs = std::filesystem;

// R balloons numbered 1 .. R with their name, in lines of 40 over the frame's lower part.
std::string Balloons(int count) {
    std::ostringstream out;
    out << "(setq zidur_scale 1.0)\n";
    for (int i = 1; i <= count; ++i) {
        const double x = 30.0 + 9.0 * ((i - 1) % 40), y = 120.0 + 20.0 * ((i - 1) / 40);
        out << "(zrv_CreateDoRev '(" << x << " " << y << ") '(" << x << " " << y + 40 << ") \"序号=" << i
            << "|名称=零件" << i << "|数量=1\")\n";
    }
    return out.str();
}

const char* const kGenerate = ">> click 260\nZrvVHMXB\n";
// The list laid out through the in-frame layout dialog in segments (those the default
// position would fill, kept as the frame's layout).
const char* const kLayOutInSegments = ">> click 277\n>> uncheck 360\n>> click IDOK\nZrvVHMXB\n";
const char* const kAppend = ">> click 266\n>> click IDCANCEL\nZrvVHMXB\n";

std::string PlaceAtNextNumber(int k) {
    const std::string x = std::to_string(300 + 6 * k);
    return "> \"\" " + x + ",200 " + x + ",230 \"\"\n(C:ZrvVHXH1)\n";
}

std::string SaveAs(const std::string& path) { return "(command \"SAVEAS\" \"DXF\" \"" + path + "\")\n"; }

// The rows of a saved DXF as the editor check prints them, by number: corner, border
// mark and cells.
std::map<int, std::string> Rows(const std::string& path) {
    const PythonCheckRun check = runPythonCheck(SourceFile("partlist/tables/testdata/editor_dxf_check.py"), {path});
    EXPECT_EQ(check.code, 0) << check.output;
    std::map<int, std::string> rows;
    std::istringstream in(check.output);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("ROW|", 0) != 0) continue;
        const size_t bar = line.find('|', 4);
        rows[std::stoi(line.substr(4, bar - 4))] = line.substr(bar + 1);
    }
    return rows;
}

class EditorStepsCadhost : public ::testing::Test {
protected:
    void SetUp() override {
        install = copyInstallFolder();
        frame = (install / "frame.dxf").string();
        const PythonCheckRun made = runPythonCheck(SourceFile("partlist/layout/testdata/make_layout_frame.py"), {frame});
        if (made.ezdxfMissing()) GTEST_SKIP() << "ezdxf is missing";
        ASSERT_EQ(made.code, 0) << made.output;
    }
    void TearDown() override { fs::remove_all(install); }
    CadhostOutcome Run(const std::string& script) { return runCadhostWith(install, script, {"--open", frame}); }
    // The changed objects of the undo step of the last of `steps`, run after `count`
    // balloons and a first generation, per count (-1 where the run failed).
    std::map<int, long> ChangedObjectsOfLastStep(const char* steps) {
        std::map<int, long> changed;
        for (int count : {20, 160}) {
            const CadhostOutcome run = Run(Balloons(count) + kGenerate + steps +
                                           "(setq u (host-undo-step))\n"
                                           "(princ (strcat \"\\n<changed \" (rtos (cadr u) 2 0) \">\"))\n");
            std::smatch found;
            const bool read = run.status == 0 && std::regex_search(run.output, found, std::regex("<changed (\\d+)>"));
            EXPECT_TRUE(read) << run.output;
            changed[count] = read ? std::stol(found[1]) : -1;
        }
        return changed;
    }
    fs::path install;
    std::string frame;
};

// Lists within the frame and beyond its edge, at the default position and in segments;
// after each appended line and each balloon the rows stand where the list generated again
// at once puts them, each with its cells and its border mark.
TEST_F(EditorStepsCadhost, AppendsAndPlacementsLeaveTheListGeneratedAtOnce) {
    for (const char* first : {kGenerate, kLayOutInSegments})
    for (int count : {12, 150}) {
        const std::string name = std::to_string(count) + (first == kGenerate ? "" : "-segments");
        SCOPED_TRACE(name);
        const std::string built = (install / ("built-" + name + ".dxf")).string();
        const std::string again = (install / ("again-" + name + ".dxf")).string();
        std::string script = Balloons(count) + first;
        // The balloons first: a balloon after appended lines takes the number of the first
        // of them, a row already.
        for (int k = 0; k < 3; ++k) script += PlaceAtNextNumber(k);
        for (int k = 0; k < 4; ++k) script += kAppend;
        script += SaveAs(built) + kGenerate + SaveAs(again);
        const CadhostOutcome run = Run(script);
        ASSERT_EQ(run.status, 0) << run.output;
        const std::map<int, std::string> stepwise = Rows(built), atOnce = Rows(again);
        ASSERT_EQ(stepwise.size(), static_cast<size_t>(count + 7));
        ASSERT_EQ(atOnce.size(), stepwise.size());
        for (const auto& [number, row] : atOnce) {
            ASSERT_EQ(stepwise.count(number), 1u) << number;
            EXPECT_EQ(stepwise.at(number), row) << "row " << number;
        }
    }
}

// The undo step of the editor opened, one line appended and the editor left records the
// new row and what really changed: as many changed objects on a list of 20 as of 160.
TEST_F(EditorStepsCadhost, AnAppendedLinesUndoStepDoesNotGrowWithTheList) {
    const std::map<int, long> changed = ChangedObjectsOfLastStep(kAppend);
    EXPECT_GT(changed.at(20), 0);
    EXPECT_EQ(changed.at(160), changed.at(20));
}

// A list generated again where nothing changed keeps its rows as they stand (laid out
// again, each is found at its place): the undo step holds as many changed objects on a
// list of 20 as of 160.
TEST_F(EditorStepsCadhost, AListGeneratedAgainUnchangedLeavesItsRowsAlone) {
    const std::map<int, long> changed = ChangedObjectsOfLastStep(kGenerate);
    EXPECT_GE(changed.at(20), 0);
    EXPECT_LT(changed.at(20), 20) << "fewer than the rows";
    EXPECT_EQ(changed.at(160), changed.at(20));
}

}  // namespace
