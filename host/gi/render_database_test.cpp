// Drawing-level recording and rendering: entities draw with their own properties, ByLayer
// values come from their layer, layers that are off hide their entities, linetype dashes
// follow LTSCALE; meshes draw visible edges only; a text style record fills a text style
// description.
#include "gi/render_database.h"
#include "win/test_folder.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "db/db.h"
#include "db/entities/entities.h"
#include "gi/entity_picking.h"
#include "gi/recording_world_draw.h"
#include "gi/view_mapping.h"
#include "gi/text_style.h"
#include "gi/world_draw.h"
#include "rx/rx_class.h"

namespace {

// An entity that draws a closed square of the given size about its corner.
class GiTestSquare : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(GiTestSquare);
    // addSquare sets just the corner, so the squares in these tests are 10 by 10.
    double size = 10.0;
    AcGePoint3d corner;

protected:
    // Sets no traits, so the recorded ones come from the entity's properties or from what encloses
    // it. Returning kTrue says that no drawing per viewport is needed.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override {
        // The corners run round the outline and the polygon closes itself: a corner at (20, 0)
        // gives (30, 0), (30, 10) and (20, 10).
        const AcGePoint3d pts[4] = {corner, corner + AcGeVector3d(size, 0, 0), corner + AcGeVector3d(size, size, 0),
                                    corner + AcGeVector3d(0, size, 0)};
        mode->geometry().polygon(4, pts);
        return Adesk::kTrue;
    }
};

ACRX_DXF_DEFINE_MEMBERS(GiTestSquare, AcDbEntity, 31, 8, 0, GITESTSQUARE, GiTests)

// An entity that draws another entity of the drawing nested in itself, as a block
// reference draws the entities of its block.
class GiTestHolder : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(GiTestHolder);
    // Kept as an id and opened just for the drawing. The inner entity also stands in model space
    // itself, so a recording holds it twice: on its own and through the holder.
    AcDbObjectId innerId;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override {
        AcDbEntity* inner = nullptr;
        // A holder whose inner entity does not open draws nothing and is still reported as done.
        if (acdbOpenObject(inner, innerId, AcDb::kForRead) != Acad::eOk)
            return Adesk::kTrue;
        // Drawing through the geometry, with the holder's traits in force, is what lets ByBlock
        // values of the inner entity be replaced. The entity has to stay open until this returns.
        mode->geometry().draw(inner);
        inner->close();
        return Adesk::kTrue;
    }
};

ACRX_DXF_DEFINE_MEMBERS(GiTestHolder, AcDbEntity, 31, 8, 0, GITESTHOLDER, GiTests)

class DrawingRender : public testing::Test {
protected:
    void SetUp() override {
        // Class registration lasts for the whole process while SetUp runs before each test, so the
        // classes are registered once. The hierarchy is rebuilt after both rxInit calls and before
        // an object of either class is made.
        if (!acrxFindClass(L"GiTestSquare")) {
            GiTestSquare::rxInit();
            GiTestHolder::rxInit();
            acrxBuildClassHierarchy();
        }
        // Built with the default contents, which supply the model space, layer "0" and the
        // standard linetypes that the tests use, and without a document.
        db = new AcDbDatabase(true, true);
    }
    // The database owns the records and entities added to it, so the tests do not delete those
    // themselves.
    void TearDown() override { delete db; }

