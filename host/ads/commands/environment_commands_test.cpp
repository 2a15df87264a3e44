// The commands the command environment and the layer/colour/linetype helpers send:
// UNDO groups and control, UCS save and restore, LAYER, COLOR, LINETYPE, -STYLE, and
// their exact runs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_test_fixture.h"
#include "ads/find_file.h"
#include "db/tables/layer_table_record.h"
#include "db/tables/other_table_records.h"
#include "db/tables/style_table_records.h"

namespace {

// Sends the command runs that the helpers send and then compares the system variables with the
// database, because a setting such as the current layer can be read from both and the two must
// agree. beginGroup and endGroup form a pair: the first opens an undo group with auto off, the
// second closes it and rebuilds UNDOCTL from the value passed in.
class EnvironmentCommands : public CommandTest {
protected:
    int beginGroup() {
        // Three UNDO commands in one call. Control All goes first, because with undo disabled UNDO
        // offers only its control options and the group could not be opened.
        return acedCommandS(RTSTR, L"_undo", RTSTR, L"_control", RTSTR, L"_all", RTSTR, L"_undo", RTSTR, L"_group",
                            RTSTR, L"_undo", RTSTR, L"_auto", RTSTR, L"_off", RTNONE);
    }
    // The end of the environment for a starting UNDOCTL value.
    void endGroup(int saved) {
        // The group is closed first; the lines after it then put back the enabled, one-step and
        // auto bits in turn.
        acedCommandS(RTSTR, L"_undo", RTSTR, L"_end", RTNONE);
        // Nothing is sent when bit 1 was clear, so a start with undo disabled ends with it
        // enabled.
        if (saved & 1) acedCommandS(RTSTR, L"_undo", RTSTR, L"_control", RTSTR, L"_all", RTNONE);
        if (saved & 2) acedCommandS(RTSTR, L"_undo", RTSTR, L"_control", RTSTR, L"_one", RTNONE);
        if (saved & 4) acedCommandS(RTSTR, L"_undo", RTSTR, L"_auto", RTSTR, L"_on", RTNONE);
        else acedCommandS(RTSTR, L"_undo", RTSTR, L"_auto", RTSTR, L"_off", RTNONE);
    }
    void drawLine(double y) {
        const double a[3] = {0, y, 0}, b[3] = {10, y, 0};
        // "non" suspends running object snaps for the point that follows, so lines drawn close to
        // each other land on the exact coordinates. The points are read in the current UCS, and
        // the empty answer ends LINE.
        ASSERT_EQ(acedCommandS(RTSTR, L"_LINE", RTSTR, L"non", RT3DPOINT, a, RTSTR, L"non", RT3DPOINT, b, RTSTR, L"",
                               RTNONE),
                  RTNORM);
    }
    AcDbObjectId layer(const wchar_t* name) { return findLayer(db, name); }
    template <class F>
    void inspectLayer(const wchar_t* name, F check) {
        AcDbObjectId id = layer(name);
        ASSERT_FALSE(id.isNull()) << name;
        inspect<AcDbLayerTableRecord>(id, check);
    }
};

TEST_F(EnvironmentCommands, UndoGroupRunsSetAndRestoreUndoctl) {
    struct Case {
        int start;
        int duringGroup;
        int afterEnd;
    };
    // Bits: 1 enabled, 2 one step, 4 auto, 8 group open; 16 is kept as it was.
    const Case cases[] = {
        {21, 25, 21},
        {5, 9, 5},
        {0, 9, 1},  // undo stays enabled for all commands
        {3, 9, 3},
        // With one step kept UNDO offers only Control, so the closing "_auto" "_on" is
        // refused and auto stays off.
        {7, 9, 3},
    };
    // Two cases traced: 21 is 16+4+1; the group clears auto (4) and sets 8, giving 25, and the end
    // gives 21 again. From 3, Control All drops the one-step bit, so the group shows 1+8=9, and
    // the closing Control One brings 3 back.
    for (const Case& c : cases) {
        // Run by hand so that each case starts from a new fixture. The framework's own SetUp and
        // TearDown still enclose the loop, so the calls stay balanced.
        TearDown();
        SetUp();
        hostSetVarInt(L"UNDOCTL", c.start);
        EXPECT_EQ(beginGroup(), RTNORM) << c.start;
        EXPECT_EQ(hostGetVarInt(L"UNDOCTL"), c.duringGroup) << c.start;
        endGroup(c.start);
        EXPECT_EQ(hostGetVarInt(L"UNDOCTL"), c.afterEnd) << c.start;
    }
}

TEST_F(EnvironmentCommands, UndoTakesBackAWholeGroupAsOneStep) {
    drawLine(0);
    beginGroup();
    drawLine(10);
    drawLine(20);
    // A change of setting inside the group belongs to the same step and must not split it.
    acedCommandS(RTSTR, L"_COLOR", RTSHORT, 1, RTNONE);
    drawLine(30);
    // 21 has bits 1 and 4, so this sends Control All and Auto On after the End. Those commands
    // must not count as steps, or the UNDO below would take back one of them and not the group.
    endGroup(21);
    EXPECT_EQ(entitiesOf<AcDbLine>().size(), 4u);
    EXPECT_EQ(acedCommandS(RTSTR, L"UNDO", RTSTR, L"1", RTNONE), RTNORM);
    EXPECT_EQ(entitiesOf<AcDbLine>().size(), 1u) << "the three lines of the group went together";
    // The count may come as a number as well as text. This step removes the line drawn before the
    // group.
    EXPECT_EQ(acedCommandS(RTSTR, L"UNDO", RTSHORT, 1, RTNONE), RTNORM);
    EXPECT_TRUE(entitiesOf<AcDbLine>().empty());
}

TEST_F(EnvironmentCommands, UTakesBackOneStepWithoutAPrompt) {
    drawLine(0);
    beginGroup();
    drawLine(10);
    drawLine(20);
    endGroup(21);
    drawLine(30);
    // Four lines exist. The first U removes the one at y = 30, the second both lines of the group,
    // the third the one at y = 0.
    EXPECT_EQ(acedCommandS(RTSTR, L"U", RTNONE), RTNORM);
    EXPECT_EQ(entitiesOf<AcDbLine>().size(), 3u);
    EXPECT_EQ(acedCommandS(RTSTR, L"_u", RTSTR, L"", RTNONE), RTNORM) << "U asks nothing; the Enter after it is no answer";
    EXPECT_EQ(entitiesOf<AcDbLine>().size(), 1u) << "the group went as one step";
    EXPECT_EQ(acedCommandS(RTSTR, L"U", RTNONE), RTNORM);
    // Nothing is left to take back: U still ends normally and only reports it.
    EXPECT_EQ(acedCommandS(RTSTR, L"U", RTNONE), RTNORM);
    EXPECT_TRUE(entitiesOf<AcDbLine>().empty());
    EXPECT_NE(transcript().find(L"Everything has been undone"), std::wstring::npos);

    // With undo turned off, U says so and takes nothing back.
    ASSERT_EQ(acedCommandS(RTSTR, L"UNDO", RTSTR, L"C", RTSTR, L"N", RTNONE), RTNORM);
    drawLine(40);
    EXPECT_EQ(acedCommandS(RTSTR, L"U", RTNONE), RTNORM);
    // The line drawn while undo was off stays, as no step was recorded that U could take back.
    EXPECT_EQ(entitiesOf<AcDbLine>().size(), 1u);
    EXPECT_NE(transcript().find(L"U command disabled. Use UNDO command to turn it on."), std::wstring::npos);
}

TEST_F(EnvironmentCommands, UndoOldGroupAliasAndMarkBack) {
    EXPECT_EQ(acedCommandS(RTSTR, L"UNDO", RTSTR, L"G", RTNONE), RTNORM);
    EXPECT_EQ(hostGetVarInt(L"UNDOCTL") & 8, 8);
    drawLine(0);
    drawLine(1);
    // A second group closes the first.
    EXPECT_EQ(acedCommandS(RTSTR, L"UNDO", RTSTR, L"BE", RTNONE), RTNORM);
    drawLine(2);
    EXPECT_EQ(acedCommandS(RTSTR, L"UNDO", RTSTR, L"E", RTNONE), RTNORM);
    EXPECT_EQ(hostGetVarInt(L"UNDOCTL") & 8, 0);
    acedCommandS(RTSTR, L"UNDO", RTSTR, L"M", RTNONE);
    drawLine(3);
    drawLine(4);
    EXPECT_EQ(acedCommandS(RTSTR, L"UNDO", RTSTR, L"Back", RTNONE), RTNORM);
    EXPECT_EQ(entitiesOf<AcDbLine>().size(), 3u);
    acedCommandS(RTSTR, L"UNDO", RTSTR, L"", RTNONE);  // Enter: one step
    EXPECT_EQ(entitiesOf<AcDbLine>().size(), 2u);
}

TEST_F(EnvironmentCommands, UndoControlNoneAsksOnlyForControl) {
    EXPECT_EQ(acedCommandS(RTSTR, L"UNDO", RTSTR, L"C", RTSTR, L"N", RTNONE), RTNORM);
    EXPECT_EQ(hostGetVarInt(L"UNDOCTL") & 1, 0);
    drawLine(0);
    // Disabled: the first answer is read as a control option; "1" is none, and the
    // empty queue then cancels.
    EXPECT_EQ(acedCommandS(RTSTR, L"UNDO", RTSTR, L"1", RTNONE), RTCAN);
    EXPECT_EQ(entitiesOf<AcDbLine>().size(), 1u);
    // While undo is disabled the control options are asked for at once, so "_All" comes without a
    // "C" before it.
    EXPECT_EQ(acedCommandS(RTSTR, L"UNDO", RTSTR, L"_All", RTNONE), RTNORM);
    EXPECT_EQ(hostGetVarInt(L"UNDOCTL") & 1, 1);
}

TEST_F(EnvironmentCommands, UndoPutsBackTheSettingsACommandChanged) {
    const double o[3] = {7, 8, 0};
    ASSERT_EQ(acedCommandS(RTSTR, L"-LAYER", RTSTR, L"M", RTSTR, L"NEW1", RTSTR, L"", RTNONE), RTNORM);
    ASSERT_EQ(acedCommandS(RTSTR, L"COLOR", RTSTR, L"2", RTNONE), RTNORM);
    ASSERT_EQ(acedCommandS(RTSTR, L"UCS", RT3DPOINT, o, RTSTR, L"", RTNONE), RTNORM);
    // After the name come seven answers: font, height, width, oblique angle, backwards,
    // upside-down and vertical. One too few would leave the command unfinished.
    ASSERT_EQ(acedCommandS(RTSTR, L"-STYLE", RTSTR, L"S2", RTSTR, L"", RTSTR, L"", RTSTR, L"", RTSTR, L"", RTSTR, L"",
                           RTSTR, L"", RTSTR, L"", RTNONE),
              RTNORM);
    EXPECT_EQ(hostGetVarString(L"TEXTSTYLE"), L"S2");
    acedCommandS(RTSTR, L"UNDO", RTSTR, L"1", RTNONE);
    EXPECT_EQ(hostGetVarString(L"TEXTSTYLE"), L"Standard");
    // The variable and the database must both go back; restoring only one would leave new text on
    // a style that no longer exists.
    EXPECT_EQ(db->textstyle(), findTextStyle(db, L"Standard"));
    EXPECT_TRUE(findTextStyle(db, L"S2").isNull());
    acedCommandS(RTSTR, L"UNDO", RTSTR, L"1", RTNONE);
    EXPECT_EQ(db->ucsorg(), AcGePoint3d::kOrigin);
    // Starts as 1s so that a read that fills nothing in cannot pass for the origin.
    double org[3] = {1, 1, 1};
    hostGetVarPoint(L"UCSORG", org);
    EXPECT_EQ(org[0], 0.0);
    acedCommandS(RTSTR, L"UNDO", RTSTR, L"1", RTNONE);
    EXPECT_EQ(hostGetVarString(L"CECOLOR"), L"BYLAYER");
    acedCommandS(RTSTR, L"UNDO", RTSTR, L"1", RTNONE);
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"0");
    EXPECT_EQ(db->clayer(), db->layerZero());
    EXPECT_TRUE(layer(L"NEW1").isNull()) << "the made layer is gone with the step";
}

