// What one U takes back: a typed command or a LISP line is one undo step whatever UNDO
// groups, marks and commands run inside it; a user's own groups between commands keep
// the host's rules; an UNDO inside a running command takes back what it did so far.
#include <gtest/gtest.h>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_test_fixture.h"
#include "lisp/lisp_engine.h"

namespace {

class CommandUndoSteps : public CommandTest {
protected:
    // The line drawn before each case, which one U must leave and a second take back.
    void drawFirstLine() { ASSERT_EQ(hostExecuteCommandString(L"_LINE 10,10 20,20 \n"), RTNORM); }
    void expectOnlyTheFirstLine(const std::wstring& what) {
        const auto lines = entitiesOf<AcDbLine>();
        ASSERT_EQ(lines.size(), 1u) << what;
        inspect<AcDbLine>(lines[0], [&](AcDbLine* l) { EXPECT_EQ(l->startPoint(), AcGePoint3d(10, 10, 0)) << what; });
    }
    size_t lines() const { return entitiesOf<AcDbLine>().size(); }
};

// The start and end of a module's command environment, as its helper kit sends them.
constexpr const wchar_t* kEnvironmentBegin =
    L"(command \"_undo\" \"_control\" \"_all\" \"_undo\" \"_group\" \"_undo\" \"_auto\" \"_off\")";
constexpr const wchar_t* kEnvironmentEnd =
    L"(command \"_undo\" \"_end\") (command \"_undo\" \"_control\" \"_all\") (command \"_undo\" \"_auto\" \"_on\")";

TEST_F(CommandUndoSteps, ACommandIsOneStepWhateverGroupsAndMarksRunInsideIt) {
    struct Case {
        const wchar_t* what;
        std::wstring body;  // of C:BODY
        size_t linesAfter;  // the first line included
    };
    const std::wstring line = L"(command \"_LINE\" \"0,0\" \"5,5\" \"\")";
    const Case cases[] = {
        {L"the environment around the work, a change after it",
         std::wstring(kEnvironmentBegin) + line + line + kEnvironmentEnd + L"(setvar \"CECOLOR\" \"3\")" + line, 4},
        {L"a group begun and never ended (a command given up half-way)", L"(command \"_undo\" \"_be\")" + line, 2},
        {L"a second Begin inside the command", L"(command \"_undo\" \"_be\")" + line + L"(command \"_undo\" \"_be\")" + line +
                                                   L"(command \"_undo\" \"_e\")" + line,
         4},
        {L"an End without its Begin", line + L"(command \"_undo\" \"_e\")" + line, 3},
        {L"a mark after a change", line + L"(command \"_undo\" \"_m\")" + line, 3},
        {L"a layer made current and a colour set inside a group",
         L"(command \"_undo\" \"_be\" \"-LAYER\" \"M\" \"L68\" \"\" \"COLOR\" \"2\")" + line + L"(command \"_undo\" \"_e\")",
         2},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(lispEvaluate(L"(defun C:BODY () " + c.body + L" (princ))"), RTNORM) << c.what;
        for (const wchar_t* run : {L"BODY\n", L"(C:BODY)\n"}) {
            const std::wstring what = std::wstring(c.what) + L", run as " + run;
            drawFirstLine();
            const std::wstring colour = hostGetVarString(L"CECOLOR"), layer = hostGetVarString(L"CLAYER");
            hostExecuteCommandString(run);
            EXPECT_EQ(lines(), c.linesAfter) << what;
            EXPECT_EQ(hostGetVarInt(L"UNDOCTL") & 8, 0) << what << ": the command's groups end with it";
            ASSERT_EQ(hostExecuteCommandString(L"U\n"), RTNORM);
            expectOnlyTheFirstLine(what);
            EXPECT_EQ(hostGetVarString(L"CECOLOR"), colour) << what;
            EXPECT_EQ(hostGetVarString(L"CLAYER"), layer) << what;
            EXPECT_TRUE(findLayer(db, L"L68").isNull()) << what;
            ASSERT_EQ(hostExecuteCommandString(L"U\n"), RTNORM);
            EXPECT_EQ(lines(), 0u) << what;
        }
    }
}

// Between commands UNDO BEgin and End are the user's: every command inside is taken back
// together, and a new Begin ends the open group.
TEST_F(CommandUndoSteps, AUsersGroupsBetweenCommandsHoldCommandsWithGroupsOfTheirOwn) {
    ASSERT_EQ(lispEvaluate(L"(defun C:BODY () " + std::wstring(kEnvironmentBegin) +
                           L"(command \"_LINE\" \"0,0\" \"5,5\" \"\")" + kEnvironmentEnd + L" (princ))"),
              RTNORM);
    drawFirstLine();
    hostExecuteCommandString(L"UNDO BE\nBODY\n_LINE 1,1 2,2 \n(C:BODY)\n");
    EXPECT_EQ(hostGetVarInt(L"UNDOCTL") & 8, 8) << "the user's group is still open after the commands";
    hostExecuteCommandString(L"UNDO E\n");
    EXPECT_EQ(lines(), 4u);
    ASSERT_EQ(hostExecuteCommandString(L"U\n"), RTNORM);
    expectOnlyTheFirstLine(L"the user's group");

    hostExecuteCommandString(L"UNDO BE\nBODY\nUNDO BE\n_LINE 1,1 2,2 \nUNDO E\n");
    EXPECT_EQ(lines(), 3u);
    ASSERT_EQ(hostExecuteCommandString(L"U\n"), RTNORM);
    EXPECT_EQ(lines(), 2u) << "the second Begin ended the first group";
    ASSERT_EQ(hostExecuteCommandString(L"U\n"), RTNORM);
    expectOnlyTheFirstLine(L"the first group");
}

// Each LISP line is a step of its own; one that changes nothing leaves none, so that U
// takes back what came before it; U, Mark and Back work from LISP lines.
TEST_F(CommandUndoSteps, LispLinesAreStepsAndCanUndo) {
    const std::wstring entmake = L"(entmake '((0 . \"LINE\") (10 0 0 0) (11 9 9 0)))\n";
    drawFirstLine();
    hostExecuteCommandString(entmake + entmake);
    ASSERT_EQ(lines(), 3u);
    hostExecuteCommandString(L"U\n");
    EXPECT_EQ(lines(), 2u) << "one line per step";
    hostExecuteCommandString(L"(setq x 1)\nU\n");
    expectOnlyTheFirstLine(L"U after a LISP line that changed nothing");

    hostExecuteCommandString(L"_LINE 1,1 2,2 \n(command \"_.U\")\n");
    expectOnlyTheFirstLine(L"(command \"_.U\") takes back the command before it");

    hostExecuteCommandString(L"(command \"_.UNDO\" \"_M\")\n" + entmake + L"_LINE 1,1 2,2 \n" + entmake);
    ASSERT_EQ(lines(), 4u);
    hostExecuteCommandString(L"(command \"_.UNDO\" \"_B\")\n");
    expectOnlyTheFirstLine(L"Back from a LISP line to the mark a LISP line placed");
}

// A command that takes back a trial of its own (UNDO 1 inside it) loses what it did so far,
// and nothing before it; what it does after that is still its own one step.
TEST_F(CommandUndoSteps, AnUndoInsideACommandTakesBackWhatItDidSoFar) {
    ASSERT_EQ(lispEvaluate(L"(defun C:TRIAL () (command \"_LINE\" \"0,0\" \"5,5\" \"\") (command \"_UNDO\" 1)"
                           L" (command \"_LINE\" \"0,0\" \"7,7\" \"\") (princ))"),
              RTNORM);
    drawFirstLine();
    hostExecuteCommandString(L"TRIAL\n");
    const auto after = entitiesOf<AcDbLine>();
    ASSERT_EQ(after.size(), 2u);
    inspect<AcDbLine>(after[1], [](AcDbLine* l) { EXPECT_EQ(l->endPoint(), AcGePoint3d(7, 7, 0)); });
    hostExecuteCommandString(L"U\n");
    expectOnlyTheFirstLine(L"the trial's command");
}

// System variables a command sets through the C interface (setvar, SETVAR, a variable's
// name typed) go with its step: U puts back the values from before the command, and
// only those the command set.
TEST_F(CommandUndoSteps, SystemVariablesACommandSetsAreTakenBack) {
    struct Case {
        const wchar_t* what;
        std::wstring body;  // of C:BODY, which also draws a line
        const wchar_t* variable;
        std::wstring valueAfter;
    };
    const Case cases[] = {
        {L"a real of the drawing", L"(setvar \"DIMTXT\" 7.0)", L"DIMTXT", L"7.000000"},
        {L"a session short", L"(setvar \"OSMODE\" 0)", L"OSMODE", L"0.000000"},
        {L"a string", L"(setvar \"DIMPOST\" \"mm\")", L"DIMPOST", L"\"mm\""},
        {L"a point", L"(setvar \"INSBASE\" '(5.0 6.0 0.0))", L"INSBASE", L"(5.000000 6.000000 0.000000)"},
        {L"set twice", L"(setvar \"DIMASZ\" 4.0) (setvar \"DIMASZ\" 5.0)", L"DIMASZ", L"5.000000"},
        {L"through the SETVAR command", L"(command \"_SETVAR\" \"DIMASZ\" \"6\")", L"DIMASZ", L"6.000000"},
        {L"saved and put back, as a command environment does",
         L"(setq old (getvar \"OSMODE\")) (setvar \"OSMODE\" 0) (setvar \"OSMODE\" old)", L"OSMODE", L"37.000000"},
    };
    hostSetVarInt(L"OSMODE", 37);
    auto value = [](const wchar_t* variable) {
        const SysVarValue v = *hostGetVar(variable);
        if (v.type == SysVarType::String) return L"\"" + v.text + L"\"";
        if (v.type != SysVarType::Point3d) return std::to_wstring(v.number);
        return L"(" + std::to_wstring(v.point[0]) + L" " + std::to_wstring(v.point[1]) + L" " +
               std::to_wstring(v.point[2]) + L")";
    };
    for (const Case& c : cases) {
        ASSERT_EQ(lispEvaluate(L"(defun C:BODY () " + c.body + L" (command \"_LINE\" \"0,0\" \"5,5\" \"\") (princ))"),
                  RTNORM)
            << c.what;
        for (const wchar_t* run : {L"BODY\n", L"(C:BODY)\n"}) {
            const std::wstring what = std::wstring(c.what) + L", run as " + run;
            drawFirstLine();
            const std::wstring before = value(c.variable);
            hostExecuteCommandString(run);
            EXPECT_EQ(value(c.variable), c.valueAfter) << what;
            ASSERT_EQ(hostExecuteCommandString(L"U\n"), RTNORM);
            EXPECT_EQ(value(c.variable), before) << what;
            expectOnlyTheFirstLine(what);
            ASSERT_EQ(hostExecuteCommandString(L"U\n"), RTNORM);
        }
    }

    // Set between commands: a step of its own, which the U of a later command leaves.
    for (const wchar_t* set : {L"(setvar \"DIMTXT\" 9.0)\n", L"DIMTXT 9\n", L"SETVAR DIMTXT 9\n"}) {
        const std::wstring before = value(L"DIMTXT");
        hostExecuteCommandString(std::wstring(set) + L"_LINE 1,1 2,2 \nU\n");
        EXPECT_EQ(value(L"DIMTXT"), L"9.000000") << set;
        ASSERT_EQ(hostExecuteCommandString(L"U\n"), RTNORM);
        EXPECT_EQ(value(L"DIMTXT"), before) << set;
    }
}

}  // namespace
