// The insertion jig with a user's keys, typed angles and picks from the input queue: the
// group follows the base point to the pick, turns, mirrors, re-bases, resets and block
// scales act on the way, and a drag that ends without a pick puts everything back.
#include "draftcmd/frame/insert_jig.h"

#include <gtest/gtest.h>

#include <numbers>

#include "ads/selection/selection_sets.h"
#include "db/entities/block_reference.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/drawing_test_fixture.h"
#include "ed/host_windows.h"
#include "mfc/cwnd.h"
#include "win/hooks.h"

namespace {

// Runs the jig on a line and a block reference, with keys, typed values and picks queued before
// each call so that the drag loop consumes them in order. The results are read back from the
// drawing through LISP or the opened reference, and prompts are looked up in the transcript. The
// last test calls the hook directly, without a drag. The jig's state is shared by the whole
// process, so an accepted scale carries over from one run to the next.
class InsertJigTest : public DraftDrawingTest {
protected:
    void SetUp() override {
        DraftDrawingTest::SetUp();
        // The hook ignores keys unless the main window is active, so without this no option would
        // act.
        SetActiveWindow(adsw_acadMainWnd());
        // The hook injects space keys of its own; any left over would end the next test's first
        // drag early.
        hostClearSyntheticInput();
        // A line from the base point (10, 0) to (20, 0) and a block reference at (10, 5).
        ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"LINE\") (10 10.0 0.0 0.0) (11 20.0 0.0 0.0)))"));
        ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"BLOCK\") (2 . \"P\") (10 0.0 0.0 0.0) (70 . 0)))"));
        // Made between BLOCK and ENDBLK, the circle belongs to the definition and not to model
        // space, so the set holds just the line and the reference.
        ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"CIRCLE\") (10 0.0 0.0 0.0) (40 . 1.0)))"));
        ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"ENDBLK\")))"));
        ASSERT_TRUE(LispHolds(L"(entmake '((0 . \"INSERT\") (2 . \"P\") (10 10.0 5.0 0.0)))"));
        ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, set), RTNORM);
    }
    void TearDown() override {
        acedSSFree(set);
        hostClearSyntheticInput();
        DraftDrawingTest::TearDown();
    }
    // For capital letters the virtual key code equals the character code, so one value serves for
    // both.
    static void Key(int key) { answer({InputEntry::makeKeyPress(key, static_cast<wchar_t>(key))}); }
    // The line's two ends.
    static std::wstring Line() {
        resbuf* value = nullptr;
        // Coordinates are rounded to three decimals, which hides the tiny remainders that turns
        // leave behind.
        lispEvaluate(L"(setq e (entget (ssname (ssget \"X\" '((0 . \"LINE\"))) 0)))"
                     L"(strcat (rtos (cadr (assoc 10 e)) 2 3) \",\" (rtos (caddr (assoc 10 e)) 2 3) \" \" "
                     L"(rtos (cadr (assoc 11 e)) 2 3) \",\" (rtos (caddr (assoc 11 e)) 2 3))",
                     &value);
        // A failed evaluation gives an empty text, so the comparison fails instead of reading a
        // missing value.
        std::wstring text = value && value->restype == RTSTR ? value->resval.rstring : L"";
        acutRelRb(value);
        return text;
    }
    static AcGeScale3d BlockScale() {
        ads_name insert;
        resbuf* filter = acutBuildList(RTDXF0, L"INSERT", 0);
        ads_name found;
        acedSSGet(L"X", nullptr, nullptr, filter, found);
        acutRelRb(filter);
        acedSSName(found, 0, insert);
        acedSSFree(found);
        AcDbObjectId id;
        acdbGetObjectId(id, insert);
        AcDbBlockReference* reference = nullptr;
        acdbOpenObject(reference, id, AcDb::kForRead);
        const AcGeScale3d scale = reference->scaleFactors();
        // Closed before returning, since the next jig run has to open the same reference for
        // write.
        reference->close();
        return scale;
    }
    ads_name set = {0, 0};
    const ads_point base = {10, 0, 0};
};

