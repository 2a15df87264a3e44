// A custom entity defined in a dlopen'ed module, seen through the host's C interface as
// a built-in entity is: its class in the class dictionary, its entity list made by its
// own dxfOutFields, changes through acdbEntMod, selection filters on its groups, and the
// host's grips and object snap calling into the module.
#include "testmodule/tag_module_fixture.h"

#include "ads/input_queue.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/object_snap.h"
#include "db/entities/text.h"

using namespace tagtest;

namespace {

// Each test makes tags through the fixture's makeTag, then looks at them only through host calls:
// entity lists, selection sets, picks, grips and snaps. Expected numbers follow from the centre
// and radius given to makeTag. Objects a test opens itself are closed before the host is asked to
// read them again.
class TagEntityListTest : public TagModuleTest {};

TEST_F(TagEntityListTest, ModuleRegistersItsClassWithDxfAndApplicationNames) {
    AcRxClass* cls = acrxFindClass(L"CTestTagEntity");
    ASSERT_NE(cls, nullptr);
    EXPECT_STREQ(cls->dxfName(), L"TESTTAG");
    EXPECT_STREQ(cls->appName(), L"TestTagApp");
    EXPECT_EQ(cls->proxyFlags(), 1 | 32 | 128);
    EXPECT_TRUE(cls->isDerivedFrom(AcDbEntity::desc()));

    Name tag = makeTag(10, 20, L"A1", 5.0);
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, tag.id(), AcDb::kForRead), Acad::eOk) << "the module's object opens as an entity";
    // The same class object, not just an equal name: the dictionary entry and the entity's own isA
    // must lead to one descriptor.
    EXPECT_EQ(e->isA(), cls);
    EXPECT_TRUE(e->isKindOf(AcDbEntity::desc()));
    EXPECT_EQ(e->ownerId(), db->modelSpaceId());
    e->close();
}

TEST_F(TagEntityListTest, EntityListCarriesTheModuleGroups) {
    // The target is made first because the second tag needs its name to link to.
    Name target = makeTag(0, 0, L"TARGET", 1.0);
    Name tag = makeTag(10, 20, L"A1", 5.0, L"second text", {target});
    auto list = get(tag);
    ASSERT_TRUE(list->valid());
    EXPECT_EQ(list->text(0), L"TESTTAG");
    // The order matters: the base class writes its subclass marker and groups before the tag adds
    // its own.
    EXPECT_EQ(list->texts(100), (std::vector<std::wstring>{L"AcDbEntity", L"CTestTagEntity"}));
    EXPECT_EQ(list->text(8), L"0");
    EXPECT_EQ(list->text(1), L"A1") << "the label is the first group 1";
    // The second argument counts occurrences from zero, so this is the second group 1, the note.
    EXPECT_EQ(list->text(1, 1), L"second text");
    EXPECT_TRUE(list->point(10).isEqualTo(AcGePoint3d(10, 20, 0)));
    EXPECT_DOUBLE_EQ(list->real(40), 5.0);
    ASSERT_NE(list->item(90), nullptr);
    EXPECT_EQ(list->item(90)->resval.rlong, 1);
    const resbuf* link = list->item(330, 1);  // the first 330 is the owner
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(ads_name_equal(link->resval.rlname, target.n)) << "a link reads back as the linked entity's name";
}

