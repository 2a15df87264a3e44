// Host commands on a module's custom entity: COPY deep-clones it through its own filing,
// EXPLODE gives its primitives, MOVE and SCALE call its transformBy, and UNDO puts back
// erased and changed tags through its dwgInFields.
#include "testmodule/tag_module_fixture.h"

using namespace tagtest;

namespace {

// Runs host commands on tags through acedCommandS and checks the outcome in each entity's group
// list. run() serves the commands that take one object and two points; label() and setLabel() read
// and rewrite a tag's text through its list. The copy and undo tests also read the filer log,
// which shows that the module's own filing did the work and not just that the values came out
// right.
class TagCommandTest : public TagModuleTest {
protected:
    static int run(const wchar_t* command, const Name& tag, std::initializer_list<double> base,
                   std::initializer_list<double> second) {
        // Both points start at zero, so a list of two numbers leaves z at 0. A list may hold at
        // most three, the size of an ads_point.
        ads_point p1 = {0, 0, 0}, p2 = {0, 0, 0};
        std::copy(base.begin(), base.end(), p1);
        std::copy(second.begin(), second.end(), p2);
        return acedCommandS(RTSTR, command, RTENAME, tag.n, RTSTR, L"", RT3DPOINT, p1, RT3DPOINT, p2, RTNONE);
    }
    static std::wstring label(const Name& tag) { return get(tag)->text(1); }
    static void setLabel(const Name& tag, const wchar_t* text) {
        auto list = get(tag);
        for (resbuf* rb = list->get(); rb; rb = rb->rbnext) {
            // The first group 1 is the label and the second the note, so the loop stops after one
            // replacement and leaves the note alone.
            if (rb->restype != 1) continue;
            // The list owns its strings: the old one is released and the new one allocated with
            // the acut functions, so that the list can free it later.
            acutDelString(rb->resval.rstring);
            rb->resval.rstring = acutNewString(text);
            break;
        }
        // In a helper, ASSERT_EQ returns from the helper only; the calling test goes on.
        ASSERT_EQ(acdbEntMod(list->get()), RTNORM);
    }
};

TEST_F(TagCommandTest, CopyMakesAnIndependentDeepClone) {
    Name target = makeTag(0, 0, L"TARGET", 1.0);
    Name tag = makeTag(10, 10, L"ORIGINAL", 3.0, L"n", {target});
    // Empties the log of what making the two tags wrote, so the entries read below come from COPY.
    filerLog();
    ASSERT_EQ(run(L"_.COPY", tag, {10, 10, 0}, {40, 10, 0}), RTNORM);
    const std::vector<std::wstring> log = filerLog();
    EXPECT_TRUE(logged(log, L"out:6")) << "the original is filed out with the deep-clone filer";
    EXPECT_TRUE(logged(log, L"in:6")) << "the copy reads the clone filer's tape";

    std::vector<AcDbObjectId> tags = entitiesNamed(L"TESTTAG");
    // The target, the original and the copy. The copy is taken to be the last, which the id check
    // below confirms at least against the original.
    ASSERT_EQ(tags.size(), 3u);
    const Name copy = nameOf(tags.back());
    ASSERT_FALSE(copy.id() == tag.id());
    auto copied = get(copy);
    EXPECT_EQ(copied->text(1), L"ORIGINAL");
    // The displacement is (40, 10) - (10, 10) = (30, 0), added to the original's position (10,
    // 10).
    EXPECT_TRUE(copied->point(10).isEqualTo(AcGePoint3d(40, 10, 0))) << "the copy is moved by the displacement";
    EXPECT_DOUBLE_EQ(copied->real(40), 3.0);
    ASSERT_NE(copied->item(330, 1), nullptr);
    EXPECT_TRUE(ads_name_equal(copied->item(330, 1)->resval.rlname, target.n)) << "a soft link is not cloned";

    setLabel(copy, L"CHANGED");
    EXPECT_EQ(label(tag), L"ORIGINAL") << "changing the copy leaves the original";
    EXPECT_TRUE(get(tag)->point(10).isEqualTo(AcGePoint3d(10, 10, 0)));
}

TEST_F(TagCommandTest, ExplodeReplacesTheTagByACircleAndAText) {
    Name tag = makeTag(5, 5, L"EXP", 4.0);
    ASSERT_EQ(acedCommandS(RTSTR, L"_.EXPLODE", RTENAME, tag.n, RTSTR, L"", RTNONE), RTNORM);
    EXPECT_TRUE(entitiesNamed(L"TESTTAG").empty());
    std::vector<AcDbObjectId> circles = entitiesNamed(L"CIRCLE"), texts = entitiesNamed(L"TEXT");
    ASSERT_EQ(circles.size(), 1u);
    ASSERT_EQ(texts.size(), 1u);
    auto circle = get(nameOf(circles[0]));
    EXPECT_TRUE(circle->point(10).isEqualTo(AcGePoint3d(5, 5, 0)));
    EXPECT_DOUBLE_EQ(circle->real(40), 4.0);
    auto text = get(nameOf(texts[0]));
    EXPECT_EQ(text->text(1), L"EXP");
    // The text height is half the tag's radius: 4.0 gives 2.0.
    EXPECT_DOUBLE_EQ(text->real(40), 2.0);
}

TEST_F(TagCommandTest, MoveAndScaleCallTheModuleTransform) {
    struct Case {
        const char* what;
        std::function<int(const Name&)> command;
        AcGePoint3d position;
        double radius;
    };
    // Each case starts from a tag at (10, 10) with radius 2. MOVE adds (6, -1) - (1, 1) = (5, -2),
    // giving (15, 8); SCALE multiplies both position and radius by 3; ROTATE turns the tag about
    // its own position, so neither changes.
    const Case cases[] = {
        {"MOVE by (5, -2)", [](const Name& t) { return run(L"_.MOVE", t, {1, 1, 0}, {6, -1, 0}); }, {15, 8, 0}, 2.0},
        {"SCALE 3 about the origin",
         [](const Name& t) {
             ads_point base = {0, 0, 0};
             return acedCommandS(RTSTR, L"_.SCALE", RTENAME, t.n, RTSTR, L"", RT3DPOINT, base, RTREAL, 3.0, RTNONE);
         },
         {30, 30, 0}, 6.0},
        {"ROTATE 90 degrees about (10, 10)",
         [](const Name& t) {
             ads_point base = {10, 10, 0};
             return acedCommandS(RTSTR, L"_.ROTATE", RTENAME, t.n, RTSTR, L"", RT3DPOINT, base, RTREAL, 90.0, RTNONE);
         },
         {10, 10, 0}, 2.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Name tag = makeTag(10, 10, L"T", 2.0);
        ASSERT_EQ(k.command(tag), RTNORM);
        auto list = get(tag);
        EXPECT_TRUE(list->point(10).isEqualTo(k.position, AcGeTol())) << list->point(10).x << "," << list->point(10).y;
        EXPECT_NEAR(list->real(40), k.radius, 1e-9);
        // Takes the tag away, so the next case starts without it.
        acdbEntDel(tag.n);
    }
}

TEST_F(TagCommandTest, UndoRestoresAnErasedTag) {
    Name tag = makeTag(3, 4, L"KEEP", 2.0, L"note");
    auto before = get(tag);
    ASSERT_EQ(acedCommandS(RTSTR, L"_.ERASE", RTENAME, tag.n, RTSTR, L"", RTNONE), RTNORM);
    EXPECT_TRUE(entitiesNamed(L"TESTTAG").empty());
    ASSERT_EQ(acedCommandS(RTSTR, L"_.UNDO", RTSTR, L"1", RTNONE), RTNORM);
    ASSERT_EQ(entitiesNamed(L"TESTTAG").size(), 1u);
    // The name obtained before the erase is used again, so this also checks that undo brings back
    // the same entity and not a new one.
    auto after = get(tag);
    EXPECT_EQ(after->text(1), L"KEEP");
    EXPECT_EQ(after->text(1, 1), L"note");
    EXPECT_TRUE(after->point(10).isEqualTo(before->point(10)));
}

TEST_F(TagCommandTest, UndoOfAChangeRestoresTheOldLabelThroughTheModuleFiling) {
    Name tag = makeTag(3, 4, L"OLD", 2.0);
    // setLabel changes the entity through acdbEntMod and not through a command; the begin and end
    // marks make that change one group, which UNDO 1 takes back whole.
    acedCommandS(RTSTR, L"_.UNDO", RTSTR, L"_BE", RTNONE);
    setLabel(tag, L"NEW");
    acedCommandS(RTSTR, L"_.UNDO", RTSTR, L"_E", RTNONE);
    ASSERT_EQ(label(tag), L"NEW");
    // Drops the earlier entries, so that an "in:2" found below can only come from the undo.
    filerLog();
    ASSERT_EQ(acedCommandS(RTSTR, L"_.UNDO", RTSTR, L"1", RTNONE), RTNORM);
    EXPECT_EQ(label(tag), L"OLD");
    EXPECT_TRUE(logged(filerLog(), L"in:2")) << "the old state came back through dwgInFields on the undo filer";

    // A move through a command is undone the same way.
    ASSERT_EQ(run(L"_.MOVE", tag, {0, 0, 0}, {10, 0, 0}), RTNORM);
    // x goes from 3 to 3 + 10 = 13, and the undo below must bring it back to 3.
    EXPECT_TRUE(get(tag)->point(10).isEqualTo(AcGePoint3d(13, 4, 0)));
    ASSERT_EQ(acedCommandS(RTSTR, L"_.UNDO", RTSTR, L"1", RTNONE), RTNORM);
    EXPECT_TRUE(get(tag)->point(10).isEqualTo(AcGePoint3d(3, 4, 0)));
}

}  // namespace
