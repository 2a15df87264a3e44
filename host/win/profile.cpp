// The profile-file calls: file access and the platform's buffer rules around
// ProfileDocument.
#include "win/profile.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "win/file_replace.h"
#include "win/file_system.h"
#include "win/last_error.h"
#include "win/profile_document.h"
#include "win/read_trace.h"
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

// Profiles read or written before, by file name, each with the bytes it stands for.
// Every call reads the file's bytes, and parses them only when they differ from those:
// a file changed behind the profile calls (by another program, or through another name
// for it) is parsed anew, while dozens of keys read or written one call each cost one
// parse.
struct CachedProfile {
    std::string bytes;
    LoadedProfile profile;
};

std::map<std::wstring, CachedProfile>& profileCache() {
    static std::map<std::wstring, CachedProfile> cache;
    return cache;
}

// The profile as the file holds it now; nullptr when the file cannot be read.
LoadedProfile* currentProfile(LPCWSTR fileName) {
    auto& cache = profileCache();
    std::string bytes;
    if (!fileName) return nullptr;
    if (!winReadFileBytes(fileName, bytes)) {
        cache.erase(fileName);
        return nullptr;
    }
    if (cache.size() >= 32 && !cache.count(fileName)) cache.clear();
    CachedProfile& cached = cache[fileName];
    if (!cached.profile.exists || cached.bytes != bytes) {
        cached.profile = LoadedProfile{};
        cached.profile.exists = true;
        cached.profile.document = ProfileDocument::parse(winDecodeText(bytes, &cached.profile.encoding));
        cached.bytes = std::move(bytes);
    }
    return &cached.profile;
}

const LoadedProfile& readProfile(LPCWSTR fileName) {
    static const LoadedProfile missing;
    const LoadedProfile* profile = currentProfile(fileName);
    return profile ? *profile : missing;
}

// Writes the edited profile and keeps it as the parse of the bytes written, when it is
// one: an edit that put a line break into a line, or a character the file's encoding
// cannot hold, reads back otherwise, and such a file is parsed anew on its next call.
bool saveProfile(LPCWSTR fileName, LoadedProfile&& edited) {
    const std::wstring text = edited.document.text();
    std::string bytes = winEncodeText(text, edited.encoding);
    auto& cache = profileCache();
    // An edit that leaves the text as the file holds it (a dialog's OK writes every key,
    // most of them unchanged) has nothing to write.
    if (auto read = cache.find(fileName); read != cache.end() && &read->second.profile == &edited && read->second.bytes == bytes)
        return true;
    // Through a new file and a rename, so that a full disk leaves the old settings whole;
    // not waited for on the disk, as settings are written a key at a time.
    if (!winReplaceFileBytes(fileName, bytes, WinFileFlush::kToSystem)) {
        cache.erase(fileName);
        return false;
    }
    WinTextEncoding readBackEncoding = WinTextEncoding::kAnsi;
    const bool readsBackAsItIs = static_cast<size_t>(std::count(text.begin(), text.end(), L'\n')) ==
                                     edited.document.lineCount() &&
                                 winDecodeText(bytes, &readBackEncoding) == text &&
                                 readBackEncoding == edited.encoding;
    if (!readsBackAsItIs) {
        cache.erase(fileName);
        return true;
    }
    if (cache.size() >= 32 && !cache.count(fileName)) cache.clear();
    CachedProfile& cached = cache[fileName];
    cached.bytes = std::move(bytes);
    if (&cached.profile != &edited) cached.profile = std::move(edited);
    cached.profile.exists = true;
    return true;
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
    hostTraceProfileRead(fileName, section, key);
    std::lock_guard<std::mutex> lock(profileMutex());
    const LoadedProfile& loaded = readProfile(fileName);
    if (!loaded.exists) SetLastError(ERROR_FILE_NOT_FOUND);
    if (!section) return copyList(loaded.document.sectionNames(), buffer, size);
    if (!key) return copyList(loaded.document.keyNames(section).value_or(std::vector<std::wstring>{}), buffer, size);
    auto value = loaded.document.rawValue(section, key);
    if (!value) return copyString(defaultWithoutTrailingBlanks(defaultValue), buffer, size);
    return copyString(profileUnquotedView(*value), buffer, size);
}

BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR fileName) {
    if (!section || !fileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(profileMutex());
    // The cached profile is edited in place (saveProfile drops it if the write fails); a
    // file that cannot be read is written anew.
    LoadedProfile fresh;
    LoadedProfile* current = currentProfile(fileName);
    LoadedProfile& loaded = current ? *current : fresh;
    if (!key) {
        if (!loaded.document.removeSection(section)) return TRUE;
    } else if (!value) {
        if (!loaded.document.removeKey(section, key)) return TRUE;
    } else {
        loaded.document.setValue(section, key, value);
    }
    return saveProfile(fileName, std::move(loaded)) ? TRUE : FALSE;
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
    hostTraceProfileRead(fileName, section, nullptr);
    std::lock_guard<std::mutex> lock(profileMutex());
    const LoadedProfile& loaded = readProfile(fileName);
    return copyList(loaded.document.sectionEntries(section).value_or(std::vector<std::wstring>{}), buffer, size);
}

DWORD GetPrivateProfileSectionNamesW(LPWSTR buffer, DWORD size, LPCWSTR fileName) {
    std::lock_guard<std::mutex> lock(profileMutex());
    const LoadedProfile& loaded = readProfile(fileName);
    return copyList(loaded.document.sectionNames(), buffer, size);
}
