// Before a command renumbers or restacks the balloons and rows of a class, it makes sure
// it can change every one of them: a balloon or row on a locked layer cannot be opened for
// writing, and renumbering round it would leave balloon numbers and row numbers apart.
// The check takes every balloon of the class in the frame, the rows they link to and the
// rows of the class in the frame's list, wherever they stand: as far as the renumbering
// of that class reaches.
#pragma once

#include <vector>

#include "db/db_arrays.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

// A class of balloons and rows in the frame holding the point.
struct RenumberScope {
    AcGePoint3d point;
    CString className;
};

// The scopes of the balloons (their positions and classes); ids that are no balloon are
// passed over.
std::vector<RenumberScope> ScopesOfBalloons(const AcDbObjectIdArray& balloons);
// The name of the first locked layer that holds a balloon or row of a scope (classes
// compared without case); empty when there is none.
CString LockedLayerOf(const std::vector<RenumberScope>& scopes);
// When such a layer exists: prints "\n图层"<name>"已锁定,序号和明细表未作修改。" and
// answers true; the command then changes nothing.
bool RefusedForLockedLayer(const std::vector<RenumberScope>& scopes);
bool RefusedForLockedLayer(const AcGePoint3d& point, const CString& className);
// The same for a layer the command makes rows on (empty or missing: not locked).
bool RefusedForLockedLayerNamed(const CString& layer);
// The same for the balloons and rows a command changes one by one (a merge, say): the
// first locked layer holding one of them.
bool RefusedForLockedLayerOf(const AcDbObjectIdArray& changed);