    // Adds a layer and returns its id. The checks in the helpers are EXPECT and not ASSERT because
    // ASSERT can return only from void functions.
    AcDbObjectId addLayer(const wchar_t* name, int color, AcDb::LineWeight weight, bool off = false,
                          AcDbObjectId linetype = AcDbObjectId::kNull) {
        AcDbLayerTable* table = nullptr;
        EXPECT_EQ(db->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
        auto* layer = new AcDbLayerTableRecord;
        layer->setName(name);
        layer->setColorIndex(static_cast<Adesk::Int16>(color));
        layer->setLineWeight(weight);
        layer->setIsOff(off);
        // Without a linetype given, the record keeps the one it was made with; the first test
        // expects that to have no dashes.
        if (!linetype.isNull())
            layer->setLinetypeObjectId(linetype);
        AcDbObjectId id;
        // From here the table owns the record, which is therefore closed and not deleted.
        EXPECT_EQ(table->add(id, layer), Acad::eOk);
        layer->close();
        table->close();
        return id;
    }

    // A dash of 0.5 and, being negative, a gap of 0.25; the pattern length is the sum of their
    // sizes, 0.75.
    AcDbObjectId addDashedLinetype() {
        AcDbLinetypeTable* table = nullptr;
        EXPECT_EQ(db->getLinetypeTable(table, AcDb::kForWrite), Acad::eOk);
        auto* linetype = new AcDbLinetypeTableRecord;
        linetype->setName(L"GI_DASHED");
        // The count comes before the lengths, since it makes room for indexes 0 and 1.
        linetype->setNumDashes(2);
        linetype->setDashLengthAt(0, 0.5);
        linetype->setDashLengthAt(1, -0.25);
        linetype->setPatternLength(0.75);
        AcDbObjectId id;
        EXPECT_EQ(table->add(id, linetype), Acad::eOk);
        linetype->close();
        table->close();
        return id;
    }

    // Hands the entity over to model space and closes it, so a caller that wants to change it
    // afterwards must open it again. Entities are recorded in the order of these calls, which the
    // tests use to index the record. Colour 256 is ByLayer and 0 is ByBlock.
    AcDbObjectId append(AcDbEntity* entity, AcDbObjectId layer, Adesk::UInt16 color) {
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        // Comes before the layer and colour, because the defaults would overwrite them.
        entity->setDatabaseDefaults(db);
        entity->setLayer(layer);
        entity->setColorIndex(color);
        AcDbObjectId id;
        EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
        entity->close();
        space->close();
        return id;
    }

    AcDbObjectId addSquare(AcGePoint3d corner, AcDbObjectId layer, Adesk::UInt16 color = 256) {
        auto* square = new GiTestSquare;
        square->corner = corner;
        return append(square, layer, color);
    }

    // A square at the origin whose colour, lineweight and linetype are ByBlock.
    AcDbObjectId addByBlockSquare(AcDbObjectId layer) {
        // Colour 0 is ByBlock. The lineweight and linetype follow after a reopening, since append
        // applies the database defaults and closes the entity.
        const AcDbObjectId square = addSquare(AcGePoint3d(0, 0, 0), layer, 0);
        AcDbEntity* entity = nullptr;
        EXPECT_EQ(acdbOpenObject(entity, square, AcDb::kForWrite), Acad::eOk);
        entity->setLineWeight(AcDb::kLnWtByBlock);
        entity->setLinetype(db->byBlockLinetype());
        entity->close();
        return square;
    }

    // A holder that draws the inner entity, with these values of its own.
    AcDbObjectId addHolder(AcDbObjectId inner, AcDbObjectId layer, Adesk::UInt16 color, AcDb::LineWeight weight,
                           AcDbObjectId linetype) {
        // The inner entity must already be in the drawing, as its id is needed here. It is thus
        // recorded before the holder: its own primitive comes first and the nested one second.
        auto* holder = new GiTestHolder;
        holder->innerId = inner;
        const AcDbObjectId id = append(holder, layer, color);
        AcDbEntity* entity = nullptr;
        EXPECT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
        // Set after append, whose database defaults would have replaced both values.
        entity->setLineWeight(weight);
        entity->setLinetype(linetype);
        entity->close();
        return id;
    }

    // The drawing's window -1..11 rendered to a PNG of 120 x 120 pixels (10 a unit),
    // read back.
    struct Picture {
        // Shared so that a Picture can be copied and returned; the last copy destroys the surface.
        // It is empty when the rendering failed.
        std::shared_ptr<cairo_surface_t> surface;
        // Cairo reports a failed read through a surface in an error state and not through a null
        // pointer, so the status is tested as well.
        bool valid() const { return surface && cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS; }
        // The RGB of a pixel (column x, row y).
        uint32_t pixel(int x, int y) const {
            // The stride is in bytes and a pixel takes four. With a stride of 480, pixel (10, 60)
            // starts at byte 60 * 480 + 10 * 4 = 28840. The mask drops the top byte, which is not
            // colour. Neither the surface nor the position is checked, so valid() has to be
            // asserted first.
            return *reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()) +
                                                      y * cairo_image_surface_get_stride(surface.get()) + x * 4) &
                   0xFFFFFF;
        }
    };
    // Gives an empty Picture when the rendering fails, which valid() then reports. The PNG is read
    // whole into memory before the folder object goes out of scope, so the picture does not need
    // the file afterwards.
    Picture renderWindow() {
        TestFolder folder;
        const std::string png = folder.native() + "/window.png";
        gi::RenderOptions options;
        // One unit of margin keeps the edges of a square at 0..10 inside the picture.
        options.window = std::make_pair(AcGePoint2d(-1, -1), AcGePoint2d(11, 11));
        options.width = 120;
        if (gi::renderDatabase(db, png, gi::RenderFormat::Png, options) != Acad::eOk) return {};
        return {std::shared_ptr<cairo_surface_t>(cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy)};
    }

    AcDbDatabase* db = nullptr;
};

