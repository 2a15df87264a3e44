// Table definitions: the ".tbl" files, the columns and the standard folder. The drawing
// copy is in table_define_drawing.cpp.
#include "partlist/model/table_define.h"

#include <string>

#include "ads/resbuf.h"
#include "draftlib/folder_tree.h"
#include "draftlib/number_text.h"
#include "draftlib/path_text.h"
#include "draftlib/profile_settings.h"
#include "draftlib/string_split.h"
#include "annocore/frame/support_folders.h"
#include "partlist/model/class_define.h"
#include "partlist/model/detail_text.h"
#include "win/file_api.h"
#include "win/file_system.h"

namespace {

constexpr const wchar_t* kDefineSection = L"TableDefine";
constexpr const wchar_t* kColumnSection = L"ColumnDefine";

// Each text is title|width|alignment|field|show, the form GetColumn splits. WriteDefaultTableFile
// writes the count 8 and loops to 8, so a column added here needs both changed. The widths add up
// to 180.
const wchar_t* const kStandardColumns[] = {
    L"序号|8|1|序号|1",  L"代号|40|0|代号|1",  L"名称|44|0|名称|1", L"数量|8|0|数量|1",
    L"材料|38|0|材料|1", L"单重|10|0|单重|1", L"总重|12|0|总重|1", L"备注|20|0|备注|1",
};

bool FileExists(const CString& path) { return PathFileExistsW(path) && !PathIsDirectoryW(path); }

void ReadDouble(const CString& file, const wchar_t* key, double& field, double fallback) {
    // The fallback is stored first and a value found in the file then replaces it, so a structure
    // file may lack any of these keys.
    field = fallback;
    ReadProfileDouble(file, kDefineSection, key, field);
}

void ReadInt(const CString& file, const wchar_t* key, int& field, int fallback) {
    field = fallback;
    ReadProfileInt(file, kDefineSection, key, field);
}

void ReadText(const CString& file, const wchar_t* key, CString& field, const wchar_t* fallback) {
    // Here the fallback comes after the read, on a result other than 0.
    if (ReadProfileString(file, kDefineSection, key, field) != 0) field = fallback;
}

// Text in UTF-8 without a byte-order mark: every byte sequence valid UTF-8 and at least
// one character beyond ASCII. Such a file is read in the ANSI code page, as every
// structure file is, and would give garbled titles.
bool IsUnmarkedUtf8File(const CString& path) {
    std::string bytes;
    // An unreadable file and one with the byte-order mark both count as not unmarked UTF-8.
    if (!winReadFileBytes(path.GetString(), bytes) || bytes.rfind("\xEF\xBB\xBF", 0) == 0) return false;
    bool beyondAscii = false;
    for (size_t i = 0; i < bytes.size();) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        // The lead byte tells how long the sequence is; 0 marks a byte that can't start one. For
        // 标, stored as E6 A0 87, E6 shifted right by 4 is 0xE, so the length is 3; A0 and 87 both
        // pass the continuation test and i moves on by 3.
        const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // Lead bytes C0 and C1 could only encode ASCII in two bytes, which UTF-8 forbids. The last
        // test refuses a sequence cut off by the end of the file and keeps the loop below inside
        // the buffer.
        if (length == 0 || (length == 2 && lead < 0xC2) || i + length > bytes.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        beyondAscii = beyondAscii || length > 1;
        i += length;
    }
    // A purely ASCII file reads the same in either encoding, so it gives false and keeps its
    // columns.
    return beyondAscii;
}

}  // namespace

// The name becomes part of a path in TableFilePath, so separators, the colon and two dots in a row
// are refused: A.1 passes, A..1 doesn't. An empty name passes here too.
bool IsSafeStandardFileName(const CString& name) {
    return name.FindOneOf(L"\\/:") < 0 && name.Find(L"..") < 0;
}

