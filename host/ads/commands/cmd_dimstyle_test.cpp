// Dimension styles and overrides through commands: DIMSTYLE Save and Restore with the DIM*
// variables, DIMOVERRIDE, DIMTEDIT, variables set in the DIM mode, ROTated and CONtinue,
// arrowhead kinds, COPY and entity lists made by hand.
#include <cmath>

#include "ads/commands/command_test_fixture.h"
#include "db/db_stub.h"
#include "db/dims/dims.h"

namespace {

// Fixture for the tests below: one helper draws a dimension through the command line, the other
// counts what its block is made of.
class DimStyles : public CommandTest {
public:
    // Measures from (0,0) to (length,0) with the dimension line at y = 10; several expected
    // positions below rest on that 10. Each "non" turns off object snap for the next point, so
    // existing geometry cannot pull it away. The result is the last dimension in the drawing,
    // which is the new one.
    AcDbObjectId horizontal(double length, const wchar_t* text = L"") {
        const double a[3] = {0, 0, 0}, b[3] = {length, 0, 0}, at[3] = {length / 2, 10, 0};
        EXPECT_EQ(acedCommandS(RTSTR, L"_DIM1", RTSTR, L"hor", RTSTR, L"non", RT3DPOINT, a, RTSTR, L"non", RT3DPOINT, b,
                               RTSTR, L"non", RT3DPOINT, at, RTSTR, text, RTNONE),
                  RTNORM);
        return entitiesOf<AcDbDimension>().back();
    }
    // Counts of the block's entities by class name.
    std::map<std::wstring, int> blockKinds(AcDbObjectId dimId) {
        std::map<std::wstring, int> kinds;
        inspect<AcDbDimension>(dimId, [&](AcDbDimension* dim) {
            AcDbBlockTableRecord* block = nullptr;
            // A failed assertion leaves only the lambda. The map then stays empty and the caller's
            // comparison fails.
            ASSERT_EQ(acdbOpenObject(block, dim->dimBlockId(), AcDb::kForRead), Acad::eOk);
            for (const AcDbObjectId& id : block->hostEntityIds())
                if (!id.isErased()) ++kinds[id.objectClass()->name()];
            block->close();
        });
        return kinds;
    }
};

TEST_F(DimStyles, SaveKeepsTheVariablesAndRestoreBringsThemBack) {
    // Both values differ from those of Standard, 2.5 and 1, so the later restores show a visible
    // change in each direction.
    hostSetVarReal(L"DIMASZ", 3.5);
    hostSetVarInt(L"DIMTAD", 0);
    ASSERT_EQ(acedCommandS(RTSTR, L"Dimstyle", RTSTR, L"s", RTSTR, L"GB", RTNONE), RTNORM);
    EXPECT_EQ(hostGetVarString(L"DIMSTYLE"), L"GB");
    // A dimension made now has no overrides: the style holds every value.
    const AcDbObjectId first = horizontal(20);
    inspect<AcDbDimension>(first, [](AcDbDimension* d) {
        EXPECT_TRUE(d->dimOverrides().empty());
        EXPECT_DOUBLE_EQ(d->dimVars().dimasz(), 3.5);
    });
    ASSERT_EQ(acedCommandS(RTSTR, L"Dimstyle", RTSTR, L"r", RTSTR, L"Standard", RTNONE), RTNORM);
    EXPECT_DOUBLE_EQ(hostGetVarReal(L"DIMASZ"), 2.5);
    EXPECT_EQ(hostGetVarInt(L"DIMTAD"), 1);
    // The lower case name has to find the style saved as "GB".
    ASSERT_EQ(acedCommandS(RTSTR, L"Dimstyle", RTSTR, L"r", RTSTR, L"gb", RTNONE), RTNORM);
    EXPECT_DOUBLE_EQ(hostGetVarReal(L"DIMASZ"), 3.5);
    // Saving over an existing name asks first.
    hostSetVarReal(L"DIMLFAC", 2.0);
    // The Y answers the redefine question, and all four strings must have been taken by the
    // command.
    ASSERT_EQ(acedCommandS(RTSTR, L"Dimstyle", RTSTR, L"s", RTSTR, L"GB", RTSTR, L"Y", RTNONE), RTNORM);
    EXPECT_EQ(lastRun().tokens.size(), 4u);
    inspect<AcDbDimension>(first, [](AcDbDimension* d) {
        // The dimension was made before the style was redefined and has no overrides, so it picks
        // up the new factor: 20 * 2.0 is shown as 40.
        EXPECT_DOUBLE_EQ(d->dimVars().dimlfac(), 2.0);
        EXPECT_EQ(d->shownText(), L"40");
    });
    inspect<AcDbDimension>(first, [](AcDbDimension* d) {
        AcDbBlockTableRecord* block = nullptr;
        ASSERT_EQ(acdbOpenObject(block, d->dimBlockId(), AcDb::kForRead), Acad::eOk);
        for (const AcDbObjectId& id : block->hostEntityIds()) {
            if (auto* text = AcDbMText::cast(id.stub()->object()); text && !id.isErased()) {
                EXPECT_EQ(text->contentsString(), L"\\A1;40");  // the block was built again
            }
        }
        block->close();
    });
    ads_name n;
    name(first, n);
    resbuf* list = acdbEntGet(n);
    for (resbuf* rb = list; rb; rb = rb->rbnext) {
        if (rb->restype == 42) {
            EXPECT_DOUBLE_EQ(rb->resval.rreal, 20.0);  // the measurement is the length itself
        }
    }
    // The list returned by acdbEntGet belongs to the caller and has to be released.
    acutRelRb(list);
    // Setting a variable afterwards is an override of the next dimension.
    hostSetVarReal(L"DIMLFAC", 1.0);
    inspect<AcDbDimension>(horizontal(20), [](AcDbDimension* d) {
        // 144 is the group code of DIMLFAC. The style GB now holds 2.0 and the variable 1.0, and
        // that difference is stored on the new dimension.
        EXPECT_TRUE(d->dimOverrides().has(144));
        EXPECT_DOUBLE_EQ(d->dimVars().dimlfac(), 1.0);
    });
}

TEST_F(DimStyles, OverridesArrowKindsAndTextEdits) {
    const AcDbObjectId id = horizontal(30);
    ads_name n;
    name(id, n);
    // Each case pairs an arrowhead name with the full contents expected in the block. "_NONE"
    // shows the base of four lines and one text; the other kinds add two entities, one for each
    // end: lines for the oblique stroke, circles for the small dot and solids for ".".
    struct Case {
        const wchar_t* block;
        std::map<std::wstring, int> kinds;
    } cases[] = {
        {L"_OBLIQUE", {{L"AcDbLine", 6}, {L"AcDbMText", 1}}},
        {L"_DOTSMALL", {{L"AcDbLine", 4}, {L"AcDbCircle", 2}, {L"AcDbMText", 1}}},
        {L"_NONE", {{L"AcDbLine", 4}, {L"AcDbMText", 1}}},
        {L".", {{L"AcDbLine", 4}, {L"AcDbSolid", 2}, {L"AcDbMText", 1}}},
    };
    // The same dimension is used throughout, so every round also checks that the previous
    // arrowheads are replaced. The last case stays in force and shows up in the extended data read
    // below.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.block)));
        // The general block and both separate ones are set, so the result does not depend on
        // whether the two ends are taken from separate variables.
        ASSERT_EQ(acedCommandS(RTSTR, L"DIMOVERRIDE", RTSTR, L"dimblk", RTSTR, c.block, RTSTR, L"dimblk1", RTSTR, c.block,
                               RTSTR, L"dimblk2", RTSTR, c.block, RTSTR, L"", RTENAME, n, RTSTR, L"", RTNONE),
                  RTNORM);
        EXPECT_EQ(blockKinds(id), c.kinds);
    }
    ASSERT_EQ(acedCommandS(RTSTR, L"DIMOVERRIDE", RTSTR, L"dimgap", RTREAL, 2.0, RTSTR, L"", RTENAME, n, RTSTR, L"",
                           RTNONE),
              RTNORM);
    // The overrides are the dimension's "ACAD" extended data.
    const resbuf* apps = acutBuildList(RTSTR, L"ACAD", 0);
    resbuf* list = acdbEntGetX(n, apps);
    // The application list is only needed for the call. The cast is there because acutRelRb takes
    // a pointer that is not const.
    acutRelRb(const_cast<resbuf*>(apps));
    std::vector<std::wstring> items;
    bool inXData = false;
    for (resbuf* rb = list; rb; rb = rb->rbnext) {
        // The extended data starts at the -3 entry. What comes before it is the entity's own data,
        // and codes below 1000 are skipped after it too.
        if (rb->restype == -3) inXData = true;
        if (!inXData || rb->restype < 1000) continue;
        // std::to_wstring writes 2.0 as "2.000000"; the first three characters give "2.0".
        if (rb->restype == 1040) items.push_back(std::to_wstring(rb->resval.rreal).substr(0, 3));
        else if (rb->restype == 1070) items.push_back(std::to_wstring(rb->resval.rint));
        else items.push_back(rb->resval.rstring ? rb->resval.rstring : L"");
    }
    acutRelRb(list);
    // 147 is DIMGAP, set by the last command alone. Codes 5, 6 and 7 are the arrowhead blocks set
    // in the loop, so their presence shows that a new override does not discard the earlier ones.
    EXPECT_EQ(items, (std::vector<std::wstring>{L"ACAD", L"DSTYLE", L"{", L"147", L"2.0", L"5", L"", L"6", L"", L"7",
                                                 L"", L"}"}));
    double above = 0;
    inspect<AcDbDimension>(id, [&](AcDbDimension* d) {
        EXPECT_DOUBLE_EQ(d->dimVars().dimgap(), 2.0);
        above = d->textPosition().y;
    });
    EXPECT_NEAR(above, 10 + 2.0 + 1.25, 1e-9);  // dimension line, gap, half the text height

