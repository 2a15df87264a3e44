// The dimension family as objects: DXF groups of each kind, copies through the filers,
// the measured text under the dimension variables, the block built again after a change
// or an override, transforms, and the leader and tolerance frame.
#include <cmath>
#include <functional>

#include "db/db_stub.h"
#include "db/dims/dims.h"
#include "db/entities/entities.h"
#include "db/entities/entity_test_support.h"
#include "db/files/drawing_file.h"
#include "db/files/drawing_file_io.h"
#include "db/tables/layer_table_record.h"
#include "gi/recording_world_draw.h"
#include "gi/render_database.h"
#include "rx/rx_class.h"
#include "win/code_pages.h"

using namespace entitytest;

namespace {

// Exercises dimensions, leaders and tolerance frames as database objects, mostly by reading back
// the plain entities they draw. A typical test appends an entity, closes it, opens it again and
// looks into its "*D" block through blockEntities or label. Changes are made while it is open for
// write and their picture is checked after a close and a new open, since the block is filled again
// in between. dimCases feeds the tests that must hold for every dimension kind; the others keep
// small tables of their own. Pieces from a block belong to the drawing, while those from explode
// belong to the test and are deleted there.
struct DimCase {
    const char* name;
    std::function<AcDbDimension*()> make;
    // The kind in the low bits plus 32. For example 37 & 31 is 5, the three-point angular kind,
    // and 32 & 31 is 0, the rotated one.
    int flags;                // group 70
    std::vector<int> codes;   // groups from the AcDbDimension marker on
    // A length for the linear, radial and diametric kinds, radians for the angular ones.
    double measurement;
};

std::vector<DimCase> dimCases() {
    // The groups shared by every kind, in the order they are written; the lists are compared as
    // sequences, so a group that moves fails just like one that is lost.
    const std::vector<int> common = {100, 2, 10, 11, 70, 71, 42, 1, 210, 3};
    // Works on a copy of the common list, so one row's own groups do not run into the next row.
    auto with = [&](std::vector<int> own) {
        std::vector<int> all = common;
        all.insert(all.end(), own.begin(), own.end());
        return all;
    };
    // The rotated kind ends in a further 100 because it writes the aligned class's groups and then
    // a marker of its own. Expected values follow from the points: the aligned origins differ by
    // 30 and 40, hence 50, and the diameter runs from x = 10 to x = -10, hence 20. Both angular
    // cases have their rays along +x and +y, hence a quarter turn.
    return {
        {"rotated", [] { return new AcDbRotatedDimension(0.0, {0, 0, 0}, {25, 0, 0}, {10, 10, 0}); }, 32,
         with({100, 12, 13, 14, 50, 100}), 25.0},
        {"aligned", [] { return new AcDbAlignedDimension({0, 0, 0}, {30, 40, 0}, {40, 10, 0}); }, 33,
         with({100, 12, 13, 14}), 50.0},
        {"diametric", [] { return new AcDbDiametricDimension({10, 0, 0}, {-10, 0, 0}, 5.0); }, 35,
         with({100, 15, 40}), 20.0},
        {"radial", [] { return new AcDbRadialDimension({0, 0, 0}, {10, 0, 0}, 5.0); }, 36, with({100, 15, 40}), 10.0},
        {"three-point angular",
         [] { return new AcDb3PointAngularDimension({0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {5, 5, 0}); }, 37,
         with({100, 13, 14, 15}), M_PI / 2},
        {"two-line angular",
         [] { return new AcDb2LineAngularDimension({2, 0, 0}, {10, 0, 0}, {0, 2, 0}, {0, 10, 0}, {5, 5, 0}); }, 34,
         with({100, 13, 14, 15, 16}), M_PI / 2},
    };
}

class Dimensions : public Drawing {
protected:
    // The dimension's block entities of class T.
    template <class T>
    std::vector<T*> blockEntities(const AcDbDimension* dim) {
        // The pieces are reached through their ids' stubs without being opened, so the caller
        // neither closes nor deletes them. Fetch them again after the block has been refilled, as
        // the earlier pointers stand for the old picture.
        std::vector<T*> out;
        AcDbBlockTableRecord* block = nullptr;
        EXPECT_EQ(acdbOpenObject(block, dim->dimBlockId(), AcDb::kForRead), Acad::eOk);
        // A dimension without a block is recorded as a failure above and gives an empty list here,
        // so the test can go on to its other checks.
        if (!block) return out;
        // Erased pieces do not count as part of the picture. The cast gives null for another
        // class, so asking for AcDbEntity returns every remaining piece.
        for (const AcDbObjectId& id : block->hostEntityIds())
            if (!id.isErased())
                if (T* e = T::cast(id.stub()->object())) out.push_back(e);
        block->close();
        return out;
    }
    // Copies the grips into a standard vector, so that two sets can be compared exactly with ==.
    static std::vector<AcGePoint3d> gripsOf(const AcDbDimension* dim) {
        AcGePoint3dArray grips;
        AcDbIntArray modes, ids;
        dim->getGripPoints(grips, modes, ids);
        return std::vector<AcGePoint3d>(grips.begin(), grips.end());
    }
    // The label's contents with their format codes. Anything but exactly one MTEXT gives "?", so a
    // missing or doubled label shows up as a mismatch against the expected text.
    std::wstring label(const AcDbDimension* dim) {
        const auto texts = blockEntities<AcDbMText>(dim);
        return texts.size() == 1 ? texts[0]->contentsString() : L"?";
    }
};

TEST_F(Dimensions, EachKindWritesItsGroupsAndMeasures) {
    for (const DimCase& c : dimCases()) {
        SCOPED_TRACE(c.name);
        AcDbDimension* dim = c.make();
        const AcDbObjectId id = appendAndClose(dim);
        AcDbDimension* open = nullptr;
        ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForRead), Acad::eOk);
        const std::vector<DxfGroup> own = ownGroups(open);
        EXPECT_EQ(codesOf(own), c.codes);
        EXPECT_EQ(findGroup(own, 70)->integer, c.flags);
        // Only the prefix is fixed: the cases share one drawing, so the number after it differs
        // from case to case.
        EXPECT_EQ(findGroup(own, 2)->text.substr(0, 2), L"*D");
        EXPECT_NEAR(findGroup(own, 42)->reals[0], c.measurement, 1e-9);
        double m = 0;
        open->measurement(m);
        EXPECT_NEAR(m, c.measurement, 1e-9);
        // The mask takes off the 32, leaving the kind.
        EXPECT_EQ(AcDbDimension::cast(open)->dimKind(), c.flags & 31);
        open->close();
    }
}

