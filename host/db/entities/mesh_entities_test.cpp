// Polyface and polygon meshes: vertices before faces, face numbers within the vertices,
// only visible edges drawn, grid lines closed where the mesh is, extents and transforms
// through the vertices, and both meshes back from the stand-in's drawing file and from
// a DXF file with every setting; a face or vertex out of place in a file is left out
// and named; a mesh or polyline a file gives no vertices still ends with its SEQEND.
#include <gtest/gtest.h>

#include <memory>

#include "db/entities/entities.h"
#include "db/entities/entity_test_support.h"
#include "db/db_stub.h"
#include "db/files/drawing_file_io.h"
#include "db/files/dxf_file.h"
#include "gi/entity_picking.h"
#include "win/test_folder.h"

using namespace entitytest;

namespace {

// A unit square of two triangles whose shared diagonal (1 to 3) is hidden, and a fifth
// vertex no face uses, at (0, 0, 7).
AcDbPolyFaceMesh* newSquareOfTriangles() {
    auto* mesh = new AcDbPolyFaceMesh();
    // The append order gives the vertices their numbers, counted from 1, which the face records
    // below refer to.
    for (AcGePoint3d p : {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(0, 1, 0),
                          AcGePoint3d(0, 0, 7)})
        EXPECT_EQ(mesh->appendVertex(new AcDbPolyFaceMeshVertex(p)), Acad::eOk);
    // A fourth corner of 0 makes the face a triangle. The third flag hides the edge from corner 3
    // back to corner 1, so the corners are held as 1, 2, -3, 0.
    EXPECT_EQ(mesh->appendFaceRecord(new AcDbFaceRecord(1, 2, 3, 0, true, true, false)), Acad::eOk);
    // Here the diagonal is the first edge, from 1 to 3, so the sign falls on the first corner: -1,
    // 3, 4, 0. Both faces must hide it, or the other one would still draw it.
    EXPECT_EQ(mesh->appendFaceRecord(new AcDbFaceRecord(1, 3, 4, 0, false, true, true)), Acad::eOk);
    return mesh;
}

// A 3 x 4 grid, closed in M, with surface settings.
AcDbPolygonMesh* newGrid() {
    AcGePoint3dArray points;
    // N runs fastest, so point (m, n) sits at index 4 * m + n. The height 0.5 * m * n differs
    // between rows and columns, which shows up a swapped M and N; the last point, index 11, is
    // (12, 3, 3).
    for (int m = 0; m < 3; ++m)
        for (int n = 0; n < 4; ++n) points.append(AcGePoint3d(10 + m, n, 0.5 * m * n));
    auto* mesh = new AcDbPolygonMesh(AcDb::kCubicSurfaceMesh, 3, 4, points, Adesk::kTrue, Adesk::kFalse);
    EXPECT_EQ(mesh->setMSurfaceDensity(6), Acad::eOk);
    EXPECT_EQ(mesh->setNSurfaceDensity(8), Acad::eOk);
    return mesh;
}

// Edges have no direction here: the same two ends match in either order.
bool sameEdge(const std::pair<AcGePoint3d, AcGePoint3d>& edge, AcGePoint3d a, AcGePoint3d b) {
    return (edge.first.isEqualTo(a) && edge.second.isEqualTo(b)) || (edge.first.isEqualTo(b) && edge.second.isEqualTo(a));
}

std::vector<std::array<Adesk::Int16, 4>> faceCorners(const AcDbPolyFaceMesh& mesh) {
    std::vector<std::array<Adesk::Int16, 4>> out;
    // The iterator is handed over to the caller, hence the unique_ptr. It passes over vertices as
    // well as faces, and the cast keeps only the face records.
    std::unique_ptr<AcDbObjectIterator> it(mesh.vertexIterator());
    for (it->start(); !it->done(); it->step())
        if (const auto* face = AcDbFaceRecord::cast(it->entity())) out.push_back(face->hostCorners());
    return out;
}

class Meshes : public Drawing {};

TEST_F(Meshes, PolyfaceMeshKeepsItsFacesWithinItsVerticesAndDrawsOnlyVisibleEdges) {
    std::unique_ptr<AcDbPolyFaceMesh> mesh(newSquareOfTriangles());
    EXPECT_EQ(mesh->numVertices(), 5);
    EXPECT_EQ(mesh->numFaces(), 2);
    // A refused vertex still belongs to the caller, so the test deletes it; the accepted ones
    // belong to the mesh.
    auto* late = new AcDbPolyFaceMeshVertex(AcGePoint3d(5, 5, 0));
    EXPECT_EQ(mesh->appendVertex(late), Acad::eVertexAfterFace);
    delete late;
    // Three ways to be out of range with five vertices: 6 is past the end, -6 is the same number
    // with a hidden edge, so the sign must not get it through, and a face of zeros names no vertex
    // at all.
    for (auto corners : {std::array<Adesk::Int16, 4>{1, 2, 6, 0}, {1, -6, 2, 0}, {0, 0, 0, 0}}) {
        auto* face = new AcDbFaceRecord(corners[0], corners[1], corners[2], corners[3]);
        EXPECT_EQ(mesh->appendFaceRecord(face), Acad::eInvalidFaceVertexIndex) << corners[1];
        delete face;
    }
    EXPECT_EQ(mesh->numFaces(), 2);

    // The four sides of the square, not the diagonal; each drawn as a line.
    const auto edges = mesh->visibleEdges();
    // Each triangle has three edges and hides one, which leaves 2 + 2.
    ASSERT_EQ(edges.size(), 4u);
    for (const auto& e : edges) EXPECT_FALSE(sameEdge(e, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
    // Edges come in face order and then corner order: 1-2 and 2-3 from the first face, 3-4 and 4-1
    // from the second. The last one therefore runs from (0, 1, 0) back to the origin.
    EXPECT_TRUE(sameEdge(edges[0], AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    EXPECT_TRUE(sameEdge(edges[3], AcGePoint3d(0, 1, 0), AcGePoint3d(0, 0, 0)));
    EXPECT_EQ(gi::recordEntity(mesh.get()).size(), 4u);

    // A face record keeps its numbers and its edges' visibility apart.
    AcDbFaceRecord face(1, 2, 3, 4);
    // Corner 1 starts as 2 and becomes -2 when its edge is hidden. Setting the number to 5 must
    // keep that sign, so the raw corner ends as -5 while getVertexAt gives 5.
    ASSERT_EQ(face.makeEdgeInvisibleAt(1), Acad::eOk);
    ASSERT_EQ(face.setVertexAt(1, 5), Acad::eOk);
    Adesk::Int16 number = 0;
    Adesk::Boolean visible = true;
    EXPECT_EQ(face.getVertexAt(1, number), Acad::eOk);
    EXPECT_EQ(face.isEdgeVisibleAt(1, visible), Acad::eOk);
    EXPECT_EQ(number, 5);
    EXPECT_FALSE(visible);
    EXPECT_EQ(face.hostCorners()[1], -5);
    // Corners are numbered 0 to 3, so 4 is the first index refused.
    EXPECT_EQ(face.getVertexAt(4, number), Acad::eInvalidIndex);
}

TEST_F(Meshes, PolygonMeshDrawsItsGridClosedWhereTheMeshIsClosed) {
    std::unique_ptr<AcDbPolygonMesh> mesh(newGrid());
    // Three rows of four points (open in N), four columns of three closed back (M).
    const auto lines = mesh->gridLines();
    ASSERT_EQ(lines.size(), 7u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(lines[i].size(), 4u) << i;
    // A column has three points and repeats its first one to close, so it counts four just like an
    // open row.
    for (size_t i = 3; i < 7; ++i) EXPECT_EQ(lines[i].size(), 4u) << i;
    EXPECT_TRUE(nearPoint(lines[1][3], AcGePoint3d(11, 3, 1.5)));
    EXPECT_TRUE(nearPoint(lines[6][2], AcGePoint3d(12, 3, 3)));
    EXPECT_TRUE(nearPoint(lines[6][3], lines[6][0]));
    EXPECT_EQ(gi::recordEntity(mesh.get()).size(), 7u);

    EXPECT_EQ(mesh->setNSize(1), Acad::eInvalidInput);
    // The size can be changed without adding vertices: 5 x 4 asks for 20 points and the mesh has
    // 12, so there is no grid to draw.
    EXPECT_EQ(mesh->setMSize(5), Acad::eOk);
    EXPECT_TRUE(mesh->gridLines().empty()) << "fewer points than the grid has";
}

TEST_F(Meshes, ExtentsAndTransformsGoThroughTheVertices) {
    const AcDbObjectId faceId = appendAndClose(newSquareOfTriangles());
    const AcDbObjectId gridId = appendAndClose(newGrid());
    const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0));
    struct Case {
        AcDbObjectId id;
        AcGePoint3d min, max;  // before the move
    };
    // The top of 7 comes from the vertex no face uses: extents take in every vertex, not just the
    // drawn ones.
    for (const Case& c : {Case{faceId, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 7)},
                          Case{gridId, AcGePoint3d(10, 0, 0), AcGePoint3d(12, 3, 3)}}) {
        AcDbEntity* mesh = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(mesh, c.id, AcDb::kForWrite), Acad::eOk);
        AcDbExtents extents;
        ASSERT_EQ(mesh->getGeomExtents(extents), Acad::eOk);
        EXPECT_TRUE(nearPoint(extents.minPoint(), c.min));
        EXPECT_TRUE(nearPoint(extents.maxPoint(), c.max));
        // A moved copy has vertices of its own; then the mesh itself moves.
        AcDbEntity* copy = nullptr;
        // The copy is not added to the database, so the test deletes it. The original is measured
        // again before it moves itself, which would reveal vertices shared between the two.
        ASSERT_EQ(mesh->getTransformedCopy(move, copy), Acad::eOk);
        AcDbExtents copied, original;
        copy->getGeomExtents(copied);
        mesh->getGeomExtents(original);
        EXPECT_TRUE(nearPoint(copied.minPoint(), c.min + AcGeVector3d(100, 0, 0)));
        EXPECT_TRUE(nearPoint(original.minPoint(), c.min));
        delete copy;
        ASSERT_EQ(mesh->transformBy(move), Acad::eOk);
        mesh->getGeomExtents(extents);
        EXPECT_TRUE(nearPoint(extents.maxPoint(), c.max + AcGeVector3d(100, 0, 0)));
        mesh->close();
    }
}

TEST_F(Meshes, MeshesComeBackFromDrawingFilesAndDxfFiles) {
    auto* faces = newSquareOfTriangles();
    faces->setColorIndex(3);
    appendAndClose(faces);
    appendAndClose(newGrid());
    TestFolder folder;
    for (const wchar_t* name : {L"meshes.dwg", L"meshes.dxf"}) {
        SCOPED_TRACE(testing::Message() << std::string(name, name + wcslen(name)));
        const std::wstring path = folder.path(name);
        // The extension picks both the writer and the reader, so the same checks run on each
        // format.
        const bool dxf = std::wstring(name).ends_with(L".dxf");
        ASSERT_EQ(dxf ? db->dxfOut(path.c_str()) : db->saveAs(path.c_str()), Acad::eOk);
        // The file is read into a fresh database, so nothing found in it can be left over from the
        // one that was written.
        AcDbDatabase read(false, true);
        ASSERT_EQ(dxf ? read.dxfIn(path.c_str()) : read.readDwgFile(path.c_str()), Acad::eOk);
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, read.modelSpaceId(), AcDb::kForRead), Acad::eOk);
        const std::vector<AcDbObjectId> ids = space->hostEntityIds();
        space->close();
        ASSERT_EQ(ids.size(), 2u);

        AcDbPolyFaceMesh* backFaces = nullptr;
        ASSERT_EQ(acdbOpenObject(backFaces, ids[0], AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(backFaces->numVertices(), 5);
        EXPECT_EQ(backFaces->numFaces(), 2);
        EXPECT_EQ(backFaces->colorIndex(), 3);
        const std::vector<AcGePoint3d> points = backFaces->points();
        ASSERT_EQ(points.size(), 5u);
        EXPECT_TRUE(nearPoint(points[4], AcGePoint3d(0, 0, 7)));
        // The signs must survive along with the numbers, since they carry the hidden diagonal.
        EXPECT_EQ(faceCorners(*backFaces),
                  (std::vector<std::array<Adesk::Int16, 4>>{{1, 2, -3, 0}, {-1, 3, 4, 0}}));
        AcDbObjectIdArray subs;
        backFaces->hostGetSubentityIds(subs);
        EXPECT_EQ(subs.length(), 8) << "five vertices, two faces and the SEQEND";
        backFaces->close();

        AcDbPolygonMesh* backGrid = nullptr;
        ASSERT_EQ(acdbOpenObject(backGrid, ids[1], AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(backGrid->mSize(), 3);
        EXPECT_EQ(backGrid->nSize(), 4);
        EXPECT_TRUE(backGrid->isMClosed());
        EXPECT_FALSE(backGrid->isNClosed());
        EXPECT_EQ(backGrid->mSurfaceDensity(), 6);
        EXPECT_EQ(backGrid->nSurfaceDensity(), 8);
        EXPECT_EQ(backGrid->polyMeshType(), AcDb::kCubicSurfaceMesh);
        ASSERT_EQ(backGrid->points().size(), 12u);
        // Index 11 is the last point, m = 2 and n = 3; it lands here only if the order of the
        // points was kept.
        EXPECT_TRUE(nearPoint(backGrid->points()[11], AcGePoint3d(12, 3, 3)));
        backGrid->close();
    }
}

TEST_F(Meshes, DxfRecordsOutOfPlaceAreLeftOutAndEmptyOnesStillEndInASequenceEnd) {
    // Three vertices, a good face, a face naming vertex 9, then a vertex after the faces.
    std::string dxf = "0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n8\n0\n66\n1\n70\n64\n";
    // Each x serves as y too, giving (0,0), (1,1) and (1,1). Two vertices coincide, which is
    // harmless because faces go by number, not position. Flag 192 is 128 + 64, a polyface mesh
    // vertex.
    for (const char* x : {"0", "1", "1"})
        dxf += std::string("0\nVERTEX\n8\n0\n10\n") + x + "\n20\n" + x + "\n30\n0\n70\n192\n";
    // Flag 128 without 64 marks a face record, and -3 hides its third edge.
    dxf += "0\nVERTEX\n8\n0\n70\n128\n71\n1\n72\n2\n73\n-3\n";
    // Only vertices 1 to 3 exist at this point, so 9 cannot be resolved.
    dxf += "0\nVERTEX\n8\n0\n70\n128\n71\n1\n72\n9\n73\n3\n";
    dxf += "0\nVERTEX\n8\n0\n10\n5\n20\n5\n30\n0\n70\n192\n";
    dxf += "0\nSEQEND\n8\n0\n";
    // A mesh and a polyline without vertices still get their SEQEND.
    dxf += "0\nPOLYLINE\n8\n0\n66\n1\n70\n16\n71\n2\n72\n2\n0\nSEQEND\n8\n0\n";
    dxf += "0\nPOLYLINE\n8\n0\n66\n1\n70\n0\n0\nSEQEND\n8\n0\n";
    dxf += "0\nENDSEC\n0\nEOF\n";

    AcDbDatabase read(false, true);
    // Leaving records out is reported as a partial read, not a failure, and everything else in the
    // file must still be there.
    EXPECT_EQ(hostReadDxfText(&read, dxf), Acad::eDxfPartiallyRead);
    const std::wstring problem = hostDrawingFileProblem();
    EXPECT_NE(problem.find(L"a face names a vertex the mesh does not have"), std::wstring::npos) << problem.c_str();
    EXPECT_NE(problem.find(L"a mesh vertex after the mesh's faces"), std::wstring::npos) << problem.c_str();
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, read.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    const std::vector<AcDbObjectId> ids = space->hostEntityIds();
    space->close();
    ASSERT_EQ(ids.size(), 3u);
    // Entities 1 and 2 are the mesh and the polyline without vertices; their only subentity has to
    // be the sequence end.
    for (size_t i = 1; i < 3; ++i) {
        AcDbEntity* empty = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(empty, ids[i], AcDb::kForRead), Acad::eOk);
        AcDbObjectIdArray subs;
        empty->hostGetSubentityIds(subs);
        ASSERT_EQ(subs.length(), 1) << i;
        EXPECT_EQ(subs[0].objectClass(), AcDbSequenceEnd::desc()) << i;
        empty->close();
    }
    AcDbPolyFaceMesh* mesh = nullptr;
    ASSERT_EQ(acdbOpenObject(mesh, ids[0], AcDb::kForRead), Acad::eOk);
    // Four vertex and two face records were given; one of each was dropped, and the good face kept
    // its numbers and sign.
    EXPECT_EQ(mesh->numVertices(), 3);
    EXPECT_EQ(mesh->numFaces(), 1);
    EXPECT_EQ(faceCorners(*mesh), (std::vector<std::array<Adesk::Int16, 4>>{{1, 2, -3, 0}}));
    mesh->close();
}

}  // namespace
