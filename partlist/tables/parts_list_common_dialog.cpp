// The general parts-list dialog's template; everything else is the editor's.
#include "partlist/tables/parts_list_common_dialog.h"

#include "mfc/dialog_template.h"
#include "mfc/win_styles.h"

namespace {

// Owner-drawn buttons get no standard face from Windows: the dialog has to paint them, including
// those that have a caption.
constexpr DWORD kImageButton = BS_OWNERDRAW | WS_TABSTOP;

DialogTemplate CommonTemplate() {
    DialogTemplate t{L"明细表", 477, 253, L"宋体", 9, WS_THICKFRAME | WS_MAXIMIZEBOX, {}};
    int x = 2;
    // The order of the ids is both the order from left to right and the tab order. Each button is
    // 18 wide with a gap of 1, so the tenth starts at 173 and ends at 191, clear of the generate
    // button at 350.
    for (UINT id : {IDC_XHT_APPEND, IDC_XHT_SWAP, IDC_XHT_MOVE_UP, IDC_XHT_MOVE_DOWN, IDC_XHT_DELETE,
                    IDC_XHT_CLEAR_CHECKS, IDC_XHT_SORT, IDC_XHT_RENUMBER, IDC_XHT_IMPORT, IDC_XHT_EXPORT}) {
        t.controls.push_back({static_cast<int>(id), DialogControlKind::PushButton, L"", x, 2, 18, 17, kImageButton});
        x += 19;
    }
    t.controls.insert(t.controls.end(), {
        {IDC_XHT_GENERATE, DialogControlKind::PushButton, L"生成明细表", 350, 2, 62, 17, kImageButton},
        {IDCANCEL, DialogControlKind::PushButton, L"退出", 436, 2, 39, 17, kImageButton},
        {IDC_XHT_GRID_PLACE, DialogControlKind::LText, L"Static", 2, 22, 473, 229},
        {IDC_XHT_SPIN, DialogControlKind::Spin, L"Spin1", 463, 120, 11, 17, UDS_ARROWKEYS},
    });
    return t;
}
// Constructed during static initialization, which puts the template under the same id that the
// constructor below passes to its base.
DialogTemplateRegistration registerCommon(IDD_DLG_XH_TABLE_COMMON, CommonTemplate());

}  // namespace

CDLGXHTableCommon::CDLGXHTableCommon(CWnd* parent) : CDLGXHTableDetail(IDD_DLG_XH_TABLE_COMMON, parent) {
    // Assigned in the body because the member is inherited and cannot stand in the initializer
    // list; it replaces whatever the base constructor left. The direction is along negative Y.
    vStackDir = AcGeVector3d(0, -1, 0);
}