TEST_F(Dimensions, CopiesThroughDxfAndDwgKeepEveryGroupButTheBlock) {
    for (const DimCase& c : dimCases()) {
        SCOPED_TRACE(c.name);
        const AcDbObjectId id = appendAndClose(c.make());
        AcDbDimension* open = nullptr;
        ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForRead), Acad::eOk);
        AcDbObject* viaDwg = nullptr;
        {
            // The undo filer carries the object's state to a fresh object of the same class. That
            // object joins no database, which is why ownGroups is given db below and why the test
            // deletes it itself.
            DwgTapeFiler tape(AcDb::kUndoFiler, db);
            ASSERT_EQ(open->dwgOutFields(&tape), Acad::eOk);
            tape.rewind();
            viaDwg = static_cast<AcDbObject*>(open->isA()->create());
            ASSERT_EQ(viaDwg->dwgInFields(&tape), Acad::eOk);
            // Reading has to use up exactly what was written; a field written but not read would
            // leave the tape short of its end.
            EXPECT_TRUE(tape.atEnd());
        }
        EXPECT_TRUE(sameGroups(ownGroups(viaDwg, db), ownGroups(open)));
        // A copy made for a new entity gets a block of its own.
        DwgTapeFiler copyTape(AcDb::kCopyFiler, db);
        open->dwgOutFields(&copyTape);
        copyTape.rewind();
        auto* copy = AcDbDimension::cast(open->isA()->create());
        copy->dwgInFields(&copyTape);
        // The block reference is left out of a copy on purpose: two dimensions sharing one block
        // would overwrite each other's picture. Appending the copy then builds its own.
        EXPECT_TRUE(copy->dimBlockId().isNull());
        const AcDbObjectId copyId = appendAndClose(copy);
        AcDbDimension* copied = nullptr;
        ASSERT_EQ(acdbOpenObject(copied, copyId, AcDb::kForRead), Acad::eOk);
        EXPECT_NE(copied->dimBlockId(), open->dimBlockId());
        EXPECT_EQ(label(copied), label(open));
        copied->close();
        delete viaDwg;
        open->close();
    }
}

// A dimension written out to a new drawing takes no copy of its old block along: it
// builds a "*D" block of its own there.
TEST_F(Dimensions, WblockedDimensionsBuildTheirOwnBlock) {
    const AcDbObjectId id = appendAndClose(new AcDbRotatedDimension(0.0, {0, 0, 0}, {25, 0, 0}, {10, 10, 0}));
    AcDbObjectIdArray ids;
    ids.append(id);
    AcDbDatabase* out = nullptr;
    // wblock makes a new database, which the test deletes after closing everything it opened in
    // it.
    ASSERT_EQ(db->wblock(out, ids, AcGePoint3d::kOrigin), Acad::eOk);
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(out->getBlockTable(table, AcDb::kForRead), Acad::eOk);
    std::vector<std::wstring> anonymous;
    for (const AcDbObjectId& rid : table->hostRecordIds()) {
        const auto* rec = AcDbBlockTableRecord::cast(rid.stub()->object());
        // Model and paper space have names starting with "*" too, so layouts are left out and only
        // the anonymous blocks remain.
        if (rec && rec->hostName()[0] == L'*' && !rec->isLayout()) anonymous.push_back(rec->hostName());
    }
    table->close();
    // Exactly one entry: a second would mean that the source's block had come along beside the new
    // one.
    EXPECT_EQ(anonymous, std::vector<std::wstring>{L"*D1"});
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, out->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(space->hostEntityIds().size(), 1u);
    AcDbDimension* copy = nullptr;
    ASSERT_EQ(acdbOpenObject(copy, space->hostEntityIds()[0], AcDb::kForRead), Acad::eOk);
    space->close();
    // The origins are 25 apart; "\A1;" is the alignment code that leads a label's contents.
    EXPECT_EQ(label(copy), L"\\A1;25");
    copy->close();
    delete out;
}

