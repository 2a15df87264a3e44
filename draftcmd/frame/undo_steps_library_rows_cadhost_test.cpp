// One U takes back one drafting command, typed or as a LISP line (undo_step_cases.h): the
// drawing libraries the module starts (their outside function a LISP stand-in that draws),
// a number written on a balloon and an anonymous block made of a selection. And the rows
// from 181 on of the module's LISP table that change no drawing, each with the reason: the
// cadhost table has nothing of theirs to take back (they still run, cancelled at their
// first question, in DraftRowsWithoutAnswers).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/undo_step_cases.h"
#include "draftcmd/frame/draftcmd_lisp_table.h"
#include "draftcmd/frame/undo_step_drawings.h"

namespace {

class DraftLibraryUndoSteps : public InstallCopyTest {
protected:
    void Expect(const std::vector<UndoStepCase>& cases) { ExpectEachCaseTakenBackByOneU(install, cases); }
};

// The drawing library's start function as a stand-in that draws a line and answers its
// list (the standard-part library is started only while no list is kept).
std::string LibraryStandIn(const std::string& parameters) {
    return EmptiedDrawing() + "(defun zrv_startCadLib (" + parameters +
           ") (entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 10.0 10.0 0.0))) (list \"TK=c\"))\n"
           "(setq zrv_cadlib_list1 '(\"DIRNAME=a\" \"TK=b\") zrv_cadlib_list2 '(\"TK=b\" \"DIRNAME=a\" \"X=1\"))\n";
}

// (balloon px py sx sy number): a leader from the part to the shelf start, a shelf of
// length 10, a marker circle at the part and the number above the shelf (none for nil),
// tied together by their links as the module's balloons are.
const std::string kBalloon =
    "(defun link (piece partner app) (regapp app)"
    " (entmod (append (entget piece) (list (list -3 (list app (cons 1005 (cdr (assoc 5 (entget partner))))))))))\n"
    "(defun balloon (px py sx sy number / leader shelf marker text)"
    " (entmake (list '(0 . \"LINE\") (list 10 px py 0.0) (list 11 sx sy 0.0))) (setq leader (entlast))"
    " (entmake (list '(0 . \"LINE\") (list 10 sx sy 0.0) (list 11 (+ sx 10) sy 0.0))) (setq shelf (entlast))"
    " (entmake (list '(0 . \"CIRCLE\") (list 10 px py 0.0) '(40 . 0.5))) (setq marker (entlast))"
    " (link leader leader \"EP_DIM\") (link leader shelf \"EP_DIM1\") (link shelf leader \"EP_DIM\")"
    " (link marker leader \"EP_DIM\") (link shelf shelf \"EP_DIM1\") (link shelf marker \"EP_DIM5\")"
    " (if number (progn (entmake (list '(0 . \"TEXT\") (list 10 (+ sx 5) (+ sy 1) 0.0) '(40 . 3.5) (cons 1 number)))"
    " (setq text (entlast)) (link text leader \"EP_DIM\") (link text shelf \"EP_DIM1\") (link shelf text \"EP_DIM2\"))))\n";

TEST_F(DraftLibraryUndoSteps, LibrariesBalloonNumberAndAnonymousBlock) {
    Expect(TypedAndAsLispLine("dytk_class", "", LibraryStandIn("a b c")) +
           TypedAndAsLispLine("ZRVdy", "", LibraryStandIn("a b c d") + "(setq zrv_cadlib_list_for_dy nil)\n") +
           TypedAndAsLispLine("ZRVcrxh", "> click:20,105 3 \"\" Y \"\"\n",
                              EmptiedDrawing() + kBalloon + "(balloon 0.0 100.0 10.0 120.0 \"1\")\n"
                                                            "(balloon 0.0 100.0 10.0 130.0 \"2\")\n"
                                                            "(balloon 0.0 100.0 40.0 110.0 nil)\n") +
           std::vector<UndoStepCase>{{"(qdn_make_unnamed_blk ...)", "(qdn_make_unnamed_blk (ssget \"X\"))\n",
                                      Lines({{0, 0, 10, 0}, {0, 0, 0, 10}})}});
}

// The rows from 181 on that change no drawing, and why.
const std::vector<std::pair<const char*, const char*>> kRowsThatChangeNoDrawing = {
    {"ZRV_first_use", "merges the install folder's numbered menu files, once"},
    {"get_dim_va_lsp", "a getter: the value text of a dimension"},
    {"qdn_delete_lsp", "deletes a file of the support folder"},
    {"qdn_text_edit", "edits the LISP lists trs_prg and data_prg in its dialog"},
    {"c:pzcs", "writes the parts-list settings file kvclb.cfg"},
    {"c:ZRVhfbtl", "copies the delivered border drawings over the working copies"},
    {"kv_auto_load_arg", "not provided: says so"},
    {"psubstr_xhbz", "a getter: a word of a text"},
    {"psubstr", "a getter: a word of a text"},
    {"arx_save_osmode", "keeps OSMODE, which the profile holds, not the drawing"},
    {"arx_restore_osmode", "sets OSMODE, which the profile holds, not the drawing"},
};

TEST(DraftUndoStepRows, EachRowListedAsChangingNoDrawingIsARowFrom181On) {
    for (const auto& [name, reason] : kRowsThatChangeNoDrawing) {
        bool found = false;
        for (int code = 181; code <= kDraftLispFunctionCount && !found; ++code)
            found = std::strcmp(kDraftLispFunctionTable[code].name, name) == 0;
        EXPECT_TRUE(found) << name << ": " << reason;
    }
}

}  // namespace
