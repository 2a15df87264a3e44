// Transforming and exploding selections and blocks, and block break points.
#include "draftlib/selection_transforms.h"

#include <cmath>
#include <memory>

#include "ads/selection/selection_sets.h"
#include "db/clone/id_mapping.h"
#include "db/db.h"
#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/entities.h"
#include "db/entities/object_iterator.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/angle_folding.h"
#include "draftlib/matrix4.h"
#include "ge/ads_conversions.h"
#include "rx/rx_class.h"
#include "win/case_fold.h"

namespace {

bool isClass(const AcDbEntity* entity, const wchar_t* name) { return winEqualNoCase(entity->isA()->name(), name); }

bool evenXY(const AcGeMatrix3d& m) { return std::fabs(m.entry[0][0] - m.entry[1][1]) < 1e-6; }

bool evenScale(const AcGeMatrix3d& m) {
    return std::fabs(m.entry[0][0] - m.entry[1][1]) < 1e-5 && std::fabs(m.entry[2][2] - m.entry[1][1]) < 1e-5;
}

// Where copies go: an entity array or a block record (whose new ids are recorded).
struct Sink {
    AcDbVoidPtrArray* entities = nullptr;
    AcDbBlockTableRecord* record = nullptr;
    AcDbObjectIdArray* ids = nullptr;

    void add(AcDbEntity* entity) const {
        if (!entity) return;
        if (entities) {
            entities->append(entity);
            return;
        }
        AcDbObjectId id;
        if (record->appendAcDbEntity(id, entity) == Acad::eOk) {
            ids->append(id);
            entity->close();
        } else {
            delete entity;
        }
    }
    void addCopy(const AcDbEntity* entity, const AcGeMatrix3d& m) const {
        AcDbEntity* copy = nullptr;
        if (entity->getTransformedCopy(m, copy) == Acad::eOk) add(copy);
    }
    // The transformed copies of the entity's explosion.
    void addExploded(const AcDbEntity* entity, const AcGeMatrix3d& m) const {
        AcDbVoidPtrArray pieces;
        entity->explode(pieces);
        for (void* piece : pieces) {
            addCopy(static_cast<AcDbEntity*>(piece), m);
            delete static_cast<AcDbEntity*>(piece);
        }
    }
};

void addPolyline(const Sink& sink, const AcDbEntity* polyline, const AcGeMatrix3d& m) {
    if (evenScale(m))
        sink.addCopy(polyline, m);
    else
        sink.addExploded(polyline, m);
}

// The lightweight polyline of a 2D polyline (the caller deletes it).
AcDbPolyline* asLightweight(const AcDb2dPolyline* old) {
    auto* pline = new AcDbPolyline();
    std::unique_ptr<AcDbObjectIterator> vertices(old->vertexIterator());
    unsigned index = 0;
    for (vertices->start(); !vertices->done(); vertices->step()) {
        AcDb2dVertex* vertex = nullptr;
        AcDbEntity* pending = vertices->entity();
        bool opened = false;
        if (pending && pending->objectId().isNull()) {
            vertex = AcDb2dVertex::cast(pending);
        } else if (acdbOpenObject(vertex, vertices->objectId(), AcDb::kForRead) == Acad::eOk) {
            opened = true;
        }
        if (!vertex) continue;
        AcGePoint3d at = vertex->position();
        pline->addVertexAt(index++, AcGePoint2d(at.x, at.y), vertex->bulge(), vertex->startWidth(), vertex->endWidth());
        if (opened) vertex->close();
    }
    pline->setClosed(old->isClosed());
    pline->setElevation(old->elevation());
    pline->setThickness(old->thickness());
    pline->setNormal(old->normal());
    pline->setPropertiesFrom(old);
    return pline;
}

void add2dPolyline(const Sink& sink, const AcDb2dPolyline* old, const AcGeMatrix3d& m) {
    std::unique_ptr<AcDbPolyline> pline(asLightweight(old));
    if (!evenScale(m)) {
        sink.addExploded(pline.get(), m);
        return;
    }
    AcDbEntity* copy = nullptr;
    if (pline->getTransformedCopy(m, copy) != Acad::eOk) return;
    if (sink.entities) {
        sink.add(copy);
        return;
    }
    AcDb2dPolyline* converted = nullptr;
    if (static_cast<AcDbPolyline*>(copy)->convertTo(converted, Adesk::kFalse) == Acad::eOk && converted)
        sink.add(converted);
    delete copy;
}

int addExplodedBlock(const Sink& sink, AcDbObjectId referenceId, const AcGeMatrix3d& m, int explodeHatch,
                     int copyOthers) {
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, referenceId, AcDb::kForRead) != Acad::eOk) return 0;
    AcDbObjectId blockId = reference->blockTableRecord();
    AcGeMatrix3d placement = m * reference->blockTransform();
    reference->close();
    // The block transform already takes the block's origin to the insertion point.
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return 0;
    AcDbBlockTableRecordIterator* it = nullptr;
    if (block->newIterator(it) != Acad::eOk || !it) {
        block->close();
        return 0;
    }
    for (; !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        if (isClass(entity, L"AcDbLine") || isClass(entity, L"AcDbCircle") || isClass(entity, L"AcDbEllipse") ||
            isClass(entity, L"AcDbArc")) {
            sink.addCopy(entity, placement);
        } else if (isClass(entity, L"AcDbPolyline") || isClass(entity, L"AcDb3dPolyline")) {
            addPolyline(sink, entity, placement);
        } else if (isClass(entity, L"AcDb2dPolyline")) {
            add2dPolyline(sink, static_cast<AcDb2dPolyline*>(entity), placement);
        } else if (isClass(entity, L"AcDbBlockReference")) {
            AcDbObjectId nested = entity->objectId();
            entity->close();
            addExplodedBlock(sink, nested, placement, explodeHatch, copyOthers);
            continue;
        } else if (isClass(entity, L"AcDbHatch") && explodeHatch == 1) {
            sink.addExploded(entity, placement);
        } else if (sink.record || copyOthers == 1) {
            sink.addCopy(entity, placement);
        }
        entity->close();
    }
    delete it;
    block->close();
    return 1;
}