TEST_F(Dimensions, MeasuredTextFollowsTheVariables) {
    struct Case {
        DimMeasureKind kind;
        double value;
        // DXF group codes with their values: 78 is DIMZIN, 271 DIMDEC, 144 DIMLFAC, 179 DIMADEC
        // and 79 DIMAZIN. DIMZIN 12 is 4 + 8, dropping leading and trailing zeros, so 0.5 reads
        // ".5", while 0 keeps them and 25 reads "25.00". DIMLFAC 0.5 turns 10 into 5. DIMADEC 2
        // gives "60.00", and DIMAZIN 2 cuts the zeros off again.
        std::vector<std::pair<short, double>> numbers;
        // DIMPOST: the number takes the place of "<>", and a text without "<>" is put after it, so
        // "h7" makes "7.25h7".
        const wchar_t* post;
        const wchar_t* expected;
    } cases[] = {
        {DimMeasureKind::Linear, 25.0, {}, L"", L"25"},
        {DimMeasureKind::Linear, 25.0, {{78, 0}}, L"", L"25.00"},
        {DimMeasureKind::Linear, 0.5, {{78, 12}}, L"", L".5"},
        {DimMeasureKind::Linear, 10.126, {{271, 2}}, L"", L"10.13"},
        {DimMeasureKind::Linear, 10.0, {{144, 0.5}}, L"", L"5"},
        {DimMeasureKind::Linear, 7.25, {}, L"<>mm", L"7.25mm"},
        {DimMeasureKind::Linear, 7.25, {}, L"h7", L"7.25h7"},
        {DimMeasureKind::Radius, 12.5, {}, L"", L"R12.5"},
        {DimMeasureKind::Diameter, 40.0, {{78, 0}, {271, 1}}, L"", L"%%c40.0"},
        {DimMeasureKind::Angle, M_PI / 4, {}, L"", L"45%%d"},
        {DimMeasureKind::Angle, M_PI / 3, {{179, 2}}, L"", L"60.00%%d"},
        {DimMeasureKind::Angle, M_PI / 3, {{179, 2}, {79, 2}}, L"", L"60%%d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Each case starts from the defaults again, so no variable carries over from the case
        // before.
        DimVars vars = defaultDimVars();
        for (auto [code, v] : c.numbers) vars.setNumber(code, v);
        vars.setText(3, c.post);
        EXPECT_EQ(measuredDimensionText(c.value, c.kind, vars), c.expected);
    }
    // How the user's text and the measured one combine: "<>" stands for the measured text, so
    // "%%c<>H7" gives "%%c25H7"; a single space suppresses the text; a text without "<>" replaces
    // the measurement altogether.
    EXPECT_EQ(shownDimensionText(L"", L"25"), L"25");
    EXPECT_EQ(shownDimensionText(L"%%c<>H7", L"25"), L"%%c25H7");
    EXPECT_EQ(shownDimensionText(L" ", L"25"), L"");
    EXPECT_EQ(shownDimensionText(L"30", L"25"), L"30");
}

// The dimension line and its arrowheads take DIMLWD, the extension lines DIMLWE, both by
// block unless set, and the label by block: on layer 0 in the block, a piece by block
// draws with the dimension's own lineweight.
TEST_F(Dimensions, ThePiecesDrawWithTheDimensionAndExtensionLineweights) {
    struct Case {
        const char* what;
        // Lineweights in hundredths of a millimetre, so 35 is 0.35 mm; -1 is by layer. 7 is not
        // one of the AcDb::LineWeight values, and the pieces then draw by block as if nothing were
        // set.
        std::vector<std::pair<const wchar_t*, int>> vars;
        AcDb::LineWeight dimensionLine, extensionLine;
    } cases[] = {
        {"by block", {}, AcDb::kLnWtByBlock, AcDb::kLnWtByBlock},
        {"set", {{L"DIMLWD", 35}, {L"DIMLWE", 18}}, AcDb::kLnWt035, AcDb::kLnWt018},
        {"by layer", {{L"DIMLWD", -1}, {L"DIMLWE", 0}}, AcDb::kLnWtByLayer, AcDb::kLnWt000},
        {"no lineweight", {{L"DIMLWD", 7}}, AcDb::kLnWtByBlock, AcDb::kLnWtByBlock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new dimension for each case, so that the overrides of one do not add to those of the
        // next.
        const AcDbObjectId id = appendAndClose(new AcDbRotatedDimension(0.0, {0, 0, 0}, {25, 0, 0}, {10, 10, 0}));
        AcDbRotatedDimension* dim = nullptr;
        ASSERT_EQ(acdbOpenObject(dim, id, AcDb::kForWrite), Acad::eOk);
        for (auto [name, value] : c.vars) dim->setDimVar(name, value);
        dim->close();
        ASSERT_EQ(acdbOpenObject(dim, id, AcDb::kForRead), Acad::eOk);
        int extensionLines = 0, dimensionLines = 0;
        for (const AcDbLine* line : blockEntities<AcDbLine>(dim)) {
            EXPECT_EQ(line->layerId(), db->layerZero());
            // The origins lie side by side and the dimension line is level at y = 10, so an
            // upright line is an extension line and any other is part of the dimension line.
            const bool extension = std::fabs(line->startPoint().x - line->endPoint().x) < 1e-9;
            (extension ? extensionLines : dimensionLines)++;
            EXPECT_EQ(line->lineWeight(), extension ? c.extensionLine : c.dimensionLine);
        }
        EXPECT_EQ(extensionLines, 2);
        // The dimension line is drawn in two halves.
        EXPECT_EQ(dimensionLines, 2);
        for (const AcDbSolid* arrow : blockEntities<AcDbSolid>(dim)) EXPECT_EQ(arrow->lineWeight(), c.dimensionLine);
        for (const AcDbMText* text : blockEntities<AcDbMText>(dim)) EXPECT_EQ(text->lineWeight(), AcDb::kLnWtByBlock);
        dim->close();
    }
}

// Every piece of a dimension, leader, multileader and tolerance frame prints with the
// entity's own colour and lineweight, or by layer with its layer's: the pieces on layer 0
// and by block take the entity's, also those made as it draws (no piece of the drawing).
TEST_F(Dimensions, EveryPiecePrintsWithTheEntitysOwnOrItsLayersLineweight) {
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLayerTableRecord();
    record->setName(L"THICK");
    // Colour 5 and 1.00 mm on the layer against colour 3 and 0.25 mm on the entity: no value is
    // shared, so a wrong source shows at once.
    record->setColorIndex(5);
    record->setLineWeight(AcDb::kLnWt100);
    AcDbObjectId thick;
    ASSERT_EQ(layers->add(thick, record), Acad::eOk);
    record->close();
    layers->close();
    const std::vector<std::pair<const char*, std::function<AcDbEntity*()>>> kinds = {
        {"rotated", [] { return new AcDbRotatedDimension(0.0, {0, 0, 0}, {25, 0, 0}, {10, 10, 0}); }},
        {"radial", [] { return new AcDbRadialDimension({0, 0, 0}, {10, 0, 0}, 5.0); }},
        {"leader",
         [] {
             auto* leader = new AcDbLeader();
             leader->appendVertex({0, 0, 0});
             leader->appendVertex({10, 10, 0});
             return leader;
         }},
        {"multileader",
         [] {
             auto* leader = new AcDbMLeader();
             int line = -1;
             leader->addLeaderLine(AcGePoint3d(0, 0, 0), line);
             leader->setLandingPoint(AcGePoint3d(20, 10, 0));
             return leader;
         }},
        {"tolerance frame", [] { return new AcDbFcf(L"{\\Fgdt;j}%%v0.05%%vA", {0, 0, 0}); }},
    };
    for (const auto& [name, make] : kinds) {
        for (const bool own : {true, false}) {
            SCOPED_TRACE(std::string(name) + (own ? ", own" : ", by layer"));
            AcDbEntity* entity = make();
            // Set in both runs, so the entity's own values have to win over a layer that has
            // different ones.
            entity->setLayer(thick);
            if (own) {
                entity->setColorIndex(3);
                entity->setLineWeight(AcDb::kLnWt025);
            }
            const AcDbObjectId id = appendAndClose(entity);
            AcDbEntity* open = nullptr;
            ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForRead), Acad::eOk);
            // Records what the entity draws as primitives with their traits, which covers the
            // kinds that have no block as well.
            gi::RecordingWorldDraw draw;
            draw.geometry().draw(open);
            open->close();
            const std::vector<gi::RecordedPrimitive> record = draw.takePrimitives();
            // Without this, an entity that drew nothing would pass the loop below with nothing
            // checked.
            EXPECT_FALSE(record.empty());
            for (const gi::RecordedPrimitive& p : record) {
                // Turns by layer and by block into the colour and width that would be printed, so
                // the check is on the result and not on how a piece names its source.
                const gi::ResolvedStyle style = gi::resolveDrawingStyle(db, p.traits);
                EXPECT_DOUBLE_EQ(style.lineWeightMm, own ? 0.25 : 1.0);
                EXPECT_EQ(style.colorIndex, own ? 3 : 5);
            }
            ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForWrite), Acad::eOk);
            open->erase();
            open->close();
        }
    }
}