CString GetTableStandardFolder() {
    // The user-data folder the suite's modules share (found from the loaded LISP-tool
    // module, the same folder as the parts-list module's own).
    CString folder = GetUserDataFolder() + L"\\MingXiBiao";
    CreateFolderPath(folder);
    // Written only when missing, so a standard file the user has edited survives. The check runs
    // on every call, which brings a deleted file back the next time the folder is asked for.
    if (!FileExists(folder + L"\\标准.tbl")) WriteDefaultTableFile(folder + L"\\标准.tbl");
    if (!FileExists(folder + L"\\标准.cls")) WriteDefaultClassFile(folder + L"\\标准.cls");
    return folder;
}

// Apart from the column count, these values equal the fallbacks in LoadFromFile, so a missing key
// reads the same as in a fresh default file. Keep the two in step.
void WriteDefaultTableFile(CString path, CString tableName) {
    WriteProfileString(path, kDefineSection, L"TableName", tableName);
    WriteProfileDouble(path, kDefineSection, L"Scale", 1.0);
    WriteProfileDouble(path, kDefineSection, L"RowHeight", 5.5);
    WriteProfileDouble(path, kDefineSection, L"TextHeight", 3.5);
    WriteProfileDouble(path, kDefineSection, L"Bottom", 1.0);
    WriteProfileDouble(path, kDefineSection, L"Side", 1.0);
    WriteProfileInt(path, kDefineSection, L"HLColor", 1);
    WriteProfileInt(path, kDefineSection, L"VLColor", 1);
    WriteProfileInt(path, kDefineSection, L"BColor", 1);
    WriteProfileInt(path, kDefineSection, L"TColor", 7);
    WriteProfileString(path, kDefineSection, L"TStyle", L"standard");
    WriteProfileInt(path, kDefineSection, L"HTColor", 7);
    WriteProfileString(path, kDefineSection, L"HTStyle", L"standard");
    WriteProfileInt(path, kDefineSection, L"ColumnNums", 8);
    for (int i = 0; i < 8; ++i) {
        CString key;
        // Column keys count from 1, ColDef1 to ColDef8, while the array counts from 0;
        // LoadFromFile and SaveToFile use the same numbering.
        key.Format(L"ColDef%d", i + 1);
        WriteProfileString(path, kColumnSection, key, kStandardColumns[i]);
    }
}

