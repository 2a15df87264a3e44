// Attribute ids of a block reference.
#include "annocore/frame/block_attributes.h"

#include <memory>

#include "db/db.h"
#include "db/entities/attribute.h"
#include "db/entities/block_reference.h"
#include "db/entities/object_iterator.h"

// Opens the reference for read, walks its attribute iterator and appends the id of each attribute
// that opens, leaving ids already in the array in front.
void CollectAttributeIds(AcDbObjectId referenceId, AcDbObjectIdArray& ids) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, referenceId, AcDb::kForRead) != Acad::eOk) return;
    // For any other kind of entity the cast gives null, so the entity is just closed and the array
    // stays as it was.
    if (auto* reference = AcDbBlockReference::cast(entity)) {
        std::unique_ptr<AcDbObjectIterator> it(reference->attributeIterator());
        for (it->start(); !it->done(); it->step()) {
            AcDbAttribute* attribute = nullptr;
            if (acdbOpenObject(attribute, it->objectId(), AcDb::kForRead) != Acad::eOk) continue;
            ids.append(attribute->objectId());
            attribute->close();
        }
    }
    entity->close();
}
