// The three readers share one walk: named-objects dictionary, ZRV_WQXTABLE_DIC, the
// numbered entry; every object opened is closed before returning.
#include "annocore/entity/table_dictionary_readers.h"

#include "db/db.h"
#include "mfc/cstring.h"

namespace {

// Looks up one entry by its formatted name; n = 3 with the TIP format asks for ZRV_WQXTABLE_TIP_3.
// The format goes straight to CString::Format, so it must hold one integer conversion and nothing
// else that takes an argument. n is not range checked: a number without an entry ends as null.
resbuf* ReadNumberedXRecord(const wchar_t* format, int n) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbDictionary* named = nullptr;
    if (!database || database->getNamedObjectsDictionary(named, AcDb::kForRead) != Acad::eOk) return nullptr;
    AcDbDictionary* tables = nullptr;
    if (named->getAt(L"ZRV_WQXTABLE_DIC", tables, AcDb::kForRead) != Acad::eOk) {
        named->close();
        return nullptr;
    }
    named->close();
    CString key;
    key.Format(format, n);
    AcDbObject* entry = nullptr;
    resbuf* copy = nullptr;
    if (tables->getAt(key, entry, AcDb::kForRead) == Acad::eOk) {
        // An entry of another class casts to null and leaves copy null. The chain from rbChain is
        // its own allocation, so it outlives the close below.
        if (auto* xrecord = AcDbXrecord::cast(entry)) copy = xrecord->rbChain();
        entry->close();
    }
    tables->close();
    return copy;
}

}  // namespace

resbuf* ReadTableDictParam(int n) { return ReadNumberedXRecord(L"ZRV_WQXTABLE_PARAM_%d", n); }
resbuf* ReadTableDictStruct(int n) { return ReadNumberedXRecord(L"ZRV_WQXTABLE_STRUCT_%d", n); }
resbuf* ReadTableDictTip(int n) { return ReadNumberedXRecord(L"ZRV_WQXTABLE_TIP_%d", n); }
