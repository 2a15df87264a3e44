// The typed symbol tables: class registration, DXF table names, anonymous block names.
#include "db/tables/symbol_tables.h"

#include "db/filers/dxf_filer.h"
#include "rx/rx_class.h"
#include "win/case_fold.h"

// Gives each of the nine tables its class registration, its DXF table name and its DXF output
// through one macro, so that they differ only in the macro's arguments. A table's dxfOutFields
// lets the AcDbSymbolTable base write first, then adds the table's own subclass marker unless that
// text is empty, and returns the filer's status. The block table has name resolution besides,
// which turns a request for an anonymous name into a numbered one.
#define HOST_DEFINE_SYMBOL_TABLE(TABLE, DXFNAME, SUBCLASS)                                  \
    ACRX_DXF_DEFINE_MEMBERS(TABLE, AcDbSymbolTable, 0, 0, 0, TABLE, AcDb)                   \
    ACRX_HOST_CLASS_REGISTRATION(TABLE)                                                     \
    const ACHAR* TABLE::hostTableName() const { return DXFNAME; }                           \
    Acad::ErrorStatus TABLE::dxfOutFields(AcDbDxfFiler* filer) const {                      \
        AcDbSymbolTable::dxfOutFields(filer);                                               \
        if (SUBCLASS[0]) filer->writeString(AcDb::kDxfSubclass, SUBCLASS);                  \
        return filer->filerStatus();                                                        \
    }

HOST_DEFINE_SYMBOL_TABLE(AcDbLayerTable, L"LAYER", L"")
HOST_DEFINE_SYMBOL_TABLE(AcDbLinetypeTable, L"LTYPE", L"")
HOST_DEFINE_SYMBOL_TABLE(AcDbTextStyleTable, L"STYLE", L"")
HOST_DEFINE_SYMBOL_TABLE(AcDbDimStyleTable, L"DIMSTYLE", L"AcDbDimStyleTable")
HOST_DEFINE_SYMBOL_TABLE(AcDbUCSTable, L"UCS", L"")
HOST_DEFINE_SYMBOL_TABLE(AcDbViewTable, L"VIEW", L"")
HOST_DEFINE_SYMBOL_TABLE(AcDbViewportTable, L"VPORT", L"")
HOST_DEFINE_SYMBOL_TABLE(AcDbRegAppTable, L"APPID", L"")
HOST_DEFINE_SYMBOL_TABLE(AcDbBlockTable, L"BLOCK_RECORD", L"")

std::wstring AcDbBlockTable::hostResolveName(const std::wstring& name) const {
    // Any other name passes through as it is, so "*U12" keeps its number, while "*u" is taken as a
    // request.
    if (!winEqualNoCase(name, L"*U")) return name;
    // With "*U3" and "*U7" present the highest is 7 and the result is "*U8"; gaps are not filled.
    // With none the highest is 0 and numbering starts at "*U1".
    return L"*U" + std::to_wstring(hostHighestAnonymousNumber(AnonymousBlockKind::Unnamed) + 1);
}

long AcDbBlockTable::hostHighestAnonymousNumber(AnonymousBlockKind kind) const {
    return m_anonymousNumbers.highest(hostRecordIds(), hostRecordListVersion(), hostRecordNamesStamp(), kind);
}
