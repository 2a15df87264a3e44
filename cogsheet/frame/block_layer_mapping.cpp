// Layer mapping of inserted table drawings and the removal of the layers they brought.
#include "cogsheet/frame/block_layer_mapping.h"

#include "db/db.h"
#include "db/entities/attribute.h"
#include "db/entities/block_reference.h"
#include "db/tables/layer_table_record.h"
#include "mfc/cstring.h"

namespace {

// Off and frozen layers keep their entities as they are.
bool OnShownLayer(const AcDbEntity* entity) {
    AcDbLayerTableRecord* layer = nullptr;
    // An entity whose layer cannot be opened counts as not shown and is left unchanged.
    if (acdbOpenObject(layer, entity->layerId(), AcDb::kForRead) != Acad::eOk) return false;
    const bool shown = !layer->isOff() && !layer->isFrozen();
    layer->close();
    return shown;
}

// The entity alone: a reference's attributes are treated on their own layers.
void ApplyFlags(AcDbEntity* entity, int colourFlag, int linetypeFlag) {
    // Colour index 256 means ByLayer; kFalse keeps the change from spreading to subentities.
    if (colourFlag) entity->setColorIndex(256, Adesk::kFalse);
    if (linetypeFlag) entity->setLinetype(L"ByLayer", Adesk::kFalse);
}

// Looks the current layer up in two parallel lists. With keys "0", "1", "TEXT", an entity on
// "text" matches at index 2 and moves to names[2]; one without a match keeps its layer.
void MapLayer(AcDbEntity* entity, const CStringArray& keys, const CStringArray& names) {
    ACHAR* layerName = entity->layer();
    const CString layer = layerName;
    // layer() returns an allocated string, freed as soon as it is copied.
    acutDelString(layerName);
    for (int i = 0; i < keys.GetSize() && i < names.GetSize(); ++i)
        if (layer.CompareNoCase(keys[i]) == 0) {
            entity->setLayer(names[i], Adesk::kFalse);
            return;
        }
}

void Normalise(AcDbEntity* entity, const CStringArray& keys, const CStringArray& names, int colourFlag,
               int linetypeFlag) {
    // Tested before anything changes, because the answer depends on the layer that MapLayer may
    // replace.
    if (!OnShownLayer(entity)) return;
    ApplyFlags(entity, colourFlag, linetypeFlag);
    MapLayer(entity, keys, names);
}

}  // namespace

// Works in three steps: the reference itself, the contents of its block, then the attributes.
// Nested references are handled by calling this function again, to any depth. The changes to the
// block's entities are made in the definition, so they show in every reference to that block.
void NormaliseBlockLayers(AcDbObjectId referenceId, const CStringArray& keys, const CStringArray& names,
                          int colourFlag, int linetypeFlag) {
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, referenceId, AcDb::kForWrite) != Acad::eOk) return;
    // The reference takes the flags whatever the state of its layer, and it is not moved to
    // another layer.
    ApplyFlags(reference, colourFlag, linetypeFlag);
    const AcDbObjectId blockId = reference->blockTableRecord();
    // Closed here because CollectBlockAttributes opens the same reference for read below, which
    // fails while it is open for write.
    reference->close();

    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForWrite) == Acad::eOk) {
        AcDbBlockTableRecordIterator* it = nullptr;
        block->newIterator(it);
        for (; it && !it->done(); it->step()) {
            AcDbEntity* entity = nullptr;
            if (it->getEntity(entity, AcDb::kForWrite) != Acad::eOk) continue;
            if (AcDbBlockReference::cast(entity)) {
                const AcDbObjectId nested = entity->objectId();
                // The nested reference must be closed first, since the recursive call opens it for
                // write itself; its id is taken while it is still open.
                entity->close();
                NormaliseBlockLayers(nested, keys, names, colourFlag, linetypeFlag);
                continue;
            }
            Normalise(entity, keys, names, colourFlag, linetypeFlag);
            entity->close();
        }
        delete it;
        block->close();
    }

    // Attributes belong to the reference and not to its block, so the walk above does not meet
    // them.
    AcDbObjectIdArray attributes;
    CollectBlockAttributes(referenceId, attributes);
    for (int i = 0; i < attributes.length(); ++i) {
        AcDbEntity* attribute = nullptr;
        if (acdbOpenObject(attribute, attributes[i], AcDb::kForWrite) != Acad::eOk) continue;
        Normalise(attribute, keys, names, colourFlag, linetypeFlag);
        attribute->close();
    }
}

