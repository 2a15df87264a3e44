// The command processor: token runs as they are recorded, command names and prefixes,
// editor reactors, CMDNAMES/CMDACTIVE, echo, pauses and answers taken from the user,
// command strings and the LISP command function.
#include <gtest/gtest.h>

#include <array>

#include "ads/commands/command_registry.h"
#include "ads/commands/command_test_fixture.h"
#include "ed/editor_reactor.h"
#include "lisp/lisp_engine.h"
#include "rx/rx_dictionary.h"
#include "rx/test_module.h"
#include "win/code_pages.h"

namespace {

// Notes every notification as "event:NAME".
class NoteReactor : public AcEditorReactor {
public:
    // Kept in the order the calls came, so comparing the whole vector checks the sequence of
    // events as well as which ones occurred.
    std::vector<std::wstring> notes;
    // CMDNAMES read from inside the start notification, since it is empty again once the run has
    // ended. A later start overwrites it, so after several commands it holds the value seen by the
    // last.
    std::wstring namesAtStart;
    void commandWillStart(const ACHAR* name) override {
        notes.push_back(std::wstring(L"start:") + name);
        namesAtStart = hostGetVarString(L"CMDNAMES");
    }
    void commandEnded(const ACHAR* name) override { notes.push_back(std::wstring(L"end:") + name); }
    void commandCancelled(const ACHAR* name) override { notes.push_back(std::wstring(L"cancel:") + name); }
    void commandFailed(const ACHAR* name) override { notes.push_back(std::wstring(L"fail:") + name); }
    void lispWillStart(const ACHAR* line) override { notes.push_back(std::wstring(L"lisp:") + line); }
    void lispEnded() override { notes.push_back(L"lispend"); }
    void lispCancelled() override { notes.push_back(L"lispcancel"); }
};

// Listens to the editor for the length of a test, so a test can compare reactor.notes with the
// events it expects. Notes gather from set-up on; a test that does other work first clears them
// before the part it checks.
class CommandProcessor : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        AcEditor* editor = AcEditor::cast(acrxSysRegistry()->at(L"AcEditor"));
        // A fatal failure here leaves SetUp before the null editor is used, and the test body is
        // then skipped.
        ASSERT_NE(editor, nullptr) << "the editor is in the system registry";
        editor->addReactor(&reactor);
    }
    void TearDown() override {
        // The editor holds a plain pointer to a member of this fixture, so it has to be taken out
        // before the fixture is destroyed. Doing it ahead of the base tear-down also keeps that
        // work out of the notes.
        acedEditor->removeReactor(&reactor);
        CommandTest::TearDown();
    }
    NoteReactor reactor;
};

// A module command that runs out of memory fails as a command, says so, and leaves the
// drawing as it was; the host goes on.
TEST_F(CommandProcessor, AModuleCommandOutOfMemoryFailsAndLeavesTheDrawing) {
    // The 1 paired with the command name is the key of the handler set below: running ZRVGREEDY
    // calls handlers[1].
    ASSERT_TRUE(loadTestModule<7>(L"greedy.arx", {{L"c:zrvgreedy", 1}}));
    addLine(0, 0, 1, 1);
    testModule<7>().handlers[1] = [this] {
        // Drawn before the throw so that there is something to take back: the count of 1 further
        // down holds only if this second line is gone.
        addLine(0, 0, 5, 5);
        throw std::bad_alloc();
    };
    EXPECT_EQ(acedCommandS(RTSTR, L"ZRVGREEDY", RTNONE), RTERROR);
    EXPECT_NE(transcript().find(L"Out of memory: C:ZRVGREEDY failed."), std::wstring::npos) << winWideToUtf8(transcript());
    EXPECT_EQ(entities().size(), 1u);
    // An ordinary LINE shows that commands still run after the failure; the empty string is the
    // Enter that ends it. One line kept plus one drawn makes 2.
    EXPECT_EQ(acedCommandS(RTSTR, L"_LINE", RTSTR, L"0,0", RTSTR, L"3,0", RTSTR, L"", RTNONE), RTNORM);
    EXPECT_EQ(entities().size(), 2u);
    hostUnloadAllModules();
}

