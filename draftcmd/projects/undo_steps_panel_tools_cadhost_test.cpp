// One U takes back each panel tool of the project commands (undo_step_cases.h): marker
// blocks rescaled, a drawing shrunk, arcs and polylines redone, lines checked and joined,
// block arrays laid out, a border put in, a fold band drawn; typed and, for commands, as a
// LISP line, with the answers the commands' own tests give them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "draftcmd/frame/undo_step_drawings.h"
#include "draftcmd/frame/undo_step_fixture.h"

namespace {

class DraftPanelToolUndoSteps : public DraftUndoStepTest {};

// Marker blocks and others, circles to shrink, an arc and an open polyline, a closed
// outline of lines and a stray line.
TEST_F(DraftPanelToolUndoSteps, RescaledShrunkRedoneCheckedAndJoined) {
    std::string markers = EmptiedDrawing();
    for (const char* name : {"ZrvBlock", "Other"})
        markers += Entity(std::string("(0 . \"BLOCK\") (2 . \"") + name + "\") (70 . 0) (10 0.0 0.0 0.0)") +
                   Circle(0, 0, 1) + Entity("(0 . \"ENDBLK\")");
    markers += Entity("(0 . \"INSERT\") (2 . \"ZrvBlock\") (10 0.0 0.0 0.0)") +
               Entity("(0 . \"INSERT\") (2 . \"zrvblock\") (10 10.0 0.0 0.0)") +
               Entity("(0 . \"INSERT\") (2 . \"Other\") (10 20.0 0.0 0.0)");
    const std::string holes = EmptiedDrawing() + Circle(0, 0, 0.1) + Circle(5, 0, 0.6) + Circle(9, 0, 1);
    const std::string outline = EmptiedDrawing() + Line(0, 0, 100, 0) + Line(100, 0, 100, 50) + Line(100, 50, 0, 50) +
                                Line(0, 50, 0, 0) + Line(500, 500, 600, 600);
    Expect(
        TypedAndAsLispLine("SFZLT", "> ALL \"\" 2\n", markers) +
        TypedAndAsLispLine("SFDYT", "> ALL \"\" 0,0 0.5\n", holes) +
        TypedAndAsLispLine(
            "YHZY", "> ALL \"\"\n",
            EmptiedDrawing() + Entity("(0 . \"ARC\") (10 0.0 0.0 0.0) (40 . 10.0) (50 . 0.0) (51 . 1.5707963267949)")) +
        TypedAndAsLispLine("JCBH", "> L \"\"\n",
                           EmptiedDrawing() + "(command \"_pline\" \"0,0\" \"10,0\" \"10,10\" \"\")\n") +
        TypedAndAsLispLine("JCCD", "> ALL \"\"\n", outline) +
        TypedAndAsLispLine("LTPL", "> ALL \"\"\n", EmptiedDrawing() + Line(0, 0, 100, 0) + Line(100, 0, 100, 50)));
}

// An array element taken from a circle, laid out from the lattice file and laid out again
// narrower about a new centre; a border put in at a point; a picked section redrawn with
// its fold band.
TEST_F(DraftPanelToolUndoSteps, ArraysBorderAndFoldBand) {
    Write(Project("ZhenLie/ZhenLie.prj"), "[1#]\r\nKK=1000\r\nKG=300\r\nHJ=200\r\nLJ=100\r\nLK1=100\r\nLK2=100\r\n");
    const std::string element = EmptiedDrawing() + Circle(5, 5, 10);
    const std::string laidOut = element + "> ALL \"\" 5,5\n(c:TQTX)\n> 0,0\n(ZL22_LSP)\n";
    const std::filesystem::path parameters = Project("DanBanCanShu/DanBanCanShu.prj");
    Write(parameters, "");
    Write(Project("DanBanJieMian/Dlg/shuju/keep"), "");
    const std::string section =
        EmptiedDrawing() + "(defun c:DBCS () " +
        LispWritesLines(parameters, {"[1#]", "ZheBianFangXiang=内", "LvBanHouDu=3", "ZheBianChangDu=20"}) + ")\n" +
        Line(0, 20, 0, 0) + Line(0, 0, 100, 0) + Line(100, 0, 100, 20);
    Expect(TypedAndAsLispLine("TQTX", "> ALL \"\" 5,5\n", element) +
           std::vector<UndoStepCase>{{"(ZL22_LSP)", "> 0,0\n(ZL22_LSP)\n", element + "> ALL \"\" 5,5\n(c:TQTX)\n"},
                                     {"(XGZL_LSP)", "> ALL \"\" 1000,0\n(XGZL_LSP)\n", laidOut},
                                     {"(TJZB_lsp)", "> ALL \"\"\n(TJZB_lsp)\n", section}} +
           TypedAndAsLispLine("TTK", "> 500,200\n", EmptiedDrawing()));
}

}  // namespace