TEST_F(EnvironmentCommands, UcsSaveWorldRestoreDeleteRunsOfTheEnvironment) {
    // An unnamed UCS moved to (100,50) and turned a quarter.
    const double o[3] = {100, 50, 0}, x[3] = {100, 60, 0};
    // The second point lies on the new X axis: (100,60) minus (100,50) is (0,10), which becomes
    // the unit vector (0,1,0). The last answer accepts the XY plane.
    ASSERT_EQ(acedCommandS(RTSTR, L"_UCS", RT3DPOINT, o, RT3DPOINT, x, RTSTR, L"", RTNONE), RTNORM);
    EXPECT_EQ(db->ucsorg(), AcGePoint3d(100, 50, 0));
    EXPECT_EQ(db->ucsxdir(), AcGeVector3d(0, 1, 0));
    EXPECT_EQ(hostGetVarString(L"UCSNAME"), L"");
    double org[3] = {0, 0, 0};
    ASSERT_TRUE(hostGetVarPoint(L"UCSORG", org));
    EXPECT_DOUBLE_EQ(org[0], 100);

    // Begin: save it as QDNTEMPTUCS and go to the world, in one call.
    EXPECT_EQ(acedCommandS(RTSTR, L"_UCS", RTSTR, L"SAVE", RTSTR, L"QDNTEMPTUCS", RTSTR, L"_UCS", RTSTR, L"W", RTNONE),
              RTNORM);
    EXPECT_EQ(db->ucsorg(), AcGePoint3d::kOrigin);
    EXPECT_EQ(db->ucsxdir(), AcGeVector3d::kXAxis);
    ads_name ucs;
    // The name was saved in capitals and is looked up in small letters: table names ignore case.
    EXPECT_EQ(acdbTblObjName(L"UCS", L"qdntemptucs", ucs), RTNORM);

    // A point answered in the world now lands in the world.
    drawLine(0);
    // In the saved UCS the same answer would have started the line at (100,50).
    inspect<AcDbLine>(entitiesOf<AcDbLine>()[0], [](AcDbLine* l) { EXPECT_EQ(l->startPoint(), AcGePoint3d(0, 0, 0)); });

    // End: restore and delete.
    EXPECT_EQ(acedCommandS(RTSTR, L"_UCS", RTSTR, L"R", RTSTR, L"QDNTEMPTUCS", RTNONE), RTNORM);
    EXPECT_EQ(db->ucsorg(), AcGePoint3d(100, 50, 0));
    // Restoring by name makes the current UCS a named one. Deleting that record afterwards clears
    // only the name: origin and axes stay in force.
    EXPECT_EQ(hostGetVarString(L"UCSNAME"), L"QDNTEMPTUCS");
    EXPECT_EQ(acedCommandS(RTSTR, L"_UCS", RTSTR, L"D", RTSTR, L"QDNTEMPTUCS", RTNONE), RTNORM);
    EXPECT_EQ(acdbTblObjName(L"UCS", L"QDNTEMPTUCS", ucs), RTERROR);
    EXPECT_EQ(hostGetVarString(L"UCSNAME"), L"") << "the current UCS is unnamed again";
    EXPECT_EQ(db->ucsorg(), AcGePoint3d(100, 50, 0));
}

