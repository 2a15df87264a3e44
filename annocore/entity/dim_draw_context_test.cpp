// The drawing context's targets and traits: the display traits around a primitive, the
// proxy rule, new entities and their traits, the block target with its current-space
// fallback, names to ids, copies, and the preview's pixels, pens and colours.
#include "annocore/entity/dim_draw_context.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "ads/sysvars.h"
#include "annocore/entity/dim_draw_context_test_support.h"
#include "annocore/frame/symbol_lookups.h"
#include "db/entities/line.h"
#include "db/entities/polyline.h"
#include "db/tables/layer_table_record.h"
#include "gi/world_draw.h"

namespace {

using gi::PrimitiveKind;
using gi::RecordedPrimitive;
using gi::RecordingWorldDraw;

// The layer goes into the working database, so the fixture's document must exist first. The table
// is opened for write, which needs it closed everywhere else. Once add() succeeds the database
// owns the record, so it is closed here and not deleted.
AcDbObjectId addLayer(const ACHAR* name, Adesk::UInt16 colour) {
    AcDbLayerTable* table = nullptr;
    acdbHostApplicationServices()->workingDatabase()->getLayerTable(table, AcDb::kForWrite);
    auto* layer = new AcDbLayerTableRecord;
    layer->setName(name);
    AcCmColor colourValue;
    colourValue.setColorIndex(colour);
    layer->setColor(colourValue);
    AcDbObjectId id;
    table->add(id, layer);
    layer->close();
    table->close();
    return id;
}

// Drops the lookup's status and returns just the id, so a caller that needs the linetype to exist
// has to check for a null id itself.
AcDbObjectId linetypeNamed(const ACHAR* name) {
    AcDbObjectId id;
    GetLinetypeId(name, id);
    return id;
}

TEST_F(DimDrawContextTest, ConstructorValues) {
    DimDrawContext context;
    EXPECT_EQ(context.colorIndex, 0);
    EXPECT_EQ(context.linetypeScale, 1.0);
    EXPECT_EQ(context.lineWidth, 0.0);
    EXPECT_EQ(context.lineWeight, -1);
    EXPECT_EQ(context.normal, AcGeVector3d::kZAxis);
    EXPECT_TRUE(context.previewMatrix.isEqualTo(AcGeMatrix3d::kIdentity));
    // The context takes the working database without being told; the null table and record below
    // mean that no block is open yet.
    EXPECT_EQ(context.database, db());
    EXPECT_EQ(context.blockTable, nullptr);
    EXPECT_EQ(context.blockRecord, nullptr);
    EXPECT_TRUE(context.blockId.isNull());
    EXPECT_EQ(context.entities.growLength(), 8);
    EXPECT_EQ(context.appendedIds.growLength(), 8);
}

// The display starts with a colour, linetype scale and lineweight that all differ from the
// context's (4 against 1, 3.0 against 2.0, 25 against 50). A value that isn't applied, or isn't
// put back, therefore shows up in one of the two groups of checks.
TEST_F(DimDrawContextTest, DisplayTraitsHoldForThePrimitiveAndComeBackAfterIt) {
    const AcDbObjectId continuous = linetypeNamed(L"Continuous");
    const AcDbObjectId layer = addLayer(L"Marks", 3);
    RecordingWorldDraw draw;
    gi::PrimitiveTraits before;
    before.color = 4;
    before.layerId = layer;
    before.lineTypeScale = 3.0;
    before.lineWeight = 25;
    draw.setTraits(before);

    DimDrawContext context;
    context.mode = kDrawDisplay;
    context.worldDraw = &draw;
    context.colorIndex = 1;
    context.linetypeScale = 2.0;
    context.lineWeight = 50;
    context.layerId = db()->layerZero();  // not a display trait
    context.DrawLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    // Set only after the first line, so one context covers both cases: the first primitive is
    // drawn with a null linetype id, the second with a real one.
    context.linetypeId = continuous;
    context.DrawLine(AcGePoint3d(0, 5, 0), AcGePoint3d(10, 5, 0));

    ASSERT_EQ(draw.primitives().size(), 2u);
    const gi::PrimitiveTraits& first = draw.primitives()[0].traits;
    EXPECT_EQ(first.color, 1);
    EXPECT_EQ(first.lineTypeScale, 2.0);
    EXPECT_EQ(first.lineWeight, 50);
    EXPECT_EQ(first.layerId, layer) << "the display keeps its own layer";
    EXPECT_TRUE(first.lineTypeId.isNull()) << "a null linetype leaves the display's";
    EXPECT_EQ(draw.primitives()[1].traits.lineTypeId, continuous);

    // Read after the second line, which did change the linetype. The null id expected below
    // therefore proves that even an unset linetype is restored.
    const gi::PrimitiveTraits& after = draw.traits();
    EXPECT_EQ(after.color, 4);
    EXPECT_EQ(after.layerId, layer);
    EXPECT_TRUE(after.lineTypeId.isNull());
    EXPECT_EQ(after.lineTypeScale, 3.0);
    EXPECT_EQ(after.lineWeight, 25);
}

TEST_F(DimDrawContextTest, ViewportDrawServesWhenThereIsNoWorldDraw) {
    RecordingWorldDraw draw;
    DimDrawContext context;
    context.mode = kDrawDisplay;
    // Only the viewport draw is bound. The primitive must still arrive in the same recorder and
    // carry the context's colour.
    context.viewportDraw = &draw.viewportDraw();
    context.colorIndex = 2;
    context.DrawLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    ASSERT_EQ(draw.primitives().size(), 1u);
    EXPECT_EQ(draw.primitives()[0].traits.color, 2);
}

TEST_F(DimDrawContextTest, DisplayWithoutATargetDrawsNothing) {
    DimDrawContext context;
    context.mode = kDrawDisplay;
    // A width above zero sends DrawLine down its wide path, which must cope with the absent target
    // as well as the thin one.
    context.lineWidth = 1.0;
    const AcGePoint3dArray square =
        pointsOf({AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(0, 1, 0)});
    context.DrawLine(square[0], square[1]);
    context.DrawPolyline(square, 1);
    context.DrawFilledPolygon(square, 0);
    context.DrawFaces(square, AcGeIntArray());
    context.DrawCircle(square[0], 1.0, 1);
    context.DrawArc(square[0], 1.0, 0.0, 1.0);
    context.DrawArc3P(square[0], square[1], square[2]);
    // Called directly too, because a draw method can return before it reaches them: DrawText, for
    // one, leaves as soon as displayGeometry() is null. With no target there are no traits to
    // read, so savedColor has to keep its initial 0.
    context.PushTraits();
    context.PopTraits();
    EXPECT_EQ(context.entities.length(), 0);
    EXPECT_EQ(context.savedColor, 0) << "nothing was saved";
}

TEST_F(DimDrawContextTest, WideLinesAreThinWhileProxyGraphicsAreSaved) {
    // Width and end points are the same in both cases and only the regeneration type changes, so a
    // different primitive kind can come from nothing else.
    struct Case {
        AcGiRegenType regen;
        PrimitiveKind drawn;
    } cases[] = {
        {kAcGiStandardDisplay, PrimitiveKind::Polygon},   // the wide segment's filled band
        {kAcGiSaveWorldDrawForProxy, PrimitiveKind::Polyline},
    };
    for (const Case& c : cases) {
        RecordingWorldDraw draw(c.regen);
        DimDrawContext context;
        context.mode = kDrawDisplay;
        context.worldDraw = &draw;
        context.lineWidth = 0.5;
        context.DrawLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
        ASSERT_EQ(draw.primitives().size(), 1u) << c.regen;
        EXPECT_EQ(draw.primitives()[0].kind, c.drawn) << c.regen;
    }
}

TEST_F(DimDrawContextTest, NewEntitiesCarryTheTraitsAndStayOutOfTheDrawing) {
    const AcDbObjectId layer = addLayer(L"Marks", 3);
    const AcDbObjectId continuous = linetypeNamed(L"Continuous");
    DimDrawContext context;
    context.mode = kDrawEntities;
    context.colorIndex = 5;
    context.layerId = layer;
    context.linetypeId = continuous;
    context.linetypeScale = 2.5;
    context.lineWeight = 70;
    context.DrawLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));
    // The same end points again, now with a width. This one change turns the result from an
    // AcDbLine, which keeps z, into an AcDbPolyline with two vertices, which is flat.
    context.lineWidth = 0.5;
    context.DrawLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));

    // take() empties the context's list and hands the entities to the fixture, which deletes them
    // in TearDown. They belong to no database, so nothing else would free them, and a failed check
    // further down can't leak them.
    std::vector<AcDbEntity*> made = take(context);
    ASSERT_EQ(made.size(), 2u);
    for (AcDbEntity* entity : made) {
        EXPECT_EQ(entity->database(), nullptr);
        EXPECT_EQ(entity->colorIndex(), 5);
        EXPECT_EQ(entity->layerId(), layer);
        EXPECT_EQ(entity->linetypeId(), continuous);
        EXPECT_EQ(entity->linetypeScale(), 2.5);
        EXPECT_NE(static_cast<int>(entity->lineWeight()), 70) << "the lineweight is for the display only";
    }
    auto* line = AcDbLine::cast(made[0]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->startPoint(), AcGePoint3d(1, 2, 3));
    EXPECT_EQ(line->endPoint(), AcGePoint3d(4, 5, 6));

    auto* wide = AcDbPolyline::cast(made[1]);
    ASSERT_NE(wide, nullptr);
    ASSERT_EQ(wide->numVerts(), 2u);
    EXPECT_EQ(wide->elevation(), 0.0) << "the points' z is dropped";
    AcGePoint2d end;
    wide->getPointAt(1, end);
    EXPECT_EQ(end, AcGePoint2d(4, 5));
    for (unsigned i = 0; i < 2; ++i) {
        // Each variable starts at a value other than the expected one (widths 0 for 0.5, bulge 1
        // for 0.0), so a getter that writes nothing fails the test.
        double startWidth = 0, endWidth = 0, bulge = 1;
        wide->getWidthsAt(i, startWidth, endWidth);
        wide->getBulgeAt(i, bulge);
        EXPECT_EQ(startWidth, 0.5);
        EXPECT_EQ(endWidth, 0.5);
        EXPECT_EQ(bulge, 0.0);
    }
}