// A built-in command that runs out of memory does the same, alone and inside a LISP
// command (whose step then goes back whole).
CommandResult runGreedyLine(CommandContext&) {
    AcDbDatabase* db = curDoc()->database();
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite) == Acad::eOk) {
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0));
        // Once appended, the line belongs to the database and is only closed; if the append fails
        // it still belongs to this function and must be deleted.
        if (space->appendAcDbEntity(line) == Acad::eOk) line->close();
        else delete line;
        space->close();
    }
    throw std::bad_alloc();
}

TEST_F(CommandProcessor, ABuiltInCommandOutOfMemoryFailsAndLeavesTheDrawing) {
    // Registered with the default opensUndoStep of true. The registry has no removal, so the name
    // stays known to later tests in the same process.
    registerBuiltInCommand(L"ZZGREEDYLINE", runGreedyLine);
    addLine(0, 0, 1, 1);
    EXPECT_EQ(acedCommandS(RTSTR, L"ZZGREEDYLINE", RTNONE), RTERROR);
    EXPECT_NE(transcript().find(L"Out of memory: ZZGREEDYLINE failed."), std::wstring::npos) << winWideToUtf8(transcript());
    EXPECT_EQ(entities().size(), 1u);

    // The inner LINE succeeds before ZZGREEDYLINE fails, so the drawing briefly holds more than
    // the first line. Going back to 1 needs both the finished LINE and the greedy line undone.
    lispEvaluate(L"(defun c:zzouter () (command \"_LINE\" \"0,0\" \"3,0\" \"\") (command \"ZZGREEDYLINE\"))");
    EXPECT_NE(acedCommandS(RTSTR, L"ZZOUTER", RTNONE), RTNORM);
    EXPECT_EQ(entities().size(), 1u) << "the line drawn before goes back with the rest";
    EXPECT_EQ(acedCommandS(RTSTR, L"_LINE", RTSTR, L"0,0", RTSTR, L"3,0", RTSTR, L"", RTNONE), RTNORM);
    EXPECT_EQ(entities().size(), 2u);
}

TEST_F(CommandProcessor, RecordsEachRunWithItsTokensAndTheCommandsItStarted) {
    const double p1[3] = {0, 0, 0};
    const double p2[3] = {10, 5, 0};
    EXPECT_EQ(acedCommandS(RTSTR, L"_undo", RTSTR, L"_control", RTSTR, L"_all", RTSTR, L"_undo", RTSTR, L"_group",
                           RTSTR, L"_undo", RTSTR, L"_auto", RTSTR, L"_off", RTNONE),
              RTNORM);
    EXPECT_EQ(acedCommandS(RTSTR, L"_LINE", RTSTR, L"non", RT3DPOINT, p1, RTSTR, L"non", RTPOINT, p2, RTSTR, L"",
                           RTNONE),
              RTNORM);
    ASSERT_EQ(hostCommandRuns().size(), 2u);
    EXPECT_EQ(hostCommandRuns()[0].text(),
              L"\"_undo\" \"_control\" \"_all\" \"_undo\" \"_group\" \"_undo\" \"_auto\" \"_off\"");
    // Eight tokens make three commands: the first UNDO takes _control and _all, the second only
    // _group, the third _auto and _off. A name is read as a command only where the one before has
    // had its answers.
    EXPECT_EQ(hostCommandRuns()[0].commands, (std::vector<std::wstring>{L"UNDO", L"UNDO", L"UNDO"}));
    // The type code decides how a point is recorded: p2 has three numbers, but sent as RTPOINT it
    // appears as (10 5), while p1 sent as RT3DPOINT keeps its zero Z.
    EXPECT_EQ(hostCommandRuns()[1].text(), L"\"_LINE\" \"non\" (0 0 0) \"non\" (10 5) \"\"");
    EXPECT_EQ(hostCommandRuns()[1].commands, std::vector<std::wstring>{L"LINE"});
    hostClearCommandRuns();
    EXPECT_TRUE(hostCommandRuns().empty());
}

