// Giving balloons and parts-list rows a new drawing scale: their lengths follow the
// scale (points stay), and the rows are then set one above the other again, stack by
// stack; a standard parts list given with its frame is laid out in the frame again.
#pragma once

#include "ads/resbuf.h"
#include "db/db_arrays.h"
#include "ge/ge_arrays.h"

// The balloon's dDistd, dTextHeight and five head sizes, or the row's dRowHeight,
// dTextHeight, dTextDist and dTextOffset, become length / old scale x new scale (an old
// scale below 1e-6 counts as 1), and dDrawingScale the new scale. RTNORM, or RTNONE for
// anything but a balloon or row.
int SetBalloonOrRowScale(const ads_name entity, double scale);

// Rows of one list with their positions, and the unit row height found among them (the
// first row's dRowHeight / dDrawingScale that is not 0).
struct RowsToRestack {
    AcDbObjectIdArray ids;
    AcGePoint3dArray positions;
    double unitHeight = 0;
    // Adds a row (already rescaled) by its id.
    void Add(AcDbObjectId row);
    // Restacks the rows column by column: the rows whose x equals the first's within 1e-6.
    void Restack();
};

// C:ZrvVHXGXHBL: a scale (the drawing scale by default, 1 for 0 or less), then the
// selected balloons and rows (Enter: all of them) get it; the rows are restacked.
int ZrvVHXGXHBL();
// ZrvVHXGXHBL_Lsp (entity name, scale): rescales one balloon or row; a scale of 0 or
// less, or other arguments, does nothing. No value.
int ZrvVHXGXHBL_Lsp();
// ZRV_DimEntity_mxbbi_lsp (selection set, scale [, frame]): rescales the set, restacks
// the rows of other classes and lays the standard rows out in the frame. Nil.
int ZRV_DimEntity_mxbbi_lsp();
