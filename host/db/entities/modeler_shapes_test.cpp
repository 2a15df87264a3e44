// Regions and 3D solids of the stand-in: regions from closed curves with their areas and
// holes, solid primitives and sweeps with their extents, transforms, wireframes, filing
// in the drawing file, and DXF records with proxy graphics.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/entity_test_support.h"
#include "db/entities/line.h"
#include "db/entities/polyline.h"
#include "db/entities/region.h"
#include "db/entities/solid3d.h"
#include "db/testing/python_check.h"
#include "gi/entity_picking.h"
#include "win/file_system.h"
#include "win/test_folder.h"

namespace {

// Checks regions and solids by numbers that can be worked out by hand: areas, box corners, counts
// of wireframe chains. The fixture turns curves into regions and measures them, and the tests
// build on those helpers. Shapes are then moved, swept, copied through filers and written to real
// drawing and DXF files, and the results are compared with the same hand-worked values. Objects
// given to a database are closed and belong to it; the rest are held by smart pointers or live on
// the stack.
constexpr double kPi = 3.141592653589793;

using entitytest::nearPoint;

// Takes ownership of the curves it is given: regionsOf deletes them after the call whether or not
// it succeeded, so they must come from new and must not be used again. The regions come back in
// smart pointers. The helpers use EXPECT because they return values, which the ASSERT macros do
// not allow.
class ModelerShapesTest : public entitytest::Drawing {
protected:
    // Regions of the curves (deleted with the test).
    std::vector<std::unique_ptr<AcDbRegion>> regionsOf(std::initializer_list<AcDbEntity*> curves,
                                                        Acad::ErrorStatus expected = Acad::eOk) {
        AcDbVoidPtrArray input;
        for (AcDbEntity* c : curves) input.append(c);
        AcDbVoidPtrArray output;
        EXPECT_EQ(AcDbRegion::createFromCurves(input, output), expected);
        for (AcDbEntity* c : curves) delete c;
        std::vector<std::unique_ptr<AcDbRegion>> regions;
        // The output array holds plain void pointers to new regions, so they are wrapped at once
        // to be freed with the test.
        for (void* r : output) regions.emplace_back(static_cast<AcDbRegion*>(r));
        return regions;
    }
    static AcDbExtents extentsOf(const AcDbEntity& entity) {
        AcDbExtents extents;
        EXPECT_EQ(entity.getGeomExtents(extents), Acad::eOk);
        return extents;
    }
    static double areaOf(const AcDbRegion& region) {
        // Starts at an impossible area, so a call that fails without writing also fails the
        // comparison made by the test.
        double area = -1;
        EXPECT_EQ(region.getArea(area), Acad::eOk);
        return area;
    }
};

TEST_F(ModelerShapesTest, RegionsFromClosedCurves) {
    auto* square = new AcDbPolyline();
    for (auto [x, y] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {4.0, 4.0}, {0.0, 4.0}}) square->addVertexAt(square->numVerts(), AcGePoint2d(x, y));
    square->setClosed(Adesk::kTrue);
    auto* slot = new AcDbPolyline();  // a rectangle 4 x 2 with half circles on its short sides
    slot->addVertexAt(0, AcGePoint2d(0, 0), 0);
    // The bulge belongs to the edge that starts at its vertex and is the tangent of a quarter of
    // the arc's angle. A half circle has tan(45 degrees) = 1, so the edges from (4, 0) to (4, 2)
    // and from (0, 2) to (0, 0) become half circles of radius 1.
    slot->addVertexAt(1, AcGePoint2d(4, 0), 1);
    slot->addVertexAt(2, AcGePoint2d(4, 2), 0);
    slot->addVertexAt(3, AcGePoint2d(0, 2), 1);
    slot->setClosed(Adesk::kTrue);
    auto regions = regionsOf({new AcDbCircle(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 2), square, slot});
    ASSERT_EQ(regions.size(), 3u);
    EXPECT_NEAR(areaOf(*regions[0]), 4 * kPi, 1e-9);
    EXPECT_NEAR(areaOf(*regions[1]), 16, 1e-9);
    // The 4 by 2 rectangle gives 8, and the two half circles of radius 1 together give pi. The
    // checks by index rely on regions coming back in the order of their curves.
    EXPECT_NEAR(areaOf(*regions[2]), 8 + kPi, 1e-9);
    EXPECT_TRUE(regions[0]->normal().isEqualTo(AcGeVector3d::kZAxis));
    AcDbExtents e = extentsOf(*regions[0]);
    EXPECT_TRUE(nearPoint(e.minPoint(), AcGePoint3d(3, 3, 0)));
    EXPECT_TRUE(nearPoint(e.maxPoint(), AcGePoint3d(7, 7, 0)));
    double perimeter = 0;
    EXPECT_EQ(regions[1]->getPerimeter(perimeter), Acad::eOk);
    EXPECT_NEAR(perimeter, 16, 1e-9);

