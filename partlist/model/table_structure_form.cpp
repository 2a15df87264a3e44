// The table-structure dialog's values: alignment and show texts, filling from a
// definition or a ".tbl" file, writing a file, making a definition, and the checks.
#include "partlist/model/table_structure_form.h"

#include <cwchar>

#include "ads/conversions.h"
#include "ads/resbuf.h"
#include "draftlib/number_text.h"
#include "draftlib/path_text.h"
#include "draftlib/profile_settings.h"
#include "draftlib/string_split.h"
#include "partlist/frame/partlist_folders.h"

namespace {

constexpr const wchar_t* kDefineSection = L"TableDefine";
constexpr const wchar_t* kColumnSection = L"ColumnDefine";
// Indexed by the horizontal digit of an alignment code, so the order must stay left, centre,
// right.
const wchar_t* const kHorizontalTexts[] = {L"左对齐", L"居中", L"右对齐"};
// Characters a table name may not hold; titles written to a file may hold none of these
// either, nor the separators of the stored cells.
constexpr const wchar_t* kNameForbidden = L"\\:*?\"<>|.";
// Used only when the form goes to a file. It includes "|" but not the braces, which the second
// check of CheckFormColumns catches.
constexpr const wchar_t* kTitleForbidden = L"\\/:*?\"<>|.[]=@";
constexpr const wchar_t* kCellSeparators = L"|{}";

// Empty for a character outside 0 to 2, which FillAlignment takes as "leave the column's text as
// it is".
CString HorizontalTextOf(wchar_t digit) {
    return digit >= L'0' && digit <= L'2' ? CString(kHorizontalTexts[digit - L'0']) : CString();
}

// The -1 written for a hidden line falls outside this range, and that is how the hidden state
// comes back on reading.
bool IsLineColour(int colour) { return colour >= 0 && colour <= 256; }

// A line colour of a definition or file: shown in its colour, or hidden with the colour
// shown left as it was.
void TakeLineColour(int colour, int& shown, bool& visible) {
    // With -1 and a form colour of 7, the line becomes hidden and the form still holds 7, ready
    // for when the line is shown again.
    visible = IsLineColour(colour);
    if (visible) shown = colour;
}

// Everything but the columns; an empty-cell style outside 0-2 shows as 0.
void TakeDefineValues(const CKVDoRevTableDefine& define, TableStructForm& form) {
    // Shared by the definition and the file route, so both fill the form alike. The three line
    // colours carry the hidden state as well; the text, title and diagonal colours have no such
    // state and are copied as they are.
    form.rowHeight = define.dRowHeight;
    form.textHeight = define.dTextHeight;
    form.bottom = define.dBottom;
    form.side = define.dSide;
    TakeLineColour(define.iHLColor, form.hLineColor, form.showHLines);
    TakeLineColour(define.iVLColor, form.vLineColor, form.showVLines);
    TakeLineColour(define.iBColor, form.frameColor, form.showFrame);
    form.textColor = define.iTColor;
    form.textStyle = define.sTStyle;
    form.titleTextColor = define.iHTColor;
    form.diagonalColor = define.iXColor;
    // The flag text is tested for being empty before its first character is read. Only a leading
    // "1" shows the class name.
    form.showClassName = !define.sFlag0.IsEmpty() && define.sFlag0[0] == L'1';
    form.cellStyle = define.iFlagCell >= 0 && define.iFlagCell <= 2 ? define.iFlagCell : 0;
    form.titleTextStyle = define.sHTStyle;
}

// "NULL" stands for an empty title or field in the stored cells, in any case of letters. As a
// result a title typed as "null" comes back empty from a file.
CString NullAsEmpty(const CString& text) { return text.CompareNoCase(L"NULL") == 0 ? CString() : text; }
CString EmptyAsNull(const CString& text) { return text.IsEmpty() ? CString(L"NULL") : text; }

// Each half is set only when the code yields a text for it. "07" yields neither, so the column
// keeps both alignments it had.
void FillAlignment(const CString& code, TableStructColumn& column) {
    const AlignmentTexts texts = AlignmentTextsOfCode(code);
    if (!texts.horizontal.IsEmpty()) column.horizontal = texts.horizontal;
    if (!texts.vertical.IsEmpty()) column.vertical = texts.vertical;
}

// Reading and writing the global settings both go through this path, so they cannot drift apart to
// different files.
CString SettingsFile() { return GetUserDataFolderPart() + L"\\ZRVKavel.ini"; }

}  // namespace

