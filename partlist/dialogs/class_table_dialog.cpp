// The table re-assignment dialog: template, lists, class pick and checks.
#include "partlist/dialogs/class_table_dialog.h"

#include "ads/selection/entity_picks.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/layout/segment_markers.h"
#include "partlist/model/class_table_lists.h"
#include "widgets/image_button_setup.h"
#include "win/message_box.h"

namespace {

const DialogTemplate kClassTableDialog = {
    L"重新指定表结构", 200, 110, L"宋体", 9, 0,
    {
        {-1, DialogControlKind::LText, L"分类名称:", 6, 8, 40, 9},
        {IDC_CT_CLASSES, DialogControlKind::ComboBox, L"", 50, 6, 120, 100, CBS_DROPDOWNLIST | WS_VSCROLL},
        {IDC_CT_PICK, DialogControlKind::PushButton, L"...", 174, 5, 20, 14},
        {-1, DialogControlKind::LText, L"原明细表:", 6, 26, 40, 9},
        {IDC_CT_FORMER, DialogControlKind::Edit, L"", 50, 24, 120, 12, ES_AUTOHSCROLL | ES_READONLY | WS_BORDER},
        {-1, DialogControlKind::LText, L"新明细表:", 6, 44, 40, 9},
        {IDC_CT_TABLES, DialogControlKind::ComboBox, L"", 50, 42, 120, 100, CBS_DROPDOWNLIST | WS_VSCROLL},
        {-1, DialogControlKind::LText, L"注:", 6, 62, 14, 9},
        {-1, DialogControlKind::LText, L"更换明细表后,原有部分明细数据有可能会丢失！", 20, 62, 174, 9},
        {IDOK, DialogControlKind::PushButton, L"确定", 90, 88, 50, 16, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 144, 88, 50, 16, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerClassTableDialog(IDD_DLG_CLASS_TABLE, kClassTableDialog);

constexpr const wchar_t* kTitle = L"更换明细表";

// The class of a picked balloon or row; empty for anything else.
CString ClassOfPick(const ads_name picked) {
    AcDbObjectId id;
    CZRVDimEntity* entity = nullptr;
    if (acdbGetObjectId(id, picked) != Acad::eOk || acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return CString();
    CString className;
    if (IsAnnotationKind(entity, L"_ZRV_REG_DOREV")) {
        DoRevParam p;
        entity->GetDoRevParam(p);
        className = p.sClassName;
    } else if (IsAnnotationKind(entity, L"_ZRV_REG_TABLEROW")) {
        className = entity->TableRowBlock().sClassName;
    }
    entity->close();
    return className;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDLGXHClassTable, CDialog)
    ON_BN_CLICKED(IDC_CT_PICK, &CDLGXHClassTable::OnPickClass)
    ON_CBN_SELCHANGE(IDC_CT_CLASSES, &CDLGXHClassTable::OnClassSelChange)
END_MESSAGE_MAP()

CDLGXHClassTable::CDLGXHClassTable(CWnd* parent) : CDialog(IDD_DLG_CLASS_TABLE, parent) {
    SetUpImageButton(m_okButton, IDI_PARTLIST_OK);
    SetUpImageButton(m_cancelButton, IDI_PARTLIST_CANCEL);
}

void CDLGXHClassTable::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Control(dx, IDC_CT_TABLES, m_tables);
    DDX_Control(dx, IDC_CT_CLASSES, m_classes);
    DDX_Text(dx, IDC_CT_FORMER, m_formerTable);
}

BOOL CDLGXHClassTable::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL)), FALSE);
    CollectClassTablesInWindow(m_corner1, m_corner2, m_classNames, m_classTables);
    CollectUsedTableNames(m_tableNames);
    for (INT_PTR i = 0; i < m_classNames.GetSize(); ++i) m_classes.AddString(m_classNames[i]);
    if (!m_classNames.IsEmpty()) {
        m_classes.SetCurSel(0);
        m_formerTable = m_classTables[0];
    }
    for (INT_PTR i = 0; i < m_tableNames.GetSize(); ++i) m_tables.AddString(m_tableNames[i]);
    UpdateData(FALSE);
    return TRUE;
}

void CDLGXHClassTable::OnClassSelChange() {
    const int chosen = m_classes.GetCurSel();
    m_formerTable = chosen >= 0 && chosen < m_classTables.GetSize() ? m_classTables[chosen] : CString();
    UpdateData(FALSE);
}

void CDLGXHClassTable::OnPickClass() {
    CString className;
    {
        DrawingPickScope pick(this);
        ads_name picked;
        ads_point at;
        if (acedEntSel(L"\n请点取序号或明细表:", picked, at) == RTNORM) className = ClassOfPick(picked);
    }
    if (!className.IsEmpty()) {
        int found = -1;
        for (INT_PTR i = 0; i < m_classNames.GetSize() && found < 0; ++i)
            if (m_classNames[i].CompareNoCase(className) == 0) found = static_cast<int>(i);
        if (found >= 0) {
            m_formerTable = m_classTables[found];
            m_classes.SetCurSel(found);
        } else {
            Inform(L"选取的分类不在当前图框范围内。", L"拾取分类");
        }
    }
    UpdateData(FALSE);
}

void CDLGXHClassTable::Inform(const wchar_t* text, const wchar_t* title) {
    ::MessageBoxW(m_hWnd, text, title, MB_OK | MB_ICONINFORMATION);
}

void CDLGXHClassTable::OnOK() {
    const int table = m_tables.GetCurSel();
    if (table < 0) {
        Inform(L"请选择新明细表。", kTitle);
        return;
    }
    // Without a balloon in the frame there is no class to give a table.
    const int chosenClass = m_classes.GetCurSel();
    if (chosenClass < 0) {
        Inform(L"请选择分类。", kTitle);
        return;
    }
    m_tables.GetLBText(table, m_newTable);
    if (m_newTable.CompareNoCase(m_formerTable) == 0) {
        Inform(L"新明细表与原明细表相同。", kTitle);
        return;
    }
    if (::MessageBoxW(m_hWnd, L"更换明细表后，由于明细项目不同，原明细数据有可能丢失，是否继续?", kTitle,
                      MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    m_classes.GetLBText(chosenClass, m_className);
    CDialog::OnOK();
}
