// The older parts-list row AcDbMXBLineV2, whose code lives in the annotation module: found
// by its class name in the host's class dictionary and read from its filed record (the
// values the row writes after the common entity data): position, class name, cell texts
// and the column headers of its style.
#pragma once

#include <vector>

#include "ge/point3d.h"
#include "mfc/cstring.h"

class AcDbEntity;

struct LegacyRowRecord {
    AcGePoint3d position;
    CString className;
    std::vector<CString> cells;
    std::vector<CString> headers;  // one per column of the style
};

// True, record filled, when the entity is an older row whose record reads.
bool ReadLegacyRowRecord(const AcDbEntity* entity, LegacyRowRecord& record);
