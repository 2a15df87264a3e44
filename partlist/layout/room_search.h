// The room test of the default-position layout: a crossing selection over the room a row
// would take, counting the entities that are in the way.
#pragma once

#include <functional>

#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

// The members of a crossing selection between the corners for which `counts` holds; 0
// when the selection yields nothing.
int CountCrossing(const AcGePoint3d& corner1, const AcGePoint3d& corner2,
                  const std::function<bool(AcDbObjectId)>& counts);
// Whether the rooms of `count` rows stacked upward from `cursor`, each `h` higher than the
// one before and tested as the default-position layout tests a row (x from cursor.x-w+h
// to cursor.x-h, y from cursor.y to 1.5 h above it), are all free of counted entities. One
// crossing selection over a box a little larger than their union finds everything any of
// theirs would find, so a true answer stands for each of them; a false one says nothing
// about any single room.
bool StackedRoomsFree(const AcGePoint3d& cursor, double w, double h, int count,
                      const std::function<bool(AcDbObjectId)>& counts);
// True when the entity carries extended data of the application.
bool CarriesXData(AcDbObjectId id, const wchar_t* app);

// The rows of a list being laid out that wait at one point with others, hidden for the
// time of the room search and shown again after it, those that were shown before. A
// list's own rows never count as in the way; hidden, the selections neither find nor draw
// them (a new list's rows all wait at one point, which many rooms cross). Rows that stand
// apart, as those of a list laid out before, are found only where they stand, and are
// left as they are.
class RowsHiddenForRoomSearch {
public:
    explicit RowsHiddenForRoomSearch(const AcDbObjectIdArray& rows);
    ~RowsHiddenForRoomSearch();
    RowsHiddenForRoomSearch(const RowsHiddenForRoomSearch&) = delete;
    RowsHiddenForRoomSearch& operator=(const RowsHiddenForRoomSearch&) = delete;

private:
    AcDbObjectIdArray hidden_;
};
