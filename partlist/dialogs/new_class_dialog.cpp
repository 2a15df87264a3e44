// The new-class dialog: its template, the table list and the checks of OK.
#include "partlist/dialogs/new_class_dialog.h"

#include "annocore/entity/annotation_index.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/model/table_define.h"
#include "widgets/image_button_setup.h"
#include "win/message_box.h"

namespace {

const DialogTemplate kNewClassDialog = {
    L"新建分类", 182, 61, L"宋体", 9, 0,
    {
        {-1, DialogControlKind::LText, L"分类名称:", 6, 8, 40, 9},
        {IDC_NEW_CLASS_NAME, DialogControlKind::Edit, L"", 48, 6, 128, 13, ES_AUTOHSCROLL},
        {-1, DialogControlKind::LText, L"明细表:", 6, 25, 40, 9},
        {IDC_NEW_CLASS_TABLE, DialogControlKind::ComboBox, L"", 48, 23, 128, 100},
        {IDOK, DialogControlKind::PushButton, L"确定", 34, 41, 50, 16, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 98, 41, 50, 16, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerNewClassDialog(IDD_DLG_NEW_CLASS, kNewClassDialog);

constexpr const wchar_t* kStandard = L"<标准>";
// The characters a class name may not hold (it names a ".cls" file).
constexpr const wchar_t* kRefusedCharacters = L"\\:*?\"<>|.";

void AddOnce(CStringArray& tables, const CString& name) {
    for (INT_PTR i = 0; i < tables.GetSize(); ++i)
        if (tables[i] == name) return;
    tables.Add(name);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDLGNewClass, CDialog)
END_MESSAGE_MAP()

CDLGNewClass::CDLGNewClass(CWnd* parent) : CDialog(IDD_DLG_NEW_CLASS, parent) {
    SetUpImageButton(m_okButton, IDI_PARTLIST_OK);
    SetUpImageButton(m_cancelButton, IDI_PARTLIST_CANCEL);
}

void CDLGNewClass::CollectTableNames(CStringArray& tables) {
    tables.RemoveAll();
    tables.Add(kStandard);
    WalkIndexedAnnotations([](const AnnotationFacts&) { return true; }, [&](CZRVDimEntity* entity) {
        CString table;
        if (IsAnnotationKind(entity, L"_ZRV_REG_DOREV")) {
            table = entity->DoRevBlock().sTableName;
        } else if (IsAnnotationKind(entity, L"_ZRV_REG_TABLEROW")) {
            table = entity->TableRowBlock().sTableName;
        } else {
            return;
        }
        AddOnce(tables, table.IsEmpty() ? CString(kStandard) : table);
    });
    CStringArray names, paths;
    ListTableDefines(names, paths);
    for (INT_PTR i = 1; i < names.GetSize(); ++i) AddOnce(tables, names[i]);
}

void CDLGNewClass::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_NEW_CLASS_TABLE, m_tables);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Text(dx, IDC_NEW_CLASS_NAME, m_className);
}

BOOL CDLGNewClass::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL)), FALSE);
    CStringArray tables;
    CollectTableNames(tables);
    for (INT_PTR i = 0; i < tables.GetSize(); ++i) m_tables.AddString(tables[i]);
    m_tables.SetCurSel(0);
    return TRUE;
}

void CDLGNewClass::OnOK() {
    UpdateData(TRUE);
    CString refusal;
    if (m_className.IsEmpty()) {
        refusal = L"分类名称不能为空。";
    } else if (m_className.FindOneOf(kRefusedCharacters) >= 0) {
        refusal.Format(L"分类名称不能包含%s。", kRefusedCharacters);
    } else {
        for (INT_PTR i = 0; i < m_existingClasses.GetSize() && refusal.IsEmpty(); ++i)
            if (m_existingClasses[i].CompareNoCase(m_className) == 0)
                refusal.Format(L"分类'%s'已经存在。", static_cast<const wchar_t*>(m_className));
        const int chosen = m_tables.GetCurSel();
        if (refusal.IsEmpty() && chosen < 0) refusal = L"未指定明细表。";
        if (refusal.IsEmpty()) m_tables.GetLBText(chosen, m_tableName);
    }
    if (!refusal.IsEmpty()) {
        ::MessageBoxW(m_hWnd, refusal, L"新建分类", MB_OK | MB_ICONWARNING);
        return;
    }
    CDialog::OnOK();
}
