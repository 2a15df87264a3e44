// What the parts-list editor's grid last read of each row: the row's class, its kind and
// its cells' values for the grid's column fields, with the row's state stamp. A row
// whose stamp is still that has not changed since (equal stamps, equal state), and is
// shown again without being read. Stamps are unique to a state in any drawing, so one
// store serves every opening of the editor in the process (KeptReadRows).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "db/db_object_id.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

// The state stamp of an object that opens for read; false when it does not.
bool ReadStateStamp(AcDbObjectId id, uint64_t& stamp);

struct RowAsRead {
    CString className;
    int rowType = 0;
    int number = 0;  // iDoRev
    int order = 0;   // iShow
    double rowHeight = 0.0;
    std::vector<CString> values;  // per column field, "NULL" read as empty
    // Whether each field's cell is there with a value that is not empty: then the value
    // shown, written back as the grid writes a cell (empty as "NULL"), is the value read.
    bool cellsWriteBack = true;
    uint64_t stamp = 0;  // the row's state stamp when it was read
};

class ReadRows {
public:
    // The row as it stands, read now or as last read when it has not changed since; false
    // when it is not a row that reads. Rows read with other column fields are read anew.
    bool Read(AcDbObjectId row, const CStringArray& fields, const RowAsRead*& read);
    // The row as last read when it has not changed since, else null.
    const RowAsRead* Unchanged(AcDbObjectId row) const;
    // A fill of the grid begins: when far more rows are kept than the last fill met, those
    // it did not meet are forgotten.
    void StartFill();
    void Clear() { m_read.clear(); }

private:
    struct Kept {
        RowAsRead row;
        uint64_t fill = 0;  // the last fill that met it
    };
    // Other column fields: the rows read with the fields before are forgotten.
    void TakeFields(const CStringArray& fields);
    static void TakeValue(RowAsRead& row, CString value);
    static bool ReadInPlace(AcDbObjectId id, const std::vector<std::wstring>& foldedFields, RowAsRead& row);
    static bool ReadAsRecord(AcDbObjectId id, const CStringArray& fields, RowAsRead& row);
    void Meet(Kept& kept);
    std::unordered_map<AcDbObjectId, Kept> m_read;
    std::vector<CString> m_fields;  // the column fields the rows were read with
    std::vector<std::wstring> m_foldedFields;  // the same, folded (FoldedFieldName)
    uint64_t m_fill = 0;
    size_t m_metInFill = 0, m_metInLastFill = 0;
};

// The rows read by every opening of the editor in this process.
ReadRows& KeptReadRows();