// A single digit is the horizontal alignment with the vertical one centred. In a longer code the
// first digit is vertical and the second horizontal: "12" is top and right. An empty code leaves
// both texts empty, and characters after the second are ignored.
AlignmentTexts AlignmentTextsOfCode(const CString& code) {
    AlignmentTexts texts;
    if (code.GetLength() == 1) {
        texts.horizontal = HorizontalTextOf(code[0]);
        texts.vertical = L"居中";
    } else if (code.GetLength() > 1) {
        // A first digit other than 1, 2 or 3 leaves the vertical text empty, unlike the single
        // digit form, which is always centred.
        texts.horizontal = HorizontalTextOf(code[1]);
        if (code[0] == L'1') texts.vertical = L"上对齐";
        else if (code[0] == L'2') texts.vertical = L"下对齐";
        else if (code[0] == L'3') texts.vertical = L"居中";
    }
    return texts;
}

// Unlike AlignmentTextsOfCode, this one never gives an empty text: unknown digits fall to the last
// choice of each line. 45 reads as right and centred, and a negative code as left and centred.
AlignmentTexts AlignmentTextsOfCellCode(int code) {
    AlignmentTexts texts;
    // Above 9 the formatted number has at least two digits, so reading digits[1] below stays
    // within the text.
    if (code > 9) {
        CString digits;
        digits.Format(L"%d", code);
        texts.horizontal = digits[1] == L'0' ? L"左对齐" : digits[1] == L'1' ? L"居中" : L"右对齐";
        texts.vertical = digits[0] == L'1' ? L"上对齐" : digits[0] == L'2' ? L"下对齐" : L"居中";
    } else {
        texts.horizontal = code == 1 ? L"居中" : code == 2 ? L"右对齐" : L"左对齐";
        texts.vertical = L"居中";
    }
    return texts;
}

// Vertical centring has no tens digit, so centred both ways is 1, which reads back as a single
// digit with the vertical centred. Code 31 is understood on reading but is written again as 1.
// Unknown texts count as left and centred.
int AlignmentCodeOfTexts(const CString& horizontal, const CString& vertical) {
    const int tens = vertical == L"上对齐" ? 10 : vertical == L"下对齐" ? 20 : 0;
    const int units = horizontal == L"居中" ? 1 : horizontal == L"右对齐" ? 2 : 0;
    return tens + units;
}

// Together with ShowCodeOfText this round-trips 0, 1 and 2. Another code shows as hidden and is
// therefore stored as 0 afterwards.
CString ShowTextOfCode(int code) { return code == 1 ? L"显示" : code == 2 ? L"---" : L"不显示"; }

int ShowCodeOfText(const CString& text) {
    if (text.CompareNoCase(L"显示") == 0) return 1;
    if (text.CompareNoCase(L"---") == 0) return 2;
    return 0;
}

// The definition is not const because GetColumn loads one column at a time into the definition's
// own column members. They have to be copied before the next call replaces them.
void FillFormFromDefine(CKVDoRevTableDefine& define, TableStructForm& form) {
    TakeDefineValues(define, form);
    form.columns.clear();
    for (int i = 0; i < define.iColumnNums; ++i) {
        // A column that cannot be loaded is skipped, so the form can end up with fewer columns
        // than iColumnNums.
        if (define.GetColumn(i) != RTNORM) continue;
        TableStructColumn column;
        column.title = define.sColTitle;
        column.width.Format(L"%.8f", define.dColWidth);
        column.width = TrimNumberText(column.width);
        CString code;
        // The number has no leading zero as text, so code 1 takes the single digit branch and
        // comes out vertically centred, while 11 comes out at the top.
        code.Format(L"%d", define.iColAlign);
        FillAlignment(code, column);
        column.field = define.sColField;
        column.show = ShowTextOfCode(define.iColShow);
        form.columns.push_back(column);
    }
}

// On failure the columns are already cleared, but the other values of the form are untouched.
bool FillFormFromTableFile(const CString& tableName, TableStructForm& form) {
    form.columns.clear();
    // The record's reader reads the file with the format's defaults; its column strings
    // stay as written, so the widths are shown as the file has them.
    CKVDoRevTableDefine define;
    if (define.LoadFromFile(tableName) != RTNORM) return false;
    TakeDefineValues(define, form);
    // The raw column strings are split here instead of going through GetColumn. A cell of
    // "NULL|20|11|NULL|1" gives an empty title, width 20, top and centre, an empty field and a
    // shown column.
    for (INT_PTR i = 0; i < define.asColumns.GetSize(); ++i) {
        CStringArray parts;
        SplitString(define.asColumns[i], L'|', parts);
        TableStructColumn column;
        // Each part is tested on its own, so a cell with fewer parts leaves the remaining members
        // at their defaults.
        if (parts.GetSize() > 0) column.title = NullAsEmpty(parts[0]);
        if (parts.GetSize() > 1) column.width = parts[1];
        if (parts.GetSize() > 2) FillAlignment(parts[2], column);
        if (parts.GetSize() > 3) column.field = NullAsEmpty(parts[3]);
        // Text that does not start with a number converts to 0 and shows as hidden.
        if (parts.GetSize() > 4) column.show = ShowTextOfCode(static_cast<int>(std::wcstol(parts[4], nullptr, 10)));
        form.columns.push_back(column);
    }
    return true;
}