// A label justified beside the second extension line (DIMJUST 2) starts the arrow size
// twice and the gap from it, whatever its format codes: a stacked fit is as wide as its
// wider part, not as its codes.
TEST_F(Dimensions, ALabelBesideItsExtensionLineIsPlacedByItsShownWidth) {
    // The arrow size and gap the dimension is drawn with. The origins are 6 apart, so the label
    // goes past the second line, its left edge at 6 + 2 * 2.5 + 0.625 = 11.625.
    const double asz = 2.5, gap = 0.625;
    // A plain text, two stacked fits and a stack at reduced height. The label is attached by its
    // middle, so its left edge lands on the same x for all of them only if the width used for
    // placing equals the width it shows.
    for (const wchar_t* text : {L"6JS9", L"6\\SJS9/h8;", L"%%c20\\SH7/k6;", L"{\\H0.7x;\\S+0.1^0;}"}) {
        SCOPED_TRACE(winWideToUtf8(text));
        const AcDbObjectId id = appendAndClose(new AcDbRotatedDimension(0.0, {0, 0, 0}, {6, 0, 0}, {3, 10, 0}, text));
        AcDbRotatedDimension* dim = nullptr;
        ASSERT_EQ(acdbOpenObject(dim, id, AcDb::kForWrite), Acad::eOk);
        dim->setDimVar(L"DIMJUST", 2);
        dim->close();
        ASSERT_EQ(acdbOpenObject(dim, id, AcDb::kForRead), Acad::eOk);
        const auto texts = blockEntities<AcDbMText>(dim);
        ASSERT_EQ(texts.size(), 1u);
        AcDbExtents box;
        ASSERT_EQ(texts[0]->getGeomExtents(box), Acad::eOk);
        // Too wide to stand inside: outside, past the second line.
        EXPECT_NEAR(box.minPoint().x, 6.0 + 2 * asz + gap, 1e-6);
        dim->close();
    }
}