TEST_F(EnvironmentCommands, UcsSaveOverAnExistingNameAsksToReplace) {
    // The world UCS is stored under the name first, so that the later restore can tell the old
    // content, origin (0,0), from the new one, (5,5).
    acedCommandS(RTSTR, L"_UCS", RTSTR, L"SAVE", RTSTR, L"QDNTEMPTUCS", RTNONE);
    const double o[3] = {5, 5, 0};
    acedCommandS(RTSTR, L"_UCS", RT3DPOINT, o, RTSTR, L"", RTNONE);
    // "Y" answers the question, then the world.
    EXPECT_EQ(acedCommandS(RTSTR, L"_UCS", RTSTR, L"SAVE", RTSTR, L"QDNTEMPTUCS", RTSTR, L"Y", RTSTR, L"_UCS", RTSTR,
                           L"W", RTNONE),
              RTNORM);
    // The run lists plain command names without the underscore. Two entries show that "Y" was used
    // up by the replace question and not taken for a command.
    EXPECT_EQ(lastRun().commands, (std::vector<std::wstring>{L"UCS", L"UCS"}));
    acedCommandS(RTSTR, L"_UCS", RTSTR, L"R", RTSTR, L"qdntemptucs", RTNONE);
    EXPECT_EQ(db->ucsorg(), AcGePoint3d(5, 5, 0));
    // A named UCS is current: the environment only goes to the world and back by name.
    EXPECT_EQ(hostGetVarString(L"UCSNAME"), L"QDNTEMPTUCS");
    acedCommandS(RTSTR, L"_UCS", RTSTR, L"W", RTNONE);
    acedCommandS(RTSTR, L"_UCS", RTSTR, L"R", RTSTR, L"QDNTEMPTUCS", RTNONE);
    EXPECT_EQ(db->ucsorg(), AcGePoint3d(5, 5, 0));
}

