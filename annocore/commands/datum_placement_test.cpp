// zrv_CreateJiZhun and DragJZBZ through LISP with the module loaded: the settings section
// "JiZhun" (lengths at the drawing scale, the line values that are not scaled by default),
// the walk over the optional arguments, the face across the leader; the face picked with
// the face-following drag, the symbol dragged out from it, the temporary symbol gone, and
// the statuses of an abandoned face pick or position.
#include "annocore/commands/datum_placement.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/entity/placement_jig.h"
#include "db/entlist/entity_lists.h"
#include "ed/transcript.h"
#include "ed/virtual_view.h"
#include "lisp/lisp_engine.h"

namespace {

// Checks the datum symbol through its settings reader and its two LISP functions, comparing the
// parameter block read back from the resulting entity. Each test first writes its own settings
// section, since the block takes its start values from there. A created symbol is found by the
// entity name that LISP returns, a dragged one by being the last entity in the drawing. The drag
// tests hand over their cursor moves and answers in advance, in the order the prompts use them,
// and count annotations to see whether a temporary symbol stayed behind.
class DatumPlacementTest : public dimtest::DimEntityTest {
protected:
    void SetUp() override {
        DimEntityTest::SetUp();
        // At scale 1 a length from the settings comes back as written, so the Height=5 of the
        // creation test is expected as 5.
        Eval(L"(setq zidur_scale 1.0)");
        ResetPlacementSamplerState();
        hostSetView(50, 0, 200);
    }
    // The section header is supplied here, so a test passes just its key lines, each ended by CR
    // LF.
    void Settings(const std::string& section) { writeFile(userData() / "ZRVKavel.ini", "[JiZhun]\r\n" + section); }
    // The symbol made by the call, or null when LISP got nil.
    static AcDbObjectId Create(const std::wstring& call) {
        resbuf* value = nullptr;
        EXPECT_EQ(lispEvaluate(call, &value), RTNORM);
        AcDbObjectId id;
        // A made symbol comes back in a list, so its name sits in the node after RTLB. Nil or any
        // other result fails one of the two type checks and leaves the id null.
        const resbuf* item = value && value->restype == RTLB ? value->rbnext : nullptr;
        if (item && item->restype == RTENAME) acdbGetObjectId(id, item->resval.rlname);
        // Released after the id is taken, because the entity name lies inside this buffer chain.
        acutRelRb(value);
        return id;
    }
    static JiZhunParam Block(AcDbObjectId id) {
        return ParamOf(id, &CZRVDimEntity::GetJiZhunParam);
    }
};

InputEntry Move(double x, double y) { return InputEntry::makeCursorMove(x, y); }
// Not the same answer as makePoint: at the face prompt a click picks the face, while a typed point
// ends the call with 5000.
InputEntry Click(double x, double y) { return InputEntry::makePickAt(x, y); }

}  // namespace

TEST_F(DatumPlacementTest, SettingsScaleTheLengthsAndLeaveTheLineValuesUnscaledByDefault) {
    Eval(L"(setq zidur_scale 2.0)");
    Settings("Shape=3\r\nText=Q\r\n");
    JiZhunParam p = JiZhunDefaults(2.0, false);
    EXPECT_EQ(p.iShape, 1) << "the creating function takes the shape from its arguments";
    EXPECT_EQ(p.sText, L"");
    EXPECT_EQ(p.dHeight, 20);
    EXPECT_EQ(p.dDiameter, 20);
    EXPECT_EQ(p.dTxtHeight, 6);
    EXPECT_EQ(p.dArrowSize, 6);
    // These two defaults stay as they are at scale 2, but a value read from the file is scaled
    // like the other lengths: further down LinThick=1 comes back as 2 and LinOffset=2 as 4.
    EXPECT_EQ(p.dLinThick, 1);
    EXPECT_EQ(p.dLinOffset, 0.5);
    EXPECT_EQ(p.dLinWidth, 20);
    EXPECT_EQ(p.dDrawScale, 2);
    // -1 stands until a face is known; the tests below find 0 for a straight face and 1 for a
    // circle.
    EXPECT_EQ(p.iFaceType, -1);
    EXPECT_EQ(p.sTextStyle, L"standard");
    p = JiZhunDefaults(2.0, true);
    EXPECT_EQ(p.iShape, 3);
    EXPECT_EQ(p.sText, L"Q");

    Settings("Height=4\r\nLinThick=1\r\nLinOffset=2\r\nColor=5\r\nTxtHeight=abc\r\n");
    p = JiZhunDefaults(2.0, true);
    EXPECT_EQ(p.dHeight, 8);
    EXPECT_EQ(p.dLinWidth, 8) << "the height sets the line width too";
    EXPECT_EQ(p.dLinThick, 2);
    EXPECT_EQ(p.dLinOffset, 4);
    // A colour index is not a length, so it stays 5 at scale 2.
    EXPECT_EQ(p.iColor, 5);
    EXPECT_EQ(p.dTxtHeight, 6) << "a value that is no number keeps the default";
    Settings("Height=4\r\nLinWidth=1.5\r\n");
    // 1.5 times the scale 2 gives 3, where Height alone would have left 8.
    EXPECT_EQ(JiZhunDefaults(2.0, true).dLinWidth, 3) << "LinWidth read after Height wins";
}

