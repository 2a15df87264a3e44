// One U takes back each drawing tool of the module (undo_step_cases.h): dimensions from
// picks and polylines, curve division, construction lines, panels and tables from files,
// boxes, duplicates (asked for or all), layers and symbols, typed and as a LISP line, with the answers the
// commands' own tests give them; and the LISP rows that put a table block into a border.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "draftcmd/frame/undo_step_drawings.h"
#include "draftcmd/frame/undo_step_fixture.h"

namespace {

class DraftToolUndoSteps : public DraftUndoStepTest {};

const std::string kRectangle = "(command \"_.PLINE\" '(0.0 0.0) '(400.0 0.0) '(400.0 300.0) '(0.0 300.0) \"C\")\n";

// Dimensions: a typed aligned one, a linear one's text centred, the sides, diagonals and
// angles of a polyline; curves divided into chords.
TEST_F(DraftToolUndoSteps, DimensionsAndDivisions) {
    const std::string dimension =
        EmptiedDrawing() + "(command \"_.DIMLINEAR\" '(0.0 0.0) '(100.0 0.0) \"T\" \"\" '(50.0 10.0 0.0))\n";
    const std::string rectangle = EmptiedDrawing() + kRectangle;
    Expect(TypedAndAsLispLine("DAL", "> M20 0,0 30,40 -5,10\n", EmptiedDrawing()) +
           TypedAndAsLispLine("CCWZJY", "> click:50,10\n", dimension) +
           TypedAndAsLispLine("CCWZJZ", "> click:50,10\n", dimension) +
           TypedAndAsLispLine("A1", "> ALL \"\"\n", rectangle) + TypedAndAsLispLine("A2", "> ALL \"\"\n", rectangle) +
           TypedAndAsLispLine("A3", "> ALL \"\"\n", rectangle) + TypedAndAsLispLine("DA1", "> ALL \"\"\n", rectangle) +
           TypedAndAsLispLine("DIVCRV", "> click:50,0 50 50,0\n", EmptiedDrawing() + Circle(0, 0, 50)) +
           TypedAndAsLispLine("DIVCRV", "> click:20,0 20 0,0\n", rectangle));
}

// Construction lines at an angle, vertical, horizontal and offset from a line.
TEST_F(DraftToolUndoSteps, ConstructionLines) {
    Expect(TypedAndAsLispLine("XAA", "> 0,0 0,-5 3,4 6,4 \"\"\n", EmptiedDrawing()) +
           TypedAndAsLispLine("XV", "> 10,0 \"\"\n", EmptiedDrawing()) +
           TypedAndAsLispLine("XH", "> 0,7 \"\"\n", EmptiedDrawing()) +
           TypedAndAsLispLine("XG", "> 15 click:20,100 20,120 \"\"\n", EmptiedDrawing() + Line(0, 100, 50, 100)));
}

// Panels and a table from files, the box of a polyline, duplicates removed.
TEST_F(DraftToolUndoSteps, PanelsTablesBoxesAndDuplicates) {
    const std::filesystem::path panels = install / "panels.csv", table = install / "table.csv";
    Write(panels, "300,400,300,400,500,P1\n300,500,300,500,583.0952,P2\n");
    Write(table, "a,b,c\nd,e\n");
    const std::string duplicates = EmptiedDrawing() + Entity("(0 . \"POINT\") (10 1.0 1.0 0.0)") + Line(0, 0, 100, 0) +
                                   Line(20, 0, 40, 0) + Circle(0, 0, 10) + Circle(0, 0, 10) +
                                   Entity("(0 . \"ARC\") (10 0.0 0.0 0.0) (40 . 10.0) (50 . 0.0) (51 . 1.0)");
    Expect(TypedAndAsLispLine("plsbx", "> \"" + panels.string() + "\" 0,0 100 \"\"\n", EmptiedDrawing()) +
           TypedAndAsLispLine("TTR", "> \"" + table.string() + "\" 0,0\n", EmptiedDrawing()) +
           TypedAndAsLispLine("getbox", "> ALL \"\"\n", EmptiedDrawing() + kRectangle) +
           TypedAndAsLispLine("dec", "> ALL \"\"\n", duplicates) + TypedAndAsLispLine("CFX", "", duplicates));
}

// A layer thawed, the hide layer shown again, an orientation symbol from its project file.
TEST_F(DraftToolUndoSteps, LayersAndSymbols) {
    Write(Project("FangWei/FangWei.prj"), "[1#]\r\nXuanZe=4\r\n");
    Expect(
        TypedAndAsLispLine("NFL", "> L1\n", EmptiedDrawing() + Line(0, 0, 10, 0, "(8 . \"L1\")") + "> L1\n(C:FL)\n") +
        TypedAndAsLispLine("QQ", "", EmptiedDrawing() + Line(0, 0, 10, 0) + "> ALL \"\"\n(C:VE)\n") +
        TypedAndAsLispLine("insertfangwei", "> 30,40\n", EmptiedDrawing()));
}

// A border insert b at 100,50 and a table insert d at 200,60, with the blocks they name.
std::string BorderAndTable() {
    static const std::string blocks =
        "(entmake '((0 . \"BLOCK\") (2 . \"BORDER\") (10 0.0 0.0 0.0) (70 . 0)))\n" + Line(0, 0, 420, 297) +
        Entity("(0 . \"POLYLINE\") (66 . 1) (10 0.0 0.0 0.0)") + Entity("(0 . \"VERTEX\") (10 0.0 0.0 0.0)") +
        Entity("(0 . \"VERTEX\") (10 420.0 0.0 0.0)") + Entity("(0 . \"SEQEND\")") + Text(5, 5, "A3") +
        Entity("(0 . \"ENDBLK\")") + Entity("(0 . \"BLOCK\") (2 . \"T1\") (10 0.0 0.0 0.0) (70 . 0)") +
        Line(0, 0, 180, 56) + Entity("(0 . \"ENDBLK\")");
    return EmptiedDrawing() + blocks + Entity("(0 . \"INSERT\") (2 . \"BORDER\") (10 100.0 50.0 0.0)") +
           "(setq b (entlast))\n" + Entity("(0 . \"INSERT\") (2 . \"T1\") (10 200.0 60.0 0.0)") +
           "(setq d (entlast))\n";
}

// The border's definition is rebuilt with the table in it and the table insert erased.
TEST_F(DraftToolUndoSteps, TableBlocksIntoABorder) {
    std::vector<UndoStepCase> cases;
    for (const char* row :
         {"ZrvAddBtlDataToBorder", "ZrvAddCslDataToBorder", "ZrvAddFjlDataToBorder", "ZrvAddDhlDataToBorder"})
        cases.push_back({row, std::string("(") + row + " b d)\n", BorderAndTable()});
    Expect(cases);
}

}  // namespace
