// The material-rule dialog: its template, the read-only rule database and the step list
// of one evaluation.
#include "partlist/material/material_weight_dialog.h"

#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/win_styles.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/material/material_rules.h"
#include "win/message_box.h"

namespace {

// Lets a user type a material name and see how the weight rules evaluate it. OnInitDialog opens
// the database and keeps the outcome in m_nOpenResult, which OnCal and OnCancel check before they
// touch the connection. OnCal reads the name, fills the list directly and sends the three result
// texts back through the data exchange.
const DialogTemplate kMaterialWeightDialog = {
    L"MatWeight", 283, 233, L"宋体", 9, 0,
    {
        {IDC_MATW_NAME, DialogControlKind::Edit, L"", 4, 4, 230, 13, ES_AUTOHSCROLL},
        {IDC_MATW_CAL, DialogControlKind::PushButton, L"Cal", 240, 3, 39, 15},
        {IDC_MATW_RESULT, DialogControlKind::Edit, L"", 4, 22, 275, 13, ES_AUTOHSCROLL},
        {IDC_MATW_TEMPLATE, DialogControlKind::Edit, L"", 4, 40, 275, 13, ES_AUTOHSCROLL},
        {IDC_MATW_QUERY, DialogControlKind::Edit, L"", 4, 58, 275, 13, ES_AUTOHSCROLL},
        {IDC_MATW_STEPS, DialogControlKind::ListBox, L"", 4, 76, 275, 132, WS_VSCROLL | WS_HSCROLL | WS_BORDER},
        {IDCANCEL, DialogControlKind::PushButton, L"Cancel", 229, 213, 50, 15},
    }};
DialogTemplateRegistration registerMaterialWeightDialog(IDD_DLG_MAT_WEIGHT, kMaterialWeightDialog);

}  // namespace

// Cancel has no entry because CDialog already routes IDCANCEL to the virtual OnCancel.
BEGIN_MESSAGE_MAP(CDLGMatWeight, CDialog)
    ON_BN_CLICKED(IDC_MATW_CAL, &CDLGMatWeight::OnCal)
END_MESSAGE_MAP()

CDLGMatWeight::CDLGMatWeight(CWnd* parent)
    : CDialog(IDD_DLG_MAT_WEIGHT, parent), m_strSupportFolder(GetSupportFolderPart()) {}

void CDLGMatWeight::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_MATW_STEPS, m_listSteps);
    DDX_Text(dx, IDC_MATW_NAME, m_strName);
    DDX_Text(dx, IDC_MATW_RESULT, m_strResult);
    DDX_Text(dx, IDC_MATW_TEMPLATE, m_strTemplate);
    DDX_Text(dx, IDC_MATW_QUERY, m_strQuery);
}

BOOL CDLGMatWeight::OnInitDialog() {
    CDialog::OnInitDialog();
    // The folder is read here and not in the constructor, so a caller can change
    // m_strSupportFolder before DoModal.
    m_nOpenResult = OpenMaterialRuleDatabase(m_connection, m_strSupportFolder);
    // A failed open leaves the dialog up; Cal then does nothing.
    if (m_nOpenResult != 0)
        ::MessageBoxW(m_hWnd, L"Error open " + MaterialRuleDatabasePath(m_strSupportFolder), L"MatWeight", MB_OK);
    m_listSteps.SetHorizontalExtent(50);
    return TRUE;
}

void CDLGMatWeight::OnCal() {
    if (m_nOpenResult != 0) return;
    UpdateData(TRUE);
    m_listSteps.ResetContent();
    // With no name the list is already cleared, but the three result texts stay as they were.
    if (m_strName.IsEmpty()) return;
    m_strResult.Empty();
    m_strTemplate.Empty();
    m_strQuery.Empty();
    std::vector<MaterialRuleStep> steps;
    EvaluateMaterialRules(m_connection, m_strName, RuleWalkEnd::FirstOpened, &steps);
    for (const MaterialRuleStep& step : steps) {
        m_listSteps.AddString(step.nameRule);
        for (INT_PTR i = 0; i < step.entries.GetSize(); ++i) m_listSteps.AddString(step.entries[i]);
        m_listSteps.AddString(step.query);
        m_listSteps.AddString(L"============================");
        // A rule whose query did not open appears in the list only.
        if (!step.opened) continue;
        m_strQuery = step.query;
        m_strTemplate = step.express;
        // An opened query without a row still shows its text and template, with the result left
        // blank.
        if (step.hasRow) m_strResult.Format(L"dWeight=%.4f", step.weight);
    }
    UpdateData(FALSE);
}

void CDLGMatWeight::OnCancel() {
    // Closes only a connection that was opened, while the dialog still exists.
    if (m_nOpenResult == 0) m_connection.Close();
    CDialog::OnCancel();
}
