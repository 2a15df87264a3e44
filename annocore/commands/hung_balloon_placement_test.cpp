// DragXHBZ_RB through LISP with the module loaded: the keys it reads differently, the
// leader start picked or hung on a picked annotation (keyword P), the merge into a
// balloon of the same kind, the style dialog and what LISP gets back.
#include "annocore/commands/hung_balloon_placement.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "annocore/commands/balloon_placement.h"
#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/entity/placement_jig.h"
#include "db/entlist/entity_lists.h"
#include "lisp/lisp_engine.h"

namespace {

using dimtest::Opened;

// Runs DragXHBZ_RB the way a LISP program would: the settings file gives the defaults, the input
// queue plays the user, and the returned list is taken apart into a Result. Entities are checked
// by reading their parameter blocks back.
class HungBalloonTest : public dimtest::DimEntityTest {
protected:
    void SetUp() override {
        DimEntityTest::SetUp();
        ResetPlacementSamplerState();
        // At scale 1 the lengths in the expected points are plain drawing units.
        Eval(L"(setq zidur_scale 1.0)");
    }
    // Replaces the whole file, so a iDoRevStyle_Pick written by an earlier dialog is gone before
    // the next case.
    void Settings(const std::string& keys) { writeFile(userData() / "ZRVKavel.ini", "[DimDoRev]\r\n" + keys); }
    std::string SettingsText() const { return readFile(userData() / "ZRVKavel.ini"); }