TEST_F(DatumPlacementTest, CreatedSymbolsTakeTheirArgumentsInTurn) {
    Settings("Height=5\r\n");
    // The rows end the walk over the arguments at different places. In the third the number 4
    // stands where the second text belongs and is not taken as the shape, which stays 1. In the
    // fourth 70000 does not fit a 16-bit integer, and the shape stays 1 as well.
    struct Case {
        const wchar_t* call;
        AcGePoint3d end;
        const wchar_t* text;
        const wchar_t* subText;
        int shape;
    } cases[] = {
        {L"(zrv_CreateJiZhun '(100 0) '(100 20) \"A\" \"\" 3)", {100, 20, 0}, L"A", L"", 3},
        {L"(zrv_CreateJiZhun '(100 0) \"B\")", {100, 0, 0}, L"B", L"", 1},
        {L"(zrv_CreateJiZhun '(100 0) '(100 20) \"C\" 4)", {100, 20, 0}, L"C", L"", 1},
        {L"(zrv_CreateJiZhun '(100 0) '(100 20) \"D\" \"E\" 70000)", {100, 20, 0}, L"D", L"E", 1},
        {L"(zrv_CreateJiZhun '(100 0))", {100, 0, 0}, L"", L"", 1},
    };
    for (const Case& c : cases) {
        const JiZhunParam p = Block(Create(c.call));
        EXPECT_TRUE(p.ptBase0.isEqualTo({100, 0, 0}));
        EXPECT_TRUE(p.ptBase1.isEqualTo(c.end));
        // The middle point lies half way along the leader: (100, 10) for an end at (100, 20), and
        // the foot itself when the end was left out.
        EXPECT_TRUE(p.ptBase2.isEqualTo(AcGePoint3d(100, c.end.y / 2, 0)));
        EXPECT_EQ(p.sText, c.text);
        EXPECT_EQ(p.sSubText, c.subText);
        EXPECT_EQ(p.iShape, c.shape);
        EXPECT_EQ(p.iFaceType, 0);
        EXPECT_EQ(p.dHeight, 5);
    }
    // The face lies across the leader, 10 units each way; with one point it collapses.
    JiZhunParam p = Block(Create(L"(zrv_CreateJiZhun '(100 0) '(100 20))"));
    // The leader runs along +Y from (100, 0), so the face runs along X through the foot, from 100
    // + 10 to 100 - 10. Its start lies to the right of the leader's direction.
    EXPECT_TRUE(p.ptFaceStart.isEqualTo({110, 0, 0}));
    EXPECT_TRUE(p.ptFaceEnd.isEqualTo({90, 0, 0}));
    p = Block(Create(L"(zrv_CreateJiZhun '(100 0))"));
    EXPECT_TRUE(p.ptFaceStart.isEqualTo({100, 0, 0}) && p.ptFaceEnd.isEqualTo({100, 0, 0}));

    const int before = EntityCount();
    // Drops the output so far. Each takeNew below then sees just what the call before it printed,
    // which the check for a missing message depends on.
    currentTranscript().takeNew();
    EXPECT_TRUE(Create(L"(zrv_CreateJiZhun)").isNull());
    EXPECT_NE(currentTranscript().takeNew().find(L"\n无参数"), std::wstring::npos);
    // A text in the place of the first point gives nil without a word, unlike a call with no
    // arguments.
    EXPECT_TRUE(Create(L"(zrv_CreateJiZhun \"A\" '(100 0))").isNull());
    EXPECT_EQ(currentTranscript().takeNew().find(L"无参数"), std::wstring::npos) << "no message";
    EXPECT_EQ(EntityCount(), before);
}

