// Entities that own sub-entities in a drawing: old-style polylines with their vertices and
// SEQEND, and block references with their attributes.
#include <cmath>

#include "db/entities/entities.h"
#include "db/entities/entity_test_support.h"
#include "gi/entity_picking.h"

using namespace entitytest;

namespace {

// Builds small drawings in memory and checks that an entity and the sub-entities it owns behave as
// one unit. The fixture adds a block builder to the shared drawing helper, and the tests that need
// references call it first. The usual path is to append an owner to the drawing, act on it
// (transform, copy, convert, explode, undo or erase), then reopen the owner or its sub-entities by
// id and compare. Objects in the drawing are closed before they are opened again, while objects
// that never joined it live on the stack or are deleted by the test.
class ComplexEntities : public Drawing {
protected:
    // A block "PIN" with its origin at (1, 1): a line from the origin to (3, 1) and an
    // attribute definition.
    AcDbObjectId makeBlock() {
        AcDbBlockTable* bt = nullptr;
        EXPECT_EQ(db->getBlockTable(bt, AcDb::kForWrite), Acad::eOk);
        auto* rec = new AcDbBlockTableRecord();
        rec->setName(L"PIN");
        // The origin is away from (0, 0) on purpose: a reference has to subtract it, and a zero
        // origin would hide a missing subtraction.
        rec->setOrigin(AcGePoint3d(1, 1, 0));
        AcDbObjectId id;
        EXPECT_EQ(bt->add(id, rec), Acad::eOk);
        // Only the table is closed here. The record stays open for write, because the line and the
        // attribute definition are still to be appended to it.
        bt->close();
        auto* line = new AcDbLine(AcGePoint3d(1, 1, 0), AcGePoint3d(3, 1, 0));
        EXPECT_EQ(rec->appendAcDbEntity(line), Acad::eOk);
        line->close();
        // The arguments after the position are the default text, the tag and the prompt. This
        // second entity is what lets the tests tell the block's contents from its visible
        // geometry.
        auto* def = new AcDbAttributeDefinition(AcGePoint3d(1, 2, 0), L"?", L"NO", L"Number");
        EXPECT_EQ(rec->appendAcDbEntity(def), Acad::eOk);
        def->close();
        rec->close();
        return id;
    }
};

TEST_F(ComplexEntities, A2dPolylineInTheDrawingOwnsItsVerticesAndSequenceEnd) {
    AcGePoint3dArray pts;
    pts.append(AcGePoint3d(0, 0, 0));
    pts.append(AcGePoint3d(5, 0, 0));
    pts.append(AcGePoint3d(5, 5, 0));
    AcGeDoubleArray bulges;
    bulges.append(0.0);
    bulges.append(1.0);
    bulges.append(0.0);
    // Elevation 2.0, open, and 0.5 wide at both ends of each segment. The bulge of 1 belongs to
    // the second vertex, so the segment from (5, 0) to (5, 5) is a half circle of radius 2.5.
    auto* pline = new AcDb2dPolyline(AcDb::k2dSimplePoly, pts, 2.0, Adesk::kFalse, 0.5, 0.5, &bulges);
    const AcDbObjectId id = appendAndClose(pline);

    AcDb2dPolyline* p = nullptr;
    ASSERT_EQ(acdbOpenObject(p, id, AcDb::kForRead), Acad::eOk);
    AcDbObjectIdArray subs;
    p->hostGetSubentityIds(subs);
    ASSERT_EQ(subs.length(), 4);  // three vertices and the SEQEND
    AcDbObjectIterator* it = p->vertexIterator();
    int count = 0;
    // The iterator gives ids, not objects, so each vertex is opened and closed inside the loop.
    for (it->start(); !it->done(); it->step(), ++count) {
        AcDb2dVertex* v = nullptr;
        ASSERT_EQ(acdbOpenObject(v, it->objectId(), AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(v->ownerId(), id);
        EXPECT_DOUBLE_EQ(v->startWidth(), 0.5);
        // The input points have z = 0. The expected 2.0 comes from the polyline's elevation, which
        // is why the position is asked of the polyline and not of the vertex.
        EXPECT_TRUE(nearPoint(p->vertexPosition(*v), AcGePoint3d(pts[count].x, pts[count].y, 2.0)));
        v->close();
    }
    // The caller owns the iterator and has to delete it.
    delete it;
    // Without this count, an iterator that is done at once would pass the checks inside the loop
    // unnoticed.
    EXPECT_EQ(count, 3);
    AcDbEntity* seqend = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(seqend, subs[3], AcDb::kForRead), Acad::eOk);
    // The cast gives null for an object of another class, so this proves that the last id is the
    // SEQEND and not a fourth vertex.
    EXPECT_NE(AcDbSequenceEnd::cast(seqend), nullptr);
    seqend->close();

    // A transformed copy has vertices of its own; the original stays.
    AcDbEntity* copy = nullptr;
    ASSERT_EQ(p->getTransformedCopy(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)), copy), Acad::eOk);
    AcDbExtents moved, original;
    copy->getGeomExtents(moved);
    p->getGeomExtents(original);
    EXPECT_NEAR(moved.minPoint().x - original.minPoint().x, 10.0, 1e-9);
    EXPECT_NEAR(original.maxPoint().x, 7.5, 1e-9);  // the bulge's semicircle reaches x = 7.5
    // The copy was never added to the drawing, so it is deleted, while the resident original is
    // closed.
    delete copy;
    p->close();
}

