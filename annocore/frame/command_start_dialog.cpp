// The command-start settings dialog: loading the grid from CommandStart.xml, adding,
// deleting and sorting rows, and saving the file on OK.
#include "annocore/frame/command_start_dialog.h"

#include "ads/resbuf.h"
#include "annocore/frame/annocore_module.h"
#include "annocore/frame/annocore_resources.h"
#include "annocore/frame/command_start_reactor.h"
#include "annocore/frame/support_folders.h"
#include "draftlib/tab_records.h"
#include "draftlib/table_queries.h"
#include "ed/host_windows.h"
#include "mfc/ddx.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "widgets/xml_file.h"
#include "win/last_error.h"
#include "win/system_metrics.h"

namespace {

constexpr int kModeColumns[] = {3, 4};
constexpr int kFirstSettingColumn = 1;
constexpr int kLastSettingColumn = 4;
constexpr const wchar_t* kModeChoices[] = {L"不设置", L"开", L"关"};

struct GridColumn {
    const wchar_t* header;
    int width;
};
constexpr GridColumn kColumns[] = {
    {L"序号", 40}, {L"命令名", 150}, {L"图层", 150}, {L"正交方式", 80}, {L"捕捉方式", 80},
};

CString SettingsPath() { return UserDataFile(L"CommandStart.xml"); }

}  // namespace

CString ModeTextToFileValue(const CString& text) {
    if (text == L"开") return L"1";
    if (text == L"关") return L"0";
    return L"-1";
}

CString ModeFileValueToText(const CString& value) {
    if (value == L"1") return L"开";
    if (value == L"0") return L"关";
    return CString();
}

BEGIN_MESSAGE_MAP(CDLGCommandStart, CDialog)
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_BUTTON_ADD, &CDLGCommandStart::OnButtonAdd)
    ON_BN_CLICKED(IDC_BUTTON_DELETE, &CDLGCommandStart::OnButtonDelete)
    ON_BN_CLICKED(IDC_BUTTON_SORT, &CDLGCommandStart::OnButtonSort)
END_MESSAGE_MAP()

CDLGCommandStart::CDLGCommandStart(CWnd* parent) : CDialog(IDD_COMMAND_START, parent) {
    SetUpOkCancelButtons(m_okButton, m_cancelButton);
}

CDLGCommandStart::~CDLGCommandStart() { delete m_grid; }

void CDLGCommandStart::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
}