TEST_F(TagEntityListTest, EntModChangesLabelPositionAndRadius) {
    Name tag = makeTag(10, 20, L"A1", 5.0, L"note");
    auto list = get(tag);
    for (resbuf* rb = list->get(); rb; rb = rb->rbnext) {
        // Group 1 occurs twice, so the value is compared as well; testing the code alone would
        // overwrite the note too.
        if (rb->restype == 1 && std::wstring(rb->resval.rstring) == L"A1") {
            // The list owns its strings. The old one is released first, and the new one comes from
            // acutNewString so that it can be released along with the list.
            acutDelString(rb->resval.rstring);
            rb->resval.rstring = acutNewString(L"B2");
        } else if (rb->restype == 10) {
            // Only x is edited; y keeps its 20, hence the expected point (30, 20, 0).
            rb->resval.rpoint[0] = 30;
        } else if (rb->restype == 40) {
            rb->resval.rreal = 7.5;
        }
    }
    ASSERT_EQ(acdbEntMod(list->get()), RTNORM);
    auto changed = get(tag);
    EXPECT_EQ(changed->text(1), L"B2");
    EXPECT_EQ(changed->text(1, 1), L"note") << "the second group 1 stays the note";
    EXPECT_TRUE(changed->point(10).isEqualTo(AcGePoint3d(30, 20, 0)));
    EXPECT_DOUBLE_EQ(changed->real(40), 7.5);

    // A list the entity refuses (a radius of zero) changes nothing.
    for (resbuf* rb = changed->get(); rb; rb = rb->rbnext)
        if (rb->restype == 40) rb->resval.rreal = 0.0;
    EXPECT_EQ(acdbEntMod(changed->get()), RTERROR);
    // Read afresh from the database, since the list in hand now holds the refused zero.
    EXPECT_DOUBLE_EQ(get(tag)->real(40), 7.5);
}

TEST_F(TagEntityListTest, SelectionFiltersSeeTheModuleGroups) {
    Name a = makeTag(0, 0, L"ALPHA", 2.0, L"zulu");
    // The notes are decoys: this one begins with "alpha" though the label does not, so a filter
    // that looked at later group 1 values could pick the wrong tags.
    Name b = makeTag(10, 0, L"BRAVO", 2.0, L"alpha note");
    Name c = makeTag(20, 0, L"CHARLIE", 4.0);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* text = new AcDbText(AcGePoint3d(0, 30, 0), L"ABLE", AcDbObjectId::kNull, 2.5, 0.0);
    text->setDatabaseDefaults(db);
    AcDbObjectId textId;
    // Once appended, the text belongs to the database, so it is closed and not deleted. The space
    // is closed too, as it could not be read by the selection while open for write.
    ASSERT_EQ(space->appendAcDbEntity(textId, text), Acad::eOk);
    text->close();
    space->close();
    const Name t = nameOf(textId);

    struct Case {
        const char* what;
        resbuf* filter;
        std::vector<const Name*> expected;
    };
    // With "*L*" ALPHA, ABLE and CHARLIE match, and BRAVO does not although its note has an l. In
    // the radius case only CHARLIE's 4.0 exceeds 3.0; the text's group 40 is its height, 2.5.
    const Case cases[] = {
        {"by DXF name", acutBuildList(RTDXF0, L"TESTTAG", 0), {&a, &b, &c}},
        {"label pattern, built-in TEXT too; a later group 1 is not looked at", acutBuildList(1, L"A*", 0), {&a, &t}},
        {"name and label", acutBuildList(RTDXF0, L"TESTTAG", 1, L"B*,C*", 0), {&b, &c}},
        {"radius compared", acutBuildList(-4, L">", 40, 3.0, 0), {&c}},
        {"name list with a built-in kind", acutBuildList(RTDXF0, L"TEXT,TESTTAG", 1, L"*L*", 0), {&a, &t, &c}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ads_name ss;
        ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, k.filter, ss), RTNORM);
        int32_t length = 0;
        acedSSLength(ss, &length);
        // An equal count together with the membership checks below proves that the set is exactly
        // the expected one, with no extra entity.
        EXPECT_EQ(length, static_cast<int32_t>(k.expected.size()));
        for (const Name* n : k.expected) EXPECT_EQ(acedSSMemb(n->n, ss), RTNORM);
        acedSSFree(ss);
        acutRelRb(k.filter);
    }
}