TEST_F(DrawingRender, EntitiesDrawWithTheirPropertiesAndResolveByLayerValues) {
    const AcDbObjectId red = addLayer(L"GI_RED", 1, AcDb::kLnWt050);
    // The last argument turns the layer off.
    const AcDbObjectId hidden = addLayer(L"GI_HIDDEN", 3, AcDb::kLnWt050, true);
    addSquare(AcGePoint3d(0, 0, 0), red);
    addSquare(AcGePoint3d(20, 0, 0), red, 5);
    addSquare(AcGePoint3d(40, 0, 0), hidden);

    const auto record = gi::recordModelSpace(db);
    // The square on the layer that is off is recorded too; hiding it is left to the resolved
    // style, as the last check shows.
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[0].traits.layerId, red);
    EXPECT_EQ(record[0].traits.color, 256);
    EXPECT_EQ(record[1].traits.color, 5);

    const gi::ResolvedStyle byLayer = gi::resolveDrawingStyle(db, record[0].traits);
    EXPECT_TRUE(byLayer.visible);
    EXPECT_EQ(byLayer.colorIndex, 1);
    // kLnWt050 is 50 hundredths of a millimetre.
    EXPECT_DOUBLE_EQ(byLayer.lineWeightMm, 0.5);
    EXPECT_TRUE(byLayer.dashes.empty());
    // The square's own index 5 wins over the layer's 1.
    EXPECT_EQ(gi::resolveDrawingStyle(db, record[1].traits).colorIndex, 5);
    EXPECT_FALSE(gi::resolveDrawingStyle(db, record[2].traits).visible);
}

TEST_F(DrawingRender, NestedEntitiesTakeByBlockValuesAndTheOuterLayerForLayerZero) {
    const AcDbObjectId red = addLayer(L"GI_RED", 1, AcDb::kLnWt050);
    // Layer "0" is the special case: a nested entity on it goes to the layer of the entity that
    // draws it.
    const AcDbObjectId inner = addByBlockSquare(db->layerZero());
    addHolder(inner, red, 3, AcDb::kLnWt070, db->continuousLinetype());
    AcDbEntity* innerEntity = nullptr;

    const auto record = gi::recordModelSpace(db);
    // One primitive for the square standing in model space and one for the same square drawn by
    // the holder.
    ASSERT_EQ(record.size(), 2u);
    // The square drawn on its own keeps its ByBlock values and layer "0".
    EXPECT_EQ(record[0].traits.color, 0);
    EXPECT_EQ(record[0].traits.layerId, db->layerZero());
    // Drawn inside the holder it takes the holder's colour, lineweight, linetype and layer.
    EXPECT_EQ(record[1].traits.color, 3);
    EXPECT_EQ(record[1].traits.lineWeight, 70);
    EXPECT_EQ(record[1].traits.lineTypeId, db->continuousLinetype());
    EXPECT_EQ(record[1].traits.layerId, red);

    // With values of its own, the nested square keeps them.
    const AcDbObjectId blue = addLayer(L"GI_BLUE", 5, AcDb::kLnWt018);
    // Opened for writing and closed again before the next recording, which has to open the same
    // square for reading twice: from model space and from the holder.
    ASSERT_EQ(acdbOpenObject(innerEntity, inner, AcDb::kForWrite), Acad::eOk);
    innerEntity->setColorIndex(4);
    innerEntity->setLayer(blue);
    innerEntity->setLineWeight(AcDb::kLnWt030);
    innerEntity->close();
    const auto again = gi::recordModelSpace(db);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1].traits.color, 4);
    EXPECT_EQ(again[1].traits.layerId, blue);
    EXPECT_EQ(again[1].traits.lineWeight, 30);
}

