// One U takes back one gear-table command, the first one after the module loads too: the
// drawing saved before the command equals the one saved after one U (undo_step_cases.h).
// The commands run with the answer sets the module's cadhost tests drive them with; each
// test is one cadhost run, the module loaded afresh.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/undo_step_cases.h"
#include "cogsheet/frame/cogsheet_lisp_table.h"

namespace {

class CogsheetUndoSteps : public InstallCopyTest {
protected:
    void Expect(const std::vector<UndoStepCase>& cases) { ExpectEachCaseTakenBackByOneU(install, cases); }
};

const std::string kGearTable =
    ">> set 1216 2\n>> set 1229 20\n>> set 1230 40\n>> set 1235 1\n>> set 1236 0.25\n>> select 1224 20\n"
    ">> set 5000 3\n>> click 5026\n>> select 237 几何参数\n>> dclick 200 #0\n>> dclick 200 #10\n"
    ">> select 237 齿厚测量\n>> dclick 200 #2\n>> click IDOK\n> move:20,10 move:40,20 move:60,30 click:100,50\n";
const std::string kChainTable =
    ">> select 5192 08A\n>> select 5193 25\n>> click IDOK\n> move:20,10 move:40,20 move:60,30 click:100,50\n";
const std::string kWormTable =
    ">> set 1216 4\n>> set 202 40\n>> set 1229 1\n>> set 1230 40\n>> set 1235 1\n>> set 1236 0.2\n>> set 5006 30\n"
    ">> set 5000 2\n>> click 5026\n>> dclick 5024 #0\n>> dclick 5024 #1\n>> dclick 5024 #3\n>> click IDOK\n"
    "> move:20,10 move:60,30 click:100,50\n";

TEST_F(CogsheetUndoSteps, GearTableFirstAfterLoadThenTheOthers) {
    Expect(TypedAndAsLispLine("ZRVCLCSB", kGearTable, "(setq zidur_scale 1)\n") +
           TypedAndAsLispLine("ZRVLLCSB", kChainTable) + TypedAndAsLispLine("ZRV_WLWG", kWormTable));
}

TEST_F(CogsheetUndoSteps, ChainTableFirstAfterLoad) {
    Expect(TypedAndAsLispLine("ZRVLLCSB", kChainTable, "(setq zidur_scale 1)\n"));
}

// The attribute table from a table drawing of the install and a settings section, placed
// by a click.
TEST_F(CogsheetUndoSteps, AttributeTable) {
    std::ofstream(install / "UserDef" / "UserData" / "att.ini", std::ios::binary) << "[S]\r\nmn=3\r\nZ=17\r\n";
    Expect({{"(InsertAttTable ...)",
             "> move:20,10 move:40,20 click:150,80\n(InsertAttTable \"UserDef\\\\UserData\\\\att.ini\" \"S\" "
             "\"base\\\\2008\\\\UsefulPart\\\\cogsheet\\\\Jkxcl\\\\Tol\\\\ZRVYZCLTOL_A.dwg\")\n",
             "(setq zidur_scale 1)\n"}});
}

// The rows no test above runs with answers. The other rows of the table each run with
// answers in one of them.
const std::vector<RowNotDriven> kRowsNotDriven = {
    {"QDN_KVDATA3", "changes no drawing: the dialog writes a record file and hands its lines to LISP"},
    {"QDN_KVDATA1", "changes no drawing: the dialog writes a record file and hands its lines to LISP"},
};

// Every row of the table without answers: what a command changes before its first
// question goes with one U too.
TEST_F(CogsheetUndoSteps, EveryRowWithoutAnswers) {
    Expect(UnansweredRows(kCogsheetLispFunctionTable, 1, kCogsheetLispFunctionCount));
    ExpectListedRowsInTable(kCogsheetLispFunctionTable, 1, kCogsheetLispFunctionCount, kRowsNotDriven);
}

}  // namespace