// The stored table name is taken from the path, so it always matches the file's title and not a
// name held elsewhere.
void WriteFormToTableFile(const TableStructForm& form, const CString& path) {
    WriteProfileString(path, kDefineSection, L"TableName", GetFileTitle(path));
    WriteProfileDouble(path, kDefineSection, L"RowHeight", form.rowHeight);
    WriteProfileDouble(path, kDefineSection, L"TextHeight", form.textHeight);
    WriteProfileDouble(path, kDefineSection, L"Bottom", form.bottom);
    WriteProfileDouble(path, kDefineSection, L"Side", form.side);
    // A hidden line is stored as -1 and its colour is not saved. TakeLineColour turns the -1 back
    // into the hidden state.
    WriteProfileInt(path, kDefineSection, L"HLColor", form.showHLines ? form.hLineColor : -1);
    WriteProfileInt(path, kDefineSection, L"VLColor", form.showVLines ? form.vLineColor : -1);
    WriteProfileInt(path, kDefineSection, L"BColor", form.showFrame ? form.frameColor : -1);
    WriteProfileInt(path, kDefineSection, L"TColor", form.textColor);
    WriteProfileString(path, kDefineSection, L"TStyle", form.textStyle);
    WriteProfileInt(path, kDefineSection, L"HTColor", form.titleTextColor);
    WriteProfileString(path, kDefineSection, L"HTStyle", form.titleTextStyle);
    WriteProfileInt(path, kDefineSection, L"XColor", form.diagonalColor);
    WriteProfileInt(path, kDefineSection, L"FlagCell", form.cellStyle);
    WriteProfileString(path, kDefineSection, L"Flag0", form.showClassName ? L"1" : L"0");
    WriteProfileInt(path, kDefineSection, L"ColumnNums", static_cast<int>(form.columns.size()));
    for (size_t i = 0; i < form.columns.size(); ++i) {
        const TableStructColumn& c = form.columns[i];
        CString key, text;
        // Keys count from 1 while the vector counts from 0: the first column is ColDef1.
        key.Format(L"ColDef%d", static_cast<int>(i + 1));
        // A title 名称 of width 40, left and centred, without a field and shown, becomes
        // "名称|40|0|NULL|1". The width goes out as the typed text. The title must already have
        // passed CheckFormColumns for a file, as a "|" in it would shift the parts behind it.
        text.Format(L"%s|%s|%d|%s|%d", EmptyAsNull(c.title).GetString(), c.width.GetString(),
                    AlignmentCodeOfTexts(c.horizontal, c.vertical), EmptyAsNull(c.field).GetString(),
                    ShowCodeOfText(c.show));
        WriteProfileString(path, kColumnSection, key, text);
    }
}

// Columns the definition already holds are not removed here, so a caller that wants just the
// form's columns has to pass one without any.
void MakeDefineFromForm(const TableStructForm& form, const CString& tableName, CKVDoRevTableDefine& define) {
    define.sTableName = tableName;
    define.dRowHeight = form.rowHeight;
    define.dTextHeight = form.textHeight;
    define.dBottom = form.bottom;
    define.dSide = form.side;
    define.iHLColor = form.showHLines ? form.hLineColor : -1;
    define.iVLColor = form.showVLines ? form.vLineColor : -1;
    define.iBColor = form.showFrame ? form.frameColor : -1;
    define.iTColor = form.textColor;
    define.sTStyle = form.textStyle;
    define.iHTColor = form.titleTextColor;
    define.sHTStyle = form.titleTextStyle;
    define.iXColor = form.diagonalColor;
    define.iFlagCell = form.cellStyle;
    define.sFlag0 = form.showClassName ? L"1" : L"0";
    for (const TableStructColumn& c : form.columns) {
        define.sColTitle = EmptyAsNull(c.title);
        // Text without a leading number would give 0 here with no error, so the widths need to
        // have passed CheckFormColumns first.
        define.dColWidth = std::wcstod(c.width.GetString(), nullptr);
        define.iColAlign = AlignmentCodeOfTexts(c.horizontal, c.vertical);
        define.sColField = EmptyAsNull(c.field);
        define.iColShow = ShowCodeOfText(c.show);
        // The five column members set above are the input of this call, so it must come last in
        // each pass.
        define.InsertColumn(-1);
    }
}