TEST_F(EnvironmentCommands, LayerRunsMakeSetNewColourLinetypeAndStates) {
    // LAYER keeps asking for options until an empty answer. "M" makes the layer and sets it
    // current; "C" and "Lt" each take a value and then the layers it is for.
    EXPECT_EQ(acedCommandS(RTSTR, L"._LAYER", RTSTR, L"M", RTSTR, L"CENTER_L", RTSTR, L"C", RTSHORT, 1, RTSTR,
                           L"CENTER_L", RTSTR, L"Lt", RTSTR, L"Continuous", RTSTR, L"CENTER_L", RTSTR, L"", RTNONE),
              RTNORM);
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"CENTER_L");
    EXPECT_EQ(db->clayer(), layer(L"CENTER_L"));
    inspectLayer(L"CENTER_L", [&](AcDbLayerTableRecord* l) {
        EXPECT_EQ(l->colorIndex(), 1);
        EXPECT_EQ(l->linetypeObjectId(), db->continuousLinetype());
    });
    // New layers are not current; a colour for the current layer by Enter.
    EXPECT_EQ(acedCommandS(RTSTR, L"-LAYER", RTSTR, L"N", RTSTR, L"A1,A2", RTSTR, L"C", RTSTR, L"3", RTSTR, L"", RTSTR,
                           L"", RTNONE),
              RTNORM);
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"CENTER_L");
    EXPECT_FALSE(layer(L"A1").isNull());
    EXPECT_FALSE(layer(L"A2").isNull());
    inspectLayer(L"CENTER_L", [](AcDbLayerTableRecord* l) { EXPECT_EQ(l->colorIndex(), 3); });

    // The base layer of the drafting helpers: made, current layer 0, off and frozen.
    EXPECT_EQ(acedCommandS(RTSTR, L"_.layer", RTSTR, L"M", RTSTR, L"QDN_BASE", RTSTR, L"S", RTSTR, L"0", RTSTR, L"OFF",
                           RTSTR, L"QDN_BASE", RTSTR, L"F", RTSTR, L"QDN_BASE", RTSTR, L"", RTNONE),
              RTNORM);
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"0");
    inspectLayer(L"QDN_BASE", [](AcDbLayerTableRecord* l) {
        EXPECT_TRUE(l->isOff());
        EXPECT_TRUE(l->isFrozen());
    });
    // "T" thaws and "LO" locks. The pattern "A*" reaches both layers made above, A1 and A2.
    EXPECT_EQ(acedCommandS(RTSTR, L"-LAYER", RTSTR, L"T", RTSTR, L"QDN_BASE", RTSTR, L"ON", RTSTR, L"QDN_BASE", RTSTR,
                           L"LO", RTSTR, L"A*", RTSTR, L"", RTNONE),
              RTNORM);
    inspectLayer(L"QDN_BASE", [](AcDbLayerTableRecord* l) {
        EXPECT_FALSE(l->isOff());
        EXPECT_FALSE(l->isFrozen());
    });
    inspectLayer(L"A2", [](AcDbLayerTableRecord* l) { EXPECT_TRUE(l->isLocked()); });
    EXPECT_EQ(acedCommandS(RTSTR, L"-LAYER", RTSTR, L"U", RTSTR, L"A2", RTSTR, L"", RTNONE), RTNORM);
    inspectLayer(L"A2", [](AcDbLayerTableRecord* l) { EXPECT_FALSE(l->isLocked()); });
}

