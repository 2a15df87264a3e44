// The parts-list editor's replacing in one cell text: the whole cell (equal to the text
// to find, exactly or ignoring case) or every occurrence, left to right, the search
// resuming after each replacement.
#pragma once

#include "mfc/cstring.h"

CString ReplaceInCell(const CString& text, const CString& find, const CString& replacement, bool matchCase,
                      bool wholeCell);