TEST_F(InsertJigTest, TheBaseLandsOnThePickAfterTurnsAndMirrors) {
    Key('A');
    Key('A');
    answer({InputEntry::makePoint(100, 50)});
    ads_point placed = {-1, -1, -1};
    ASSERT_EQ(RunInsertJig(set, base, L"not shown", 1, placed), RTNORM);
    EXPECT_EQ(placed[0], 100);
    EXPECT_EQ(placed[1], 50);
    // Relative to the base the line runs from (0,0) to (10,0); a half turn makes that (-10,0), and
    // the pick adds (100,50).
    EXPECT_EQ(Line(), L"100,50 90,50") << "two quarter turns about the base point";
    EXPECT_NE(transcript().find(L"\n点取插入点/A-90度旋转/X-X翻转/Y-Y翻转/F-改插入角/D-改基点/退出:"), std::wstring::npos);
    EXPECT_EQ(transcript().find(L"not shown"), std::wstring::npos);
    EXPECT_EQ(hostInstalledHookCount(WH_KEYBOARD), 0) << "the hook goes with the jig";

    Key('X');
    Key('Y');
    answer({InputEntry::makePoint(0, 0)});
    // The first run left the base point here, with the line running to the left of it.
    const ads_point again = {100, 50, 0};
    ASSERT_EQ(RunInsertJig(set, again, L"", 1, placed), RTNORM);
    EXPECT_EQ(Line(), L"0,0 10,0") << "both mirrors are a half turn";
}

// The first F reads the typed 30; Enter after the second F repeats it from lastAngle. Together
// they make 60 degrees, which takes (10,0) to (5,8.66).
TEST_F(InsertJigTest, TypedAndRepeatedAnglesTurnTheGroup) {
    Key('F');
    answer({InputEntry::makeText(L"30")});
    Key('F');
    answer({InputEntry::makeEnter(), InputEntry::makePoint(0, 0)});
    ads_point placed;
    ASSERT_EQ(RunInsertJig(set, base, L"", 1, placed), RTNORM);
    EXPECT_EQ(Line(), L"0,0 5,8.66") << "30 and 30 degrees";
    EXPECT_NE(transcript().find(L"\n请输入旋转角度<30.00>:"), std::wstring::npos);
}

TEST_F(InsertJigTest, APickedAngleTurnsByTheDirectionFromTheDragPoint) {
    // Fixes the pivot before F freezes it, because the jig does not reset dragPoint when it
    // starts.
    answer({InputEntry::makeCursorMove(0, 0)});
    Key('F');
    // The first point answers the angle question and the second one places the group.
    answer({InputEntry::makeCursorMove(0, 10), InputEntry::makePoint(0, 10), InputEntry::makePoint(0, 0)});
    ads_point placed;
    ASSERT_EQ(RunInsertJig(set, base, L"", 1, placed), RTNORM);
    EXPECT_EQ(Line(), L"0,0 0,10") << "a quarter turn: the pick lies straight above the drag point";
}

TEST_F(InsertJigTest, ANewBaseAndAResetAndBlockScales) {
    // D: the far end of the line becomes the base point that lands on the pick.
    answer({InputEntry::makeCursorMove(50, 50)});
    Key('D');
    answer({InputEntry::makePoint(60, 50), InputEntry::makePoint(0, 0)});
    ads_point placed;
    ASSERT_EQ(RunInsertJig(set, base, L"", 1, placed), RTNORM);
    // The pick at (60,50) lies 10 to the right of the drag point (50,50), so the line moves 10 to
    // the left against its base and its far end lands on (0,0).
    EXPECT_EQ(Line(), L"-10,0 0,0");

    // C undoes the turn and the new base; a scale set with B stays.
    Key('A');
    Key('B');
    answer({InputEntry::makeNumber(2)});
    Key('C');
    answer({InputEntry::makePoint(10, 0)});
    // The line now ends at the origin, so this base leaves it running from (-10,0) to (0,0); with
    // the turn undone, the pick adds (10,0).
    const ads_point end = {0, 0, 0};
    ASSERT_EQ(RunInsertJig(set, end, L"", 1, placed), RTNORM);
    EXPECT_EQ(Line(), L"0,0 10,0");
    EXPECT_EQ(BlockScale(), AcGeScale3d(2, 2, 2));
    // 1.00 is the initial default, so this holds only while no earlier run in the process has
    // accepted another scale.
    EXPECT_NE(transcript().find(L"\n请输入缩放比例<1.00>:"), std::wstring::npos);

    Key('B');
    // Enter answers the scale question, leaving the point to place the group.
    answer({InputEntry::makeEnter(), InputEntry::makePoint(0, 0)});
    ASSERT_EQ(RunInsertJig(set, base, L"", 1, placed), RTNORM);
    EXPECT_NE(transcript().find(L"\n请输入缩放比例<2.00>:"), std::wstring::npos) << "the last scale is the default";
    EXPECT_EQ(BlockScale(), AcGeScale3d(2, 2, 2)) << "Enter changes nothing";
}