// A part by block on a layer of its own, inside an entity by layer: the entity's layer
// gives the colour, lineweight and linetype (before, the part's own layer gave them); the
// part keeps its layer.
TEST_F(DrawingRender, ByBlockPartsOnALayerOfTheirOwnTakeTheOuterLayersValuesWhereTheOuterIsByLayer) {
    const AcDbObjectId red = addLayer(L"GI_RED", 1, AcDb::kLnWt100, false, addDashedLinetype());
    const AcDbObjectId blue = addLayer(L"GI_BLUE", 5, AcDb::kLnWt018);
    // The square is ByBlock throughout and the holder ByLayer throughout, so the values have to
    // pass from the red layer through the holder to the square.
    addHolder(addByBlockSquare(blue), red, 256, AcDb::kLnWtByLayer, db->byLayerLinetype());

    const auto record = gi::recordModelSpace(db);
    ASSERT_EQ(record.size(), 2u);
    // resolveDrawingStyle looks up just the layer in the traits, here blue. The red layer's values
    // must therefore be in the traits already when they are recorded; left as ByLayer they would
    // resolve to colour 5 and 0.18 mm.
    const gi::ResolvedStyle nested = gi::resolveDrawingStyle(db, record[1].traits);
    EXPECT_EQ(record[1].traits.layerId, blue);
    EXPECT_EQ(nested.colorIndex, 1);
    EXPECT_DOUBLE_EQ(nested.lineWeightMm, 1.0);
    EXPECT_EQ(nested.dashes.size(), 2u) << "the red layer's dashes";
}

TEST_F(DrawingRender, ByLayerLinetypeGivesTheLayersDashesTimesLtscale) {
    const AcDbObjectId dashed = addDashedLinetype();
    const AcDbObjectId layer = addLayer(L"GI_CENTRE", 2, AcDb::kLnWtByLwDefault, false, dashed);
    addSquare(AcGePoint3d(0, 0, 0), layer);
    // Set after the square was added: the scale is read when the style is resolved and is not
    // stored with the entity.
    db->setLtscale(2.0);
    const auto record = gi::recordModelSpace(db);
    ASSERT_EQ(record.size(), 1u);
    const gi::ResolvedStyle style = gi::resolveDrawingStyle(db, record[0].traits);
    // 0.5 and -0.25 times 2. These values are exact in binary, so the vectors can be compared for
    // equality.
    EXPECT_EQ(style.dashes, (std::vector<double>{1.0, -0.5}));
    // The square is ByLayer and its layer has the default lineweight, a negative value, which
    // becomes 0.25 mm.
    EXPECT_DOUBLE_EQ(style.lineWeightMm, 0.25);
}

TEST_F(DrawingRender, RenderedPictureShowsLayerColoursAndHidesLayersThatAreOff) {
    const AcDbObjectId red = addLayer(L"GI_RED", 1, AcDb::kLnWt100);
    const AcDbObjectId hidden = addLayer(L"GI_HIDDEN", 3, AcDb::kLnWt100, true);
    addSquare(AcGePoint3d(0, 0, 0), red);
    addSquare(AcGePoint3d(0, 0, 0), hidden);  // drawn after, on top, but its layer is off

    // Without the variable the picture goes below the system's temporary folder. The test does not
    // delete it, so it can be looked at afterwards.
    const char* bin = std::getenv("SUITE_BINARY_DIR");
    const std::filesystem::path dir =
        std::filesystem::path(bin ? bin : std::filesystem::temp_directory_path().string()) / "test-output" / "gi";
    std::filesystem::create_directories(dir);
    const std::string png = (dir / "drawing.png").string();
    gi::RenderOptions options;
    options.window = std::make_pair(AcGePoint2d(-1, -1), AcGePoint2d(11, 11));
    options.width = 120;
    ASSERT_EQ(gi::renderDatabase(db, png, gi::RenderFormat::Png, options), Acad::eOk);

    cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // The left edge of the square (x = 0) is 10 pixels in; halfway up is row 60.
    const uint32_t onEdge = *reinterpret_cast<const uint32_t*>(data + 60 * stride + 10 * 4);
    // Pixel (60, 60) is the point (5, 5), the middle of the square; an outline is not filled, so
    // the background shows.
    const uint32_t inside = *reinterpret_cast<const uint32_t*>(data + 60 * stride + 60 * 4);
    // Red shows that the later square was left out: drawn on top, it would have made this pixel
    // green.
    EXPECT_EQ(onEdge & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(inside & 0xFFFFFF, 0xFFFFFFu);
    cairo_surface_destroy(surface);

    // The missing database is refused before the path is used, so the picture written above stays
    // as it is.
    EXPECT_EQ(gi::renderDatabase(nullptr, png, gi::RenderFormat::Png), Acad::eNullObjectPointer);
    // The drawing itself can be drawn, so the error is the one for writing and not
    // eDegenerateGeometry.
    EXPECT_EQ(gi::renderDatabase(db, "/nonexistent-dir/d.png", gi::RenderFormat::Png), Acad::eFileAccessErr);
}

TEST_F(DrawingRender, TrueColoursAreDrawnAsTheyAre) {
    const AcDbObjectId red = addLayer(L"GI_RED", 1, AcDb::kLnWt100);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 10, 0));
    // Index 5 is blue and the layer is red, so each possible source of the colour would give a
    // different pixel.
    append(line, red, 5);
    AcDbEntity* entity = nullptr;
    // append closed the line, so it is opened again by its id to be changed.
    ASSERT_EQ(acdbOpenAcDbEntity(entity, line->objectId(), AcDb::kForWrite), Acad::eOk);
    AcCmColor orange;
    orange.setRGB(255, 128, 0);
    ASSERT_EQ(entity->setColor(orange), Acad::eOk);
    // Packed as 0xRRGGBB: 255, 128 and 0 are FF, 80 and 00.
    EXPECT_EQ(entity->hostTrueColor(), 0xFF8000);
    // Closed before the rendering, since recordBlock leaves out entities that it cannot open for
    // reading.
    entity->close();

    const Picture picture = renderWindow();
    ASSERT_TRUE(picture.valid());
    // Pixel (10, 60) is the point (0, 5), halfway along the line.
    EXPECT_EQ(picture.pixel(10, 60), 0xFF8000u) << "neither the index (blue) nor the layer's red";
}