// Adds to both arrays without clearing them, and always in pairs, so an index into names fits
// paths as well. With no matching file they stay as they were.
void AppendDefineFiles(const CString& folder, const wchar_t* extension, CStringArray& names, CStringArray& paths) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(folder + L"\\*." + extension, &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        // In a do-while, continue still evaluates the condition, so FindNextFileW moves the search
        // on past the skipped entry.
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        const CString path = folder + L"\\" + found.cFileName;
        const CString title = GetFileTitle(path);
        // The standard file is left out because ListTableDefines has already put it first under
        // kStandardName.
        if (title.CompareNoCase(L"标准") == 0) continue;
        names.Add(title);
        paths.Add(path);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

int ListTableDefines(CStringArray& names, CStringArray& paths) {
    names.RemoveAll();
    paths.RemoveAll();
    const CString folder = GetTableStandardFolder();
    names.Add(kStandardName);
    paths.Add(folder + L"\\标准.tbl");
    AppendDefineFiles(folder, L"tbl", names, paths);
    return static_cast<int>(names.GetSize());
}

CString TableFilePath(const CString& name) {
    // An empty name and kStandardName in any letter case both lead to the fixed file 标准.tbl. An
    // empty result means that the name was refused, which LoadFromFile tests before it looks for
    // the file.
    const bool standard = name.IsEmpty() || name.CompareNoCase(kStandardName) == 0;
    if (!standard && !IsSafeStandardFileName(name)) return CString();
    return GetTableStandardFolder() + L"\\" + (standard ? CString(L"标准") : name) + L".tbl";
}

int CKVDoRevTableDefine::LoadFromFile(CString name) {
    asColumns.RemoveAll();
    if (name == kStandardName || name.IsEmpty()) name = kStandardName;
    const CString path = TableFilePath(name);
    // On this return asColumns is already empty while the other fields keep their earlier values.
    if (path.IsEmpty() || !FileExists(path)) return RTNONE;
    // The name comes from the request, not from the file's TableName key, so a renamed file goes
    // by its new name.
    sTableName = name;
    iColumnNums = 0;
    ReadDouble(path, L"RowHeight", dRowHeight, 5.5);
    ReadDouble(path, L"TextHeight", dTextHeight, 3.5);
    ReadDouble(path, L"Bottom", dBottom, 1.0);
    ReadDouble(path, L"Side", dSide, 1.0);
    ReadInt(path, L"HLColor", iHLColor, 1);
    ReadInt(path, L"VLColor", iVLColor, 1);
    ReadInt(path, L"BColor", iBColor, 1);
    ReadInt(path, L"TColor", iTColor, 7);
    ReadText(path, L"TStyle", sTStyle, L"standard");
    ReadInt(path, L"HTColor", iHTColor, 7);
    ReadText(path, L"HTStyle", sHTStyle, L"standard");
    int count = 0;
    ReadInt(path, L"ColumnNums", count, 0);
    for (int i = 1; i <= count; ++i) {
        CString key, column;
        key.Format(L"ColDef%d", i);
        // The first missing key ends the list: with ColumnNums 5 and no ColDef3, two columns are
        // read. That is why iColumnNums is later counted from the array and not taken from the
        // file.
        if (ReadProfileString(path, kColumnSection, key, column) != 0) break;
        asColumns.Add(column);
    }
    // Has to follow the reading of TColor, which is its fallback. The default file has no XColor,
    // so diagonals there take the text colour 7.
    ReadInt(path, L"XColor", iXColor, iTColor);
    ReadInt(path, L"FlagCell", iFlagCell, 0);
    ReadText(path, L"Flag0", sFlag0, L"");
    // Garbled titles would become the rows' keys: such a file gives no columns, so that
    // the editor warns as for any structure without them.
    if (IsUnmarkedUtf8File(path)) asColumns.RemoveAll();
    iColumnNums = static_cast<int>(asColumns.GetSize());
    return RTNORM;
}

int CKVDoRevTableDefine::SaveToFile(CString path) {
    // The name is taken from the path, so a structure saved under another file name carries that
    // name; sTableName is neither used nor changed.
    WriteProfileString(path, kDefineSection, L"TableName", GetFileTitle(path));
    WriteProfileDouble(path, kDefineSection, L"RowHeight", dRowHeight);
    WriteProfileDouble(path, kDefineSection, L"TextHeight", dTextHeight);
    WriteProfileDouble(path, kDefineSection, L"Bottom", dBottom);
    WriteProfileDouble(path, kDefineSection, L"Side", dSide);
    WriteProfileInt(path, kDefineSection, L"HLColor", iHLColor);
    WriteProfileInt(path, kDefineSection, L"VLColor", iVLColor);
    WriteProfileInt(path, kDefineSection, L"BColor", iBColor);
    WriteProfileInt(path, kDefineSection, L"TColor", iTColor);
    WriteProfileString(path, kDefineSection, L"TStyle", sTStyle);
    WriteProfileInt(path, kDefineSection, L"HTColor", iHTColor);
    WriteProfileString(path, kDefineSection, L"HTStyle", sHTStyle);
    WriteProfileInt(path, kDefineSection, L"XColor", iXColor);
    WriteProfileInt(path, kDefineSection, L"FlagCell", iFlagCell);
    WriteProfileString(path, kDefineSection, L"Flag0", sFlag0);
    WriteProfileInt(path, kDefineSection, L"ColumnNums", iColumnNums);
    for (int i = 0; i < iColumnNums; ++i) {
        // Loads column i into the current-column fields and so overwrites them. Edits held there
        // must be stored with SetColumn before saving, or they are lost; afterwards the fields
        // hold the last column.
        GetColumn(i);
        CString width, column, key;
        width.Format(L"%.8f", dColWidth);
        column.Format(L"%s|%s|%d|%s|%d", sColTitle.GetString(), TrimNumberText(width).GetString(), iColAlign,
                      sColField.GetString(), iColShow);
        key.Format(L"ColDef%d", i + 1);
        WriteProfileString(path, kColumnSection, key, column);
    }
    return RTNORM;
}

int CKVDoRevTableDefine::GetColumn(int index) {
    // The defaults are set before any check, so a bad index leaves them in the fields, and a short
    // text fills only what it has: 代号|40 gives width 40, alignment 0, no field and shown.
    sColTitle.Empty();
    dColWidth = 10;
    iColAlign = 0;
    sColField.Empty();
    iColShow = 1;
    // Both bounds are needed, because iColumnNums can differ from the array's size after a load
    // that failed.
    if (index < 0 || index >= iColumnNums || index >= asColumns.GetSize()) return RTNONE;
    CStringArray parts;
    SplitString(asColumns[index], L'|', parts);
    double value = 0;
    if (parts.GetSize() > 0) sColTitle = parts[0];
    if (parts.GetSize() > 1 && TextToDouble(parts[1], value)) dColWidth = value;
    if (parts.GetSize() > 2 && TextToDouble(parts[2], value)) iColAlign = static_cast<int>(value);
    // The word NULL in any letter case stands for no field and becomes an empty string.
    if (parts.GetSize() > 3) sColField = parts[3].CompareNoCase(L"NULL") == 0 ? CString() : parts[3];
    if (parts.GetSize() > 4 && TextToDouble(parts[4], value)) iColShow = static_cast<int>(value);
    return RTNORM;
}

bool CKVDoRevTableDefine::CurrentColumnText(CString& text) const {
    // Title and field are stored between bars in one text. When either is refused, SetColumn and
    // InsertColumn return RTERROR and leave the list as it was.
    if (!IsStorableField(sColTitle) || !IsStorableField(sColField)) return false;
    // The width is kept to 4 decimals, so 12.34567 is stored as 12.3457.
    text.Format(L"%s|%.4f|%d|%s|%d", sColTitle.GetString(), dColWidth, iColAlign, sColField.GetString(), iColShow);
    return true;
}

// Replaces the text at index with the current-column fields, so the usual order is GetColumn,
// change the fields, SetColumn. The index is checked first: a bad one gives RTNONE even if the
// texts are refused as well.
int CKVDoRevTableDefine::SetColumn(int index) {
    if (index < 0 || index >= asColumns.GetSize()) return RTNONE;
    CString text;
    if (!CurrentColumnText(text)) return RTERROR;
    asColumns[index] = text;
    return RTNORM;
}

int CKVDoRevTableDefine::InsertColumn(int index) {
    CString text;
    if (!CurrentColumnText(text)) return RTERROR;
    if (index < 0 || index >= asColumns.GetSize() - 1) asColumns.Add(text);
    else asColumns.InsertAt(index, text);
    iColumnNums = static_cast<int>(asColumns.GetSize());
    // Success is reported as the new number of columns, not as RTNORM.
    return iColumnNums;
}

int CKVDoRevTableDefine::RemoveColumn(int index) {
    if (index >= 0 && index < asColumns.GetSize()) asColumns.RemoveAt(index);
    iColumnNums = static_cast<int>(asColumns.GetSize());
    return RTNONE;
}

// Hidden columns count too, since iColShow isn't looked at. Like SaveToFile, this goes through
// GetColumn and leaves the last column in the current-column fields.
double CKVDoRevTableDefine::GetTotalWidth() {
    double total = 0;
    for (int i = 0; i < iColumnNums; ++i)
        if (GetColumn(i) == RTNORM) total += dColWidth;
    return total;
}
