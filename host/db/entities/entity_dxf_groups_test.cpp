// The DXF groups of every built-in entity kind as written to an entity list, and copies
// of each kind made through its DXF groups and through the DWG filer.
#include <functional>

#include "db/entities/entity_test_support.h"
#include "db/entities/entities.h"
#include "rx/rx_class.h"

#include <array>

using namespace entitytest;

namespace {

// Builds entities from a table of makers and checks two things for each: the order of the DXF
// groups it writes, and that copies made through DXF groups and through cloning write the same
// groups again. Copies are compared by their groups and not member by member, so a value that no
// group carries goes unnoticed. The later tests leave the table and settle single rules: corner
// order, lists without markers, a wrong marker and long contents. Entities here are not added to
// the drawing, so the test that makes one also deletes it.
struct KindCase {
    const char* name;
    std::function<AcDbEntity*(AcDbDatabase*)> make;
    std::vector<int> codes;  // own groups, from the first subclass marker
};

// Builds a new table on each call. The caller owns what a maker returns. The block reference names
// paper space, which a drawing already has, so no block needs to be added first. A change in what
// a kind writes, or in the order, has to be matched in its list of codes.
std::vector<KindCase> kindCases() {
    // Each maker gets the drawing (the block reference names one of its blocks).
    return {
        {"line", [](AcDbDatabase*) { return new AcDbLine(AcGePoint3d(1, 2, 0), AcGePoint3d(4, 6, 0)); }, {100, 10, 11, 210}},
        {"thick line",
         [](AcDbDatabase*) {
             auto* l = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
             // A thickness other than zero adds group 39 straight after the marker; the plain line
             // above writes none.
             l->setThickness(2.0);
             return l;
         },
         {100, 39, 10, 11, 210}},
        {"circle", [](AcDbDatabase*) { return new AcDbCircle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 5.0); }, {100, 10, 40, 210}},
        {"arc", [](AcDbDatabase*) { return new AcDbArc(AcGePoint3d(0, 0, 0), 2.0, 0.5, 2.0); }, {100, 10, 40, 210, 100, 50, 51}},
        {"ellipse",
         [](AcDbDatabase*) { return new AcDbEllipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(3, 0, 0), 0.5); },
         {100, 10, 11, 210, 40, 41, 42}},
        {"point", [](AcDbDatabase*) { return new AcDbPoint(AcGePoint3d(3, 4, 5)); }, {100, 10, 210, 50}},
        {"solid",
         [](AcDbDatabase*) { return new AcDbSolid(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0), AcGePoint3d(1, 1, 0)); },
         {100, 10, 11, 12, 13, 210}},
        {"face",
         [](AcDbDatabase*) {
             auto* f = new AcDbFace(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(1, 1, 1), AcGePoint3d(0, 1, 1));
             // Hides one edge so that group 70 carries something other than zero through the
             // copies.
             f->makeEdgeInvisibleAt(2);
             return f;
         },
         {100, 10, 11, 12, 13, 70}},
        {"text", [](AcDbDatabase*) { return new AcDbText(AcGePoint3d(1, 1, 0), L"ABC", AcDbObjectId::kNull, 2.5, 0.0); },
         {100, 10, 40, 1, 50, 41, 51, 7, 71, 72, 11, 210, 100, 73}},
        {"attribute definition",
         [](AcDbDatabase*) { return new AcDbAttributeDefinition(AcGePoint3d(0, 0, 0), L"1", L"TAG", L"Value?"); },
         {100, 10, 40, 1, 50, 41, 51, 7, 71, 72, 11, 210, 100, 3, 2, 70, 73, 74}},
        {"attribute", [](AcDbDatabase*) { return new AcDbAttribute(AcGePoint3d(0, 0, 0), L"1", L"TAG"); },
         {100, 10, 40, 1, 50, 41, 51, 7, 71, 72, 11, 210, 100, 2, 70, 73, 74}},
        {"multiline text",
         [](AcDbDatabase*) {
             auto* m = new AcDbMText();
             // A braced height change and a paragraph break, so the formatting codes themselves
             // have to come back unaltered from both copies.
             m->setContents(L"{\\H2;AB}\\PCD");
             return m;
         },
         {100, 10, 40, 41, 71, 72, 1, 7, 210, 11, 42, 43, 50, 73, 44}},
        {"lightweight polyline",
         [](AcDbDatabase*) {
             auto* p = new AcDbPolyline();
             // Neither vertex has a width, so a single group 43 stands ahead of the vertices and
             // each vertex writes just 10 and 42.
             p->addVertexAt(0, AcGePoint2d(0, 0), 0.5);
             p->addVertexAt(1, AcGePoint2d(4, 0));
             p->setClosed(true);
             return p;
         },
         {100, 90, 70, 43, 10, 42, 10, 42, 210}},
        {"lightweight polyline with widths",
         [](AcDbDatabase*) {
             auto* p = new AcDbPolyline();
             // The widths vary along the segment, so group 43 is left out and each vertex carries
             // its own 40 and 41 between 10 and 42.
             p->addVertexAt(0, AcGePoint2d(0, 0), 0.0, 1.0, 2.0);
             p->addVertexAt(1, AcGePoint2d(4, 0), 0.0, 2.0, 1.0);
             return p;
         },
         {100, 90, 70, 10, 40, 41, 42, 10, 40, 41, 42, 210}},
        {"block reference", [](AcDbDatabase* db) { return new AcDbBlockReference(AcGePoint3d(1, 2, 3), db->paperSpaceId()); },
         {100, 2, 10, 41, 42, 43, 50, 210}},
        {"2D polyline",
         [](AcDbDatabase*) {
             AcGePoint3dArray pts;
             pts.append(AcGePoint3d(0, 0, 0));
             pts.append(AcGePoint3d(1, 1, 0));
             // The points become vertex entities of their own, so the polyline's groups hold a
             // single 10 although two points were given.
             return new AcDb2dPolyline(AcDb::k2dSimplePoly, pts);
         },
         {100, 66, 10, 70, 40, 41, 210}},
        {"3D polyline",
         [](AcDbDatabase*) {
             AcGePoint3dArray pts;
             pts.append(AcGePoint3d(0, 0, 0));
             pts.append(AcGePoint3d(1, 1, 1));
             return new AcDb3dPolyline(AcDb::k3dSimplePoly, pts);
         },
         {100, 66, 10, 70, 210}},
        {"solid hatch",
         [](AcDbDatabase*) {
             auto* h = new AcDbHatch();
             h->setPattern(AcDbHatch::kPreDefined, L"SOLID");
             AcGePoint2dArray pts;
             for (auto [x, y] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {4.0, 3.0}, {0.0, 3.0}}) pts.append(AcGePoint2d(x, y));
             // A loop given as points is written as a polyline: after 92 come 72, 73 and the
             // vertex count 93, then one group 10 for each of the four corners.
             h->appendLoop(AcDbHatch::kExternal, pts, AcGeDoubleArray());
             return h;
         },
         {100, 10, 210, 2, 70, 71, 91, 92, 72, 73, 93, 10, 10, 10, 10, 97, 75, 76, 98}},
        {"pattern hatch with an arc edge",
         [](AcDbDatabase*) {
             auto* h = new AcDbHatch();
             h->setPattern(AcDbHatch::kPreDefined, L"ANSI31");
             AcGeCircArc2d circle(AcGePoint2d(0, 0), 5.0);
             AcGeVoidPointerArray edges;
             edges.append(&circle);
             AcGeIntArray types;
             types.append(AcDbHatch::kCirArc);
             // A loop given as edges writes the edge count 93 first, and 72 then names the edge's
             // type, unlike in the polyline loop above. The single run of 53 to 79 after group 78
             // is the one line family of this pattern.
             h->appendLoop(AcDbHatch::kDefault, edges, types);
             return h;
         },
         {100, 10, 210, 2, 70, 71, 91, 92, 93, 72, 10, 40, 50, 51, 73, 97, 75, 76, 52, 41, 77, 78, 53, 43, 44, 45,
          46, 79, 98}},
        {"spline through fit points",
         [](AcDbDatabase*) {
             AcGePoint3dArray fit;
             // Four points on a parabola. The cubic through them has four control points and so 4
             // + 3 + 1 = 8 knots, which gives eight groups 40, four groups 10 and four groups 11.
             for (double x : {0.0, 1.0, 2.0, 3.0}) fit.append(AcGePoint3d(x, x * x, 0));
             return new AcDbSpline(fit);
         },
         {100, 210, 70, 71, 72, 73, 74, 42, 43, 44, 40, 40, 40, 40, 40, 40, 40, 40, 10, 10, 10, 10, 11, 11, 11, 11}},
        {"proxy", [](AcDbDatabase*) { return new AcDbProxyEntity(); }, {100, 90, 91, 94, 95, 70}},
    };
}

