// The cells of the drawing catalogue's lines.
#include "partlist/summaries/drawing_catalogue.h"

#include "annocore/frame/array_texts.h"
#include "draftlib/string_split.h"
#include "partlist/model/table_define.h"

namespace {

// Has the same two-part form, joined by a bar, as the sizes the constructor builds.
constexpr const wchar_t* kDefaultSize = L"8.000000|1";

// The size itself contains a bar, so a cell splits into four fields: bracketed title, value and
// two size parts.
CString Cell(const CString& title, const CString& value, const CString& size) {
    CString cell;
    cell.Format(L"{[%s]|%s|%s}", title.GetString(), value.GetString(), size.GetString());
    return cell;
}

CString NumberCell(const CatalogueColumns& columns, int number) {
    CString size, cell;
    // The result needs no check, since this title is among the fixed ones that SizeText resolves.
    columns.SizeText(L"序号", size);
    cell.Format(L"{[序号]|%d|%s}", number, size.GetString());
    return cell;
}

}  // namespace

CatalogueColumns::CatalogueColumns(const CKVDoRevTableDefine& define) {
    for (int i = 0; i < define.asColumns.GetSize(); ++i) {
        CStringArray pieces;
        SplitString(define.asColumns[i], L'|', pieces);
        // Pieces 0, 1 and 4 are used, so shorter definitions are skipped whole, which keeps
        // titles_ and sizes_ parallel. "名称|20|x|y|1" gives the title 名称 and the size "20|1".
        if (pieces.GetSize() < 5) continue;
        titles_.Add(pieces[0]);
        sizes_.Add(pieces[1] + L"|" + pieces[4]);
    }
}

// A size from the table definition wins over the default. For any other unknown title the result
// is false and size stays untouched, which callers use to drop the cell.
bool CatalogueColumns::SizeText(const CString& title, CString& size) const {
    const int at = FindStringInArray(titles_, title);
    if (at >= 0) {
        size = sizes_[at];
        return true;
    }
    for (const wchar_t* fixed : {L"序号", L"自然张数", L"备件管理号", L"备注"}) {
        if (title == fixed) {
            size = kDefaultSize;
            return true;
        }
    }
    return false;
}

// With default sizes and a sheet, the first cell reads {[自然张数]|1|8.000000|1}; without a sheet its
// value is empty, as in the other two cells.
CString CatalogueColumns::Tail(bool withSheet) const {
    CString sheets, spare, note;
    SizeText(L"自然张数", sheets);
    SizeText(L"备件管理号", spare);
    SizeText(L"备注", note);
    return CString(L"{[自然张数]|") + (withSheet ? L"1" : L"") + L"|" + sheets + L"}{[备件管理号]||" + spare +
           L"}{[备注]||" + note + L"}";
}

CString CatalogueTitle(const CString& attribute) {
    if (attribute == L"Code") return L"图号";
    if (attribute == L"Name") return L"名称";
    if (attribute == L"PaperType") return L"幅面";
    // Other attributes keep their own name, so they still get a cell when the table has a column
    // of that title.
    return attribute;
}

// Builds the line for the catalogue itself, always numbered 1. titleName and titleNumber receive
// the values before any suffix is added, and keep their old contents if the attribute or its
// column is absent.
CString CatalogueSheetDetail(const CatalogueColumns& columns, const CStringArray& names, const CStringArray& values,
                             CString& titleName, CString& titleNumber) {
    CString cells;
    for (int a = 0; a < names.GetSize() && a < values.GetSize(); ++a) {
        const CString title = CatalogueTitle(names[a]);
        CString size;
        if (!columns.SizeText(title, size)) continue;
        CString value = values[a];
        if (title == L"幅面") {
            // The drawing's own sheet size is replaced, whatever it was.
            value = L"A4";
        } else if (title == L"名称") {
            titleName = value;
            value += L" 图样目录";
        } else if (title == L"图号") {
            // A closing bracketed part is cut off at the last opening bracket: "AB12(3)" gives the
            // number "AB12" and the cell "AB12TM". Plain "AB12" becomes "AB12 TM", with a space.
            const int open = value.ReverseFind(L'(');
            if (value.Right(1) == L")" && open >= 0) {
                titleNumber = value.Left(open);
                value = titleNumber + L"TM";
            } else {
                titleNumber = value;
                value += L" TM";
            }
        }
        cells += Cell(title, value, size);
    }
    return NumberCell(columns, 1) + cells + columns.Tail(true);
}

CString CatalogueDrawingDetail(const CatalogueColumns& columns, const CStringArray& names, const CStringArray& values,
                               int number) {
    CString cells;
    bool hasSheet = false;
    for (int a = 0; a < names.GetSize() && a < values.GetSize(); ++a) {
        const CString title = CatalogueTitle(names[a]);
        CString size;
        if (!columns.SizeText(title, size)) continue;
        // The sheet count is filled only if the table has this column and the drawing has a value
        // for it.
        if (title == L"幅面" && !values[a].IsEmpty()) hasSheet = true;
        cells += Cell(title, values[a], size);
    }
    return NumberCell(columns, number) + cells + columns.Tail(hasSheet);
}

// Replaces one field in the first group whose title matches, the title being given without
// brackets. Field 0 is the bracketed title and field 1 the value, so setting field 1 of
// "[序号]|1|8.000000|1" to "2" gives "[序号]|2|8.000000|1". An index out of range changes no field.
void SetColumnDetailValue(CString& detail, const CString& title, const CString& value, int field) {
    CStringArray groups;
    if (SplitBraceFields(detail, groups) == 0) return;
    for (int g = 0; g < groups.GetSize(); ++g) {
        CStringArray fields;
        SplitString(groups[g], L'|', fields);
        // Guarantees that fields[0] exists below, even when the split yields nothing.
        if (fields.GetSize() == 0) fields.Add(groups[g]);
        CString own = fields[0];
        if (own.Left(1) == L"[") own = own.Mid(1);
        if (own.Right(1) == L"]") own = own.Left(own.GetLength() - 1);
        if (own != title) continue;
        if (field >= 0 && field < fields.GetSize()) {
            fields[field] = value;
            CString joined;
            for (int f = 0; f < fields.GetSize(); ++f) joined += (f ? L"|" : L"") + fields[f];
            groups[g] = joined;
        }
        break;
    }
    CString rebuilt;
    // The split removed the braces, so each group gets them back, in the original order.
    for (int g = 0; g < groups.GetSize(); ++g) rebuilt += L"{" + groups[g] + L"}";
    detail = rebuilt;
}
