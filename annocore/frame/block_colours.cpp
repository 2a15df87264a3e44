// Block colours set deep and read from the contents.
#include "annocore/frame/block_colours.h"

#include "db/db.h"
#include "db/entities/attribute_definition.h"
#include "db/entities/block_reference.h"

void SetBlockColorDeep(AcDbObjectId referenceId, int colour) {
    if (colour == 0) return;
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, referenceId, AcDb::kForWrite) != Acad::eOk) return;
    reference->setColorIndex(static_cast<Adesk::UInt16>(colour), Adesk::kTrue);
    const AcDbObjectId blockId = reference->blockTableRecord();
    reference->close();
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForWrite) != Acad::eOk) return;
    AcDbBlockTableRecordIterator* it = nullptr;
    if (block->newIterator(it) == Acad::eOk) {
        for (; !it->done(); it->step()) {
            AcDbEntity* entity = nullptr;
            if (it->getEntity(entity, AcDb::kForWrite) != Acad::eOk) continue;
            if (AcDbBlockReference::cast(entity)) {
                const AcDbObjectId nested = entity->objectId();
                entity->close();
                SetBlockColorDeep(nested, colour);
                continue;
            }
            entity->setColorIndex(0, Adesk::kTrue);
            entity->close();
        }
        delete it;
    }
    block->close();
}

namespace {

// Nesting deeper than this is taken as a block that contains itself.
constexpr int kDeepestNesting = 64;

int contentColour(AcDbObjectId referenceId, int depth) {
    if (depth > kDeepestNesting) return -1;
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, referenceId, AcDb::kForRead) != Acad::eOk) return -1;
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, reference->blockTableRecord(), AcDb::kForRead) != Acad::eOk) {
        reference->close();
        return -1;
    }
    reference->close();
    int colour = -1;
    AcDbBlockTableRecordIterator* it = nullptr;
    if (block->newIterator(it) == Acad::eOk) {
        for (; !it->done(); it->step()) {
            AcDbEntity* entity = nullptr;
            if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
            if (AcDbBlockReference::cast(entity)) {
                const AcDbObjectId nested = entity->objectId();
                entity->close();
                colour = contentColour(nested, depth + 1);
                continue;
            }
            if (AcDbAttributeDefinition::cast(entity)) {
                entity->close();
                continue;
            }
            colour = entity->colorIndex();
            entity->close();
            break;
        }
        delete it;
    }
    block->close();
    return colour;
}

}  // namespace

int GetBlockContentColor(AcDbObjectId referenceId) { return contentColour(referenceId, 0); }
