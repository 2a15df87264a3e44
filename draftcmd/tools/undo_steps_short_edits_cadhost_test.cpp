// One U takes back each short editing and text command (undo_step_cases.h), typed and as
// a LISP line, with the answers the commands' own tests give them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draftcmd/frame/undo_step_drawings.h"
#include "draftcmd/frame/undo_step_fixture.h"

namespace {

class DraftShortEditUndoSteps : public DraftUndoStepTest {};

// Lines on the layers Wall and Door, coloured 1, 4 and none.
std::string LayeredLines() {
    return EmptiedDrawing() + Line(0, 0, 10, 0, "(8 . \"Wall\") (62 . 1)") +
           Line(0, 5, 10, 5, "(8 . \"Door\") (62 . 4)") + Line(0, 9, 10, 9, "(8 . \"Door\")");
}

// Hiding by layer, by colour and all but a pick; mirrors that keep or erase the source;
// a selection made a block.
TEST_F(DraftShortEditUndoSteps, HidesMirrorsAndABlock) {
    Expect(TypedAndAsLispLine("EE", "> ALL \"\" Door\n", LayeredLines()) +
           TypedAndAsLispLine("WW", "> ALL \"\" wall\n", LayeredLines()) +
           TypedAndAsLispLine("CE", "> 4 ALL \"\"\n", LayeredLines()) +
           TypedAndAsLispLine("VW", "> click:5,0 \"\"\n", LayeredLines()) +
           TypedAndAsLispLine("ERN", "> click:1,5 \"\" 0,0 0,10\n", EmptiedDrawing() + Line(1, 0, 1, 10)) +
           TypedAndAsLispLine("ERY", "> click:1,5 \"\" 0,0 0,10\n", EmptiedDrawing() + Line(1, 0, 1, 10)) +
           TypedAndAsLispLine("CVV", "> ALL \"\" 10,10\n", LayeredLines()));
}

// Line ends to elevation 0, two lines cut at their crossing, lines extended to a
// temporary line.
TEST_F(DraftShortEditUndoSteps, LineEnds) {
    const std::string crossing = EmptiedDrawing() + Line(0, 5, 20, 5) + Line(5, 0, 5, 20);
    Expect(TypedAndAsLispLine("ZO", "> ALL \"\"\n",
                              EmptiedDrawing() + Entity("(0 . \"LINE\") (10 0.0 0.0 5.0) (11 10.0 0.0 -3.0)")) +
           TypedAndAsLispLine("WQ", "> click:15,5 click:5,15\n", crossing) +
           TypedAndAsLispLine("SEA", "> 100,-10 100,30 click:40,0 click:40,20 key:esc\n",
                              EmptiedDrawing() + Line(0, 0, 50, 0) + Line(0, 20, 50, 20)));
}

// Three texts at x 0, 20 and 40 and a line above them.
std::string Texts() {
    return EmptiedDrawing() + Text(0, 0, "t0") + Text(20, 0, "t1") + Text(40, 0, "t2") + Line(0, 50, 10, 50);
}

// A block AB with the attributes NO and NAME and two references of it.
std::string AttributedBlocks() {
    return EmptiedDrawing() + Entity("(0 . \"BLOCK\") (2 . \"AB\") (70 . 2) (10 0.0 0.0 0.0)") + Line(0, 0, 10, 0) +
           Entity("(0 . \"ATTDEF\") (10 0.0 2.0 0.0) (40 . 2.5) (1 . \"?\") (3 . \"No\") (2 . \"NO\") (70 . 0)") +
           Entity("(0 . \"ATTDEF\") (10 0.0 5.0 0.0) (40 . 2.5) (1 . \"?\") (3 . \"Name\") (2 . \"NAME\") (70 . 0)") +
           Entity("(0 . \"ENDBLK\")") + "(command \"._INSERT\" \"AB\" '(0.0 0.0) 1.0 \"\" 0.0 \"1\" \"first\")\n" +
           "(command \"._INSERT\" \"AB\" '(50.0 0.0) 1.0 \"\" 0.0 \"2\" \"second\")\n";
}

// Text contents numbered, copied from picked texts and typed into a selection; attribute
// values by tag and the attribute table.
TEST_F(DraftShortEditUndoSteps, TextsAndAttributes) {
    Expect(TypedAndAsLispLine("YM", "> 7 click:42,2 click:5,50 click:2,2 click:22,2 key:esc\n", Texts()) +
           TypedAndAsLispLine("CY", "> click:42,2 click:2,2 click:500,500 click:22,2 click:42,2\n", Texts()) +
           TypedAndAsLispLine("CT", "> click:2,2 ALL \"\"\n", Texts()) +
           TypedAndAsLispLine("FT", "> ABC ALL \"\"\n", Texts()) +
           TypedAndAsLispLine("BM", "> A- 09 click:1,1 click:500,500 click:21,1 key:esc\n", Texts()) +
           TypedAndAsLispLine("PAG", "> click:5,0 X ALL \"\"\n", AttributedBlocks()) +
           TypedAndAsLispLine("GAT", "> click:5,0 ALL \"\" 0,0\n", AttributedBlocks()));
}

}  // namespace
