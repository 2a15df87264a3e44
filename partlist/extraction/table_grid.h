// A table drawn with lines and texts, read into rows of cell texts. Horizontal lines
// give the row boundaries and vertical lines the column boundaries, whatever their
// length; coordinates are kept to six decimals and boundaries closer than 0.0001 are
// one. A cell is the open rectangle between neighbouring boundaries: a text whose
// insertion point lies in it belongs to it (one exactly on a boundary to none), texts
// sharing a cell are joined in the order given, and a row's cells are joined by "|"
// with the empty cells at its end left out.
#pragma once

#include <vector>

#include "ge/point3d.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

// The largest number of rows and of columns a table may have.
inline constexpr int kMaxTableLines = 1000;

// A text of the table: its insertion point (world), its contents and its kind.
enum class TableTextKind { Text, MText, Attribute };
struct TableTextItem {
    AcGePoint3d at;
    CString text;
    TableTextKind kind = TableTextKind::Text;
};

struct TableBoundaries {
    std::vector<double> xs, ys;
    // Adds a line: level within 0.001 gives its start's y, plumb within 0.001 its
    // start's x (a point-like line gives both).
    void AddLine(const AcGePoint3d& start, const AcGePoint3d& end);
    // Sorts both lists and merges neighbours closer than 0.0001 (when there is more than
    // one column boundary).
    void SortAndMerge();
    int ColumnCount() const { return static_cast<int>(xs.size()) - 1; }
    int RowCount() const { return static_cast<int>(ys.size()) - 1; }
};

// Sorts ascending and drops the first of every neighbouring pair closer than 0.0001.
void SortUniqueCoordinates(std::vector<double>& coordinates);

enum class TableGridCheck { Ok, TooManyLines, Irregular };
TableGridCheck CheckTableGrid(const TableBoundaries& boundaries);

// The rows, top first, of a checked grid: each cell's cleaned texts (drawing texts
// first, as given, then those of blocks).
void ReadTableRows(const TableBoundaries& boundaries, const std::vector<TableTextItem>& texts, CStringArray& rows);
