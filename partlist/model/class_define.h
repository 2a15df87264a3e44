// The balloon class definition CKVDoRevClassDefine: the table definition a class's parts
// list uses and the default texts of its balloons, kept in a ".cls" file of the
// table-standard folder or as a drawing copy (a POINT carrying "_ZRV_REG_XUHAOCLASS"
// extended data). The standard class "<标准>" lives in "标准.cls".
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

inline constexpr const wchar_t* kClassDefineApp = L"_ZRV_REG_XUHAOCLASS";

class CKVDoRevClassDefine {
public:
    virtual ~CKVDoRevClassDefine() = default;

    CString sClassName;
    CString sTableName;
    CString sDimUpExpress;
    CString sDimDownExpress;
    CString sDimUpHeadDefault;
    CString sDimUpLastDefault;
    CString sDimDownHeadDefault;
    CString sDimDownLastDefault;
    CString sHandle;

    // The first complete drawing copy of the name, else the ".cls" file (only its
    // non-empty TableName, DimUpHeadDefault and DimUpLastDefault). RTNORM or RTNONE; a
    // name that would leave the table-standard folder reads no file.
    int Load(CString name);
    int SaveToDrawing();
    int UpdateDrawing();
    int EraseFromDrawing();
    int FindPoint(CString name, CString& handle) const;
};

// "<标准>" first, then the title of every other ".cls" file of the table-standard folder.
int ListClassDefines(CStringArray& names, CStringArray& paths);
// The eight keys of section ClassDefine in order: the class and table names, the default
// prefix and suffix (DimUpHeadDefault, DimUpLastDefault), the four others empty.
void WriteClassFile(const CString& path, const CString& className, const CString& tableName, const CString& prefix,
                    const CString& suffix);
// The standard class: ClassName and TableName "<标准>", the others empty.
void WriteDefaultClassFile(CString path);