TEST_F(CommandProcessor, ReactorsHearTheGlobalNameOfEachCommandAndHowItEnded) {
    // One run with the status and the exact notes it must give; empty notes mean that no command
    // was started.
    struct Case {
        std::vector<CommandToken> tokens;
        int status;
        std::vector<std::wstring> notes;
    };
    const Case cases[] = {
        {{CommandToken::makeText(L"._color"), CommandToken::makeText(L"bylayer")}, RTNORM,
         {L"start:COLOR", L"end:COLOR"}},
        {{CommandToken::makeText(L"_.Color"), CommandToken::makeInteger(1)}, RTNORM, {L"start:COLOR", L"end:COLOR"}},
        // The answer runs out and the empty queue cancels.
        {{CommandToken::makeText(L"COLOR")}, RTCAN, {L"start:COLOR", L"cancel:COLOR"}},
        // An unknown variable name fails SETVAR.
        {{CommandToken::makeText(L"'_setvar"), CommandToken::makeText(L"NOSUCHVAR")}, RTERROR,
         {L"start:SETVAR", L"fail:SETVAR"}},
        // An unknown command starts nothing.
        {{CommandToken::makeText(L"_NOSUCHCMD"), CommandToken::makeText(L"x")}, RTERROR, {}},
    };
    for (const Case& c : cases) {
        reactor.notes.clear();
        // An answer left in the queue would be taken by the COLOR row that sends none, and the
        // cancel it expects would not come.
        currentInputQueue().clear();
        EXPECT_EQ(hostRunCommandTokens(c.tokens, true), c.status) << commandTokensText(c.tokens);
        EXPECT_EQ(reactor.notes, c.notes) << commandTokensText(c.tokens);
    }
    // The message shows the name without its underscore, though the token was _NOSUCHCMD.
    EXPECT_NE(transcript().find(L"Unknown command \"NOSUCHCMD\".  Press F1 for help."), std::wstring::npos);
}

TEST_F(CommandProcessor, CancelledCommandEndsTheRunAndTheRestIsNotRun) {
    // A refused colour gives a cancel and not an error: no further token answers the prompt, and
    // the queue is empty.
    EXPECT_EQ(acedCommandS(RTSTR, L"COLOR", RTSTR, L"nonsense-colour", RTNONE), RTCAN);
    // COLOR with 1 would run by itself and change CECOLOR, so the variable still reading BYLAYER
    // proves the run stopped at the unknown name.
    EXPECT_EQ(acedCommandS(RTSTR, L"_NOSUCH", RTSTR, L"COLOR", RTSTR, L"1", RTNONE), RTERROR);
    EXPECT_EQ(hostGetVarString(L"CECOLOR"), L"BYLAYER") << "nothing after the unknown command ran";
}

TEST_F(CommandProcessor, CmdnamesAndCmdactiveFollowTheRunningCommand) {
    EXPECT_EQ(acedCommandS(RTSTR, L"._COLOR", RTSTR, L"2", RTNONE), RTNORM);
    // The token was ._COLOR, but CMDNAMES carries the bare global name.
    EXPECT_EQ(reactor.namesAtStart, L"COLOR");
    EXPECT_EQ(hostGetVarString(L"CMDNAMES"), L"");
    EXPECT_EQ(hostGetVarInt(L"CMDACTIVE"), 0);
    EXPECT_EQ(hostGetVarString(L"CECOLOR"), L"2");
}

TEST_F(CommandProcessor, EchoFollowsCmdecho) {
    hostSetVarInt(L"CMDECHO", 1);
    acedCommandS(RTSTR, L"_COLOR", RTSTR, L"red", RTNONE);
    EXPECT_NE(transcript().find(L"Command: _COLOR"), std::wstring::npos);
    EXPECT_NE(transcript().find(L"Enter default object color [Truecolor/COlorbook] <BYLAYER>: red"), std::wstring::npos);
    // Without this the text echoed by the first run would still be there, and the test for an
    // empty transcript could not pass.
    currentTranscript().clear();
    hostSetVarInt(L"CMDECHO", 0);
    acedCommandS(RTSTR, L"_COLOR", RTSTR, L"bylayer", RTNONE);
    EXPECT_EQ(transcript(), L"");
}

