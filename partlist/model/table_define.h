// The parts-list table definition CKVDoRevTableDefine: row and text sizes, colours, text
// styles and columns of one kind of parts list, read from its drawing copy (a POINT
// carrying "_ZRV_REG_TABLEDEFINE" extended data) or from its ".tbl" file in the
// table-standard folder, and written to either. The standard definition "<标准>" lives in
// "标准.tbl", which is written with built-in values whenever it is missing.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

inline constexpr const wchar_t* kStandardName = L"<标准>";
inline constexpr const wchar_t* kTableDefineApp = L"_ZRV_REG_TABLEDEFINE";

class CKVDoRevTableDefine {
public:
    virtual ~CKVDoRevTableDefine() = default;

    CString sTableName;
    int iColumnNums = 0;
    double dScale = 1.0;
    double dRowHeight = 5.5;
    double dTextHeight = 3.5;
    double dBottom = 1.0;
    double dSide = 1.0;
    int iHLColor = 7;
    int iVLColor = 7;
    int iBColor = 1;
    int iTColor = 3;
    int iXColor = 3;
    CString sTStyle = L"standard";
    int iHTColor = 1;
    CString sHTStyle = L"standard";
    int iFlagCell = 0;
    CString sFlag0;
    // The current column: GetColumn fills it, SetColumn and InsertColumn build from it.
    CString sColTitle;
    double dColWidth = 10;
    int iColAlign = 0;
    CString sColField;
    int iColShow = 1;
    CStringArray asColumns;
    CString sHandle;

    // The drawing copy of the name, else the ".tbl" file; RTNORM or RTNONE. sTableName
    // ends as the name given. A name that would leave the table-standard folder ("\",
    // "/", ":" or "..") loads no file.
    int Load(CString name);
    int LoadFromFile(CString name);
    // Replace mode (non-zero): the old copy of the name is erased after the new POINT was
    // appended; RTNORM when it was. Update mode: rewrites the existing copy; RTNONE.
    int SaveToDrawing(int replace);
    int SaveToFile(CString path);
    int FindPoint(CString name, CString& handle) const;
    int UpdateDrawing();
    int EraseFromDrawing();

    int GetColumn(int index);
    // Both answer RTERROR, changing nothing, when the title or the field of the current
    // column holds "|", "{" or "}".
    int SetColumn(int index);
    int InsertColumn(int index);
    int RemoveColumn(int index);
    double GetTotalWidth();

private:
    bool CurrentColumnText(CString& text) const;
};

// The table-standard folder "MingXiBiao" of the user-data folder, without a trailing
// backslash, made when missing, with "标准.tbl" and "标准.cls" written when missing.
CString GetTableStandardFolder();
// Appends the title and path of every file "*.<extension>" of the folder but "标准" (any
// case), as the lists of table and class definitions show them after their standard one.
void AppendDefineFiles(const CString& folder, const wchar_t* extension, CStringArray& names, CStringArray& paths);
// "<标准>" first, then the title of every other ".tbl" file of the folder.
int ListTableDefines(CStringArray& names, CStringArray& paths);
// The default structure; the key TableName holds the name given.
void WriteDefaultTableFile(CString path, CString tableName = kStandardName);
// The ".tbl" file of a table ("<标准>" or an empty name: "标准.tbl"), in the folder;
// empty when the name would leave the folder.
CString TableFilePath(const CString& name);

// Whether a table or class name may become a file name in the table-standard folder.
bool IsSafeStandardFileName(const CString& name);
