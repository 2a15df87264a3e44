// Measuring the columns of placed rows: each row's key and corners, grouped into columns
// as the annotation entity's lookups group them.
#include "partlist/model/row_segments.h"

#include <vector>

#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "db/db.h"

namespace {

// Display order when set, else the number; a negative value becomes a large key.
unsigned OrderKey(const CZRVDimEntity* row) {
    PropertyValueRecord show, number;
    if (row->FindProperty(L"iShow", show) && show.shortValue != 0) return static_cast<unsigned>(show.shortValue);
    if (row->FindProperty(L"iDoRev", number)) return static_cast<unsigned>(number.shortValue);
    return 0;
}

}  // namespace

void CollectRowSegmentPoints(AcDbObjectIdArray rows, AcGePoint3dArray& starts, AcGePoint3dArray& ends) {
    std::vector<RowCorners> read;
    for (int i = 0; i < rows.length(); ++i) {
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, rows[i], AcDb::kForRead) != Acad::eOk) continue;
        TableRowParam p;
        row->GetTableRowParam(p);
        read.push_back({OrderKey(row), p.ptBase1, p.ptBase2});
        row->close();
    }
    GroupRowsIntoColumns(read, starts, ends);
}
