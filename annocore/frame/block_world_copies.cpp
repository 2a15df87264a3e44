// Flattening block references into world copies.
#include "annocore/frame/block_world_copies.h"

#include "annocore/frame/block_walk.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "db/entities/mtext.h"
#include "db/entities/polyline.h"
#include "db/entities/polyline_2d.h"

namespace {

// Nesting deeper than this is taken as a block that contains itself.
constexpr int kDeepestNesting = 64;

void appendTransformed(const AcDbEntity* entity, const AcGeMatrix3d& transform, AcDbVoidPtrArray& copies) {
    AcDbEntity* copy = nullptr;
    if (entity->getTransformedCopy(transform, copy) == Acad::eOk && copy) copies.append(copy);
}

// Explodes the entity and appends its pieces transformed; false when it does not explode.
bool appendExploded(const AcDbEntity* entity, const AcGeMatrix3d& transform, AcDbVoidPtrArray& copies) {
    AcDbVoidPtrArray pieces;
    if (entity->explode(pieces) != Acad::eOk) {
        for (void* piece : pieces) delete static_cast<AcDbEntity*>(piece);
        return false;
    }
    for (void* piece : pieces) {
        auto* part = static_cast<AcDbEntity*>(piece);
        appendTransformed(part, transform, copies);
        delete part;
    }
    return true;
}

int flatten(AcDbObjectId referenceId, AcGeMatrix3d transform, AcDbVoidPtrArray& copies, int depth) {
    if (depth > kDeepestNesting) return 0;
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, referenceId, AcDb::kForRead) != Acad::eOk) return 0;
    transform = transform * reference->blockTransform();
    const AcDbObjectId blockId = reference->blockTableRecord();
    reference->close();
    // The block transform already takes the definition's base point to the insertion
    // point; applying the base point a second time would shift every copy by it.
    AcDbObjectIdArray ids;
    if (GetBlockEntityIds(blockId, ids) != Acad::eOk) return 0;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        if (AcDbBlockReference::cast(entity)) {
            entity->close();
            flatten(id, transform, copies, depth + 1);
            continue;
        }
        if (AcDb2dPolyline::cast(entity)) {
            auto* converted = new AcDbPolyline();
            AcDbEntity* source = entity;
            if (converted->convertFrom(source, Adesk::kFalse) != Acad::eOk ||
                !appendExploded(converted, transform, copies))
                appendTransformed(entity, transform, copies);
            delete converted;
        } else if (AcDbPolyline::cast(entity) || AcDbMText::cast(entity)) {
            if (!appendExploded(entity, transform, copies)) appendTransformed(entity, transform, copies);
        } else {
            appendTransformed(entity, transform, copies);
        }
        entity->close();
    }
    return 1;
}

}  // namespace

int ExplodeBlockToWorld(AcDbObjectId reference, AcGeMatrix3d transform, AcDbVoidPtrArray& copies) {
    return flatten(reference, transform, copies, 0);
}

void DeleteWorldCopies(AcDbVoidPtrArray& copies) {
    for (void* copy : copies) delete static_cast<AcDbEntity*>(copy);
    copies.setLogicalLength(0);
}