TEST_F(CommandProcessor, PauseAndARunThatRunsOutTakeAnswersFromTheUser) {
    // Taken in this order: (3,4) answers the pause, (6,0) is asked for once the tokens have run
    // out, and Enter ends LINE. That gives the segments (0,0)-(3,4) and (3,4)-(6,0), the second
    // being lines[1].
    currentInputQueue().push(InputEntry::makePoint(3, 4));
    currentInputQueue().push(InputEntry::makePoint(6, 0));
    currentInputQueue().push(InputEntry::makeEnter());
    const double p1[3] = {0, 0, 0};
    // First point from the run, the second through the pause, the rest from the queue.
    EXPECT_EQ(acedCommandS(RTSTR, L"LINE", RT3DPOINT, p1, RTSTR, L"\\", RTNONE), RTNORM);
    auto lines = entitiesOf<AcDbLine>();
    ASSERT_EQ(lines.size(), 2u);
    inspect<AcDbLine>(lines[1], [](AcDbLine* l) {
        EXPECT_EQ(l->startPoint(), AcGePoint3d(3, 4, 0));
        EXPECT_EQ(l->endPoint(), AcGePoint3d(6, 0, 0));
    });
    // Exactly the three pushed entries were used, so LINE asked for nothing after the Enter.
    EXPECT_TRUE(currentInputQueue().empty());
}

TEST_F(CommandProcessor, SystemVariableNameWorksAsACommand) {
    EXPECT_EQ(acedCommandS(RTSTR, L"osmode", RTSTR, L"0", RTNONE), RTNORM);
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 0);
    // Values may come as typed numbers as well as text: a real here, a short for PDMODE below.
    EXPECT_EQ(acedCommandS(RTSTR, L"_SETVAR", RTSTR, L"PLINEWID", RTREAL, 0.5, RTNONE), RTNORM);
    EXPECT_DOUBLE_EQ(hostGetVarReal(L"PLINEWID"), 0.5);
    EXPECT_EQ(acedCommandS(RTSTR, L"_SETVAR", RTSTR, L"PDMODE", RTSHORT, 3, RTNONE), RTNORM);
    EXPECT_EQ(hostGetVarInt(L"PDMODE"), 3);
    EXPECT_EQ(acedCommandS(RTSTR, L"_SETVAR", RTSTR, L"UCSNAME", RTSTR, L"X", RTNONE), RTERROR) << "read-only";
}

TEST_F(CommandProcessor, EntityPicksSelectionSetsAndBadTokens) {
    std::vector<CommandToken> picked;
    ads_name e;
    AcDbObjectId line = addLine(0, 0, 10, 0);
    name(line, e);
    const double at[3] = {5, 0, 0};
    // The list from RTLB to RTLE is one token, a pick made of an entity and the point it was
    // picked at. The empty string after it is the Enter that closes the selection.
    resbuf* run = acutBuildList(RTSTR, L"_ERASE", RTLB, RTENAME, e, RTPOINT, at, RTLE, RTSTR, L"", 0);
    EXPECT_EQ(acedCmdS(run), RTNORM);
    // The list still belongs to the caller after acedCmdS, so it is released here.
    acutRelRb(run);
    EXPECT_TRUE(line.isErased());
    // Within a pick the point is recorded with all three numbers, although it was sent as RTPOINT.
    EXPECT_EQ(lastRun().text(), L"\"_ERASE\" (<Entity " + line.handle().text() + L"> (5 0 0)) \"\"");
    // A dotted pair cannot be a token.
    resbuf* bad = acutBuildList(RTSTR, L"_ERASE", RTDOTE, 0);
    EXPECT_EQ(acedCmdS(bad), RTERROR);
    acutRelRb(bad);
}

