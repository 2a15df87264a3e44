// The columns in which a frame's layout record stacks the rows of its parts list: with
// segments, each recorded segment, the last one going on beyond its end (where the rows
// past it go); at the default position, the column on the base point, the one on the
// second point and one more a table width further left each. A row laid out in a column
// stands with its right edge on the column's line, from its start on: so a row tells in
// which frame's layout it was laid out even where it stands inside another frame.
#pragma once

#include <vector>

#include "db/db_object_id.h"
#include "ge/point3d.h"

struct TableLayoutColumns {
    struct Column {
        AcGePoint3d start, end;
        bool open = false;  // the last segment, or a default-position column: no end
    };
    std::vector<Column> columns;
    bool downward = false;   // the segments are filled top-down
    bool repeated = false;   // the last column repeats a table width further left each
};

// The columns of the frame's layout record (none for a frame without a usable layout).
TableLayoutColumns ReadTableLayoutColumns(AcDbObjectId frame);

// Whether one of the columns holds a row of the given lower-right corner, height and
// width, and then how far that corner lies from the start of the nearest such column.
bool ColumnHoldingRow(const TableLayoutColumns& layout, const AcGePoint3d& lowerRight, double height, double width,
                      double& distance);
