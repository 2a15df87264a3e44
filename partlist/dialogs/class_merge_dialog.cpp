// The class merge dialog: template, stored choice, ordering of the classes.
#include "partlist/dialogs/class_merge_dialog.h"

#include "draftlib/profile_settings.h"
#include "ed/host_windows.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_messages.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/dialog_seams.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/frame/partlist_module.h"
#include "widgets/image_button_setup.h"

namespace {

const DialogTemplate kClassMergeDialog = {
    L"合并分类明细表", 187, 163, L"宋体", 9, 0,
    {
        {IDC_UNION_LIST, DialogControlKind::ListView, L"List1", 4, 4, 162, 118,
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
        {IDC_UNION_SPIN, DialogControlKind::Spin, L"Spin1", 170, 46, 12, 28},
        {IDC_UNION_ALL, DialogControlKind::CheckBox, L"选择要合并的分类", 4, 126, 120, 10},
        {-1, DialogControlKind::LText, L"分类间空:", 4, 145, 40, 9},
        {IDC_UNION_ROWS, DialogControlKind::Edit, L"", 44, 143, 24, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {-1, DialogControlKind::LText, L"行", 71, 145, 10, 9},
        {IDOK, DialogControlKind::PushButton, L"确定", 88, 142, 46, 16, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 137, 142, 46, 16, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerClassMergeDialog(IDD_DLG_CLASS_UNION, kClassMergeDialog);

constexpr const wchar_t* kSection = L"ClassTableUnion";
constexpr int kMostGapRows = 100;

CString ClassKey(int k) {
    CString key;
    key.Format(L"Class%d", k);
    return key;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDLGXHTableUnion, CDialog)
    ON_BN_CLICKED(IDC_UNION_ALL, &CDLGXHTableUnion::OnSelectAll)
    ON_NOTIFY(UDN_DELTAPOS, IDC_UNION_SPIN, &CDLGXHTableUnion::OnSpinDeltaPos)
    ON_NOTIFY(NM_CLICK, IDC_UNION_LIST, &CDLGXHTableUnion::OnListClick)
END_MESSAGE_MAP()

CDLGXHTableUnion::CDLGXHTableUnion(CWnd* parent) : CDialog(IDD_DLG_CLASS_UNION, parent) {
    SetUpImageButton(m_okButton, IDI_PARTLIST_OK);
    SetUpImageButton(m_cancelButton, IDI_PARTLIST_CANCEL);
}

CString CDLGXHTableUnion::SettingsFile() const { return GetUserDataFolderPart() + L"\\ZRVKavel.ini"; }

void CDLGXHTableUnion::LoadSettings(const CStringArray& classes) {
    CStringArray left;
    left.Copy(classes);
    m_classes.RemoveAll();
    const CString file = SettingsFile();
    int gap = 0;
    if (ReadProfileInt(file, kSection, L"Row", gap) == 0 && gap >= 0 && gap <= kMostGapRows) m_rowGap = gap;
    for (int k = 1;; ++k) {
        CString stored;
        if (ReadProfileString(file, kSection, ClassKey(k), stored) != 0) break;
        stored.Trim();
        if (stored.IsEmpty()) break;
        for (INT_PTR i = 0; i < left.GetSize(); ++i) {
            if (left[i].CompareNoCase(stored) != 0) continue;
            m_classes.Add(left[i]);
            left.RemoveAt(i);
            m_restored = static_cast<int>(m_classes.GetSize());
            break;
        }
    }
    m_classes.Append(left);
}

int CDLGXHTableUnion::GetSelectedClasses(CStringArray& classes) const {
    classes.Copy(m_classes);
    return static_cast<int>(classes.GetSize());
}

void CDLGXHTableUnion::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_UNION_LIST, m_list);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Check(dx, IDC_UNION_ALL, m_selectAll);
    DDX_Text(dx, IDC_UNION_ROWS, m_rowGap);
    DDV_MinMaxInt(dx, m_rowGap, 0, kMostGapRows);
}

BOOL CDLGXHTableUnion::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL)), FALSE);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    m_list.InsertColumn(0, L"分类名称", LVCFMT_LEFT, 200);
    for (INT_PTR i = 0; i < m_classes.GetSize(); ++i) {
        const int item = m_list.InsertItem(static_cast<int>(i), m_classes[i]);
        if (i < m_restored) m_list.SetCheck(item, TRUE);
    }
    return TRUE;
}

void CDLGXHTableUnion::OnSelectAll() {
    UpdateData(TRUE);
    for (int i = 0; i < m_list.GetItemCount(); ++i) m_list.SetCheck(i, m_selectAll ? TRUE : FALSE);
}

void CDLGXHTableUnion::OnListClick(NMHDR*, LRESULT* result) {
    m_clicked = m_list.GetNextItem(-1, LVNI_SELECTED);
    *result = 0;
}

void CDLGXHTableUnion::OnSpinDeltaPos(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* upDown = reinterpret_cast<NMUPDOWN*>(header);
    const int count = m_list.GetItemCount();
    if (m_clicked < 0 || m_clicked >= count) return;
    const int target = m_clicked + (upDown->iDelta < 0 ? -1 : 1);
    if (target < 0 || target >= count) return;
    const CString text = m_list.GetItemText(m_clicked, 0), other = m_list.GetItemText(target, 0);
    const BOOL checked = m_list.GetCheck(m_clicked), otherChecked = m_list.GetCheck(target);
    m_list.SetItemText(m_clicked, 0, other);
    m_list.SetCheck(m_clicked, otherChecked);
    m_list.SetItemText(target, 0, text);
    m_list.SetCheck(target, checked);
    m_clicked = target;
    m_list.SetItemState(target, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CDLGXHTableUnion::OnOK() {
    if (!UpdateData(TRUE)) return;
    const CString file = SettingsFile();
    WriteProfileInt(file, kSection, L"Row", m_rowGap);
    m_classes.RemoveAll();
    int k = 1;
    for (int i = 0; i < m_list.GetItemCount(); ++i) {
        if (!m_list.GetCheck(i)) continue;
        m_classes.Add(m_list.GetItemText(i, 0));
        WriteProfileString(file, kSection, ClassKey(k++), m_list.GetItemText(i, 0));
    }
    WriteProfileString(file, kSection, ClassKey(k), L"");
    CDialog::OnOK();
}

int RunClassMergeDialog(MergeClassesRun& run) {
    PartlistResourceScope resources;
    CDLGXHTableUnion dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.LoadSettings(run.classNames);
    const int answer = static_cast<int>(dialog.DoModal());
    if (answer == IDOK) {
        dialog.GetSelectedClasses(run.chosen);
        run.blankRows = dialog.m_rowGap;
    }
    return answer;
}