    // A point far from the default place, so the move is certain to be noticed; R then has to
    // bring back default positioning.
    const double to[3] = {60, 40, 0};
    ASSERT_EQ(acedCommandS(RTSTR, L"dimtedit", RTENAME, n, RT3DPOINT, to, RTNONE), RTNORM);
    inspect<AcDbDimension>(id, [](AcDbDimension* d) {
        EXPECT_FALSE(d->isUsingDefaultTextPosition());
        EXPECT_DOUBLE_EQ(d->textPosition().x, 60);
    });
    ASSERT_EQ(acedCommandS(RTSTR, L"dimtedit", RTENAME, n, RTSTR, L"R", RTNONE), RTNORM);
    inspect<AcDbDimension>(id, [](AcDbDimension* d) {
        EXPECT_TRUE(d->isUsingDefaultTextPosition());
        // The dimension runs from x = 0 to 30, so 15 is its middle and a right-justified text must
        // lie beyond it.
        EXPECT_GT(d->textPosition().x, 15);  // next to the second extension line
    });
    ASSERT_EQ(acedCommandS(RTSTR, L"DIMOVERRIDE", RTSTR, L"C", RTENAME, n, RTSTR, L"", RTNONE), RTNORM);
    inspect<AcDbDimension>(id, [](AcDbDimension* d) { EXPECT_TRUE(d->dimOverrides().empty()); });
}

