// Mapping of platform paths to native ones, and the file operations that go through it.
#include "win/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cwctype>
#include <optional>

#include "win/case_fold.h"
#include "win/code_pages.h"
#include "win/drives.h"
#include "win/file_replace.h"
#include "win/last_error.h"

namespace {

// lstat looks at the entry itself, so a link whose target is gone still counts as existing. The
// empty path, which winNativePath gives for what it can't map, never does.
bool nativeExists(const std::string& path) {
    struct stat st;
    return !path.empty() && ::lstat(path.c_str(), &st) == 0;
}

// stat follows links here, so a link to a folder counts as a folder.
bool nativeIsDirectory(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Empty pieces are dropped, so leading, doubled and trailing slashes vanish: "/a//b/" gives "a"
// and "b". The caller must remember whether the path was absolute.
std::vector<std::string> splitComponents(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// The entry of a folder whose name equals the component without regard to case; the
// first in byte order when several do.
std::string findEntryNoCase(const std::string& folder, const std::string& component) {
    // An empty folder is the start of a relative path, hence the current directory.
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return {};
    std::wstring wanted = winUtf8ToWide(component);
    std::string best;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (!winEqualNoCase(winUtf8ToWide(name), wanted)) continue;
        if (best.empty() || name < best) best = name;
    }
    ::closedir(dir);
    return best;
}

std::string joinNative(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// Call this straight after the failing call, before anything else can change errno.
void failWithErrno() { winNoteSystemError(errno); }

// The result is always false, so a caller can return it directly. It also serves a source that
// maps to a native path but isn't there, which is reported as a missing file, while a network path
// or an unknown drive is reported as a missing path.
bool failMissing(std::wstring_view path) {
    SetLastError(winIsForeignPath(path) ? ERROR_PATH_NOT_FOUND : ERROR_FILE_NOT_FOUND);
    return false;
}

}  // namespace

namespace {

bool isDrivePath(std::wstring_view path) {
    return path.size() >= 2 && path[1] == L':' && ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z'));
}

// Either slash counts in either place, so "\\server", "//server" and "\/server" are all network
// paths.
bool isNetworkPath(std::wstring_view path) {
    return path.size() >= 2 && (path[0] == L'\\' || path[0] == L'/') && (path[1] == L'\\' || path[1] == L'/');
}

// The native folder a drive path's drive stands for; empty when the drive is not in the
// drive table or holds no medium.
std::string driveNativeRoot(std::wstring_view path) {
    // Reads path[0] unchecked, so callers test isDrivePath first.
    std::optional<WinDrive> drive = winFindDrive(path[0]);
    return drive ? drive->nativeRoot : std::string();
}

}  // namespace

bool winIsForeignPath(std::wstring_view path) {
    if (isNetworkPath(path)) return true;
    return isDrivePath(path) && driveNativeRoot(path).empty();
}

// Gives the native path, or an empty string for an empty path, a network path or a drive without a
// native folder; callers must check for that before any system call. The path is first folded by
// text, then tried as spelled, and only then matched folder by folder without regard to case.
std::string winNativePath(std::wstring_view windowsPath) {
    if (windowsPath.empty() || isNetworkPath(windowsPath)) return {};
    // A drive path is taken from its drive's native folder, which ".." never leaves.
    std::string base;
    const bool onDrive = isDrivePath(windowsPath);
    if (onDrive) {
        base = driveNativeRoot(windowsPath);
        if (base.empty()) return {};
        // Only the letter and colon go. The rest is split into parts and joined to the drive's
        // folder, so "C:x" and "C:\x" name the same file.
        windowsPath.remove_prefix(2);
    }
    std::wstring slashed(windowsPath);
    std::replace(slashed.begin(), slashed.end(), L'\\', L'/');
    std::string native = winWideToUtf8(slashed);
    bool absolute = onDrive || (!native.empty() && native.front() == '/');
    if (!onDrive && absolute) base.assign(1, '/');

    // "." and "name\.." fold away by text, as the platform folds them, whether or not
    // the folders exist.
    std::vector<std::string> parts;
    for (std::string& part : splitComponents(native)) {
        if (part == ".") continue;
        // A ".." that leads a relative path has nothing to cancel and is kept: "a\..\..\b" drops
        // "a" against the first "..", keeps the second, and gives "../b".
        if (part == ".." && !parts.empty() && parts.back() != "..") {
            parts.pop_back();
            continue;
        }
        // At the root of a drive or an absolute path ".." is dropped, which keeps "C:\..\x" inside
        // the drive's folder.
        if (part == ".." && absolute) continue;
        parts.push_back(std::move(part));
    }
    std::string normalised = base;
    for (const auto& part : parts) normalised = joinNative(normalised, part);
    if (normalised.empty()) return ".";
    // An exact spelling wins over one that differs in case, and spares reading any folder.
    if (nativeExists(normalised)) return normalised;

    std::string resolved = base;
    size_t i = 0;
    for (; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        std::string exact = joinNative(resolved, part);
        // ".." is no entry to look up by name, so it is taken as it stands.
        if (part == ".." || nativeExists(exact)) {
            resolved = exact;
            continue;
        }
        std::string match = nativeIsDirectory(resolved.empty() ? "." : resolved) ? findEntryNoCase(resolved, part) : "";
        // From the first part with no match, the rest is appended as spelled. With a folder "Data"
        // on disk, "data\New.txt" becomes "Data/New.txt", so a new file lands in the existing
        // folder under the name it was given.
        if (match.empty()) break;
        resolved = joinNative(resolved, match);
    }
    for (; i < parts.size(); ++i) resolved = joinNative(resolved, parts[i]);
    return resolved;
}

std::wstring winPathFromNative(std::string_view nativePath) {
    std::wstring path = winUtf8ToWide(nativePath);
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

bool winPathExists(std::wstring_view path) { return nativeExists(winNativePath(path)); }

bool winIsDirectory(std::wstring_view path) { return nativeIsDirectory(winNativePath(path)); }

bool winIsFile(std::wstring_view path) {
    struct stat st;
    std::string native = winNativePath(path);
    return !native.empty() && ::stat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool winCreateDirectory(std::wstring_view path) {
    std::string native = winNativePath(path);
    if (native.empty()) return failMissing(path);
    if (::mkdir(native.c_str(), 0777) != 0) {
        // mkdir makes one level only, so ENOENT means the parent is missing, which is a path error
        // and not a file error.
        if (errno == ENOENT) SetLastError(ERROR_PATH_NOT_FOUND);
        else failWithErrno();
        return false;
    }
    return true;
}

bool winCreateDirectories(std::wstring_view path) {
    std::string native = winNativePath(path);
    if (native.empty()) return failMissing(path);
    if (nativeIsDirectory(native)) return true;
    // splitComponents loses the leading slash, so it is put back here; without it an absolute path
    // would be built under the current directory.
    std::string built = native.front() == '/' ? "/" : "";
    for (const std::string& part : splitComponents(native)) {
        built = joinNative(built, part);
        if (nativeIsDirectory(built)) continue;
        if (::mkdir(built.c_str(), 0777) != 0 && errno != EEXIST) {
            failWithErrno();
            return false;
        }
    }
    return true;
}

bool winRemoveDirectory(std::wstring_view path) {
    std::string native = winNativePath(path);
    if (native.empty()) return failMissing(path);
    if (::rmdir(native.c_str()) != 0) {
        failWithErrno();
        return false;
    }
    return true;
}

bool winDeleteFile(std::wstring_view path) {
    std::string native = winNativePath(path);
    if (native.empty()) return failMissing(path);
    // A folder is refused before unlink, and because the test follows links, so is a link to a
    // folder.
    if (nativeIsDirectory(native)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    if (::unlink(native.c_str()) != 0) {
        failWithErrno();
        return false;
    }
    return true;
}

// The whole source is read into memory before the target is written, so copying a file onto itself
// works. Writing goes through winReplaceFileBytes, which keeps the old target when it fails.
bool winCopyFile(std::wstring_view from, std::wstring_view to, bool failIfExists) {
    std::string source = winNativePath(from);
    std::string target = winNativePath(to);
    if (source.empty() || !nativeExists(source)) return failMissing(from);
    if (target.empty()) return failMissing(to);
    if (failIfExists && nativeExists(target)) {
        SetLastError(ERROR_FILE_EXISTS);
        return false;
    }
    std::string bytes;
    if (!winReadFileBytes(from, bytes)) return false;
    return winWriteFileBytes(to, bytes);
}

bool winRenameFile(std::wstring_view from, std::wstring_view to) {
    std::string source = winNativePath(from);
    std::string target = winNativePath(to);
    if (source.empty() || !nativeExists(source)) return failMissing(from);
    if (target.empty()) return failMissing(to);
    // rename would silently replace an existing file, so an existing target has to be refused
    // first.
    if (nativeExists(target)) {
        SetLastError(ERROR_ALREADY_EXISTS);
        return false;
    }
    if (::rename(source.c_str(), target.c_str()) == 0) return true;
    // rename can't cross file systems. A file is copied and its source deleted only after the copy
    // succeeded; a folder is not copied and fails with the error of rename.
    if (errno == EXDEV && !nativeIsDirectory(source)) {
        return winCopyFile(from, to, true) && winDeleteFile(from);
    }
    failWithErrno();
    return false;
}

bool winMoveFileReplacing(std::wstring_view from, std::wstring_view to) {
    std::string source = winNativePath(from);
    std::string target = winNativePath(to);
    if (source.empty() || !nativeExists(source)) return failMissing(from);
    if (target.empty()) return failMissing(to);
    struct stat info {};
    // rename asks for write permission on the folder, not on the file it replaces, so without this
    // check a read-only target would be overwritten.
    if (::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        !winMayWriteFile(info.st_mode, info.st_uid, info.st_gid))
        return winRefuseUnwritableFile(info.st_mode);
    if (::rename(source.c_str(), target.c_str()) == 0) return true;
    if (errno != EXDEV) {
        failWithErrno();
        return false;
    }
    std::string bytes;
    // The && order matters: the source is deleted only once the target holds its bytes, and a
    // failure at any step leaves the source in place.
    return winReadFileBytes(from, bytes) && winReplaceFileBytes(to, bytes) && winDeleteFile(from);
}

bool winMatchWildcard(std::wstring_view pattern, std::wstring_view name) {
    // On the platform "*.*" also matches names without a dot.
    if (pattern == L"*.*") pattern = L"*";
    // Iterative match with backtracking to the last '*'.
    size_t p = 0, n = 0, starP = std::wstring_view::npos, starN = 0;
    // For "*b" against "abb", the star first takes nothing and "a" fails, so it takes "a"; "b"
    // then matches but a character is left over, so it takes "ab" and the last "b" completes the
    // match.
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == L'?' || winFoldCase(pattern[p]) == winFoldCase(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == L'*') {
            starP = p++;
            starN = n;
        } else if (starP != std::wstring_view::npos) {
            p = starP + 1;
            // Retry from just after the star, which now swallows one more character of the name.
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == L'*') ++p;
    // The name is used up; only stars may remain in the pattern, as they can match nothing.
    return p == pattern.size();
}

std::vector<WinDirEntry> winListDirectory(std::wstring_view folder, std::wstring_view pattern) {
    std::vector<WinDirEntry> entries;
    std::string native = winNativePath(folder);
    DIR* dir = native.empty() ? nullptr : ::opendir(native.c_str());
    if (!dir) {
        // A failure to open the folder, whatever its cause, is reported this way with an empty
        // list.
        SetLastError(ERROR_PATH_NOT_FOUND);
        return entries;
    }
    std::vector<std::string> names;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    // The order of the platform's file system: by upper-cased name.
    auto upperKey = [](const std::string& name) { return winUpperCase(winUtf8ToWide(name)); };
    // Names that differ only in case have equal keys; comparing their bytes then keeps the order
    // the same from call to call.
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        std::wstring ka = upperKey(a), kb = upperKey(b);
        return ka != kb ? ka < kb : a < b;
    });
    for (const std::string& name : names) {
        WinDirEntry entry;
        entry.name = winUtf8ToWide(name);
        if (!winMatchWildcard(pattern, entry.name)) continue;
        struct stat st;
        // A link is described by what it points to. When stat fails, as for a dangling link, the
        // entry is still listed, with just its name filled in.
        if (::stat(joinNative(native, name).c_str(), &st) == 0) {
            entry.isDirectory = S_ISDIR(st.st_mode);
            entry.size = entry.isDirectory ? 0 : static_cast<uint64_t>(st.st_size);
            entry.modifiedTime = st.st_mtime;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool winRefuseReadOnlyFile() {
    winNoteSystemError(EACCES, kWinReadOnlyReason);
    return false;
}

// Takes the effective ids, which are the ones the system checks on open. The effective group is
// added by itself because getgroups need not include it; a duplicate does no harm in a search.
WinFileUser winRunningFileUser() {
    WinFileUser user;
    user.uid = ::geteuid();
    user.groups.push_back(::getegid());
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> groups(static_cast<size_t>(count));
        const int got = ::getgroups(count, groups.data());
        // If the second call fails, got is -1 and no groups are added.
        for (int i = 0; i < got; ++i) user.groups.push_back(groups[static_cast<size_t>(i)]);
    }
    return user;
}

// The first class that fits decides alone. For mode 0602 a member of the group is refused by the
// group's bits, although others may write. The read-only test comes first, so that it binds root
// too.
bool winUserMayWriteFile(const WinFileUser& user, unsigned mode, unsigned owner, unsigned group) {
    if (winIsReadOnlyMode(mode)) return false;
    if (user.uid == 0 || user.uid == owner) return true;
    if (std::find(user.groups.begin(), user.groups.end(), group) != user.groups.end()) return (mode & 0020) != 0;
    return (mode & 0002) != 0;
}

bool winMayWriteFile(unsigned mode, unsigned owner, unsigned group) {
    if (winIsReadOnlyMode(mode)) return false;
    const uid_t uid = ::geteuid();
    if (uid == 0 || uid == owner) return true;  // the common case without asking for the groups
    return winUserMayWriteFile(winRunningFileUser(), mode, owner, group);
}

// Notes which of the two refusals applies: a read-only file gets its own reason text, and a file
// closed to this user the system's text for EACCES.
bool winRefuseUnwritableFile(unsigned mode) {
    if (winIsReadOnlyMode(mode)) return winRefuseReadOnlyFile();
    winNoteSystemError(EACCES);
    return false;
}

// The caller closes the returned file. On null the last error is set.
FILE* winOpenFile(std::wstring_view path, const char* mode) {
    std::string native = winNativePath(path);
    if (native.empty()) {
        failMissing(path);
        return nullptr;
    }
    struct stat info {};
    // "wb", "ab" and "r+b" each contain one of these characters; "rb" has none and skips the
    // check.
    const bool writes = mode && std::strpbrk(mode, "wa+");
    // A file that doesn't exist yet passes, so it can be created. The check is needed because
    // fopen as root would open a read-only file for writing.
    if (writes && ::stat(native.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        !winMayWriteFile(info.st_mode, info.st_uid, info.st_gid)) {
        winRefuseUnwritableFile(info.st_mode);
        return nullptr;
    }
    FILE* file = std::fopen(native.c_str(), mode);
    if (!file) {
        // A mode starting with "w" or "a" creates a missing file, so ENOENT there means its folder
        // is missing. For "r" modes it is the file itself.
        if (errno == ENOENT && mode && mode[0] != 'r') SetLastError(ERROR_PATH_NOT_FOUND);
        else failWithErrno();
    }
    return file;
}

// If the file can't be opened, bytes keeps its old content; if reading fails midway, it holds what
// was read so far.
bool winReadFileBytes(std::wstring_view path, std::string& bytes) {
    FILE* file = winOpenFile(path, "rb");
    if (!file) return false;
    bytes.clear();
    // The file's size up front, so that a large file is read without growing (and copying)
    // the buffer; what a file that grows meanwhile adds is still read.
    struct stat info {};
    if (fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        bytes.reserve(static_cast<size_t>(info.st_size));
    char chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0) bytes.append(chunk, got);
    bool ok = !std::ferror(file);
    // Noted before fclose, which may change errno.
    if (!ok) failWithErrno();
    std::fclose(file);
    return ok;
}

bool winWriteFileBytes(std::wstring_view path, std::string_view bytes) { return winReplaceFileBytes(path, bytes); }