class EntityKinds : public Drawing {};

TEST_F(EntityKinds, EachKindWritesItsGroupsInOrder) {
    for (const KindCase& c : kindCases()) {
        SCOPED_TRACE(c.name);
        AcDbEntity* e = c.make(db);
        // An expectation, not an assertion, so one kind that fails does not keep the rest from
        // being checked.
        EXPECT_EQ(codesOf(ownGroups(e, db)), c.codes);
        delete e;
    }
}

TEST_F(EntityKinds, EachKindSurvivesItsDxfGroupsAndTheDwgFiler) {
    for (const KindCase& c : kindCases()) {
        SCOPED_TRACE(c.name);
        AcDbEntity* e = c.make(db);
        // Colour belongs to the common entity groups, outside the codes listed in the table. It is
        // the reason why allGroups is compared below and not ownGroups.
        e->setColorIndex(3);
        // Through the DXF groups into a new object of the same class.
        DxfGroupFiler filer(db, true);
        ASSERT_EQ(e->dxfOutFields(&filer), Acad::eOk);
        // Writing leaves the filer at its end, so it has to go back to the first group before it
        // can be read.
        filer.rewindFiler();
        // The class is asked of the object itself, since the table yields only AcDbEntity pointers
        // and the new object must be of the same derived class.
        auto* viaDxf = AcDbEntity::cast(e->isA()->create());
        ASSERT_NE(viaDxf, nullptr);
        EXPECT_EQ(viaDxf->dxfInFields(&filer), Acad::eOk);
        EXPECT_TRUE(sameGroups(allGroups(viaDxf, db), allGroups(e, db)));
        // A clone is made through the DWG filer.
        auto* viaDwg = AcDbEntity::cast(e->clone());
        ASSERT_NE(viaDwg, nullptr);
        EXPECT_TRUE(sameGroups(allGroups(viaDwg, db), allGroups(e, db)));
        delete viaDxf;
        delete viaDwg;
        delete e;
    }
}

