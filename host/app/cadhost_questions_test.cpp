// cadhost's exit status says whether the script did what it asked: every question the
// queue holds no answer for and every dialog action that names nothing fails the script
// with its line on standard error, an explicit cancel goes on, nothing loops on an empty
// queue, and docs/cadhost.md's exit-status table holds for each of its rows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/cadhost_capture.h"
#include "app/install_copy_fixture.h"
#include "app/question_stand_ins.h"

namespace {

namespace fs = std::filesystem;

class CadhostQuestionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("cadhost_questions_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        install = copyInstallFolder();
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string writeScript(const std::string& text, const std::string& name = "q.scr") {
        const fs::path path = folder / name;
        std::ofstream(path) << text;
        return path.string();
    }
    // cadhost on the test's copy of the install folder (the modules' runs write settings
    // into it), unless the arguments name another.
    CadhostRun cadhost(std::vector<std::string> args) {
        if (std::find(args.begin(), args.end(), "--install") == args.end())
            args.insert(args.begin(), {"--install", install.string()});
        return runCadhost(args);
    }
    CadhostRun runScript(const std::string& text, std::vector<std::string> more = {}) {
        std::vector<std::string> args{"--script", writeScript(text)};
        args.insert(args.end(), more.begin(), more.end());
        return cadhost(args);
    }
    fs::path folder;
    fs::path install;
    question_stand_ins::Registered standIns;
};

// The involute gear table's dialog answered up to its OK (the table left to place).
const std::string kGearTableDialog =
    ">> set 1216 2\n>> set 1229 20\n>> set 1230 40\n>> set 1235 1\n>> set 1236 0.25\n>> select 1224 20\n"
    ">> set 5000 3\n>> click 5026\n>> select 237 几何参数\n>> dclick 200 #0\n>> dclick 200 #10\n"
    ">> select 237 齿厚测量\n>> dclick 200 #2\n>> click IDOK\n";

// The structure dialog of a sprocket with a screwed hub, answered.
const std::string kSprocketStructure =
    "(setq zidur_scale 1.0)\n>> set D 30\n>> set D1 50\n>> set D2 60\n>> set L 40\n>> set L1 10\n>> set d1 1\n"
    ">> set d2 1.5\n>> set r1 2\n>> set t1 3.3\n>> set b 8\n>> accept\n";

// Each kind of question, unanswered, answered or cancelled on purpose: the status, and
// the failure's line on standard error (after "<script>:"), "" for none.
struct QuestionCase {
    const char* name;
    std::string script;
    int status;
    std::string failure;
};

TEST_F(CadhostQuestionsTest, EveryUnansweredQuestionAndEveryActionOnNothingFailsTheScript) {
    const std::vector<QuestionCase> cases = {
        {"a module's dialog", "ZRVCLCSB\n", 3,
         "1: ZRVCLCSB: cancelled: the script gave no answer to \"[Dialog] 渐开线圆柱齿轮参数表\""},
        {"a module's dialog cancelled", ">> click IDCANCEL\nZRVCLCSB\n", 0, ""},
        {"a click on no control", ">> click 9999\n>> click IDCANCEL\nZRVCLCSB\n", 3,
         "1: >> click 9999: refused: click 9999: no such control (in ZRVCLCSB)"},
        {"a mouse action on no control", ">> ldouble 9999 10,10\n>> click IDCANCEL\nZRVCLCSB\n", 3,
         "1: >> ldouble 9999 10,10: refused: ldouble 9999: no such control (in ZRVCLCSB)"},
        {"an unknown verb", ">> bogusverb 1\n>> click IDCANCEL\nZRVCLCSB\n", 3,
         "1: >> bogusverb 1: refused: unknown action \"bogusverb\" (in ZRVCLCSB)"},
        {"an item a list lacks", ">> select 237 没有这一页\n>> click IDCANCEL\nZRVCLCSB\n", 3,
         "1: >> select 237 没有这一页: refused: select 237: no item \"没有这一页\" (in ZRVCLCSB)"},
        {"a DCL dialog after the first", kSprocketStructure + "(qdnsprocket4 \"chain\" 1 2 3)\n", 3,
         "13: (qdnsprocket4 \"chain\" 1 2 3): cancelled: the script gave no answer to \"[Dialog] pkvsprocket4\""},
        {"DCL dialogs cancelled", "(setq zidur_scale 1.0)\n>> cancel\n>> cancel\n(qdnsprocket4 \"chain\" 1 2 3)\n", 0,
         ""},
        {"a DCL tile the dialog lacks", "(setq zidur_scale 1.0)\n>> set nosuch 1\n>> cancel\n>> cancel\n"
                                        "(qdnsprocket4 \"chain\" 1 2 3)\n",
         3, "2: >> set nosuch 1: refused: set: no tile \"nosuch\" in pkvsprocket4_structure (in (qdnsprocket4 \"chain\" 1 2 3))"},
        {"the export's file dialog", "(setq zidur_scale 1.0)\n>> click 264\n>> click IDOK\nZrvVHMXB\n", 3,
         "4: ZrvVHMXB: cancelled: the script gave no answer to \"[另存为]\""},
        {"a folder picker", "(zrvfolder)\n", 3, "1: (zrvfolder): cancelled: the script gave no answer to \"[选择文件夹]\""},
        {"a folder picker cancelled", "> key:esc\n(zrvfolder)\n", 0, ""},
        {"the colour dialog", "(acad_colordlg 1)\n", 3,
         "1: (acad_colordlg 1): cancelled: the script gave no answer to \"[acad_colordlg]\""},
        {"a question box", "(zrvquestion 4)\n", 3,
         "1: (zrvquestion 4): cancelled: the script gave no answer to \"[问题] 继续吗?\""},
        {"a question box answered", ">> answer IDNO\n(zrvquestion 4)\n", 0, ""},
        {"a question box cancelled", "> key:esc\n(zrvquestion 1)\n", 0, ""},
        {"a button the box lacks", ">> answer IDRETRY\n(zrvquestion 4)\n", 3,
         "1: >> answer IDRETRY: refused: answer IDRETRY: no such button in [问题] 继续吗? (in (zrvquestion 4))"},
        {"an information box", "(zrvquestion 0)\n", 0, ""},
    };
    for (const QuestionCase& c : cases) {
        const std::string script = writeScript(c.script);
        const CadhostRun run = cadhost({"--script", script});
        EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.output << run.errors;
        const std::string expected =
            c.failure.empty() ? "" : script + ":" + c.failure + "\ncadhost: 1 failure in " + script + "\n";
        EXPECT_EQ(run.errors, expected) << c.name;
        if (c.failure.find("no answer") != std::string::npos) {
            EXPECT_NE(run.output.find("[no answer in the script]"), std::string::npos) << c.name << "\n" << run.output;
        }
    }
}

TEST_F(CadhostQuestionsTest, AnInstallFolderWithoutModulesIsABadCommandLine) {
    const fs::path empty = folder / "empty";
    fs::create_directories(empty / "support");
    for (const auto& [dir, problem] : {std::pair{folder / "missing", std::string(": no such folder")},
                                       std::pair{empty, std::string(": no module in the folder's support folder")}}) {
        const CadhostRun run = cadhost({"--install", dir.string(), "--script", writeScript("(princ)\n")});
        EXPECT_EQ(run.status, 1) << dir;
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(run.errors.rfind("cadhost: --install " + dir.string() + problem + "\nusage: cadhost ", 0), 0u)
            << run.errors;
    }
    EXPECT_EQ(cadhost({"--script", writeScript("(princ)\n")}).status, 0);
}

// A title fill over two borders asks which one; a cancelled pick ends it rather than ask
// whether to leave, whose cancel would go back to picking for ever.
TEST_F(CadhostQuestionsTest, ATitleFillOverTwoBordersEndsWhereThePickIsLeftUnanswered) {
    const std::string border = (install / "support" / "A3.dwg").string();
    const std::string twoBorders = "copy all \"\" 0,0 500,0\n";
    const CadhostRun unanswered = runScript(twoBorders + "(c:ZRVbtl)\n", {"--open", border});
    EXPECT_EQ(unanswered.status, 3) << unanswered.output;
    EXPECT_NE(unanswered.errors.find(":2: (c:ZRVbtl): cancelled: the script gave no answer to \"Select object:\""),
              std::string::npos)
        << unanswered.errors;
    EXPECT_NE(unanswered.output.find("在这个图中有2个图框，请选取需要填写标题栏的图框："), std::string::npos);

    const CadhostRun cancelled = runScript(twoBorders + "> key:esc\n(c:ZRVbtl)\n", {"--open", border});
    EXPECT_EQ(cancelled.status, 0) << cancelled.output << cancelled.errors;
    EXPECT_EQ(cancelled.output.find("您没有选择图框，需要退出吗？"), std::string::npos) << cancelled.output;

    // A pick on nothing asks whether to leave; yes leaves.
    const CadhostRun missed = runScript(twoBorders + "> 2000,2000\n>> accept\n(c:ZRVbtl)\n", {"--open", border});
    EXPECT_EQ(missed.status, 0) << missed.output << missed.errors;
    EXPECT_NE(missed.output.find("[Dialog] qdn_confirm"), std::string::npos) << missed.output;

    // The batch border change run a second time over a folder: each drawing has the
    // template's border beside the one the first run put in.
    const fs::path drawings = install / reinterpret_cast<const char*>(u8"base/图框");
    fs::create_directories(drawings);
    ASSERT_EQ(runScript("line 0,0 420,297 \"\"\nsaveas \"\" \"" + (drawings / "p.dwg").string() + "\"\n").status, 0);
    const CadhostRun twice = runScript("> 2\n(c:PLTK)\n> 2\n(c:PLTK)\n");
    EXPECT_EQ(twice.status, 3) << twice.output;
    EXPECT_NE(twice.errors.find(":4: (c:PLTK): cancelled: the script gave no answer to \"Select object:\""),
              std::string::npos)
        << twice.errors;
}

// The gear table's placement takes its point from the click in the drawing window: a
// typed point places nothing, and the script says so.
TEST_F(CadhostQuestionsTest, ATypedPointAtTheGearTablesPlacementFailsTheScript) {
    const std::string save = (folder / "table.dxf").string();
    const CadhostRun typed = runScript(kGearTableDialog + "> 400,280\nZRVCLCSB\n", {"--save", save});
    EXPECT_EQ(typed.status, 3) << typed.output;
    EXPECT_NE(typed.errors.find(": ZRVCLCSB: refused: the typed point 400,280 makes no click in the drawing window"),
              std::string::npos)
        << typed.errors;
    EXPECT_NE(typed.output.find("请点取插入点<回车退出>:400,280"), std::string::npos) << "the answer is shown";

    const CadhostRun clicked = runScript(kGearTableDialog + "> move:400,280 click:400,280\nZRVCLCSB\n", {"--save", save});
    EXPECT_EQ(clicked.status, 0) << clicked.output << clicked.errors;
}

// The scale question a module prints before a prompt of no text of its own: a bad answer
// gets the host's message in the question's language, and the failure names it.
TEST_F(CadhostQuestionsTest, TheScaleQuestionRefusesInItsLanguageAndIsNamed) {
    const CadhostRun run = runScript("> abc\n(DragXHBZ)\n");
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.output.find("输入图形比例<1.000000>:abc\n需要数值。\n输入图形比例<1.000000>:"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("Requires numeric value."), std::string::npos) << run.output;
    EXPECT_NE(run.errors.find(":2: (DragXHBZ): cancelled: the script gave no answer to \"输入图形比例<1.000000>:\""),
              std::string::npos)
        << run.errors;

    // Escape answers the scale question alone: the leader's first point asks next.
    const CadhostRun escaped = runScript("> key:esc\n(DragXHBZ)\n");
    EXPECT_EQ(escaped.status, 3);
    EXPECT_NE(escaped.errors.find("no answer to \"请点取序号引线起点<回车退出>:\""), std::string::npos) << escaped.errors;
}

// docs/cadhost.md's exit-status table, row by row: each row has runs that end with its
// status, found by a phrase of the row.
TEST_F(CadhostQuestionsTest, TheDocumentedExitStatusesHoldRowByRow) {
    struct Row {
        int status;
        std::string text;
    };
    const char* source = std::getenv("SUITE_SOURCE_DIR");
    std::ifstream in(std::string(source ? source : ".") + "/docs/cadhost.md", std::ios::binary);
    ASSERT_TRUE(in) << "docs/cadhost.md";
    std::vector<Row> rows;
    bool inTable = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("## ", 0) == 0) inTable = line == "## Exit status";
        if (!inTable || line.rfind("| ", 0) != 0 || line.size() < 5 || line[2] < '0' || line[2] > '9') continue;
        rows.push_back({line[2] - '0', line.substr(5)});
    }
    ASSERT_EQ(rows.size(), 7u);

    const std::string script = writeScript("(princ)\n", "plain.scr");
    const std::string unreadable = (folder / "no-such.scr").string();
    struct Run {
        const char* phrase;  // of the row the run shows
        std::function<CadhostRun()> run;
    };
    const std::vector<Run> runs = {
        {"an unknown option", [&] { return cadhost({"--bogus"}); }},
        {"an option without its value", [&] { return cadhost({"--script"}); }},
        {"an `--install` folder that does not exist",
         [&] { return cadhost({"--install", (folder / "missing").string(), "--script", script}); }},
        {"`--help` or `-h`", [&] { return cadhost({"-h"}); }},
        {"cannot be read. Nothing is loaded", [&] { return cadhost({"--script", unreadable}); }},
        {"the drawing of `--open` cannot be read",
         [&] { return cadhost({"--open", (folder / "missing.dxf").string(), "--script", script}); }},
        {"could not be written",
         [&] { return cadhost({"--script", script, "--save", (folder / "no" / "such" / "x.dxf").string()}); }},
        {"a LISP error", [&] { return runScript("(car 1)\n"); }},
        {"an unknown command", [&] { return runScript("CIRLCE 5,5 3\n"); }},
        {"a prompt", [&] { return runScript("LINE 0,0\n"); }},
        {"a dialog", [&] { return runScript("ZRVCLCSB\n"); }},
        {"a file or folder dialog", [&] { return runScript("(zrvfolder)\n"); }},
        {"a message box with more than one button", [&] { return runScript("(zrvquestion 1)\n"); }},
        {"a popup menu", [&] { return runScript(">> rbutton 5555 10,10\nZRVCLCSB\n"); }},
        {"an action that cannot act", [&] { return runScript(">> check 5026\n>> click IDCANCEL\nZRVCLCSB\n"); }},
        {"a dialog action that names no control",
         [&] { return runScript(">> click 9999\n>> click IDCANCEL\nZRVCLCSB\n"); }},
        {"no verb", [&] { return runScript(">> bogusverb 1\n>> click IDCANCEL\nZRVCLCSB\n"); }},
        {"a typed point that a drag waiting for a click cannot take",
         [&] { return runScript(kGearTableDialog + "> 400,280\nZRVCLCSB\n"); }},
        {"otherwise", [&] { return runScript("> key:esc\n(zrvquestion 1)\n(zrvquestion 0)\n"); }},
    };
    std::vector<int> shown(rows.size(), 0);
    for (const Run& r : runs) {
        int found = -1;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].text.find(r.phrase) == std::string::npos) continue;
            EXPECT_EQ(found, -1) << "\"" << r.phrase << "\" is in two rows";
            found = static_cast<int>(i);
        }
        ASSERT_NE(found, -1) << "no row of the table says \"" << r.phrase << "\"";
        ++shown[found];
        const CadhostRun run = r.run();
        EXPECT_EQ(run.status, rows[found].status) << r.phrase << "\n" << run.errors;
    }
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_GT(shown[i], 0) << "no run shows the row: " << rows[i].text;
}

}  // namespace
