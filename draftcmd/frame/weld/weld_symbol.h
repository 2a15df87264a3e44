// Common weld symbols from the weld library (base\kvweld under the install root): the
// chosen drawing inserted as one anonymous block, its texts and reference-line length
// edited in the dialog "change_welding_txt", placed by a leader with an arrowhead, and
// made one block based at the arrow tip.
#pragma once

#include "ads/resbuf.h"

// c:ZRVcyhj
int InsertCommonWeldSymbol();

// The dialog on the weld block W; e is the reference-line length (in: the longest LINE
// of W) and f the offset by which the symbol is raised (dashed line moved up). False
// when the user cancelled the dialog.
bool EditWeldText(const ads_name weld, double& e, double& f, const wchar_t* picturePath);
