// The balloon class definition dialog and its command.
#include "partlist/dialogs/class_define_dialog.h"

#include "ads/resbuf.h"
#include "draftlib/profile_settings.h"
#include "ed/host_windows.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/model/class_define.h"
#include "partlist/model/class_define_form.h"
#include "partlist/model/table_define.h"
#include "widgets/grid_options.h"
#include "widgets/image_button_setup.h"
#include "widgets/input_dialog.h"
#include "win/file_api.h"
#include "win/message_box.h"
#include "win/system_metrics.h"

namespace {

const DialogTemplate kClassDefineDialog = {
    L"序号标注分类", 330, 200, L"宋体", 9, 0,
    {
        {-1, DialogControlKind::LText, L"分类名称:", 6, 8, 40, 9},
        {IDC_XHCLASS_CLASSES, DialogControlKind::ComboBox, L"", 60, 6, 120, 100, CBS_DROPDOWNLIST | WS_VSCROLL},
        {IDC_XHCLASS_NEW, DialogControlKind::PushButton, L"新增", 186, 5, 40, 14},
        {IDC_XHCLASS_DELETE, DialogControlKind::PushButton, L"删除", 230, 5, 40, 14},
        {-1, DialogControlKind::LText, L"选用的明细表:", 6, 26, 52, 9},
        {IDC_XHCLASS_TABLES, DialogControlKind::ComboBox, L"", 60, 24, 120, 100, CBS_DROPDOWNLIST | WS_VSCROLL},
        {-1, DialogControlKind::LText, L"序号标注前缀:", 6, 44, 52, 9},
        {IDC_XHCLASS_PREFIX, DialogControlKind::Edit, L"", 60, 42, 60, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {-1, DialogControlKind::LText, L"序号标注后缀:", 126, 44, 52, 9},
        {IDC_XHCLASS_SUFFIX, DialogControlKind::Edit, L"", 180, 42, 60, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {IDC_XHCLASS_GRID_PLACE, DialogControlKind::LText, L"Static", 6, 60, 318, 112},
        {IDC_XHCLASS_SAVE, DialogControlKind::PushButton, L"保存", 218, 178, 50, 16, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"退出", 274, 178, 50, 16, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerClassDefineDialog(IDD_DLG_XH_CLASS, kClassDefineDialog);

constexpr const wchar_t* kSection = L"ClassDefine";
constexpr const wchar_t* kNewClassTitle = L"新建序号分类";

}  // namespace

BEGIN_MESSAGE_MAP(CDLGXHClass, CDialog)
    ON_CBN_SELCHANGE(IDC_XHCLASS_CLASSES, &CDLGXHClass::OnClassSelChange)
    ON_CBN_SELCHANGE(IDC_XHCLASS_TABLES, &CDLGXHClass::OnTableSelChange)
    ON_BN_CLICKED(IDC_XHCLASS_NEW, &CDLGXHClass::OnNewClass)
    ON_BN_CLICKED(IDC_XHCLASS_SAVE, &CDLGXHClass::OnSave)
    ON_BN_CLICKED(IDC_XHCLASS_DELETE, &CDLGXHClass::OnDeleteClass)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CDLGXHClass::CDLGXHClass(CWnd* parent) : CDialog(IDD_DLG_XH_CLASS, parent) {
    SetUpImageButton(m_saveButton, IDI_PARTLIST_PAGE);
    SetUpImageButton(m_exitButton, IDI_PARTLIST_CANCEL_RING);
}

CDLGXHClass::~CDLGXHClass() { delete m_pGrid; }

void CDLGXHClass::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_XHCLASS_SAVE, m_saveButton);
    DDX_Control(dx, IDCANCEL, m_exitButton);
    DDX_Control(dx, IDC_XHCLASS_TABLES, m_tables);
    DDX_Control(dx, IDC_XHCLASS_CLASSES, m_classes);
    DDX_Text(dx, IDC_XHCLASS_PREFIX, m_prefix);
    DDX_Text(dx, IDC_XHCLASS_SUFFIX, m_suffix);
}

BOOL CDLGXHClass::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL)), FALSE);
    if (m_caption.IsEmpty()) GetWindowText(m_caption);
    CWnd* place = GetDlgItem(IDC_XHCLASS_GRID_PLACE);
    CRect rect;
    place->GetWindowRect(&rect);
    ScreenToClient(&rect);
    m_pGrid = new CComboGridCtrl;
    m_pGrid->Create(rect, this, IDC_XHCLASS_GRID, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    SetGridOptionAndRefresh(m_pGrid, 0);
    m_pGrid->SetFont(GetFont());
    m_pGrid->SetEditable(FALSE);
    m_pGrid->SetRowResize(FALSE);
    const wchar_t* headings[] = {L"列号", L"列标题", L"列宽度", L"对齐方式", L"指定属性", L"显示"};
    const int widths[] = {40, 100, 60, 70, 70, 70};
    for (int c = 0; c < 6; ++c) {
        m_pGrid->InsertColumn(headings[c], DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        m_pGrid->SetColumnWidth(c, widths[c]);
    }
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->SetFixedColumnCount(1);
    m_pGrid->SetRowHeight(0, GetSystemMetrics(SM_CYCAPTION));
    place->DestroyWindow();

    CStringArray names;
    ListTableDefines(names, m_tablePaths);
    for (INT_PTR i = 0; i < names.GetSize(); ++i) m_tables.AddString(names[i]);
    ListClassDefines(names, m_classPaths);
    for (INT_PTR i = 0; i < names.GetSize(); ++i) m_classes.AddString(names[i]);
    m_classes.SetCurSel(0);
    SelectClass(0);
    return TRUE;
}

void CDLGXHClass::SelectClass(int index) {
    while (m_pGrid->GetRowCount() > 1) m_pGrid->DeleteRow(m_pGrid->GetRowCount() - 1);
    if (index < 0 || index >= m_classPaths.GetSize()) return;
    m_prefix.Empty();
    m_suffix.Empty();
    m_currentFile = m_classPaths[index];
    int table = 0;
    CString tableName;
    if (ReadProfileString(m_currentFile, kSection, L"TableName", tableName) == 0) {
        for (int i = 0; i < m_tables.GetCount(); ++i) {
            CString entry;
            m_tables.GetLBText(i, entry);
            if (entry.CompareNoCase(tableName) != 0) continue;
            table = i;
            break;
        }
    }
    ReadProfileString(m_currentFile, kSection, L"DimUpHeadDefault", m_prefix);
    ReadProfileString(m_currentFile, kSection, L"DimUpLastDefault", m_suffix);
    UpdateData(FALSE);
    m_tables.SetCurSel(table);
    ShowTableStructure(table);
}

void CDLGXHClass::ShowTableStructure(int index) {
    while (m_pGrid->GetRowCount() > 1) m_pGrid->DeleteRow(m_pGrid->GetRowCount() - 1);
    if (index >= 0 && index < m_tablePaths.GetSize()) {
        m_currentFile = m_tablePaths[index];
        const int height = m_pGrid->GetRowHeight(0);
        for (const TablePreviewRow& line : ReadTablePreview(m_currentFile)) {
            const int row = m_pGrid->InsertRow(line[0]);
            m_pGrid->SetRowHeight(row, height);
            for (int c = 1; c < 6; ++c) {
                m_pGrid->SetItemText(row, c, line[c]);
                m_pGrid->SetItemFgColour(row, c, GetSysColor(COLOR_WINDOWTEXT));
            }
        }
    }
    m_pGrid->Invalidate();
    m_pGrid->UpdateWindow();
}

void CDLGXHClass::OnClassSelChange() { SelectClass(m_classes.GetCurSel()); }

void CDLGXHClass::OnTableSelChange() { ShowTableStructure(m_tables.GetCurSel()); }

void CDLGXHClass::Warn(const CString& text, const CString& title) {
    ::MessageBoxW(m_hWnd, text, title, MB_OK | MB_ICONWARNING);
}

void CDLGXHClass::OnNewClass() {
    CDLGInput input(this);
    input.m_strTitle = L"请输入新序号分类名称";
    if (input.DoModal() != IDOK || input.m_strText.IsEmpty()) return;
    const CString name = input.m_strText;
    CStringArray listed;
    for (int i = 0; i < m_classes.GetCount(); ++i) {
        CString entry;
        m_classes.GetLBText(i, entry);
        listed.Add(entry);
    }
    const CString refusal = CheckNewClassName(name, listed);
    if (!refusal.IsEmpty()) {
        Warn(refusal, kNewClassTitle);
        return;
    }
    m_currentFile = GetTableStandardFolder() + L"\\" + name + L".cls";
    WriteClassFile(m_currentFile, name, kStandardName, L"", L"");
    const int added = m_classes.AddString(name);
    m_classPaths.Add(m_currentFile);
    m_classes.SetCurSel(added);
    SelectClass(added);
}

void CDLGXHClass::OnSave() {
    UpdateData(TRUE);
    const int chosenClass = m_classes.GetCurSel(), chosenTable = m_tables.GetCurSel();
    if (chosenClass < 0 || chosenClass >= m_classPaths.GetSize()) {
        Warn(L"请选择分类。", m_caption);
        return;
    }
    if (chosenTable < 0 || chosenTable >= m_tables.GetCount()) {
        Warn(L"请选择此分类的明细表类型。", m_caption);
        return;
    }
    CString className, tableName;
    m_classes.GetLBText(chosenClass, className);
    m_tables.GetLBText(chosenTable, tableName);
    m_currentFile = m_classPaths[chosenClass];
    WriteClassFile(m_currentFile, className, tableName, m_prefix, m_suffix);
    ::MessageBoxW(m_hWnd, L"保存完毕。", m_caption, MB_OK | MB_ICONINFORMATION);
}

void CDLGXHClass::OnDeleteClass() {
    const int chosen = m_classes.GetCurSel();
    if (chosen == 0) {
        Warn(L"默认序号标注分类不能删除。", m_caption);
        return;
    }
    if (chosen < 0 || chosen >= m_classPaths.GetSize()) return;
    if (::MessageBoxW(m_hWnd, L"是否要删除序号标注分类?", m_caption, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    const CString path = m_classPaths[chosen];
    m_classes.DeleteString(chosen);
    m_classPaths.RemoveAt(chosen);
    DeleteFileW(path);
    const int next = chosen < m_classes.GetCount() ? chosen : 0;
    m_classes.SetCurSel(next);
    SelectClass(next);
}

void CDLGXHClass::OnDestroy() {
    CDialog::OnDestroy();
    delete m_pGrid;
    m_pGrid = nullptr;
}

int ZrvDYXHFL() {
    PartlistResourceScope resources;
    CDLGXHClass dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.DoModal();
    return RTNORM;
}