AcDbBlockTableRecord* openModelSpace(AcDbDatabase* db) {
    AcDbBlockTable* table = nullptr;
    if (!db || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return nullptr;
    AcDbBlockTableRecord* space = nullptr;
    table->getAt(L"*Model_Space", space, AcDb::kForWrite);
    table->close();
    return space;
}

AcDbDatabase* workingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

void moveSelection(const ads_name selection, double dx, double dy) {
    ads_matrix move;
    SetIdentityMatrix(move);
    move[0][3] = dx;
    move[1][3] = dy;
    acedXformSS(selection, move);
}

int32_t lengthOf(const ads_name selection) {
    int32_t n = 0;
    return acedSSLength(selection, &n) == RTNORM ? n : 0;
}

}  // namespace

int TransformSelection(const ads_name selection, const ads_matrix matrix) {
    int32_t n = lengthOf(selection);
    if (n == 0) return 0;
    AcGeMatrix3d m = matrixFromAds(matrix);
    ads_matrix copy;
    CopyMatrix(matrix, copy);
    if (evenXY(m) && acedXformSS(selection, copy) == RTNORM) return 1;
    for (int32_t i = 0; i < n; ++i) {
        ads_name name;
        AcDbObjectId id;
        if (acedSSName(selection, i, name) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk) continue;
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
        if (auto* reference = AcDbBlockReference::cast(entity); reference && isClass(entity, L"AcDbBlockReference"))
            reference->setBlockTransform(m * reference->blockTransform());
        else
            entity->transformBy(m);
        entity->close();
    }
    return 1;
}

int TransformSelectionToArray(const ads_name selection, const ads_matrix matrix, AcDbVoidPtrArray& entities) {
    int32_t n = lengthOf(selection);
    if (n == 0) return 0;
    AcGeMatrix3d m = matrixFromAds(matrix);
    Sink sink{&entities};
    for (int32_t i = 0; i < n; ++i) {
        ads_name name;
        AcDbObjectId id;
        if (acedSSName(selection, i, name) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk) continue;
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        if (isClass(entity, L"AcDbPolyline") || isClass(entity, L"AcDb3dPolyline")) {
            AcDbEntity* copy = nullptr;
            if (entity->getTransformedCopy(m, copy) == Acad::eOk)
                entities.append(copy);
            else
                sink.addExploded(entity, m);
        } else if (isClass(entity, L"AcDb2dPolyline")) {
            add2dPolyline(sink, static_cast<AcDb2dPolyline*>(entity), m);
        } else if (isClass(entity, L"AcDbBlockReference")) {
            if (evenXY(m)) {
                auto* clone = static_cast<AcDbBlockReference*>(entity->clone());
                if (clone->setBlockTransform(m * clone->blockTransform()) == Acad::eOk)
                    entities.append(clone);
                else
                    delete clone;
            } else {
                entity->close();
                addExplodedBlock(sink, id, m, 0, 1);
                continue;
            }
        } else {
            sink.addCopy(entity, m);
        }
        entity->close();
    }
    return 1;
}

