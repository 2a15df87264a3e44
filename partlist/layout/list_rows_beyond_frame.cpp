// Reading the rows of one class of a frame's parts list.
#include "partlist/layout/list_rows_beyond_frame.h"

#include <algorithm>
#include <vector>

#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/frame_list_rule.h"
#include "db/db.h"

namespace {

// Gathers one class's rows from a frame's list and puts them in display order. ReadClassList
// visits the rows into ListRow records and sorts them, CollectClassList splits the records into
// parallel arrays, and CollectClassListRows keeps only the ids. The column query does not use this
// path and goes straight to the frame-list rule.
struct ListRow {
    AcDbObjectId id;
    unsigned number, order;
    AcGePoint3d position;
};

// The class list's rows sorted by display order, rows of equal order in stored order.
std::vector<ListRow> ReadClassList(const CString& className, const AcGePoint3d& windowMin,
                                   const AcGePoint3d& windowMax) {
    std::vector<ListRow> rows;
    VisitFrameListRows(windowMin, windowMax, &className, [&](CZRVDimEntity* e) {
        PropertyValueRecord number, show;
        e->FindProperty(L"iDoRev", number);
        e->FindProperty(L"iShow", show);
        // A display order of 0 means none was set: number 7 with order 0 sorts as 7, with order 3
        // as 3.
        const int order = show.shortValue != 0 ? show.shortValue : number.shortValue;
        rows.push_back({e->objectId(), static_cast<unsigned>(number.shortValue), static_cast<unsigned>(order),
                        e->GetPosition()});
    });
    const auto byOrder = [](const ListRow& a, const ListRow& b) { return a.order < b.order; };
    // The sort must be stable, as a plain one could swap rows of equal order. Rows visited in
    // order already are not sorted again.
    if (!std::is_sorted(rows.begin(), rows.end(), byOrder)) std::stable_sort(rows.begin(), rows.end(), byOrder);
    return rows;
}

}  // namespace

ClassListRows CollectClassList(const CString& className, const AcGePoint3d& windowMin, const AcGePoint3d& windowMax) {
    ClassListRows list;
    for (const ListRow& row : ReadClassList(className, windowMin, windowMax)) {
        // The four arrays grow together, so one index means the same row in each.
        list.ids.append(row.id);
        list.numbers.Add(row.number);
        list.orders.Add(row.order);
        list.positions.append(row.position);
    }
    return list;
}

AcDbObjectIdArray CollectClassListRows(const CString& className, const AcGePoint3d& windowMin,
                                       const AcGePoint3d& windowMax) {
    return CollectClassList(className, windowMin, windowMax).ids;
}

void CollectClassListColumns(const CString& className, const AcGePoint3d& windowMin, const AcGePoint3d& windowMax,
                             AcGePoint3dArray& bottoms, AcGePoint3dArray& tops, AcDbObjectIdArray& ids) {
    CollectFrameListColumns(className, windowMin, windowMax, bottoms, tops, ids);
}
