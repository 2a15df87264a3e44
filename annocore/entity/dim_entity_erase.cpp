// The entity's erase: a balloon or a row keeps the other side in step before the host
// marks it erased. Undo and a restore put back a recorded state and run no upkeep.
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/erase_upkeep.h"

Acad::ErrorStatus CZRVDimEntity::subErase(Adesk::Boolean erasing) {
    if (erasing && !isUndoing()) RunEraseUpkeep(*this);
    return AcDbEntity::subErase(erasing);
}
