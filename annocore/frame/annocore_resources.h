// The annotation module's resources: the command-start settings dialog (template 203),
// the default context menu (menu 204) and the icons 201 (OK), 202 (the dialog's small
// icon) and 203 (Cancel), whose pictures lie in the support folder's res/annocore.
#pragma once

#include "base/platform_types.h"

enum AnnocoreResourceId : unsigned {
    IDI_ANNOCORE_OK = 201,
    IDI_ANNOCORE_SMALL = 202,
    IDI_ANNOCORE_CANCEL = 203,
    IDD_COMMAND_START = 203,
    IDR_DEFAULT_CONTEXT_MENU = 204,
    IDC_GRID_PLACEHOLDER = 205,
    IDC_BUTTON_ADD = 206,
    IDC_BUTTON_DELETE = 207,
    IDC_BUTTON_SORT = 208,
    IDC_COMMAND_GRID = 101,
    ID_PUBLISH_CURRENT_DRAWING = 32768,
};

class CImgButton;

// The module's OK and Cancel image buttons: icons 201 and 203 at 16 x 16, image margin 8,
// text gap -4, red text under the cursor.
void SetUpOkCancelButtons(CImgButton& ok, CImgButton& cancel);

// The module that holds these resources (the loaded annocore file, or the program that
// links the module's library).
HINSTANCE AnnocoreResourceModule();
// Registers the menu resource for the module (called at module start).
void RegisterAnnocoreMenus();
