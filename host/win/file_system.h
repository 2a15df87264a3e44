// The file-system boundary of the OS stand-in. Module code keeps the platform's paths
// ("root\\support\\player.dat"); every open, find, create, delete, rename, profile and
// directory call of the host maps such a path to a native one here:
//   - '\' becomes '/'; "." and "name\.." are folded away by text, as the platform
//     does, whether or not the folders exist;
//   - where the exact path does not exist, each component is matched against the
//     folder's entries without regard to letter case (as the platform does); components
//     that match nothing are kept as written, so a new file gets the name asked for;
//   - a drive-letter path ("D:\\x") resolves under the native folder of its drive in
//     the drive table (win/drives.h; by default C: over the native root), and ".." never
//     leaves that folder; a path on a drive that is not in the table or holds no medium,
//     and a network path ("\\\\server\\share"), map to "", which every call treats as
//     a missing file.
// Paths the host hands to modules (module file names, found files) are in the
// platform's shape too, with '\' separators: winPathFromNative gives that shape.
// Native paths are UTF-8.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/platform_types.h"

HOST_API std::string winNativePath(std::wstring_view windowsPath);
HOST_API std::wstring winPathFromNative(std::string_view nativePath);

// True for network paths ("\\\\...") and paths on drives that are not in the drive table
// or hold no medium: none of them exists on this machine.
HOST_API bool winIsForeignPath(std::wstring_view windowsPath);

HOST_API bool winPathExists(std::wstring_view path);
HOST_API bool winIsDirectory(std::wstring_view path);
HOST_API bool winIsFile(std::wstring_view path);

// The platform's read-only attribute of a file, from its mode bits: no write permission
// for its owner. Every writer refuses such a file (the file stays as it is), also where
// the process could write it anyway, as privileges that ignore permissions can.
inline bool winIsReadOnlyMode(unsigned mode) { return (mode & 0200) == 0; }
// The refusal: last error ERROR_ACCESS_DENIED and the reason kWinReadOnlyReason; false.
inline constexpr const wchar_t* kWinReadOnlyReason = L"Permission denied (the file is read-only)";
HOST_API bool winRefuseReadOnlyFile();

// Who writes: a user id and every group the user is in (the effective and the
// supplementary ones).
struct WinFileUser {
    unsigned uid = 0;
    std::vector<unsigned> groups;
};
// The user the program runs as.
HOST_API WinFileUser winRunningFileUser();
// Whether user may write an existing file of this mode, owner and group, as the platform's
// open decides it: nobody writes a read-only file (above); root writes any other; anyone
// else by the write bit of the class they fall in, owner, group or the others. (A file
// is replaced by a rename, which asks only the folder: without this a user would replace
// a file they may not write.)
HOST_API bool winUserMayWriteFile(const WinFileUser& user, unsigned mode, unsigned owner, unsigned group);
// The same for the running user.
HOST_API bool winMayWriteFile(unsigned mode, unsigned owner, unsigned group);
// The refusal of such a file: as winRefuseReadOnlyFile for a read-only one, else last
// error ERROR_ACCESS_DENIED with the system's "Permission denied"; false.
HOST_API bool winRefuseUnwritableFile(unsigned mode);

// All of these set the last-error code on failure.
// One level; fails if the folder exists or its parent is missing.
HOST_API bool winCreateDirectory(std::wstring_view path);
// Every missing level; succeeds if the folder already exists.
HOST_API bool winCreateDirectories(std::wstring_view path);
// An empty folder only.
HOST_API bool winRemoveDirectory(std::wstring_view path);
HOST_API bool winDeleteFile(std::wstring_view path);
// Fails if the target exists (the platform's move without the replace flag).
HOST_API bool winRenameFile(std::wstring_view from, std::wstring_view to);
// A file moved onto another, which it replaces (the platform's move with the replace
// flag): at once within a file system; across file systems copied through the safe
// writer (win/file_replace.h), so that the target stays as it was when the copy fails,
// and the source removed after. A read-only target is refused.
HOST_API bool winMoveFileReplacing(std::wstring_view from, std::wstring_view to);
HOST_API bool winCopyFile(std::wstring_view from, std::wstring_view to, bool failIfExists);

struct WinDirEntry {
    std::wstring name;
    bool isDirectory = false;
    uint64_t size = 0;
    int64_t modifiedTime = 0;  // seconds since 1970
};

// The entries of a folder whose names match the pattern ('*' and '?', case-blind;
// "*.*" matches every name), sorted by upper-cased name as the platform lists them;
// "." and ".." are left out. A missing folder gives an empty list and
// ERROR_PATH_NOT_FOUND.
HOST_API std::vector<WinDirEntry> winListDirectory(std::wstring_view folder, std::wstring_view pattern = L"*");
HOST_API bool winMatchWildcard(std::wstring_view pattern, std::wstring_view name);

// fopen through the boundary (mode as for fopen: "rb", "wb", "ab", ...); a mode that
// writes is refused on a read-only file.
HOST_API FILE* winOpenFile(std::wstring_view path, const char* mode);
HOST_API bool winReadFileBytes(std::wstring_view path, std::string& bytes);
// The whole file, through a new file beside it and a rename (winReplaceFileBytes): on
// failure the old file is as it was.
HOST_API bool winWriteFileBytes(std::wstring_view path, std::string_view bytes);