    struct Result {
        // Stays 0 when LISP got no list, which matches neither 5100 nor -5002, so the checks on it
        // fail.
        int status = 0;           // the first element of the list LISP got
        AcDbObjectId balloon;     // its second, when there is one
        // 1 for a bare status, 2 when a balloon's name follows it.
        int length = 0;
    };
    // Clears the queue first, so that answers an earlier call left unread can't feed this one.
    static Result Call(std::vector<InputEntry> answers) {
        currentInputQueue().clear();
        for (const InputEntry& e : answers) currentInputQueue().push(e);
        resbuf* value = nullptr;
        EXPECT_EQ(lispEvaluate(L"(DragXHBZ_RB)", &value), RTNORM);
        Result r;
        if (value && value->restype == RTLB) {
            for (const resbuf* rb = value->rbnext; rb && rb->restype != RTLE; rb = rb->rbnext) {
                ++r.length;
                // The position counts as well as the type: a number is taken as the status only in
                // first place, and a name as the balloon only in second.
                if (rb->restype == RTSHORT && r.length == 1) r.status = rb->resval.rint;
                if (rb->restype == RTENAME && r.length == 2) acdbGetObjectId(r.balloon, rb->resval.rlname);
            }
        }
        acutRelRb(value);
        return r;
    }
    static DoRevParam Block(AcDbObjectId id) {
        return ParamOf(id, &CZRVDimEntity::GetDoRevParam);
    }
    // A balloon from (0,0) to (20,10) of the style in the settings: its leader runs
    // through (10,5), its shelf from (20,10) to (27,10).
    AcDbObjectId MainBalloon(const std::string& keys, const wchar_t* items = L"序号=1") {
        // This overwrites the settings too, so a test that wants other keys for the command under
        // test must call Settings again after making the main balloon.
        Settings(keys);
        Eval(std::wstring(L"(zrv_CreateDoRev '(0.0 0.0) '(20.0 10.0) \"") + items + L"\")");
        return LastEntityId();
    }
    static void EraseAll() {
        ads_name name;
        // The walk steps on from the entity just erased, so it relies on acdbEntNext accepting an
        // erased name as its starting point.
        for (int ok = acdbEntNext(nullptr, name); ok == RTNORM; ok = acdbEntNext(name, name)) {
            AcDbObjectId id;
            AcDbEntity* entity = nullptr;
            if (acdbGetObjectId(id, name) == Acad::eOk && acdbOpenObject(entity, id, AcDb::kForWrite) == Acad::eOk) {
                entity->erase();
                entity->close();
            }
        }
    }
    static InputEntry Click(const wchar_t* control) { return InputEntry::makeDialogAction(L"click", control); }
};

// For a hung balloon, an array of -3 with order -2 comes out as 3 and 2. Order -2 in an array of 1
// comes out as 1, and so does order 0, but a missing order stays 0. The direction is -1 even where
// the key says 1.
TEST_F(HungBalloonTest, KeysReadForAHungBalloon) {
    struct Case {
        const char* keys;
        int array, order, direction;      // DragXHBZ_RB
        int storedArray, storedOrder, storedDirection;  // as DragXHBZ reads them
    } cases[] = {
        {"iArray=-1\r\niOrder=-2\r\niArrayDirection=1\r\n", 1, 1, -1, -1, -2, 1},
        {"iArray=-3\r\niOrder=-2\r\n", 3, 2, -1, -3, -2, -1},
        {"iArray=1\r\niOrder=0\r\n", 1, 1, -1, 1, 0, -1},
        {"iArray=1\r\n", 1, 0, -1, 1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Settings(c.keys);
        const DoRevParam hung = BalloonDefaults(1.0, BalloonKeys::Hanging);
        EXPECT_EQ(hung.iArray, c.array);
        EXPECT_EQ(hung.iOrder, c.order);
        EXPECT_EQ(hung.iArrayDirection, c.direction);
        // Read from the same file without the Hanging argument, so a difference between the two
        // blocks comes from that argument alone.
        const DoRevParam stored = BalloonDefaults(1.0);
        EXPECT_EQ(stored.iArray, c.storedArray);
        EXPECT_EQ(stored.iOrder, c.storedOrder);
        EXPECT_EQ(stored.iArrayDirection, c.storedDirection);
    }
}

TEST_F(HungBalloonTest, OtherStylesPickTheLeaderStartAndHandBackTheBalloon) {
    // Style 3 is outside the 5 and 6 group, so the command takes the plain branch, which sets no
    // keyword: P is then just an answer that is no point.
    Settings("iDoRevStyle=3\r\n");
    struct Case {
        const char* what;
        std::vector<InputEntry> answers;
        int status;
    } refused[] = {
        {"Enter at the leader start", {InputEntry::makeEnter()}, -5002},
        {"Esc at the leader start", {InputEntry::makeCancel()}, -5002},
        {"Enter at the position", {InputEntry::makePoint(0, 0), InputEntry::makeEnter()}, -5002},
        {"P is no keyword here", {InputEntry::makeText(L"P")}, -5002},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        const Result r = Call(c.answers);
        // The prompt cases get -5002 from the command's own RTCAN; Enter at the position gets it
        // from the status of the drag, passed on unchanged.
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.length, 1);
        EXPECT_EQ(EntityCount(), 0) << "nothing made";
    }

    // The first point answers the leader start prompt, the second ends the drag.
    const Result placed = Call({InputEntry::makePoint(0, 0), InputEntry::makePoint(40, 0)});
    EXPECT_EQ(placed.status, 5100);
    ASSERT_EQ(placed.balloon, LastEntityId()) << "the new balloon's name";
    const DoRevParam p = Block(placed.balloon);
    EXPECT_EQ(p.iDoRevStyle, 3);
    EXPECT_EQ(p.iArrow, 1) << "a picked start keeps its arrowhead";
    EXPECT_EQ(p.ptBase0, AcGePoint3d(0, 0, 0));
    EXPECT_EQ(p.ptBase1, AcGePoint3d(40, 0, 0));
}

TEST_F(HungBalloonTest, BalloonHungOnAPickedAnnotationTakesTheStyleChosenInTheDialog) {
    struct Case {
        const char* what;
        const char* keys;
        std::vector<InputEntry> dialog;
        int style;
        const char* written;  // the style key afterwards, nullptr when not there
    } cases[] = {
        {"style 5 clicked", "iDoRevStyle=5\r\n", {Click(L"386"), Click(L"IDOK")}, 5, "iDoRevStyle_Pick=5"},
        {"the last choice offered first", "iDoRevStyle=5\r\niDoRevStyle_Pick=6\r\n", {Click(L"IDOK")}, 6,
         "iDoRevStyle_Pick=6"},
        {"a stored style other than 5 or 6 kept", "iDoRevStyle=6\r\niDoRevStyle_Pick=3\r\n", {Click(L"IDOK")}, 3,
         "iDoRevStyle_Pick=3"},
        {"cancelled: the settings' style", "iDoRevStyle=6\r\n", {Click(L"386"), Click(L"IDCANCEL")}, 6, nullptr},
    };
    double x = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new position each time: a sample where the last one was is no change.
        x += 10;
        // With no style key the main balloon gets style 1, which refuses the merge and so sends
        // the command on to the style dialog.
        const AcDbObjectId main = MainBalloon("");
        ASSERT_EQ(Block(main).iDoRevStyle, 1);
        // Written only after the main balloon exists, so the case's style applies to the hung
        // balloon alone.
        Settings(c.keys);
        // (24,10) lies on the shelf, 4 from its left end at (20,10) and 3 from its right end at
        // (27,10).
        std::vector<InputEntry> answers = {InputEntry::makeKeyword(L"P"), InputEntry::makePoint(24, 10)};
        // The queue is read in order, so the dialog's clicks must come after the pick and before
        // the move and point that end the drag.
        answers.insert(answers.end(), c.dialog.begin(), c.dialog.end());
        // The mouse brought to the position, as the user's would be.
        answers.push_back(InputEntry::makeCursorMove(x, 30));
        answers.push_back(InputEntry::makePoint(x, 30));
        const Result r = Call(answers);
        ASSERT_EQ(r.status, 5100);
        ASSERT_EQ(r.balloon, LastEntityId());
        ASSERT_NE(r.balloon, main) << "a balloon of style 1 takes no merge";
        const DoRevParam p = Block(r.balloon);
        EXPECT_EQ(p.iDoRevStyle, c.style);
        EXPECT_EQ(p.iArrow, 0) << "no arrowhead on another balloon";
        EXPECT_EQ(p.ptBase0, AcGePoint3d(27, 10, 0)) << "the nearer end of the shelf picked";
        // Style 6 keeps its shelf beside the leader start, on the side of the position.
        EXPECT_EQ(p.ptBase1, c.style == 6 ? AcGePoint3d(28, 10, 0) : AcGePoint3d(x, 30, 0));
        // The picked balloon still holds its one item, so hanging beside it did not count as a
        // merge.
        EXPECT_EQ(Block(main).iDoRevNums, 1);
        // Read after the call, because the command writes the key only on OK; the cancelled case
        // therefore expects no key at all.
        const std::string settings = SettingsText();
        if (c.written) EXPECT_NE(settings.find(c.written), std::string::npos) << settings;
        else EXPECT_EQ(settings.find("iDoRevStyle_Pick"), std::string::npos) << settings;
        // Leaves the drawing empty, so that the pick at (24,10) in the next case can't find a
        // balloon of this one.
        EraseAll();
    }
}