    auto* open = new AcDbPolyline();
    open->addVertexAt(0, AcGePoint2d(0, 0));
    open->addVertexAt(1, AcGePoint2d(1, 0));
    // One open curve fails the whole call, and the closed circle beside it yields no region
    // either.
    EXPECT_TRUE(regionsOf({new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1), open}, Acad::eInvalidInput).empty());
    EXPECT_TRUE(regionsOf({new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))}, Acad::eInvalidInput).empty());
}

TEST_F(ModelerShapesTest, SubtractingARegionInsideMakesAHole) {
    // The four discs are the outer one of radius 5, the hole of radius 3 that fits inside, one
    // that spans x from 1 to 7 and so crosses the outer edge, and a small one that would fit but
    // lies at z = 1.
    auto regions = regionsOf({new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5),
                              new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 3),
                              new AcDbCircle(AcGePoint3d(4, 0, 0), AcGeVector3d::kZAxis, 3),
                              new AcDbCircle(AcGePoint3d(0, 0, 1), AcGeVector3d::kZAxis, 1)});
    ASSERT_EQ(regions.size(), 4u);
    AcDbRegion& ring = *regions[0];
    // The refused operations come first and must leave their operands alone, since the same ring
    // and hole are used for the subtraction that succeeds.
    EXPECT_EQ(ring.booleanOper(AcDb::kBoolSubtract, regions[2].get()), Acad::eNotApplicable) << "not inside";
    EXPECT_EQ(ring.booleanOper(AcDb::kBoolSubtract, regions[3].get()), Acad::eNotApplicable) << "another plane";
    EXPECT_EQ(ring.booleanOper(AcDb::kBoolUnite, regions[1].get()), Acad::eNotImplementedYet);
    ASSERT_EQ(ring.booleanOper(AcDb::kBoolSubtract, regions[1].get()), Acad::eOk);
    // 25 pi less 9 pi leaves 16 pi.
    EXPECT_NEAR(areaOf(ring), 16 * kPi, 1e-9);
    EXPECT_TRUE(regions[1]->isNull()) << "the subtracted region is used up";
    EXPECT_EQ(ring.wireframe().size(), 2u) << "outline and hole";
}

