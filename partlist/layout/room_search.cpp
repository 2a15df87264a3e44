// Crossing selections through the host's selection sets.
#include "partlist/layout/room_search.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "ads/selection/selection_sets.h"
#include "annocore/entity/dim_entity.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "partlist/model/row_entities.h"

// Room tests rest on crossing selections: StackedRoomsFree turns a stack of rooms into one box,
// and CountCrossing asks the host what crosses it and lets the caller's predicate decide which
// entities count. RowsHiddenForRoomSearch brackets such searches, hiding rows on construction and
// showing them again on destruction, so it has to outlive the searches it serves.
int CountCrossing(const AcGePoint3d& corner1, const AcGePoint3d& corner2,
                  const std::function<bool(AcDbObjectId)>& counts) {
    ads_point a = {corner1.x, corner1.y, corner1.z}, b = {corner2.x, corner2.y, corner2.z};
    ads_name set;
    if (acedSSGet(L"C", a, b, nullptr, set) != RTNORM) return 0;
    int32_t length = 0;
    acedSSLength(set, &length);
    int found = 0;
    for (int32_t i = 0; i < length; ++i) {
        ads_name name;
        AcDbObjectId id;
        // A member whose name or id can't be had is passed over rather than ending the count.
        if (acedSSName(set, i, name) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk) continue;
        if (counts(id)) ++found;
    }
    acedSSFree(set);
    return found;
}

bool StackedRoomsFree(const AcGePoint3d& cursor, double w, double h, int count,
                      const std::function<bool(AcDbObjectId)>& counts) {
    // The margin covers the rounding of a cursor moved row by row instead of at once.
    constexpr double kMargin = 1e-7;
    // With cursor.x 500, w 180 and h 7 the box runs from 327 to 493. When w is less than 2h the
    // two bounds change places, hence the min and max.
    const double left = std::min(cursor.x - w + h, cursor.x - h), right = std::max(cursor.x - w + h, cursor.x - h);
    const AcGePoint3d low(left - kMargin, cursor.y - kMargin, cursor.z);
    // For three rows of height 7 the top lies 2 * 7 + 10.5 = 24.5 above the cursor, plus the
    // margin.
    const AcGePoint3d high(right + kMargin, cursor.y + (count - 1) * h + 1.5 * h + kMargin, cursor.z);
    return CountCrossing(low, high, counts) == 0;
}

bool CarriesXData(AcDbObjectId id, const wchar_t* app) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return false;
    resbuf* data = object->xData(app);
    object->close();
    if (!data) return false;
    // The chain xData returns belongs to the caller, so it is released once its presence is known.
    acutRelRb(data);
    return true;
}

RowsHiddenForRoomSearch::RowsHiddenForRoomSearch(const AcDbObjectIdArray& rows) {
    // The shown rows by the point they stand at; those that stand alone stay shown.
    std::map<std::tuple<double, double, double>, AcDbObjectIdArray> byPoint;
    for (int i = 0; i < rows.length(); ++i) {
        AcDbEntity* row = nullptr;
        if (acdbOpenObject(row, rows[i], AcDb::kForRead) != Acad::eOk) continue;
        if (row->visibility() == AcDb::kVisible) {
            const CZRVDimEntity* annotation = CZRVDimEntity::cast(row);
            // An entity that is no annotation is filed under the origin, together with others of
            // its sort.
            const AcGePoint3d at = annotation ? annotation->GetPosition() : AcGePoint3d::kOrigin;
            byPoint[{at.x, at.y, at.z}].append(rows[i]);
        }
        row->close();
    }
    // Points are compared exactly, so only rows at identical coordinates form a group.
    for (const auto& [point, waiting] : byPoint)
        if (waiting.length() > 1) hidden_.append(waiting);
    SetRowsVisible(hidden_, false);
}

// Rows that were invisible beforehand never entered hidden_, so they stay invisible here.
RowsHiddenForRoomSearch::~RowsHiddenForRoomSearch() { SetRowsVisible(hidden_, true); }
