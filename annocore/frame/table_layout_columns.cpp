// The columns of a frame's layout record and the column a row stands in.
#include "annocore/frame/table_layout_columns.h"

#include <algorithm>
#include <cmath>

#include "annocore/frame/table_layout_readers.h"

namespace {

constexpr double kOnLine = 1e-3;  // a row's right edge on a column's line

// How far the row's lower edge lies from the column's span along its line (0 within it):
// from a row height below its lower end to its upper end, an open column going on without
// end in the direction it is filled.
double DistanceAlong(const TableLayoutColumns::Column& column, bool downward, double lower, double height) {
    double low = std::min(column.start.y, column.end.y) - height, high = std::max(column.start.y, column.end.y);
    if (column.open && downward) low = -HUGE_VAL;
    if (column.open && !downward) high = HUGE_VAL;
    if (lower < low - kOnLine) return low - lower;
    if (lower > high + kOnLine) return lower - high;
    return 0;
}

}  // namespace

TableLayoutColumns ReadTableLayoutColumns(AcDbObjectId frame) {
    TableLayoutColumns layout;
    TableLayoutRecord record;
    const int mode = ReadTableLayout(frame, record);
    if (mode == 1) {
        // The first column on the base point, the others from the second point on.
        layout.columns.push_back({record.base, record.base, true});
        layout.columns.push_back({record.second, record.second, true});
        layout.repeated = true;
    } else if (mode == 0) {
        // Filled top-down as the record says, or as the segment layout reads a first
        // segment whose start lies above its end.
        layout.downward = record.direction == 1 || record.starts[0].y > record.ends[0].y;
        for (int i = 0; i < record.starts.length(); ++i)
            layout.columns.push_back({record.starts[i], record.ends[i], i + 1 == record.starts.length()});
    }
    return layout;
}

bool ColumnHoldingRow(const TableLayoutColumns& layout, const AcGePoint3d& lowerRight, double height, double width,
                      double& distance) {
    bool held = false;
    // A row whose lower edge lies within a row height of its column's span stands in it;
    // of several columns the one whose start lies nearest counts (an open column reaches
    // into the columns of the frames above or below).
    const auto consider = [&](const TableLayoutColumns::Column& column, double shift) {
        const AcGePoint3d start = column.start - AcGeVector3d(shift, 0, 0);
        if (std::abs(lowerRight.x - start.x) >= kOnLine) return;
        if (DistanceAlong(column, layout.downward, lowerRight.y, height) > std::max(height, 0.0) + kOnLine) return;
        const double fromStart = lowerRight.distanceTo(start);
        if (!held || fromStart < distance) distance = fromStart;
        held = true;
    };
    for (const TableLayoutColumns::Column& column : layout.columns) consider(column, 0);
    if (layout.repeated && !layout.columns.empty() && width > 1e-6) {
        // The columns a table width further left each of the last one.
        const TableLayoutColumns::Column& last = layout.columns.back();
        const double steps = std::round((last.start.x - lowerRight.x) / width);
        if (steps >= 1) consider(last, steps * width);
    }
    return held;
}
