// Measuring the columns of placed rows.
#include "partlist/model/row_segments.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "annocore/entity/dim_entity.h"
#include "db/db.h"

namespace {

constexpr double kSameColumn = 1.0;

struct Corners {
    AcGePoint3d start, end;  // lower right, upper right
    unsigned key;
};

// Display order when set, else the number; a negative value becomes a large key.
unsigned OrderKey(const CZRVDimEntity* row) {
    PropertyValueRecord show, number;
    if (row->FindProperty(L"iShow", show) && show.shortValue != 0) return static_cast<unsigned>(show.shortValue);
    if (row->FindProperty(L"iDoRev", number)) return static_cast<unsigned>(number.shortValue);
    return 0;
}

void SortByKey(std::vector<Corners>& items) {
    std::stable_sort(items.begin(), items.end(), [](const Corners& a, const Corners& b) { return a.key < b.key; });
}

}  // namespace

void CollectRowSegmentPoints(AcDbObjectIdArray rows, AcGePoint3dArray& starts, AcGePoint3dArray& ends) {
    starts.setLogicalLength(0);
    ends.setLogicalLength(0);
    std::vector<Corners> read;
    for (int i = 0; i < rows.length(); ++i) {
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, rows[i], AcDb::kForRead) != Acad::eOk) continue;
        TableRowParam p;
        row->GetTableRowParam(p);
        read.push_back({p.ptBase1, p.ptBase2, OrderKey(row)});
        row->close();
    }
    SortByKey(read);
    std::vector<Corners> segments;
    for (const Corners& r : read) {
        auto column = std::find_if(segments.begin(), segments.end(), [&](const Corners& s) {
            return std::fabs(s.start.x - r.start.x) < kSameColumn;
        });
        if (column == segments.end()) {
            segments.push_back(r);
            continue;
        }
        if (column->start.y > r.start.y) {
            column->start = r.start;
            column->key = r.key;
        }
        if (r.end.y > column->end.y) column->end = r.end;
    }
    SortByKey(segments);
    for (const Corners& s : segments) {
        starts.append(s.start);
        ends.append(s.end);
    }
}
