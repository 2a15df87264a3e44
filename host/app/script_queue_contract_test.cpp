// The script queue's contract through cadhost, on the modules' real dialogs and prompts:
// each question takes only its own kind of answer (another is refused under its own line),
// nothing queued is left over, an action that cannot act is refused, Escape answers one
// question of every kind, and no value of a '>' or '>>' line ends cadhost.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/cadhost_capture.h"
#include "app/install_copy_fixture.h"
#include "app/question_stand_ins.h"

namespace {

namespace fs = std::filesystem;

class ScriptQueueContractTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("script_queue_contract_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        install = copyInstallFolder();
    }
    void TearDown() override { fs::remove_all(folder); }
    // cadhost on the test's install copy, the script in the test's folder, which is also
    // where relative file names of the script go (the file dialogs' paths are absolute).
    CadhostRun run(const std::string& text, std::vector<std::string> more = {}) {
        const fs::path path = folder / "q.scr";
        std::ofstream(path) << text;
        std::vector<std::string> args{"--install", install.string(), "--script", path.string()};
        args.insert(args.end(), more.begin(), more.end());
        return runCadhost(args);
    }
    std::string a3() const { return (install / "support" / "A3.dwg").string(); }
    std::string file(const std::string& name) const { return (folder / name).string(); }

    fs::path folder;
    fs::path install;
    question_stand_ins::Registered standIns;
};

// Two balloons in the A3 frame for the parts-list editor.
const std::string kBalloons =
    "(setq zidur_scale 1.0)\n"
    "(zrv_CreateDoRev '(130.0 150.0) '(130.0 200.0) \"序号=1|名称=零件1|数量=1|材料=Q235\")\n"
    "(zrv_CreateDoRev '(160.0 150.0) '(160.0 200.0) \"序号=2|名称=零件2|数量=1|材料=Q235\")\n";
constexpr int kBalloonLines = 3;

// The gear table's dialog as far as its first page (its actions follow).
constexpr const char* kGearCancel = ">> click IDCANCEL\nZRVCLCSB\n";

// A script, what it must end with, and the failure's first line on standard error after
// "<script>:" ("" when the script must pass).
struct ContractCase {
    const char* name;
    std::string script;
    bool onTheFrame;  // --open support/A3.dwg
    int status;
    std::string failure;
};

std::string line(int number, const std::string& text) { return std::to_string(number) + ": " + text; }

TEST_F(ScriptQueueContractTest, AnAnswerOfAnotherKindIsRefusedUnderItsOwnLine) {
    const std::string existing = file("old.mxb");
    std::ofstream(existing) << "old";
    const std::vector<ContractCase> cases = {
        {"the export's file name left out", kBalloons + ">> click 264\n>> click IDOK\n>> click IDCANCEL\nZrvVHMXB\n", true,
         3, line(kBalloonLines + 3, ">> click IDCANCEL: refused: [另存为] cannot take the dialog action \"click IDCANCEL\"")},
        {"the replace box's answer left out",
         kBalloons + ">> click 264\n>> click IDOK\n> \"" + existing + "\"\n>> click IDCANCEL\nZrvVHMXB\n", true, 3,
         line(kBalloonLines + 4, ">> click IDCANCEL: refused: [另存为] " + existing + " 已存在。 要替换它吗? cannot take")},
        {"a mistyped import",
         kBalloons + ">> click 273\n> \"" + file("missing.xlsx") + "\"\n>> click IDCANCEL\nZrvVHMXB\n", true, 3,
         line(kBalloonLines + 3, ">> click IDCANCEL: refused: [打开] cannot take the dialog action \"click IDCANCEL\"")},
        {"a drag's answers before the dialog's", "> move:300,250 click:300,250\n" + std::string(kGearCancel), false, 3,
         line(1, "> move:300,250 click:300,250: refused: [Dialog] 渐开线圆柱齿轮参数表 cannot take the cursor move to 300,250")},
        {"DCL dialogs given a point", "(setq zidur_scale 1.0)\n> 100,100\n(qdnsprocket4 \"chain\" 1 2 3)\n", false, 3,
         line(2, "> 100,100: refused: [Dialog] pkvsprocket4_structure cannot take the point 100,100")},
        {"a dialog action at a prompt", ">> click IDOK\n> 0,0 10,0 \"\"\nLINE\n", false, 3,
         line(1, ">> click IDOK: refused: a prompt cannot take the dialog action \"click IDOK\" (no dialog is open)")},
        {"a number at the colour dialog", "> 300 3\n(acad_colordlg 1)\n", false, 3,
         line(1, "> 300 3: refused: [acad_colordlg] 300: no colour number (0 to 256)")},
    };
    for (const ContractCase& c : cases) {
        const CadhostRun r = run(c.script, c.onTheFrame ? std::vector<std::string>{"--open", a3()} : std::vector<std::string>{});
        EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.output << r.errors;
        EXPECT_EQ(r.errors.find(file("q.scr") + ":" + c.failure), 0u) << c.name << "\n" << r.errors;
    }
}