TEST_F(EnvironmentCommands, LayerRefusesToFreezeTheCurrentLayerAndAsksBeforeTurningItOff) {
    acedCommandS(RTSTR, L"-LAYER", RTSTR, L"M", RTSTR, L"W1", RTSTR, L"", RTNONE);
    // The refused freeze does not end the command, so "OFF" is read as the next option. W1 is
    // current, so turning it off asks, and "N" keeps it on.
    EXPECT_EQ(acedCommandS(RTSTR, L"-LAYER", RTSTR, L"F", RTSTR, L"W1", RTSTR, L"OFF", RTSTR, L"W1", RTSTR, L"N", RTSTR,
                           L"", RTNONE),
              RTNORM);
    inspectLayer(L"W1", [](AcDbLayerTableRecord* l) {
        EXPECT_FALSE(l->isFrozen());
        EXPECT_FALSE(l->isOff());
    });
    EXPECT_NE(transcript().find(L"Cannot freeze layer \"W1\".  It is the CURRENT layer."), std::wstring::npos);
    acedCommandS(RTSTR, L"-LAYER", RTSTR, L"OFF", RTSTR, L"W1", RTSTR, L"Y", RTSTR, L"", RTNONE);
    inspectLayer(L"W1", [](AcDbLayerTableRecord* l) { EXPECT_TRUE(l->isOff()); });
    // Setting a missing layer changes nothing.
    acedCommandS(RTSTR, L"-LAYER", RTSTR, L"S", RTSTR, L"NOPE", RTSTR, L"", RTNONE);
    // W1 stays current although it is off.
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"W1");
}

TEST_F(EnvironmentCommands, ColourAnswersSetCecolor) {
    struct Case {
        std::vector<CommandToken> tokens;
        std::wstring cecolor;
    };
    // A colour name becomes its number ("red" is 1), a number sent as an integer or as text gives
    // the same kind of text, and the two keywords come back in capitals.
    const Case cases[] = {
        {{CommandToken::makeText(L"._COLOR"), CommandToken::makeText(L"BYLAYER")}, L"BYLAYER"},
        {{CommandToken::makeText(L"color"), CommandToken::makeText(L"byblock")}, L"BYBLOCK"},
        {{CommandToken::makeText(L"_COLOR"), CommandToken::makeInteger(7)}, L"7"},
        {{CommandToken::makeText(L"COLOR"), CommandToken::makeText(L"red")}, L"1"},
        {{CommandToken::makeText(L"COLOR"), CommandToken::makeText(L"42")}, L"42"},
    };
    for (const Case& c : cases) {
        // Sent as token lists, because the answers differ in kind and come from a table, which the
        // argument list of acedCommandS cannot take.
        EXPECT_EQ(hostRunCommandTokens(c.tokens, false), RTNORM) << commandTokensText(c.tokens);
        EXPECT_EQ(hostGetVarString(L"CECOLOR"), c.cecolor) << commandTokensText(c.tokens);
    }
    // New entities take the current colour.
    acedCommandS(RTSTR, L"_COLOR", RTSHORT, 3, RTNONE);
    const double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
    acedCommandS(RTSTR, L"_LINE", RT3DPOINT, a, RT3DPOINT, b, RTSTR, L"", RTNONE);
    inspect<AcDbLine>(entitiesOf<AcDbLine>()[0], [](AcDbLine* l) { EXPECT_EQ(l->colorIndex(), 3); });
}

