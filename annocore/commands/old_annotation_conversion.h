// "C:CoverKV2006" / "CoverKV2006_LSP" (ConvertOldAnnotations): turns the part-number
// balloons and parts-list rows of earlier releases (AcDbDoRevV2, AcDbDoRev, AcDbMXBLineV2,
// AcDbMXBLine) in model space into current balloons and rows, links the new balloons and
// rows by part number, writes the drawing's balloon-class and table-definition points
// from the first row, erases what it converted and prints a summary. Blocks that the old
// entities or the drawing's style records do not fill keep the start values of balloon
// and row placement.
#pragma once

#include "annocore/entity/parameter_blocks.h"
#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/ge_arrays.h"
#include "mfc/collections.h"

// The old balloons and rows of model space in database order, with each row's number.
void CollectOldDoRevAndRows(AcDbObjectIdArray& balloons, AcDbObjectIdArray& rows, CUIntArray& rowNumbers);
// The row block of an old row, with the titles of its style's columns and, per converted
// column, its field, width and alignment. 1 for a row of either format, else 0.
int ConvertOldTableRow(AcDbObjectId row, TableRowParam& p, CStringArray& titles, CStringArray& fields,
                       AcGeDoubleArray& widths, CUIntArray& alignments);
// The balloon block of an old balloon and the number of each entry. 1 for a balloon of
// either format, else 0.
int ConvertOldDoRev(AcDbObjectId balloon, DoRevParam& p, CUIntArray& numbers);
// The command: RTNONE when model space holds no old balloon and no old row, else RTNORM.
int ConvertOldAnnotations();
