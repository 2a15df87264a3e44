// The total-weight dialog: its template, the title-block write and the clipboard copy.
#include "partlist/dialogs/total_weight_dialog.h"

#include <cstring>
#include <string>

#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/win_styles.h"
#include "partlist/frame/title_block_writer.h"
#include "win/clipboard.h"
#include "win/code_pages.h"
#include "win/message_box.h"

namespace {

const DialogTemplate kCalDialog = {
    L"计算总重", 138, 47, L"宋体", 9, 0,
    {
        {-1, DialogControlKind::LText, L"总重:", 6, 8, 24, 9},
        {IDC_CAL_WEIGHT, DialogControlKind::Edit, L"", 32, 6, 100, 13, ES_AUTOHSCROLL},
        {IDC_CAL_FILL_TITLE, DialogControlKind::PushButton, L"填写到标题栏", 6, 26, 60, 15},
        {IDC_CAL_COPY, DialogControlKind::PushButton, L"复制到剪贴板", 72, 26, 60, 15},
    }};
DialogTemplateRegistration registerCalDialog(IDD_DLG_CAL, kCalDialog);

constexpr const wchar_t* kWeightField = L"重量";
// The narrow text's buffer: a text of more bytes than it holds less one goes as empty.
constexpr size_t kNarrowBuffer = 100;

}  // namespace

BEGIN_MESSAGE_MAP(CDLGCal, CDialog)
    ON_BN_CLICKED(IDC_CAL_FILL_TITLE, &CDLGCal::OnFillTitleBlock)
    ON_BN_CLICKED(IDC_CAL_COPY, &CDLGCal::OnCopyToClipboard)
END_MESSAGE_MAP()

CDLGCal::CDLGCal(CWnd* parent) : CDialog(IDD_DLG_CAL, parent) {}

void CDLGCal::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_CAL_WEIGHT, m_strWeight);
}

BOOL CDLGCal::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_frameName[0] == 0 && m_frameName[1] == 0) GetDlgItem(IDC_CAL_FILL_TITLE)->EnableWindow(FALSE);
    UpdateData(FALSE);
    return TRUE;
}

void CDLGCal::OnFillTitleBlock() {
    UpdateData(TRUE);
    CString message;
    if (SetTitleBlockField(m_frameName, kWeightField, m_strWeight) == RTNORM) {
        message.Format(L"填写标题栏 %s=%s。", kWeightField, static_cast<const wchar_t*>(m_strWeight));
        ::MessageBoxW(m_hWnd, message, L"填写标题栏", MB_OK);
        EndDialog(IDOK);
        return;
    }
    message.Format(L"无标题栏或标题栏中没有%s项目。", kWeightField);
    ::MessageBoxW(m_hWnd, message, L"填写标题栏", MB_OK);
}

void CDLGCal::OnCopyToClipboard() {
    UpdateData(TRUE);
    if (m_strWeight.IsEmpty() || !OpenClipboard(m_hWnd)) return;
    EmptyClipboard();
    char buffer[kNarrowBuffer] = {};
    const std::string narrow = winWideToAnsi(static_cast<const wchar_t*>(m_strWeight));
    if (narrow.size() < kNarrowBuffer) std::memcpy(buffer, narrow.data(), narrow.size());
    const size_t length = std::strlen(buffer);
    if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE, length + 1)) {
        std::memcpy(GlobalLock(block), buffer, length + 1);
        GlobalUnlock(block);
        SetClipboardData(CF_TEXT, block);
    }
    CloseClipboard();
    EndDialog(IDOK);
}