TEST_F(TagEntityListTest, PicksAndWindowsSelectTheTagByItsGraphics) {
    Name tag = makeTag(40, 50, L"PICK", 6.0);
    // Queued before acedEntSel, which takes it as the answer to its prompt. The point is the
    // circle's rightmost one, 40 + 6 = 46.
    currentInputQueue().push(InputEntry::makePickAt(46.0, 50.0));
    ads_name picked;
    ads_point at;
    ASSERT_EQ(acedEntSel(L"\nSelect object: ", picked, at), RTNORM) << "a pick on the circle";
    EXPECT_TRUE(ads_name_equal(picked, tag.n));

    struct Case {
        const char* what;
        const wchar_t* mode;
        ads_point from, to;
        int expected;
    };
    // The circle spans x 34 to 46 and y 44 to 56. The second window starts at x 38 and so cuts it.
    // The last box lies within 4.5 units of the centre, inside the radius of 6, and above the
    // label, whose text is 3 high from y 48.5.
    const Case cases[] = {
        {"window around the circle", L"W", {33, 43, 0}, {47, 57, 0}, 1},
        {"window cutting the circle", L"W", {38, 43, 0}, {47, 57, 0}, 0},
        {"crossing through the circle", L"C", {45, 49, 0}, {47, 51, 0}, 1},
        {"crossing inside the circle, off its lines", L"C", {38, 53, 0}, {39, 54, 0}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ads_name ss;
        // Stays zero when acedSSGet finds nothing and does not return RTNORM, which is what the
        // cases expecting 0 rely on.
        int32_t length = 0;
        if (acedSSGet(k.mode, k.from, k.to, nullptr, ss) == RTNORM) {
            acedSSLength(ss, &length);
            acedSSFree(ss);
        }
        EXPECT_EQ(length, k.expected);
    }
}

TEST_F(TagEntityListTest, HostGripsAndObjectSnapUseTheModuleEntity) {
    Name tag = makeTag(40, 50, L"G", 6.0);
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, tag.id(), AcDb::kForRead), Acad::eOk);
    AcGePoint3dArray grips;
    AcDbIntArray modes, ids;
    EXPECT_EQ(e->getGripPoints(grips, modes, ids), Acad::eOk);
    ASSERT_EQ(grips.length(), 1);
    EXPECT_TRUE(grips[0].isEqualTo(AcGePoint3d(40, 50, 0)));
    AcDbExtents box;
    EXPECT_EQ(e->getGeomExtents(box), Acad::eOk) << "extents come from the module's drawing";
    // 40 - 6 = 34 on the left, and 50 + 6 = 56 at the top.
    EXPECT_NEAR(box.minPoint().x, 34.0, 1e-6);
    EXPECT_NEAR(box.maxPoint().y, 56.0, 1e-6);
    e->close();

    // A pick on the circle snaps to its centre.
    ads_point near = {46.0, 50.0, 0.0}, snapped = {0, 0, 0};
    // The result must be the centre (40, 50), not the picked point on the circle, so the module's
    // own snap point has to get through.
    ASSERT_EQ(acedOsnap(near, L"_cen", snapped), RTNORM);
    EXPECT_NEAR(snapped[0], 40.0, 1e-9);
    EXPECT_NEAR(snapped[1], 50.0, 1e-9);

    // Moving the centre grip moves the tag.
    ASSERT_EQ(acdbOpenObject(e, tag.id(), AcDb::kForWrite), Acad::eOk);
    AcDbIntArray indices;
    // The index of the centre in the grips array read above.
    indices.append(0);
    EXPECT_EQ(e->moveGripPointsAt(indices, AcGeVector3d(5, 0, 0)), Acad::eOk);
    // Closed before get reads the list, so the moved centre, 40 + 5 = 45, is seen through a fresh
    // read.
    e->close();
    EXPECT_TRUE(get(tag)->point(10).isEqualTo(AcGePoint3d(45, 50, 0)));
}

}  // namespace