// Runs the linetype commands against two pattern files of its own. SetUp writes them to a
// temporary folder and makes it the whole support path, so no file from the machine can supply a
// linetype; TearDown puts the old path back and then deletes the folder.
class LinetypeFiles : public EnvironmentCommands {
protected:
    void SetUp() override {
        EnvironmentCommands::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() / ("lin_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // DASHED, CENTER and GAS_LINE exist only in this file, so finding one of them proves that
        // acad.lin was read. GAS_LINE carries a text element between its gaps.
        std::ofstream(folder / "acad.lin") << ";; test linetypes\n"
                                              "*DASHED,Dashed __ __ __\nA,12.7,-6.35\n"
                                              "*CENTER,Center ____ _ ____\nA,31.75,-6.35,6.35,-6.35\n"
                                              "*GAS_LINE,Gas line ----GAS----\nA,12.7,-5.08,[\"GAS\",STANDARD,S=2.54],-6.35\n";
        std::ofstream(folder / "gb.lin") << "*HIDDEN2,Hidden\nA,3,-1.5\n";
        // Kept before the path is replaced, as TearDown has to restore it for the tests that
        // follow in the same process.
        savedPath = hostSupportPath();
        hostSetSupportPath({folder.wstring()});
    }
    void TearDown() override {
        hostSetSupportPath(savedPath);
        std::filesystem::remove_all(folder);
        EnvironmentCommands::TearDown();
    }
    template <class F>
    void inspectLinetype(const wchar_t* name, F check) {
        AcDbObjectId id = findLinetype(db, name);
        ASSERT_FALSE(id.isNull()) << name;
        inspect<AcDbLinetypeTableRecord>(id, check);
    }
    std::filesystem::path folder;
    std::vector<std::wstring> savedPath;
};

TEST_F(LinetypeFiles, LoadFromTheNamedFileOrAcadLinAndSet) {
    // The load takes the linetype and then the file. The command goes on asking, so "s" can make
    // the new linetype current in the same run.
    EXPECT_EQ(acedCommandS(RTSTR, L"-LINETYPE", RTSTR, L"L", RTSTR, L"HIDDEN2", RTSTR, L"gb.lin", RTSTR, L"s", RTSTR,
                           L"HIDDEN2", RTSTR, L"", RTNONE),
              RTNORM);
    inspectLinetype(L"HIDDEN2", [](AcDbLinetypeTableRecord* l) {
        EXPECT_EQ(l->numDashes(), 2);
        // The pattern is a dash of 3 and a gap of -1.5. A gap counts with its absolute length: 3 +
        // 1.5 = 4.5.
        EXPECT_DOUBLE_EQ(l->patternLength(), 4.5);
    });
    EXPECT_EQ(hostGetVarString(L"CELTYPE"), L"HIDDEN2");
    // A bare file name gets ".lin"; the text element counts as a dot.
    EXPECT_EQ(acedCommandS(RTSTR, L"-LINETYPE", RTSTR, L"L", RTSTR, L"GAS_LINE", RTSTR, L"ACAD", RTSTR, L"", RTNONE),
              RTNORM);
    inspectLinetype(L"GAS_LINE", [](AcDbLinetypeTableRecord* l) {
        // The elements are 12.7, -5.08, the text and -6.35. The text sits at index 2 with length
        // 0.
        EXPECT_EQ(l->numDashes(), 4);
        EXPECT_DOUBLE_EQ(l->dashLengthAt(2), 0.0);
    });
    // Several by a wildcard, then back to BYLAYER.
    EXPECT_EQ(acedCommandS(RTSTR, L"LINETYPE", RTSTR, L"L", RTSTR, L"DASHED,CEN*", RTSTR, L"", RTSTR, L"", RTNONE), RTNORM);
    EXPECT_FALSE(findLinetype(db, L"DASHED").isNull());
    EXPECT_FALSE(findLinetype(db, L"CENTER").isNull());
    EXPECT_EQ(acedCommandS(RTSTR, L"._linetype", RTSTR, L"s", RTSTR, L"BYLAYER", RTSTR, L"", RTNONE), RTNORM);
    EXPECT_EQ(hostGetVarString(L"CELTYPE"), L"BYLAYER");
}

TEST_F(LinetypeFiles, ReloadIsAskedForALoadedLinetypeAndAMissingOneCannotBeSet) {
    // Loads DASHED once, so that the next run meets it already in the drawing and has to ask.
    acedCommandS(RTSTR, L"-LINETYPE", RTSTR, L"L", RTSTR, L"DASHED", RTSTR, L"", RTSTR, L"", RTNONE);
    // "N" goes to the reload question, and the last empty answer ends the command. The first load
    // needed no such answer.
    EXPECT_EQ(acedCommandS(RTSTR, L"-LINETYPE", RTSTR, L"L", RTSTR, L"DASHED", RTSTR, L"", RTSTR, L"N", RTSTR, L"",
                           RTNONE),
              RTNORM);
    EXPECT_NE(transcript().find(L"is already loaded"), std::wstring::npos);
    // A linetype that is not loaded is asked for again; Enter gives up.
    EXPECT_EQ(acedCommandS(RTSTR, L"-LINETYPE", RTSTR, L"S", RTSTR, L"PHANTOM", RTSTR, L"", RTSTR, L"", RTNONE), RTNORM);
    EXPECT_EQ(hostGetVarString(L"CELTYPE"), L"BYLAYER");
    // A layer can take a loaded linetype.
    EXPECT_EQ(acedCommandS(RTSTR, L"_layer", RTSTR, L"M", RTSTR, L"HID", RTSTR, L"C", RTSHORT, 2, RTSTR, L"", RTSTR,
                           L"L", RTSTR, L"DASHED", RTSTR, L"", RTSTR, L"", RTNONE),
              RTNORM);
    inspectLayer(L"HID", [&](AcDbLayerTableRecord* l) {
        EXPECT_EQ(l->linetypeObjectId(), findLinetype(db, L"DASHED"));
        EXPECT_EQ(l->colorIndex(), 2);
    });
}

TEST_F(EnvironmentCommands, StyleRunMakesAVariableHeightStyleCurrent) {
    // The font answer holds two names: the normal font before the comma, the big font after it. A
    // height of 0 leaves the height open, to be asked for with each text.
    EXPECT_EQ(acedCommandS(RTSTR, L"-style", RTSTR, L"HZ", RTSTR, L"txt,hztxt", RTREAL, 0.0, RTREAL, 1.0, RTSTR, L"",
                           RTSTR, L"", RTSTR, L"", RTSTR, L"", RTNONE),
              RTNORM);
    // The hyphen belongs to the command's name and is kept. The single entry shows that the
    // answers fitted the prompts, with none left over to start another command.
    EXPECT_EQ(lastRun().commands, std::vector<std::wstring>{L"-STYLE"});
    EXPECT_EQ(hostGetVarString(L"TEXTSTYLE"), L"HZ");
    EXPECT_EQ(db->textstyle(), findTextStyle(db, L"HZ"));
    resbuf* style = acdbTblSearch(L"STYLE", L"hz", 0);
    ASSERT_NE(style, nullptr);
    for (resbuf* rb = style; rb; rb = rb->rbnext) {
        // In a STYLE record, group 3 is the font file, 4 the big font, 40 the fixed height and 41
        // the width factor.
        switch (rb->restype) {
        case 3: EXPECT_STREQ(rb->resval.rstring, L"txt"); break;
        case 4: EXPECT_STREQ(rb->resval.rstring, L"hztxt"); break;
        case 40: EXPECT_DOUBLE_EQ(rb->resval.rreal, 0.0); break;
        case 41: EXPECT_DOUBLE_EQ(rb->resval.rreal, 1.0); break;
        default: break;
        }
    }
    // The list from acdbTblSearch belongs to the caller and has to be released.
    acutRelRb(style);
    // Changing it: fixed height, width, oblique, backwards.
    EXPECT_EQ(acedCommandS(RTSTR, L"-STYLE", RTSTR, L"hz", RTSTR, L"", RTREAL, 3.5, RTREAL, 0.7, RTREAL, 15.0, RTSTR, L"Y",
                           RTSTR, L"N", RTSTR, L"N", RTNONE),
              RTNORM);
    inspect<AcDbTextStyleTableRecord>(findTextStyle(db, L"HZ"), [](AcDbTextStyleTableRecord* s) {
        EXPECT_DOUBLE_EQ(s->textSize(), 3.5);
        EXPECT_DOUBLE_EQ(s->xScale(), 0.7);
        // The command takes degrees and the record holds radians: 15 degrees is about 0.2618.
        EXPECT_NEAR(s->obliquingAngle(), 15.0 * 3.14159265358979 / 180.0, 1e-9);
        // The mask 6 covers backwards (2) and upside-down (4). "Y" and then "N" must leave just 2.
        EXPECT_EQ(s->flagBits() & 6, 2);
        const ACHAR* big = nullptr;
        s->bigFontFileName(big);
        EXPECT_STREQ(big, L"hztxt") << "Enter keeps the fonts";
    });
}

// An obliquing angle of so many degrees that their product with pi overflows is the same
// angle reduced to a turn: the style keeps a finite angle, which its drawing file can hold.
TEST_F(EnvironmentCommands, StyleObliquingAngleOfHugeDegreesStaysFinite) {
    // 1e308 times pi is about 3.1e308, above the largest double (about 1.8e308), so multiplying
    // first gives infinity. The turn has to be taken off before the conversion. Both signs are run
    // because the remainder keeps the sign of the degrees.
    for (double degrees : {1e308, -1e308}) {
        // The first pass makes the style and the second changes it; the same number of answers
        // fits both.
        EXPECT_EQ(acedCommandS(RTSTR, L"-STYLE", RTSTR, L"Far", RTSTR, L"", RTREAL, 0.0, RTREAL, 1.0, RTREAL, degrees,
                               RTSTR, L"N", RTSTR, L"N", RTSTR, L"N", RTNONE),
                  RTNORM);
        inspect<AcDbTextStyleTableRecord>(findTextStyle(db, L"Far"), [degrees](AcDbTextStyleTableRecord* s) {
            EXPECT_NEAR(s->obliquingAngle(), std::fmod(degrees, 360.0) * 3.14159265358979 / 180.0, 1e-9) << degrees;
        });
    }
}

}  // namespace