// A block of the drawing as the second arrowhead: a reference at the tip, scaled by the
// arrow size and turned along the dimension line.
TEST_F(DimStyles, DrawingBlocksServeAsArrowheads) {
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* dot = new AcDbBlockTableRecord();
    dot->setName(L"KVDOTARR");
    AcDbObjectId dotId;
    // The record goes into the table first and stays open, so that the circle can be appended to a
    // block that is already part of the drawing. It is closed before the commands use it.
    ASSERT_EQ(table->add(dotId, dot), Acad::eOk);
    table->close();
    dot->appendAcDbEntity(new AcDbCircle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 0.2));
    dot->close();
    // DIMSAH at 1 makes the two ends use DIMBLK1 and DIMBLK2; without it both would take DIMBLK
    // and the block would not appear at one end only.
    for (auto [var, value] : {std::pair{L"DIMSAH", L"1"}, {L"DIMBLK1", L"."}, {L"DIMBLK2", L"KVDOTARR"}})
        ASSERT_EQ(acedCommandS(RTSTR, L"._dim1", RTSTR, var, RTSTR, value, RTNONE), RTNORM);
    const AcDbObjectId id = horizontal(30);
    // One solid for the first end and one block reference for the second, on top of the usual four
    // lines and text.
    const std::map<std::wstring, int> kinds = {{L"AcDbLine", 4}, {L"AcDbSolid", 1}, {L"AcDbBlockReference", 1},
                                               {L"AcDbMText", 1}};
    EXPECT_EQ(blockKinds(id), kinds);
    inspect<AcDbDimension>(id, [&](AcDbDimension* d) {
        AcDbBlockTableRecord* block = nullptr;
        ASSERT_EQ(acdbOpenObject(block, d->dimBlockId(), AcDb::kForRead), Acad::eOk);
        for (const AcDbObjectId& e : block->hostEntityIds())
            if (auto* ref = AcDbBlockReference::cast(e.stub()->object()); ref && !e.isErased()) {
                EXPECT_EQ(ref->blockTableRecord(), dotId);
                // The tip of the second arrow is at the end of the 30 long dimension line, which
                // lies at y = 10.
                EXPECT_TRUE(ref->position().isEqualTo(AcGePoint3d(30, 10, 0)));
                // The scale is the arrow size in force, the 2.5 that Standard gives DIMASZ.
                EXPECT_DOUBLE_EQ(ref->scaleFactors().sx, 2.5);
                EXPECT_NEAR(ref->rotation(), 0.0, 1e-12);
            }
        block->close();
    });
}