TEST_F(ComplexEntities, LightweightAndOldStylePolylinesConvertBothWays) {
    AcDbPolyline lw;
    // Only the first segment is curved and only its bulge differs, so a bulge that slipped to a
    // neighbouring vertex would show up below.
    lw.addVertexAt(0, AcGePoint2d(0, 0), 0.5, 1.0, 1.0);
    lw.addVertexAt(1, AcGePoint2d(4, 0), 0.0, 1.0, 1.0);
    lw.addVertexAt(2, AcGePoint2d(4, 4), 0.0, 1.0, 1.0);
    lw.setClosed(true);
    lw.setElevation(3.0);
    AcDb2dPolyline* old = nullptr;
    // The new polyline comes back through the pointer and belongs to the test, which deletes it at
    // the end. The false flag asks for no handover of the object id.
    ASSERT_EQ(lw.convertTo(old, Adesk::kFalse), Acad::eOk);
    ASSERT_NE(old, nullptr);
    EXPECT_TRUE(old->isClosed());
    EXPECT_DOUBLE_EQ(old->elevation(), 3.0);
    const auto vertices = old->plainVertices();
    ASSERT_EQ(vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(vertices[0].bulge, 0.5);

    AcDbPolyline back;
    // The conversion takes its source as a reference to an entity pointer, which cannot bind to a
    // pointer of the derived class. The extra variable also keeps the original pointer for the
    // delete.
    AcDbEntity* source = old;
    ASSERT_EQ(back.convertFrom(source, Adesk::kFalse), Acad::eOk);
    // Comparing the groups of both polylines checks the round trip as a whole instead of a few
    // chosen fields.
    EXPECT_TRUE(sameGroups(ownGroups(&back), ownGroups(&lw)));
    delete old;
}

TEST_F(ComplexEntities, A3dPolylineExplodesIntoLines) {
    AcGePoint3dArray pts;
    pts.append(AcGePoint3d(0, 0, 0));
    pts.append(AcGePoint3d(1, 0, 1));
    pts.append(AcGePoint3d(1, 1, 2));
    // The true flag closes the polyline, so three points give three segments, the last one from
    // (1, 1, 2) back to (0, 0, 0).
    auto* pline = new AcDb3dPolyline(AcDb::k3dSimplePoly, pts, Adesk::kTrue);
    const AcDbObjectId id = appendAndClose(pline);
    AcDb3dPolyline* p = nullptr;
    ASSERT_EQ(acdbOpenObject(p, id, AcDb::kForRead), Acad::eOk);
    AcDbVoidPtrArray parts;
    ASSERT_EQ(p->explode(parts), Acad::eOk);
    ASSERT_EQ(parts.length(), 3);
    // The array holds untyped pointers, so each one is first turned back into an entity pointer
    // and only then cast with a class check.
    auto* closing = AcDbLine::cast(static_cast<AcDbEntity*>(parts[2]));
    ASSERT_NE(closing, nullptr);
    EXPECT_TRUE(nearPoint(closing->endPoint(), AcGePoint3d(0, 0, 0)));
    // Exploded parts are new entities outside the drawing, and the caller has to free them.
    for (int i = 0; i < parts.length(); ++i) delete static_cast<AcDbEntity*>(parts[i]);
    p->close();
}

TEST_F(ComplexEntities, BlockTransformPlacesTheBlocksOriginAtThePosition) {
    const AcDbObjectId block = makeBlock();
    AcDbBlockReference ref(AcGePoint3d(10, 20, 0), block);
    ref.setRotation(M_PI / 2);
    ref.setScaleFactors(AcGeScale3d(2, 2, 2));
    // A point has the block's origin subtracted, is scaled by 2, turned by 90 degrees and moved to
    // the position. For (3, 1) that gives (2, 0), then (4, 0), then (0, 4), and finally (10, 24).
    const AcGeMatrix3d m = ref.blockTransform();
    EXPECT_TRUE(nearPoint(AcGePoint3d(1, 1, 0).transformBy(m), AcGePoint3d(10, 20, 0)));
    EXPECT_TRUE(nearPoint(AcGePoint3d(3, 1, 0).transformBy(m), AcGePoint3d(10, 24, 0)));

    // Setting the transform back gives the same position, rotation and scales.
    AcDbBlockReference other(AcGePoint3d(0, 0, 0), block);
    // The second reference starts at the origin with no rotation or scale of its own, so the
    // values read below can only come from taking the matrix apart.
    ASSERT_EQ(other.setBlockTransform(m), Acad::eOk);
    EXPECT_TRUE(nearPoint(other.position(), AcGePoint3d(10, 20, 0)));
    EXPECT_NEAR(other.rotation(), M_PI / 2, 1e-12);
    EXPECT_NEAR(other.scaleFactors().sx, 2.0, 1e-12);

    // Extents and explode go through the block's entities (not its attribute definition
    // for the extents).
    AcDbExtents ext;
    // The line alone runs from (10, 20) to (10, 24). The attribute definition at (1, 2) lands on
    // (8, 20), so counting it would pull the minimum x below 10.
    ASSERT_EQ(ref.getGeomExtents(ext), Acad::eOk);
    EXPECT_TRUE(nearPoint(ext.minPoint(), AcGePoint3d(10, 20, 0)));
    EXPECT_TRUE(nearPoint(ext.maxPoint(), AcGePoint3d(10, 24, 0)));
    AcDbVoidPtrArray parts;
    ASSERT_EQ(ref.explode(parts), Acad::eOk);
    // Explode returns both entities of the block, the line first as it was appended first, and the
    // attribute definition after it.
    ASSERT_EQ(parts.length(), 2);
    auto* line = AcDbLine::cast(static_cast<AcDbEntity*>(parts[0]));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(nearPoint(line->endPoint(), AcGePoint3d(10, 24, 0)));
    for (int i = 0; i < parts.length(); ++i) delete static_cast<AcDbEntity*>(parts[i]);
}

TEST_F(ComplexEntities, AttributesFollowTheirReference) {
    const AcDbObjectId block = makeBlock();
    auto* ref = new AcDbBlockReference(AcGePoint3d(0, 0, 0), block);
    // The reference is left open after it joins the drawing, so the attribute can be added and the
    // move made on the same pointer.
    const AcDbObjectId id = append(ref);
    auto* attribute = new AcDbAttribute(AcGePoint3d(0, 1, 0), L"7", L"NO");
    AcDbObjectId attributeId;
    ASSERT_EQ(ref->appendAttribute(attributeId, attribute), Acad::eOk);
    EXPECT_FALSE(attributeId.isNull());
    // Only the reference is transformed. The attribute has to go along from (0, 1) to (5, 1),
    // although it is an object with its own id.
    ASSERT_EQ(ref->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0))), Acad::eOk);
    // Closed first, because an object still open for write cannot be opened again for read.
    ref->close();

    AcDbBlockReference* r = nullptr;
    ASSERT_EQ(acdbOpenObject(r, id, AcDb::kForRead), Acad::eOk);
    AcDbObjectIterator* it = r->attributeIterator();
    int count = 0;
    for (it->start(); !it->done(); it->step(), ++count) {
        AcDbAttribute* a = nullptr;
        ASSERT_EQ(acdbOpenObject(a, it->objectId(), AcDb::kForRead), Acad::eOk);
        EXPECT_TRUE(nearPoint(a->position(), AcGePoint3d(5, 1, 0)));
        EXPECT_EQ(std::wstring(a->textStringConst()), L"7");
        a->close();
    }
    delete it;
    EXPECT_EQ(count, 1);
    // The list says attributes follow; the ids end with the SEQEND.
    EXPECT_NE(findGroup(ownGroups(r), 66), nullptr);
    AcDbObjectIdArray subs;
    r->hostGetSubentityIds(subs);
    // One attribute and the SEQEND. The attribute comes first, under the id that was handed out
    // when it was appended.
    ASSERT_EQ(subs.length(), 2);
    EXPECT_EQ(subs[0], attributeId);
    r->close();

    // A reference without attributes has no SEQEND and no group 66.
    auto* plain = new AcDbBlockReference(AcGePoint3d(0, 0, 0), block);
    const AcDbObjectId plainId = appendAndClose(plain);
    ASSERT_EQ(acdbOpenObject(r, plainId, AcDb::kForRead), Acad::eOk);
    // Emptied first, so ids left from the other reference cannot be counted for this one.
    subs.setLogicalLength(0);
    r->hostGetSubentityIds(subs);
    EXPECT_EQ(subs.length(), 0);
    EXPECT_EQ(findGroup(ownGroups(r), 66), nullptr);
    // Group 2 holds the block's name, while the reference itself was given only the record's id.
    EXPECT_EQ(findGroup(ownGroups(r), 2)->text, L"PIN");
    r->close();
}

}  // namespace

