// What the built-in entities draw into the host's recording world draw: the primitives
// each kind makes, and drawn extents that agree with each kind's geometric extents.
#include <cmath>
#include <functional>

#include "db/entities/entities.h"
#include "db/entities/entity_test_support.h"
#include "gi/primitive_queries.h"
#include "gi/recording_world_draw.h"

using namespace entitytest;

namespace {

// Draws entities into a recording world draw and checks the primitives that come back, either
// against the extents an entity reports or against exact kinds, points and texts. The draw helper
// gives each call a recorder of its own, so nothing recorded for one entity mixes with the next.
// The entities drawn are plain objects that are not added to the drawing. Only blocks and their
// contents are filed, and these are closed before a reference to the block is drawn.
class EntityDrawing : public Drawing {
protected:
    std::vector<gi::RecordedPrimitive> draw(AcDbEntity* entity) {
        gi::RecordingWorldDraw recorder;
        recorder.drawDrawable(entity);
        return recorder.takePrimitives();
    }

    // Files a block holding one line from (0,0,0) to (2,0,0) and gives its id. The database owns
    // the record and the line once they are added, so both are closed here and not deleted.
    AcDbObjectId blockWithLine() {
        AcDbBlockTable* bt = nullptr;
        EXPECT_EQ(db->getBlockTable(bt, AcDb::kForWrite), Acad::eOk);
        auto* rec = new AcDbBlockTableRecord();
        rec->setName(L"BAR");
        AcDbObjectId id;
        EXPECT_EQ(bt->add(id, rec), Acad::eOk);
        bt->close();
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
        rec->appendAcDbEntity(line);
        line->close();
        rec->close();
        return id;
    }
};

// Compares two separate computations: the extents the entity reports, and those gathered from what
// it really draws.
TEST_F(EntityDrawing, DrawnExtentsAgreeWithGeometricExtents) {
    const AcDbObjectId bar = blockWithLine();
    // Holds makers instead of objects, so an entity exists only during its own pass of the loop
    // below. The name labels a failure through SCOPED_TRACE.
    std::vector<std::pair<const char*, std::function<AcDbEntity*()>>> kinds = {
        {"line", [] { return new AcDbLine(AcGePoint3d(1, 1, 0), AcGePoint3d(4, 3, 0)); }},
        {"circle", [] { return new AcDbCircle(AcGePoint3d(2, 2, 0), AcGeVector3d::kZAxis, 3); }},
        {"arc", [] { return new AcDbArc(AcGePoint3d(0, 0, 0), 5.0, 0.3, 2.0); }},
        {"ellipse", [] { return new AcDbEllipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(3, 3, 0), 0.4); }},
        {"polyline", [] {
             auto* p = new AcDbPolyline();
             // A negative bulge runs clockwise, so the arc rises above its chord by 0.7 * 6 / 2 =
             // 2.1 and stays below the vertex at y = 4.
             p->addVertexAt(0, AcGePoint2d(0, 0), -0.7);
             p->addVertexAt(1, AcGePoint2d(6, 0));
             p->addVertexAt(2, AcGePoint2d(6, 4));
             return p;
         }},
        {"wide polyline", [] {
             auto* p = new AcDbPolyline();
             // Width 2 puts the edges one unit to either side of the centre line, at y = -1 and y
             // = 1. Leaving the width out on one side would miss by 1, far more than the tolerance
             // of about 0.06.
             p->addVertexAt(0, AcGePoint2d(0, 0), 0.0, 2.0, 2.0);
             p->addVertexAt(1, AcGePoint2d(6, 0), 0.0, 2.0, 2.0);
             return p;
         }},
        {"solid", [] { return new AcDbSolid(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 0, 0), AcGePoint3d(0, 2, 0), AcGePoint3d(3, 2, 0)); }},
        {"face", [] { return new AcDbFace(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 0, 1), AcGePoint3d(3, 2, 2)); }},
        {"text", [] { return new AcDbText(AcGePoint3d(1, 1, 0), L"Ra 3.2", AcDbObjectId::kNull, 2.5, 0.4); }},
        {"multiline text", [] {
             auto* m = new AcDbMText();
             m->setLocation(AcGePoint3d(0, 10, 0));
             // The \P code breaks the paragraph, so the extents have to cover two lines of text.
             m->setContents(L"AB\\PCDE");
             return m;
         }},
        {"spline", [] {
             AcGePoint3dArray fit;
             for (double x : {0.0, 1.0, 2.0, 4.0}) fit.append(AcGePoint3d(x, std::sqrt(x), 0));
             return new AcDbSpline(fit);
         }},
        {"block reference", [bar] {
             auto* r = new AcDbBlockReference(AcGePoint3d(5, 5, 0), bar);
             // The quarter turn sends the block's line from (5,5) up to (5,7), so extents that
             // ignored the rotation would differ.
             r->setRotation(M_PI / 2);
             return r;
         }},
        {"solid hatch", [] {
             auto* h = new AcDbHatch();
             AcGeCircArc2d dot(AcGePoint2d(1, 1), 0.5);
             AcGeVoidPointerArray edges;
             edges.append(&dot);
             AcGeIntArray types;
             // The edge array holds untyped pointers; this entry says that the one at the same
             // index is a circular arc. The two arrays must run in step.
             types.append(AcDbHatch::kCirArc);
             h->appendLoop(AcDbHatch::kDefault, edges, types);
             return h;
         }},
    };
    for (auto& [name, make] : kinds) {
        SCOPED_TRACE(name);
        AcDbEntity* e = make();
        AcDbExtents ext;
        ASSERT_EQ(e->getGeomExtents(ext), Acad::eOk);
        const auto drawn = gi::recordExtents(draw(e));
        // A kind that drew nothing would have no recorded extents, so the test stops before drawn
        // is dereferenced.
        ASSERT_TRUE(drawn.has_value());
        // One hundredth of the diagonal, but at least 0.01: the line from (1,1) to (4,3) has a
        // diagonal of 3.61 and so gets 0.036.
        const double tol = 0.01 * std::max(1.0, ext.minPoint().distanceTo(ext.maxPoint()));
        EXPECT_TRUE(nearPoint(drawn->min, ext.minPoint(), tol));
        EXPECT_TRUE(nearPoint(drawn->max, ext.maxPoint(), tol));
        delete e;
    }
}

