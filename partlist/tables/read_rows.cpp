// Rows read for the editor's grid, read again only when they changed.
#include "partlist/tables/read_rows.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "db/db.h"
#include "partlist/model/detail_text.h"
#include "partlist/model/row_entities.h"
#include "partlist/model/table_row_record.h"
#include "win/case_fold.h"

// Supplies the grid with each row's class, numbers and cell values, and reads a row again only
// when its state stamp differs from the kept one. Read compares the column fields, then the stamp,
// then reads the block in place and falls back to loading it as a record; both routes pass their
// values through TakeValue, so they treat empty and "NULL" alike. StartFill has to open a fill so
// that Meet can count its rows, and these counts decide when old entries go. Pointers handed out
// lead into the map and last until their entry is erased or the map is cleared.
bool ReadStateStamp(AcDbObjectId id, uint64_t& stamp) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return false;
    stamp = object->hostStateStamp();
    object->close();
    return true;
}

// A row that no longer opens counts as changed and gives null. The look-up does not mark the row
// as met, so on its own it does not keep the row through a later StartFill.
const RowAsRead* ReadRows::Unchanged(AcDbObjectId id) const {
    uint64_t stamp = 0;
    const auto found = m_read.find(id);
    return found != m_read.end() && ReadStateStamp(id, stamp) && stamp == found->second.row.stamp
               ? &found->second.row
               : nullptr;
}

void ReadRows::Meet(Kept& kept) {
    // Counts a row once per fill, however often it is read. A new entry starts with fill 0, which
    // differs from the numbers in use once StartFill has run.
    if (kept.fill != m_fill) ++m_metInFill;
    kept.fill = m_fill;
}

void ReadRows::StartFill() {
    m_metInLastFill = m_metInFill;
    // The constant keeps small tables from being purged: after a fill that met 100 rows, entries
    // go only when more than 1224 are kept.
    if (m_read.size() > 2 * m_metInLastFill + 1024) {
        for (auto it = m_read.begin(); it != m_read.end();) {
            // m_fill must still be the last fill's number here, so it is raised only after the
            // purge.
            if (it->second.fill != m_fill) it = m_read.erase(it);
            else ++it;
        }
    }
    ++m_fill;
    m_metInFill = 0;
}

void ReadRows::TakeFields(const CStringArray& fields) {
    // Kept values are matched to fields by position alone, so none of them can serve another list
    // of fields.
    m_read.clear();
    m_fields.assign(fields.GetData(), fields.GetData() + fields.GetSize());
    m_foldedFields.clear();
    for (const CString& field : m_fields)
        m_foldedFields.push_back(
            FoldedFieldName(std::wstring_view(field.GetString(), static_cast<size_t>(field.GetLength()))));
}

bool ReadRows::Read(AcDbObjectId id, const CStringArray& fields, const RowAsRead*& read) {
    // The comparison goes by position and exact text, so the same columns in another order also
    // count as other fields.
    const bool sameFields = static_cast<size_t>(fields.GetSize()) == m_fields.size() &&
                            std::equal(m_fields.begin(), m_fields.end(), fields.GetData());
    if (!sameFields) TakeFields(fields);
    uint64_t stamp = 0;
    const auto found = m_read.find(id);
    if (found != m_read.end() && ReadStateStamp(id, stamp) && stamp == found->second.row.stamp) {
        Meet(found->second);
        read = &found->second.row;
        return true;
    }
    RowAsRead row;
    // ReadInPlace returns false before it has written to row, so the record route starts from the
    // defaults.
    if (!ReadInPlace(id, m_foldedFields, row) && !ReadAsRecord(id, fields, row)) {
        // A row that reads neither way is forgotten, so its old values cannot be shown again.
        m_read.erase(id);
        return false;
    }
    // A changed row reuses its entry and with it the fill number, so Meet does not count it twice
    // in one fill.
    Kept& kept = m_read[id];
    kept.row = std::move(row);
    Meet(kept);
    read = &kept.row;
    return true;
}

ReadRows& KeptReadRows() {
    static ReadRows rows;
    return rows;
}