namespace {

// Undo puts entities back through their DWG filing: a moved text and polyline, and a
// block reference whose attribute was moved with it.
TEST_F(ComplexEntities, UndoRestoresEntitiesAndTheirSubentities) {
    const AcDbObjectId block = makeBlock();
    // Creation and move are two separate steps, so undoing one step takes back the move and leaves
    // the entities in place. The block is made before either step.
    db->undoController().beginStep(L"make");
    auto* text = new AcDbText(AcGePoint3d(1, 1, 0), L"A", AcDbObjectId::kNull, 2.0, 0.0);
    // The mode is set before the point, because an alignment point applies only to text that is
    // not left-justified on its baseline.
    text->setHorizontalMode(AcDb::kTextRight);
    text->setAlignmentPoint(AcGePoint3d(1, 1, 0));
    const AcDbObjectId textId = appendAndClose(text);
    AcGePoint3dArray pts;
    pts.append(AcGePoint3d(0, 0, 0));
    pts.append(AcGePoint3d(4, 0, 0));
    const AcDbObjectId plineId = appendAndClose(new AcDb2dPolyline(AcDb::k2dSimplePoly, pts));
    auto* ref = new AcDbBlockReference(AcGePoint3d(0, 0, 0), block);
    const AcDbObjectId refId = append(ref);
    AcDbObjectId attributeId;
    ref->appendAttribute(attributeId, new AcDbAttribute(AcGePoint3d(0, 1, 0), L"5", L"NO"));
    ref->close();
    db->undoController().endStep();

    db->undoController().beginStep(L"move");
    const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0));
    // The attribute is not in this list. It moves only through its reference, so its position
    // after the undo shows that the change to a sub-entity was recorded too.
    for (AcDbObjectId id : {textId, plineId, refId}) {
        AcDbEntity* e = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(e, id, AcDb::kForWrite), Acad::eOk);
        ASSERT_EQ(e->transformBy(move), Acad::eOk);
        e->close();
    }
    // The step is ended before the undo, so that the three moves are taken back together.
    db->undoController().endStep();

    ASSERT_EQ(db->undoController().undo(1), 1);
    AcDbText* t = nullptr;
    ASSERT_EQ(acdbOpenObject(t, textId, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(nearPoint(t->alignmentPoint(), AcGePoint3d(1, 1, 0)));
    t->close();
    AcDb2dPolyline* p = nullptr;
    ASSERT_EQ(acdbOpenObject(p, plineId, AcDb::kForRead), Acad::eOk);
    // The start point was (10, 0, 0) after the move. Reading it back as the origin shows that the
    // geometry was restored, not just the polyline's own record.
    AcGePoint3d start;
    p->getStartPoint(start);
    EXPECT_TRUE(nearPoint(start, AcGePoint3d(0, 0, 0)));
    p->close();
    AcDbAttribute* a = nullptr;
    // Opened by its own id and not through the reference, so the attribute's stored position is
    // what gets checked.
    ASSERT_EQ(acdbOpenObject(a, attributeId, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(nearPoint(a->position(), AcGePoint3d(0, 1, 0)));
    a->close();
}

}  // namespace

namespace {

// A block that inserts itself (here twice, which a depth limit alone would let grow to
// 2^64 draws) is measured and drawn once: the references inside it to the block being
// drawn are left out.
TEST_F(ComplexEntities, ABlockThatContainsItselfIsMeasuredAndDrawnWithoutEndlessNesting) {
    const AcDbObjectId block = makeBlock();
    AcDbBlockTableRecord* rec = nullptr;
    ASSERT_EQ(acdbOpenObject(rec, block, AcDb::kForWrite), Acad::eOk);
    // Both references point at the block that holds them. They sit at different places, so drawing
    // either of them would change the extents.
    for (const AcGePoint3d& at : {AcGePoint3d(5, 0, 0), AcGePoint3d(0, 5, 0)}) {
        auto* inner = new AcDbBlockReference(at, block);
        ASSERT_EQ(rec->appendAcDbEntity(inner), Acad::eOk);
        inner->close();
    }
    // The record has to be closed before the block is measured, since measuring reads it and it is
    // open for write here.
    rec->close();
    AcDbBlockReference outer(AcGePoint3d(0, 0, 0), block);
    AcDbExtents ext;
    EXPECT_EQ(outer.getGeomExtents(ext), Acad::eOk);
    // The origin (1, 1) is subtracted, so the line from (1, 1) to (3, 1) ends at (2, 0). One level
    // of the inner references would already stretch the maximum to (6, 4).
    EXPECT_TRUE(nearPoint(ext.maxPoint(), AcGePoint3d(2, 0, 0)));  // the line alone
    // A single recorded item means the line was drawn once and neither the attribute definition
    // nor an inner reference added anything.
    EXPECT_EQ(gi::recordEntity(&outer).size(), 1u);
}

}  // namespace

namespace {

// A deep copy (the COPY command's) gives the copied polyline and reference sub-entities
// of their own, owned by the copies.
TEST_F(ComplexEntities, DeepClonesOwnTheirOwnVerticesAndAttributes) {
    const AcDbObjectId block = makeBlock();
    AcGePoint3dArray pts;
    pts.append(AcGePoint3d(0, 0, 0));
    pts.append(AcGePoint3d(3, 0, 0));
    const AcDbObjectId plineId = appendAndClose(new AcDb2dPolyline(AcDb::k2dSimplePoly, pts));
    auto* ref = new AcDbBlockReference(AcGePoint3d(0, 0, 0), block);
    const AcDbObjectId refId = append(ref);
    ref->appendAttribute(new AcDbAttribute(AcGePoint3d(0, 1, 0), L"9", L"NO"));
    ref->close();

    AcDbObjectIdArray ids;
    ids.append(plineId);
    ids.append(refId);
    AcDbIdMapping mapping;
    // The copies go into the same model space as the originals, so only their ids and owners tell
    // them apart.
    ASSERT_EQ(db->deepCloneObjects(ids, db->modelSpaceId(), mapping), Acad::eOk);
    for (AcDbObjectId original : {plineId, refId}) {
        // The pair is filled with the original's id as the key. The lookup then puts the copy's id
        // into its value.
        AcDbIdPair pair(original, AcDbObjectId::kNull, false);
        ASSERT_TRUE(mapping.compute(pair));
        ASSERT_TRUE(pair.isCloned());
        AcDbEntity* source = nullptr;
        AcDbEntity* copy = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(source, original, AcDb::kForRead), Acad::eOk);
        ASSERT_EQ(acdbOpenAcDbEntity(copy, pair.value(), AcDb::kForRead), Acad::eOk);
        AcDbObjectIdArray before, after;
        source->hostGetSubentityIds(before);
        copy->hostGetSubentityIds(after);
        // The polyline has two vertices and a SEQEND, the reference one attribute and a SEQEND, so
        // 3 and 2 ids are expected on each side.
        ASSERT_EQ(after.length(), before.length());
        for (int i = 0; i < after.length(); ++i) {
            // A different id shows that the sub-entity was copied and not shared. The owner check
            // below shows that the copy was also attached to the new parent.
            EXPECT_NE(after[i], before[i]);
            AcDbObject* sub = nullptr;
            ASSERT_EQ(acdbOpenAcDbObject(sub, after[i], AcDb::kForRead), Acad::eOk);
            EXPECT_EQ(sub->ownerId(), pair.value());
            sub->close();
        }
        source->close();
        copy->close();
    }
}

}  // namespace

namespace {

TEST_F(ComplexEntities, ErasingAnOwnerErasesAndRestoresItsSubentities) {
    AcGePoint3dArray pts;
    pts.append(AcGePoint3d(0, 0, 0));
    pts.append(AcGePoint3d(1, 0, 0));
    const AcDbObjectId id = appendAndClose(new AcDb2dPolyline(AcDb::k2dSimplePoly, pts));
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(e, id, AcDb::kForWrite), Acad::eOk);
    AcDbObjectIdArray subs;
    // The ids are collected while the owner is still alive, so that they can be tested after it is
    // erased.
    e->hostGetSubentityIds(subs);
    ASSERT_EQ(subs.length(), 3);
    ASSERT_EQ(e->erase(), Acad::eOk);
    e->close();
    for (int i = 0; i < subs.length(); ++i) EXPECT_TRUE(subs[i].isErased()) << i;
    // An erased object opens only when the last argument asks for erased ones, and erasing with
    // false then restores it.
    ASSERT_EQ(acdbOpenAcDbEntity(e, id, AcDb::kForWrite, true), Acad::eOk);
    ASSERT_EQ(e->erase(false), Acad::eOk);
    e->close();
    for (int i = 0; i < subs.length(); ++i) EXPECT_FALSE(subs[i].isErased()) << i;

    // Undoing an erase brings the vertices back too.
    db->undoController().beginStep(L"erase");
    ASSERT_EQ(acdbOpenAcDbEntity(e, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(e->erase(), Acad::eOk);
    e->close();
    db->undoController().endStep();
    ASSERT_EQ(db->undoController().undo(1), 1);
    EXPECT_FALSE(id.isErased());
    for (int i = 0; i < subs.length(); ++i) EXPECT_FALSE(subs[i].isErased()) << i;
}

}  // namespace