TEST_F(DimDrawContextTest, BlockNamesAndTheEntitiesDrawnIntoTheBlock) {
    // An empty name and a lone asterisk both ask for an anonymous block, whose final name begins
    // with *U. Any other name here must be kept exactly as given.
    struct Case {
        const ACHAR* name;
        bool anonymous;
    } cases[] = {{L"", true}, {L"*", true}, {L"MARK_A", false}};
    for (const Case& c : cases) {
        DimDrawContext context;
        context.mode = kDrawBlock;
        AcDbObjectId blockId;
        ASSERT_EQ(context.BeginBlock(blockId, c.name, AcGePoint3d(5, 6, 0)), 0) << c.name;
        EXPECT_EQ(blockId, context.blockId);
        context.DrawLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
        context.DrawSolidTriangle(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0));
        context.EndBlock();
        EXPECT_EQ(context.blockTable, nullptr);
        EXPECT_EQ(context.blockRecord, nullptr);
        // Two entities were drawn, yet the list is empty after the block has ended. Ids are
        // expected in it when entities go to the current space with no block begun.
        EXPECT_EQ(context.appendedIds.length(), 0);

        AcDbBlockTableRecord* record = nullptr;
        // Opening for write works as the probe for a closed record: it fails while anyone else
        // still has the record open. The other block tests use it in the same way.
        ASSERT_EQ(acdbOpenObject(record, blockId, AcDb::kForWrite), Acad::eOk) << "the block is closed";
        const ACHAR* name = nullptr;
        record->getName(name);
        EXPECT_EQ(record->isAnonymous(), c.anonymous) << c.name;
        // rfind with position 0 can match only at the start of the string, so a result of 0 means
        // that the name begins with *U.
        if (c.anonymous)
            EXPECT_EQ(std::wstring(name).rfind(L"*U", 0), 0u) << name;
        else
            EXPECT_STREQ(name, c.name);
        EXPECT_EQ(record->origin(), AcGePoint3d(5, 6, 0));
        // Must come before blockContents(), which opens the record for read. With the write open
        // still in force that would fail and return an empty list, so the count would be 0 instead
        // of 2.
        record->close();
        EXPECT_EQ(blockContents(blockId).size(), 2u);
    }
}

