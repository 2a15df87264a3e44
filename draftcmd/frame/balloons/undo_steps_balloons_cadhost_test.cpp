// One U takes back one balloon or weld command of the module, typed or as a LISP line
// (undo_step_cases.h), on a row of three balloons the parts-list module's simple balloon
// command draws, with the answers the module's tests drive them with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/undo_step_cases.h"
#include "draftcmd/frame/undo_step_drawings.h"

namespace {

class DraftBalloonUndoSteps : public UndoStepCaseTest {};

// A row of three balloons from a leader at 10,10 to 30,20, numbered 3, 2, 1 from the left.
const std::string kRowOfThree = Lines({}) +
                                ">> click 282\n>> select 244 3\n>> move dialog -40,-40\n>> wait - 200\n"
                                "> 10,10 30,20 \"\"\nZrvXHYX\n";

TEST_F(DraftBalloonUndoSteps, HeadsStartsAlignmentAndNumbers) {
    Expect(TypedAndAsLispLine("ZRVydbzwz", "> 20,15 60,40 \"\"\n", kRowOfThree) +
           TypedAndAsLispLine("ZRVydycwz", "> 20,15 5,5 \"\"\n", kRowOfThree) +
           TypedAndAsLispLine("ZRVhhxh", "> 33,21 49,21\n", kRowOfThree) +
           TypedAndAsLispLine("ZRVspdq", "> 33,21 \"\" 200,60 \"\"\n", kRowOfThree) +
           TypedAndAsLispLine("ZRVczdq", "> 33,21 \"\" 100,0 \"\"\n", kRowOfThree));
}

// A common weld symbol from the library (the picture choice a LISP stand-in) and a
// spline section from its dialog.
TEST_F(DraftBalloonUndoSteps, WeldSymbolAndSpline) {
    Expect(TypedAndAsLispLine("ZRVcyhj",
                              "> \"\"\n>> pick list_box 1\n>> set edit_box 6\n>> click input_data\n>> accept\n"
                              "> 100,50 130,70 \"\"\n",
                              Lines({}) + "(defun ZRV_SelectPicByIndex (title path a b) \"1\")\n") +
           TypedAndAsLispLine("ZRVhj", ">> pick list_box 4\n>> accept\n> 100,100 0\n", Lines({})));
}

}  // namespace
