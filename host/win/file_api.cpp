// The platform's file calls over the file-system boundary.
#include "win/file_api.h"

#include <sys/stat.h>

#include <cwchar>
#include <string>
#include <vector>

#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/last_error.h"

namespace {

// The state behind a find handle.
struct FindState {
    // The complete result, gathered when the search starts; files added or removed later do not
    // change what the search reports.
    std::vector<WinDirEntry> entries;
    // Index of the entry the next FindNextFileW call returns. FindFirstFileW hands out entry 0
    // itself and sets this to 1.
    size_t next = 0;
};

// Clearing the whole structure first matters for the name: wcsncpy adds no NUL when it cuts a long
// name at MAX_PATH - 1 characters, so the zero already in the last place ends it.
void fill(const WinDirEntry& entry, WIN32_FIND_DATAW* found) {
    *found = WIN32_FIND_DATAW{};
    found->dwFileAttributes = entry.isDirectory ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    if (winIsHiddenName(entry.name)) found->dwFileAttributes |= FILE_ATTRIBUTE_HIDDEN;
    found->ftLastWriteTime = winFileTimeFromUnix(entry.modifiedTime);
    // An entry carries only its modification time, so all three times report that one.
    found->ftCreationTime = found->ftLastWriteTime;
    found->ftLastAccessTime = found->ftLastWriteTime;
    // The 64-bit size is split in two halves: 5 bytes give high 0 and low 5, and 4 GiB plus one
    // byte gives 1 and 1.
    found->nFileSizeHigh = static_cast<DWORD>(entry.size >> 32);
    found->nFileSizeLow = static_cast<DWORD>(entry.size & 0xFFFFFFFFu);
    std::wcsncpy(found->cFileName, entry.name.c_str(), MAX_PATH - 1);
}

bool hasWildcard(std::wstring_view name) { return name.find_first_of(L"*?") != std::wstring_view::npos; }

}  // namespace

// The length test excludes "." and the comparison excludes ".."; a name such as "..." still counts
// as hidden.
bool winIsHiddenName(std::wstring_view name) { return name.size() > 1 && name[0] == L'.' && name != L".."; }

// The offset is the number of seconds from 1601 to 1970, so 0 becomes 116444736000000000 ticks.
// For a time shortly before 1970 the unsigned sum wraps back to the right value: -1 gives
// 11644473599 seconds before scaling.
FILETIME winFileTimeFromUnix(int64_t seconds) {
    const uint64_t ticks = (static_cast<uint64_t>(seconds) + 11644473600ULL) * 10000000ULL;
    return FILETIME{static_cast<DWORD>(ticks & 0xFFFFFFFFu), static_cast<DWORD>(ticks >> 32)};
}

// On success the handle is a FindState on the heap that the caller owns and must pass to FindClose
// exactly once. On failure nothing is left allocated.
HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* found) {
    if (!pattern || !*pattern || !found) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    std::wstring_view whole(pattern);
    size_t separator = whole.find_last_of(L"\\/");
    std::wstring folder = separator == std::wstring_view::npos ? L"." : std::wstring(whole.substr(0, separator));
    // For a pattern such as "\\*.cfg" the text before the separator is empty, so the root has to
    // be named explicitly.
    if (separator == 0) folder = L"\\";
    std::wstring name(separator == std::wstring_view::npos ? whole : whole.substr(separator + 1));
    if (!winIsDirectory(folder)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    auto* state = new FindState;
    // The wildcard test keeps an exact name from adding these two entries, and matching against
    // "." keeps them out of searches such as "*.cfg".
    if (hasWildcard(name) && winMatchWildcard(name, L".")) {
        state->entries.push_back(WinDirEntry{L".", true, 0, 0});
        state->entries.push_back(WinDirEntry{L"..", true, 0, 0});
    }
    for (auto& entry : winListDirectory(folder, name)) state->entries.push_back(std::move(entry));
    if (state->entries.empty()) {
        delete state;
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    fill(state->entries[0], found);
    state->next = 1;
    return state;
}

BOOL FindNextFileW(HANDLE find, WIN32_FIND_DATAW* found) {
    if (!find || find == INVALID_HANDLE_VALUE || !found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    auto* state = static_cast<FindState*>(find);
    // Reaching the end does not free the state: further calls fail the same way until FindClose.
    if (state->next >= state->entries.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    fill(state->entries[state->next++], found);
    return TRUE;
}

BOOL FindClose(HANDLE find) {
    if (!find || find == INVALID_HANDLE_VALUE) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    delete static_cast<FindState*>(find);
    return TRUE;
}

DWORD GetFileAttributesW(LPCWSTR path) {
    if (!path) return INVALID_FILE_ATTRIBUTES;
    std::string native = winNativePath(path);
    struct stat st;
    if (native.empty() || ::stat(native.c_str(), &st) != 0) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_FILE_ATTRIBUTES;
    }
    size_t slash = native.find_last_of('/');
    // Judged by the last part of the native path. For the root "/" that part is empty, so the root
    // is not hidden.
    DWORD hidden = winIsHiddenName(winUtf8ToWide(slash == std::string::npos ? native : native.substr(slash + 1)))
                       ? FILE_ATTRIBUTE_HIDDEN
                       : 0;
    // Folders return here, before the read-only check, so that attribute is reported for files
    // only.
    if (S_ISDIR(st.st_mode)) return FILE_ATTRIBUTE_DIRECTORY | hidden;
    return hidden | (winIsReadOnlyMode(st.st_mode) ? (FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY) : FILE_ATTRIBUTE_ARCHIVE);
}

BOOL CreateDirectoryW(LPCWSTR path, void*) { return path && winCreateDirectory(path) ? TRUE : FALSE; }
BOOL RemoveDirectoryW(LPCWSTR path) { return path && winRemoveDirectory(path) ? TRUE : FALSE; }
BOOL DeleteFileW(LPCWSTR path) { return path && winDeleteFile(path) ? TRUE : FALSE; }

BOOL CopyFileW(LPCWSTR from, LPCWSTR to, BOOL failIfExists) {
    return from && to && winCopyFile(from, to, failIfExists != FALSE) ? TRUE : FALSE;
}

BOOL MoveFileW(LPCWSTR from, LPCWSTR to) { return MoveFileExW(from, to, MOVEFILE_COPY_ALLOWED); }

BOOL MoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags) {
    if (!from || !to) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Replacement applies only when both ends are files; a folder, or a call without the flag,
    // goes to the plain rename below.
    if ((flags & MOVEFILE_REPLACE_EXISTING) && winIsFile(to) && winIsFile(from))
        return winMoveFileReplacing(from, to) ? TRUE : FALSE;
    return winRenameFile(from, to) ? TRUE : FALSE;
}

BOOL PathFileExistsW(LPCWSTR path) { return path && winPathExists(path) ? TRUE : FALSE; }

// Success is 0x10 and not TRUE, so callers should test for nonzero.
BOOL PathIsDirectoryW(LPCWSTR path) { return path && winIsDirectory(path) ? FILE_ATTRIBUTE_DIRECTORY : FALSE; }