// Takes the reference's own attributes first, then descends into each block reference found in its
// block. The ids are appended to whatever the array already holds, and those found before a
// failure stay in it even when the result is 0.
int CollectBlockAttributes(AcDbObjectId referenceId, AcDbObjectIdArray& ids) {
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, referenceId, AcDb::kForRead) != Acad::eOk) return 0;
    AcDbObjectIterator* attributes = reference->attributeIterator();
    for (; attributes && !attributes->done(); attributes->step()) {
        AcDbAttribute* attribute = nullptr;
        // An attribute that does not open is skipped without turning the result into 0.
        if (acdbOpenObject(attribute, attributes->objectId(), AcDb::kForRead) != Acad::eOk) continue;
        ids.append(attributes->objectId());
        attribute->close();
    }
    delete attributes;
    const AcDbObjectId blockId = reference->blockTableRecord();
    reference->close();

    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return 0;
    AcDbBlockTableRecordIterator* it = nullptr;
    block->newIterator(it);
    int result = 1;
    for (; it && !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) {
            // Leaves the loop rather than the function, so the iterator is still deleted and the
            // block closed.
            result = 0;
            break;
        }
        const bool nested = AcDbBlockReference::cast(entity) != nullptr;
        const AcDbObjectId id = entity->objectId();
        entity->close();
        // A failure at any depth ends the walk at every level above it.
        if (nested && CollectBlockAttributes(id, ids) == 0) {
            result = 0;
            break;
        }
    }
    delete it;
    block->close();
    return result;
}

// Meant to be taken twice, before and after an insertion; PurgeNewLayers compares the two lists.
// Without a working database the list is empty.
AcDbObjectIdArray CollectLayerIds() {
    AcDbObjectIdArray ids;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbLayerTable* table = nullptr;
    if (!db || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return ids;
    AcDbLayerTableIterator* it = nullptr;
    table->newIterator(it);
    for (; it && !it->done(); it->step()) {
        AcDbObjectId id;
        AcDbLayerTableRecord* layer = nullptr;
        if (it->getRecordId(id) != Acad::eOk || acdbOpenObject(layer, id, AcDb::kForRead) != Acad::eOk) continue;
        ACHAR* name = nullptr;
        layer->getName(name);
        // Layer "0" is part of every drawing and can never be purged.
        if (CString(name).CompareNoCase(L"0") != 0) ids.append(id);
        acutDelString(name);
        layer->close();
    }
    delete it;
    table->close();
    return ids;
}

// With three layers before and five after, only the two new ones are tried. A layer that is in use
// or does not open is passed over and not counted.
int PurgeNewLayers(const AcDbObjectIdArray& before, const AcDbObjectIdArray& after) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return 0;
    int erased = 0;
    for (int i = 0; i < after.length(); ++i) {
        if (before.contains(after[i])) continue;
        // purge takes out of the array the ids that are still referenced, so a layer may be erased
        // only if its id is still there afterwards. One id at a time gives each layer its own
        // answer.
        AcDbObjectIdArray one;
        one.append(after[i]);
        if (db->purge(one) != Acad::eOk || !one.contains(after[i])) continue;
        AcDbLayerTableRecord* layer = nullptr;
        if (acdbOpenObject(layer, after[i], AcDb::kForWrite) != Acad::eOk) continue;
        if (layer->erase() == Acad::eOk) ++erased;
        layer->close();
    }
    return erased;
}
