// The insert-option dialog: two buttons, no OK or cancel.
#include "partlist/dialogs/balloon_insert_dialog.h"

#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "widgets/image_button_setup.h"

namespace {

// Asks one question with two buttons: a click stores its option in m_option and ends the dialog
// with IDOK, which is when a caller can use the option.
const DialogTemplate kInsertDialog = {
    L"序号标注选项", 156, 49, L"宋体", 9, 0,
    {
        {IDC_INSERT_SHIFT, DialogControlKind::PushButton, L"插入序号,原有序号自动调整", 5, 5, 146, 17},
        {IDC_INSERT_REPEAT, DialogControlKind::PushButton, L"取重号,原有序号不调整", 5, 27, 146, 17},
    }};
// Constructed at program start, after the template above it, so the id is known before a dialog is
// opened.
DialogTemplateRegistration registerInsertDialog(IDD_DLG_DIMXH_INSERT, kInsertDialog);

}  // namespace

BEGIN_MESSAGE_MAP(CDLGDimXHInsert, CDialog)
    ON_BN_CLICKED(IDC_INSERT_SHIFT, &CDLGDimXHInsert::OnShift)
    ON_BN_CLICKED(IDC_INSERT_REPEAT, &CDLGDimXHInsert::OnRepeat)
END_MESSAGE_MAP()

CDLGDimXHInsert::CDLGDimXHInsert(CWnd* parent) : CDialog(IDD_DLG_DIMXH_INSERT, parent) {}

BOOL CDLGDimXHInsert::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL)), FALSE);
    return TRUE;
}

void CDLGDimXHInsert::OnShift() {
    m_option = 0;
    // Ends the dialog directly instead of through OnOK; there are no fields to read first.
    EndDialog(IDOK);
}

void CDLGDimXHInsert::OnRepeat() {
    m_option = 1;
    EndDialog(IDOK);
}
