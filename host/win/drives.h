// The drive table of the OS stand-in: which drive letters exist, of what type, over which
// native folder, and with which volume. By default it holds one fixed drive "C:" over the
// native file system's root; tests add removable, CD-ROM, network or RAM drives over
// temporary folders, and drives without a medium (a CD-ROM drive without a disc).
// Drive-letter paths ("D:\\x") resolve through this table (win/file_system.h): a path on a
// drive that is not in the table, or has no medium, does not exist.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/platform_types.h"

#define DRIVE_UNKNOWN 0
#define DRIVE_NO_ROOT_DIR 1
#define DRIVE_REMOVABLE 2
#define DRIVE_FIXED 3
#define DRIVE_REMOTE 4
#define DRIVE_CDROM 5
#define DRIVE_RAMDISK 6
#define ERROR_NOT_READY 21L

struct WinDrive {
    wchar_t letter = L'C';           // upper case
    UINT type = DRIVE_FIXED;
    std::string nativeRoot = "/";    // empty: no medium in the drive
    std::wstring volumeName;         // may be empty
    DWORD serialNumber = 0;
    std::wstring fileSystem = L"NTFS";
};

// Adds the drive, replacing one of the same letter.
HOST_API void winAddDrive(const WinDrive& drive);
HOST_API void winRemoveDrive(wchar_t letter);
// Back to the one fixed drive C: over "/".
HOST_API void winResetDrives();
// The drives in letter order.
HOST_API std::vector<WinDrive> winDrives();
// The drive of a letter (either case).
HOST_API std::optional<WinDrive> winFindDrive(wchar_t letter);

// "C:\\", "D:\\", ... each followed by a NUL, and one more NUL after the last; the length
// without that last NUL. When the buffer (size in characters, the last NUL included) is too
// small, nothing is written and the size needed is returned; 0 when there are no drives.
HOST_API DWORD GetLogicalDriveStringsW(DWORD bufferLength, LPWSTR buffer);
// Bit n for the n-th letter from A.
HOST_API DWORD GetLogicalDrives();
// The type of the drive of a root path ("C:\\" or "C:"); DRIVE_NO_ROOT_DIR for a letter
// not in the table or a path that is no drive root.
HOST_API UINT GetDriveTypeW(LPCWSTR rootPath);
// The volume of a drive root. FALSE with ERROR_NOT_READY for a drive without a medium,
// ERROR_PATH_NOT_FOUND for a letter not in the table, ERROR_BAD_LENGTH when a buffer is
// too small for its text and its NUL. Null outputs are skipped.
#define ERROR_BAD_LENGTH 24L
HOST_API BOOL GetVolumeInformationW(LPCWSTR rootPath, LPWSTR volumeName, DWORD volumeNameSize, DWORD* serialNumber,
                                    DWORD* maxComponentLength, DWORD* fileSystemFlags, LPWSTR fileSystemName,
                                    DWORD fileSystemNameSize);

#define GetLogicalDriveStrings GetLogicalDriveStringsW
#define GetDriveType GetDriveTypeW
#define GetVolumeInformation GetVolumeInformationW
