// The look every dialog of the parts-list module gives its image buttons: an icon of the
// module at 16 x 16, image margin 8, text gap -4 and a blue caption under the mouse.
#pragma once

#include "widgets/img_button.h"

enum PartlistButtonIcon : unsigned {
    IDI_PARTLIST_OK = 201,
    IDI_PARTLIST_SMALL = 202,  // the dialogs' small icon
    IDI_PARTLIST_CANCEL = 203,
    IDI_PARTLIST_CANCEL_RING = 296,
    IDI_PARTLIST_PAGE = 228,
};

// Sets the button up with the icon (looked up in the current resources).
void SetUpImageButton(CImgButton& button, UINT iconId);