namespace {

TEST_F(EnvironmentCommands, OsnapOrthoAndSelectRuns) {
    EXPECT_EQ(acedCommandS(RTSTR, L"osnap", RTSTR, L"", RTNONE), RTNORM);
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 0);
    EXPECT_EQ(acedCommandS(RTSTR, L"osnap", RTSTR, L"end,mid,cen", RTNONE), RTNORM);
    // The modes are bits that add up: end 1, mid 2 and cen 4 give 7.
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 7);
    EXPECT_EQ(acedCommandS(RTSTR, L"-osnap", RTSTR, L"nea", RTNONE), RTNORM);
    // A new list replaces the running modes and does not add to them: 512 alone, not 512 + 7.
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 512);
    EXPECT_EQ(acedCommandS(RTSTR, L"._ortho", RTSTR, L"on", RTNONE), RTNORM);
    EXPECT_EQ(hostGetVarInt(L"ORTHOMODE"), 1);
    const AcDbObjectId a = addLine(0, 0, 1, 0);
    addLine(0, 1, 1, 1);
    // SELECT changes nothing in the drawing but leaves its set as the previous selection, which
    // "P" in ERASE then picks up.
    EXPECT_EQ(acedCommandS(RTSTR, L"_Select", RTSTR, L"ALL", RTSTR, L"", RTNONE), RTNORM);
    EXPECT_EQ(acedCommandS(RTSTR, L"ERASE", RTSTR, L"P", RTSTR, L"", RTNONE), RTNORM);
    EXPECT_TRUE(a.isErased());
    EXPECT_TRUE(entitiesOf<AcDbLine>().empty());
    EXPECT_EQ(acedCommandS(RTSTR, L"REGEN", RTNONE), RTNORM);
}

}  // namespace

