// The block base-point move: a point p of the definition is shown at Q + M(p - origin);
// with the new origin origin + M^-1(point - Q) and the position at point it stays there.
#include "draftcmd/parts/block_base_points.h"

#include "db/entities/block_reference.h"
#include "db/entlist/entity_lists.h"
#include "db/tables/block_table_record.h"

int SetBlockBasePoint(AcDbObjectId referenceId, const AcGePoint3d& point) {
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, referenceId, AcDb::kForRead) != Acad::eOk) return 0;
    const AcDbObjectId blockId = reference->blockTableRecord();
    const AcGeVector3d shift = reference->blockTransform().inverse() * (point - reference->position());
    AcDbBlockTableRecord* block = nullptr;
    acdbOpenObject(block, blockId, AcDb::kForWrite);
    if (!block) {
        reference->close();
        return 0;
    }
    block->setOrigin(block->origin() + shift);
    block->close();
    reference->upgradeOpen();
    reference->setPosition(point);
    reference->close();
    return 1;
}

int SetInsertBasePoint(const ads_name reference, const AcGePoint3d& point) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, reference) == Acad::eOk) SetBlockBasePoint(id, point);
    return 1;
}
