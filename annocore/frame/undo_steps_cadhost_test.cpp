// One U takes back one annotation LISP function, the first annotation of a drawing
// included (with the application its proxy graphics register): the drawing saved before
// equals the one saved after one U (undo_step_cases.h). Each test is one cadhost run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/undo_step_cases.h"
#include "annocore/frame/annocore_lisp_table.h"

namespace {

class AnnotationUndoSteps : public InstallCopyTest {};

TEST_F(AnnotationUndoSteps, FirstAnnotationsOfADrawing) {
    ExpectEachCaseTakenBackByOneU(
        install,
        {{"(zrv_CreateDoRev ...)", "(zrv_CreateDoRev '(20.0 200.0) '(20.0 230.0) \"序号=1\")\n", "(setq zidur_scale 1.0)\n"},
         {"(zrv_CreateJiZhun ...)", "(zrv_CreateJiZhun '(70 20) '(70 5) \"A\" \"\" 1)\n"},
         {"(zrv_CreateCuCaoDu ...)", "(zrv_CreateCuCaoDu '(40 60) '(45 65) '(50 60))\n"},
         {"(ZRV_CreateDoRevTableRow ...)", "(ZRV_CreateDoRevTableRow '(400.0 20.0) 0 (cdr (assoc 5 (entget b))))\n",
          "(setq b (zrv_CreateDoRev '(20.0 200.0) '(20.0 230.0) \"序号=2\"))\n"}});
}

// Every row of the table without answers, beside a balloon, a row and a datum symbol:
// what a function or command changes before its first question goes with one U too.
TEST_F(AnnotationUndoSteps, EveryRowWithoutAnswers) {
    std::vector<UndoStepCase> cases = UnansweredRows(kLispFunctionTable, 1, kLispFunctionCount);
    cases.front().setup = "(setq zidur_scale 1.0)\n(setq b (zrv_CreateDoRev '(20.0 200.0) '(20.0 230.0) \"序号=1\"))\n"
                          "(ZRV_CreateDoRevTableRow '(400.0 20.0) 0 (cdr (assoc 5 (entget b))))\n"
                          "(zrv_CreateJiZhun '(70 20) '(70 5) \"A\" \"\" 1)\n";
    ExpectEachCaseTakenBackByOneU(install, cases);
}

}  // namespace