TEST_F(ScriptQueueContractTest, TheEditorsQuestionRefusesANumberWithoutLooping) {
    const CadhostRun r = run(kBalloons + ">> set 101 \"2,5 Q235\"\n>> click IDCANCEL\n> 5\nZrvVHMXB\n", {"--open", a3()});
    EXPECT_EQ(r.status, 3) << r.output;
    EXPECT_EQ(r.errors.find(file("q.scr") + ":" + line(kBalloonLines + 3, "> 5: refused: [序号明细表] 明细表内容已经修改,是否更新? cannot take the number 5")), 0u)
        << r.errors;
    size_t asked = 0;
    for (size_t at = r.output.find("明细表内容已经修改"); at != std::string::npos; at = r.output.find("明细表内容已经修改", at + 1)) ++asked;
    EXPECT_LE(asked, 3u) << r.output.substr(0, 4000);
}

TEST_F(ScriptQueueContractTest, NothingQueuedIsLeftOver) {
    const std::vector<ContractCase> cases = {
        {"an answer no question of its step took", "> 5\n(princ)\n(princ \"next\")\n", false, 3,
         line(1, "> 5: left unused: (princ) asked for no more")},
        {"dialog actions after the last step", "(princ)\n>> click IDOK\n", false, 3,
         line(2, ">> click IDOK: left unused: no step follows to take it")},
        {"a command's answers beyond its questions", "> 0,0 10,0 \"\" 5\nLINE\n", false, 3,
         line(1, "> 0,0 10,0 \"\" 5: left unused: LINE asked for no more")},
        {"every answer taken", "> 0,0 10,0 \"\"\nLINE\n", false, 0, ""},
    };
    for (const ContractCase& c : cases) {
        const CadhostRun r = run(c.script);
        EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.output << r.errors;
        if (c.failure.empty()) EXPECT_EQ(r.errors, "") << c.name;
        else EXPECT_EQ(r.errors.find(file("q.scr") + ":" + c.failure), 0u) << c.name << "\n" << r.errors;
    }
    // --keep-going goes on after the unused answer, as after any failure.
    const CadhostRun kept = run("> 5\n(princ)\n(princ \"next\")\n", {"--keep-going"});
    EXPECT_EQ(kept.status, 3);
    EXPECT_NE(kept.output.find("next"), std::string::npos) << kept.output;
}

