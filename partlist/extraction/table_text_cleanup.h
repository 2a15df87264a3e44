// Plain cell texts from the texts of a drawn table: the control codes of single-line
// texts (%%d degree, %%c diameter, %%p plus-minus) and, for multiline texts, also the
// format codes (fonts, heights, colours, stacking, underlines, paragraph breaks, the
// braces of format groups) removed, escaped backslashes and braces kept.
#pragma once

#include "mfc/cstring.h"

CString CleanTextString(CString text);
CString CleanMTextString(CString text);