TEST_F(Dimensions, TheBlockIsBuiltAgainAfterAChangeAnOverrideOrATransform) {
    const AcDbObjectId id = appendAndClose(new AcDbRotatedDimension(0.0, {0, 0, 0}, {25, 0, 0}, {10, 10, 0}));
    AcDbRotatedDimension* dim = nullptr;
    ASSERT_EQ(acdbOpenObject(dim, id, AcDb::kForRead), Acad::eOk);
    // Kept to show below that a change refills this block and does not replace it.
    const AcDbObjectId block = dim->dimBlockId();
    EXPECT_EQ(label(dim), L"\\A1;25");
    auto solids = blockEntities<AcDbSolid>(dim);
    ASSERT_EQ(solids.size(), 2u);
    AcGePoint3d tip, back;
    solids[0]->getPointAt(0, tip);
    solids[0]->getPointAt(1, back);
    // Corner 0 of an arrowhead solid is the tip and corner 1 lies at its back. The dimension line
    // is level, so their distance in x is the arrow's length.
    EXPECT_NEAR(std::fabs(tip.x - back.x), 2.5, 1e-9);  // DIMASZ of the style
    dim->close();

    ASSERT_EQ(acdbOpenObject(dim, id, AcDb::kForWrite), Acad::eOk);
    // A moved point and an override in one session; the picture that follows must show both, the
    // label 40 and arrows 5 long.
    dim->setXLine2Point({40, 0, 0});
    dim->setDimVar(L"DIMASZ", 5.0);
    dim->close();
    ASSERT_EQ(acdbOpenObject(dim, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(dim->dimBlockId(), block);  // the same block, filled again
    EXPECT_EQ(label(dim), L"\\A1;40");
    // Fetched again, because the solids of the first picture are no longer the block's.
    solids = blockEntities<AcDbSolid>(dim);
    ASSERT_EQ(solids.size(), 2u);
    solids[0]->getPointAt(0, tip);
    solids[0]->getPointAt(1, back);
    EXPECT_NEAR(std::fabs(tip.x - back.x), 5.0, 1e-9);
    // The dimension line point was given as (10, 10). Building the picture moves it along the line
    // to the foot of the second extension line, now at x = 40.
    EXPECT_TRUE(nearPoint(dim->dimLinePoint(), {40, 10, 0}));

    // A quarter turn about the origin turns the dimension line and the text.
    AcGeMatrix3d turn;
    turn.setToRotation(M_PI / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin);
    // Done in the session opened above, so the close that follows is what brings the block up to
    // date.
    dim->transformBy(turn);
    dim->close();
    ASSERT_EQ(acdbOpenObject(dim, id, AcDb::kForRead), Acad::eOk);
    EXPECT_NEAR(dim->rotation(), M_PI / 2, 1e-9);
    EXPECT_TRUE(nearPoint(dim->xLine2Point(), {0, 40, 0}));
    const auto texts = blockEntities<AcDbMText>(dim);
    ASSERT_EQ(texts.size(), 1u);
    // The text's middle was halfway along the line at x = 20; the turn takes (x, y) to (-y, x), so
    // that becomes y = 20.
    EXPECT_NEAR(texts[0]->location().y, 20.0, 1e-9);
    EXPECT_LT(texts[0]->location().x, -10.0);  // above the line, which is now to the left
    dim->close();
}

// Definition points each finite but so far apart that the picture overflows (its
// measurement, the dimension line's feet, the text's middle): the dimension draws nothing
// and keeps its points and text where they were, so the drawing file can hold it.
TEST_F(Dimensions, APictureThatWouldOverflowIsNotDrawn) {
    // Each coordinate fits a double, but 1e308 less -1e308 is 2e308, beyond the largest double of
    // about 1.8e308, so the distance becomes infinite. In the three-point case neighbouring
    // doubles near 1e308 are about 2e292 apart: subtracting 1e293 still gives another x, where
    // subtracting 1 would change nothing.
    const struct {
        const char* what;
        std::function<AcDbDimension*()> make;
    } cases[] = {
        {"aligned, its line placed far from its origins",
         [] { return new AcDbAlignedDimension({-1e308, 0, 0}, {-1e308, 1, 0}, {1e308, 0, 0}); }},
        {"rotated, its origins far apart",
         [] { return new AcDbRotatedDimension(0.0, {-1e308, 0, 0}, {1e308, 0, 0}, {0, 5, 0}); }},
        {"radial, its chord point far from its centre",
         [] { return new AcDbRadialDimension({-1e308, 0, 0}, {1e308, 0, 0}, 5.0); }},
        {"three-point angular, its arc far from its vertex",
         [] { return new AcDb3PointAngularDimension({1e308, 0, 0}, {1e308, 1, 0}, {1e308 - 1e293, 0, 0}, {-1e308, 0, 0}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AcDbDimension* made = c.make();
        // Taken before the append, as appending is what tries to build the picture; the comparison
        // below is exact.
        const std::vector<AcGePoint3d> points = gripsOf(made);  // the definition points and the text
        const AcDbObjectId id = appendAndClose(made);
        AcDbDimension* dim = nullptr;
        ASSERT_EQ(acdbOpenObject(dim, id, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(gripsOf(dim), points);
        // blockEntities also checks that the block opens, so the dimension still has a block, only
        // an empty one.
        EXPECT_TRUE(blockEntities<AcDbEntity>(dim).empty());
        dim->close();
    }
    // Writes the whole drawing with these dimensions in it; an infinite coordinate left in one of
    // them would surface here.
    std::string bytes;
    EXPECT_EQ(hostWriteDrawing(db, bytes), Acad::eOk) << hostDrawingFileProblem();

    // A dimension drawn once and then given origins far apart keeps the text where it was.
    const AcDbObjectId id = appendAndClose(new AcDbAlignedDimension({0, 0, 0}, {30, 40, 0}, {40, 10, 0}));
    AcDbAlignedDimension* dim = nullptr;
    ASSERT_EQ(acdbOpenObject(dim, id, AcDb::kForWrite), Acad::eOk);
    // Unlike the cases above, this dimension already has a picture, so the old pieces must go
    // while the text position stays.
    const AcGePoint3d textWasAt = dim->textPosition();
    dim->setXLine1Point({-1e308, 0, 0});
    dim->setXLine2Point({1e308, 0, 0});
    dim->close();
    ASSERT_EQ(acdbOpenObject(dim, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(dim->textPosition(), textWasAt);
    EXPECT_TRUE(blockEntities<AcDbEntity>(dim).empty());
    dim->close();
    EXPECT_EQ(hostWriteDrawing(db, bytes), Acad::eOk) << hostDrawingFileProblem();
}

// The sector of two lines that holds the arc point is the one measured.
TEST_F(Dimensions, TwoLineAngleMeasuresTheSectorOfTheArcPoint) {
    // Lines along +x and along 60°, meeting at the origin: four sectors of 60° and 120°.
    const AcGeVector3d d60(std::cos(M_PI / 3), std::sin(M_PI / 3), 0);
    // Going round from +x, the sectors are 0 to 60, 60 to 180, 180 to 240 and 240 to 360 degrees.
    // The arc points lie at 45, 135, 225 and 315 degrees, one in each, which gives 60, 120, 60 and
    // 120.
    struct Case {
        AcGePoint3d arcPoint;
        double expected;
    } cases[] = {
        {{5, 5, 0}, M_PI / 3},            // between the lines as drawn
        {{-5, 5, 0}, 2 * M_PI / 3},       // between the second line and the first one's extension
        {{-5, -5, 0}, M_PI / 3},          // between both extensions
        {{5, -5, 0}, 2 * M_PI / 3},
    };
    for (const Case& c : cases) {
        // Both lines start 2 away from the origin, so the vertex has to come from their
        // intersection. The dimension is in no database; its measurement comes straight from the
        // points.
        AcDb2LineAngularDimension dim({2, 0, 0}, {10, 0, 0}, AcGePoint3d::kOrigin + d60 * 2,
                                      AcGePoint3d::kOrigin + d60 * 10, c.arcPoint);
        double m = 0;
        dim.measurement(m);
        EXPECT_NEAR(m, c.expected, 1e-9) << c.arcPoint.x << "," << c.arcPoint.y;
    }
}

TEST_F(Dimensions, UserTextPositionAndExplode) {
    const AcDbObjectId id = appendAndClose(new AcDbRotatedDimension(0.0, {0, 0, 0}, {25, 0, 0}, {10, 10, 0}, L"<>H7"));
    AcDbRotatedDimension* dim = nullptr;
    ASSERT_EQ(acdbOpenObject(dim, id, AcDb::kForWrite), Acad::eOk);
    // Placing the text by hand also marks its position as the user's, which adds 128 to group 70.
    dim->setTextPosition({50, 30, 0});
    dim->close();
    ASSERT_EQ(acdbOpenObject(dim, id, AcDb::kForRead), Acad::eOk);
    EXPECT_FALSE(dim->isUsingDefaultTextPosition());
    EXPECT_EQ(findGroup(ownGroups(dim), 70)->integer, 32 | 128);
    AcDbVoidPtrArray pieces;
    ASSERT_EQ(dim->explode(pieces), Acad::eOk);
    int lines = 0, solids = 0, texts = 0;
    for (int i = 0; i < pieces.length(); ++i) {
        // The exploded pieces are new entities in no database, so each is deleted after it has
        // been counted.
        auto* e = static_cast<AcDbEntity*>(pieces[i]);
        if (AcDbLine::cast(e)) ++lines;
        if (AcDbSolid::cast(e)) ++solids;
        if (auto* t = AcDbMText::cast(e)) {
            ++texts;
            // The exploded label holds the finished text: "<>" has become 25 and the user's "H7"
            // is kept.
            EXPECT_EQ(t->contentsString(), L"\\A1;25H7");
            EXPECT_TRUE(nearPoint(t->location(), {50, 30, 0}));
        }
        delete e;
    }
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(solids, 2);
    EXPECT_EQ(lines, 4);  // two extension lines, the dimension line whole (in two halves)
    dim->close();
}

// Radius and diameter pictures: leader and centre mark outside, the line through the
// centre inside.
TEST_F(Dimensions, RadiusAndDiameterPicturesByWhereTheTextGoes) {
    struct Case {
        const char* what;
        std::function<AcDbDimension*()> make;
        // DIMCEN, the centre mark's size; 0 leaves the mark out.
        double dimcen;
        // With the text outside, the three lines are the leader and the two strokes of the centre
        // mark, so without the mark one is left. Inside there is a single line and no mark, with
        // an arrowhead at one end for a radius and at both for a diameter. The leader length's
        // sign picks the side: 5 is outside, -5 inside.
        int lines, solids;
    } cases[] = {
        {"radius outside", [] { return new AcDbRadialDimension({0, 0, 0}, {10, 0, 0}, 5.0); }, 2.5, 3, 1},
        {"radius outside, no mark", [] { return new AcDbRadialDimension({0, 0, 0}, {10, 0, 0}, 5.0); }, 0.0, 1, 1},
        {"radius inside", [] { return new AcDbRadialDimension({0, 0, 0}, {10, 0, 0}, -5.0); }, 2.5, 1, 1},
        {"diameter outside", [] { return new AcDbDiametricDimension({10, 0, 0}, {-10, 0, 0}, 5.0); }, 2.5, 3, 1},
        {"diameter inside", [] { return new AcDbDiametricDimension({10, 0, 0}, {-10, 0, 0}, -5.0); }, 2.5, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AcDbObjectId id = appendAndClose(c.make());
        AcDbDimension* dim = nullptr;
        ASSERT_EQ(acdbOpenObject(dim, id, AcDb::kForWrite), Acad::eOk);
        dim->setDimVar(L"DIMCEN", c.dimcen);
        dim->close();
        ASSERT_EQ(acdbOpenObject(dim, id, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(blockEntities<AcDbLine>(dim).size(), static_cast<size_t>(c.lines));
        EXPECT_EQ(blockEntities<AcDbSolid>(dim).size(), static_cast<size_t>(c.solids));
        EXPECT_EQ(blockEntities<AcDbMText>(dim).size(), 1u);
        dim->close();
    }
}

TEST_F(Dimensions, SnapsToTheBlockAndMovesTheTextByItsGrip) {
    const AcDbObjectId id = appendAndClose(new AcDbRotatedDimension(0.0, {0, 0, 0}, {25, 0, 0}, {10, 10, 0}));
    AcDbRotatedDimension* dim = nullptr;
    ASSERT_EQ(acdbOpenObject(dim, id, AcDb::kForWrite), Acad::eOk);
    AcGePoint3dArray snaps;
    AcDbIntArray geomIds;
    // The pick is where the dimension line meets the first extension line. That is none of the
    // dimension's definition points, so the snap can only come from the pieces in the block.
    ASSERT_EQ(dim->getOsnapPoints(AcDb::kOsModeEnd, 0, {0, 10, 0}, {0, 0, 0}, AcGeMatrix3d(), snaps, geomIds), Acad::eOk);
    bool dimensionLineEnd = false;
    // Other ends may be offered as well; it is enough that this one is among them.
    for (int i = 0; i < snaps.length(); ++i) dimensionLineEnd |= snaps[i].isEqualTo({0, 10, 0});
    EXPECT_TRUE(dimensionLineEnd);
    AcGePoint3dArray grips;
    AcDbIntArray modes;
    dim->getGripPoints(grips, modes, geomIds);
    ASSERT_EQ(grips.length(), 4);  // the two origins, the dimension line point and the text
    EXPECT_TRUE(nearPoint(grips[1], {25, 0, 0}));
    AcDbIntArray textGrip;
    // Grip 3 is the text, after the two origins and the dimension line point.
    textGrip.append(3);
    dim->moveGripPointsAt(textGrip, AcGeVector3d(0, 5, 0));
    EXPECT_FALSE(dim->isUsingDefaultTextPosition());
    // grips still holds the places from before the move, so the text must be exactly the offset
    // away from there.
    EXPECT_TRUE(nearPoint(dim->textPosition(), grips[3] + AcGeVector3d(0, 5, 0)));
    dim->close();
}

TEST_F(Dimensions, LeaderDrawsItsArrowAtTheFirstVertexAndWritesItsVertices) {
    auto* leader = new AcDbLeader();
    leader->appendVertex({0, 0, 0});
    leader->appendVertex({10, 10, 0});
    leader->appendVertex({20, 10, 0});
    const AcDbObjectId id = appendAndClose(leader);
    AcDbLeader* open = nullptr;
    ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(open->numVertices(), 3);
    const auto groups = ownGroups(open);
    EXPECT_EQ(findGroup(groups, 76)->integer, 3);
    int vertices = 0;
    // Every vertex is written as a group 10 of its own, and group 76 has to agree with their
    // number.
    for (const DxfGroup& g : groups) vertices += g.code == 10;
    EXPECT_EQ(vertices, 3);
    AcDbVoidPtrArray pieces;
    open->explode(pieces);
    int solids = 0, lines = 0;
    for (int i = 0; i < pieces.length(); ++i) {
        auto* e = static_cast<AcDbEntity*>(pieces[i]);
        if (auto* s = AcDbSolid::cast(e)) {
            ++solids;
            AcGePoint3d tip, back;
            s->getPointAt(0, tip);
            s->getPointAt(1, back);
            EXPECT_TRUE(nearPoint(tip, {0, 0, 0}));
            // The leader sets off at 45 degrees, so the distance is measured instead of a
            // difference in x. A back corner lies one arrow size behind the tip and a sixth of it
            // to the side: the hypotenuse of 2.5 and 0.4167, about 2.534.
            EXPECT_NEAR(back.distanceTo(tip), std::hypot(2.5, 2.5 / 6), 1e-9);
        }
        if (AcDbLine::cast(e)) ++lines;
        delete e;
    }
    EXPECT_EQ(solids, 1);
    // Three vertices make two straight pieces.
    EXPECT_EQ(lines, 2);
    // The copy belongs to the test, which deletes it below.
    AcDbLeader* copy = copyThroughDxf(open, db);
    EXPECT_EQ(copy->numVertices(), 3);
    EXPECT_TRUE(nearPoint(copy->lastVertex(), {20, 10, 0}));
    delete copy;
    open->close();
}

TEST_F(Dimensions, ToleranceFrameSizeFollowsItsCells) {
    const std::wstring text = L"{\\Fgdt;j}%%v%%c0.05%%v%%vA";
    auto rows = AcDbFcf::cells(text);
    ASSERT_EQ(rows.size(), 1u);
    // "%%v" parts the cells, and two in a row leave an empty cell between them, which keeps its
    // place in the list.
    EXPECT_EQ(rows[0], (std::vector<std::wstring>{L"{\\Fgdt;j}", L"%%c0.05", L"", L"A"}));
    const AcDbObjectId id = appendAndClose(new AcDbFcf(text.c_str(), {100, 50, 0}));
    AcDbFcf* fcf = nullptr;
    ASSERT_EQ(acdbOpenObject(fcf, id, AcDb::kForRead), Acad::eOk);
    AcDbExtents box;
    ASSERT_EQ(fcf->getGeomExtents(box), Acad::eOk);
    const double h = 2.5;
    // The symbol's cell is 2h wide, and a text cell is as wide as its text plus h. The empty cell
    // adds nothing, so only three of the four cells count.
    const double width = (h + h) + (AcDbFcf::cellTextWidth(L"%%c0.05", h) + h) + (AcDbFcf::cellTextWidth(L"A", h) + h);
    EXPECT_NEAR(box.maxPoint().x - box.minPoint().x, width, 1e-9);
    EXPECT_NEAR(box.maxPoint().y - box.minPoint().y, 2 * h, 1e-9);
    // The frame's point is the middle of the first row's left edge: the row is 2h high, so its
    // bottom lies h below y = 50, at 47.5.
    EXPECT_TRUE(nearPoint(box.minPoint(), {100, 50 - h, 0}));
    const auto groups = ownGroups(fcf);
    EXPECT_EQ(codesOf(groups), (std::vector<int>{100, 3, 10, 1, 210, 11}));
    fcf->close();
    // Two rows stack downwards.
    ASSERT_EQ(acdbOpenObject(fcf, id, AcDb::kForWrite), Acad::eOk);
    // "^J" starts a new row; each row is 2h high, so two make 4h.
    fcf->setText((text + L"^J{\\Fgdt;u}%%v0.01").c_str());
    ASSERT_EQ(fcf->getGeomExtents(box), Acad::eOk);
    EXPECT_NEAR(box.maxPoint().y - box.minPoint().y, 4 * h, 1e-9);
    // An edge two cells or two rows share is one line: no two lines lie over each other.
    AcDbVoidPtrArray pieces;
    ASSERT_EQ(fcf->explode(pieces), Acad::eOk);
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines;
    for (int i = 0; i < pieces.length(); ++i) {
        auto* piece = static_cast<AcDbEntity*>(pieces[i]);
        if (auto* line = AcDbLine::cast(piece)) lines.push_back({line->startPoint(), line->endPoint()});
        delete piece;
    }
    EXPECT_EQ(lines.size(), 10u);  // 4 + 3 upright, the top, the edge between the rows, the bottom
    // Takes each pair of lines once and fails when two of them share more than a point.
    for (size_t i = 0; i < lines.size(); ++i)
        for (size_t j = i + 1; j < lines.size(); ++j) {
            const auto& [a0, a1] = lines[i];
            const auto& [b0, b1] = lines[j];
            const bool upright = std::fabs(a0.x - a1.x) < 1e-9;
            if (upright != (std::fabs(b0.x - b1.x) < 1e-9)) continue;
            // The coordinate that stays the same along a line: x for an upright one, y for a level
            // one. Lines that differ in it are parallel and apart, so they cannot overlap.
            const double along0 = upright ? a0.x : a0.y, along1 = upright ? b0.x : b0.y;
            if (std::fabs(along0 - along1) > 1e-9) continue;
            const auto span = [&](const AcGePoint3d& p, const AcGePoint3d& q) {
                // minmax returns references to the points' coordinates, so lines must not change
                // while the spans are in use.
                return upright ? std::minmax(p.y, q.y) : std::minmax(p.x, q.x);
            };
            const auto [lowA, highA] = span(a0, a1);
            const auto [lowB, highB] = span(b0, b1);
            // The length the two spans share: above zero when they overlap, zero when they meet
            // end to end, as the uprights of the two rows may, and below zero when there is a gap.
            EXPECT_LE(std::min(highA, highB) - std::max(lowA, lowB), 1e-9) << i << " and " << j;
        }
    fcf->close();
}

}  // namespace
