// The drawing frames of the working drawing: block references carrying the XData
// "qdn_tk_data", with their handles and extents, and each sheet's drawing number from
// the title data "qdn_title_table_data" on the same reference.
#pragma once

#include "db/db_arrays.h"
#include "ge/ge_arrays.h"
#include "mfc/collections.h"

// The frames found by selecting the whole drawing (model space and every layout) for
// INSERTs with XData of "qdn_tk_data"; empty when there are none.
AcDbObjectIdArray SelectFrameReferences();
// Each clears the three lists and fills them in step: the frame's handle text and the
// lower and upper corners of its geometric extents; the result is the number of frames.
// With IgnoreBorder=1 (section DimDoRev of ZRVKavel.ini in the user-data folder) they
// find no frames.
int CollectFrames(CStringArray& handles, AcGePoint3dArray& minimums, AcGePoint3dArray& maximums);
// The same for the frames of model space only, walked in drawing order.
int CollectModelSpaceFrames(CStringArray& handles, AcGePoint3dArray& minimums, AcGePoint3dArray& maximums);
// Reads what changed in model space's frames since the last call, and the extents of new
// or changed ones, so that the next CollectModelSpaceFrames finds them read; unless
// `mayReadWhole`, nothing before the frames of the working drawing were first collected.
void CatchUpModelSpaceFrames(bool mayReadWhole = true);
// As CollectFrames without the IgnoreBorder switch, and for every frame that carries
// title data one drawing number appended to `numbers` (not cleared): the value of the
// first title item, in item order, whose name is one of the names of MarkNameBorder
// (section Publish of ZRVKavel.ini in the support folder, "|"-separated, default
// "图样代号") and whose value is not empty; "" when no item matches.
int CollectFramesWithNumbers(CStringArray& handles, AcGePoint3dArray& minimums, AcGePoint3dArray& maximums,
                             CStringArray& numbers);
