// Wrappers over the platform's profile (.ini) files that every dialog uses for its
// settings: texts, integers ("%d"), reals ("%.6f") and indexed lists (keys prefix0 ..
// prefix(count-1)). Arguments run file, section, key, value. Results: 0 success, 1
// missing or failed, -1 a text that is no number.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

// Clears `value`; 0 with a non-empty value, 1 when the file or key is missing or the
// value is empty. Values are read into 1280 characters (1279 at most are kept).
int ReadProfileString(CString file, CString section, CString key, CString& value);
// A write that fails leaves the file as it was and tells the user why, once for a file until
// a write to it succeeds again (nothing is said when the file's folder does not exist).
int WriteProfileString(CString file, CString section, CString key, CString value);
// The value's leading number truncated toward zero (0 when none); written only on 0.
int ReadProfileInt(CString file, CString section, CString key, int& value);
// TextToDouble of the value: 0 and the value, 1 when missing, -1 when no number.
int ReadProfileDouble(CString file, CString section, CString key, double& value);
int WriteProfileInt(CString file, CString section, CString key, int value);
int WriteProfileDouble(CString file, CString section, CString key, double value);

// Clears `items` and appends the trimmed non-empty values of prefix0..prefix(count-1).
void ReadProfileList(CString file, CString section, CString prefix, CStringArray& items, int count);
// Drops the items that are blank after trimming (from the caller's array), then writes
// the distinct items in order under prefix0.. and empty values up to count.
void WriteProfileList(CString file, CString section, CString prefix, CStringArray& items, int count);
