// Small readers of the module's extended data and point lists that no command calls yet:
// the texts that follow a marker item in an entity's extended data, the type test of a
// result-buffer item and the extents of a point list.
#pragma once

#include "ads/resbuf.h"
#include "ge/ge_arrays.h"
#include "mfc/cstring.h"

// Reads all extended data of the entity and finds the first 1070 item whose value is
// 1000; of the items after it the first three 1000 strings go to the first three texts,
// one item is skipped, and the next goes to the fourth (each only when the item there is
// a 1000 string). RTNORM when the marker was found, RTNONE otherwise; the texts start
// empty.
int ReadMarkedXDataStrings(const ads_name entity, CString texts[4]);
// True when the item exists and has that group code.
bool IsResbufOfType(const resbuf* item, int code);
// The smallest and largest x and y of the points (z 0); the first point seeds both. False
// (corners unchanged) for an empty list.
bool GetPointListExtents(const AcGePoint3dArray& points, AcGePoint3d& lowerLeft, AcGePoint3d& upperRight);
