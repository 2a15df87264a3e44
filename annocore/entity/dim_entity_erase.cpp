// The entity's erase: a balloon or a row keeps the other side in step before the host
// marks it erased, or at the end of the ERASE command that erases it (erase_upkeep_batch.h).
// Undo and a restore put back a recorded state and run no upkeep. An erase whose upkeep
// could not reach a balloon or row on a locked layer is refused (eOnLockedLayer) and
// changes nothing.
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/erase_upkeep.h"
#include "annocore/entity/erase_upkeep_batch.h"

Acad::ErrorStatus CZRVDimEntity::subErase(Adesk::Boolean erasing) {
    if (erasing && !isUndoing() && !DeferEraseUpkeep(*this)) {
        if (EraseRefusedForLockedLayer(*this)) return Acad::eOnLockedLayer;
        RunEraseUpkeep(*this);
    }
    return AcDbEntity::subErase(erasing);
}
