// Attribute values fitted into the cells of a table drawing: a value wider than its cell
// is narrowed (its width factor) so that it keeps 1 clear of the cell's walls (in the
// table drawing's units), as the texts of a drawn parameter table are.
#pragma once

#include <vector>

#include "ge/matrix3d.h"

class AcDbAttribute;
class AcDbBlockTableRecord;

// A vertical line of the table drawing, in the drawing's coordinates.
struct CellWall {
    double x = 0, low = 0, high = 0;
};

// The vertical lines and vertical polyline segments of the block definition.
std::vector<CellWall> CellWallsOf(AcDbBlockTableRecord* block);

// The attribute (open for write, placed by the block transform) narrowed to the cell
// around its middle: the nearest walls left and right that span its height. A value that
// fits, or that stands in no cell, keeps its width.
void FitAttributeIntoCell(AcDbAttribute* attribute, const std::vector<CellWall>& walls, const AcGeMatrix3d& transform);