TEST_F(InsertJigTest, ACancelledDragPutsEverythingBack) {
    Key('A');
    Key('X');
    Key('B');
    // The number answers B, so the cancel reaches the plain drag and ends the jig with a turn, a
    // mirror and a scale already applied.
    answer({InputEntry::makeNumber(3), InputEntry::makeCancel()});
    ads_point placed = {-1, -1, -1};
    EXPECT_EQ(RunInsertJig(set, base, L"", 1, placed), RTCAN);
    EXPECT_EQ(placed[0], -1) << "the out point is left alone";
    EXPECT_EQ(Line(), L"10,0 20,0");
    // The inverse matrix knows nothing of the scale; this value comes back from the saved looks.
    EXPECT_EQ(BlockScale(), AcGeScale3d(1, 1, 1));
    EXPECT_TRUE(LispHolds(L"(equal (cdr (assoc 10 (entget (ssname (ssget \"X\" '((0 . \"INSERT\"))) 0)))) '(10.0 5.0 0.0) 1e-9)"));

    // Enter with no option pressed ends the drag without a pick and counts as not placed.
    answer({InputEntry::makeEnter()});
    EXPECT_EQ(RunInsertJig(set, base, L"", 1, placed), RTCAN);
    EXPECT_EQ(Line(), L"10,0 20,0");

    // An empty set returns before the hook is installed or any input is read, so nothing is queued
    // for it.
    ads_name empty;
    acedSSAdd(nullptr, nullptr, empty);
    EXPECT_EQ(RunInsertJig(empty, base, L"", 1, placed), RTCAN);
    acedSSFree(empty);
}

TEST_F(InsertJigTest, OnlyLettersGoingDownOnTheMainWindowAct) {
    InsertJigState& state = CurrentInsertJigState();
    // Clears what earlier runs left, so that the checks for zero below speak only of these calls.
    state = InsertJigState();
    EXPECT_EQ(InsertJigKeyHook(HC_ACTION, 'A', hostKeyData('A', 0, true)), 0);  // key up
    EXPECT_EQ(InsertJigKeyHook(HC_ACTION, VK_F1, hostKeyData(VK_F1, 0, false)), 0);
    EXPECT_EQ(InsertJigKeyHook(HC_ACTION, '5', hostKeyData('5', 0, false)), 0);
    EXPECT_EQ(state.optionEvent, 0);
    EXPECT_EQ(state.pendingTurn, 0.0);
    EXPECT_EQ(InsertJigKeyHook(HC_ACTION, 'Q', hostKeyData('Q', 0, false)), 0);
    EXPECT_EQ(state.optionEvent, 0);
    // X comes first so that a single mirror is pending when A adds its quarter turn, which
    // reverses the sign.
    InsertJigKeyHook(HC_ACTION, 'X', hostKeyData('X', 0, false));
    InsertJigKeyHook(HC_ACTION, 'A', hostKeyData('A', 0, false));
    EXPECT_NEAR(state.pendingTurn, -std::numbers::pi / 2, 1e-12) << "a mirrored group turns the other way";
    EXPECT_EQ(state.optionEvent, 1);
    InsertJigKeyHook(HC_ACTION, VK_ESCAPE, hostKeyData(VK_ESCAPE, 0, false));
    EXPECT_EQ(state.escapeSeen, 1);
    // X and A each injected a space that no drag has consumed.
    hostClearSyntheticInput();
    // Also sets the default scale back to 1 for whatever runs next.
    state = InsertJigState();
}

}  // namespace
