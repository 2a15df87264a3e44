// Insertion points, rotations, ordering, moves and base points of block references.
#include "annocore/frame/block_placement.h"

#include <vector>

#include "ads/selection/selection_sets.h"
#include "annocore/frame/coordinate_systems.h"
#include "annocore/frame/entity_state.h"
#include "annocore/frame/model_space_clones.h"
#include "annocore/frame/plane_points.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "db/entlist/entity_lists.h"
#include "ge/matrix3d.h"

namespace {

// Reads and changes block references through one helper that opens an id, casts it to a reference,
// runs the given action and closes the entity again, giving 0 when the id does not open or is
// another kind of entity. The four getters and setters are thin calls of it, and sorting and
// moving build on the position getter. A getter that gives 0 leaves its output argument untouched.
// Moving goes through a selection set and a translation matrix, while the base point change edits
// the definition and the reference together.
template <class Use>
int withReference(AcDbObjectId id, AcDb::OpenMode mode, Use use) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, mode) != Acad::eOk) return 0;
    auto* reference = AcDbBlockReference::cast(entity);
    if (reference) use(reference);
    entity->close();
    return reference ? 1 : 0;
}

}  // namespace

int SetBlockPosition(AcDbObjectId reference, const AcGePoint3d& point) {
    return withReference(reference, AcDb::kForWrite, [&](AcDbBlockReference* r) { r->setPosition(point); });
}

int GetBlockPosition(AcDbObjectId reference, AcGePoint3d& point) {
    return withReference(reference, AcDb::kForRead, [&](AcDbBlockReference* r) { point = r->position(); });
}

int SetBlockRotation(AcDbObjectId reference, double angle) {
    return withReference(reference, AcDb::kForWrite, [&](AcDbBlockReference* r) { r->setRotation(angle); });
}

int GetBlockRotation(AcDbObjectId reference, double& angle) {
    return withReference(reference, AcDb::kForRead, [&](AcDbBlockReference* r) { angle = r->rotation(); });
}

void SortIdsByPosition(AcDbObjectIdArray& ids, int mode) {
    const int n = ids.length();
    if (n < 2) return;
    std::vector<AcGePoint3d> points(n);
    for (int i = 0; i < n; ++i)
        if (!GetBlockPosition(ids[i], points[i])) return;
    for (int i = 0; i + 1 < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            // Points and ids must change places together, or later comparisons would use another
            // id's point. With x values 20, 0, 30, 10 and mode 0, ids a, b, c, d pass through b,
            // a, c, d and b, d, c, a to b, d, a, c.
            if (SwapPointsIfBefore(points[i], points[j], mode)) std::swap(ids[i], ids[j]);
        }
    }
}

int MoveBlockToPoint(AcDbObjectId reference, const AcGePoint3d& point) {
    AcGePoint3d position;
    if (!GetBlockPosition(reference, position)) return 0;
    ads_name name;
    if (acdbGetAdsName(name, reference) != Acad::eOk) return 0;
    ads_name selection;
    if (acedSSAdd(name, nullptr, selection) != RTNORM) return 0;
    ads_matrix matrix;
    // The z translation is 0, so the reference keeps its height: from (1, 2, 7) to the target (10,
    // 20, 99) the shift is (9, 18, 0), ending at (10, 20, 7).
    MakeTranslationMatrix(AcGePoint3d(point.x - position.x, point.y - position.y, 0), matrix);
    acedXformSS(selection, matrix);
    acedSSFree(selection);
    return 1;
}

AcDbObjectId CopyBlockToPoint(AcDbObjectId entity, const AcGePoint3d& point) {
    AcDbObjectId copy = CloneToModelSpace(entity);
    if (!copy.isNull() && !MoveBlockToPoint(copy, point)) {
        // The clone succeeds for entities other than references, but the move then gives 0;
        // erasing the clone keeps a failed call from leaving a stray copy.
        EraseEntity(copy);
        return AcDbObjectId();
    }
    return copy;
}

int MoveBlockBasePoint(AcDbObjectId referenceId, const AcGePoint3d& q) {
    AcDbBlockReference* reference = nullptr;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, referenceId, AcDb::kForRead) != Acad::eOk) return 0;
    if (!(reference = AcDbBlockReference::cast(entity))) {
        entity->close();
        return 0;
    }
    const AcDbObjectId blockId = reference->blockTableRecord();
    const AcGeVector3d offset = q - reference->position();
    // A vector ignores the translation part, so the inverse only undoes rotation and scale. At
    // scale 2 and 30 degrees, a world offset of (-10, 20, 0) becomes about (0.67, 11.16, 0) in the
    // definition. Moving the origin by that shifts the geometry by minus the offset, which the new
    // insertion point adds back.
    const AcGeVector3d inDefinition = AcGeVector3d(offset).transformBy(reference->blockTransform().inverse());
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForWrite) != Acad::eOk) {
        reference->close();
        return 0;
    }
    block->setOrigin(block->origin() + inDefinition);
    block->close();
    if (reference->upgradeOpen() != Acad::eOk) {
        reference->close();
        return 0;
    }
    reference->setPosition(q);
    reference->close();
    return 1;
}

int MakeTranslationMatrix(const AcGePoint3d& point, ads_matrix matrix) {
    // Only the translation column is written below, so the rest of the matrix must already be the
    // identity.
    SetIdentityMatrixAnno(matrix);
    matrix[0][3] = point.x;
    matrix[1][3] = point.y;
    matrix[2][3] = 0;
    return RTNORM;
}
