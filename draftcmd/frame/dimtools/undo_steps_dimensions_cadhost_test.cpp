// One U takes back one dimension tool, typed or as a LISP line (undo_step_cases.h): the
// appearance switches, quick and chained dimensions, a break, a merge and a text merge,
// masking under a label and the GB fonts, with the answers the module's tests drive them
// with. The drawings lie inside the first view (y 0 to 297), where picks reach them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/undo_step_cases.h"
#include "draftcmd/frame/undo_step_drawings.h"

namespace {

class DraftDimensionUndoSteps : public UndoStepCaseTest {};

// A line from 0,40 to 30,40 and its linear dimension, the dimension line at y 50.
const std::string kDimensionAndLine = Lines({{0, 40, 30, 40}}) +
                                      "(setvar \"DIMTXT\" 3.5)\n(setvar \"DIMGAP\" 0.625)\n"
                                      "(command \"._dimlinear\" '(0.0 60.0 0.0) '(30.0 60.0 0.0) '(15.0 50.0 0.0))\n";

// The switches that override a picked dimension's variables, each under both its names.
TEST_F(DraftDimensionUndoSteps, AppearanceSwitches) {
    std::vector<UndoStepCase> cases;
    // Drawn with the variables the switches change set otherwise.
    const std::string otherwise = "(setvar \"DIMTOH\" 1)\n(setvar \"DIMTIH\" 1)\n(setvar \"DIMTAD\" 0)\n"
                                  "(setvar \"DIMUNIT\" 6)\n" + kDimensionAndLine +
                                  "(setvar \"DIMTOH\" 0)\n(setvar \"DIMTIH\" 0)\n";
    for (const char* name : {"ZRXTextAlongLineDim", "ZRVTextHorDim", "ZRVMechArrowDim", "ArchArrowDim",
                             "ZRVDotArrowDim", "ZRVTextOnLine", "ZRVDecimalDim", "ZRVTextAlongLineDim",
                             "ZRVArchArrowDim"})
        cases = cases + TypedAndAsLispLine(name, "> click:15,50 click:10,40 \"\"\n",
                                           std::string(name) == "ZRVTextHorDim" ? kDimensionAndLine : otherwise);
    cases = cases + TypedAndAsLispLine("ZRVjzcc", "> click:15,50\n", kDimensionAndLine) +
            TypedAndAsLispLine("ZRVqcccwz", "> click:15,50 \"\"\n",
                               kDimensionAndLine + "(setq e (entget (entlast)))\n"
                                                   "(entmod (subst (cons 1 \"25.500\") (assoc 1 e) e))\n");
    cases.push_back({"(ZrvSetDimTextHeight ...)", "(ZrvSetDimTextHeight (entlast) 3.0)\n",
                     kDimensionAndLine + "(setq e (entget (entlast)))\n"
                                         "(entmod (subst (cons 1 \"{\\\\H2.5x;50}\") (assoc 1 e) e))\n"});
    Expect(cases);
}

// Dimensions from picked points (horizontal, vertical and the two others), from a point to
// a line, chains with dots and with the current terminators.
TEST_F(DraftDimensionUndoSteps, QuickAndChainedDimensions) {
    const std::string empty = Lines({}) + "(setvar \"DIMTAD\" 0)\n";
    Expect(TypedAndAsLispLine("ZRVzxcc1", "> 0,100 30,140 15,90\n", empty) +
           TypedAndAsLispLine("ZRVzxcc2", "> 0,100 30,140 50,120\n", empty) +
           TypedAndAsLispLine("ZRVzxcc3", "> 0,100 30,140 15,90\n", empty) +
           TypedAndAsLispLine("ZRVzxcc4", "> 0,100 30,140 15,90\n", empty) +
           TypedAndAsLispLine("ZRVzxcc5", "> click:10,100 30,125 60,140 \"\"\n", Lines({{0, 100, 100, 100}})) +
           TypedAndAsLispLine("ZRVyzyd", "> 0,100 10,100 25,100 40,100 \"\" 20,90 \"\"\n", empty) +
           TypedAndAsLispLine("ZRVyzjt", "> 0,100 10,100 30,100 \"\" 20,90 v\n", empty));
}

// A dimension broken at a point, the two pieces merged back, two texts merged.
TEST_F(DraftDimensionUndoSteps, BreakAndMerge) {
    const std::string dimension =
        Lines({}) + "(command \"._dimlinear\" '(0.0 100.0 0.0) '(100.0 100.0 0.0) '(50.0 120.0 0.0))\n";
    Expect(TypedAndAsLispLine("ZRVccdk", "> click:50,120 40,135\n", dimension) +
           TypedAndAsLispLine("ZRVcchb", "> click:20,120 click:70,120\n",
                              dimension + "> click:50,120 40,135\nZRVccdk\n") +
           TypedAndAsLispLine("ZRVhbl", "> click:1,101 click:1,111\n",
                              Lines({}) + "(entmake '((0 . \"TEXT\") (10 0.0 100.0 0.0) (40 . 2.5) (1 . \"AB\")))\n"
                                          "(entmake '((0 . \"TEXT\") (10 0.0 110.0 0.0) (40 . 2.5) (1 . \"CD\")))\n"));
}

// Masking under a text, with a stand-in for the outside masking function that draws the
// boundary it is given; the GB fonts for every text style.
TEST_F(DraftDimensionUndoSteps, MaskingAndFonts) {
    const std::string textOverLine =
        Lines({{0, 100.5, 40, 100.5}}) +
        "(entmake '((0 . \"TEXT\") (10 10.0 100.0 0.0) (40 . 2.5) (41 . 0.7) (1 . \"M12\")))\n"
        "(defun occlet_lsp (b y f1 f2 f3 f4 f5 f6) (entmake (list '(0 . \"LINE\") (assoc 10 (entget (ssname b 0)))"
        " '(11 0.0 0.0 0.0))))\n";
    Expect(TypedAndAsLispLine("ZRVcczdtx", "> click:11,102.4 click:5,100.5 \"\"\n", textOverLine) +
           std::vector<UndoStepCase>{
               {"(zrvsetallhzstyle)", "(zrvsetallhzstyle)\n",
                "(entmake '((0 . \"STYLE\") (100 . \"AcDbSymbolTableRecord\") (100 . \"AcDbTextStyleTableRecord\")"
                " (2 . \"Song\") (70 . 0) (40 . 0.0) (41 . 1.0) (3 . \"simsun.ttf\") (4 . \"\")))\n"}});
}

}  // namespace