TEST_F(EntityDrawing, EachKindDrawsItsPrimitives) {
    AcDbSolid solid(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 0, 0), AcGePoint3d(0, 2, 0), AcGePoint3d(3, 2, 0));
    auto prims = draw(&solid);
    ASSERT_EQ(prims.size(), 1u);
    EXPECT_EQ(prims[0].kind, gi::PrimitiveKind::Polygon);
    EXPECT_EQ(prims[0].traits.fillType, kAcGiFillAlways);
    // The outline runs 0-1-3-2.
    ASSERT_EQ(prims[0].points.size(), 4u);
    // Corners 2 and 3 change places against the order given to the constructor; joined in the
    // given order, the outline would cross itself.
    EXPECT_TRUE(nearPoint(prims[0].points[2], AcGePoint3d(3, 2, 0)));
    EXPECT_TRUE(nearPoint(prims[0].points[3], AcGePoint3d(0, 2, 0)));

    AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2.0);
    prims = draw(&circle);
    ASSERT_EQ(prims.size(), 1u);
    EXPECT_TRUE(prims[0].isCircle());

    AcDbText text(AcGePoint3d(1, 2, 0), L"%%c10", AcDbObjectId::kNull, 3.5, 0.0);
    prims = draw(&text);
    ASSERT_EQ(prims.size(), 1u);
    EXPECT_EQ(prims[0].kind, gi::PrimitiveKind::Text);
    // The diameter code reaches the draw as typed, not replaced by its symbol.
    EXPECT_EQ(prims[0].text, L"%%c10");
    EXPECT_DOUBLE_EQ(prims[0].height, 3.5);

    AcDbAttribute hidden(AcGePoint3d(0, 0, 0), L"X", L"TAG");
    // The attribute has text to show, so an empty result can only come from this flag.
    hidden.setInvisible(true);
    EXPECT_TRUE(draw(&hidden).empty());

    AcDbHatch pattern;
    pattern.setPattern(AcDbHatch::kPreDefined, L"ANSI31");
    AcGePoint2dArray pts;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {20.0, 0.0}, {20.0, 20.0}, {0.0, 20.0}}) pts.append(AcGePoint2d(x, y));
    pattern.appendLoop(AcDbHatch::kExternal, pts, AcGeDoubleArray());
    // The pattern lines are worked out before drawing, so that draw and numHatchLines speak of the
    // same evaluated hatch.
    pattern.evaluateHatch();
    prims = draw(&pattern);
    // One primitive for each hatch line and none for the boundary; the number itself is not fixed
    // here.
    EXPECT_EQ(static_cast<int>(prims.size()), pattern.numHatchLines());
}

TEST_F(EntityDrawing, BlockReferenceDrawsTheBlockThroughItsTransform) {
    const AcDbObjectId bar = blockWithLine();
    AcDbBlockReference ref(AcGePoint3d(10, 0, 0), bar);
    ref.setScaleFactors(AcGeScale3d(3, 3, 3));
    ref.setRotation(M_PI / 2);
    const auto prims = draw(&ref);
    ASSERT_EQ(prims.size(), 1u);
    ASSERT_EQ(prims[0].points.size(), 2u);
    EXPECT_TRUE(nearPoint(prims[0].points[0], AcGePoint3d(10, 0, 0)));
    // The line's end (2,0,0) is scaled to (6,0,0), turned to (0,6,0) and then moved to (10,6,0).
    // The position has to be applied last.
    EXPECT_TRUE(nearPoint(prims[0].points[1], AcGePoint3d(10, 6, 0)));
}

}  // namespace

namespace {

// The block holds two attribute definitions, and only the constant one may show through a
// reference, by its text and not its tag.
TEST_F(EntityDrawing, ReferenceShowsConstantAttributeTextButNoTags) {
    AcDbBlockTable* bt = nullptr;
    ASSERT_EQ(db->getBlockTable(bt, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbBlockTableRecord();
    rec->setName(L"TAGS");
    AcDbObjectId block;
    ASSERT_EQ(bt->add(block, rec), Acad::eOk);
    bt->close();
    auto* fixed = new AcDbAttributeDefinition(AcGePoint3d(0, 0, 0), L"GB/T 5782", L"STD", L"");
    fixed->setConstant(true);
    rec->appendAcDbEntity(fixed);
    fixed->close();
    // Not constant, so neither its text nor its tag NO may appear among the primitives.
    auto* asked = new AcDbAttributeDefinition(AcGePoint3d(0, 5, 0), L"?", L"NO", L"Number");
    rec->appendAcDbEntity(asked);
    asked->close();
    rec->close();
    AcDbBlockReference ref(AcGePoint3d(100, 0, 0), block);
    const auto prims = draw(&ref);
    ASSERT_EQ(prims.size(), 1u);
    EXPECT_EQ(prims[0].kind, gi::PrimitiveKind::Text);
    EXPECT_EQ(prims[0].text, L"GB/T 5782");
    // The definition sits at the block's origin, so its text lands on the reference's own
    // position.
    EXPECT_TRUE(nearPoint(prims[0].origin, AcGePoint3d(100, 0, 0)));
}

}  // namespace
