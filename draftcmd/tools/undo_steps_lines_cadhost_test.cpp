// One U takes back one drafting command, typed or as a LISP line (undo_step_cases.h):
// feature lines, developments and intersection lines, copies and moves that locate a
// point, and a line's length, with the answers the module's tests drive them with.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/undo_step_cases.h"
#include "draftcmd/frame/undo_step_drawings.h"

namespace {

class DraftLineUndoSteps : public UndoStepCaseTest {};

// Crosses at a line's ends and middle, a circle's with a turned copy (the colour dialog
// left with Escape or answered), erased again.
TEST_F(DraftLineUndoSteps, FeatureLines) {
    const std::string line = Lines({{0, 0, 100, 0}});
    const std::string circle = Lines({}) + Circle(0, 0, 10);
    Expect(TypedAndAsLispLine("zsttzx", "> click:30,0 1 \"\"\n", line) +
           TypedAndAsLispLine("fsttzx", "> click:10,0 key:esc 100,100 200,100 \"\" \"\"\n", circle) +
           TypedAndAsLispLine("csttzx", "> click:10,0 1 100,100 200,100 \"\" \"\"\n", circle) +
           TypedAndAsLispLine("cctzx", "", circle + "> click:10,0 1 \"\"\n(c:zsttzx)\n"));
}

// The record editor is a LISP stand-in that answers the rows (the gear-table module,
// whose editor would be found first, is left out of the install copy).
std::string EditorAnswers(const std::string& rows) {
    return Lines({}) + "(setvar \"DIMTXT\" 2.5)\n(defun qdn_kvdata1 (c f s) (list \"参数 数值\" " + rows + "))\n";
}

TEST_F(DraftLineUndoSteps, DevelopmentsAndIntersectionLines) {
    std::filesystem::remove(install / "support" / "cogsheet24.arx");
    Expect(TypedAndAsLispLine("ZKT1", "> 0,0\n", EditorAnswers("\"D1 100\" \"D2 60\" \"a 90\" \"E 80\" \"N 16\"")) +
           TypedAndAsLispLine("ZKT2", "> 0,0 200\n", EditorAnswers("\"D1 100\" \"D2 40\" \"a 90\" \"E 30\" \"N 8\"")) +
           TypedAndAsLispLine("ZrvXGX", "> 10,0 90\n", EditorAnswers("\"D1 100\" \"D2 40\" \"a 90\" \"N 8\"")) +
           TypedAndAsLispLine("xgyz", "> 0,0 0\n", EditorAnswers("\"D1 100\" \"D2 40\" \"a 90\" \"N 8\"")) +
           TypedAndAsLispLine("yztyt", "> 0,0 80 \"\"\n", EditorAnswers("\"D1 100\" \"D2 40\" \"a 60\" \"E 50\" \"N 16\"")) +
           TypedAndAsLispLine("ZKT3", "> 40 80 60 10,20\n", EditorAnswers("")) +
           TypedAndAsLispLine("ZKT4", "> 100 50 10,20\n", EditorAnswers("")) +
           TypedAndAsLispLine("djyg", "> 100 200 30 12 0,0\n", EditorAnswers("")));
}

// Copies along a direction and about a centre, moves kept to one axis, moves that put a
// point at a typed distance, and a line lengthened to a pick.
TEST_F(DraftLineUndoSteps, CopiesMovesAndLengths) {
    Expect(TypedAndAsLispLine("zrvyzxfz", "> ALL \"\" 0,0 10,0 -5 10 -5 10 \"\" 5 0\n", Lines({{0, 0, 0, 10}})) +
           TypedAndAsLispLine("zrvyyzfz", "> ALL \"\" 0,0 N \"\" 30 \"\" \"\" key:esc\n", Lines({{10, 0, 20, 0}})) +
           TypedAndAsLispLine("zrvspyd", "> ALL \"\" 0,0 50,30\n", Lines({{0, 0, 10, 0}})) +
           TypedAndAsLispLine("zrvczyd", "> ALL \"\" 50,0 0,30\n", Lines({{0, 0, 10, 0}})) +
           TypedAndAsLispLine("zrvxfxdw", "> click:100,5 \"\" 100,5 40,-45 25 -1\n",
                              Lines({{100, 0, 100, 10}, {40, -50, 40, -40}})) +
           TypedAndAsLispLine("zrvrxfxdw", "> click:30,45 \"\" 30,40 0,0 25 -1\n", Lines({{30, 40, 30, 50}})) +
           TypedAndAsLispLine("zrvyfxdw", "> click:15,25 \"\" 15,20 0,60 5 -1\n", Lines({{15, 20, 15, 30}})) +
           TypedAndAsLispLine("zrvgbzxcd", "> click:40,0 70,5 \"\" 25\n", Lines({{0, 0, 50, 0}})));
}

}  // namespace
