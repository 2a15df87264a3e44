// One U takes back each panel tool of the project commands (undo_step_cases.h): marker
// blocks rescaled, a drawing shrunk, arcs and polylines redone, lines checked and joined,
// block arrays laid out, a border put in, a fold band drawn; typed and, for commands, as a
// LISP line, with the answers the commands' own tests give them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/undo_step_cases.h"
#include "draftcmd/frame/undo_step_drawings.h"

namespace {

class DraftPanelToolUndoSteps : public InstallCopyTest {
protected:
    void Expect(const std::vector<UndoStepCase>& cases) { ExpectEachCaseTakenBackByOneU(install, cases); }
    void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
};

// Marker blocks and others, circles to shrink, an arc and an open polyline, a closed
// outline of lines and a stray line.
TEST_F(DraftPanelToolUndoSteps, RescaledShrunkRedoneCheckedAndJoined) {
    std::string markers = EmptiedDrawing();
    for (const char* name : {"ZrvBlock", "Other"})
        markers += Entity(std::string("(0 . \"BLOCK\") (2 . \"") + name + "\") (70 . 0) (10 0.0 0.0 0.0)") +
                   Entity("(0 . \"CIRCLE\") (10 0.0 0.0 0.0) (40 . 1.0)") + Entity("(0 . \"ENDBLK\")");
    markers += Entity("(0 . \"INSERT\") (2 . \"ZrvBlock\") (10 0.0 0.0 0.0)") +
               Entity("(0 . \"INSERT\") (2 . \"zrvblock\") (10 10.0 0.0 0.0)") +
               Entity("(0 . \"INSERT\") (2 . \"Other\") (10 20.0 0.0 0.0)");
    std::string holes = EmptiedDrawing();
    for (const char* circle : {"0.0 0.0 0.0) (40 . 0.1", "5.0 0.0 0.0) (40 . 0.6", "9.0 0.0 0.0) (40 . 1.0"})
        holes += Entity(std::string("(0 . \"CIRCLE\") (10 ") + circle + ")");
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
    const std::filesystem::path lattice = install / "base" / "2017" / "ZhenLie" / "ZhenLie.prj";
    Write(lattice, "[1#]\r\nKK=1000\r\nKG=300\r\nHJ=200\r\nLJ=100\r\nLK1=100\r\nLK2=100\r\n");
    const std::string element = EmptiedDrawing() + Entity("(0 . \"CIRCLE\") (10 5.0 5.0 0.0) (40 . 10.0)");
    const std::string laidOut = element + "> ALL \"\" 5,5\n(c:TQTX)\n> 0,0\n(ZL22_LSP)\n";
    const std::string parameters = (install / "base" / "2017" / "DanBanCanShu" / "DanBanCanShu.prj").string();
    Write(parameters, "");
    Write(install / "base" / "2017" / "DanBanJieMian" / "Dlg" / "shuju" / "keep", "");
    const std::string section =
        EmptiedDrawing() + "(defun c:DBCS () (setq f (open \"" + parameters +
        "\" \"w\")) (write-line \"[1#]\" f) (write-line \"ZheBianFangXiang=内\" f) "
        "(write-line \"LvBanHouDu=3\" f) (write-line \"ZheBianChangDu=20\" f) (close f) (princ))\n" +
        Line(0, 20, 0, 0) + Line(0, 0, 100, 0) + Line(100, 0, 100, 20);
    Expect(TypedAndAsLispLine("TQTX", "> ALL \"\" 5,5\n", element) +
           std::vector<UndoStepCase>{{"(ZL22_LSP)", "> 0,0\n(ZL22_LSP)\n", element + "> ALL \"\" 5,5\n(c:TQTX)\n"},
                                     {"(XGZL_LSP)", "> ALL \"\" 1000,0\n(XGZL_LSP)\n", laidOut},
                                     {"(TJZB_lsp)", "> ALL \"\"\n(TJZB_lsp)\n", section}} +
           TypedAndAsLispLine("TTK", "> 500,200\n", EmptiedDrawing()));
}

}  // namespace
