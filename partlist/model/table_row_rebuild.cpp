// Row cells carried from an old column layout to a new one.
#include "partlist/model/table_row_rebuild.h"

#include "ads/resbuf.h"
#include "annocore/frame/array_texts.h"
#include "partlist/model/table_define.h"

namespace {

bool ContentMatches(const CString& content, const CString& key) {
    return content.CompareNoCase(key) == 0 || content.CompareNoCase(L"[" + key + L"]") == 0 ||
           key.CompareNoCase(L"[" + content + L"]") == 0;
}

}  // namespace

CString FindCellValue(const CString& key, const CStringArray& cells) {
    for (INT_PTR i = 0; i < cells.GetSize(); ++i) {
        const CString& cell = cells[i];
        const int bar = cell.Find(L'|');
        if (bar <= 0 || !ContentMatches(cell.Left(bar), key)) continue;
        const CString rest = cell.Mid(bar + 1);
        const int next = rest.Find(L'|');
        return next > 0 ? rest.Left(next) : CString();
    }
    return CString();
}

void RebuildTableRowBlock(TableRowParam& block, CKVDoRevTableDefine& define) {
    const double s = block.dDrawingScale > 0 ? block.dDrawingScale : 1.0;
    block.dRowHeight = define.dRowHeight * s;
    block.dTextHeight = define.dTextHeight * s;
    block.dTextDist = define.dBottom * s;
    block.dTextOffset = define.dSide * s;
    block.iHLineColor = define.iHLColor;
    block.iVLineColor = define.iVLColor;
    block.iBorderColor = define.iBColor;
    const bool titleRow = block.iRowType == 2;
    block.sTextStyle = titleRow ? define.sHTStyle : define.sTStyle;
    block.iTextColor = titleRow ? define.iHTColor : define.iTColor;

    CStringArray oldCells;
    SplitBraceFields(block.sColumnDetail, oldCells);
    CString cells;
    for (int i = 0; i < define.iColumnNums; ++i) {
        if (define.GetColumn(i) != RTNORM) continue;
        const CString key = define.sColField.IsEmpty() ? define.sColTitle : L"[" + define.sColField + L"]";
        CString value = FindCellValue(key, oldCells);
        if (value.IsEmpty()) value = L"NULL";
        CString cell;
        cell.Format(L"{%s|%s|%.4f|%d|%d}", key.GetString(), value.GetString(), define.dColWidth, define.iColAlign,
                    define.iColShow);
        cells += cell;
    }
    block.sColumnDetail = cells;
    block.iFlagCell = define.iFlagCell;
    block.iXLineColor = define.iXColor;
    block.sFlag = define.sFlag0;
}
