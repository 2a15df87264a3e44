// One U takes back one drafting command, typed or as a LISP line (undo_step_cases.h): the
// drawing libraries the module starts (their outside function a LISP stand-in that draws),
// a number written on a balloon and an anonymous block made of a selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/undo_step_cases.h"
#include "draftcmd/frame/undo_step_drawings.h"

namespace {

class DraftLibraryUndoSteps : public UndoStepCaseTest {};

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
           TypedAndAsLispLine("ZRVcrxh", "> click:20,105 3 Y \"\"\n",
                              EmptiedDrawing() + kBalloon + "(balloon 0.0 100.0 10.0 120.0 \"1\")\n"
                                                            "(balloon 0.0 100.0 10.0 130.0 \"2\")\n"
                                                            "(balloon 0.0 100.0 40.0 110.0 nil)\n") +
           std::vector<UndoStepCase>{{"(qdn_make_unnamed_blk ...)", "(qdn_make_unnamed_blk (ssget \"X\"))\n",
                                      Lines({{0, 0, 10, 0}, {0, 0, 0, 10}})}});
}

}  // namespace