int AddTransformedPolylineToArray(AcDbVoidPtrArray& entities, AcDbObjectId id, const ads_matrix matrix) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return 0;
    bool isPolyline = isClass(entity, L"AcDbPolyline") || isClass(entity, L"AcDb3dPolyline");
    if (isPolyline) addPolyline(Sink{&entities}, entity, matrixFromAds(matrix));
    entity->close();
    return isPolyline ? 1 : 0;
}

int AddTransformedPolylineToRecord(AcDbBlockTableRecord* record, AcDbObjectIdArray& ids, AcDbObjectId id,
                                   const ads_matrix matrix) {
    AcDbEntity* entity = nullptr;
    if (!record || acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return 0;
    bool isPolyline = isClass(entity, L"AcDbPolyline") || isClass(entity, L"AcDb3dPolyline");
    if (isPolyline) addPolyline(Sink{nullptr, record, &ids}, entity, matrixFromAds(matrix));
    entity->close();
    return isPolyline ? 1 : 0;
}

int AddTransformed2dPolylineToArray(AcDbVoidPtrArray& entities, AcDbObjectId id, const ads_matrix matrix) {
    AcDb2dPolyline* pline = nullptr;
    if (acdbOpenObject(pline, id, AcDb::kForRead) != Acad::eOk) return 0;
    add2dPolyline(Sink{&entities}, pline, matrixFromAds(matrix));
    pline->close();
    return 1;
}

int AddTransformed2dPolylineToRecord(AcDbBlockTableRecord* record, AcDbObjectIdArray& ids, AcDbObjectId id,
                                     const ads_matrix matrix) {
    AcDb2dPolyline* pline = nullptr;
    if (!record || acdbOpenObject(pline, id, AcDb::kForRead) != Acad::eOk) return 0;
    add2dPolyline(Sink{nullptr, record, &ids}, pline, matrixFromAds(matrix));
    pline->close();
    return 1;
}

int AddExplodedBlockToArray(AcDbVoidPtrArray& entities, AcDbObjectId reference, const ads_matrix matrix,
                            int explodeHatch, int copyOthers) {
    return addExplodedBlock(Sink{&entities}, reference, matrixFromAds(matrix), explodeHatch, copyOthers);
}

int AddExplodedBlockToRecord(AcDbBlockTableRecord* record, AcDbObjectIdArray& ids, AcDbObjectId reference,
                             const ads_matrix matrix, int explodeHatch) {
    if (!record) return 0;
    return addExplodedBlock(Sink{nullptr, record, &ids}, reference, matrixFromAds(matrix), explodeHatch, 1);
}

int ExplodeBlockIntoModelSpace(const ads_name reference, AcDbObjectIdArray& ids, int explodeHatch) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, reference) != Acad::eOk) return 0;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return 0;
    bool isReference = isClass(entity, L"AcDbBlockReference");
    entity->close();
    if (!isReference) return 0;
    AcDbBlockTableRecord* space = openModelSpace(workingDatabase());
    if (!space) return 0;
    AcDbObjectIdArray made;
    ads_matrix identity;
    SetIdentityMatrix(identity);
    int result = AddExplodedBlockToRecord(space, made, id, identity, explodeHatch);
    space->close();
    for (const AcDbObjectId& madeId : made) ids.append(madeId);
    return result;
}

int CopyEntityToModelSpace(const ads_name entity, ads_name copy) {
    AcDbObjectId id;
    AcDbDatabase* db = workingDatabase();
    if (!db || acdbGetObjectId(id, entity) != Acad::eOk) return 0;
    AcDbObjectIdArray ids;
    ids.append(id);
    AcDbIdMapping mapping;
    if (db->deepCloneObjects(ids, db->modelSpaceId(), mapping) != Acad::eOk) return 0;
    return acdbEntLast(copy) == RTNORM ? 1 : 0;
}

AcDb2dPolyline* MakeTwoPoint2dPolyline(const AcGePoint3d& start, const AcGePoint3d& end, double width, double bulge) {
    auto* pline = new AcDb2dPolyline();
    pline->setElevation(0);
    pline->setDefaultStartWidth(width);
    pline->setDefaultEndWidth(width);
    pline->appendVertex(new AcDb2dVertex(AcGePoint3d(start.x, start.y, 0), bulge, width, width));
    pline->appendVertex(new AcDb2dVertex(AcGePoint3d(end.x, end.y, 0), bulge, width, width));
    return pline;
}

