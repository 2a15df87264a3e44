// Fixed version, log-on name, temporary and shell folders of the OS stand-in.
#include "win/system_info.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <mutex>

#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/last_error.h"

namespace {

// Answers the platform's questions about version, user and folders from fixed constants, the host
// account and the host's temporary folder. The folder calls go through shellFolder, which appends
// a fixed relative path to whatever profileFolder returns. The profile override is the state kept
// between calls, and this mutex guards both its reading and its replacement.
std::mutex g_mutex;
// A native path; while it is empty, profileFolder builds the default one.
std::string g_profileOverride;

// The account of the effective user comes first, then USER, then a fixed word, so the result is
// not empty even where the user has no account entry.
std::string logOnName() {
    if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
    if (const char* user = std::getenv("USER"); user && *user) return user;
    return "user";
}

// Trailing slashes are removed so that callers can append their own separator: "/tmp/" becomes
// "/tmp", while a lone "/" stays.
std::string nativeTemp() {
    std::error_code ec;
    std::string temp = std::filesystem::temp_directory_path(ec).string();
    if (ec || temp.empty()) temp = "/tmp";
    while (temp.size() > 1 && temp.back() == '/') temp.pop_back();
    return temp;
}

// Takes g_mutex, which is not recursive, so it must not be called with the lock held.
std::wstring profileFolder() {
    std::lock_guard lock(g_mutex);
    if (!g_profileOverride.empty()) return winPathFromNative(g_profileOverride);
    return winPathFromNative(nativeTemp() + "/zrvhost-" + logOnName());
}

// Copies text and its NUL when it fits; the length without the NUL, or the size needed.
DWORD copyOut(const std::wstring& text, LPWSTR buffer, DWORD size) {
    // A text of 4 characters needs a size of 5: with 4 the result is 5 and nothing is written,
    // with 5 the result is 4. A result below the given size therefore means success.
    if (!buffer || size < text.size() + 1) return static_cast<DWORD>(text.size() + 1);
    std::wmemcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<DWORD>(text.size());
}

bool shellFolder(int folder, std::wstring& path) {
    std::wstring profile = profileFolder();
    // The create flag is masked out so that 0x8005 selects the same case as 0x0005; creating the
    // folder is left to SHGetFolderPathW.
    switch (folder & ~CSIDL_FLAG_CREATE) {
        case CSIDL_PROFILE: path = profile; return true;
        case CSIDL_PERSONAL: path = profile + L"\\Documents"; return true;
        case CSIDL_APPDATA: path = profile + L"\\AppData\\Roaming"; return true;
        case CSIDL_LOCAL_APPDATA: path = profile + L"\\AppData\\Local"; return true;
        case CSIDL_WINDOWS: path = profile + L"\\Windows"; return true;
        default: return false;
    }
}

}  // namespace

DWORD GetVersion() {
    // For 6.1 build 7601 this gives 0x1DB10106.
    return kWinMajorVersion | (kWinMinorVersion << 8) | (kWinBuildNumber << 16);
}

BOOL GetVersionExW(LPOSVERSIONINFOW info) {
    if (!info || info->dwOSVersionInfoSize < sizeof(OSVERSIONINFOW)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    info->dwMajorVersion = kWinMajorVersion;
    info->dwMinorVersion = kWinMinorVersion;
    info->dwBuildNumber = kWinBuildNumber;
    info->dwPlatformId = VER_PLATFORM_WIN32_NT;
    std::wcscpy(info->szCSDVersion, L"Service Pack 1");
    return TRUE;
}

DWORD GetTempPathW(DWORD size, LPWSTR buffer) {
    return copyOut(winPathFromNative(nativeTemp()) + L"\\", buffer, size);
}

BOOL GetUserNameW(LPWSTR buffer, DWORD* size) {
    if (!size) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The size is counted in wide characters after the conversion, which can differ from the
    // number of UTF-8 bytes.
    std::wstring name = winUtf8ToWide(logOnName());
    DWORD needed = static_cast<DWORD>(name.size() + 1);
    if (!buffer || *size < needed) {
        *size = needed;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::wmemcpy(buffer, name.c_str(), needed);
    *size = needed;
    return TRUE;
}

UINT GetWindowsDirectoryW(LPWSTR buffer, UINT size) {
    std::wstring path;
    shellFolder(CSIDL_WINDOWS, path);
    return copyOut(path, buffer, size);
}

LONG SHGetFolderPathW(HWND, int folder, HANDLE, DWORD, LPWSTR path) {
    std::wstring found;
    if (!path || !shellFolder(folder, found)) return E_INVALIDARG;
    if ((folder & CSIDL_FLAG_CREATE) && !winCreateDirectories(found)) return E_FAIL;
    // The longest path accepted has MAX_PATH - 1 characters, which leaves room for the NUL copied
    // below.
    if (found.size() >= MAX_PATH) return E_FAIL;
    std::wmemcpy(path, found.c_str(), found.size() + 1);
    return S_OK;
}

BOOL SHGetSpecialFolderPathW(HWND owner, LPWSTR path, int folder, BOOL create) {
    // Each result other than S_OK is reduced to FALSE, so the reason for a failure is lost here.
    return SHGetFolderPathW(owner, folder | (create ? CSIDL_FLAG_CREATE : 0), nullptr, 0, path) == S_OK;
}

void winSetProfileFolder(const std::string& nativeFolder) {
    std::lock_guard lock(g_mutex);
    g_profileOverride = nativeFolder;
}
