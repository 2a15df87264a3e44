// What the parts-list editor's grid last read of each row: the row's class, its kind and
// its cells' values for the grid's column fields, with the row's state stamp. A row
// whose stamp is still that has not changed since (equal stamps, equal state), and is
// shown again without being read.
#pragma once

#include <cstdint>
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
    // when it is not a row that reads.
    bool Read(AcDbObjectId row, const CStringArray& fields, const RowAsRead*& read);
    // The row as last read when it has not changed since, else null.
    const RowAsRead* Unchanged(AcDbObjectId row) const;
    // The column fields changed: every row is read anew.
    void Clear() { m_read.clear(); }

private:
    static void TakeValue(RowAsRead& row, CString value);
    static bool ReadInPlace(AcDbObjectId id, const CStringArray& fields, RowAsRead& row);
    static bool ReadAsRecord(AcDbObjectId id, const CStringArray& fields, RowAsRead& row);
    std::unordered_map<AcDbObjectId, RowAsRead> m_read;
};