TEST_F(DimStyles, DimModeSetsVariablesRotatesAndContinues) {
    // The points a and b lie on a 45 degree line, so a dimension rotated by 45 measures their full
    // distance, sqrt(200) or about 14.14. A horizontal one would give 10.
    const double a[3] = {0, 0, 0}, b[3] = {10, 10, 0}, c[3] = {30, 10, 0}, at[3] = {0, 20, 0};
    ASSERT_EQ(acedCommandS(RTSTR, L"._dim1", RTSTR, L"DIMTIX", RTSHORT, 1, RTNONE), RTNORM);
    EXPECT_EQ(hostGetVarInt(L"DIMTIX"), 1);
    ASSERT_EQ(acedCommandS(RTSTR, L"._dim1", RTSTR, L"DIMBLK1", RTSTR, L"_OBLIQUE", RTNONE), RTNORM);
    EXPECT_EQ(hostGetVarString(L"DIMBLK1"), L"_OBLIQUE");
    // The angle is typed in degrees, while rotation() returns radians, hence the comparison with
    // pi / 4.
    ASSERT_EQ(acedCommandS(RTSTR, L"_dim1", RTSTR, L"rot", RTREAL, 45.0, RT3DPOINT, a, RT3DPOINT, b, RT3DPOINT, at,
                           RTSTR, L"", RTNONE),
              RTNORM);
    inspect<AcDbRotatedDimension>(entitiesOf<AcDbDimension>().back(), [](AcDbRotatedDimension* d) {
        EXPECT_NEAR(d->rotation(), M_PI / 4, 1e-12);
        double m = 0;
        d->measurement(m);
        EXPECT_NEAR(m, std::sqrt(200.0), 1e-9);
    });
    // Only one point is given. The new dimension starts at the second origin of the one before, x
    // = 10, and takes over its rotation, so this step depends on the rotated dimension just made.
    ASSERT_EQ(acedCommandS(RTSTR, L"._DIM1", RTSTR, L"con", RT3DPOINT, c, RTSTR, L"", RTNONE), RTNORM);
    ASSERT_EQ(entitiesOf<AcDbDimension>().size(), 2u);
    inspect<AcDbRotatedDimension>(entitiesOf<AcDbDimension>().back(), [](AcDbRotatedDimension* d) {
        EXPECT_DOUBLE_EQ(d->xLine1Point().x, 10);
        EXPECT_DOUBLE_EQ(d->xLine2Point().x, 30);
        EXPECT_NEAR(d->rotation(), M_PI / 4, 1e-12);
    });
}

TEST_F(DimStyles, CopiesGetTheirOwnBlockAndListsMakeDimensions) {
    const AcDbObjectId id = horizontal(25);
    ads_name n;
    name(id, n);
    const double from[3] = {0, 0, 0}, to[3] = {0, 50, 0};
    ASSERT_EQ(acedCommandS(RTSTR, L"_COPY", RTENAME, n, RTSTR, L"", RTSTR, L"non", RT3DPOINT, from, RTSTR, L"non",
                           RT3DPOINT, to, RTNONE),
              RTNORM);
    const auto made = entitiesOf<AcDbDimension>();
    ASSERT_EQ(made.size(), 2u);
    AcDbObjectId blocks[2];
    for (int i = 0; i < 2; ++i) inspect<AcDbDimension>(made[i], [&](AcDbDimension* d) { blocks[i] = d->dimBlockId(); });
    // A shared block would let a change to one dimension alter the drawing of the other.
    EXPECT_NE(blocks[0], blocks[1]);
    // The copy is moved up by 50. Its text sits above the line at 10 by the gap of 0.625 and half
    // the text height, 1.25, which gives 61.875.
    inspect<AcDbDimension>(made[1], [](AcDbDimension* d) { EXPECT_NEAR(d->textPosition().y, 50 + 10 + 0.625 + 1.25, 1e-9); });

    // A list with the kind, points and a user text position, as a program writes it.
    const double p10[3] = {40, 30, 0}, p11[3] = {20, 35, 0}, p13[3] = {0, 0, 0}, p14[3] = {40, 0, 0};
    // In group 70 the kind is 0, a rotated dimension; 128 marks the text position in group 11 as
    // set by the user. The list names no block, so the program has to build one, as checked below.
    resbuf* list = acutBuildList(RTDXF0, L"DIMENSION", 70, 32 | 128, 10, p10, 11, p11, 13, p13, 14, p14, 50, 0.0, 1,
                                 L"", 0);
    ASSERT_EQ(acdbEntMake(list), RTNORM);
    acutRelRb(list);
    inspect<AcDbRotatedDimension>(entitiesOf<AcDbDimension>().back(), [](AcDbRotatedDimension* d) {
        EXPECT_FALSE(d->isUsingDefaultTextPosition());
        EXPECT_TRUE(d->textPosition().isEqualTo(AcGePoint3d(20, 35, 0)));
        EXPECT_FALSE(d->dimBlockId().isNull());
        // The text comes from the measurement between x = 0 and x = 40 at rotation 0, since the
        // list holds no text of its own.
        EXPECT_EQ(d->shownText(), L"40");
    });
}

}  // namespace