TEST_F(DimDrawContextTest, ASecondBlockClosesTheFirstAndTheEndOfTheContextClosesTheLast) {
    AcDbObjectId first, second;
    {
        // The inner scope ends the context's life before the checks that follow it, so those see
        // what the destructor did, with no EndBlock() call anywhere.
        DimDrawContext context;
        context.mode = kDrawBlock;
        ASSERT_EQ(context.BeginBlock(first, L"", AcGePoint3d::kOrigin), 0);
        context.DrawLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
        ASSERT_EQ(context.BeginBlock(second, L"", AcGePoint3d::kOrigin), 0);
        EXPECT_NE(first, second);
        AcDbBlockTableRecord* record = nullptr;
        // Checked while the context is still alive, so it must be the second BeginBlock() that
        // closed the first record and not the destructor.
        ASSERT_EQ(acdbOpenObject(record, first, AcDb::kForWrite), Acad::eOk) << "the first block was closed";
        record->close();
        context.DrawLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
        context.DrawLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 0, 0));
        // The context ends with the second block open.
    }
    AcDbBlockTableRecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, second, AcDb::kForWrite), Acad::eOk) << "the destructor closed the block";
    record->close();
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db()->getBlockTable(table, AcDb::kForWrite), Acad::eOk) << "and its table";
    table->close();
    // One line went into the first block and two into the second. The different counts would
    // reveal an entity added to the wrong block.
    EXPECT_EQ(blockContents(first).size(), 1u);
    EXPECT_EQ(blockContents(second).size(), 2u);
}