// The flag only goes from true to false, so one such cell settles it for the whole row. "NULL"
// turns empty and keeps the flag, while "null" turns empty and clears it.
void ReadRows::TakeValue(RowAsRead& row, CString value) {
    if (value.IsEmpty()) row.cellsWriteBack = false;  // no such cell, or an empty value
    if (value.GetLength() == 4 && value.CompareNoCase(L"NULL") == 0) {
        if (value != L"NULL") row.cellsWriteBack = false;  // written back in capitals
        value.Empty();
    }
    row.values.push_back(value);
}

// The block read where it stands, the cells as the record cuts them from the detail
// (the value of the first cell of the field's name, between its first two bars). Each
// cell's name is folded once and compared with the fields' folded names.
bool ReadRows::ReadInPlace(AcDbObjectId id, const std::vector<std::wstring>& foldedFields, RowAsRead& row) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
    const TableRowParam* p = RowBlockReadInPlace(entity);
    if (p) {
        row.className = p->sClassName;
        row.rowType = p->iRowType;
        row.number = p->iDoRev;
        row.order = p->iShow;
        row.rowHeight = p->dRowHeight;
        // One pass over the cells: each field takes the first cell of its name.
        const int count = static_cast<int>(foldedFields.size());
        std::vector<CString> values(static_cast<size_t>(count));
        std::vector<bool> matched(static_cast<size_t>(count), false);
        int left = count;
        // A cell's name folded, in place for the usual short names.
        wchar_t shortName[32];
        std::wstring longName;
        ForEachBraceField(p->sColumnDetail.GetString(), p->sColumnDetail.GetLength(),
                          [&](const wchar_t* cell, int length, int) {
                              const wchar_t* bar = std::wmemchr(cell, L'|', static_cast<size_t>(length));
                              // A cell without a bar has no name to compare. Once left reaches 0,
                              // the remaining cells are passed over.
                              if (!bar || left == 0) return;
                              const size_t size = static_cast<size_t>(bar - cell);
                              wchar_t* folded = shortName;
                              if (size > std::size(shortName)) {
                                  longName.resize(size);
                                  folded = longName.data();
                              }
                              for (size_t c = 0; c < size; ++c) folded[c] = winFoldCase(cell[c]);
                              const std::wstring_view name(folded, size);
                              const int rest = length - static_cast<int>(bar - cell) - 1;
                              for (int l = 0; l < count; ++l) {
                                  // There is no break after a match, so two columns with the same
                                  // field name both take the value.
                                  if (matched[static_cast<size_t>(l)] ||
                                      !FoldedFieldNamesMatch(name, foldedFields[static_cast<size_t>(l)]))
                                      continue;
                                  --left;
                                  matched[static_cast<size_t>(l)] = true;
                                  // For the cell "NAME|ABC|x" the length is 10 and the bar is at
                                  // 4, so rest is 5; the next bar ends the value at "ABC". Without
                                  // a second bar the value runs to the cell's end.
                                  const wchar_t* next = std::wmemchr(bar + 1, L'|', static_cast<size_t>(rest));
                                  values[static_cast<size_t>(l)] =
                                      CString(bar + 1, next ? static_cast<int>(next - bar - 1) : rest);
                              }
                          });
        // A field that matched no cell is still empty here, and TakeValue clears cellsWriteBack
        // for it.
        for (CString& value : values) TakeValue(row, std::move(value));
        row.stamp = entity->hostStateStamp();
    }
    // p points into the entity's own data, so everything is copied out before the close;
    // afterwards p is only compared with null.
    entity->close();
    return p != nullptr;
}

bool ReadRows::ReadAsRecord(AcDbObjectId id, const CStringArray& fields, RowAsRead& row) {
    CKVDoRevTableRow record;
    if (record.LoadFromId(id) != RTNORM) return false;
    row.className = record.sClassName;
    row.rowType = record.iRowType;
    row.number = record.iDoRev;
    row.order = record.iShow;
    row.rowHeight = record.dRowHeight;
    for (int l = 0; l < fields.GetSize(); ++l) TakeValue(row, record.GetCellValue(fields[l]));
    // Taken after the read: a row read through a write open has a new stamp.
    return ReadStateStamp(id, row.stamp);
}
