// Windows line and registry default values.
#include "draftlib/system_queries.h"

#include "win/last_error.h"
#include "win/system_info.h"

namespace {
constexpr LONG kRegistryValueBytes = 1024;
}

int IsWindowsNT() { return (GetVersion() & 0x80000000u) == 0 ? 1 : 0; }

LONG ReadRegistryDefault(HKEY rootKey, const wchar_t* subKey, CString& out) {
    HKEY key = nullptr;
    LONG opened = RegOpenKeyExW(rootKey, subKey, 0, KEY_QUERY_VALUE, &key);
    if (opened != ERROR_SUCCESS) return opened;
    wchar_t value[kRegistryValueBytes / sizeof(wchar_t)] = L"";
    LONG size = kRegistryValueBytes;
    out = RegQueryValueW(key, nullptr, value, &size) == ERROR_SUCCESS ? CString(value) : CString();
    RegCloseKey(key);
    return 0;
}