TEST_F(DimDrawContextTest, WithoutABlockEntitiesGoToTheCurrentSpace) {
    // With TILEMODE 1 the target is model space whatever CVPORT says. With TILEMODE 0, CVPORT
    // decides: 1 is paper space itself, while 2 is a viewport through which model space is
    // current.
    struct Case {
        int tileMode;
        int viewport;
        const ACHAR* space;
    } cases[] = {{1, 2, L"*Model_Space"}, {0, 1, L"*Paper_Space"}, {0, 2, L"*Model_Space"}};
    for (const Case& c : cases) {
        hostSetVarInt(L"TILEMODE", c.tileMode);
        hostSetVarInt(L"CVPORT", c.viewport);
        DimDrawContext context;
        context.mode = kDrawBlock;
        context.colorIndex = 6;
        // No BeginBlock() came first, so there is no open record to append to, and each entity has
        // to find the current space by itself.
        context.DrawLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
        context.DrawCircle(AcGePoint3d(0, 0, 0), 2.0, 0);
        ASSERT_EQ(context.appendedIds.length(), 2) << c.space;
        for (int i = 0; i < 2; ++i) {
            AcDbEntity* entity = nullptr;
            ASSERT_EQ(acdbOpenObject(entity, context.appendedIds[i], AcDb::kForWrite), Acad::eOk)
                << "appended and closed";
            EXPECT_EQ(entity->ownerId(), spaceId(c.space)) << c.space;
            EXPECT_EQ(entity->colorIndex(), 6);
            entity->close();
        }
    }
}

TEST_F(DimDrawContextTest, ABlockThatCannotBeMadeLeavesNothingOpen) {
    DimDrawContext named;
    named.mode = kDrawBlock;
    AcDbObjectId id;
    ASSERT_EQ(named.BeginBlock(id, L"TWICE", AcGePoint3d::kOrigin), 0);
    // Ends the first block before the second attempt, so that the failure below comes from the
    // duplicate name and not from a table or record that is still open.
    named.EndBlock();
    DimDrawContext again;
    AcDbObjectId other;
    EXPECT_NE(again.BeginBlock(other, L"TWICE", AcGePoint3d::kOrigin), 0) << "a name already in the table";
    EXPECT_EQ(again.blockTable, nullptr);
    EXPECT_EQ(again.blockRecord, nullptr);
    // A failed BeginBlock() has to close the table it opened. Null pointers in the context alone
    // would not prove that, so the table is opened for write here.
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db()->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    table->close();
}

