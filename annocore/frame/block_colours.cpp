// Block colours set deep and read from the contents.
#include "annocore/frame/block_colours.h"

#include "annocore/frame/block_walk.h"
#include "db/db.h"
#include "db/entities/attribute_definition.h"
#include "db/entities/block_reference.h"

namespace {

// Nesting deeper than this is taken as a block that contains itself.
constexpr int kDeepestNesting = 64;

// The definition of a block reference; null when it does not open as one.
AcDbObjectId definitionOf(AcDbObjectId referenceId, AcDb::OpenMode mode, int colour) {
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, referenceId, mode) != Acad::eOk) return AcDbObjectId();
    // Only write mode colours the reference; a read ignores the colour argument, so contentColour
    // passes 0. The kTrue flag extends the colour to subentities, which is how the attributes get
    // it.
    if (mode == AcDb::kForWrite) reference->setColorIndex(static_cast<Adesk::UInt16>(colour), Adesk::kTrue);
    const AcDbObjectId block = reference->blockTableRecord();
    reference->close();
    return block;
}

// Colours the reference first, then goes through its definition, recursing into nested references.
// Depths 0 to 64 are handled, so a block that contains itself stops instead of recursing without
// end.
void colourDeep(AcDbObjectId referenceId, int colour, int depth) {
    if (colour == 0 || depth > kDeepestNesting) return;
    const AcDbObjectId block = definitionOf(referenceId, AcDb::kForWrite, colour);
    AcDbObjectIdArray ids;
    if (block.isNull() || GetBlockEntityIds(block, ids) != Acad::eOk) return;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
        const bool nested = AcDbBlockReference::cast(entity) != nullptr;
        // Index 0 is BYBLOCK, which makes the entity show the colour of the reference. A nested
        // reference is left out here because the recursive call gives it the real colour.
        if (!nested) entity->setColorIndex(0, Adesk::kTrue);
        entity->close();
        // Runs after the close because the recursive call opens the same id for write.
        if (nested) colourDeep(id, colour, depth + 1);
    }
}

// Returns at the first plain entity it meets; -1 stands for no colour found, including when the
// nesting limit is reached.
int contentColour(AcDbObjectId referenceId, int depth) {
    if (depth > kDeepestNesting) return -1;
    const AcDbObjectId block = definitionOf(referenceId, AcDb::kForRead, 0);
    AcDbObjectIdArray ids;
    if (block.isNull() || GetBlockEntityIds(block, ids) != Acad::eOk) return -1;
    int colour = -1;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        const bool nested = AcDbBlockReference::cast(entity) != nullptr;
        const bool attribute = AcDbAttributeDefinition::cast(entity) != nullptr;
        const int own = entity->colorIndex();
        entity->close();
        if (nested) {
            // Kept only provisionally: a plain entity later in this definition returns its own
            // colour instead.
            colour = contentColour(id, depth + 1);
        } else if (!attribute) {
            return own;
        }
    }
    return colour;
}

}  // namespace

void SetBlockColorDeep(AcDbObjectId reference, int colour) { colourDeep(reference, colour, 0); }

int GetBlockContentColor(AcDbObjectId reference) { return contentColour(reference, 0); }
