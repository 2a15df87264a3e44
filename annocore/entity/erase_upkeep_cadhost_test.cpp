// The erase upkeep of balloons and rows through cadhost, with an install copy, the
// annotation module loaded as the host loads it and the test module that plays the
// parts-list side making balloons with linked rows; the drawing is saved as DXF and read
// back by python3-ezdxf.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/frame/cadhost_transcript.h"
#include "db/testing/python_check.h"

namespace {

namespace fs = std::filesystem;

// The balloons and rows of balloons_with_rows.scr as the check prints them.
constexpr const char* kThreeLinkedBalloons =
    "DOREV|{1|0|||[名称]=轴|}\n"
    "DOREV|{2|0|||[名称]=轴|}\n"
    "DOREV|{3|0|||[名称]=轴|}\n"
    "ROW|1|{[序号]|1|8|1|1}|(100,0,0)\n"
    "ROW|2|{[序号]|2|8|1|1}|(100,7,0)\n"
    "ROW|3|{[序号]|3|8|1|1}|(100,14,0)\n";

class EraseUpkeepCadhost : public ::testing::Test {
protected:
    void SetUp() override {
        install = copyInstallFolder();
        fs::copy_file(TESTPARTLIST_MODULE_PATH, install / "support" / "testpartlist.arx");
    }
    void TearDown() override { fs::remove_all(install); }