TEST_F(DrawingRender, XlinesAndRaysAreDrawnAcrossTheView) {
    const AcDbObjectId red = addLayer(L"GI_RED", 1, AcDb::kLnWt100);
    // Xlines and rays have no end to fit a picture to; the fixed window of renderWindow gives them
    // their visible length.
    auto* xline = new AcDbXline;
    xline->setBasePoint(AcGePoint3d(5, 5, 0));
    xline->setUnitDir(AcGeVector3d(1, 0, 0));
    append(xline, red, 256);
    auto* ray = new AcDbRay;
    ray->setBasePoint(AcGePoint3d(8, 7, 0));
    ray->setUnitDir(AcGeVector3d(0, 1, 0));
    append(ray, red, 256);

    const Picture picture = renderWindow();
    ASSERT_TRUE(picture.valid());
    // The xline at y = 5 (row 60) from edge to edge; the ray at x = 8 (column 90) from
    // y = 7 (row 40) up to the top edge, and nothing below its base.
    for (int x : {0, 1, 60, 118, 119}) EXPECT_EQ(picture.pixel(x, 60), 0xFF0000u) << x;
    // Row 38 is y = 7.2, just above the ray's base.
    for (int y : {0, 1, 20, 38}) EXPECT_EQ(picture.pixel(90, y), 0xFF0000u) << y;
    // Row 50 is y = 6, below the base at 7. Row 60 is not tested because the xline crosses the
    // column there.
    for (int y : {50, 100, 119}) EXPECT_EQ(picture.pixel(90, y), 0xFFFFFFu) << y;
}

TEST_F(DrawingRender, MeshesDrawTheirVisibleEdgesAndGridLines) {
    const AcDbObjectId red = addLayer(L"GI_RED", 1, AcDb::kLnWt100);
    // A square 0..4 of two triangles whose diagonal (0, 0)-(4, 4) is hidden.
    auto* faces = new AcDbPolyFaceMesh;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {4.0, 4.0}, {0.0, 4.0}})
        ASSERT_EQ(faces->appendVertex(new AcDbPolyFaceMeshVertex(AcGePoint3d(x, y, 0))), Acad::eOk);
    // Vertices are numbered from 1 in the order they were appended, and a fourth index of 0 makes
    // the face a triangle. The flags belong to the edges in turn: 1-2 and 2-3 are visible, 3-1 is
    // the hidden diagonal.
    ASSERT_EQ(faces->appendFaceRecord(new AcDbFaceRecord(1, 2, 3, 0, true, true, false)), Acad::eOk);
    // The diagonal is this triangle's first edge, 1-3. It has to be hidden in both faces, as
    // either one would draw it.
    ASSERT_EQ(faces->appendFaceRecord(new AcDbFaceRecord(1, 3, 4, 0, false, true, true)), Acad::eOk);
    append(faces, red, 256);
    // A 3 x 2 grid: rows at x = 6, 8, 10 from y = 0 to y = 4.
    AcGePoint3dArray grid;
    // The points go row by row, both y values for each x, which is the order a mesh of 3 by 2
    // expects. It is closed in neither direction.
    for (double x : {6.0, 8.0, 10.0})
        for (double y : {0.0, 4.0}) grid.append(AcGePoint3d(x, y, 0));
    append(new AcDbPolygonMesh(AcDb::kSimpleMesh, 3, 2, grid, Adesk::kFalse, Adesk::kFalse), red, 256);

    const Picture picture = renderWindow();
    ASSERT_TRUE(picture.valid());
    // Pixel column 10 x + 10, row 110 - 10 y.
    EXPECT_EQ(picture.pixel(30, 110), 0xFF0000u) << "the square's bottom edge";
    EXPECT_EQ(picture.pixel(50, 90), 0xFF0000u) << "its right edge";
    // On the diagonal but away from the outer edges, so ink here could come from nothing else in
    // the drawing.
    EXPECT_EQ(picture.pixel(30, 90), 0xFFFFFFu) << "the hidden diagonal at (2, 2)";
    EXPECT_EQ(picture.pixel(90, 90), 0xFF0000u) << "the grid's middle row";
    EXPECT_EQ(picture.pixel(80, 110), 0xFF0000u) << "the grid's line across the rows at y = 0";
    // The point (7, 2), halfway between the rows at x = 6 and x = 8.
    EXPECT_EQ(picture.pixel(80, 90), 0xFFFFFFu) << "between the grid's lines";
}