TEST_F(CommandProcessor, CommandStringsSubmitWordsAtBlanksAndLineEnds) {
    // The blank submits COLOR and the line end submits 3, giving two tokens.
    EXPECT_EQ(hostExecuteCommandString(L"COLOR 3\n"), RTNORM);
    EXPECT_EQ(hostGetVarString(L"CECOLOR"), L"3");
    EXPECT_EQ(lastRun().text(), L"\"COLOR\" \"3\"");
    // Text not yet submitted stays unsent.
    hostClearCommandRuns();
    hostExecuteCommandString(L"COLOR");
    EXPECT_TRUE(hostCommandRuns().empty());
    // An empty submission is Enter.
    hostExecuteCommandString(L"-LAYER N L1\n\n");
    EXPECT_EQ(lastRun().text(), L"\"-LAYER\" \"N\" \"L1\" \"\"");
    EXPECT_EQ(lastRun().status, RTNORM);
}

TEST_F(CommandProcessor, LispExpressionsAndLispCommandsAreToldToReactors) {
    lispEvaluate(L"(defun C:MYCMD () (command \"_COLOR\" 5) (princ))");
    // Drops whatever the defun itself was noted as, leaving only the events of the typed command.
    reactor.notes.clear();
    EXPECT_EQ(hostExecuteCommandString(L"MYCMD\n"), RTNORM);
    // MYCMD is reported as the LISP expression (C:MYCMD) and has no start or end of its own; the
    // COLOR it calls is reported as a command, between lispWillStart and lispEnded.
    EXPECT_EQ(reactor.notes, (std::vector<std::wstring>{L"lisp:(C:MYCMD)", L"start:COLOR", L"end:COLOR", L"lispend"}));
    EXPECT_EQ(hostGetVarString(L"CECOLOR"), L"5");
    reactor.notes.clear();
    EXPECT_EQ(hostExecuteCommandString(L"(command \"_COLOR\" \"BYBLOCK\")\n"), RTNORM);
    EXPECT_EQ(reactor.notes.front(), L"lisp:(command \"_COLOR\" \"BYBLOCK\")");
    EXPECT_EQ(hostGetVarString(L"CECOLOR"), L"BYBLOCK");
}

// A LISP command typed as a command is one undo step, as a built-in command is: U takes
// back all it did (a cancelled one too, which did nothing) and nothing before it.
TEST_F(CommandProcessor, LispCommandIsOneUndoStep) {
    lispEvaluate(L"(defun C:TWOLINES () (command \"_LINE\" \"0,0\" \"5,5\" \"\") (command \"_LINE\" \"0,0\" \"5,0\" \"\")"
                 L" (setvar \"CECOLOR\" \"1\") (princ))");
    // The queue is empty, so getpoint gets no answer and the command is cancelled without drawing.
    lispEvaluate(L"(defun C:ASKPOINT () (getpoint \"\\nPoint: \"))");
    struct Case {
        const wchar_t* command;
        // Counts the LINE drawn at the top of the loop too: 1 + 2 for TWOLINES, 1 + 0 for
        // ASKPOINT.
        size_t linesBeforeU;
    } cases[] = {{L"TWOLINES\n", 3}, {L"ASKPOINT\n", 1}};
    for (const Case& c : cases) {
        // The blank after 20,20 already submits that point, so the line end that follows is an
        // empty submission and ends LINE.
        ASSERT_EQ(hostExecuteCommandString(L"_LINE 10,10 20,20 \n"), RTNORM);
        const std::wstring colour = hostGetVarString(L"CECOLOR");
        // The result is not checked because the rows differ: ASKPOINT is cancelled.
        hostExecuteCommandString(c.command);
        EXPECT_EQ(entitiesOf<AcDbLine>().size(), c.linesBeforeU) << c.command;
        // For ASKPOINT this U has no drawing change to take back. Had the cancelled command left
        // no undo step, U would remove the LINE before it and the count of 1 below would fail.
        ASSERT_EQ(hostExecuteCommandString(L"U\n"), RTNORM);
        const auto lines = entitiesOf<AcDbLine>();
        ASSERT_EQ(lines.size(), 1u) << c.command << ": U keeps the LINE before it";
        inspect<AcDbLine>(lines[0], [](AcDbLine* l) { EXPECT_EQ(l->startPoint(), AcGePoint3d(10, 10, 0)); });
        EXPECT_EQ(hostGetVarString(L"CECOLOR"), colour) << c.command;
        // Takes back the LINE itself, which also leaves the drawing empty for the next row.
        ASSERT_EQ(hostExecuteCommandString(L"U\n"), RTNORM);
        EXPECT_TRUE(entitiesOf<AcDbLine>().empty()) << c.command;
    }
}