TEST_F(HungBalloonTest, ItemAddedToAPickedBalloonOfTheSameKind) {
    // Style 5 here and style 6 for the item below: the merge asks only that the picked balloon is
    // in the group, not that the two styles agree.
    const AcDbObjectId main = MainBalloon("iDoRevStyle=5\r\n", L"序号=1");
    ASSERT_EQ(std::wstring(Block(main).sDoRevDetail), L"{1|0||||}");
    // Counted with the main balloon already there, so a merge must leave the number unchanged and
    // a hung balloon must raise it by one.
    const int before = EntityCount();
    Settings("iDoRevStyle=6\r\nsDoRevDetail={1|0|A|||}\r\n");
    // (4,2) lies on the leader, which runs from (0,0) through (10,5). No dialog or drag answers
    // follow, since a merge needs neither.
    const Result merged = Call({InputEntry::makeKeyword(L"P"), InputEntry::makePoint(4, 2)});
    EXPECT_EQ(merged.status, 5100);
    EXPECT_EQ(merged.balloon, main) << "the name of the balloon merged into";
    EXPECT_EQ(EntityCount(), before) << "no new balloon";
    DoRevParam p = Block(main);
    EXPECT_EQ(std::wstring(p.sDoRevDetail), L"{1|0||||}{1|0|A|||}") << "appended without a separator";
    EXPECT_EQ(p.iDoRevNums, 2);
    // The merge writes back the balloon's own block with only text and count changed, so the
    // item's style 6 is dropped.
    EXPECT_EQ(p.iDoRevStyle, 5);

    // Another table name ("<标准>" is not "标准"): hung beside it instead.
    Settings("iDoRevStyle=6\r\nTableName=\xb1\xea\xd7\xbc\r\n");  // the settings file is GBK text
    // The refused merge opens the style dialog, hence the click on OK between the pick and the
    // drag.
    const Result hung = Call({InputEntry::makeKeyword(L"P"), InputEntry::makePoint(4, 2), Click(L"IDOK"),
                              InputEntry::makeCursorMove(-30, 20), InputEntry::makePoint(-30, 20)});
    EXPECT_EQ(hung.status, 5100);
    EXPECT_EQ(EntityCount(), before + 1);
    // Still 2 from the merge above: the refused item added nothing.
    EXPECT_EQ(Block(main).iDoRevNums, 2);
    p = Block(hung.balloon);
    EXPECT_EQ(std::wstring(p.sTableName), L"标准");
    // From (4,2) the end (0,0) is about 4.5 away and (10,5) about 6.7, so the leader starts at
    // (0,0).
    EXPECT_EQ(p.ptBase0, AcGePoint3d(0, 0, 0)) << "the start of the leader picked";
}

TEST_F(HungBalloonTest, AbandonedPicksAndPromptsGiveCancel) {
    // Style 6 makes the prompt offer P, which the pick cases need to get as far as the pick.
    Settings("iDoRevStyle=6\r\n");
    // Gives the pick something to hit that is no annotation, to tell that case from a pick on
    // empty space.
    Eval(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 10.0 0.0 0.0)))");
    struct Case {
        const char* what;
        std::vector<InputEntry> answers;
    } cases[] = {
        {"Enter at the leader start", {InputEntry::makeEnter()}},
        {"Esc at the leader start", {InputEntry::makeCancel()}},
        {"Enter at the pick", {InputEntry::makeKeyword(L"P"), InputEntry::makeEnter()}},
        {"a pick on nothing", {InputEntry::makeKeyword(L"P"), InputEntry::makePoint(500, 500)}},
        {"a pick on a line, not an annotation", {InputEntry::makeKeyword(L"P"), InputEntry::makePoint(5, 0)}},
        {"Esc at the position", {InputEntry::makePoint(0, 0), InputEntry::makeCancel()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = Call(c.answers);
        // One value for every way out, whether the start prompt, the pick or the drag was
        // abandoned.
        EXPECT_EQ(r.status, -5002);
        EXPECT_EQ(r.length, 1);
        EXPECT_EQ(EntityCount(), 1) << "the line alone";
    }
}

}  // namespace