TEST_F(DrawingRender, WidePolylineSegmentsAreFilledBandsInThePolylinesPlane) {
    // Lives on the stack and belongs to no drawing: it is drawn straight into the recording,
    // without layers or styles being resolved.
    AcDbPolyline polyline;
    // The numbers after the point are the bulge, start width and end width of the segment that
    // begins at this vertex. This one is straight and 1 wide.
    polyline.addVertexAt(0, AcGePoint2d(0, 0), 0.0, 1.0, 1.0);
    polyline.addVertexAt(1, AcGePoint2d(10, 0), 0.0, 0.0, 0.0);
    // A bulge of 1 is a half circle: from (10, 10) to (10, 20) its centre is (10, 15) and its
    // radius 5.
    polyline.addVertexAt(2, AcGePoint2d(10, 10), 1.0, 0.0, 0.0);
    polyline.addVertexAt(3, AcGePoint2d(10, 20));
    polyline.setElevation(2.0);

    gi::RecordingWorldDraw draw;
    // Adds 5 to each x recorded until the matching pop, which is why the checks below expect 5 and
    // 15 where the vertices have 0 and 10.
    draw.geometry().pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0)));
    draw.geometry().pline(polyline);
    // Draws again, starting at segment 1 and for one segment, the straight one without width.
    draw.geometry().pline(polyline, 1, 1);
    draw.geometry().popModelTransform();

    const auto& rec = draw.primitives();
    // Three for the whole polyline, a band, a line and an arc, and one for the single segment.
    ASSERT_EQ(rec.size(), 4u);
    EXPECT_EQ(rec[0].kind, gi::PrimitiveKind::Polygon);
    EXPECT_EQ(rec[0].traits.fillType, kAcGiFillAlways);
    ASSERT_EQ(rec[0].points.size(), 4u);
    EXPECT_NEAR(rec[0].points[0].x, 5.0, 1e-12);
    // Half the width of 1 to the side of the centre line; z is the polyline's elevation.
    EXPECT_NEAR(rec[0].points[0].y, 0.5, 1e-12);
    EXPECT_NEAR(rec[0].points[0].z, 2.0, 1e-12);
    EXPECT_EQ(rec[1].kind, gi::PrimitiveKind::Polyline);
    EXPECT_EQ(rec[1].traits.fillType, kAcGiFillNever);
    EXPECT_NEAR(rec[1].points[1].x, 15.0, 1e-12);
    EXPECT_NEAR(rec[1].points[1].y, 10.0, 1e-12);
    EXPECT_EQ(rec[2].kind, gi::PrimitiveKind::Arc);
    EXPECT_NEAR(rec[2].origin.y, 15.0, 1e-9);
    // The arc's x axis carries the radius as its length, so it is not a unit vector.
    EXPECT_NEAR(rec[2].xAxis.length(), 5.0, 1e-9);
    EXPECT_EQ(rec[3].kind, gi::PrimitiveKind::Polyline);  // the one segment asked for
}