TEST_F(DatumPlacementTest, TheDraggedSymbolStandsOnTheClickedFace) {
    Settings("Height=10\r\nText=A\r\n");
    Make(L"'((0 . \"LINE\") (10 0.0 0.0 0.0) (11 100.0 0.0 0.0))");
    Make(L"'((0 . \"CIRCLE\") (10 0.0 60.0 0.0) (40 . 10.0))");
    // Counted once for the whole test, so the second drag is expected to bring the total to two
    // more, not one.
    const int before = Annotations();

    // Two moves end the first pass at the line, the click picks it; then the position.
    ASSERT_EQ(Status(L"(DragJZBZ)",
                     {Move(51, 1), Move(50, 0), Click(50, 0), Move(70, 20), InputEntry::makePoint(60, 30)}),
              5100);
    // The drag returns a status and no entity name, so the placed symbol is taken as the last
    // entity.
    JiZhunParam p = Block(LastEntityId());
    EXPECT_EQ(p.sText, L"A");
    EXPECT_EQ(p.iFaceType, 0);
    EXPECT_TRUE(p.ptFaceStart.isEqualTo({0, 0, 0}) && p.ptFaceEnd.isEqualTo({100, 0, 0}));
    EXPECT_TRUE(p.ptBase0.isEqualTo({60, 0, 0})) << "the foot on the face nearest the cursor";
    EXPECT_TRUE(p.ptBase1.isEqualTo({60, 30, 0}));
    // Half way between the foot (60, 0) and the given position (60, 30).
    EXPECT_TRUE(p.ptBase2.isEqualTo({60, 15, 0}));
    EXPECT_EQ(Annotations(), before + 1) << "the temporary symbol is gone";

    // On a circle the foot stays on the circle, on the ray to the cursor.
    ASSERT_EQ(Status(L"(DragJZBZ)", {Move(11, 60), Move(10, 60), Click(10, 60), InputEntry::makePoint(40, 60)}),
              5100);
    p = Block(LastEntityId());
    EXPECT_EQ(p.iFaceType, 1);
    EXPECT_TRUE(p.ptFaceCenter.isEqualTo({0, 60, 0}));
    // The ray from the centre (0, 60) to the cursor (40, 60) runs along +X, so the radius 10 puts
    // the foot at (10, 60).
    EXPECT_TRUE(p.ptBase0.isEqualTo({10, 60, 0}));
    EXPECT_TRUE(p.ptBase1.isEqualTo({40, 60, 0}));
    EXPECT_EQ(Annotations(), before + 2);
}

TEST_F(DatumPlacementTest, AnAbandonedFacePickOrPositionLeavesNothing) {
    Settings("");
    Make(L"'((0 . \"LINE\") (10 0.0 0.0 0.0) (11 100.0 0.0 0.0))");
    const int before = Annotations();
    // Giving up before a face is chosen yields 5000; once the click has picked the line, giving up
    // the position yields -5002.
    struct Case {
        const char* what;
        std::vector<InputEntry> answers;
        int status;
    } cases[] = {
        {"Esc at the face", {Move(51, 1), InputEntry::makeCancel()}, 5000},
        {"Enter at the face", {InputEntry::makeEnter()}, 5000},
        {"a typed point at the face", {Move(51, 1), Move(50, 0), InputEntry::makePoint(50, 0)}, 5000},
        {"Esc at the position", {Move(51, 1), Move(50, 0), Click(50, 0), InputEntry::makeCancel()}, -5002},
    };
    for (const Case& c : cases) {
        // An abandoned call may leave answers unread, and these would otherwise reach the prompts
        // of the next case.
        currentInputQueue().clear();
        for (const InputEntry& e : c.answers) currentInputQueue().push(e);
        resbuf* value = nullptr;
        ASSERT_EQ(lispEvaluate(L"(DragJZBZ)", &value), RTNORM);
        // The status is read from the second node, so the test stops here if the result has none.
        ASSERT_TRUE(value && value->rbnext);
        EXPECT_EQ(value->rbnext->resval.rint, c.status) << c.what;
        acutRelRb(value);
        EXPECT_EQ(Annotations(), before) << c.what;
    }
}