TEST_F(ScriptQueueContractTest, AnActionThatCannotActIsRefused) {
    const std::vector<ContractCase> cases = {
        {"typing into a button", ">> set 5026 3\n" + std::string(kGearCancel), false, 3,
         line(1, ">> set 5026 3: refused: set 5026: the control takes no typing")},
        {"a key that is none", ">> key 1216 Bogus\n" + std::string(kGearCancel), false, 3,
         line(1, ">> key 1216 Bogus: refused: key 1216: no key \"Bogus\"")},
        {"a menu command with no menu open", ">> menu - 999\n" + std::string(kGearCancel), false, 3,
         line(1, ">> menu - 999: refused: menu 999: no menu is open")},
        {"a point that is not x,y", ">> lbutton 200 abc\n" + std::string(kGearCancel), false, 3,
         line(1, ">> lbutton 200 abc: refused: lbutton 200: the point \"abc\" is not x,y")},
        {"a read-only grid cell", ">> click 235\n>> set 5555 \"1,0 x\"\n>> click IDCANCEL\n" + std::string(kGearCancel), false, 3,
         line(2, ">> set 5555 \"1,0 x\": refused: set 5555: the cell 1,0 cannot be edited")},
        {"a disabled control of the editor", kBalloons + ">> click 261\n>> click IDCANCEL\nZrvVHMXB\n", true, 3,
         line(kBalloonLines + 1, ">> click 261: refused: click 261: the control is ")},
        {"a DCL button typed into", "(setq zidur_scale 1.0)\n>> set accept 5\n>> cancel\n>> cancel\n(qdnsprocket4 \"chain\" 1 2 3)\n",
         false, 3, line(2, ">> set accept 5: refused: set: not possible on the button \"accept\"")},
    };
    for (const ContractCase& c : cases) {
        const CadhostRun r = run(c.script, c.onTheFrame ? std::vector<std::string>{"--open", a3()} : std::vector<std::string>{});
        EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.output << r.errors;
        EXPECT_EQ(r.errors.find(file("q.scr") + ":" + c.failure), 0u) << c.name << "\n" << r.errors;
    }
}

// `check` and `uncheck` on the gear table's owner-drawn buttons click nothing: refused;
// its radio buttons and the accuracy page's check box still take them.
TEST_F(ScriptQueueContractTest, CheckIsRefusedOnAButtonThatHoldsNoCheck) {
    const std::vector<ContractCase> cases = {
        {"the compute button", ">> check 5026\n" + std::string(kGearCancel), false, 3,
         line(1, ">> check 5026: refused: check 5026: the control holds no check")},
        {"the cancel button, which would close the dialog", ">> uncheck IDCANCEL\n" + std::string(kGearCancel), false, 3,
         line(1, ">> uncheck IDCANCEL: refused: uncheck IDCANCEL: the control holds no check")},
        {"a radio button and a check box", ">> check 1268\n>> check 1267\n>> click 235\n>> set 1002 20\n>> set 1001 30\n>> check 5022\n>> uncheck 5022\n>> click IDOK\n" +
                                               std::string(kGearCancel),
         false, 0, ""},
    };
    for (const ContractCase& c : cases) {
        const CadhostRun r = run(c.script);
        EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.output << r.errors;
        if (c.failure.empty()) EXPECT_EQ(r.errors, "") << c.name;
        else EXPECT_EQ(r.errors.find(file("q.scr") + ":" + c.failure), 0u) << c.name << "\n" << r.errors;
        EXPECT_EQ(r.errors.find("left unused"), std::string::npos) << c.name << ": the dialog closed early\n" << r.errors;
    }
}