TEST_F(DrawingRender, BuiltInEntitiesRenderWhereTheirExtentsSay) {
    const AcDbObjectId red = addLayer(L"GI_RED", 1, AcDb::kLnWt100);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
    append(line, db->layerZero(), 256);
    append(new AcDbCircle(AcGePoint3d(80, 30, 0), AcGeVector3d::kZAxis, 15.0), red, 256);
    // A solid takes its corners in a zigzag, with the third above the first; going round the
    // outline instead would give a bow tie.
    append(new AcDbSolid(AcGePoint3d(5, 40, 0), AcGePoint3d(25, 40, 0), AcGePoint3d(5, 55, 0), AcGePoint3d(25, 55, 0)),
           db->layerZero(), 3);
    auto* wide = new AcDbPolyline;
    // A width of 2 covers one unit on each side of y = 40, so the band runs from 39 to 41.
    wide->addVertexAt(0, AcGePoint2d(35, 40), 0.0, 2.0, 2.0);
    wide->addVertexAt(1, AcGePoint2d(55, 40), 0.5, 2.0, 2.0);
    wide->addVertexAt(2, AcGePoint2d(55, 55));
    append(wide, db->layerZero(), 4);
    // Mixes Unicode escapes, plain characters and %% codes, so what is drawn differs from the
    // stored string and the extents have to follow the drawn form.
    auto* text = new AcDbText(AcGePoint3d(5, 10, 0), L"\\U+6280\\u+672F\u8981\u6C42 %%c30%%p0.1", AcDbObjectId::kNull, 5.0);
    // Nothing else in this drawing is blue, which lets the pixel count below find the text by its
    // colour alone.
    const AcDbObjectId textId = append(text, db->layerZero(), 5);

    const char* bin = std::getenv("SUITE_BINARY_DIR");
    const std::filesystem::path dir =
        std::filesystem::path(bin ? bin : std::filesystem::temp_directory_path().string()) / "test-output" / "gi";
    std::filesystem::create_directories(dir);
    const std::string png = (dir / "entities.png").string();
    gi::RenderOptions options;
    // 110 by 70 units, so at 10 pixels a unit the picture is 1100 by 700.
    options.window = std::make_pair(AcGePoint2d(-5, -5), AcGePoint2d(105, 65));
    options.width = 1100;  // 10 pixels per unit
    ASSERT_EQ(gi::renderDatabase(db, png, gi::RenderFormat::Png, options), Acad::eOk);
    // For SVG and PDF just the success of the rendering is checked; the format comes from the
    // name's extension.
    for (const char* other : {"entities.svg", "entities.pdf"})
        ASSERT_EQ(gi::renderDatabase(db, (dir / other).string(), *gi::renderFormatForPath(other), options), Acad::eOk);

    cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Must have the same window and size as the options above, or the points tested would land on
    // other pixels.
    const gi::ViewMapping map = gi::ViewMapping::fit({-5, -5}, {105, 65}, 1100, 700);
    auto rgb = [&](double x, double y) {
        const AcGePoint2d q = map.toPicture(AcGePoint3d(x, y, 0));
        return *reinterpret_cast<const uint32_t*>(data + static_cast<int>(q.y) * stride + static_cast<int>(q.x) * 4) &
               0xFFFFFF;
    };
    EXPECT_EQ(rgb(15, 47), 0x00FF00u);  // inside the solid
    EXPECT_EQ(rgb(45, 40), 0x00FFFFu);  // on the wide polyline's band
    // 1.6 from the centre line, where the band reaches 1.
    EXPECT_EQ(rgb(45, 41.6), 0xFFFFFFu);  // beyond the band's half width
    EXPECT_EQ(rgb(95, 30), 0xFF0000u);  // on the circle, ByLayer red

    // The text's blue ink stays within its geometric extents.
    AcDbText* reopened = nullptr;
    ASSERT_EQ(acdbOpenObject(reopened, textId, AcDb::kForRead), Acad::eOk);
    AcDbExtents extents;
    ASSERT_EQ(reopened->getGeomExtents(extents), Acad::eOk);
    reopened->close();
    // Rows count downwards, so the lowest point of the extents has the larger row: lo.y is greater
    // than hi.y, and the test below runs from hi.y to lo.y.
    const AcGePoint2d lo = map.toPicture(extents.minPoint());
    const AcGePoint2d hi = map.toPicture(extents.maxPoint());
    int inside = 0, outside = 0;
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 1100; ++x) {
            const uint32_t c = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF;
            // Counts pure blue pixels; edge pixels blended with the background are passed over.
            if (c != 0x0000FFu)
                continue;
            // Two pixels, or 0.2 units, of slack on each side.
            const bool in = x >= lo.x - 2 && x <= hi.x + 2 && y >= hi.y - 2 && y <= lo.y + 2;
            (in ? inside : outside)++;
        }
    // Without this the check that nothing lies outside would also pass for a text that was not
    // drawn at all.
    EXPECT_GT(inside, 500);
    EXPECT_EQ(outside, 0);
    cairo_surface_destroy(surface);
}

