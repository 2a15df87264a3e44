// The table-structure dialog's structure taken from a drawn row (button 238): the row's
// table, sizes, colours and cells into the dialog, the titles from its table file.
#include "partlist/dialogs/table_struct_dialog.h"

#include "ads/resbuf.h"
#include "ads/selection/entity_picks.h"
#include "partlist/model/table_define.h"
#include "partlist/model/table_row_record.h"
#include "win/message_box.h"

namespace {

// Both ends count as colours: 0 is by block and 256 by layer. A negative value marks something not
// drawn in a colour of its own.
bool IsShownColour(int colour) { return colour >= 0 && colour <= 256; }

// A cell's content as the field it shows: the text between the brackets of "[field]".
CString FieldOfContent(const CString& content) {
    // The length check keeps a lone "[" from being taken as both brackets. "[图号]" gives 图号, and
    // text without the pair is returned unchanged.
    if (content.GetLength() >= 2 && content[0] == L'[' && content[content.GetLength() - 1] == L']')
        return content.Mid(1, content.GetLength() - 2);
    return content;
}

}  // namespace

void CDLGTableStruct::OnExtractFromDrawing() {
    // Both ways out of this method must call ShowAfterPick, or the dialog would stay hidden.
    HideForPick();
    ads_name picked;
    ads_point at;
    CKVDoRevTableRow row;
    // The picked name is filled in only by a successful selection, so the row is loaded after that
    // test.
    if (acedEntSel(L"\n请选择明细表:", picked, at) != RTNORM || row.LoadFromName(picked) != RTNORM) {
        MessageBox(L"未选择到明细表。", L"提取明细表", MB_OK | MB_ICONINFORMATION);
        ShowAfterPick();
        RenumberRows();
        return;
    }
    int index = -1;
    for (int i = 0; index < 0 && i < m_comboTableName.GetCount(); ++i) {
        CString entry;
        m_comboTableName.GetLBText(i, entry);
        if (entry.CompareNoCase(row.sTableName) == 0) index = i;
    }
    if (index < 0) {
        index = m_comboTableName.AddString(row.sTableName);
        m_arrTableNames.Add(row.sTableName);
    }
    // Selecting by code sends no selection-change notice, so m_nCurTable has to be set here.
    m_comboTableName.SetCurSel(index);
    m_nCurTable = index;
    for (int i = 0; i < m_comboTextStyle.GetCount(); ++i) {
        CString style;
        m_comboTextStyle.GetLBText(i, style);
        if (style.CompareNoCase(row.sTextStyle) == 0) {
            m_comboTextStyle.SetCurSel(i);
            break;
        }
    }
    m_dRowHeight = row.dRowHeight;
    m_dTextHeight = row.dTextHeight;
    m_dBottom = row.dTextDist;
    m_dSide = row.dTextOffset;
    const struct {
        int colour;
        CZrvColorCombo& combo;
        int& shown;
    } lines[] = {{row.iBorderColor, m_comboFrame, m_bShowFrame},
                 {row.iHLineColor, m_comboHLine, m_bShowHLines},
                 {row.iVLineColor, m_comboVLine, m_bShowVLines}};
    // The array holds references, so the dialog's members are written directly. A line that is not
    // shown keeps the colour its combo had.
    for (const auto& line : lines) {
        line.shown = IsShownColour(line.colour) ? 1 : 0;
        if (line.shown) line.combo.SetColorIndex(line.colour);
    }
    m_comboText.SetColorIndex(IsShownColour(row.iTextColor) ? row.iTextColor : 256);
    m_comboDiagonal.SetColorIndex(IsShownColour(row.iXLineColor) ? row.iXLineColor : 256);
    m_nCellStyle = row.iFlagCell >= 0 && row.iFlagCell <= 2 ? row.iFlagCell : 0;
    m_bShowClassName = !row.sFlag.IsEmpty() && row.sFlag[0] == L'1' ? 1 : 0;
    EnableLineColours();

    CKVDoRevTableDefine define;
    const bool titled = define.LoadFromFile(row.sTableName) == RTNORM;
    // Leaves just the heading, so the row's cells replace the old columns instead of following
    // them.
    m_pGrid->SetRowCount(1);
    for (int i = 1; i <= row.iColumns; ++i) {
        // Grid rows count from 1 and cells from 0. GetCell makes the cell current, and the width,
        // alignment, content and shown flag read below are that cell's.
        row.GetCell(i - 1);
        TableStructColumn column;
        if (titled && define.GetColumn(i - 1) == RTNORM) column.title = define.sColTitle;
        column.width = MeasuredWidthText(row.dCellWidth);
        const AlignmentTexts texts = AlignmentTextsOfCellCode(row.iCellAlign);
        column.horizontal = texts.horizontal;
        column.vertical = texts.vertical;
        // Empty content leaves the field as a new column has it.
        if (!row.sCellContent.IsEmpty()) column.field = FieldOfContent(row.sCellContent);
        column.show = row.iCellShow != 0 ? L"显示" : L"不显示";
        AppendGridRow(column);
    }
    // The structure taken over is not saved yet, so leaving now has to ask first.
    m_bModified = 1;
    ShowAfterPick();
    RenumberRows();
}
