// Symbol-table walks and lookups through acdbTblNext and acdbTblSearch.
#include "draftlib/table_queries.h"

#include "db/entlist/entity_lists.h"
#include "draftlib/resbuf_chain.h"

namespace {

// Calls `visit` with each record of the table, from its start.
template <class Visit>
void walkTable(const wchar_t* table, Visit visit) {
    for (resbuf* record = acdbTblNext(table, 1); record; record = acdbTblNext(table, 0)) {
        visit(record);
        acutRelRb(record);
    }
}

void tableNames(const wchar_t* table, CStringArray& names) {
    names.RemoveAll();
    walkTable(table, [&](resbuf* record) {
        CString name;
        GetResbufString(record, 2, name);
        if (!name.IsEmpty()) names.Add(name);
    });
}

}  // namespace

void GetTextStyleNames(CStringArray& names) { tableNames(L"STYLE", names); }

void GetLayerNames(CStringArray& names) { tableNames(L"LAYER", names); }

void GetBlockNames(CStringArray& names) { tableNames(L"BLOCK", names); }

void GetLinetypeNames(CStringArray& names, CStringArray& descriptions) {
    names.RemoveAll();
    descriptions.RemoveAll();
    walkTable(L"LTYPE", [&](resbuf* record) {
        CString name, description;
        GetResbufString(record, 2, name);
        if (name.IsEmpty()) return;
        GetResbufString(record, 3, description);
        names.Add(name);
        descriptions.Add(description);
    });
}

bool IsLayerOff(CString layer) {
    resbuf* record = acdbTblSearch(L"LAYER", layer, 0);
    if (!record) return false;
    int colour = 0;
    bool off = GetResbufShort(record, 62, colour) && colour < 0;
    acutRelRb(record);
    return off;
}

bool IsLayerFrozen(CString layer) {
    resbuf* record = acdbTblSearch(L"LAYER", layer, 0);
    if (!record) return false;
    int flags = 0;
    bool frozen = GetResbufShort(record, 70, flags) && (flags & 1) != 0;
    acutRelRb(record);
    return frozen;
}

void RegisterAppName(CString appName) {
    resbuf* record = acdbTblSearch(L"APPID", appName, 0);
    if (record) {
        acutRelRb(record);
        return;
    }
    acdbRegApp(appName);
}
