// Conversion of another add-on's parts-list rows: references of the block "PC_MXB_BLOCK"
// whose attributes hold the cell values. The column boundaries, widths and colours come
// from the lines of the first reference's block definition, the titles from its
// attribute tags; each reference becomes a parts-list row. Balloons and rows are then
// linked by part number.
#pragma once

#include <vector>

#include "annocore/entity/parameter_blocks.h"
#include "db/db_object_id.h"
#include "ge/ge_arrays.h"
#include "mfc/cstring.h"
#include "mfc/collections.h"

// The table's structure, with its starting values.
struct THTableStructure {
    int borderColor = 7;
    int vLineColor = 3;
    int hLineColor = 3;
    int textColor = 3;
    double rowHeight = 40.0;
    double textHeight = 23.0;
    double textDistance = 6.0;
    AcDbObjectId textStyle;
    CStringArray titles;
    AcGeDoubleArray widths;
    CUIntArray alignments;
};

// The colour index an entity shows: its own, or its layer's for BYLAYER (256).
int ResolveByLayerColor(AcDbObjectId entity, int colour);
// Every reference of "PC_MXB_BLOCK" in the drawing.
std::vector<AcDbObjectId> CollectTHTableBlocks();
void ReadTHTableStructure(AcDbObjectId reference, THTableStructure& structure);
// One reference as a row (the reference is erased); the null id when it cannot be opened.
AcDbObjectId ConvertTHTableRow(AcDbObjectId reference, int& rowNumber, const CStringArray& titles,
                               const CStringArray& widthTexts, double totalWidth, TableRowParam& row);
// Links every balloon's items to the rows of the same number and fills the items' detail
// from the rows' cells.
void LinkTHDoRevToRows(const std::vector<AcDbObjectId>& balloons, const std::vector<AcDbObjectId>& rows);
// The rows of every "PC_MXB_BLOCK" reference, with the table definition point written;
// none without such a reference.
std::vector<AcDbObjectId> ConvertTHTableRows();
