// c:TTR: a table drawn from a CSV file the user chooses, cells 100 wide and 50 high with
// their texts centred, then dragged into place by the module's insertion jig. The first
// line's number of cells is the table's width: further cells of longer lines are dropped.
#pragma once

#include <string>
#include <vector>

// The cells of the lines (split at ","), each row cut to the first row's length.
std::vector<std::vector<std::wstring>> CsvCells(const std::vector<std::wstring>& lines);

int TTR();