TEST_F(ModelerShapesTest, SolidPrimitivesAndTheirExtents) {
    // The expected corners follow from shapes centred on the origin. The box has half sizes 1, 2
    // and 3; the frustum has height 10, so z runs from -5 to 5, and its wide end with radii 4 and
    // 2 sets x and y. A top radius of 0 makes the cone.
    struct Case {
        const char* what;
        std::function<Acad::ErrorStatus(AcDb3dSolid&)> make;
        AcGePoint3d low, high;
    } cases[] = {
        {"box", [](AcDb3dSolid& s) { return s.createBox(2, 4, 6); }, {-1, -2, -3}, {1, 2, 3}},
        {"frustum", [](AcDb3dSolid& s) { return s.createFrustum(10, 4, 2, 1); }, {-4, -2, -5}, {4, 2, 5}},
        {"cone", [](AcDb3dSolid& s) { return s.createFrustum(10, 3, 3, 0); }, {-3, -3, -5}, {3, 3, 5}},
        {"sphere", [](AcDb3dSolid& s) { return s.createSphere(5); }, {-5, -5, -5}, {5, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AcDb3dSolid solid;
        ASSERT_EQ(c.make(solid), Acad::eOk);
        AcDbExtents e = extentsOf(solid);
        EXPECT_TRUE(nearPoint(e.minPoint(), c.low));
        EXPECT_TRUE(nearPoint(e.maxPoint(), c.high));
        // Moved to (10, 0, 0): the extents follow.
        ASSERT_EQ(solid.transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0))), Acad::eOk);
        e = extentsOf(solid);
        EXPECT_TRUE(nearPoint(e.minPoint(), c.low + AcGeVector3d(10, 0, 0)));
    }
    AcDb3dSolid solid;
    // A side of zero and a negative radius are refused, and the solid stays empty, which the
    // extents check below depends on.
    EXPECT_EQ(solid.createBox(0, 1, 1), Acad::eInvalidInput);
    EXPECT_EQ(solid.createSphere(-1), Acad::eInvalidInput);
    AcDbExtents none;
    EXPECT_EQ(solid.getGeomExtents(none), Acad::eInvalidExtents) << "an empty solid has no extents";
    // The box's wireframe: two rectangles and four side edges.
    ASSERT_EQ(solid.createBox(2, 2, 2), Acad::eOk);
    EXPECT_EQ(solid.wireframe().size(), 6u);
    // A turned box: a quarter turn about z swaps its x and y sizes.
    ASSERT_EQ(solid.createBox(2, 4, 6), Acad::eOk);
    // The half sizes 1, 2, 3 become 2, 1, 3, the corner expected below. The new box has also
    // replaced the 2 by 2 by 2 one made before it.
    solid.transformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis));
    AcDbExtents turned = extentsOf(solid);
    EXPECT_TRUE(nearPoint(turned.maxPoint(), AcGePoint3d(2, 1, 3)));
}

TEST_F(ModelerShapesTest, SweptRegionsFollowTheirPath) {
    // A ring of radii 5 and 3 at the start of a line along x, perpendicular to it.
    auto regions = regionsOf({new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, 5),
                              new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, 3)});
    ASSERT_EQ(regions[0]->booleanOper(AcDb::kBoolSubtract, regions[1].get()), Acad::eOk);
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
    AcDb3dSolid tube;
    ASSERT_EQ(tube.extrudeAlongPath(regions[0].get(), &line), Acad::eOk);
    AcDbExtents e = extentsOf(tube);
    // The path runs from x = 0 to 100, and the outer radius 5 sets y and z.
    EXPECT_TRUE(nearPoint(e.minPoint(), AcGePoint3d(0, -5, -5)));
    EXPECT_TRUE(nearPoint(e.maxPoint(), AcGePoint3d(100, 5, 5)));
    EXPECT_EQ(tube.wireframe().size(), 4u + 4u) << "both outlines at both ends and four isolines";

    // Along a quarter arc of radius 50 about (0, 50): the end outline stands across y.
    auto disc = regionsOf({new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, 5)});
    // The arc runs from -90 to 0 degrees, so it starts at the origin heading along x, the way the
    // disc faces, and ends at (50, 50) heading along y. The end outline must then lie in the plane
    // y = 50.
    AcDbArc arc(AcGePoint3d(0, 50, 0), 50, -kPi / 2, 0);
    AcDb3dSolid bent;
    ASSERT_EQ(bent.extrudeAlongPath(disc[0].get(), &arc), Acad::eOk);
    const std::vector<ModelerShape::Chain> chains = bent.wireframe();
    // With a single outline and no hole, the second chain is the outline at the far end.
    const ModelerShape::Chain& endOutline = chains[1];
    for (const AcGePoint3d& p : endOutline) EXPECT_NEAR(p.y, 50, 1e-6) << "the outline turned with the path";
    // The same region and path succeeded above, so the third argument of 0.1 is what gets refused.
    EXPECT_EQ(bent.extrudeAlongPath(disc[0].get(), &arc, 0.1), Acad::eNotImplementedYet);
}