TEST_F(CommandProcessor, LispCommandFunctionSendsItsArgumentsAsTokens) {
    currentInputQueue().push(InputEntry::makePoint(7, 7));
    currentInputQueue().push(InputEntry::makeEnter());
    // The quoted list arrives as a point token, and pause as the single backslash that also marks
    // a pause in acedCommandS. The pause takes (7,7) from the queue; the Enter is taken after the
    // tokens have run out.
    ASSERT_EQ(lispEvaluate(L"(command \"_LINE\" '(1 2 0) pause)"), RTNORM);
    EXPECT_EQ(lastRun().text(), L"\"_LINE\" (1 2 0) \"\\\"");
    auto lines = entitiesOf<AcDbLine>();
    ASSERT_EQ(lines.size(), 1u);
    inspect<AcDbLine>(lines[0], [](AcDbLine* l) {
        EXPECT_EQ(l->startPoint(), AcGePoint3d(1, 2, 0));
        EXPECT_EQ(l->endPoint(), AcGePoint3d(7, 7, 0));
    });
}

}  // namespace

namespace {

// Sends one vertex per call back, then Enter: a polyline built point by point.
struct VertexFeed {
    std::vector<std::array<double, 3>> points;
    // Also tells the stage of the feed: below points.size() a vertex is due, equal to it the
    // Enter, above it nothing.
    size_t next = 0;
    int calls = 0;
};

// Sends one answer for a call and names itself as the next callback, so the feed goes on until a
// call sends nothing. Its place is kept in the VertexFeed behind data, which must outlive the run.
int feedVertex(void* data) {
    auto* feed = static_cast<VertexFeed*>(data);
    ++feed->calls;
    if (feed->next < feed->points.size()) {
        const auto& p = feed->points[feed->next++];
        return acedCommandC(feedVertex, feed, RT3DPOINT, p.data(), RTNONE);
    }
    // The increment happens whether or not the test holds, so Enter is sent once. With 3 points
    // the fourth call finds 3 == 3 and sends it; the fifth finds 4 and falls through, which lets
    // the run end.
    if (feed->next++ == feed->points.size()) return acedCommandC(feedVertex, feed, RTSTR, L"", RTNONE);
    return RTNORM;
}

TEST_F(CommandProcessor, CoroutineCallbackFeedsAWaitingCommandInTheSameRun) {
    VertexFeed feed;
    feed.points = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    // Only the command name is sent, so PLINE's first prompt already finds no token and turns to
    // the callback.
    EXPECT_EQ(acedCommandC(feedVertex, &feed, RTSTR, L"_PLINE", RTNONE), RTNORM);
    auto plines = entitiesOf<AcDbPolyline>();
    ASSERT_EQ(plines.size(), 1u);
    inspect<AcDbPolyline>(plines[0], [](AcDbPolyline* p) { EXPECT_EQ(p->numVerts(), 3u); });
    // Tokens sent from inside the callback join the run that is waiting, so the nested
    // acedCommandC calls leave no records of their own.
    EXPECT_EQ(hostCommandRuns().size(), 1u);
    EXPECT_EQ(lastRun().text(), L"\"_PLINE\" (0 0 0) (10 0 0) (10 10 0) \"\"");
    EXPECT_EQ(reactor.notes, (std::vector<std::wstring>{L"start:PLINE", L"end:PLINE"}));
    EXPECT_EQ(feed.calls, 5) << "once per vertex, once for Enter, once at the run's end";
}

}  // namespace