// Stops at the first fault and returns it; an empty text means the form passed. Only the faults
// about forbidden characters set a caption of their own.
FormFault CheckFormColumns(const TableStructForm& form, bool forFile) {
    FormFault fault;
    // The empty form has to be turned away first, because the last check reads the front column.
    if (form.columns.empty()) {
        fault.text = L"未定义标题栏列。";
        return fault;
    }
    for (size_t i = 0; i < form.columns.size(); ++i) {
        const TableStructColumn& c = form.columns[i];
        const int number = static_cast<int>(i + 1);
        if (c.title.IsEmpty()) {
            fault.text.Format(L"未指定第%d列标题。", number);
            return fault;
        }
        // This set is tried before the separators, so for a file "a|b" is reported with the longer
        // list, while "a{b" passes here and is stopped by the next check.
        if (forFile && c.title.FindOneOf(kTitleForbidden) >= 0) {
            fault.text.Format(L"标题不能包含%s。", kTitleForbidden);
            fault.caption = L"明细表";
            return fault;
        }
        // The cells of a row are stored between braces with "|" between their fields.
        if (c.title.FindOneOf(kCellSeparators) >= 0) {
            fault.text.Format(L"标题不能包含%s。", kCellSeparators);
            fault.caption = L"明细表";
            return fault;
        }
        ads_real width = 0;
        // Mode 2 reads the text as a decimal number. The value itself is not used; only whether
        // the text converts matters.
        if (acdbDisToF(c.width, 2, &width) != RTNORM) {
            fault.text.Format(L"第%d列,列宽应该为数字。", number);
            return fault;
        }
    }
    // Checked after the loop, so a fault in any single column is reported before this rule. The
    // show text "---" does not count as shown.
    const TableStructColumn& first = form.columns.front();
    if (first.field.CompareNoCase(L"序号") != 0 || first.show.CompareNoCase(L"显示") != 0)
        fault.text = L"明细表第一列必须为可显示的序号列。";
    return fault;
}

// An empty message means the name can be used. Characters are checked before duplicates, so a name
// with both faults is reported for its characters.
CString CheckNewTableName(const CString& name, const CStringArray& listed) {
    CString message;
    // A "/" would take the file out of the table folder as a backslash does.
    if (name.FindOneOf(kNameForbidden) >= 0 || name.Find(L'/') >= 0) {
        message.Format(L"明细表名称不能包含%s。", kNameForbidden);
        return message;
    }
    // The name 标准 is taken even when the list does not hold it. Case is ignored, so "ABC" is
    // refused when "abc" is listed.
    bool taken = name.CompareNoCase(L"标准") == 0;
    for (INT_PTR i = 0; !taken && i < listed.GetSize(); ++i) taken = name.CompareNoCase(listed[i]) == 0;
    if (taken) message.Format(L"明细表\"%s\"已经存在。", name.GetString());
    return message;
}

// An empty text allows the deletion. Index 0 is the default definition and is refused whatever its
// name and use; the others are refused when a used table has the same name, ignoring case.
CString CheckTableDeletion(int index, const CString& name, const CStringArray& usedTables) {
    if (index == 0) return L"默认明细表定义不能删除。";
    for (INT_PTR i = 0; i < usedTables.GetSize(); ++i) {
        if (name.CompareNoCase(usedTables[i]) == 0) return L"明细表'" + name + L"'已在当前图形中应用，不能删除。";
    }
    return CString();
}

TableGlobalSettings ReadTableGlobalSettings() {
    TableGlobalSettings settings;
    int value = 0;
    // The value counts only when the read returns 0 and it lies between 0 and 8; otherwise the
    // default of the settings structure stays.
    if (ReadProfileInt(SettingsFile(), L"DimDoRev", L"CalWeightBit", value) == 0 && value >= 0 && value < 9)
        settings.weightDecimals = value;
    // Reset so that one weight decimal, also a 1, cannot be carried over into the border test
    // below.
    value = 0;
    settings.ignoreBorder = ReadProfileInt(SettingsFile(), L"DimDoRev", L"IgnoreBorder", value) == 0 && value == 1;
    return settings;
}

// The decimals are written as given, without a range check. A value outside 0 to 8 would be passed
// over at the next read in favour of the default.
void WriteTableGlobalSettings(const TableGlobalSettings& settings) {
    WriteProfileInt(SettingsFile(), L"DimDoRev", L"CalWeightBit", settings.weightDecimals);
    WriteProfileInt(SettingsFile(), L"DimDoRev", L"IgnoreBorder", settings.ignoreBorder ? 1 : 0);
}