TEST_F(ModelerShapesTest, FilingKeepsTheShape) {
    AcDb3dSolid source;
    source.createFrustum(10, 4, 2, 1);
    source.transformBy(AcGeMatrix3d::translation(AcGeVector3d(3, 4, 5)));
    std::unique_ptr<AcDb3dSolid> copy(entitytest::copyThroughDwg(&source));
    EXPECT_EQ(copy->kind(), AcDb3dSolid::Kind::kFrustum);
    // The move must survive filing as well as the sizes: the far corner (4, 2, 5) moved by (3, 4,
    // 5) is (7, 6, 10).
    EXPECT_TRUE(nearPoint(extentsOf(*copy).maxPoint(), extentsOf(source).maxPoint()));

    auto regions = regionsOf({new AcDbCircle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 2)});
    std::unique_ptr<AcDbRegion> region(entitytest::copyThroughDwg(regions[0].get()));
    EXPECT_NEAR(areaOf(*region), 4 * kPi, 1e-9);

    // Through the stand-in's drawing file.
    TestFolder folder;
    auto* box = new AcDb3dSolid();
    box->createBox(2, 4, 6);
    box->transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)));
    appendAndClose(box);
    const std::wstring path = folder.path(L"solids.dwg");
    ASSERT_EQ(db->saveAs(path.c_str()), Acad::eOk);
    // The database is made without a default drawing, as reading a file into it requires, and is
    // not tied to a document.
    AcDbDatabase read(false, true);
    ASSERT_EQ(read.readDwgFile(path.c_str()), Acad::eOk);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, read.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(space->hostEntityIds().size(), 1u);
    AcDb3dSolid* back = nullptr;
    ASSERT_EQ(acdbOpenObject(back, space->hostEntityIds()[0], AcDb::kForRead), Acad::eOk);
    // The block can be closed once the entity is open; the entity is closed separately at the end
    // of the test, before its database goes away.
    space->close();
    EXPECT_TRUE(nearPoint(extentsOf(*back).minPoint(), AcGePoint3d(9, -2, -3)));
    back->close();
}

TEST_F(ModelerShapesTest, DxfRecordsCarryNoModellerDataButProxyGraphics) {
    auto* sphere = new AcDb3dSolid();
    sphere->createSphere(5);
    appendAndClose(sphere);
    const std::vector<DxfGroup> own = entitytest::ownGroups(sphere, db);
    // ASSERT stops the test here, because the lines below index into the list. Three groups are
    // the least possible: two subclass markers and the format version.
    ASSERT_GE(own.size(), 3u);
    EXPECT_EQ(own[0].text, L"AcDbModelerGeometry");
    EXPECT_EQ(own[1].code, 70);
    EXPECT_EQ(own[1].integer, 1);
    EXPECT_EQ(entitytest::findGroup(own, 1), nullptr) << "no modeller data";
    EXPECT_EQ(own.back().text, L"AcDb3dSolid");

    TestFolder folder;
    const std::wstring path = folder.path(L"sphere.dxf");
    ASSERT_EQ(db->dxfOut(path.c_str()), Acad::eOk);
    std::ifstream in(winNativePath(path));
    std::stringstream text;
    text << in.rdbuf();
    const std::string dxf = text.str();
    EXPECT_NE(dxf.find("3DSOLID"), std::string::npos);
    EXPECT_NE(dxf.find("AcDbModelerGeometry"), std::string::npos);
    // Searching with the line breaks finds 310 as a group code on a line of its own and not as
    // part of a longer number.
    EXPECT_NE(dxf.find("\n310\n"), std::string::npos) << "proxy graphics";

    const std::string script = std::string(std::getenv("SUITE_SOURCE_DIR")) + "/host/db/entities/solid_dxf_check.py";
    PythonCheckRun run = runPythonCheck(script, {winNativePath(path), "3DSOLID"});
    // Skipping returns from the test, so the steps below run where ezdxf is installed.
    if (run.ezdxfMissing()) GTEST_SKIP() << run.output;
    EXPECT_EQ(run.code, 0) << run.output;

    // Read back, the record gives a solid without parameters.
    AcDbDatabase read(false, true);
    ASSERT_EQ(read.dxfIn(path.c_str()), Acad::eOk);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, read.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(space->hostEntityIds().size(), 1u);
    // The class is read from the object id, so the solid need not be opened.
    EXPECT_EQ(space->hostEntityIds()[0].objectClass(), AcDb3dSolid::desc());
    space->close();
}

TEST_F(ModelerShapesTest, WireframesAreWhatTheShapesDraw) {
    AcDb3dSolid sphere;
    sphere.createSphere(2);
    auto record = gi::recordEntity(&sphere, kAcGiStandardDisplay);
    // Drawing sends one polyline for each chain, so three chains give three recorded items.
    EXPECT_EQ(record.size(), 3u) << "the equator and two meridians";
}

}  // namespace
