// The annotation module's dialog template and menu, as data.
#include "annocore/frame/annocore_resources.h"

#include "mfc/dialog_template.h"
#include "mfc/menu.h"
#include "mfc/win_styles.h"
#include "widgets/img_button.h"
#include "win/modules.h"

namespace {

// Positions and sizes are in dialog units. The static control ends at y = 4 + 221 = 225, five
// units above the button row at 230. OK and Cancel are owner-drawn, so the system paints no face
// for them; the other three are ordinary push buttons.
const DialogTemplate kCommandStartDialog = {
    L"命令启动设置", 382, 251, L"宋体", 9, 0,
    {
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 328, 230, 50, 17, BS_OWNERDRAW},
        {IDOK, DialogControlKind::PushButton, L"确定", 273, 230, 50, 17, BS_OWNERDRAW},
        {IDC_GRID_PLACEHOLDER, DialogControlKind::LText, L"Static", 4, 4, 374, 221},
        {IDC_BUTTON_ADD, DialogControlKind::PushButton, L"添加", 4, 230, 50, 17},
        {IDC_BUTTON_DELETE, DialogControlKind::PushButton, L"删除", 115, 230, 50, 17},
        {IDC_BUTTON_SORT, DialogControlKind::PushButton, L"排序", 59, 230, 50, 17},
    }};
// Registration happens in this object's constructor, during static initialization.
DialogTemplateRegistration registerCommandStartDialog(IDD_COMMAND_START, kCommandStartDialog);

}  // namespace

// Looks the module up by this function's own address, so the answer follows whichever binary the
// code is linked into. The reference count is left unchanged, so callers must not free the handle.
HINSTANCE AnnocoreResourceModule() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&AnnocoreResourceModule), &module);
    return static_cast<HINSTANCE>(module);
}

void SetUpOkCancelButtons(CImgButton& ok, CImgButton& cancel) {
    // The rows hold references, so the loop changes the caller's buttons and not copies.
    struct Setup {
        CImgButton& button;
        UINT icon;
    } buttons[] = {{ok, IDI_ANNOCORE_OK}, {cancel, IDI_ANNOCORE_CANCEL}};
    for (Setup& b : buttons) {
        b.button.SetIconFromResource(b.icon, 16, 16);
        b.button.SetImageMargin(8);
        b.button.SetTextGap(-4);
        b.button.SetHoverTextColor(0xFF0000);
    }
}

void RegisterAnnocoreMenus() {
    registerMenuTemplate(AnnocoreResourceModule(), IDR_DEFAULT_CONTEXT_MENU,
                         {{0, L"发布", {{ID_PUBLISH_CURRENT_DRAWING, L"发布当前图档"}}}});
}
