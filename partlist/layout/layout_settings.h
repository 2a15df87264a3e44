// The parts-list layout's choices in section "TableLayout" of the user settings file
// ZRVKavel.ini: a key that is missing, empty or unreadable leaves the reader's default.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

// ZRVKavel.ini of the user-data folder.
CString TableLayoutSettingsFile();
int ReadLayoutInt(const wchar_t* key, int fallback);
double ReadLayoutDouble(const wchar_t* key, double fallback);
CString ReadLayoutString(const wchar_t* key);
void WriteLayoutInt(const wchar_t* key, int value);
void WriteLayoutDouble(const wchar_t* key, double value);
void WriteLayoutString(const wchar_t* key, const CString& value);
// The twenty numbered keys of a header list (prefix followed by 0 to 19).
void ReadLayoutList(const wchar_t* prefix, CStringArray& entries);
void WriteLayoutList(const wchar_t* prefix, CStringArray entries);
