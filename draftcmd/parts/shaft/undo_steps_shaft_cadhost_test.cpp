// One U takes back one shaft command, typed or as a LISP line (undo_step_cases.h): the
// shaft made from picked outline points or from the shaft table, each edit that draws it
// again from its changed record, the end view; with the answers the module's tests drive
// them with, the outside dialog libraries answered by the tests' stand-in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/undo_step_cases.h"
#include "draftcmd/frame/undo_step_drawings.h"
#include "draftcmd/parts/shaft/outside_dialog_answers.h"

namespace {

class DraftShaftUndoSteps : public UndoStepCaseTest {
protected:
    void SetUp() override {
        UndoStepCaseTest::SetUp();
        for (const char* name : {"Harnet.dll", "VelmoraWin.dll"})
            std::filesystem::copy_file(SHAFT_OUTSIDE_STAND_IN, install / "support" / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
};

// A shaft through the outline points about a centre line at y 0, after the drawing is
// emptied; then what else the case's setup runs.
std::string Shaft(const std::string& points, const std::string& then = "") {
    return Lines({}) + "(setvar \"DIMTXT\" 2.5)\n> " + points + " \"\" -50,0\nZRVctz\n" + then;
}

// Diameters 20, 30 and 25 from the left, 30 long each.
const std::string kThreeSegments = "0,10 30,10 30,15 60,15 60,12.5 90,12.5";

TEST_F(DraftShaftUndoSteps, MadeAndEdited) {
    const std::string three = Shaft(kThreeSegments);
    Expect(TypedAndAsLispLine("ZRVctz", "> " + kThreeSegments + " \"\" -50,0\n", Lines({})) +
           TypedAndAsLispLine("ZRVtjzd", "> click:3,10 16 \"\" 10\n", three) +
           TypedAndAsLispLine("ZRVxgzd", "> click:3,10 22 \"\" \"\"\n", three) +
           TypedAndAsLispLine("ZRVsczd", "> click:25,10\n", three) +
           TypedAndAsLispLine("ZRVzddj", "> click:3,10 1.5 \"\"\n", three) +
           TypedAndAsLispLine("ZRVscdj", "> click:3,10\n", Shaft(kThreeSegments, "> click:3,10 1.5 \"\"\nZRVzddj\n")) +
           TypedAndAsLispLine("ZRVzddy", "> click:45,15 1\n", three) +
           TypedAndAsLispLine("ZRVscdy", "> click:45,15\n", Shaft(kThreeSegments, "> click:45,15 1\nZRVzddy\n")) +
           TypedAndAsLispLine("ZRVzdny", "> click:45,15 1\n", three) +
           TypedAndAsLispLine("ZRVykdj", "> click:3,10 1 \"\"\n", three) +
           TypedAndAsLispLine("ZRVqbdj", "> click:45,15 \"\" \"\"\n", three) +
           TypedAndAsLispLine("ZRVqbdy", "> click:45,15 \"\"\n", three));
}

TEST_F(DraftShaftUndoSteps, DimensionsBreakMarksAndThreads) {
    const std::string three = Shaft(kThreeSegments);
    const std::string plain = Shaft("0,10 100,10");
    const std::string thread = Shaft("0,10 25,10");
    Expect(TypedAndAsLispLine("ZRVbzzdcc", "> click:15,12.5\n", Shaft("0,10 30,15 50,15")) +
           TypedAndAsLispLine("ZRVQBBZ", "> click:45,15\n", three) +
           TypedAndAsLispLine("ZRVDDZ", "> click:40,10\n", plain) +
           TypedAndAsLispLine("ZRVSCDD", "> click:20,10\n", Shaft("0,10 100,10", "> click:40,10\nZRVDDZ\n")) +
           TypedAndAsLispLine("ZRVJLW", "> click:3,10 \"\" \"\"\n", thread) +
           TypedAndAsLispLine("ZRVSCLW", "> click:3,10\n", Shaft("0,10 25,10", "> click:3,10 \"\" \"\"\nZRVJLW\n")));
}

// The features whose values come from the outside dialogs.
TEST_F(DraftShaftUndoSteps, FeaturesFromTheOutsideDialogs) {
    const std::filesystem::path support = install / "support";
    AnswerToothDialogs(support);
    AnswerUndercutDialog(support);
    AnswerCirclipDialog(support);
    AnswerCentreHoleDialog(support);
    AnswerShaftTableDialog(support);
    const std::string wide = Shaft("0,15 50,15");
    const std::string keyway = Shaft("0,15 25,15");
    const std::string teeth = Shaft("0,15 40,15", "> click:2,15 \"\" \"\"\nZRVzddj\n> click:20,15\nZRVDDZ\n");
    const std::string centre = Shaft("0,10 30,10 30,15 60,15", "> click:58,15 \"\" \"\"\nZRVJLW\n");
    const std::string spline =
        Shaft("0,15 40,15", "(defun ZRVDlg_JieXing_JXHJ () (list 1 \"HuaJian_N=6|HuaJian_d=%%c26|HuaJian_DD=%%c32|"
                            "HuaJian_B=6|GongChaDengJi_D=f7|GongChaDengJi_DD=a11|GongChaDengJi_B=d10|Length=0|"
                            "DaoJiao=0.5\"))\n");
    Expect(TypedAndAsLispLine("ZRVJTDC", "> click:47,15\n", wide) +
           TypedAndAsLispLine("ZRVJDQC", "> click:2,10\n", Shaft("0,10 20,10", "> click:10,10\nZRVDDZ\n")) +
           TypedAndAsLispLine("ZRVJJC", "> click:2,15\n>> answer IDNO\n", keyway) +
           TypedAndAsLispLine("ZRVSCJC", "> click:2,15\n", Shaft("0,15 25,15", "> click:2,15\n>> answer IDNO\nZRVJJC\n")) +
           TypedAndAsLispLine("ZRVJCL", "> click:20,15\n", teeth) +
           TypedAndAsLispLine("ZRVSCCL", "> click:20,20\n", teeth + "> click:20,15\nZRVJCL\n") +
           TypedAndAsLispLine("ZRVJWG", "> click:20,20\n", teeth + "> click:20,15\nZRVJCL\n") +
           TypedAndAsLispLine("ZRVSCWG", "> click:20,24\n", teeth + "> click:20,15\nZRVJCL\n> click:20,20\nZRVJWG\n") +
           TypedAndAsLispLine("ZRVJZXK", "> click:40,15\n", centre) +
           TypedAndAsLispLine("ZRVSCZXK", "> click:40,15\n", centre + "> click:40,15\nZRVJZXK\n") +
           TypedAndAsLispLine("ZRVJJXHJ", "> click:38,15\n>> answer IDNO\n> 100,100\n", spline) +
           TypedAndAsLispLine("ZRVSCJXHJ", "> click:38,16\n",
                              spline + "> click:38,15\n>> answer IDNO\n> 100,100\nZRVJJXHJ\n") +
           TypedAndAsLispLine("ZRVzsj", "> 0,0\n", Lines({})));
}

// The end view from the side view's lines: the axis at y 100, contour lines of radius 20,
// 30, 25 and 10, and a hole of radius 3 about y 115 in the first segment.
TEST_F(DraftShaftUndoSteps, EndView) {
    const std::string side = Lines({{0, 100, 100, 100},
                                    {0, 120, 30, 120},
                                    {30, 130, 60, 130},
                                    {60, 125, 80, 125},
                                    {80, 110, 100, 110},
                                    {0, 115, 30, 115},
                                    {0, 118, 30, 118},
                                    {0, 112, 30, 112}}) +
                             "(setvar \"DIMTXT\" 2.5)\n";
    Expect(TypedAndAsLispLine("ZRVzcst", "> click:50,100 click:2,120 click:58,130 click:62,125 click:98,110 \"\" 200,150 \"\"\n",
                              side));
}

}  // namespace
