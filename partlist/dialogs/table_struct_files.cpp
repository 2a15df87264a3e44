// The table-structure dialog's operations on table definitions: filling the dialog from
// the drawing's copy or the table's file, writing the file, storing the drawing's copy,
// and creating and deleting table files.
#include "partlist/dialogs/table_struct_dialog.h"

#include "ads/resbuf.h"
#include "partlist/model/table_define.h"
#include "partlist/model/table_name_list.h"
#include "widgets/input_dialog.h"
#include "win/file_api.h"
#include "win/message_box.h"

void CDLGTableStruct::CollectTableNames() { ::CollectTableNames(m_arrTableNames, m_arrUsedTables); }

void CDLGTableStruct::LoadTableDefine(int index) {
    if (index < 0 || index >= m_comboTableName.GetCount()) return;
    m_nCellStyle = 0;
    m_pGrid->SetRowCount(1);
    CString name;
    m_comboTableName.GetLBText(index, name);
    CKVDoRevTableDefine define;
    if (define.Load(name) == RTNORM) {
        TableStructForm form = CurrentForm();
        FillFormFromDefine(define, form);
        ShowForm(form);
    }
    PaintCellStyleBitmap(IDC_TS_CELL_STYLE, CellStyleBitmap(m_nCellStyle));
}

void CDLGTableStruct::ReadTableFile(int index) {
    if (index < 0 || index >= m_comboTableName.GetCount()) return;
    CString name;
    m_comboTableName.GetLBText(index, name);
    // The path first, as it writes the standard file when that is missing.
    const CString path = TableFilePath(name);
    m_pGrid->SetRowCount(1);
    TableStructForm form = CurrentForm();
    if (path.IsEmpty() || !FillFormFromTableFile(name, form)) return;
    m_strFilePath = path;
    ShowForm(form);
}

void CDLGTableStruct::WriteTableFile() {
    UpdateData(TRUE);
    const CString path = TableFilePath(SelectedTableName());
    if (!path.IsEmpty()) {
        m_strFilePath = path;
        WriteFormToTableFile(CurrentForm(), path);
    }
    TableGlobalSettings settings;
    settings.weightDecimals = m_comboWeightDecimals.GetCurSel();
    settings.ignoreBorder = m_bIgnoreBorder != 0;
    WriteTableGlobalSettings(settings);
}

void CDLGTableStruct::SaveTableToDrawing() {
    UpdateData(TRUE);
    CKVDoRevTableDefine define;
    MakeDefineFromForm(CurrentForm(), SelectedTableName(), define);
    m_bStoredInDrawing = define.SaveToDrawing(1) == RTNORM;
}

void CDLGTableStruct::OnDeleteTable() {
    const int index = m_comboTableName.GetCurSel();
    if (index < 0) return;
    CString name;
    m_comboTableName.GetLBText(index, name);
    const CString refusal = CheckTableDeletion(index, name, m_arrUsedTables);
    if (!refusal.IsEmpty()) {
        MessageBox(refusal, m_strCaption, MB_OK | MB_ICONWARNING);
        return;
    }
    if (MessageBox(L"是否要删除当前的明细表定义?", m_strCaption, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    m_comboTableName.DeleteString(index);
    if (index < m_arrTableNames.GetSize()) m_arrTableNames.RemoveAt(index);
    const CString path = TableFilePath(name);
    if (!path.IsEmpty()) DeleteFileW(path);
    const int shown = index < m_comboTableName.GetCount() ? index : 0;
    m_comboTableName.SetCurSel(shown);
    LoadTableDefine(shown);
    m_nCurTable = shown;
    m_bModified = 0;  // the table now shown is as loaded
}

void CDLGTableStruct::OnNewTable() {
    CDLGInput input(this);
    input.m_strTitle = L"请输入新明细表名称";
    if (input.DoModal() != IDOK) return;
    const CString name = input.m_strText;
    if (name.IsEmpty()) return;
    CStringArray listed;
    for (int i = 0; i < m_comboTableName.GetCount(); ++i) {
        CString entry;
        m_comboTableName.GetLBText(i, entry);
        listed.Add(entry);
    }
    const CString refusal = CheckNewTableName(name, listed);
    if (!refusal.IsEmpty()) {
        MessageBox(refusal, L"新建明细表", MB_OK | MB_ICONWARNING);
        return;
    }
    const CString path = TableFilePath(name);
    if (path.IsEmpty()) return;
    WriteDefaultTableFile(path, name);
    m_strFilePath = path;
    const int index = m_comboTableName.AddString(name);
    m_arrTableNames.Add(name);
    m_comboTableName.SetCurSel(index);
    LoadTableDefine(index);
    m_nCurTable = index;
    m_bModified = 1;
}
