#include "partlist/extraction/table_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "partlist/extraction/table_text_cleanup.h"

namespace {

constexpr double kLevel = 0.001;
constexpr double kSameBoundary = 0.0001;

// A coordinate as it is kept: written with six decimals and read back.
double Kept(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return std::strtod(text, nullptr);
}

// The index i with boundaries[i - 1] < value < boundaries[i] in an ascending list; 0
// when the value lies outside or on a boundary.
size_t OpenIntervalOf(const std::vector<double>& boundaries, double value) {
    const auto above = std::upper_bound(boundaries.begin(), boundaries.end(), value);
    if (above == boundaries.begin() || above == boundaries.end()) return 0;
    if (*(above - 1) == value) return 0;
    return static_cast<size_t>(above - boundaries.begin());
}

}  // namespace

void TableBoundaries::AddLine(const AcGePoint3d& start, const AcGePoint3d& end) {
    if (std::abs(start.y - end.y) < kLevel) ys.push_back(Kept(start.y));
    if (std::abs(start.x - end.x) < kLevel) xs.push_back(Kept(start.x));
}

void TableBoundaries::SortAndMerge() {
    if (xs.size() <= 1) return;
    SortUniqueCoordinates(xs);
    SortUniqueCoordinates(ys);
}

// Dropping the first of a close pair never brings two other neighbours closer than they
// were: the one before was far enough from the dropped one, and the kept one lies above
// it. So one scan from the start gives what rescanning after every drop gives.
void SortUniqueCoordinates(std::vector<double>& coordinates) {
    std::sort(coordinates.begin(), coordinates.end());
    std::vector<double> kept;
    kept.reserve(coordinates.size());
    for (size_t i = 0; i < coordinates.size(); ++i)
        if (i + 1 == coordinates.size() || coordinates[i + 1] - coordinates[i] >= kSameBoundary)
            kept.push_back(coordinates[i]);
    coordinates.swap(kept);
}

TableGridCheck CheckTableGrid(const TableBoundaries& boundaries) {
    const int columns = boundaries.ColumnCount(), rows = boundaries.RowCount();
    if (columns > kMaxTableLines || rows > kMaxTableLines) return TableGridCheck::TooManyLines;
    if (columns < 1 || rows < 1) return TableGridCheck::Irregular;
    return TableGridCheck::Ok;
}

// Each text finds its cell by a search in the boundaries, and cells collect their texts
// in the order given: the same texts as testing every text against every cell.
void ReadTableRows(const TableBoundaries& boundaries, const std::vector<TableTextItem>& texts, CStringArray& rows) {
    rows.RemoveAll();
    const size_t columns = boundaries.xs.size() - 1, rowCount = boundaries.ys.size() - 1;
    std::vector<CString> cells(rowCount * columns);
    for (const TableTextItem& item : texts) {
        const size_t c = OpenIntervalOf(boundaries.xs, item.at.x);
        // Row r (from 1, top first) lies between y boundaries rowCount - r and rowCount - r + 1.
        const size_t fromBottom = OpenIntervalOf(boundaries.ys, item.at.y);
        if (c == 0 || fromBottom == 0) continue;
        const size_t r = rowCount - fromBottom + 1;
        cells[(r - 1) * columns + (c - 1)] +=
            item.kind == TableTextKind::MText ? CleanMTextString(item.text) : CleanTextString(item.text);
    }
    for (size_t r = 0; r < rowCount; ++r) {
        CString line;
        for (size_t c = 0; c < columns; ++c) {
            line += cells[r * columns + c];
            if (c + 1 < columns) line += L"|";
        }
        line.TrimRight(L'|');
        rows.Add(line);
    }
}
