// The eighteen kind names of the annotation entity and the per-kind routines the entity
// dispatches to. A kind name is matched without regard to letter case. An entry with null
// routines is treated as an unlisted kind whose DXF groups are kept as read.
#pragma once

#include "db/db.h"
#include "ge/ge_arrays.h"
#include "mfc/cstring.h"

class CZRVDimEntity;
class DimDrawContext;

struct DimKind {
    const wchar_t* name;  // upper-case form, as DXF writes it
    const wchar_t* word;  // the kind word of its routines and parameter block
    int endSnapPoints;    // how many of its base points (ptBase0 on) the end-point snap offers
    bool filesLinks;      // balloons and rows file their linked ids
    void (CZRVDimEntity::*readList)();
    void (CZRVDimEntity::*writeList)();
    void (CZRVDimEntity::*draw)(DimDrawContext&) const;
    void (CZRVDimEntity::*dxfOut)(AcDbDxfFiler*) const;
    void (CZRVDimEntity::*dxfIn)(AcDbDxfFiler*);
    void (CZRVDimEntity::*basePoints)(AcGePoint3dArray&) const;
    // The refill of a world draw when it must not rewrite the list (null: readList).
    void (CZRVDimEntity::*drawRefill)() = nullptr;
    // The kind's own check that its sizes can be drawn (null: any finite size can).
    bool (CZRVDimEntity::*sizesSound)() const = nullptr;

    bool IsBuilt() const { return readList != nullptr; }
};

inline constexpr const wchar_t* kDoRevKind = L"_ZRV_REG_DOREV";
inline constexpr const wchar_t* kYinXianKind = L"_ZRV_REG_YINXIAN";
inline constexpr const wchar_t* kTableRowKind = L"_ZRV_REG_TABLEROW";
inline constexpr const wchar_t* kStandardClass = L"<标准>";
// The class a stored class name (the sClassName of a balloon or row) stands for: an empty
// or "NULL" name is the standard class, any other name itself.
CString ListClassName(const CString& stored);

// The entry of the kind name (any letter case) among the eighteen, or null.
const DimKind* FindDimKind(const CString& name);
// The same, but only when the kind's routines are built.
const DimKind* FindBuiltDimKind(const CString& name);