    // Runs the three linked balloons followed by the scenario; the transcript, and the
    // balloons and rows of the saved DXF as the check prints them (empty when ezdxf is
    // missing: the test is skipped).
    std::string Run(const std::string& scenario, std::string& transcript) {
        return RunText(SourceText("annocore/entity/testdata/" + scenario + ".scr"), scenario, transcript);
    }
    // The same with the scenario's text given, the drawing saved as NAME.dxf.
    std::string RunText(const std::string& text, const std::string& name, std::string& transcript) {
        const std::string dxf = (install / (name + ".dxf")).string();
        const std::string script = SourceText("annocore/entity/testdata/balloons_with_rows.scr") + text;
        const CadhostOutcome run = runCadhostWith(install, script, {"--save", dxf});
        transcript = run.output;
        EXPECT_EQ(run.status, 0) << run.output;
        const PythonCheckRun read = runPythonCheck(SourceFile("annocore/entity/erase_upkeep_dxf_check.py"), {dxf});
        if (read.ezdxfMissing()) return "";
        EXPECT_EQ(read.code, 0) << read.output;
        return read.output;
    }
    fs::path install;
};

TEST_F(EraseUpkeepCadhost, ErasingABalloonClosesUpItsTableAndItsClass) {
    std::string transcript;
    const std::string read = Run("erase_balloon", transcript);
    EXPECT_NE(transcript.find("<last del real>"), std::string::npos) << transcript;
    if (read.empty()) GTEST_SKIP() << "ezdxf is missing";
    EXPECT_EQ(read,
              "DOREV|{1|0|||[名称]=轴|}\n"
              "DOREV|{2|0|||[名称]=轴|}\n"
              "ROW|1|{[序号]|1|8|1|1}|(100,0,0)\n"
              "ROW|2|{[序号]|2|8|1|1}|(100,7,0)\n");
}

TEST_F(EraseUpkeepCadhost, ErasingARowBlanksItsBalloonUnlessSwitchedOff) {
    std::string transcript;
    const std::string read = Run("erase_rows", transcript);
    EXPECT_NE(transcript.find("<switch 0>"), std::string::npos) << transcript;
    // The balloon's link to the erased row holds no row at once, as in the drawing saved
    // and opened again (the link pairs with its entry, so its place stays).
    std::smatch row;
    ASSERT_TRUE(std::regex_search(transcript, row, std::regex("<row handle (\\w+)>"))) << transcript;
    EXPECT_EQ(listedHandleLines(transcriptBetween(transcript, "<list balloon>", "<erase row>")),
              std::vector<std::string>{"Handle[0] = " + row[1].str()})
        << transcript;
    EXPECT_EQ(listedHandleLines(transcriptBetween(transcript, "<list balloon again>", "<switched off>")),
              std::vector<std::string>{"Handle[0] = 0"})
        << transcript;
    if (read.empty()) GTEST_SKIP() << "ezdxf is missing";
    EXPECT_EQ(read,
              "DOREV|{1|0||||}\n"
              "DOREV|{2|0|||[名称]=轴|}\n"
              "DOREV|{3|0|||[名称]=轴|}\n"
              "ROW|3|{[序号]|3|8|1|1}|(100,7,0)\n");
}

TEST_F(EraseUpkeepCadhost, ACopiedBalloonJoinsItsRowUntilItIsErased) {
    std::string transcript;
    const std::string read = Run("copy_balloon", transcript);
    std::smatch handles;
    ASSERT_TRUE(std::regex_search(transcript, handles, std::regex("<handles (\\w+) (\\w+)>"))) << transcript;
    const std::string original = handles[1].str(), copy = handles[2].str();
    EXPECT_EQ(listedHandleLines(transcriptBetween(transcript, "<list row>", "<erase copy>")),
              (std::vector<std::string>{"Handle[0] = " + original, "Handle[1] = " + copy}))
        << transcript;
    EXPECT_EQ(listedHandleLines(transcriptBetween(transcript, "<list row again>", "<end>")),
              std::vector<std::string>{"Handle[0] = " + original})
        << transcript;
    if (read.empty()) GTEST_SKIP() << "ezdxf is missing";
    EXPECT_EQ(read, kThreeLinkedBalloons);
}

// A balloon or row of the class the upkeep would renumber stands on a locked layer: on
// every route that runs the upkeep the erase changes nothing and names the layer
// (closing up the balloon numbers over rows that cannot follow would link balloon n to
// row n + 1). ERASE takes its erase back whole; entdel answers nil; EXPLODE of a balloon
// leaves it whole, with no pieces beside it.
TEST_F(EraseUpkeepCadhost, ALockedLayerTakesTheEraseBackByName) {
    const struct {
        const char* route;
        const char* balloons;
        const char* row;
    } routes[] = {
        {"ERASE", "(command \"_.ERASE\" b1 b3 \"\")", "(command \"_.ERASE\" r2 \"\")"},
        {"entdel", "(princ (if (or (entdel b1) (entdel b3)) \"\\n<entdel erased>\" \"\\n<entdel nil>\"))",
         "(princ (if (entdel r2) \"\\n<entdel erased>\" \"\\n<entdel nil>\"))"},
        {"EXPLODE", "(command \"_.EXPLODE\" b1)", "(command \"_.ERASE\" r2 \"\")"},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.route);
        std::string scenario = SourceText("annocore/entity/testdata/erase_on_locked_layer.scr");
        scenario = std::regex_replace(scenario, std::regex("@ERASE_BALLOONS@"), route.balloons);
        scenario = std::regex_replace(scenario, std::regex("@ERASE_ROW@"), route.row);
        std::string transcript;
        const std::string read = RunText(scenario, "erase_on_locked_layer", transcript);
        const std::string balloon = transcriptBetween(transcript, "<erase balloon>", "<erase row>");
        EXPECT_NE(balloon.find("图层\"明细表\"已锁定,序号和明细表未作修改。"), std::string::npos) << transcript;
        EXPECT_NE(balloon.find("<balloons 1 and 3 back>"), std::string::npos) << transcript;
        const std::string row = transcriptBetween(transcript, "<erase row>", "<end>");
        EXPECT_NE(row.find("图层\"序号\"已锁定,序号和明细表未作修改。"), std::string::npos) << transcript;
        EXPECT_NE(row.find("<row 2 back>"), std::string::npos) << transcript;
        EXPECT_EQ(transcript.find("\n<entdel erased>"), std::string::npos) << transcript;
        std::smatch before, after;
        ASSERT_TRUE(std::regex_search(transcript, before, std::regex("\n<entities before (\\d+)>"))) << transcript;
        ASSERT_TRUE(std::regex_search(transcript, after, std::regex("\n<entities after (\\d+)>"))) << transcript;
        EXPECT_EQ(before[1].str(), after[1].str()) << transcript;
        EXPECT_NE(transcript.find("<end>"), std::string::npos) << transcript;
        if (read.empty()) GTEST_SKIP() << "ezdxf is missing";
        EXPECT_EQ(read, kThreeLinkedBalloons);
    }
}

}  // namespace
