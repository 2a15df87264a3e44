// One U takes back each dimension tool of the module (undo_step_cases.h): drives of linear,
// radial and symmetric dimensions and their restores, dimension checks, formatting
// cleared, the drawing scale restored, a hollow arrow; typed and as a LISP line, with the
// answers the commands' own tests give them. And texts and dimension overrides renamed
// from a list, a block's attributes made texts, a vector file imported.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "db/testing/python_check.h"
#include "draftcmd/frame/undo_step_drawings.h"
#include "draftcmd/frame/undo_step_fixture.h"

namespace {

class DraftDimensionToolUndoSteps : public DraftUndoStepTest {};

// The last entity's text override set to the text.
std::string Override(const std::string& text) {
    return "(setq ed (entget (entlast)))\n(entmod (subst (cons 1 \"" + text + "\") (assoc 1 ed) ed))\n";
}

// A 40 x 20 rectangle from the origin, its bottom measured below it, with the override.
std::string MeasuredRectangle(const std::string& text = "") {
    return EmptiedDrawing() + Line(0, 0, 40, 0) + Line(0, 20, 40, 20) + Line(0, 0, 0, 20) + Line(40, 0, 40, 20) +
           "(command \"._dimlinear\" '(0 0) '(40 0) '(20 -10))\n" + (text.empty() ? "" : Override(text));
}

// A circle of radius 20 at the origin with its diameter dimension, with the override.
std::string MeasuredCircle(const std::string& text = "") {
    return EmptiedDrawing() + Circle(0, 0, 20) + "(command \"._dimdiameter\" (entlast) '(30 30))\n" +
           (text.empty() ? "" : Override(text));
}

// Linear, radial and symmetric drives and the restores from the override.
TEST_F(DraftDimensionToolUndoSteps, Drives) {
    const std::string symmetric = EmptiedDrawing() + Line(0, 300, 100, 300) + Line(0, 320, 100, 320) +
                                  Line(0, 300, 0, 320) + Line(100, 300, 100, 320) +
                                  "(command \"._dimlinear\" '(0 300) '(100 300) '(50 290))\n";
    const std::string resized = EmptiedDrawing() + Line(0, 0, 30, 0) + Line(0, 20, 30, 20) + Line(0, 0, 0, 20) +
                                Line(30, 0, 30, 20) + "(command \"._dimlinear\" '(0 0) '(30 0) '(15 -10))\n";
    Expect(TypedAndAsLispLine("XXQD", "> 20,-10 55 30,-15 50,25 \"\"\n", MeasuredRectangle()) +
           TypedAndAsLispLine("XXHY", "> 20,-10 30,-15 50,25 \"\"\n", MeasuredRectangle("60.5")) +
           TypedAndAsLispLine("JXQD", "> 0,0 50\n", MeasuredCircle()) +
           TypedAndAsLispLine("JXHY", "> 0,0\n", MeasuredCircle("%%c52")) +
           TypedAndAsLispLine("DCQD", "> 50,290 80 50,310 95,285 105,325 \"\" -5,285 5,325 \"\"\n", symmetric) +
           TypedAndAsLispLine("XYHQD", "> 15,-10 40 30,10 \"\"\n", resized));
}

// Wrong values marked and the marks erased, overrides cleared to the shown text, the
// drawing scale restored, a hollow arrow.
TEST_F(DraftDimensionToolUndoSteps, ChecksFormatsScaleAndArrow) {
    std::string overrides = EmptiedDrawing();
    double y = 0;
    for (const char* text : {"", "50", "50.5", "%%c50"}) {
        overrides += "(command \"._dimlinear\" '(0 " + std::to_string(y) + ") '(50 " + std::to_string(y) + ") '(25 " +
                     std::to_string(y - 10) + "))\n" + Override(text);
        y += 40;
    }
    const std::string formatted = EmptiedDrawing() + "(command \"._dimlinear\" '(200 50) '(230 50) '(215 60))\n" +
                                  Override("{\\\\fArial|b1;%%c<>}");
    const std::string scaled = EmptiedDrawing() + Line(10, 0, 20, 0) + "(setvar \"DIMLFAC\" 0.5)\n" +
                               "(command \"-DIMSTYLE\" \"S\" \"HALF\")\n" +
                               "(command \"._dimlinear\" '(0 0) '(20 0) '(10 -10))\n" +
                               "(setvar \"INSBASE\" '(10.0 0.0 0.0))\n(setvar \"DIMLFAC\" 0.75)\n";
    Expect(TypedAndAsLispLine("CCJC", "> -100,-100\n", overrides) +
           TypedAndAsLispLine("SCCCJCX", "", overrides + "> -100,-100\n(c:CCJC)\n") +
           TypedAndAsLispLine("QCGS", "> \"\"\n", formatted) + TypedAndAsLispLine("BLHY", "> 2\n", scaled) +
           TypedAndAsLispLine("KxJt", "> 0,0 0,100\n", EmptiedDrawing() + "(setvar \"DIMASZ\" 3.5)\n"));
}

// Texts and a dimension renamed from the list file; a block's attribute values made
// texts; lines and a solid from a vector file.
TEST_F(DraftDimensionToolUndoSteps, RenamesAttributeTextsAndImport) {
    Write(install / "support" / "rename.txt", "A\r\nB\r\nC\r\nD\r\n");
    Write(install / "support" / "dimension_rename.txt", "\r\n<>\r\n");
    const std::string texts = EmptiedDrawing() + Text(0, 0, "b") + Text(0, 10, "D") + Text(0, 20, "X") +
                              "(command \"._dimlinear\" '(0 0) '(25 0) '(10 -10))\n";
    std::string attributes = EmptiedDrawing() + Entity("(0 . \"BLOCK\") (2 . \"TB\") (10 0.0 0.0 0.0) (70 . 2)");
    for (const char* tag : {"NAME\") (10 0.0", "CODE\") (10 20.0", "MAT\") (10 40.0"})
        attributes += Entity(std::string("(0 . \"ATTDEF\") (40 . 3.5) (1 . \"\") (3 . \"?\") (2 . \"") + tag +
                             " 5.0 0.0) (70 . 0) (62 . 3)");
    attributes += Line(0, 0, 60, 0) + Entity("(0 . \"ENDBLK\")") +
                  Entity("(0 . \"INSERT\") (2 . \"TB\") (66 . 1) (10 100.0 0.0 0.0)");
    for (const char* value : {"100.0 5.0 0.0) (1 . \"轴", "120.0 5.0 0.0) (1 . \"GB-01", "140.0 5.0 0.0) (1 . \"45"})
        attributes +=
            Entity(std::string("(0 . \"ATTRIB\") (10 ") + value + "\") (40 . 3.5) (2 . \"X\") (70 . 0) (62 . 3)");
    attributes += Entity("(0 . \"SEQEND\")");
    const std::string sample = (install / "sample.vec").string();
    const PythonCheckRun made =
        runPythonCheck(SourceFile("draftcmd/tools/vector_import/testdata/make_vector_sample.py"), {sample});
    ASSERT_EQ(made.code, 0) << made.output;
    Expect(std::vector<UndoStepCase>{{"(ChangeText ...)", "(ChangeText \"rename.txt\")\n", texts},
                                     {"(ChangeDim ...)", "(ChangeDim \"dimension_rename.txt\")\n", texts}} +
           TypedAndAsLispLine("ZKSXK", "> click:100,0\n", attributes) +
           TypedAndAsLispLine("HDPTX", "> " + sample + "\n", EmptiedDrawing()));
}

}  // namespace
