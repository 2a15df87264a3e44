// The plain form in which spreadsheets pass through the suite: a sheet as rows of cell
// texts, row 0 first, each row from column A. Rows may differ in length; a missing
// cell and an empty text are the same thing.
//
// A row keeps only the cells that hold a text, each with its column, so that a row
// with one cell in the sheet's last column costs one cell, not sixteen thousand; a
// text that many cells hold (a workbook's shared string) is held once and shared by
// them. Read by column like a vector of texts (size() is one past the last column,
// row[c] is "" for a missing cell), or cell by cell through cells().
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using SheetText = std::shared_ptr<const std::wstring>;

struct SheetCell {
    size_t column = 0;
    SheetText text;  // never empty
};

class SheetRow {
public:
    SheetRow() = default;
    // The texts from column A on.
    SheetRow(std::initializer_list<std::wstring> texts) {
        for (const std::wstring& text : texts) push_back(text);
    }

    // One past the last column: the last cell with a text, or as far as push_back went.
    size_t size() const { return m_width; }
    bool empty() const { return m_width == 0; }
    // The text in a column; "" for a missing cell.
    const std::wstring& operator[](size_t column) const;
    const std::wstring& back() const { return (*this)[m_width - 1]; }
    // The cells that hold a text, by column.
    const std::vector<SheetCell>& cells() const { return m_cells; }

    // Appends a cell after the last column.
    void push_back(std::wstring text);
    // Puts a text in a column, in place of the one there; an empty text or none clears
    // the cell (the row's size stays). Cheapest in column order.
    void set(size_t column, SheetText text);

    // Every column's text in turn, missing cells as "".
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::wstring;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::wstring*;
        using reference = const std::wstring&;
        const_iterator() = default;
        const_iterator(const SheetRow* row, size_t column, size_t cell) : m_row(row), m_column(column), m_cell(cell) {}
        reference operator*() const;
        const_iterator& operator++();
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return m_column == other.m_column; }

    private:
        const SheetRow* m_row = nullptr;
        size_t m_column = 0;
        size_t m_cell = 0;  // the first cell at or after m_column
    };
    const_iterator begin() const { return {this, 0, 0}; }
    const_iterator end() const { return {this, m_width, m_cells.size()}; }

    bool operator==(const SheetRow& other) const;

private:
    std::vector<SheetCell> m_cells;
    size_t m_width = 0;
};

using SheetRows = std::vector<SheetRow>;
