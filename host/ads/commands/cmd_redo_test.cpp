// REDO: what the U or UNDO just before it took back comes back exactly (objects, their
// states and erased flags, created objects, appended lists, system variables, the UCS,
// the undo history), also from LISP and the C interface; a change in between leaves
// nothing to redo; U takes the redone step back again.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_test_fixture.h"
#include "db/tables/layer_table_record.h"
#include "db/undo/undo_controller.h"
#include "lisp/lisp_engine.h"

namespace {

class Redo : public CommandTest {
protected:
    void run(const std::wstring& text) { ASSERT_EQ(hostExecuteCommandString(text), RTNORM) << text; }
    std::wstring drawing() const { return drawingFingerprint(db); }
    // Whether the transcript since `from` says that nothing was left to redo.
    bool saidNothingToRedo(size_t from) const {
        return transcript().find(L"Everything has been redone", from) != std::wstring::npos;
    }
    // The drawing as the step left it, after U, after REDO and after U again.
    void expectRedoneAndUndoneAgain(const std::wstring& step, const std::wstring& what) {
        const std::wstring before = drawing();
        run(step);
        const std::wstring after = drawing();
        ASSERT_NE(after, before) << what << ": the step changed nothing";
        run(L"U\n");
        EXPECT_EQ(drawing(), before) << what << ": U";
        const size_t from = transcript().size();
        run(L"REDO\n");
        EXPECT_EQ(drawing(), after) << what << ": REDO";
        EXPECT_FALSE(saidNothingToRedo(from)) << what;
        run(L"U\n");
        EXPECT_EQ(drawing(), before) << what << ": U after REDO";
        run(L"REDO\n");
        EXPECT_EQ(drawing(), after) << what << ": REDO after the second U";
    }
};

// Created, changed and erased objects, each kind of change alone and together, and the
// model space's list of entities they were appended to.
TEST_F(Redo, PutsBackWhatUTookBack) {
    run(L"_LINE 0,0 10,0 \n_CIRCLE 50,50 5\n");
    struct Case {
        const wchar_t* what;
        const wchar_t* step;
    };
    const Case cases[] = {
        {L"a created line", L"_LINE 0,10 10,20 \n"},
        {L"a polyline of three vertices", L"_PLINE 0,30 10,30 10,40 \n"},
        {L"a moved line", L"_MOVE 5,0  0,0 0,7\n"},
        {L"an erased circle", L"_ERASE 55,50 \n"},
        {L"a copy and its original moved in one LISP line",
         L"(progn (command \"_COPY\" \"5,7\" \"\" \"0,0\" \"0,3\") (command \"_MOVE\" \"5,7\" \"\" \"0,0\" \"1,0\"))\n"},
        {L"an entity erased and one made by entdel and entmake",
         L"(progn (entdel (entlast)) (entmake '((0 . \"LINE\") (10 0 0 0) (11 9 9 0))))\n"},
    };
    for (const Case& c : cases) expectRedoneAndUndoneAgain(c.step, c.what);
}

// UNDO of several steps is redone as one, with the history as it was: U then takes back
// the last step alone, UNDO 3 all three; a group comes back whole, as do marks.
TEST_F(Redo, PutsBackAnUndoOfSeveralStepsAsOne) {
    run(L"_LINE 0,0 1,0 \n");
    const std::wstring one = drawing();
    run(L"_LINE 0,1 1,1 \n");
    const std::wstring two = drawing();
    run(L"_LINE 0,2 1,2 \n");
    const std::wstring three = drawing();
    run(L"_LINE 0,3 1,3 \n");
    const std::wstring four = drawing();
    run(L"UNDO 3\n");
    EXPECT_EQ(drawing(), one);
    run(L"REDO\n");
    EXPECT_EQ(drawing(), four);
    run(L"U\n_U\n");
    EXPECT_EQ(drawing(), two) << "U after REDO takes back one step of the three";
    run(L"REDO\n");
    EXPECT_EQ(drawing(), three) << "the second U alone is redone";
    run(L"UNDO 2\n");
    EXPECT_EQ(drawing(), one);

    run(L"UNDO BE\n_LINE 5,0 6,0 \n_LINE 5,1 6,1 \nUNDO E\n");
    const std::wstring grouped = drawing();
    run(L"U\nREDO\n");
    EXPECT_EQ(drawing(), grouped);
    run(L"U\n");
    EXPECT_EQ(drawing(), one) << "the group is taken back whole again";

    run(L"UNDO M\n_LINE 7,0 8,0 \n_LINE 7,1 8,1 \n");
    const std::wstring marked = drawing();
    run(L"UNDO B\nREDO\n");
    EXPECT_EQ(drawing(), marked);
    run(L"UNDO B\n");
    EXPECT_EQ(drawing(), one) << "Back stops at the mark again";
}

// Nothing to redo: before any undo, after a REDO, after a U that took back nothing, and
// after any change of the drawing between U and REDO; a command that changes nothing in
// between keeps the redo.
TEST_F(Redo, RedoesOnlyTheUndoJustBefore) {
    struct Case {
        const wchar_t* what;
        std::wstring between;  // after a circle and a line, the line taken back by U
        bool redone;
    };
    const Case cases[] = {
        {L"REDO right after U", L"", true},
        {L"a LIST between", L"_LIST _L \n", true},
        {L"a LISP line that changes nothing", L"(setq x 1)\n", true},
        {L"a line drawn between", L"_LINE 0,5 10,5 \n", false},
        {L"a system variable set by a command between", L"(command \"_SETVAR\" \"DIMTXT\" \"7\")\n", false},
        {L"a layer made between", L"_-LAYER _M L9 \n", false},
        {L"an entity made from LISP between", L"(entmake '((0 . \"LINE\") (10 0 0 0) (11 9 9 0)))\n", false},
        {L"REDO twice", L"REDO\n", false},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        run(L"_CIRCLE 50,50 5\n_LINE 0,0 10,0 \nU\n" + c.between);
        const std::wstring before = drawing();
        const size_t from = transcript().size();
        run(L"REDO\n");
        EXPECT_EQ(saidNothingToRedo(from), !c.redone) << c.what;
        if (c.redone) EXPECT_EQ(entitiesOf<AcDbLine>().size(), 1u) << c.what;
        else EXPECT_EQ(drawing(), before) << c.what << ": REDO changed the drawing";
    }
    TearDown();
    SetUp();
    size_t from = transcript().size();
    run(L"REDO\n");
    EXPECT_TRUE(saidNothingToRedo(from)) << "a new drawing";
    run(L"_LINE 0,0 10,0 \nU\nU\n");
    from = transcript().size();
    run(L"REDO\n");
    EXPECT_TRUE(saidNothingToRedo(from)) << "the U that took back nothing is the one before";
    EXPECT_TRUE(entitiesOf<AcDbLine>().empty());
}

// What a U keeps for a redo lies in its one buffer where the records can be noted so: the
// lists appended to (the model space's entities, the layer table) hold no state of their
// own; a host entity's state is kept apart, filed whole. Each comes back with REDO.
TEST_F(Redo, KeepsAppendedListsInOneBufferAndEntityStatesApart) {
    struct Case {
        const wchar_t* what;
        const wchar_t* step;
        size_t keptApart;
        bool inTheBuffer;  // whether anything lies in the buffer
    };
    const Case cases[] = {
        {L"a line drawn", L"_LINE 0,0 10,0 \n", 0, true},
        {L"a layer made", L"_-LAYER _M L7 \n", 0, true},
        {L"a line moved", L"_MOVE 5,0  0,0 0,7\n", 1, false},
    };
    for (const Case& c : cases) {
        run(c.step);
        const std::wstring after = drawing();
        run(L"U\n");
        const AcDbUndoController::RedoFigures figures = db->undoController().redoFigures();
        EXPECT_GT(figures.records, 0u) << c.what;
        EXPECT_EQ(figures.keptApart, c.keptApart) << c.what;
        EXPECT_EQ(figures.bytes > 0, c.inTheBuffer) << c.what;
        run(L"REDO\n");
        EXPECT_EQ(drawing(), after) << c.what;
        EXPECT_EQ(db->undoController().redoFigures().records, 0u) << c.what << ": nothing kept after the redo";
    }
}

// System variables, the UCS, a layer made current and the layer table it was added to
// come back as the command left them.
TEST_F(Redo, PutsBackSettingsAndTables) {
    ASSERT_EQ(lispEvaluate(L"(defun C:BODY () (setvar \"DIMTXT\" 7.0) (command \"_-LAYER\" \"_M\" \"L68\" \"\")"
                           L" (command \"_UCS\" \"_O\" \"10,20,0\") (command \"_LINE\" \"0,0\" \"5,5\" \"\") (princ))"),
              RTNORM);
    const double dimtxt = hostGetVarReal(L"DIMTXT");
    const std::wstring layer = hostGetVarString(L"CLAYER");
    for (const wchar_t* redo : {L"REDO\n", L"(command \"_.REDO\")\n"}) {
        run(L"BODY\n");
        const AcGePoint3d origin = db->ucsorg();
        ASSERT_EQ(origin, AcGePoint3d(10, 20, 0));
        const std::wstring after = drawing();
        run(L"U\n");
        EXPECT_EQ(hostGetVarReal(L"DIMTXT"), dimtxt) << redo;
        EXPECT_EQ(hostGetVarString(L"CLAYER"), layer) << redo;
        EXPECT_TRUE(findLayer(db, L"L68").isNull()) << redo;
        run(redo);
        EXPECT_EQ(hostGetVarReal(L"DIMTXT"), 7.0) << redo;
        EXPECT_EQ(hostGetVarString(L"CLAYER"), L"L68") << redo;
        EXPECT_FALSE(findLayer(db, L"L68").isNull()) << redo;
        EXPECT_EQ(db->clayer(), findLayer(db, L"L68")) << redo;
        EXPECT_EQ(db->ucsorg(), origin) << redo;
        EXPECT_EQ(drawing(), after) << redo;
        run(L"U\n");
        EXPECT_EQ(hostGetVarReal(L"DIMTXT"), dimtxt) << redo;
        EXPECT_TRUE(findLayer(db, L"L68").isNull()) << redo;
        EXPECT_EQ(db->ucsorg(), AcGePoint3d(0, 0, 0)) << redo;
        EXPECT_TRUE(entitiesOf<AcDbLine>().empty()) << redo;
    }
}

// From LISP lines and the C interface, as U is: what a LISP line's U put back is no
// change of that line, so the next line's REDO finds the undo.
TEST_F(Redo, RunsFromLispAndTheCInterface) {
    run(L"_-LAYER _M L5 \n_LINE 0,0 10,0 \n_CIRCLE 5,5 2\n");
    const std::wstring all = drawing();
    run(L"(command \"_.UNDO\" 3)\n");
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"0");
    EXPECT_TRUE(entities().empty());
    run(L"(command \"_.REDO\")\n");
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"L5");
    EXPECT_EQ(drawing(), all);
    run(L"(command \"_.U\")\n");
    EXPECT_EQ(entities().size(), 1u);
    ASSERT_EQ(acedCommandS(RTSTR, L"REDO", RTNONE), RTNORM);
    EXPECT_EQ(drawing(), all);
    run(L"U\nU\nU\n");
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"0");
    EXPECT_TRUE(entities().empty());
    EXPECT_TRUE(findLayer(db, L"L5").isNull());
}

