// Sparse rows of cell texts.
#include "spreadsheet/sheet_rows.h"

#include <algorithm>

namespace {

// A static text, because the callers return references to it that must outlive the call.
const std::wstring& NoText() {
    static const std::wstring empty;
    return empty;
}

}  // namespace

// The binary search relies on m_cells being sorted by column, which push_back and set both keep
// up. A column past the row's end simply finds no cell.
const std::wstring& SheetRow::operator[](size_t column) const {
    auto cell = std::lower_bound(m_cells.begin(), m_cells.end(), column,
                                 [](const SheetCell& c, size_t wanted) { return c.column < wanted; });
    return cell != m_cells.end() && cell->column == column ? *cell->text : NoText();
}

// An empty text stores no cell but still widens the row: "a", "", "b" gives cells at columns 0 and
// 2 and a size of 3.
void SheetRow::push_back(std::wstring text) {
    const size_t column = m_width;
    if (!text.empty()) m_cells.push_back({column, std::make_shared<const std::wstring>(std::move(text))});
    m_width = column + 1;
}

void SheetRow::set(size_t column, SheetText text) {
    const bool holdsText = text && !text->empty();
    // Texts set in rising column order are appended without a search; other cases look up the
    // place, so that the cells stay sorted.
    if (holdsText && (m_cells.empty() || m_cells.back().column < column)) {
        m_cells.push_back({column, std::move(text)});
    } else {
        auto cell = std::lower_bound(m_cells.begin(), m_cells.end(), column,
                                     [](const SheetCell& c, size_t wanted) { return c.column < wanted; });
        const bool present = cell != m_cells.end() && cell->column == column;
        if (holdsText && present) cell->text = std::move(text);
        else if (holdsText) m_cells.insert(cell, {column, std::move(text)});
        else if (present) m_cells.erase(cell);
    }
    // On an empty row, setting column 4 gives size 5; clearing it again removes the cell and
    // leaves the size at 5.
    if (holdsText) m_width = std::max(m_width, column + 1);
}

const std::wstring& SheetRow::const_iterator::operator*() const {
    const auto& cells = m_row->m_cells;
    return m_cell < cells.size() && cells[m_cell].column == m_column ? *cells[m_cell].text : NoText();
}

SheetRow::const_iterator& SheetRow::const_iterator::operator++() {
    const auto& cells = m_row->m_cells;
    // The cell index advances only when its column has been passed. With cells at 0 and 3 it waits
    // on the second cell through columns 1 and 2.
    if (m_cell < cells.size() && cells[m_cell].column == m_column) ++m_cell;
    ++m_column;
    return *this;
}

// Rows of different size differ even when their cells are the same, for example after push_back of
// an empty text. Texts are compared by content, not by shared pointer.
bool SheetRow::operator==(const SheetRow& other) const {
    return m_width == other.m_width &&
           std::equal(m_cells.begin(), m_cells.end(), other.m_cells.begin(), other.m_cells.end(),
                      [](const SheetCell& a, const SheetCell& b) { return a.column == b.column && *a.text == *b.text; });
}
