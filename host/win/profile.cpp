// The profile-file calls: file access and the platform's buffer rules around
// ProfileDocument.
#include "win/profile.h"

#include <cstring>
#include <cwchar>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "win/file_system.h"
#include "win/last_error.h"
#include "win/profile_document.h"
#include "win/text_files.h"

namespace {

std::mutex& profileMutex() {
    static std::mutex mutex;
    return mutex;
}

struct LoadedProfile {
    ProfileDocument document;
    WinTextEncoding encoding = WinTextEncoding::kAnsi;
    bool exists = false;
};

LoadedProfile loadProfile(LPCWSTR fileName) {
    LoadedProfile loaded;
    std::string bytes;
    if (fileName && winReadFileBytes(fileName, bytes)) {
        loaded.exists = true;
        loaded.document = ProfileDocument::parse(winDecodeText(bytes, &loaded.encoding));
    }
    return loaded;
}

// The profile as the file holds it now, for reading: profiles read before are kept by
// file name with the bytes each was parsed from, and a file read again with the same
// bytes is not parsed again (settings are read key by key, each key a call).
const LoadedProfile& readProfile(LPCWSTR fileName) {
    static std::map<std::wstring, std::pair<std::string, LoadedProfile>> parsed;
    static const LoadedProfile missing;
    std::string bytes;
    if (!fileName || !winReadFileBytes(fileName, bytes)) return missing;
    if (parsed.size() >= 32 && !parsed.count(fileName)) parsed.clear();
    auto& [parsedBytes, profile] = parsed[fileName];
    if (profile.exists && parsedBytes == bytes) return profile;
    profile = LoadedProfile{};
    profile.exists = true;
    profile.document = ProfileDocument::parse(winDecodeText(bytes, &profile.encoding));
    parsedBytes = std::move(bytes);
    return profile;
}

bool saveProfile(LPCWSTR fileName, const LoadedProfile& loaded) {
    return winWriteFileBytes(fileName, winEncodeText(loaded.document.text(), loaded.encoding));
}

DWORD copyString(std::wstring_view text, LPWSTR buffer, DWORD size) {
    if (!buffer || size == 0) return 0;
    size_t n = text.size() < size ? text.size() : size - 1;
    std::wmemcpy(buffer, text.data(), n);
    buffer[n] = L'\0';
    if (n < text.size()) SetLastError(ERROR_MORE_DATA);
    return static_cast<DWORD>(n);
}

// A NUL-separated list ended by a second NUL.
DWORD copyList(const std::vector<std::wstring>& items, LPWSTR buffer, DWORD size) {
    if (!buffer || size == 0) return 0;
    std::wstring joined;
    for (const auto& item : items) {
        joined += item;
        joined.push_back(L'\0');
    }
    if (joined.size() + 1 <= size) {
        std::wmemcpy(buffer, joined.data(), joined.size());
        buffer[joined.size()] = L'\0';
        if (joined.empty() && size > 1) buffer[1] = L'\0';
        return static_cast<DWORD>(joined.size());
    }
    if (size < 2) {
        buffer[0] = L'\0';
        return 0;
    }
    std::wmemcpy(buffer, joined.data(), size - 2);
    buffer[size - 2] = L'\0';
    buffer[size - 1] = L'\0';
    SetLastError(ERROR_MORE_DATA);
    return size - 2;
}

std::wstring defaultWithoutTrailingBlanks(LPCWSTR defaultValue) {
    std::wstring text = defaultValue ? defaultValue : L"";
    while (!text.empty() && (text.back() == L' ' || text.back() == L'\t')) text.pop_back();
    return text;
}

}  // namespace

DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultValue, LPWSTR buffer, DWORD size,
                               LPCWSTR fileName) {
    std::lock_guard<std::mutex> lock(profileMutex());
    const LoadedProfile& loaded = readProfile(fileName);
    if (!loaded.exists) SetLastError(ERROR_FILE_NOT_FOUND);
    if (!section) return copyList(loaded.document.sectionNames(), buffer, size);
    if (!key) return copyList(loaded.document.keyNames(section).value_or(std::vector<std::wstring>{}), buffer, size);
    auto value = loaded.document.rawValue(section, key);
    if (!value) return copyString(defaultWithoutTrailingBlanks(defaultValue), buffer, size);
    return copyString(profileUnquote(*value), buffer, size);
}

BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR fileName) {
    if (!section || !fileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(profileMutex());
    LoadedProfile loaded = loadProfile(fileName);
    if (!key) {
        if (!loaded.document.removeSection(section)) return TRUE;
    } else if (!value) {
        if (!loaded.document.removeKey(section, key)) return TRUE;
    } else {
        loaded.document.setValue(section, key, value);
    }
    return saveProfile(fileName, loaded) ? TRUE : FALSE;
}

UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT defaultValue, LPCWSTR fileName) {
    if (!section || !key) return static_cast<UINT>(defaultValue);
    wchar_t text[64];
    DWORD length = GetPrivateProfileStringW(section, key, L"", text, 64, fileName);
    if (length == 0) return static_cast<UINT>(defaultValue);
    const wchar_t* p = text;
    while (*p == L' ' || *p == L'\t') ++p;
    bool negative = false;
    if (*p == L'-' || *p == L'+') negative = *p++ == L'-';
    long long result = 0;
    for (; *p >= L'0' && *p <= L'9'; ++p) {
        result = result * 10 + (*p - L'0');
        if (result > 0xFFFFFFFFLL) result = 0xFFFFFFFFLL;
    }
    return static_cast<UINT>(negative ? -result : result);
}

DWORD GetPrivateProfileSectionW(LPCWSTR section, LPWSTR buffer, DWORD size, LPCWSTR fileName) {
    if (!section) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::lock_guard<std::mutex> lock(profileMutex());
    const LoadedProfile& loaded = readProfile(fileName);
    return copyList(loaded.document.sectionEntries(section).value_or(std::vector<std::wstring>{}), buffer, size);
}

DWORD GetPrivateProfileSectionNamesW(LPWSTR buffer, DWORD size, LPCWSTR fileName) {
    std::lock_guard<std::mutex> lock(profileMutex());
    const LoadedProfile& loaded = readProfile(fileName);
    return copyList(loaded.document.sectionNames(), buffer, size);
}