// What REDO puts back is logged for the indexes kept beside the drawing, as U's is, and
// each object's state stamp is the one it had with that state.
TEST_F(Redo, TellsTheChangeLogAndKeepsStateStamps) {
    run(L"_LINE 0,0 10,0 \n");
    const AcDbObjectId line = entitiesOf<AcDbLine>().front();
    run(L"_MOVE 5,0  0,0 0,7\n_CIRCLE 50,50 5\n");
    const AcDbObjectId circle = entitiesOf<AcDbCircle>().front();
    const auto stamp = [](AcDbObjectId id) { return id.stub()->object()->hostStateStamp(); };
    const uint64_t moved = stamp(line);
    run(L"UNDO 2\n");
    EXPECT_NE(stamp(line), moved);
    const uint64_t position = db->hostChangeLogEnd();
    run(L"REDO\n");
    std::vector<AcDbObjectId> changed;
    ASSERT_TRUE(db->hostChangesSince(position, changed));
    EXPECT_NE(std::find(changed.begin(), changed.end(), line), changed.end());
    EXPECT_NE(std::find(changed.begin(), changed.end(), circle), changed.end());
    EXPECT_EQ(stamp(line), moved);
}

// A command that takes back a trial of its own (UNDO 1 inside it): REDO right after it
// puts the trial back, and U takes back the trial and the rest of the command.
TEST_F(Redo, PutsBackATrialTheCommandTookBack) {
    ASSERT_EQ(lispEvaluate(L"(defun C:TRIAL () (command \"_LINE\" \"0,0\" \"5,5\" \"\") (command \"_UNDO\" 1)"
                           L" (princ))"),
              RTNORM);
    run(L"_CIRCLE 50,50 5\n");
    const std::wstring before = drawing();
    run(L"TRIAL\n");
    EXPECT_EQ(drawing(), before);
    run(L"REDO\n");
    EXPECT_EQ(entitiesOf<AcDbLine>().size(), 1u);
    run(L"U\n");
    EXPECT_EQ(drawing(), before);
}

}  // namespace
