// Rows read for the editor's grid, read again only when they changed.
#include "partlist/tables/read_rows.h"

#include "db/db.h"

namespace {

bool ReadStamp(AcDbObjectId id, uint64_t& stamp) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return false;
    stamp = object->hostStateStamp();
    object->close();
    return true;
}

}  // namespace

const RowAsRead* ReadRows::Unchanged(AcDbObjectId id) const {
    uint64_t stamp = 0;
    const auto found = m_read.find(id);
    return found != m_read.end() && ReadStamp(id, stamp) && stamp == found->second.stamp ? &found->second : nullptr;
}

bool ReadRows::Read(AcDbObjectId id, const CStringArray& fields, const RowAsRead*& read) {
    uint64_t stamp = 0;
    const auto found = m_read.find(id);
    if (found != m_read.end() && ReadStamp(id, stamp) && stamp == found->second.stamp) {
        read = &found->second;
        return true;
    }
    CKVDoRevTableRow record;
    if (record.LoadFromId(id) != RTNORM) {
        m_read.erase(id);
        return false;
    }
    RowAsRead& kept = m_read[id];
    kept.className = record.sClassName;
    kept.rowType = record.iRowType;
    kept.number = record.iDoRev;
    kept.order = record.iShow;
    kept.rowHeight = record.dRowHeight;
    kept.values.clear();
    kept.cellsWriteBack = true;
    for (int l = 0; l < fields.GetSize(); ++l) {
        CString value = record.GetCellValue(fields[l]);
        if (value.IsEmpty()) kept.cellsWriteBack = false;  // no such cell, or an empty value
        if (value.CompareNoCase(L"NULL") == 0) {
            if (value != L"NULL") kept.cellsWriteBack = false;  // written back in capitals
            value.Empty();
        }
        kept.values.push_back(value);
    }
    kept.record = record;
    // Taken after the read: a row read through a write open has a new stamp.
    if (!ReadStamp(id, kept.stamp)) {
        m_read.erase(id);
        return false;
    }
    read = &kept;
    return true;
}
