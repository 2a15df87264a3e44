// A parts-list row's cell as the row's drawing and its extents read it: its alignment
// code and the text it shows.
#pragma once

#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/parameter_blocks.h"
#include "mfc/cstring.h"

enum class Across { Left, Centre, Right };
enum class Upright { Top, Bottom, Middle };

// Below 10 only the horizontal part (1 centre, 2 right, else left, always middle); from
// 10 on the first digit is vertical (1 top, 2 bottom, else middle) and the second
// horizontal (0 left, 1 centre, else right).
inline void DecodeAlignment(unsigned code, Across& across, Upright& upright) {
    if (code < 10) {
        across = code == 1 ? Across::Centre : code == 2 ? Across::Right : Across::Left;
        upright = Upright::Middle;
        return;
    }
    CString digits;
    digits.Format(L"%u", code);
    upright = digits[0] == L'1' ? Upright::Top : digits[0] == L'2' ? Upright::Bottom : Upright::Middle;
    across = digits[1] == L'0' ? Across::Left : digits[1] == L'1' ? Across::Centre : Across::Right;
}

inline bool CellHasValue(const CString& text) { return !text.IsEmpty() && text.CompareNoCase(L"NULL") != 0; }

// Whether the number cell shows the class before its value: a class other than the
// standard one, and the row's flag says so.
inline bool CellTakesClassPrefix(const TableRowParam& p, INT_PTR i) {
    if (p.sFlag.IsEmpty() || p.sFlag[0] != L'1' || i >= p.saCellContent.GetSize()) return false;
    const CString& content = p.saCellContent[i];
    return (content.CompareNoCase(L"[序号]") == 0 || content.CompareNoCase(L"序号") == 0) &&
           p.sClassName.CompareNoCase(kStandardClass) != 0;
}

// The cell's value, with the class before it where the cell takes it.
inline CString CellTextShown(const TableRowParam& p, INT_PTR i) {
    const CString& text = p.saCellValue[i];
    return CellHasValue(text) && CellTakesClassPrefix(p, i) ? p.sClassName + text : text;
}