TEST_F(DimDrawContextTest, ACopySharesTheOpenBlockWithoutClosingIt) {
    DimDrawContext context;
    context.mode = kDrawBlock;
    context.colorIndex = 3;
    context.textHeight = 3.5;
    context.lineWidth = 0.7;
    // Any id would do. The entry is there so that the copy's empty list shows that the list is not
    // copied, rather than that there was nothing to copy.
    context.appendedIds.append(db()->layerZero());
    AcDbObjectId blockId;
    ASSERT_EQ(context.BeginBlock(blockId, L"", AcGePoint3d::kOrigin), 0);
    {
        // The copy holds the same record pointer but doesn't own the open block. Its destructor
        // runs at the end of this scope and must leave the record open for the line that the
        // original draws next.
        DimDrawContext copy(context);
        EXPECT_EQ(copy.colorIndex, 3);
        EXPECT_EQ(copy.textHeight, 3.5);
        EXPECT_EQ(copy.lineWidth, 0.7);
        EXPECT_EQ(copy.blockRecord, context.blockRecord);
        EXPECT_EQ(copy.blockId, blockId);
        EXPECT_EQ(copy.appendedIds.length(), 0);
        copy.DrawLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    }
    context.DrawLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
    context.EndBlock();
    // One line from the copy and one from the original: both reached the same block.
    EXPECT_EQ(blockContents(blockId).size(), 2u);
}

TEST_F(DimDrawContextTest, LayerAndLinetypeByNameFallBackToTheDefaults) {
    const AcDbObjectId marks = addLayer(L"Marks", 2);
    DimDrawContext context;
    EXPECT_EQ(context.SetLayerName(L"Marks"), 0);
    EXPECT_EQ(context.layerName, L"Marks");
    EXPECT_EQ(context.layerId, marks);
    // The good name was set first, so the failed lookup must overwrite both the name and the id.
    // Keeping Marks after an error would fail here. The linetype checks below follow the same
    // order.
    EXPECT_NE(context.SetLayerName(L"Nowhere"), 0);
    EXPECT_EQ(context.layerName, L"0");
    EXPECT_EQ(context.layerId, db()->layerZero());

    EXPECT_EQ(context.SetLinetypeName(L"ByLayer"), 0);
    EXPECT_EQ(context.linetypeName, L"ByLayer");
    EXPECT_EQ(context.linetypeId, linetypeNamed(L"ByLayer"));
    EXPECT_NE(context.SetLinetypeName(L"Nowhere"), 0);
    EXPECT_EQ(context.linetypeName, L"Continuous");
    EXPECT_EQ(context.linetypeId, linetypeNamed(L"Continuous"));
    // Guards the comparison above, which two null ids would also satisfy.
    EXPECT_FALSE(context.linetypeId.isNull());
}

