// The drive table and the platform's drive calls over it.
#include "win/drives.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <mutex>

#include "win/last_error.h"

namespace {

// Keeps a process-wide map of drives keyed by upper-case letter and answers the platform's drive
// calls from it. The functions that add, remove, reset, list and find drives hold this lock for
// their whole body, and the last two hand out copies. The platform calls go through those two and
// then work on their copy without the lock. The mutex is not recursive, so code that holds it must
// not call any of the five.
std::mutex g_drivesLock;

// Built on first use, already holding C:. It takes no lock itself, so the reference may be used
// only while g_drivesLock is held.
std::map<wchar_t, WinDrive>& table() {
    static std::map<wchar_t, WinDrive> drives{{L'C', WinDrive{}}};
    return drives;
}

wchar_t upperLetter(wchar_t letter) { return static_cast<wchar_t>(std::towupper(letter)); }

bool isLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

// The letter of a root path "X:" or "X:\\" (or "X:/"); 0 for anything else.
wchar_t rootLetter(LPCWSTR root) {
    // The tests run left to right, so no character past the terminating NUL is read: "C" stops at
    // root[1].
    if (root == nullptr || !isLetter(root[0]) || root[1] != L':') return 0;
    // "e:" and "E:/" both give E, while "E:\\sub" fails because root[3] is 's'.
    if (root[2] == 0 || ((root[2] == L'\\' || root[2] == L'/') && root[3] == 0)) return upperLetter(root[0]);
    return 0;
}

// A null buffer means the caller does not want this text and counts as success. The size includes
// the NUL, so "STICK" needs 6; on failure the buffer is left untouched.
bool copyOut(const std::wstring& text, LPWSTR buffer, DWORD size) {
    if (buffer == nullptr) return true;
    if (text.size() + 1 > size) return false;
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = 0;
    return true;
}

}  // namespace

void winAddDrive(const WinDrive& drive) {
    std::lock_guard<std::mutex> lock(g_drivesLock);
    WinDrive stored = drive;
    // The stored letter must match the map key, because GetLogicalDrives computes its bit from the
    // letter in the entry.
    stored.letter = upperLetter(drive.letter);
    table()[stored.letter] = stored;
}

void winRemoveDrive(wchar_t letter) {
    std::lock_guard<std::mutex> lock(g_drivesLock);
    table().erase(upperLetter(letter));
}

void winResetDrives() {
    std::lock_guard<std::mutex> lock(g_drivesLock);
    table() = {{L'C', WinDrive{}}};
}

std::vector<WinDrive> winDrives() {
    std::lock_guard<std::mutex> lock(g_drivesLock);
    std::vector<WinDrive> drives;
    for (const auto& [letter, drive] : table()) drives.push_back(drive);
    return drives;
}

std::optional<WinDrive> winFindDrive(wchar_t letter) {
    std::lock_guard<std::mutex> lock(g_drivesLock);
    auto found = table().find(upperLetter(letter));
    if (found == table().end()) return std::nullopt;
    return found->second;
}

DWORD GetLogicalDriveStringsW(DWORD bufferLength, LPWSTR buffer) {
    std::wstring strings;
    for (const WinDrive& drive : winDrives()) {
        strings += drive.letter;
        strings += L":\\";
        // Appended as a single character, since a NUL inside a literal would end the text that +=
        // copies.
        strings += L'\0';
    }
    if (strings.empty()) {
        SetLastError(ERROR_SUCCESS);
        return 0;
    }
    // Each drive takes four characters, so two drives return 8 on success, or 9 when the buffer is
    // missing or too small.
    const DWORD length = static_cast<DWORD>(strings.size());
    if (buffer == nullptr || bufferLength < length + 1) return length + 1;
    std::copy(strings.begin(), strings.end(), buffer);
    buffer[length] = 0;
    return length;
}

DWORD GetLogicalDrives() {
    DWORD bits = 0;
    for (const WinDrive& drive : winDrives()) {
        // The range check keeps the shift between 0 and 25; C sets bit 2.
        if (drive.letter >= L'A' && drive.letter <= L'Z') bits |= 1u << (drive.letter - L'A');
    }
    return bits;
}

UINT GetDriveTypeW(LPCWSTR rootPath) {
    wchar_t letter = rootLetter(rootPath);
    std::optional<WinDrive> drive = letter ? winFindDrive(letter) : std::nullopt;
    return drive ? drive->type : static_cast<UINT>(DRIVE_NO_ROOT_DIR);
}

BOOL GetVolumeInformationW(LPCWSTR rootPath, LPWSTR volumeName, DWORD volumeNameSize, DWORD* serialNumber,
                           DWORD* maxComponentLength, DWORD* fileSystemFlags, LPWSTR fileSystemName,
                           DWORD fileSystemNameSize) {
    wchar_t letter = rootLetter(rootPath);
    std::optional<WinDrive> drive = letter ? winFindDrive(letter) : std::nullopt;
    // This test must come before the one for a medium, which reads through the optional.
    if (!drive) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    if (drive->nativeRoot.empty()) {
        SetLastError(ERROR_NOT_READY);
        return FALSE;
    }
    if (!copyOut(drive->volumeName, volumeName, volumeNameSize) ||
        !copyOut(drive->fileSystem, fileSystemName, fileSystemNameSize)) {
        SetLastError(ERROR_BAD_LENGTH);
        return FALSE;
    }
    if (serialNumber) *serialNumber = drive->serialNumber;
    if (maxComponentLength) *maxComponentLength = 255;
    if (fileSystemFlags) *fileSystemFlags = 0;
    return TRUE;
}
