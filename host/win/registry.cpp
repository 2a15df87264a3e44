// In-memory registry: keys by case-folded full path ("<root>\\a\\b"), open keys by handle.
#include "win/registry.h"

#include <cstring>
#include <cwchar>
#include <cwctype>
#include <map>
#include <mutex>
#include <vector>

#include "win/last_error.h"

namespace {

struct Value {
    DWORD type = REG_NONE;
    std::vector<BYTE> bytes;
};

struct Key {
    std::map<std::wstring, Value> values;  // by case-folded name; "" is the default
};

std::mutex g_mutex;
std::map<std::wstring, Key> g_keys;
std::map<HKEY, std::wstring> g_open;
uintptr_t g_nextHandle = 0x2000;

std::wstring folded(std::wstring_view text) {
    std::wstring out(text);
    for (auto& c : out) c = static_cast<wchar_t>(std::towlower(c));
    return out;
}

bool isRoot(HKEY key) {
    return key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE;
}

// The full path of an open key or root; false for an unknown handle. Caller holds the lock.
bool keyPath(HKEY key, std::wstring& path) {
    if (isRoot(key)) {
        path = std::to_wstring(reinterpret_cast<uintptr_t>(key));
        return true;
    }
    auto found = g_open.find(key);
    if (found == g_open.end()) return false;
    path = found->second;
    return true;
}

std::wstring childPath(const std::wstring& parent, LPCWSTR subKey) {
    std::wstring path = parent;
    std::wstring part;
    for (const wchar_t* p = subKey ? subKey : L"";; ++p) {
        if (*p == L'\\' || *p == L'\0') {
            if (!part.empty()) path += L"\\" + folded(part);
            part.clear();
            if (*p == L'\0') break;
        } else {
            part += *p;
        }
    }
    return path;
}

HKEY openHandle(const std::wstring& path) {
    g_nextHandle += 4;
    auto key = reinterpret_cast<HKEY>(g_nextHandle);
    g_open[key] = path;
    return key;
}

// Creates the key and every key above it. Caller holds the lock.
bool createPath(const std::wstring& path) {
    bool created = !g_keys.count(path);
    for (size_t at = path.find(L'\\'); at != std::wstring::npos; at = path.find(L'\\', at + 1))
        g_keys[path.substr(0, at)];
    g_keys[path];
    return created;
}

LSTATUS copyValue(const Value& value, DWORD* type, BYTE* data, DWORD* size) {
    if (type) *type = value.type;
    DWORD needed = static_cast<DWORD>(value.bytes.size());
    if (!size) return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    DWORD room = *size;
    *size = needed;
    if (!data) return ERROR_SUCCESS;
    if (room < needed) return ERROR_MORE_DATA;
    std::memcpy(data, value.bytes.data(), needed);
    return ERROR_SUCCESS;
}

std::vector<BYTE> stringBytes(const std::wstring& text) {
    const auto* begin = reinterpret_cast<const BYTE*>(text.c_str());
    return std::vector<BYTE>(begin, begin + (text.size() + 1) * sizeof(wchar_t));
}

}  // namespace

LSTATUS RegOpenKeyExW(HKEY root, LPCWSTR subKey, DWORD, REGSAM, PHKEY result) {
    if (!result) return ERROR_INVALID_PARAMETER;
    std::lock_guard lock(g_mutex);
    std::wstring parent;
    if (!keyPath(root, parent)) return ERROR_INVALID_HANDLE;
    std::wstring path = childPath(parent, subKey);
    if (path != parent && !g_keys.count(path)) return ERROR_FILE_NOT_FOUND;
    *result = openHandle(path);
    return ERROR_SUCCESS;
}

LSTATUS RegCreateKeyExW(HKEY root, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM, void*, PHKEY result,
                        DWORD* disposition) {
    if (!result) return ERROR_INVALID_PARAMETER;
    std::lock_guard lock(g_mutex);
    std::wstring parent;
    if (!keyPath(root, parent)) return ERROR_INVALID_HANDLE;
    std::wstring path = childPath(parent, subKey);
    bool created = createPath(path);
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = openHandle(path);
    return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key) {
    std::lock_guard lock(g_mutex);
    if (isRoot(key)) return ERROR_SUCCESS;
    return g_open.erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
    std::lock_guard lock(g_mutex);
    std::wstring path;
    if (!keyPath(key, path)) return ERROR_INVALID_HANDLE;
    auto found = g_keys.find(path);
    if (found == g_keys.end()) return ERROR_FILE_NOT_FOUND;
    auto value = found->second.values.find(folded(valueName ? valueName : L""));
    if (value == found->second.values.end()) return ERROR_FILE_NOT_FOUND;
    return copyValue(value->second, type, data, size);
}

LSTATUS RegQueryValueW(HKEY key, LPCWSTR subKey, LPWSTR data, LONG* size) {
    HKEY opened = nullptr;
    LSTATUS status = RegOpenKeyExW(key, subKey, 0, KEY_QUERY_VALUE, &opened);
    if (status != ERROR_SUCCESS) return status;
    DWORD type = REG_NONE;
    DWORD bytes = size ? static_cast<DWORD>(*size) : 0;
    status = RegQueryValueExW(opened, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(data), size ? &bytes : nullptr);
    RegCloseKey(opened);
    if (status == ERROR_FILE_NOT_FOUND) {  // a key without a default value reads as ""
        if (data && size && *size >= static_cast<LONG>(sizeof(wchar_t))) data[0] = L'\0';
        if (size) *size = sizeof(wchar_t);
        return ERROR_SUCCESS;
    }
    if (status == ERROR_SUCCESS && type != REG_SZ) return ERROR_FILE_NOT_FOUND;
    if (size) *size = static_cast<LONG>(bytes);
    return status;
}

LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD size) {
    std::lock_guard lock(g_mutex);
    std::wstring path;
    if (!keyPath(key, path)) return ERROR_INVALID_HANDLE;
    if (size && !data) return ERROR_INVALID_PARAMETER;
    Value value{type, std::vector<BYTE>(data, data + size)};
    if (type == REG_SZ && (value.bytes.size() < sizeof(wchar_t) ||
                           std::memcmp(value.bytes.data() + value.bytes.size() - sizeof(wchar_t), L"", sizeof(wchar_t)) != 0))
        value.bytes.insert(value.bytes.end(), sizeof(wchar_t), 0);  // keep stored strings terminated
    createPath(path);
    g_keys[path].values[folded(valueName ? valueName : L"")] = std::move(value);
    return ERROR_SUCCESS;
}

void winRegistrySetString(HKEY root, const std::wstring& subKey, const std::wstring& valueName,
                          const std::wstring& value) {
    std::lock_guard lock(g_mutex);
    std::wstring parent;
    if (!keyPath(root, parent)) return;
    std::wstring path = childPath(parent, subKey.c_str());
    createPath(path);
    g_keys[path].values[folded(valueName)] = Value{REG_SZ, stringBytes(value)};
}

void winRegistryClear() {
    std::lock_guard lock(g_mutex);
    g_keys.clear();
}
