// Checks of numbers that come from files and entity lists before they are cast into the
// host's enums or used as colour numbers: a value outside its set makes the record bad.
#pragma once

#include "db/db_enums.h"
#include "db/db_object_id.h"
#include "db/db_stub.h"

// A lineweight the platform knows (0.00 to 2.11 mm, ByLayer, ByBlock, Default).
inline bool hostIsLineWeight(int value) {
    switch (value) {
    case AcDb::kLnWt000: case AcDb::kLnWt005: case AcDb::kLnWt009: case AcDb::kLnWt013: case AcDb::kLnWt015:
    case AcDb::kLnWt018: case AcDb::kLnWt020: case AcDb::kLnWt025: case AcDb::kLnWt030: case AcDb::kLnWt035:
    case AcDb::kLnWt040: case AcDb::kLnWt050: case AcDb::kLnWt053: case AcDb::kLnWt060: case AcDb::kLnWt070:
    case AcDb::kLnWt080: case AcDb::kLnWt090: case AcDb::kLnWt100: case AcDb::kLnWt106: case AcDb::kLnWt120:
    case AcDb::kLnWt140: case AcDb::kLnWt158: case AcDb::kLnWt200: case AcDb::kLnWt211:
    case AcDb::kLnWtByLayer: case AcDb::kLnWtByBlock: case AcDb::kLnWtByLwDefault:
        return true;
    default:
        return false;
    }
}

// A colour number: 0 ByBlock, 1 to 255, 256 ByLayer, 257 ByEntity (as AcDbEntity takes).
inline bool hostIsColorIndex(int value) { return value >= 0 && value <= 257; }

// An entity's visibility as files keep it: 0 visible, 1 invisible.
inline bool hostIsVisibility(int value) { return value == AcDb::kVisible || value == AcDb::kInvisible; }

// An id read from a file that must stand for an object of class T: none, or one of that
// class (a reference to any other object means the file is damaged).
template <class T>
bool hostIdIsNullOr(const AcDbObjectId& id) {
    if (id.isNull()) return true;
    AcDbObject* object = id.stub()->object();
    return object && T::cast(object);
}
