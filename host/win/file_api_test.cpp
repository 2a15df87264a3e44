// The platform's file calls: finding files and the attribute and folder calls.
#include "win/file_api.h"

#include <fstream>

#include <gtest/gtest.h>

#include "win/last_error.h"
#include "win/test_folder.h"

namespace {

std::wstring findAll(const std::wstring& pattern) {
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(pattern.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return L"<none>";
    std::wstring names;
    do {
        names += data.cFileName;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) names += L"/";
        names += L" ";
    } while (FindNextFileW(find, &data));
    // Read before FindClose, so that it is the code left by the FindNextFileW call that ended the
    // loop.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
    EXPECT_TRUE(FindClose(find));
    return names;
}

TEST(FileApi, FindsFilesByPatternWithoutRegardToCase) {
    TestFolder dir;
    std::filesystem::create_directories(dir.native() + "/Tuku/Sub");
    std::ofstream(dir.native() + "/Tuku/A.cfg") << "12345";
    std::ofstream(dir.native() + "/Tuku/b.CFG") << "";
    std::ofstream(dir.native() + "/Tuku/readme.txt") << "";

    // "*.*" also has to match Sub, which has no dot. The expected order ignores case: by character
    // code Sub would come before b.CFG.
    EXPECT_EQ(findAll(dir.path(L"tuku\\*.*")), L"./ ../ A.cfg b.CFG readme.txt Sub/ ");
    EXPECT_EQ(findAll(dir.path(L"TUKU\\*.cfg")), L"A.cfg b.CFG ");
    EXPECT_EQ(findAll(dir.path(L"tuku\\a.CFG")), L"A.cfg ");  // an exact name finds the file
    EXPECT_EQ(findAll(dir.path(L"tuku\\*.dwg")), L"<none>");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(findAll(dir.path(L"missing\\*.*")), L"<none>");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));

    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(dir.path(L"tuku\\a.cfg").c_str(), &data);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    EXPECT_EQ(data.nFileSizeLow, 5u);
    // Ticks count from 1601, so any time since 1970 is far above 32 bits and the high half cannot
    // be zero.
    EXPECT_GT(data.ftLastWriteTime.dwHighDateTime, 0u);
    FindClose(find);
}

TEST(FileApi, AttributesFoldersAndMoves) {
    TestFolder dir;
    EXPECT_EQ(GetFileAttributesW(dir.path(L"none").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(CreateDirectoryW(dir.path(L"Out").c_str(), nullptr));
    // An exact comparison, so a plain folder must carry no other attribute.
    EXPECT_EQ(GetFileAttributesW(dir.path(L"OUT").c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
    EXPECT_EQ(PathIsDirectoryW(dir.path(L"out").c_str()), FILE_ATTRIBUTE_DIRECTORY);
    std::ofstream(dir.native() + "/Out/a.txt") << "a";
    std::ofstream(dir.native() + "/Out/b.txt") << "b";
    EXPECT_TRUE(PathFileExistsW(dir.path(L"out\\A.TXT").c_str()));
    EXPECT_FALSE(PathIsDirectoryW(dir.path(L"out\\a.txt").c_str()));
    EXPECT_EQ(GetFileAttributesW(dir.path(L"out\\a.txt").c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);

    // B.txt names the existing b.txt because case is ignored, so the plain move is refused and
    // both files stay. The next call makes the same move with the replace flag and succeeds, after
    // which a.txt is gone.
    EXPECT_FALSE(MoveFileW(dir.path(L"out\\a.txt").c_str(), dir.path(L"out\\B.txt").c_str()));
    EXPECT_TRUE(MoveFileExW(dir.path(L"out\\a.txt").c_str(), dir.path(L"out\\B.txt").c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_FALSE(PathFileExistsW(dir.path(L"out\\a.txt").c_str()));
    // The first copy creates c.txt, the second is refused because it now exists, and the third may
    // overwrite it.
    EXPECT_TRUE(CopyFileW(dir.path(L"out\\b.txt").c_str(), dir.path(L"out\\c.txt").c_str(), TRUE));
    EXPECT_FALSE(CopyFileW(dir.path(L"out\\b.txt").c_str(), dir.path(L"out\\c.txt").c_str(), TRUE));
    EXPECT_TRUE(CopyFileW(dir.path(L"out\\b.txt").c_str(), dir.path(L"out\\c.txt").c_str(), FALSE));
    // The folder still holds b.txt and c.txt, so it cannot be removed until both are deleted
    // below.
    EXPECT_FALSE(RemoveDirectoryW(dir.path(L"out").c_str()));
    EXPECT_TRUE(DeleteFileW(dir.path(L"out\\b.txt").c_str()));
    EXPECT_TRUE(DeleteFileW(dir.path(L"out\\c.txt").c_str()));
    EXPECT_TRUE(RemoveDirectoryW(dir.path(L"out").c_str()));
}

}  // namespace

TEST(FileApi, NamesBeginningWithADotAreHidden) {
    TestFolder dir;
    std::filesystem::create_directories(dir.native() + "/.cache");
    std::ofstream(dir.native() + "/.profile") << "";
    std::ofstream(dir.native() + "/plain.txt") << "";
    WIN32_FIND_DATAW data;
    // "*" also returns "." and "..", so the loop covers the two dot names that must not count as
    // hidden.
    HANDLE find = FindFirstFileW(dir.path(L"*").c_str(), &data);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    std::wstring hidden;
    do {
        if (data.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) hidden += std::wstring(data.cFileName) + L" ";
    } while (FindNextFileW(find, &data));
    FindClose(find);
    EXPECT_EQ(hidden, L".cache .profile ") << "'.' and '..' are not hidden";
    // Compared as a whole value: a hidden folder has both bits, 0x10 and 0x02, and nothing else.
    EXPECT_EQ(GetFileAttributesW(dir.path(L".cache").c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN));
    EXPECT_FALSE(GetFileAttributesW(dir.path(L"plain.txt").c_str()) & FILE_ATTRIBUTE_HIDDEN);
}
