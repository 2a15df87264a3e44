// Writing a whole file so that a failure never damages what was there: the bytes go to
// a new file (a short hidden name) in the target's folder, every write, the flush to the
// disk and the close are checked, and only the complete file replaces the target (a
// rename, which the system does at once). Every file the suite writes whole is written
// so. On failure the target is untouched, the new file is removed, and the
// last-error code and the system's reason (winLastSystemErrorText) are set. A symbolic
// link stays in place and the file it leads to is replaced; a target that is not a
// regular file (a device, a pipe) is refused, and so is a file the running user may not
// write (winMayWriteFile: a read-only file even for root).
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "base/platform_types.h"

// How far the new file is flushed before it takes the target's place.
enum class WinFileFlush {
    // To the disk: the replaced file survives a loss of power that follows.
    kToDisk,
    // To the system, which writes it to the disk in its own time: a small file
    // rewritten often (settings), whose write should not wait for the disk. A full disk
    // or a write refused is still found before the target is replaced.
    kToSystem,
};

// Who may read and write the file once replaced.
enum class WinFilePermissions {
    // A replaced file keeps its permissions; a new one gets the process's defaults.
    kKept,
    // Its owner only (mode 0600), from the moment the new file is made, also when the
    // target had other permissions; a symbolic link in its place is refused rather than
    // followed (the data is not to go where a link leads).
    kOwnerOnly,
};

// path in the platform's shape, through the file-system boundary.
HOST_API bool winReplaceFileBytes(std::wstring_view path, std::string_view bytes,
                                  WinFileFlush flush = WinFileFlush::kToDisk);
// A native (UTF-8) path.
HOST_API bool winReplaceNativeFileBytes(const std::string& nativePath, std::string_view bytes,
                                        WinFileFlush flush = WinFileFlush::kToDisk);

// The same for a file whose bytes come in parts, so that a large file need not be held
// whole: the new file is made at once, each part goes to it as it comes, and commit puts
// the complete file in place of the target. The first failure is kept (later parts are
// dropped) and reported by commit, which sets the last error as above. A replacement that
// is never committed removes its new file and leaves the target untouched.
class HOST_API WinFileReplacement {
public:
    // path in the platform's shape, through the file-system boundary. A replacement
    // refused at once (a read-only target, no folder) sets the last error and the
    // system's reason then, as commit would, so that a caller who stops there can say why.
    explicit WinFileReplacement(std::wstring_view path, WinFileFlush flush = WinFileFlush::kToDisk,
                                WinFilePermissions permissions = WinFilePermissions::kKept);
    // A native (UTF-8) path.
    explicit WinFileReplacement(const std::string& nativePath, WinFileFlush flush = WinFileFlush::kToDisk,
                                WinFilePermissions permissions = WinFilePermissions::kKept);
    ~WinFileReplacement();
    WinFileReplacement(const WinFileReplacement&) = delete;
    WinFileReplacement& operator=(const WinFileReplacement&) = delete;

    // False once this or an earlier step has failed.
    bool write(std::string_view bytes);
    // Hands the whole of part to this file's own writing thread, which writes it after the
    // parts before while the caller makes the next one, and gives back a buffer free for
    // that: the part handed over before, once written (empty the first time). Waits only
    // while that part is still being written. A failure is kept and reported as above.
    std::string writeBehind(std::string part);
    // Writes bytes over those the new file holds at offset (bytes written before, such as
    // a count known only once the rest is written); false once this or an earlier step
    // has failed, or when the range goes past what was written.
    bool writeAt(size_t offset, std::string_view bytes);
    // The new file's native path, for a library that writes a file only by its name: it
    // writes the new file there (opened for writing, it is emptied, not made again), and
    // commit puts that in place of the target. "" once the replacement has failed.
    const std::string& nativeNewFilePath() const { return m_temporary; }
    // Whether a step has failed so far (a part still being written behind is not counted
    // until a later call waits for it).
    bool failed() const { return m_error != 0; }
    // Flushes the new file to the disk, closes it and renames it onto the target; false
    // (with the last error set) when any step failed. Call once.
    bool commit();

private:
    void open(const std::string& path);
    bool fail(int err);  // keeps the first failure, closes and removes the new file
    void noteFailure() const;  // the kept failure as the thread's last error and reason
    int writeNow(std::string_view bytes);  // errno of the failure, 0 when written
    void writeHandedParts();               // the writing thread's loop
    bool waitForWriter();  // until the handed part is written; false once anything failed
    void stopWriter();     // writes what was handed over and joins the writing thread

    WinFileFlush m_flush;
    WinFilePermissions m_permissions;
    std::string m_target;
    std::string m_temporary;
    int m_fd = -1;
    size_t m_written = 0;  // bytes in the new file
    int m_error = 0;          // errno of the first failure; 0 while none
    unsigned long m_lastErrorCode = 0;  // a last-error code that overrides errno's, 0 for none
    std::wstring m_reason;               // the host's own reason for the failure, "" for errno's

    // The hand-off to the writing thread: m_handed is the part it owns while m_partWaiting.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_handed;
    bool m_partWaiting = false;
    bool m_stopping = false;
    int m_writerError = 0;  // errno of the writing thread's failure, taken by the caller's thread
    std::thread m_writer;
};
