// Closing up parts lists and part numbers after a row or a balloon went away: laying the
// rows of a table out again without gaps, restacking one column, giving a row a new
// number, and moving the numbers of a balloon class above a start by a delta in its
// balloons and rows. Each changes the drawing and opens one entity at a time (a balloon
// stays open while its linked rows are renumbered).
#pragma once

#include "annocore/entity/parameter_blocks.h"
#include "db/db.h"
#include "db/db_arrays.h"
#include "ge/ge_arrays.h"
#include "mfc/cstring.h"

// True when a row of that flag belongs to a table growing downward: a second character
// other than "0".
bool TableGrowsDownward(const CString& flag);
// Where the rows of a table go, one after another, as CloseTableRowGap lays them out: from
// the first column's bottom (its top for a table growing downward), each row the width
// given and its own height (ptBase0 to ptBase3), on into the next column past a column's
// extent; the arrays must hold one pair per column, at least one.
class TableRowStacking {
public:
    TableRowStacking(const AcGePoint3dArray& bottoms, const AcGePoint3dArray& tops, double width, bool downward);
    // The insertion point of the next row (of the height its block's corners give).
    AcGePoint3d Next(const TableRowParam& row);
    AcGePoint3d Next(double height);

private:
    const AcGePoint3dArray& m_bottoms;
    const AcGePoint3dArray& m_tops;
    double m_width;
    bool m_downward;
    int m_column = 0;
    AcGePoint3d m_at;
};
// Lays the rows out again in the given order into the columns bounded by `bottoms` and
// `tops` (one pair per column, as CollectTableRowsInWindow gives them); every row takes
// the first row's width, each its own height; rows beyond the last column's extent stay
// in the last column. Nothing happens without ids, with empty or unequal column arrays
// or when the first row is narrower than 1e-6.
void CloseTableRowGap(AcDbObjectIdArray ids, AcGePoint3dArray bottoms, AcGePoint3dArray tops);
// Restacks from `start` the rows (any class) whose x lies within 1 of the reference's
// and which lie more than 1 beyond the start: above it for direction 0, below it for 1.
// Nearest to the reference first; each step is the row's dRowHeight when it has one.
void ShiftTableRows(const AcGePoint3d& reference, const AcGePoint3d& start, int direction);
// The row's iDoRev becomes the number, and so does the value of its first number cell
// ("序号" or "[序号]") whose value is not empty.
void UpdateTableRowNumber(AcDbObjectId rowId, int number);
// In the frame holding the point (nothing with two or more frames and none holding it),
// every number above `start` of the balloons of the class (but those in `leaveAlone`)
// moves by `delta`, and their linked rows take the new numbers; then the rows of the
// class above `start` that no balloon reached move by `delta` from their own number.
void ShiftDoRevNumbers(AcGePoint3d point, CString className, int start, int delta, AcDbObjectIdArray leaveAlone);