TEST_F(DrawingRender, PicksFindTheNearestShownEntityAndTheTopOneOfEquals) {
    const AcDbObjectId hidden = addLayer(L"GI_HIDDEN", 3, AcDb::kLnWt050, true);
    const AcDbObjectId square = addSquare(AcGePoint3d(0, 0, 0), db->layerZero());
    const AcDbObjectId solid = append(
        new AcDbSolid(AcGePoint3d(20, 0, 0), AcGePoint3d(30, 0, 0), AcGePoint3d(20, 10, 0), AcGePoint3d(30, 10, 0)),
        db->layerZero(), 3);
    // Has the same distance to any point as the first square, so just the order of drawing can
    // decide between them.
    const AcDbObjectId onTop = addSquare(AcGePoint3d(0, 0, 0), db->layerZero());  // same outline, drawn later
    const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 20, 0), AcGePoint3d(30, 20, 0)), db->layerZero(), 256);
    addSquare(AcGePoint3d(40, 0, 0), hidden);

    const struct {
        AcGePoint3d at;
        AcDbObjectId expected;
    } cases[] = {
        {{5, 0.3, 0}, onTop},                 // both squares' edge: the later one
        {{5, 5, 0}, AcDbObjectId::kNull},     // inside an outline
        {{25, 5, 0}, solid},                  // inside a filled solid
        {{15, 20.4, 0}, line},
        {{15, 21, 0}, AcDbObjectId::kNull},   // beyond the aperture
        {{40, 5, 0}, AcDbObjectId::kNull},    // on a square whose layer is off
    };
    // The aperture is 0.5 units: 0.3 from the squares' edge and 0.4 from the line are hits, 1.0
    // from the line is not. A miss gives the null id.
    for (const auto& c : cases)
        EXPECT_EQ(gi::pickEntity(db, c.at, 0.5), c.expected) << c.at.x << "," << c.at.y;

    // The point lies 0.2 to the right of both squares' edge at x = 10, and the solid starts far
    // off at x = 20. Both squares are returned, the one drawn later first.
    const auto hits = gi::entitiesNear(db, AcGePoint3d(10.2, 5, 0), 0.5);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].id, onTop);
    EXPECT_EQ(hits[1].id, square);
    EXPECT_NEAR(hits[0].distance, 0.2, 1e-9);
    EXPECT_EQ(gi::pickEntity(nullptr, AcGePoint3d(0, 0, 0), 1.0), AcDbObjectId::kNull);
}

TEST_F(DrawingRender, TextStyleDescriptionComesFromTheRecord) {
    AcDbTextStyleTable* table = nullptr;
    ASSERT_EQ(db->getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbTextStyleTableRecord;
    record->setName(L"GI_GB");
    record->setFileName(L"gbenor.shx");
    record->setBigFontFileName(L"gbcbig.shx");
    record->setXScale(0.7);
    record->setObliquingAngle(0.25);
    // Bit 2 is backward; upside down is a bit of its own and stays clear.
    record->setFlagBits(2);
    AcDbObjectId id;
    ASSERT_EQ(table->add(id, record), Acad::eOk);
    // The record and table are closed before the description is filled, as that has to open the
    // record by its id.
    record->close();
    table->close();

    AcGiTextStyle style;
    ASSERT_EQ(fromAcDbTextStyle(style, id), Acad::eOk);
    EXPECT_STREQ(style.fileName(), L"gbenor.shx");
    EXPECT_STREQ(style.bigFontFileName(), L"gbcbig.shx");
    EXPECT_STREQ(style.styleName(), L"GI_GB");
    EXPECT_DOUBLE_EQ(style.xScale(), 0.7);
    EXPECT_DOUBLE_EQ(style.obliquingAngle(), 0.25);
    EXPECT_TRUE(style.isBackward());
    EXPECT_FALSE(style.isUpsideDown());
    EXPECT_EQ(style.loadStyleRec(), 3);

    AcGiTextStyle untouched;
    // A null id names no record, and the call must report that instead of eOk.
    EXPECT_NE(fromAcDbTextStyle(untouched, AcDbObjectId::kNull), Acad::eOk);
}

}  // namespace
