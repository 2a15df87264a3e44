// Small jobs on finished parts lists: showing or hiding every row, checking a frame's
// list against its balloons, summing the total weights of a window of rows for the
// title block or the clipboard, and writing a frame's summed weight into its title
// block after an edit.
#pragma once

#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "mfc/cstring.h"

// C:ZrvVHMXBXSYC: "H" hides, "S" shows every row of model space. RTNORM, or RTNONE
// when the prompt is not answered with a keyword.
int ZrvVHMXBXSYC();
// C:ZrvVHJCXHMXB: tidies the rows of the picked frame (all of model space without a
// frame) and says how many duplicate rows went. RTNORM, or the frame pick's status.
int ZrvVHJCXHMXB();
// C:ZrvVHHZZL: sums the "[总重]" cells of the rows in a crossing window and shows the
// total-weight dialog for the frame (the only one, or a picked one). RTNORM, or the
// status of a corner or of the selection.
int ZrvVHHZZL();
// Writes the summed weight of the rows in the frame of the balloon or row into the
// frame's "重量" field and prints it. RTNORM, or the status of the frame search.
int UpdateTitleBlockTotalWeight(AcDbObjectId object);
// Every frame of the drawing (INSERTs with "qdn_tk_data"); empty when the selection fails.
AcDbObjectIdArray CollectFrameInsertIds();
// The weight text: CalWeightBit of [DimDoRev] decimals when it reads as 0 or more,
// else eight.
CString FormatTotalWeight(double weight);
// The sum of the "[总重]" cells that read as numbers (an empty cell counts 0) over the
// rows of the list that load as rows.
double SumRowWeights(const AcDbObjectIdArray& rows);
