// acedEntSel, acedNEntSel and acedNEntSelP with picks from the input queue.
#include "ads/selection/entity_picks.h"

#include "ads/prompts.h"
#include "ads/selection/selection_test_fixture.h"
#include "db/entities/entities.h"
#include "mfc/win_messages.h"

namespace {

using EntityPicks = SelectionTest;

std::wstring groupText(AcDbObjectId id, int code) {
    ads_name n;
    acdbGetAdsName(n, id);
    resbuf* list = acdbEntGet(n);
    std::wstring text;
    for (resbuf* rb = list; rb; rb = rb->rbnext)
        if (rb->restype == code) text = rb->resval.rstring;
    acutRelRb(list);
    return text;
}

TEST_F(EntityPicks, EntSelPicksALineNearThePoint) {
    const AcDbObjectId a = line(0, 0, 10, 0);
    line(0, 5, 10, 5);
    queue(InputEntry::makePickAt(4, 0.2));
    ads_name picked;
    ads_point at;
    ASSERT_EQ(acedEntSel(L"\n选择直线:", picked, at), RTNORM);
    EXPECT_EQ(idOf(picked), a);
    EXPECT_DOUBLE_EQ(at[0], 4);
    EXPECT_DOUBLE_EQ(at[1], 0.2);
    EXPECT_NE(transcript().find(L"\n选择直线:"), std::wstring::npos);

    // A point typed as text picks there; a pick by handle names the entity.
    queue(InputEntry::makeText(L"6,0.1"));
    ASSERT_EQ(acedEntSel(nullptr, picked, at), RTNORM);
    EXPECT_EQ(idOf(picked), a);
    EXPECT_NE(transcript().find(L"Select object: "), std::wstring::npos);
    queue(InputEntry::makePickHandle(handleOf(a), 1, 2));
    ASSERT_EQ(acedEntSel(nullptr, picked, at), RTNORM);
    EXPECT_EQ(idOf(picked), a);
}

TEST_F(EntityPicks, EntSelFailuresAndKeywords) {
    addLayer(L"OFF", true, false);
    line(0, 0, 10, 0, L"OFF");
    ads_name picked;
    ads_point at;
    struct Case {
        InputEntry entry;
        int status;
        int errnoValue;
    };
    const Case cases[] = {
        {InputEntry::makePickAt(5, 0), RTERROR, 7},   // only an entity on a layer that is off
        {InputEntry::makePickAt(50, 50), RTERROR, 7}, // nothing there
        {InputEntry::makeEnter(), RTERROR, 52},
        {InputEntry::makeKeyPress(VK_RETURN), RTERROR, 52},
        {InputEntry::makeMouseButton(WM_RBUTTONDOWN, 5, 5), RTERROR, 52},  // the right button: Enter
        {InputEntry::makeCancel(), RTCAN, 0},
    };
    for (const Case& c : cases) {
        hostSetVarInt(L"ERRNO", 0);
        queue(c.entry);
        EXPECT_EQ(acedEntSel(nullptr, picked, at), c.status);
        EXPECT_EQ(hostGetVarInt(L"ERRNO"), c.errnoValue);
    }

    acedInitGet(0, L"Undo eXit");
    queue(InputEntry::makeText(L"x"));
    ASSERT_EQ(acedEntSel(nullptr, picked, at), RTKWORD);
    ACHAR keyword[32];
    ASSERT_EQ(acedGetInput(keyword), RTNORM);
    EXPECT_STREQ(keyword, L"eXit");

    // Enter refused with no-null: asked again.
    const AcDbObjectId b = line(0, 20, 10, 20);
    acedInitGet(1, nullptr);
    queue(InputEntry::makeEnter());
    queue(InputEntry::makePickAt(5, 20));
    ASSERT_EQ(acedEntSel(nullptr, picked, at), RTNORM);
    EXPECT_EQ(idOf(picked), b);
}

TEST_F(EntityPicks, EntSelTakesABlockReferenceWhole) {
    defineBlock(L"FRAME", {{0, 0, 10, 0}, {0, 0, 0, 10}});
    const AcDbObjectId ref = insert(L"FRAME", 50, 50);
    queue(InputEntry::makePickAt(55, 50.1));
    ads_name picked;
    ads_point at;
    ASSERT_EQ(acedEntSel(nullptr, picked, at), RTNORM);
    EXPECT_EQ(idOf(picked), ref);
}

TEST_F(EntityPicks, NestedPickGivesTheBlockEntityItsTransformAndItsReference) {
    defineBlock(L"FRAME", {{0, 0, 10, 0}, {0, 0, 0, 10}});
    // Rotated a quarter turn and scaled twice: the block's X axis line runs from (50, 50)
    // up to (50, 70), its Y axis line from (50, 50) left to (30, 50).
    const AcDbObjectId ref = insert(L"FRAME", 50, 50, 2.0, 1.5707963267948966);
    queue(InputEntry::makePickAt(50.1, 60));
    ads_name picked;
    ads_point at;
    ads_matrix xform;
    resbuf* refstk = nullptr;
    ASSERT_EQ(acedNEntSelP(nullptr, picked, at, 0, xform, &refstk), RTNORM);
    AcDbObjectId pickedId = idOf(picked);
    EXPECT_NE(pickedId, ref);
    EXPECT_EQ(groupText(pickedId, 0), L"LINE");
    // The picked line is the block's X axis line in block coordinates.
    AcDbLine* l = nullptr;
    ASSERT_EQ(acdbOpenObject(l, pickedId, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(l->endPoint().isEqualTo(AcGePoint3d(10, 0, 0)));
    l->close();
    const double expected[4][4] = {{0, -2, 0, 50}, {2, 0, 0, 50}, {0, 0, 2, 0}, {0, 0, 0, 1}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(xform[r][c], expected[r][c], 1e-9) << r << "," << c;
    ASSERT_NE(refstk, nullptr);
    EXPECT_EQ(refstk->restype, RTENAME);
    EXPECT_EQ(idOf(refstk->resval.rlname), ref);
    EXPECT_EQ(refstk->rbnext, nullptr);
    acutRelRb(refstk);

    // The same pick as four rows: the block's axes in the world, then its origin.
    queue(InputEntry::makePickAt(50.1, 60));
    ads_point rows[4];
    ASSERT_EQ(acedNEntSel(nullptr, picked, at, rows, nullptr), RTNORM);
    const double expectedRows[4][3] = {{0, 2, 0}, {-2, 0, 0}, {0, 0, 2}, {50, 50, 0}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(rows[r][c], expectedRows[r][c], 1e-9) << r << "," << c;
}

TEST_F(EntityPicks, NestedPickThroughTwoLevelsListsInnermostReferenceFirst) {
    defineBlock(L"INNER", {{0, 0, 10, 0}});
    defineBlock(L"OUTER", {{0, 30, 10, 30}}, {L"INNER"}, {{5, 5}});
    const AcDbObjectId outer = insert(L"OUTER", 20, 20);
    const double at[3] = {30, 25.1, 0};  // on INNER's line, now from (25, 25) to (35, 25)
    ads_point point = {at[0], at[1], at[2]};
    ads_name picked;
    ads_matrix xform;
    resbuf* refstk = nullptr;
    ASSERT_EQ(acedNEntSelP(nullptr, picked, point, 1, xform, &refstk), RTNORM);  // no prompt
    EXPECT_TRUE(currentInputQueue().empty());
    EXPECT_EQ(transcript().find(L"Select object"), std::wstring::npos);
    EXPECT_EQ(groupText(idOf(picked), 0), L"LINE");
    EXPECT_NEAR(xform[0][3], 25, 1e-9);
    EXPECT_NEAR(xform[1][3], 25, 1e-9);
    ASSERT_NE(refstk, nullptr);
    ASSERT_NE(refstk->rbnext, nullptr);
    EXPECT_EQ(groupText(idOf(refstk->resval.rlname), 2), L"INNER");
    EXPECT_EQ(idOf(refstk->rbnext->resval.rlname), outer);
    EXPECT_EQ(refstk->rbnext->rbnext, nullptr);
    acutRelRb(refstk);

    // A plain entity of the space: the identity and no references.
    const AcDbObjectId plain = line(0, 90, 10, 90);
    ads_point onPlain = {5, 90, 0};
    refstk = reinterpret_cast<resbuf*>(1);
    ASSERT_EQ(acedNEntSelP(nullptr, picked, onPlain, 1, xform, &refstk), RTNORM);
    EXPECT_EQ(idOf(picked), plain);
    EXPECT_EQ(refstk, nullptr);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(xform[r][c], r == c ? 1.0 : 0.0);

    ads_point nowhere = {70, 70, 0};
    EXPECT_EQ(acedNEntSelP(nullptr, picked, nowhere, 1, xform, &refstk), RTERROR);
}

}  // namespace
