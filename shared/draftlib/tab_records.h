// Files of tab-separated records keyed by their first field (the key's tab within the
// first 250 characters, lines read up to 499 characters), and small file-name tests.
// Field 0 is the key, field 1 the first field after it.
#pragma once

#include "base/platform_types.h"
#include "mfc/cstring.h"

// 1 when the file opens for reading.
int FileExists(const ACHAR* path);
// Field `column` of the first line whose key matches (without regard to case), cut to
// 250 characters; the default when there is none.
CString ReadTabField(const ACHAR* file, const ACHAR* key, int column, const ACHAR* defaultText);
// Puts the value (cut to 250 characters) into field `column` of the key's line, adding
// empty fields as needed, or appends a new line "key<tabs>value". The file is created
// when missing. 1 when written.
int WriteTabField(const ACHAR* file, const ACHAR* key, int column, const ACHAR* value);
// Longer than 4 characters and ending in ".dwg" (any case).
int IsDwgFileName(const ACHAR* name);
// The file title of a drawing path, less ".dwg".
CString GetDrawingTitle(const ACHAR* path);