namespace {

// The whole environment around a command, as the helper kit sends it: undo group and
// UCS to the world at the start, the work, UCS back and undo control back at the end.
TEST_F(EnvironmentCommands, EnvironmentRoundTripRestoresUcsAndUndoctlAndUndoesAsOne) {
    hostSetVarInt(L"UNDOCTL", 5);
    const double o[3] = {100, 0, 0}, x[3] = {100, 10, 0};
    // The X axis points from (100,0) to (100,10), along world Y, so this UCS is turned by a
    // quarter.
    acedCommandS(RTSTR, L"_UCS", RT3DPOINT, o, RT3DPOINT, x, RTSTR, L"", RTNONE);
    acedCommandS(RTSTR, L"_UCS", RTSTR, L"SAVE", RTSTR, L"QDNTEMPTUCS", RTNONE);  // left from an earlier run
    acedCommandS(RTSTR, L"_UCS", RT3DPOINT, o, RTSTR, L"", RTNONE);
    ASSERT_EQ(hostGetVarString(L"UCSNAME"), L"");
    // Both values are copied before the environment starts, to be compared after its end and again
    // after the UNDO.
    const AcGeVector3d xdir = db->ucsxdir();
    const AcGePoint3d origin = db->ucsorg();  // (100,0) given in the turned UCS: world (100,100)
    EXPECT_EQ(origin, AcGePoint3d(100, 100, 0));

    // The group opens before the UCS is touched, so saving, replacing and deleting QDNTEMPTUCS all
    // fall into the one step.
    beginGroup();
    // Unnamed UCS and QDNTEMPTUCS exists: replace it, then the world.
    ASSERT_EQ(acedCommandS(RTSTR, L"_UCS", RTSTR, L"SAVE", RTSTR, L"QDNTEMPTUCS", RTSTR, L"Y", RTSTR, L"_UCS", RTSTR, L"W",
                           RTNONE),
              RTNORM);
    drawLine(0);
    // The end is at (10,0) in world coordinates. In the turned UCS the line would have run along
    // world Y from (100,100).
    inspect<AcDbLine>(entitiesOf<AcDbLine>().at(0), [](AcDbLine* l) { EXPECT_EQ(l->endPoint(), AcGePoint3d(10, 0, 0)); });
    // The UCS is restored and its record deleted before endGroup; done after it, they would be
    // steps of their own and the single UNDO below would not reach the line.
    acedCommandS(RTSTR, L"_UCS", RTSTR, L"R", RTSTR, L"QDNTEMPTUCS", RTNONE);
    acedCommandS(RTSTR, L"_UCS", RTSTR, L"D", RTSTR, L"QDNTEMPTUCS", RTNONE);
    endGroup(5);

    // 5 is enabled plus auto. The group turned it into 9, and endGroup(5) sent Control All and
    // Auto On to get back.
    EXPECT_EQ(hostGetVarInt(L"UNDOCTL"), 5);
    EXPECT_EQ(db->ucsorg(), origin);
    EXPECT_EQ(db->ucsxdir(), xdir);
    EXPECT_EQ(hostGetVarString(L"UCSNAME"), L"");
    ads_name ucs;
    EXPECT_EQ(acdbTblObjName(L"UCS", L"QDNTEMPTUCS", ucs), RTERROR);

    // One UNDO takes back the whole command: the line, and the saved UCS comes back as it
    // was before the command replaced it.
    EXPECT_EQ(acedCommandS(RTSTR, L"_UNDO", RTSTR, L"1", RTNONE), RTNORM);
    EXPECT_TRUE(entitiesOf<AcDbLine>().empty());
    ASSERT_EQ(acdbTblObjName(L"UCS", L"QDNTEMPTUCS", ucs), RTNORM);
    AcDbObjectId saved;
    acdbGetObjectId(saved, ucs);
    // The origin tells the two saves apart: the earlier run stored (100,0), the command replaced
    // it with (100,100). The UNDO must reverse the deletion and the replacement both.
    inspect<AcDbUCSTableRecord>(saved, [&](AcDbUCSTableRecord* r) {
        EXPECT_EQ(r->origin(), AcGePoint3d(100, 0, 0)) << "the earlier run's UCS";
    });
    // The current UCS was the same before the group and at its end, so taking the group back must
    // not move it.
    EXPECT_EQ(db->ucsorg(), origin);
}

}  // namespace
