// The tile kinds the dialog runtime knows itself, and the predefined prototypes every
// dialog file may use without including anything (buttons of the OK/Cancel rows, the
// error line, spacers).
#pragma once

#include <memory>
#include <string>

#include "dcl/dcl_syntax.h"

// True for a kind the runtime implements: dialog, the clusters (row, column, their boxed
// and radio forms, concatenation, paragraph) and the simple tiles (button, edit_box,
// list_box, popup_list, toggle, radio_button, text, text_part, image, image_button,
// slider, spacer).
bool dclIsPrimitiveKind(const std::wstring& kind);
bool dclIsRadioCluster(const std::wstring& kind);
bool dclIsCluster(const std::wstring& kind);

// The predefined prototypes (ok_cancel, ok_only, ok_cancel_help, ok_cancel_help_info,
// ok_cancel_help_errtile, errtile, spacer_0, spacer_1 and the buttons they are made of),
// parsed once.
const DclParsedFile& dclBaseDefinitions();
