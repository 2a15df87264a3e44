// Folder, title and extension of paths.
#include "draftlib/path_text.h"

#include <gtest/gtest.h>

TEST(PathText, PiecesOfAPath) {
    struct Case {
        const wchar_t* path;
        const wchar_t* folder;
        const wchar_t* title;
        const wchar_t* extension;
        const wchar_t* companion;
    };
    const Case cases[] = {
        {L"C:\\a\\b.tar.gz", L"C:\\a", L"b.tar", L"gz", L"C:\\a\\b.tar.files"},
        {L"name.txt", L"", L"name", L"txt", L"name.files"},
        {L"C:\\my.docs\\page", L"C:\\my.docs", L"page", L"docs\\page", L""},
        {L"plain", L"", L"plain", L"", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetFolderOfPath(c.path), c.folder) << c.path;
        EXPECT_EQ(GetFileTitle(c.path), c.title) << c.path;
        EXPECT_EQ(GetPathTitle(c.path), c.title) << c.path;
        EXPECT_EQ(GetFileExtension(c.path), c.extension) << c.path;
        EXPECT_EQ(GetCompanionFolder(c.path), c.companion) << c.path;
    }
}