TEST_F(EntityKinds, SolidKeepsItsCornersInTheOrderGiven) {
    AcDbSolid solid(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(0, 5, 0), AcGePoint3d(10, 5, 0));
    const auto groups = ownGroups(&solid, db);
    const double expected[4][2] = {{0, 0}, {10, 0}, {0, 5}, {10, 5}};
    for (int i = 0; i < 4; ++i) {
        // Corner i is filed under code 10 + i, in constructor order and not in the order of the
        // drawn outline.
        const DxfGroup* g = findGroup(groups, 10 + i);
        ASSERT_NE(g, nullptr);
        // Compared exactly, because corners are stored values and nothing should be recalculated
        // on the way out.
        EXPECT_EQ(g->reals[0], expected[i][0]);
        EXPECT_EQ(g->reals[1], expected[i][1]);
    }
    // A triangle repeats its third corner.
    AcDbSolid triangle(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0));
    AcGePoint3d p3;
    ASSERT_EQ(triangle.getPointAt(3, p3), Acad::eOk);
    EXPECT_TRUE(nearPoint(p3, AcGePoint3d(0, 1, 0)));
}

TEST_F(EntityKinds, ListsWithoutSubclassMarkersAreRead) {
    // Entity lists made by hand carry no subclass markers.
    DxfGroupFiler filer(db, true);
    // The temporary array lives until the end of this full expression, so its pointer is valid
    // throughout the call. The last 0 ends the argument list.
    resbuf* list = acutBuildList(8, L"0", 10, std::array<double, 3>{1, 2, 0}.data(), 40, 3.0, 50, 0.25, 51, 1.5, 0);
    filer.appendResbufs(list);
    acutRelRb(list);
    AcDbArc arc;
    ASSERT_EQ(arc.dxfInFields(&filer), Acad::eOk);
    EXPECT_TRUE(nearPoint(arc.center(), AcGePoint3d(1, 2, 0)));
    EXPECT_DOUBLE_EQ(arc.radius(), 3.0);
    // Angles in an entity list are radians, so 0.25 comes back as given; read as a file's degrees
    // it would be about 0.0044.
    EXPECT_DOUBLE_EQ(arc.startAngle(), 0.25);
    EXPECT_DOUBLE_EQ(arc.endAngle(), 1.5);
}

TEST_F(EntityKinds, AMarkerOfAnotherKindIsRefused) {
    DxfGroupFiler filer(db, true);
    AcDbLine source(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    ASSERT_EQ(source.dxfOutFields(&filer), Acad::eOk);
    // Renames only the line's own marker and leaves other markers alone, so the refusal comes from
    // the class's own part and not from the common one.
    for (DxfGroup& g : filer.groups())
        if (g.code == 100 && g.text == L"AcDbLine") g.text = L"AcDbCircle";
    filer.rewindFiler();
    AcDbLine line;
    EXPECT_EQ(line.dxfInFields(&filer), Acad::eBadDxfSequence);
}

TEST_F(EntityKinds, LongMultilineContentsGoOutInChunks) {
    AcDbMText m;
    std::wstring contents(600, L'x');
    // The ending differs from the filler, so chunks joined in the wrong order would show in the
    // copy.
    contents += L"END";
    m.setContents(contents.c_str());
    const auto groups = ownGroups(&m, db);
    int chunks = 0;
    for (const DxfGroup& g : groups) chunks += g.code == 3 ? 1 : 0;
    // 603 characters make two full chunks of 250 in group 3, and the remaining 103, a hundred x
    // and END, go into group 1.
    EXPECT_EQ(chunks, 2);
    EXPECT_EQ(findGroup(groups, 1)->text, std::wstring(100, L'x') + L"END");
    // Reading has to join the group 3 chunks in order and then add group 1. The copy belongs to
    // the caller.
    AcDbMText* copy = copyThroughDxf(&m, db);
    EXPECT_EQ(copy->contentsString(), contents);
    delete copy;
}

}  // namespace