// The gear table's grid opens its row menu at a right click: a menu choice acts, Escape
// dismisses it and leaves the dialog open, an entry of another kind is refused, and an
// empty queue leaves the menu unanswered.
TEST_F(ScriptQueueContractTest, APopupMenuTakesAChoiceOrEscape) {
    const std::string rightClick = ">> rbutton 5555 10,10\n";
    const std::string typeIntoRow = ">> set 5555 \"1,1 x\"\n";
    const std::vector<ContractCase> cases = {
        // The grid holds no row until 添加新行 adds one, which then takes typing.
        {"no row to type into", typeIntoRow + kGearCancel, false, 3, line(1, ">> set 5555 \"1,1 x\": refused: set 5555: no cell")},
        {"a choice that acts", rightClick + ">> menu - 添加新行\n" + typeIntoRow + kGearCancel, false, 0, ""},
        {"an item the menu lacks", rightClick + ">> menu - 999\n" + kGearCancel, false, 3, line(2, ">> menu - 999: refused: menu 999: no such item")},
        {"Escape", rightClick + "> key:esc\n" + kGearCancel, false, 0, ""},
        {"Escape as a key", rightClick + ">> key - esc\n" + kGearCancel, false, 0, ""},
        {"another kind of entry", rightClick + kGearCancel, false, 3,
         line(2, ">> click IDCANCEL: refused: [menu] cannot take the dialog action \"click IDCANCEL\"")},
        {"an empty queue", rightClick + "ZRVCLCSB\n", false, 3, line(2, "ZRVCLCSB: cancelled: the script gave no answer to \"[menu]\"")},
    };
    for (const ContractCase& c : cases) {
        const CadhostRun r = run(c.script);
        EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.output << r.errors;
        if (c.failure.empty()) EXPECT_EQ(r.errors, "") << c.name;
        else EXPECT_EQ(r.errors.find(file("q.scr") + ":" + c.failure), 0u) << c.name << "\n" << r.errors;
    }
    const CadhostRun escaped = run(rightClick + "> key:esc\n" + kGearCancel);
    EXPECT_NE(escaped.output.find("[menu] -> dismissed\n[Dialog] 渐开线圆柱齿轮参数表 closed with 2"), std::string::npos) << escaped.output;
}

// Values that ended cadhost (an unguarded conversion) are refused naming their line.
TEST_F(ScriptQueueContractTest, NoValueEndsCadhost) {
    const std::vector<std::string> actions = {
        ">> spin 1216 sideways", ">> wait - abc", ">> wheel dialog abc", ">> spin 1216 99999999999",
        ">> wait - 99999999999999999999", ">> menu - 99999999999999999999", ">> scroll 200 v=99999999999",
        ">> select 200 #99999999999", ">> ldouble dialog 99999999999,1",
    };
    for (const std::string& action : actions) {
        const CadhostRun r = run(action + "\n" + kGearCancel);
        EXPECT_EQ(r.status, 3) << action << "\n" << r.errors;
        EXPECT_EQ(r.errors.find(file("q.scr") + ":1: " + action + ": refused: "), 0u) << action << "\n" << r.errors;
    }
    const CadhostRun box = run(">> answer 99999999999\n(zrvquestion 4)\n");
    EXPECT_EQ(box.status, 3);
    EXPECT_EQ(box.errors.find(file("q.scr") + ":1: >> answer 99999999999: refused: answer 99999999999: no such button"), 0u)
        << box.errors;
}

TEST_F(ScriptQueueContractTest, EscapeAnswersExactlyOneQuestion) {
    // The export's file dialog cancelled: the editor stays and exports on the next try.
    const std::string list = file("list.mxb");
    const CadhostRun exported = run(kBalloons + ">> click 264\n>> click IDOK\n> key:esc\n>> click 264\n>> click IDOK\n> \"" + list +
                                        "\"\n>> answer IDOK\n>> click IDCANCEL\nZrvVHMXB\n",
                                    {"--open", a3()});
    EXPECT_EQ(exported.status, 0) << exported.output << exported.errors;
    EXPECT_TRUE(fs::exists(list)) << exported.output;

    // The folder picker cancelled: the question box after it takes its own answer.
    const CadhostRun picked = run("> key:esc\n>> answer IDYES\n(zrvfolderthenask)\n");
    EXPECT_EQ(picked.status, 0) << picked.output << picked.errors;
    EXPECT_NE(picked.output.find("[选择文件夹] -> IDCANCEL\n[问题] 继续吗? -> IDYES"), std::string::npos) << picked.output;

    // A DCL dialog takes Escape as its cancel.
    const CadhostRun dcl = run("(setq zidur_scale 1.0)\n> key:esc\n> key:esc\n(qdnsprocket4 \"chain\" 1 2 3)\n");
    EXPECT_EQ(dcl.status, 0) << dcl.output << dcl.errors;
}

}  // namespace