TEST_F(DimDrawContextTest, PreviewColours) {
    const AcDbObjectId blueLayer = addLayer(L"Blue", 5);
    const AcDbObjectId whiteLayer = addLayer(L"White", 7);
    // A COLORREF holds its bytes as 0xBBGGRR, so 0x0000FF is red and 0xFF0000 is blue. Index 256
    // takes the layer's colour. The white layer on a white background shows that CurrentRgb()
    // applies the contrast rule after the layer is resolved: it gives black, while ColorToRgb()
    // still gives white.
    struct Case {
        Adesk::Int16 index;
        AcDbObjectId layer;
        COLORREF background;
        COLORREF current;
        COLORREF ofIndex;
    } cases[] = {
        {1, {}, 0xFFFFFF, 0x0000FF, 0x0000FF},
        {7, {}, 0xFFFFFF, 0x000000, 0xFFFFFF},  // the contrast colour; ColorToRgb takes the table's
        {7, {}, 0x000000, 0xFFFFFF, 0xFFFFFF},
        {7, {}, 0x336699, 0xFFFFFF, 0xFFFFFF},  // any background but white
        {0, {}, 0xFFFFFF, 0x000000, 0x000000},
        {256, {}, 0xFFFFFF, 0x000000, 0x000000},
        {256, blueLayer, 0xFFFFFF, 0xFF0000, 0xFF0000},
        {256, whiteLayer, 0xFFFFFF, 0x000000, 0xFFFFFF},
        {300, {}, 0x000000, 0xFFFFFF, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        // Declared before the context, and so destroyed after it, because bind() stores the
        // address of the picture's device context in the context.
        PreviewPicture picture(c.background);
        DimDrawContext context;
        picture.bind(context);
        context.colorIndex = c.index;
        context.layerId = c.layer;
        EXPECT_EQ(context.CurrentRgb(), c.current) << c.index << " on " << c.background;
        EXPECT_EQ(context.ColorToRgb(c.index), c.ofIndex) << c.index << " on " << c.background;
    }
}

TEST_F(DimDrawContextTest, PreviewPixelsFlipYAtTheBottomOfTheRectangle) {
    PreviewPicture picture;
    DimDrawContext context;
    picture.bind(context);
    context.colorIndex = 1;
    // (10.7, 20.2) falls on (11, 179); the line runs right from there.
    context.DrawLine(AcGePoint3d(10.7, 20.2, 0), AcGePoint3d(40.7, 20.2, 0));
    EXPECT_EQ(picture.pixel(11, 179), 0x0000FFu);
    EXPECT_EQ(picture.pixel(30, 179), 0x0000FFu);
    // The neighbours to the left, above and below must stay background, which pins the start pixel
    // and a thickness of one pixel.
    EXPECT_FALSE(picture.painted(10, 179));
    EXPECT_FALSE(picture.painted(20, 178));
    EXPECT_FALSE(picture.painted(20, 180));
    // (-0.5, 0) falls on (1, 199): trunc cuts toward zero.
    context.DrawLine(AcGePoint3d(-0.5, 0, 0), AcGePoint3d(9.5, 0, 0));
    EXPECT_TRUE(picture.painted(1, 199));
    EXPECT_TRUE(picture.painted(5, 199));
    // Rounding down instead would take -0.5 to -1 and paint column 0.
    EXPECT_FALSE(picture.painted(0, 199));
    EXPECT_FALSE(picture.painted(5, 198));

    // The matrix and the offset move the drawing: (0, 0) + (5, 5), scaled by 2.
    PreviewPicture moved;
    DimDrawContext scaled;
    moved.bind(scaled);
    // The offset is added before the matrix applies: (0 + 5) * 2 = 10 in x and y, which lands on
    // pixel (11, 189). Scaling first would give 5 and pixel (6, 194), leaving row 189 unpainted.
    scaled.previewOffset = AcGeVector3d(5, 5, 0);
    scaled.previewMatrix = AcGeMatrix3d::scaling(2.0);
    scaled.DrawLine(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0));
    EXPECT_TRUE(moved.painted(11, 189));
    EXPECT_TRUE(moved.painted(40, 189));
    EXPECT_FALSE(moved.painted(40, 188));
}

TEST_F(DimDrawContextTest, PreviewPenWidthsFollowTheLineWidthAndTheMatrixScale) {
    // The pen is the line width times the matrix scale, cut to whole pixels but at least 1: 0.3 *
    // 2 = 0.6 gives 1, 2.6 gives 2, 1.5 * 2 gives 3 and 4.9 gives 4.
    struct Case {
        double lineWidth;
        double scale;
        int pixels;
    } cases[] = {{0.0, 1.0, 1}, {0.3, 2.0, 1}, {2.6, 1.0, 2}, {1.5, 2.0, 3}, {4.9, 1.0, 4}};
    for (const Case& c : cases) {
        PreviewPicture picture;
        DimDrawContext context;
        picture.bind(context);
        context.previewMatrix = AcGeMatrix3d::scaling(c.scale);
        context.lineWidth = c.lineWidth;
        context.DrawLine(AcGePoint3d(5, 50, 0), AcGePoint3d(80, 50, 0));
        // The column scales with the drawing, 40 or 80, so it crosses the line well away from its
        // ends. Counting the full height makes the result independent of how the pen is centred on
        // the line.
        EXPECT_EQ(picture.paintedInColumn(static_cast<int>(40 * c.scale), 0, 199), c.pixels)
            << c.lineWidth << " at scale " << c.scale;
    }
}

