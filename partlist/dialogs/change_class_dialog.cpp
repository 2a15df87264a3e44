// The class-change dialog: template, class lists, adding and removing classes.
#include "partlist/dialogs/change_class_dialog.h"

#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "draftlib/profile_settings.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/new_class_dialog.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/model/balloon_lookups.h"
#include "widgets/image_button_setup.h"
#include "win/message_box.h"

namespace {

const DialogTemplate kChangeClassDialog = {
    L"更改序号分类", 175, 65, L"MS Shell Dlg", 8, 0,
    {
        {-1, DialogControlKind::LText, L"选择序号分类:", 4, 7, 52, 9},
        {IDC_CHANGE_CLASSES, DialogControlKind::ComboBox, L"", 58, 4, 60, 81},
        {IDC_CHANGE_NEW, DialogControlKind::PushButton, L"新增", 118, 4, 26, 13},
        {IDC_CHANGE_DELETE, DialogControlKind::PushButton, L"删除", 145, 4, 26, 13},
        {-1, DialogControlKind::LText, L"起始序号:", 20, 25, 36, 9},
        {IDC_CHANGE_START, DialogControlKind::Edit, L"", 58, 22, 40, 14, ES_AUTOHSCROLL},
        {IDOK, DialogControlKind::PushButton, L"确定", 27, 45, 50, 16, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 97, 45, 50, 16, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerChangeClassDialog(IDD_DLG_CHANGE_CLASS, kChangeClassDialog);

constexpr const wchar_t* kStandard = L"<标准>";
constexpr const wchar_t* kSection = L"DoRevClassDefine";

CString OrStandard(const CString& text) { return text.IsEmpty() ? CString(kStandard) : text; }

}  // namespace

BEGIN_MESSAGE_MAP(CDLGChangeClass, CDialog)
    ON_BN_CLICKED(IDC_CHANGE_NEW, &CDLGChangeClass::OnNewClass)
    ON_BN_CLICKED(IDC_CHANGE_DELETE, &CDLGChangeClass::OnDeleteClass)
    ON_CBN_SELCHANGE(IDC_CHANGE_CLASSES, &CDLGChangeClass::OnClassChanged)
END_MESSAGE_MAP()

CDLGChangeClass::CDLGChangeClass(CWnd* parent)
    : CDialog(IDD_DLG_CHANGE_CLASS, parent), m_settingsFile(GetUserDataFolderPart() + L"\\ZRVKavel.ini") {
    SetUpImageButton(m_okButton, IDI_PARTLIST_OK);
    SetUpImageButton(m_cancelButton, IDI_PARTLIST_CANCEL);
}

void CDLGChangeClass::LoadClassLists() {
    m_classNames.RemoveAll();
    m_tableNames.RemoveAll();
    m_classNames.Add(kStandard);
    m_tableNames.Add(kStandard);
    CString seen;
    auto take = [&](const CString& className, const CString& table) {
        const CString marker = L"[" + className + L"]";
        if (seen.Find(marker) >= 0) return;
        seen += marker;
        if (className.CompareNoCase(kStandard) != 0) {
            m_classNames.Add(className);
            m_tableNames.Add(table);
        } else {
            m_tableNames[0] = table;
        }
    };
    VisitFirstBalloonsOfClasses([](const AcGePoint3d&) { return true; }, [&](CZRVDimEntity* entity) {
        if (!IsAnnotationKind(entity, L"_ZRV_REG_DOREV")) return;
        const DoRevParam& block = entity->DoRevBlock();
        take(OrStandard(block.sClassName), OrStandard(block.sTableName));
    });
    CStringArray entries;
    ReadProfileList(m_settingsFile, kSection, L"Class", entries, 20);
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        const int bar = entries[i].Find(L'|');
        if (bar >= 0)
            take(entries[i].Left(bar), OrStandard(entries[i].Mid(bar + 1)));
        else
            take(entries[i], kStandard);
    }
}

void CDLGChangeClass::UpdateStartNumber() {
    const int chosen = m_classes.GetCurSel();
    if (chosen < 0) return;
    CString className;
    m_classes.GetLBText(chosen, className);
    m_startNumber = GetMaxBalloonNumberInBox(m_frameMin, m_frameMax, className) + 1;
    CString text;
    text.Format(L"%d", m_startNumber);
    SetDlgItemText(IDC_CHANGE_START, text);
}

void CDLGChangeClass::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CHANGE_CLASSES, m_classes);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Text(dx, IDC_CHANGE_START, m_startNumber);
}

BOOL CDLGChangeClass::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL)), FALSE);
    LoadClassLists();
    for (INT_PTR i = 0; i < m_classNames.GetSize(); ++i) m_classes.AddString(m_classNames[i]);
    if (m_classes.GetCount() > 0) {
        m_classes.SetCurSel(0);
        UpdateStartNumber();
    }
    return TRUE;
}

void CDLGChangeClass::OnClassChanged() { UpdateStartNumber(); }

void CDLGChangeClass::OnNewClass() {
    CDLGNewClass dialog(this);
    for (int i = 0; i < m_classes.GetCount(); ++i) {
        CString name;
        m_classes.GetLBText(i, name);
        dialog.m_existingClasses.Add(name);
    }
    if (dialog.DoModal() != IDOK) return;
    m_classes.SetCurSel(m_classes.AddString(dialog.m_className));
    m_classNames.Add(dialog.m_className);
    m_tableNames.Add(dialog.m_tableName);
    UpdateStartNumber();
}

void CDLGChangeClass::OnDeleteClass() {
    const int chosen = m_classes.GetCurSel();
    if (chosen < 0) return;
    if (chosen == 0) {
        ::MessageBoxW(m_hWnd, L"<标准>分类不能移除。", L"删除现有分类", MB_OK | MB_ICONWARNING);
        return;
    }
    CString name;
    m_classes.GetLBText(chosen, name);
    if (::MessageBoxW(m_hWnd, L"是否要删除分类'" + name + L"'？", L"删除现有分类", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_classes.DeleteString(chosen);
    if (chosen < m_classNames.GetSize()) m_classNames.RemoveAt(chosen);
    if (chosen < m_tableNames.GetSize()) m_tableNames.RemoveAt(chosen);
    m_classes.SetCurSel(chosen < m_classes.GetCount() ? chosen : 0);
    UpdateStartNumber();
    // Each remaining class keeps its table: "name|table".
    CStringArray entries;
    for (INT_PTR i = 1; i < m_classNames.GetSize(); ++i) {
        CString entry = m_classNames[i];
        entry.Trim();
        if (entry.IsEmpty()) continue;
        if (i < m_tableNames.GetSize()) entry += L"|" + m_tableNames[i];
        entries.Add(entry);
    }
    WriteProfileList(m_settingsFile, kSection, L"Class", entries, 20);
}

void CDLGChangeClass::OnOK() {
    if (!UpdateData(TRUE)) return;
    const int chosen = m_classes.GetCurSel();
    if (chosen >= 0 && chosen < m_classNames.GetSize() && chosen < m_tableNames.GetSize()) {
        m_chosenClass = m_classNames[chosen];
        m_chosenTable = m_tableNames[chosen];
    }
    CDialog::OnOK();
}