BOOL CDLGCommandStart::OnInitDialog() {
    CDialog::OnInitDialog();
    m_smallIcon = loadIconPicture(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_ANNOCORE_SMALL), 16, 16, false);
    SetIcon(m_smallIcon, FALSE);

    CRect place;
    GetDlgItem(IDC_GRID_PLACEHOLDER)->GetWindowRect(&place);
    ScreenToClient(&place);
    m_grid = new CComboGridCtrl();
    m_grid->Create(place, this, IDC_COMMAND_GRID, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    m_grid->SetFont(GetFont());
    m_grid->SetRowResize(FALSE);
    for (const GridColumn& column : kColumns) {
        int index = m_grid->InsertColumn(column.header, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        m_grid->SetColumnWidth(index, column.width);
    }
    m_grid->SetFixedColumnCount(1);
    m_grid->SetFixedRowCount(1);
    m_grid->SetRowHeight(0, static_cast<int>(GetSystemMetrics(SM_CYCAPTION) * 1.2));

    CStringArray modes;
    for (const wchar_t* choice : kModeChoices) modes.Add(choice);
    for (int column : kModeColumns) m_grid->SetColumnList(column, modes);
    CStringArray layers;
    GetLayerNames(layers);
    m_grid->SetColumnList(2, layers);

    LoadRows();
    return TRUE;
}

void CDLGCommandStart::LoadRows() {
    CString path = SettingsPath();
    if (path.IsEmpty() || !FileExists(path)) return;
    CXMLFile file(path);
    CString message;
    if (file.Load(message) != 0) {
        MessageBox(message, L"错误", MB_ICONWARNING);
        return;
    }
    if (file.GetRootName().CompareNoCase(L"CommandStart") != 0) return;
    int height = m_grid->GetRowHeight(0);
    for (int i = 0; i < file.GetChildCount(nullptr); ++i) {
        XMLNodePtr node = file.GetChild(nullptr, i);
        if (node == nullptr) continue;
        int row = m_grid->InsertRow(L"");
        m_grid->SetRowHeight(row, height);
        CStringArray names, values;
        file.GetAttributes(node, names, values);
        for (INT_PTR a = 0; a < names.GetSize(); ++a) {
            if (names[a].CompareNoCase(L"CMD") == 0) m_grid->SetCellText(row, 1, values[a]);
            else if (names[a].CompareNoCase(L"Layer") == 0) m_grid->SetCellText(row, 2, values[a]);
            else if (names[a].CompareNoCase(L"Ortho") == 0) m_grid->SetCellText(row, 3, ModeFileValueToText(values[a]));
            else if (names[a].CompareNoCase(L"Snap") == 0) m_grid->SetCellText(row, 4, ModeFileValueToText(values[a]));
        }
        for (int column = kFirstSettingColumn; column <= kLastSettingColumn; ++column)
            m_grid->SetItemFgColour(row, column, GetSysColor(COLOR_WINDOWTEXT));
    }
    NumberRows();
}

void CDLGCommandStart::NumberRows() {
    for (int row = 1; row < m_grid->GetRowCount(); ++row) {
        CString number;
        number.Format(L"%d", row);
        m_grid->SetCellText(row, 0, number);
    }
    m_grid->UpdateWindow();
    m_grid->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CDLGCommandStart::OnButtonAdd() {
    int row = m_grid->InsertRow(L"");
    m_grid->SetRowHeight(row, m_grid->GetRowHeight(0));
    m_grid->SetFocusCell(row, 1);
    for (int column = kFirstSettingColumn; column <= kLastSettingColumn; ++column) {
        m_grid->SetItemFgColour(row, column, GetSysColor(COLOR_WINDOWTEXT));
        if (row > 1) m_grid->SetCellText(row, column, m_grid->GetItemText(row - 1, column));
    }
    NumberRows();
}

void CDLGCommandStart::OnButtonDelete() {
    int row = m_grid->GetFocusCell().row;
    if (row < 1 || row >= m_grid->GetRowCount()) return;
    m_grid->DeleteRow(row);
    NumberRows();
}

void CDLGCommandStart::OnButtonSort() {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int row = 1; row + 1 < m_grid->GetRowCount(); ++row) {
            if (m_grid->GetItemText(row, 1).CompareNoCase(m_grid->GetItemText(row + 1, 1)) <= 0) continue;
            for (int column = kFirstSettingColumn; column <= kLastSettingColumn; ++column) {
                CString upper = m_grid->GetItemText(row, column);
                m_grid->SetCellText(row, column, m_grid->GetItemText(row + 1, column));
                m_grid->SetCellText(row + 1, column, upper);
            }
            swapped = true;
            break;
        }
    }
    m_grid->RedrawWindow();
}

int CDLGCommandStart::SaveRows() {
    CXMLFile file;
    CString message;
    if (file.NewDocument(message) != 0) {
        MessageBox(message, L"错误", MB_ICONWARNING);
        return 0;
    }
    XMLNodePtr root = file.CreateElement(L"CommandStart");
    for (int row = 1; row < m_grid->GetRowCount(); ++row) {
        CString command = m_grid->GetItemText(row, 1);
        CString layer = m_grid->GetItemText(row, 2);
        CString ortho = ModeTextToFileValue(m_grid->GetItemText(row, 3));
        CString snap = ModeTextToFileValue(m_grid->GetItemText(row, 4));
        if (command.IsEmpty()) continue;
        if (layer.IsEmpty() && ortho == L"-1" && snap == L"-1") continue;
        XMLNodePtr element = file.CreateElement(L"Command");
        CString id;
        id.Format(L"%d", row);
        file.SetAttribute(element, L"ID", id);
        file.SetAttribute(element, L"CMD", command);
        file.SetAttribute(element, L"Layer", layer);
        file.SetAttribute(element, L"Ortho", ortho);
        file.SetAttribute(element, L"Snap", snap);
        file.AppendChild(element, root);
    }
    file.AppendChild(root, nullptr);
    // A failed save keeps the former file; the dialog stays open with the reason shown.
    if (!file.Save(SettingsPath())) {
        CString failure;
        failure.Format(L"无法保存文件%s：%s", SettingsPath().GetString(), winLastSystemErrorText().c_str());
        MessageBox(failure, L"错误", MB_ICONWARNING);
        return 0;
    }
    return 1;
}

void CDLGCommandStart::OnOK() {
    if (SaveRows() == 1) CDialog::OnOK();
}

void CDLGCommandStart::OnDestroy() {
    CDialog::OnDestroy();
    delete m_grid;
    m_grid = nullptr;
    if (m_smallIcon) DestroyIcon(m_smallIcon);
    m_smallIcon = nullptr;
}

int ZrvCommandStart() {
    CAcModuleResourceOverride resources(AnnocoreResourceModule());
    CDLGCommandStart dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    if (dialog.DoModal() == IDOK && AnnotationModule().reactor != nullptr)
        AnnotationModule().reactor->LoadCommandStartSettings();
    return RTNORM;
}