AcDbObjectId InsertSelectionAsAnonymousBlock(const ads_name selection, const AcGePoint3d& base) {
    int32_t n = lengthOf(selection);
    AcDbDatabase* db = workingDatabase();
    if (n == 0 || !db) return AcDbObjectId();
    AcDbObjectIdArray ids;
    for (int32_t i = 0; i < n; ++i) {
        ads_name name;
        AcDbObjectId id;
        if (acedSSName(selection, i, name) == RTNORM && acdbGetObjectId(id, name) == Acad::eOk) ids.append(id);
    }
    AcDbBlockTable* table = nullptr;
    if (db->getBlockTable(table, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId();
    auto* block = new AcDbBlockTableRecord();
    block->setName(L"*U");
    AcDbObjectId blockId;
    if (table->add(blockId, block) != Acad::eOk) {
        table->close();
        delete block;
        return AcDbObjectId();
    }
    block->close();
    table->close();
    moveSelection(selection, -base.x, -base.y);
    AcDbIdMapping mapping;
    Acad::ErrorStatus cloned = db->deepCloneObjects(ids, blockId, mapping);
    moveSelection(selection, base.x, base.y);
    if (cloned != Acad::eOk) return AcDbObjectId();
    AcDbBlockTableRecord* space = openModelSpace(db);
    if (!space) return AcDbObjectId();
    auto* reference = new AcDbBlockReference(base, blockId);
    AcDbObjectId referenceId;
    if (space->appendAcDbEntity(referenceId, reference) == Acad::eOk)
        reference->close();
    else
        delete reference;
    space->close();
    return referenceId;
}

int GetBlockBreakPoints(const ads_name curve, const ads_name reference, AcGePoint3d& point1, AcGePoint3d& point2) {
    AcDbObjectId curveId, referenceId;
    if (acdbGetObjectId(curveId, curve) != Acad::eOk || acdbGetObjectId(referenceId, reference) != Acad::eOk) return 0;
    AcDbVoidPtrArray pieces;
    ads_matrix identity;
    SetIdentityMatrix(identity);
    AddExplodedBlockToArray(pieces, referenceId, identity, 1, 0);
    if (pieces.isEmpty()) return 0;
    AcDbEntity* entity = nullptr;
    AcGePoint3dArray crossings;
    if (acdbOpenObject(entity, curveId, AcDb::kForRead) == Acad::eOk) {
        for (void* piece : pieces) entity->intersectWith(static_cast<AcDbEntity*>(piece), AcDb::kOnBothOperands, crossings);
    }
    for (void* piece : pieces) delete static_cast<AcDbEntity*>(piece);
    if (!entity) return 0;
    int found = 0;
    if (!crossings.isEmpty()) {
        auto* asCurve = AcDbCurve::cast(entity);
        if (asCurve && (isClass(entity, L"AcDbLine") || isClass(entity, L"AcDbPolyline") ||
                        isClass(entity, L"AcDb2dPolyline"))) {
            AcGePoint3d start, end;
            asCurve->getStartPoint(start);
            asCurve->getEndPoint(end);
            AcGePoint3d farFromStart = crossings[0], farFromEnd = crossings[0];
            for (const AcGePoint3d& q : crossings) {
                if (q.distanceTo(start) > farFromStart.distanceTo(start)) farFromStart = q;
                if (q.distanceTo(end) > farFromEnd.distanceTo(end)) farFromEnd = q;
            }
            if (!farFromEnd.isEqualTo(farFromStart)) {
                point1 = farFromEnd;
                point2 = farFromStart;
                found = 1;
            }
        } else if (isClass(entity, L"AcDbArc") || isClass(entity, L"AcDbCircle")) {
            AcGePoint3d centre = isClass(entity, L"AcDbArc") ? static_cast<AcDbArc*>(entity)->center()
                                                            : static_cast<AcDbCircle*>(entity)->center();
            AcGePoint3d extreme1 = crossings[0], extreme2 = crossings[0];
            for (int i = 1; i < crossings.length(); ++i) {
                const AcGePoint3d& q = crossings[i];
                if (!IsCounterClockwise3P(q, extreme1, centre)) extreme1 = q;
                if (IsCounterClockwise3P(q, extreme2, centre)) extreme2 = q;
            }
            if (extreme1.distanceTo(crossings[0]) >= 1e-5 || extreme2.distanceTo(crossings[0]) >= 1e-5) {
                point1 = extreme1;
                point2 = extreme2;
                found = 1;
            }
        }
        // Any other kind of curve gives no break points.
    }
    entity->close();
    return found;
}
