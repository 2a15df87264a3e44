// The drive table: the drive calls' answers and drive-letter paths resolving through it.
#include "win/drives.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "win/code_pages.h"
#include "win/file_api.h"
#include "win/file_system.h"
#include "win/last_error.h"
#include "win/test_folder.h"

namespace {

// Puts the default table back however the test ends.
struct DriveTableGuard {
    // The table outlives a single test, so drives left in it would show up in the next one. The
    // tests declare the guard before their folders, so it is destroyed after them, also when an
    // ASSERT returns early.
    ~DriveTableGuard() { winResetDrives(); }
};

std::wstring driveStrings() {
    wchar_t buffer[64];
    DWORD length = GetLogicalDriveStringsW(64, buffer);
    std::wstring joined;
    // Each step skips one string and its NUL; the extra NUL at the end reads as an empty string
    // and stops the loop. The length is tested first because the buffer is not filled when there
    // are no drives.
    for (const wchar_t* p = buffer; length && *p; p += wcslen(p) + 1) joined += std::wstring(p) + L"|";
    return joined;
}

}  // namespace

TEST(Drives, TheDefaultTableHoldsOneFixedDriveOverTheRoot) {
    DriveTableGuard guard;
    EXPECT_EQ(driveStrings(), L"C:\\|");
    EXPECT_EQ(GetDriveTypeW(L"C:\\"), static_cast<UINT>(DRIVE_FIXED));
    // C is the third letter, so its bit is number 2.
    EXPECT_EQ(GetLogicalDrives(), 1u << 2);
    // Starts as "x" so that the check below can tell an empty name that was written from a buffer
    // that was left alone.
    wchar_t name[20] = L"x";
    wchar_t fileSystem[8];
    DWORD serial = 7;
    ASSERT_TRUE(GetVolumeInformationW(L"C:\\", name, 20, &serial, nullptr, nullptr, fileSystem, 8));
    EXPECT_STREQ(name, L"") << "the fixed drive has no volume name";
    EXPECT_STREQ(fileSystem, L"NTFS");
    EXPECT_EQ(winNativePath(L"C:\\tmp"), "/tmp");
    EXPECT_EQ(winNativePath(L"c:"), "/");
    EXPECT_TRUE(winIsDirectory(L"C:\\"));
}

TEST(Drives, AddedDrivesAnswerByTypeAndMedium) {
    DriveTableGuard guard;
    TestFolder stick, net;
    // Added in lower case and ahead of D, to show that letters are stored in upper case and listed
    // in letter order.
    winAddDrive({L'e', DRIVE_REMOVABLE, stick.native(), L"STICK", 0x1234, L"FAT32"});
    winAddDrive({L'D', DRIVE_CDROM, "", L"", 0, L"CDFS"});  // no disc
    winAddDrive({L'N', DRIVE_REMOTE, net.native(), L"share", 0, L"NTFS"});
    EXPECT_EQ(driveStrings(), L"C:\\|D:\\|E:\\|N:\\|");

    struct Case {
        const wchar_t* root;
        UINT type;
        BOOL volume;
        DWORD error;
        const wchar_t* name;
    };
    // E is asked for in both root forms. D exists without a medium, Q is not in the table, and the
    // last path names a folder on an existing drive, which is not a root.
    const Case cases[] = {
        {L"E:\\", DRIVE_REMOVABLE, TRUE, 0, L"STICK"},
        {L"e:", DRIVE_REMOVABLE, TRUE, 0, L"STICK"},
        {L"D:\\", DRIVE_CDROM, FALSE, ERROR_NOT_READY, nullptr},
        {L"N:\\", DRIVE_REMOTE, TRUE, 0, L"share"},
        {L"Q:\\", DRIVE_NO_ROOT_DIR, FALSE, ERROR_PATH_NOT_FOUND, nullptr},
        {L"E:\\sub", DRIVE_NO_ROOT_DIR, FALSE, ERROR_PATH_NOT_FOUND, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << winWideToUtf8(c.root));
        EXPECT_EQ(GetDriveTypeW(c.root), c.type);
        wchar_t name[20] = L"";
        // Cleared so that a code left by the previous case cannot satisfy the check below.
        SetLastError(0);
        EXPECT_EQ(GetVolumeInformationW(c.root, name, 20, nullptr, nullptr, nullptr, nullptr, 0), c.volume);
        if (c.volume) EXPECT_STREQ(name, c.name);
        else EXPECT_EQ(GetLastError(), c.error);
    }
    // "STICK" needs six characters with its NUL, so four are too few.
    wchar_t small[4];
    EXPECT_FALSE(GetVolumeInformationW(L"E:\\", small, 4, nullptr, nullptr, nullptr, nullptr, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_LENGTH));

    wchar_t tiny[8];
    // Four drives of four characters each make 16, plus the last NUL.
    EXPECT_EQ(GetLogicalDriveStringsW(8, tiny), 17u) << "the size needed, the last NUL included";
    winRemoveDrive(L'e');
    EXPECT_EQ(GetDriveTypeW(L"E:\\"), static_cast<UINT>(DRIVE_NO_ROOT_DIR));
    // winDrives returns a copy, so removing entries from the table does not disturb the loop.
    for (const WinDrive& drive : winDrives()) winRemoveDrive(drive.letter);
    EXPECT_EQ(GetLogicalDriveStringsW(64, tiny), 0u) << "no drives";
}

TEST(Drives, DrivePathsResolveUnderTheirDrivesFolder) {
    DriveTableGuard guard;
    TestFolder stick;
    std::filesystem::create_directories(stick.native() + "/Drawings/Part");
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is looked up.
    std::ofstream(stick.native() + "/Drawings/a.dwg") << "x";
    winAddDrive({L'E', DRIVE_REMOVABLE, stick.native(), L"", 0, L"FAT32"});
    winAddDrive({L'D', DRIVE_CDROM, "", L"", 0, L"CDFS"});

    // Matching ignores case, and the result carries the spelling found on disk.
    EXPECT_EQ(winNativePath(L"E:\\drawings\\PART"), stick.native() + "/Drawings/Part");
    EXPECT_TRUE(winIsFile(L"e:/Drawings/A.DWG"));
    EXPECT_EQ(winNativePath(L"E:\\..\\..\\Drawings"), stick.native() + "/Drawings") << "'..' stops at the drive's root";
    // The last part does not exist yet, so it is kept as given under the folder that does; the
    // write below relies on this.
    EXPECT_EQ(winNativePath(L"E:\\Drawings\\new.txt"), stick.native() + "/Drawings/new.txt");
    EXPECT_TRUE(winWriteFileBytes(L"E:\\Drawings\\new.txt", "y"));
    EXPECT_TRUE(std::filesystem::exists(stick.native() + "/Drawings/new.txt"));

    // A drive without a medium and a letter missing from the table must behave alike: no native
    // path, and creating a folder fails.
    for (const wchar_t* missing : {L"D:\\Drawings", L"Q:\\Drawings"}) {
        EXPECT_EQ(winNativePath(missing), "");
        EXPECT_TRUE(winIsForeignPath(missing));
        EXPECT_FALSE(winCreateDirectory(missing));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    }
    EXPECT_FALSE(winIsForeignPath(L"E:\\Drawings"));
    winRemoveDrive(L'E');
    EXPECT_FALSE(winPathExists(L"E:\\Drawings")) << "a removed drive's paths are gone";
}
