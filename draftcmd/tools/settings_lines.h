// Reading and changing one key of the settings file kavel.cfg (one setting a line, the
// key and then its value; the first line with the key counts, the key's case ignored),
// and reading a text file into a string array.
#pragma once

#include <optional>
#include <string>

#include "mfc/collections.h"
#include "mfc/cstring.h"

// The value word of the first line of kavel.cfg whose first word is the key; none when the
// file (reported by the reader) or the key is missing.
std::optional<std::wstring> ReadKavelSetting(const wchar_t* key);
// Replaces the first line with the key by "<key>   <value>" and writes all lines back; a
// file without the key keeps its lines (a missing file is created empty).
void ReplaceKavelSetting(const wchar_t* key, const std::wstring& value);
// Reads the text file's lines, empty ones included, into the array (emptied first); the
// number of lines, 0 (the array untouched) when the file cannot be opened.
int ReadTextFileLinesDraft(const CString& path, CStringArray& lines);
