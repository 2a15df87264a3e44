// The dimension commands: each kind made through DIM, DIM1 and the DIMxxx commands, its
// block's label with the variables applied, HOMetext and UPDate, explode and UNDO.
#include <cmath>
#include <functional>

#include "ads/commands/command_test_fixture.h"
#include "db/db_stub.h"
#include "db/dims/dimension_kinds.h"
#include "rx/rx_class.h"

namespace {

// Runs the dimension commands through acedCommandS token runs, as a program would, and checks the
// objects left in the drawing. The tests share one pattern: send the points and text, take the
// newest dimension, then compare its class, points, measurement and the label in its block. The
// label is read from the block and not from the dimension, so it shows that the block was really
// built with the variables applied. Further tests edit, explode or undo the dimension and check
// that block and points follow.
class DimCommands : public CommandTest {
public:
    // The MTEXT label of a dimension's block without its leading format code.
    std::wstring blockLabel(AcDbObjectId dimId) {
        std::wstring label;
        inspect<AcDbDimension>(dimId, [&](AcDbDimension* dim) {
            AcDbBlockTableRecord* block = nullptr;
            // ASSERT leaves only this lambda. The label then stays empty, so the caller's
            // comparison fails as well.
            ASSERT_EQ(acdbOpenObject(block, dim->dimBlockId(), AcDb::kForRead), Acad::eOk);
            for (const AcDbObjectId& id : block->hostEntityIds()) {
                if (id.isErased()) continue;
                AcDbMText* text = nullptr;
                // Opening as AcDbMText fails for the block's lines and arrowheads, which is how
                // the text is picked out.
                if (acdbOpenObject(text, id, AcDb::kForRead) == Acad::eOk) {
                    label = text->contentsString();
                    // The four characters of the format code are checked before they are cut off,
                    // so a changed prefix shows up here and not as a puzzling label.
                    EXPECT_EQ(label.substr(0, 4), L"\\A1;");
                    label = label.substr(4);
                    text->close();
                }
            }
            block->close();
        });
        return label;
    }
    // Tests take back() as the newest dimension, so they rely on the entities coming in the order
    // they were made.
    std::vector<AcDbObjectId> dims() const { return entitiesOf<AcDbDimension>(); }
};

// Common points: origins 25 apart along X, and a dimension line location above them at y = 10.
const double p1[3] = {0, 0, 0}, p2[3] = {25, 0, 0}, p3[3] = {12, 10, 0};

TEST_F(DimCommands, DimModeMakesHorizontalVerticalAndAlignedDimensionsUntilExit) {
    // From (0,0) to (30,40) the vertical distance is 40 and the direct one 50, so the two kinds
    // cannot be mistaken for each other.
    const double q2[3] = {30, 40, 0}, q3[3] = {40, 10, 0};
    // "non" turns object snap off for the point that follows, so nearby geometry cannot shift it.
    // The empty string at the text prompt takes the measured value, and the closing "E" leaves the
    // mode, which would otherwise go on asking.
    EXPECT_EQ(acedCommandS(RTSTR, L"_DIM", RTSTR, L"hor", RTSTR, L"non", RT3DPOINT, p1, RTSTR, L"non", RT3DPOINT, p2,
                           RTSTR, L"non", RT3DPOINT, p3, RTSTR, L"", RTSTR, L"ver", RTSTR, L"non", RT3DPOINT, p1,
                           RTSTR, L"non", RT3DPOINT, q2, RTSTR, L"non", RT3DPOINT, q3, RTSTR, L"%%c<>", RTSTR, L"ali",
                           RTSTR, L"non", RT3DPOINT, p1, RTSTR, L"non", RT3DPOINT, q2, RTSTR, L"non", RT3DPOINT, q3,
                           RTSTR, L"50.000", RTSTR, L"E", RTNONE),
              RTNORM);
    const auto made = dims();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(blockLabel(made[0]), L"25");
    // The "<>" inside the typed text is replaced by the measurement, so "%%c<>" reads %%c40.
    EXPECT_EQ(blockLabel(made[1]), L"%%c40");
    // Typed text without "<>" stands as it is; trailing zeros are not trimmed as they would be in
    // a measured value.
    EXPECT_EQ(blockLabel(made[2]), L"50.000");
    inspect<AcDbRotatedDimension>(made[1], [](AcDbRotatedDimension* d) {
        EXPECT_NEAR(d->rotation(), M_PI / 2, 1e-12);
        double m = 0;
        d->measurement(m);
        EXPECT_NEAR(m, 40, 1e-9);
    });
    inspect<AcDbAlignedDimension>(made[2], [](AcDbAlignedDimension* d) {
        double m = 0;
        d->measurement(m);
        EXPECT_NEAR(m, 50, 1e-9);
    });
}

// Sub-commands as the programs spell them.
TEST_F(DimCommands, SubCommandSpellings) {
    // One pair of origins gives 30 across, 40 up and 50 direct, so the measurement alone reveals
    // which sub-command ran.
    const double q[3] = {30, 40, 0}, at[3] = {60, 10, 0};
    struct Case {
        const wchar_t* typed;
        const wchar_t* expectedClass;
        double measurement;
    } cases[] = {
        {L"HOR", L"AcDbRotatedDimension", 30},     {L"Horizontal", L"AcDbRotatedDimension", 30},
        {L"_hor", L"AcDbRotatedDimension", 30},    {L"VER", L"AcDbRotatedDimension", 40},
        {L"vertical", L"AcDbRotatedDimension", 40}, {L"align", L"AcDbAlignedDimension", 50},
        {L"ALI", L"AcDbAlignedDimension", 50},
    };
    // Covers short, full, prefixed and partly typed names in both cases of letters; "align" is
    // neither the short nor the full form and tests the abbreviation rule.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.typed)));
        ASSERT_EQ(acedCommandS(RTSTR, L"_DIM", RTSTR, c.typed, RTSTR, L"non", RT3DPOINT, p1, RTSTR, L"non", RT3DPOINT, q,
                               RTSTR, L"non", RT3DPOINT, at, RTSTR, L"", RTSTR, L"E", RTNONE),
                  RTNORM);
        // Dimensions pile up over the loop, so the newest is the one to check.
        const AcDbObjectId made = dims().back();
        EXPECT_STREQ(made.objectClass()->name(), c.expectedClass);
        inspect<AcDbDimension>(made, [&](AcDbDimension* d) {
            double m = 0;
            d->measurement(m);
            EXPECT_NEAR(m, c.measurement, 1e-9);
        });
    }
    // One dimension for each of the seven spellings, none made twice.
    EXPECT_EQ(dims().size(), 7u);
}