TEST_F(DimDrawContextTest, PreviewLeavesTheDeviceContextsObjectsAsTheyWere) {
    PreviewPicture picture;
    CPen pen(PS_SOLID, 1, 0x00FF00);
    CBrush brush(0x00FF00);
    picture.dc.SelectObject(&pen);
    picture.dc.SelectObject(&brush);
    DimDrawContext context;
    picture.bind(context);
    context.lineWidth = 2.0;
    context.DrawLine(AcGePoint3d(0, 0, 0), AcGePoint3d(50, 50, 0));
    context.DrawCircle(AcGePoint3d(100, 100, 0), 10.0, 1);
    context.DrawCircle(AcGePoint3d(100, 100, 0), 20.0, 0);
    context.DrawFaces(pointsOf({AcGePoint3d(10, 10, 0), AcGePoint3d(20, 10, 0), AcGePoint3d(20, 20, 0)}),
                      AcGeIntArray());
    // Taken just before the only call that selects a font. DrawText() creates its own, and must
    // select the previous one again before deleting it.
    CFont* font = picture.dc.GetCurrentFont();
    context.textHeight = 10.0;
    context.DrawText(4, AcGePoint3d(10, 150, 0), AcGeVector3d(1, 0, 0), L"A1", 0.0, 65535);
    // The handles are compared, not the wrapper pointers, since MFC may return a temporary wrapper
    // for the object that is currently selected.
    EXPECT_EQ(picture.dc.GetCurrentPen()->m_hObject, pen.m_hObject);
    EXPECT_EQ(picture.dc.GetCurrentBrush()->m_hObject, brush.m_hObject);
    EXPECT_EQ(picture.dc.GetCurrentFont()->m_hObject, font->m_hObject);
}


// Nothing that cannot be drawn reaches a target: a circle or arc without a radius above
// zero, a text without a height or width factor above zero, and anything at a point that
// is not finite. Display and entity targets alike make nothing of them.
TEST_F(DimDrawContextTest, UnsoundPrimitivesMakeNothing) {
    const double inf = std::numeric_limits<double>::infinity();
    // Every ordered comparison with a NaN is false, so a plain "radius <= 0" test would let it
    // through. The undefined cases cover that.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One bad coordinate is enough to make a point unusable; the other two are finite in both
    // points.
    const AcGePoint3d c(5, 6, 0), far(inf, 0, 0), undefined(nan, 1, 0);
    const struct {
        const char* name;
        // Each case is a callable, so the very same call runs against an entity context and a
        // display context, both fresh.
        std::function<void(DimDrawContext&)> draw;
    } cases[] = {
        {"negative radius", [&](DimDrawContext& d) { d.DrawCircle(c, -2.5, 0); }},
        {"zero radius", [&](DimDrawContext& d) { d.DrawCircle(c, 0.0, 1); }},
        {"undefined radius", [&](DimDrawContext& d) { d.DrawCircle(c, nan, 0); }},
        {"circle far away", [&](DimDrawContext& d) { d.DrawCircle(far, 1.0, 0); }},
        {"arc with a negative radius", [&](DimDrawContext& d) { d.DrawArc(c, -1.0, 0.0, 1.0); }},
        {"arc through an undefined point", [&](DimDrawContext& d) { d.DrawArc3P(c, undefined, far); }},
        {"line to an undefined point", [&](DimDrawContext& d) { d.DrawLine(c, undefined); }},
        {"text at an undefined point", [&](DimDrawContext& d) { d.DrawText(0, undefined, {1, 0, 0}, L"A", 0, 257); }},
        {"text squeezed to a negative width", [&](DimDrawContext& d) { d.DrawText(0, c, {1, 0, 0}, L"A", -2.5, 257); }},
        {"text of a negative height", [&](DimDrawContext& d) {
             // Set inside the case because the loop gives every context a height of 2.5 just
             // before it calls the case.
             d.textHeight = -3.5;
             d.DrawText(0, c, {1, 0, 0}, L"A", 0, 257);
         }},
    };
    for (const auto& unsound : cases) {
        DimDrawContext entities;
        entities.mode = kDrawEntities;
        // A valid height, so that a text case fails only for the reason in its name and not for
        // want of a height.
        entities.textHeight = 2.5;
        unsound.draw(entities);
        EXPECT_TRUE(take(entities).empty()) << unsound.name;
        RecordingWorldDraw display;
        DimDrawContext shown;
        shown.mode = kDrawDisplay;
        // A real target is bound on purpose: without one the display draws nothing anyway, and the
        // check below would pass for any input.
        shown.worldDraw = &display;
        shown.textHeight = 2.5;
        unsound.draw(shown);
        EXPECT_TRUE(display.primitives().empty()) << unsound.name;
    }
}

}  // namespace
