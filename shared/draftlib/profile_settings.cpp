// Typed reads and writes of profile-file values and indexed lists.
#include "draftlib/profile_settings.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "base/tchar_runtime.h"
#include "draftlib/number_text.h"
#include "draftlib/string_split.h"
#include "lispkit/file_write_report_kit.h"
#include "win/file_system.h"
#include "win/last_error.h"
#include "win/profile.h"

namespace {

constexpr DWORD kReadBufferChars = 1280;

CString listKey(const CString& prefix, int index) {
    CString key;
    key.Format(L"%s%d", prefix, index);
    return key;
}

}  // namespace

int ReadProfileString(CString file, CString section, CString key, CString& value) {
    value.Empty();
    if (!winIsFile(file.GetString())) return 1;
    wchar_t buffer[kReadBufferChars];
    GetPrivateProfileStringW(section, key, L"", buffer, kReadBufferChars, file);
    if (buffer[0] == L'\0') return 1;
    value = buffer;
    return 0;
}

int WriteProfileString(CString file, CString section, CString key, CString value) {
    // Files whose last write failed: the user hears of a file once until a write to it
    // succeeds again, as a dialog's OK writes every key and a full disk refuses each.
    static std::set<std::wstring> failing;
    if (WritePrivateProfileStringW(section, key, value, file)) {
        failing.erase(file.GetString());
        return 0;
    }
    // A folder that does not exist is no settings file; nothing is said of it.
    if (GetLastError() != ERROR_PATH_NOT_FOUND && failing.insert(file.GetString()).second)
        PrintFileNotWritten(file.GetString());
    return 1;
}

int ReadProfileInt(CString file, CString section, CString key, int& value) {
    CString text;
    int result = ReadProfileString(file, section, key, text);
    if (result == 0) value = static_cast<int>(std::trunc(_wtof(text)));
    return result;
}

int ReadProfileDouble(CString file, CString section, CString key, double& value) {
    CString text;
    if (ReadProfileString(file, section, key, text) != 0) return 1;
    double number = 0;
    if (!TextToDouble(text, number)) return -1;
    value = number;
    return 0;
}

int WriteProfileInt(CString file, CString section, CString key, int value) {
    CString text;
    text.Format(L"%d", value);
    return WriteProfileString(file, section, key, text);
}

int WriteProfileDouble(CString file, CString section, CString key, double value) {
    CString text;
    text.Format(L"%.6f", value);
    return WriteProfileString(file, section, key, text);
}

void ReadProfileList(CString file, CString section, CString prefix, CStringArray& items, int count) {
    items.RemoveAll();
    for (int i = 0; i < count; ++i) {
        CString value;
        if (ReadProfileString(file, section, listKey(prefix, i), value) != 0) continue;
        value.Trim();
        if (!value.IsEmpty()) items.Add(value);
    }
}

void WriteProfileList(CString file, CString section, CString prefix, CStringArray& items, int count) {
    for (INT_PTR i = items.GetSize() - 1; i >= 0; --i) {
        CString trimmed = items[i];
        if (trimmed.Trim().IsEmpty()) items.RemoveAt(i);
    }
    CStringArray written;
    INT_PTR next = 0;
    for (int j = 0; j < count; ++j) {
        while (next < items.GetSize() && FindStringInArray(written, items[next]) >= 0) ++next;
        if (next < items.GetSize()) {
            WriteProfileString(file, section, listKey(prefix, j), items[next]);
            written.Add(items[next]);
            ++next;
        } else {
            WriteProfileString(file, section, listKey(prefix, j), L"");
        }
    }
}