// The label as DIMZIN, DIMDEC, DIMLFAC and DIMPOST make it, through the command.
TEST_F(DimCommands, MeasuredTextFollowsTheDimensionVariables) {
    // DIMZIN 8 drops trailing zeros and 12 drops leading ones too, so 0.5 reads ".5". DIMLFAC
    // multiplies before formatting: 12.5 times 2 reads 25. DIMPOST either holds "<>" for the
    // number's place, as in "7.25 mm", or is added behind it: 7.25 at one decimal becomes "7.3h7".
    struct Case {
        int dimzin, dimdec;
        double lfac;
        const wchar_t* post;
        double length;
        const wchar_t* expected;
    } cases[] = {
        {8, 2, 1.0, L"", 25.0, L"25"},          {0, 2, 1.0, L"", 25.0, L"25.00"},
        {8, 3, 1.0, L"", 12.5, L"12.5"},        {0, 3, 1.0, L"", 12.5, L"12.500"},
        {8, 2, 2.0, L"", 12.5, L"25"},          {8, 2, 1.0, L"<> mm", 7.25, L"7.25 mm"},
        {8, 1, 1.0, L"h7", 7.25, L"7.3h7"},     {12, 2, 1.0, L"", 0.5, L".5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // All four variables are set in each round, so no case inherits a value from the one
        // before. They reach the dimension as overrides, because the style itself is not changed.
        hostSetVarInt(L"DIMZIN", c.dimzin);
        hostSetVarInt(L"DIMDEC", c.dimdec);
        hostSetVarReal(L"DIMLFAC", c.lfac);
        hostSetVarString(L"DIMPOST", c.post);
        // The length is laid along X from the origin, so the horizontal measurement equals it.
        const double end[3] = {c.length, 0, 0};
        ASSERT_EQ(acedCommandS(RTSTR, L"_DIM1", RTSTR, L"hor", RTSTR, L"non", RT3DPOINT, p1, RTSTR, L"non", RT3DPOINT,
                               end, RTSTR, L"non", RT3DPOINT, p3, RTSTR, L"", RTNONE),
                  RTNORM);
        EXPECT_EQ(blockLabel(dims().back()), c.expected);
    }
}

// The location prompt's Text option gives the text before the location; the text prompt
// is then not asked, so the next word starts the next command.
TEST_F(DimCommands, TextOptionAtTheLocationPromptTakesTheTextFirst) {
    // The empty string after "t" answers the Text option, not the later prompt. It counts as given
    // text and yields the measured value, here 25.
    ASSERT_EQ(acedCommandS(RTSTR, L"._dim1", RTSTR, L"hor", RTSTR, L"non", RT3DPOINT, p1, RTSTR, L"non", RT3DPOINT, p2,
                           RTSTR, L"t", RTSTR, L"", RTSTR, L"non", RT3DPOINT, p3, RTNONE),
              RTNORM);
    // Vertical from (0,0) to (12,10) measures 10, and the text typed before the location wraps it
    // as "10 H7".
    ASSERT_EQ(acedCommandS(RTSTR, L"._dim1", RTSTR, L"ver", RTSTR, L"non", RT3DPOINT, p1, RTSTR, L"non", RT3DPOINT, p3,
                           RTSTR, L"T", RTSTR, L"<> H7", RTSTR, L"non", RT3DPOINT, p2, RTNONE),
              RTNORM);
    const auto made = dims();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(blockLabel(made[0]), L"25");
    EXPECT_EQ(blockLabel(made[1]), L"10 H7");
}

TEST_F(DimCommands, RadiusDiameterAndAngleFromPicks) {
    const double c[3] = {0, 0, 0};
    acedCommandS(RTSTR, L"CIRCLE", RT3DPOINT, c, RTREAL, 10.0, RTNONE);
    ads_name circle;
    // The command takes an ads_name, so the circle's object id is converted first.
    name(entitiesOf<AcDbCircle>().at(0), circle);
    const double onCircle[3] = {10, 0, 0}, outside[3] = {20, 0, 0};
    // The pick is sent as a list of entity name and point, the form entsel returns, so the command
    // knows where on the circle it was made. DIM stays active between the two sub-commands, and
    // "E" ends it.
    ASSERT_EQ(acedCommandS(RTSTR, L"_DIM", RTSTR, L"dia", RTLB, RTENAME, circle, RT3DPOINT, onCircle, RTLE, RTSTR, L"",
                           RT3DPOINT, outside, RTSTR, L"rad", RTLB, RTENAME, circle, RT3DPOINT, onCircle, RTLE, RTSTR,
                           L"", RTSTR, L"non", RT3DPOINT, outside, RTSTR, L"E", RTNONE),
              RTNORM);
    const double v[3] = {0, 0, 0}, a[3] = {10, 0, 0}, b[3] = {0, 10, 0}, arc[3] = {5, 5, 0};
    // The empty string right after "ang" chooses the three-point way. The last two answer the text
    // prompt and the text location prompt, so the measured value and the default place are used.
    ASSERT_EQ(acedCommandS(RTSTR, L"_DIM1", RTSTR, L"ang", RTSTR, L"", RTSTR, L"non", RT3DPOINT, v, RTSTR, L"non",
                           RT3DPOINT, a, RTSTR, L"non", RT3DPOINT, b, RTSTR, L"non", RT3DPOINT, arc, RTSTR, L"",
                           RTSTR, L"", RTNONE),
              RTNORM);
    const auto made = dims();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_TRUE(AcDbDiametricDimension::cast(made[0].stub()->object()));
    EXPECT_EQ(blockLabel(made[0]), L"%%c20");
    EXPECT_EQ(blockLabel(made[1]), L"R10");
    // The arms run along X and Y from the vertex, hence 90 degrees.
    EXPECT_EQ(blockLabel(made[2]), L"90%%d");
    inspect<AcDbRadialDimension>(made[1], [](AcDbRadialDimension* d) {
        EXPECT_NEAR(d->chordPoint().x, 10, 1e-9);
        // The text location is 20 from the centre and the radius is 10, which leaves a leader of
        // 10.
        EXPECT_NEAR(d->leaderLength(), 10, 1e-9);
    });
}

TEST_F(DimCommands, HomeAndUpdateTakeTheCurrentJustificationAndVariables) {
    ASSERT_EQ(acedCommandS(RTSTR, L"_DIM1", RTSTR, L"hor", RTSTR, L"non", RT3DPOINT, p1, RTSTR, L"non", RT3DPOINT, p2,
                           RTSTR, L"non", RT3DPOINT, p3, RTSTR, L"", RTNONE),
              RTNORM);
    const AcDbObjectId id = dims().at(0);
    // Centred text sits halfway between the origins, at 25 / 2.
    inspect<AcDbDimension>(id, [](AcDbDimension* d) { EXPECT_NEAR(d->textPosition().x, 12.5, 1e-9); });
    ads_name n;
    name(id, n);
    // The variables change after the dimension was made, so it keeps its old values until UPD
    // gives it the new ones.
    hostSetVarInt(L"DIMJUST", 1);
    hostSetVarReal(L"DIMTXT", 5.0);
    // "HOME" is matched as the beginning of HOMETEXT. The empty string after the entity name ends
    // the selection, and DIM1 then finishes by itself, so the second command can follow in the
    // same run.
    ASSERT_EQ(acedCommandS(RTSTR, L"._DIM1", RTSTR, L"HOME", RTENAME, n, RTSTR, L"", RTSTR, L"._DIM1", RTSTR, L"upd",
                           RTENAME, n, RTSTR, L"", RTNONE),
              RTNORM);
    // Set back before the checks, so the value 1 found below must come from the dimension's own
    // overrides and not from the system variable.
    hostSetVarInt(L"DIMJUST", 0);
    inspect<AcDbDimension>(id, [](AcDbDimension* d) {
        EXPECT_TRUE(d->isUsingDefaultTextPosition());
        EXPECT_EQ(d->dimVars().dimjust(), 1);
        EXPECT_DOUBLE_EQ(d->dimVars().dimtxt(), 5.0);
        EXPECT_LT(d->textPosition().x, 12.5);  // moved next to the first extension line
    });
}

TEST_F(DimCommands, TextJustifiedToAnExtensionLineStaysOnItsSideWhenItDoesNotFitInside) {
    // The origins are only 4 apart, too narrow for the label, so the text has to go outside one of
    // the extension lines.
    const double a[3] = {0, 0, 0}, b[3] = {4, 0, 0}, line[3] = {2, 10, 0};
    struct Case {
        int just;
        bool onTheLeft;
    } cases[] = {{1, true}, {2, false}};
    for (const Case& c : cases) {
        hostSetVarInt(L"DIMJUST", c.just);
        ASSERT_EQ(acedCommandS(RTSTR, L"_DIM1", RTSTR, L"hor", RTSTR, L"non", RT3DPOINT, a, RTSTR, L"non", RT3DPOINT, b,
                               RTSTR, L"non", RT3DPOINT, line, RTSTR, L"", RTNONE),
                  RTNORM);
        inspect<AcDbDimension>(dims().back(), [&](AcDbDimension* d) {
            // Left means beyond the first origin at x = 0, right beyond the second at x = 4.
            if (c.onTheLeft) EXPECT_LT(d->textPosition().x, 0.0) << c.just;
            else EXPECT_GT(d->textPosition().x, 4.0) << c.just;
        });
    }
    // Put back to 0 so the justification does not carry on past this test.
    hostSetVarInt(L"DIMJUST", 0);
}

TEST_F(DimCommands, ExplodeGivesTheBlockEntitiesAndUndoBringsTheDimensionBack) {
    ASSERT_EQ(acedCommandS(RTSTR, L"_DIM1", RTSTR, L"hor", RTSTR, L"non", RT3DPOINT, p1, RTSTR, L"non", RT3DPOINT, p2,
                           RTSTR, L"non", RT3DPOINT, p3, RTSTR, L"", RTNONE),
              RTNORM);
    // Taken after the dimension is made and before the explode, so the comparison at the end
    // covers the explode alone.
    const std::wstring before = drawingFingerprint(db);
    ads_name n;
    name(dims().at(0), n);
    ASSERT_EQ(acedCommandS(RTSTR, L"_EXPLODE", RTENAME, n, RTNONE), RTNORM);
    // The dimension itself must be gone; its parts are now separate entities of the drawing.
    EXPECT_TRUE(dims().empty());
    EXPECT_EQ(entitiesOf<AcDbMText>().size(), 1u);
    EXPECT_EQ(entitiesOf<AcDbSolid>().size(), 2u);  // the two closed filled arrowheads
    EXPECT_EQ(entitiesOf<AcDbLine>().size(), 4u);   // two extension lines, the dimension line in two halves
    // One step back undoes the explode and leaves the command that made the dimension in place.
    ASSERT_EQ(acedCommandS(RTSTR, L"_UNDO", RTSHORT, 1, RTNONE), RTNORM);
    EXPECT_EQ(drawingFingerprint(db), before);
}

// A program moves the dimension line and the text through the list (text at a user
// position), then sends the text home.
TEST_F(DimCommands, ListEditsMoveTheLineAndTextAndHomeBringsTheTextBack) {
    ASSERT_EQ(acedCommandS(RTSTR, L"_DIM1", RTSTR, L"hor", RTSTR, L"non", RT3DPOINT, p1, RTSTR, L"non", RT3DPOINT, p2,
                           RTSTR, L"non", RT3DPOINT, p3, RTSTR, L"", RTNONE),
              RTNORM);
    ads_name n;
    name(dims().at(0), n);
    resbuf* list = acdbEntGet(n);
    for (resbuf* rb = list; rb; rb = rb->rbnext) {
        // In a dimension's list, bit 128 of group 70 marks text at a user position. Without it the
        // point in group 11 would not be kept as the text's place.
        if (rb->restype == 70) rb->resval.rint |= 128;
        // Group 10 is the dimension line point, moved to y = 20 with x given as 0; group 11 is the
        // text's middle point.
        if (rb->restype == 10) rb->resval.rpoint[0] = 0, rb->resval.rpoint[1] = 20;
        if (rb->restype == 11) rb->resval.rpoint[0] = 12.5, rb->resval.rpoint[1] = 20;
    }
    ASSERT_EQ(acdbEntMod(list), RTNORM);
    // The list from acdbEntGet belongs to the caller, so it is released once acdbEntMod has read
    // it.
    acutRelRb(list);
    inspect<AcDbRotatedDimension>(dims().at(0), [](AcDbRotatedDimension* d) {
        EXPECT_FALSE(d->isUsingDefaultTextPosition());
        // The x of 0 sent in the list comes back as 25: the point is kept on the dimension line at
        // the second extension line. Only its height, 20, comes from the edit.
        EXPECT_TRUE(d->dimLinePoint().isEqualTo(AcGePoint3d(25, 20, 0)));
        EXPECT_TRUE(d->textPosition().isEqualTo(AcGePoint3d(12.5, 20, 0)));
        EXPECT_TRUE(d->xLine1Point().isEqualTo(AcGePoint3d(0, 0, 0)));
    });
    inspect<AcDbDimension>(dims().at(0), [](AcDbDimension* d) {
        AcDbBlockTableRecord* block = nullptr;
        ASSERT_EQ(acdbOpenObject(block, d->dimBlockId(), AcDb::kForRead), Acad::eOk);
        for (const AcDbObjectId& id : block->hostEntityIds()) {
            if (auto* text = AcDbMText::cast(id.stub()->object()); text && !id.isErased()) {
                // The block must have been rebuilt as well, otherwise the drawing would still show
                // the text at its old place.
                EXPECT_TRUE(text->location().isEqualTo(AcGePoint3d(12.5, 20, 0)));
            }
        }
        block->close();
    });
    ASSERT_EQ(acedCommandS(RTSTR, L"._DIM1", RTSTR, L"HOME", RTENAME, n, RTSTR, L"", RTNONE), RTNORM);
    inspect<AcDbDimension>(dims().at(0), [](AcDbDimension* d) {
        EXPECT_TRUE(d->isUsingDefaultTextPosition());
        // The sum is 21.875. It is counted from y = 20, so going home follows the edited line and
        // not the original one at y = 10.
        EXPECT_NEAR(d->textPosition().y, 20 + 0.625 + 1.25, 1e-9);  // above the moved line
    });
}

// Editing commands move the definition points and the block follows.
TEST_F(DimCommands, EditingCommandsCarryTheDimensionAndItsBlock) {
    // ext2 is where the second origin, first at (25,0), should land after the edit.
    struct Case {
        const char* what;
        std::function<int(const ads_name)> run;
        AcGePoint3d ext2;
        double measurement;
    } cases[] = {
        {"move", [](const ads_name n) {
             // A shift of (10,5) takes (25,0) to (35,5), and the length stays 25.
             const double a[3] = {0, 0, 0}, b[3] = {10, 5, 0};
             return acedCommandS(RTSTR, L"_MOVE", RTENAME, n, RTSTR, L"", RT3DPOINT, a, RT3DPOINT, b, RTNONE);
         }, {35, 5, 0}, 25},
        {"rotate", [](const ads_name n) {
             // A quarter turn about the origin takes (25,0) to (0,25). The measured direction must
             // turn too, or the horizontal measurement would drop to 0.
             const double a[3] = {0, 0, 0};
             return acedCommandS(RTSTR, L"_ROTATE", RTENAME, n, RTSTR, L"", RT3DPOINT, a, RTREAL, 90.0, RTNONE);
         }, {0, 25, 0}, 25},
        {"scale", [](const ads_name n) {
             // Doubling from the origin moves the second origin to (50,0), and the label must
             // change to 50 with it.
             const double a[3] = {0, 0, 0};
             return acedCommandS(RTSTR, L"_SCALE", RTENAME, n, RTSTR, L"", RT3DPOINT, a, RTREAL, 2.0, RTNONE);
         }, {50, 0, 0}, 50},
        {"mirror", [](const ads_name n) {
             // The mirror line is the Y axis, so (25,0) goes to (-25,0). "Y" erases the source,
             // which keeps the count below at one dimension.
             const double a[3] = {0, 0, 0}, b[3] = {0, 10, 0};
             return acedCommandS(RTSTR, L"_MIRROR", RTENAME, n, RTSTR, L"", RT3DPOINT, a, RT3DPOINT, b, RTSTR, L"Y",
                                 RTNONE);
         }, {-25, 0, 0}, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(acedCommandS(RTSTR, L"_DIM1", RTSTR, L"hor", RTSTR, L"non", RT3DPOINT, p1, RTSTR, L"non", RT3DPOINT,
                               p2, RTSTR, L"non", RT3DPOINT, p3, RTSTR, L"", RTNONE),
                  RTNORM);
        // The dimension is taken anew after the edit as well, because mirroring leaves a different
        // object from the one named here.
        ads_name n;
        name(dims().back(), n);
        ASSERT_EQ(c.run(n), RTNORM);
        ASSERT_EQ(dims().size(), 1u);
        inspect<AcDbRotatedDimension>(dims().back(), [&](AcDbRotatedDimension* d) {
            EXPECT_TRUE(d->xLine2Point().isEqualTo(c.ext2)) << d->xLine2Point().x << "," << d->xLine2Point().y;
            double m = 0;
            d->measurement(m);
            EXPECT_NEAR(m, c.measurement, 1e-9);
        });
        EXPECT_EQ(blockLabel(dims().back()), c.measurement == 50 ? L"50" : L"25");
        // The label sits by the moved dimension line.
        inspect<AcDbDimension>(dims().back(), [&](AcDbDimension* d) {
            // Compares the label of the generated picture with the dimension's own text position,
            // so the two cannot drift apart after an edit.
            const dimblock::Picture picture = d->picture();
            ASSERT_TRUE(picture.label);
            EXPECT_TRUE(picture.label->middle.isEqualTo(d->textPosition()));
        });
        // Removes the dimension by the name taken before the edit, so the next round starts afresh
        // and the count of one holds again.
        acdbEntDel(n);
    }
}

// The user places the points when the program pauses (DIMLINEAR with three pauses).
TEST_F(DimCommands, PausesTakeThePointsFromTheUser) {
    // The answers are queued before the command starts, because acedCommandS does not return until
    // the run is over. A backslash in the token run is a pause and takes the next entry from this
    // queue.
    currentInputQueue().push(InputEntry::makePoint(0, 0));
    currentInputQueue().push(InputEntry::makePoint(0, 30));
    currentInputQueue().push(InputEntry::makePoint(-10, 15));
    ASSERT_EQ(acedCommandS(RTSTR, L"._dimlinear", RTSTR, L"\\", RTSTR, L"\\", RTSTR, L"\\", RTNONE), RTNORM);
    ASSERT_EQ(dims().size(), 1u);
    inspect<AcDbRotatedDimension>(dims()[0], [](AcDbRotatedDimension* d) {
        // Both origins lie on x = 0 and the location is 10 to their left, so DIMLINEAR chooses the
        // vertical direction and measures 30.
        EXPECT_NEAR(d->rotation(), M_PI / 2, 1e-12);  // placed beside the points: vertical
        double m = 0;
        d->measurement(m);
        EXPECT_NEAR(m, 30, 1e-9);
    });
}

// Undoing the command takes away the dimension and the block made for it.
TEST_F(DimCommands, UndoTakesTheDimensionAndItsBlockAway) {
    auto blockNames = [&] {
        AcDbBlockTable* table = nullptr;
        EXPECT_EQ(db->getBlockTable(table, AcDb::kForRead), Acad::eOk);
        std::vector<std::wstring> names;
        // Erased records still appear among the ids, so they are left out. Otherwise an undone
        // block would still be counted.
        for (const AcDbObjectId& id : table->hostRecordIds())
            if (!id.isErased()) names.push_back(AcDbSymbolTableRecord::cast(id.stub()->object())->hostName());
        table->close();
        return names;
    };
    const auto before = blockNames();
    ASSERT_EQ(acedCommandS(RTSTR, L"_DIM1", RTSTR, L"hor", RTSTR, L"non", RT3DPOINT, p1, RTSTR, L"non", RT3DPOINT, p2,
                           RTSTR, L"non", RT3DPOINT, p3, RTSTR, L"", RTNONE),
              RTNORM);
    // Exactly one block is added for the dimension.
    EXPECT_EQ(blockNames().size(), before.size() + 1);
    ASSERT_EQ(acedCommandS(RTSTR, L"_UNDO", RTSHORT, 1, RTNONE), RTNORM);
    EXPECT_TRUE(dims().empty());
    // The names are compared, not just their number, so a block left behind in place of another
    // would be noticed.
    EXPECT_EQ(blockNames(), before);
}

TEST_F(DimCommands, DimensionListsCarryTheKindFlagsAndPoints) {
    // The text is sent as "<>" and not as an empty string, so group 1 can be checked for it.
    ASSERT_EQ(acedCommandS(RTSTR, L"_DIM1", RTSTR, L"hor", RTSTR, L"non", RT3DPOINT, p1, RTSTR, L"non", RT3DPOINT, p2,
                           RTSTR, L"non", RT3DPOINT, p3, RTSTR, L"<>", RTNONE),
              RTNORM);
    ads_name n;
    name(dims().at(0), n);
    resbuf* list = acdbEntGet(n);
    // Returns the first item with the code, or null. The lambda captures the list by reference and
    // walks it from the start on each call.
    auto find = [&](int code) -> resbuf* {
        for (resbuf* rb = list; rb; rb = rb->rbnext)
            if (rb->restype == code) return rb;
        return nullptr;
    };
    ASSERT_TRUE(find(0));
    EXPECT_STREQ(find(0)->resval.rstring, L"DIMENSION");
    ASSERT_TRUE(find(2));
    // Names of blocks made for dimensions begin with *D; the number after it depends on the
    // drawing, so it is not compared.
    EXPECT_EQ(std::wstring(find(2)->resval.rstring).substr(0, 2), L"*D");
    // Kind 0, a rotated dimension, plus 32 for a block that belongs to this dimension alone. Bit
    // 128 is absent because the text is at its default place.
    EXPECT_EQ(find(70)->resval.rint, 32);
    EXPECT_STREQ(find(1)->resval.rstring, L"<>");
    EXPECT_STREQ(find(3)->resval.rstring, L"Standard");
    // Groups 13 and 14 hold the extension line origins, and group 42 the measurement.
    EXPECT_DOUBLE_EQ(find(13)->resval.rpoint[0], 0.0);
    EXPECT_DOUBLE_EQ(find(14)->resval.rpoint[0], 25.0);
    EXPECT_DOUBLE_EQ(find(10)->resval.rpoint[0], 25.0);  // on the dimension line at the second extension line
    EXPECT_DOUBLE_EQ(find(10)->resval.rpoint[1], 10.0);
    EXPECT_DOUBLE_EQ(find(42)->resval.rreal, 25.0);
    // entmod of the text builds the block again.
    for (resbuf* rb = list; rb; rb = rb->rbnext)
        if (rb->restype == 1) {
            // The list owns its strings and acutRelRb frees them. The old one is therefore freed
            // first and the new one comes from acutNewString, not from a literal.
            acutDelString(rb->resval.rstring);
            rb->resval.rstring = acutNewString(L"L=<>");
        }
    EXPECT_EQ(acdbEntMod(list), RTNORM);
    acutRelRb(list);
    // The block is rebuilt from the new text with "<>" filled in, so the label reads L=25.
    EXPECT_EQ(blockLabel(dims().at(0)), L"L=25");
}

// The single-dimension commands: kind and label from their token runs.
TEST_F(DimCommands, DimensionCommandsMakeOneDimensionEach) {
    // The circle is centred at x = 100, clear of the points the other cases use.
    const double c[3] = {100, 0, 0};
    acedCommandS(RTSTR, L"CIRCLE", RT3DPOINT, c, RTREAL, 10.0, RTNONE);
    ads_name circle;
    name(entitiesOf<AcDbCircle>().at(0), circle);
    const double beside[3] = {40, 5, 0}, q[3] = {30, 40, 0}, out[3] = {120, 0, 0}, v[3] = {0, 0, 0},
                 a[3] = {10, 0, 0}, b[3] = {0, 10, 0}, arc[3] = {5, 5, 0};
    // DIMLINEAR picks its direction from the location: (12,10) above the first pair measures 25
    // across, while (40,5) beside (0,0) and (30,40) measures 40 up. The same pair measured
    // directly gives 50. The radius of 10 gives R10 and, doubled, %%c20.
    struct Case {
        const char* what;
        std::function<int()> run;
        const wchar_t* expectedClass;
        const wchar_t* label;
    } cases[] = {
        {"linear above", [&] { return acedCommandS(RTSTR, L"._dimlinear", RT3DPOINT, p1, RT3DPOINT, p2, RT3DPOINT, p3, RTNONE); },
         L"AcDbRotatedDimension", L"25"},
        {"linear beside", [&] { return acedCommandS(RTSTR, L"._dimlinear", RT3DPOINT, p1, RT3DPOINT, q, RT3DPOINT, beside, RTNONE); },
         L"AcDbRotatedDimension", L"40"},
        {"aligned with text", [&] { return acedCommandS(RTSTR, L"DIMALIGNED", RT3DPOINT, p1, RT3DPOINT, q, RTSTR, L"T",
                                                         RTSTR, L"L=<>", RT3DPOINT, beside, RTNONE); },
         L"AcDbAlignedDimension", L"L=50"},
        {"radius", [&] { return acedCommandS(RTSTR, L"DIMRADIUS", RTENAME, circle, RT3DPOINT, out, RTNONE); },
         L"AcDbRadialDimension", L"R10"},
        {"diameter", [&] { return acedCommandS(RTSTR, L"DIMDIAMETER", RTENAME, circle, RT3DPOINT, out, RTNONE); },
         L"AcDbDiametricDimension", L"%%c20"},
        {"angle", [&] { return acedCommandS(RTSTR, L"DIMANGULAR", RTSTR, L"", RT3DPOINT, v, RT3DPOINT, a, RT3DPOINT, b,
                                             RT3DPOINT, arc, RTNONE); },
         L"AcDb3PointAngularDimension", L"90%%d"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const size_t before = dims().size();
        ASSERT_EQ(k.run(), RTNORM);
        // One more than before the run: the command made its dimension and did not go on to a
        // second, as DIM would.
        ASSERT_EQ(dims().size(), before + 1);
        const AcDbObjectId made = dims().back();
        EXPECT_STREQ(made.objectClass()->name(), k.expectedClass);
        EXPECT_EQ(blockLabel(made), k.label);
    }
}

}  // namespace
