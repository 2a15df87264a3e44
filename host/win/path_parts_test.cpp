// Parts of platform paths, with either separator.
#include <gtest/gtest.h>

#include "win/path_parts.h"

namespace {

TEST(PathParts, NameFolderAndExtensionOfTheLastPart) {
    struct Case {
        const wchar_t* path;
        const wchar_t* name;
        const wchar_t* folder;
        bool hasExtension;
        const wchar_t* withoutExtension;
        // Expected from winWithDefaultExtension with "lin" as the default.
        const wchar_t* withLin;
    };
    // The rows cover a bare name, a name in a folder, two dots in one name (only the last starts
    // the extension) and the empty path.
    const Case cases[] = {
        {L"acad.lin", L"acad.lin", L"", true, L"acad", L"acad.lin"},
        {L"acad", L"acad", L"", false, L"acad", L"acad.lin"},
        {L"root\\support\\gb.lin", L"gb.lin", L"root\\support", true, L"root\\support\\gb", L"root\\support\\gb.lin"},
        // A dot in a folder name is no extension of the file.
        {L"v1.2/shapes", L"shapes", L"v1.2", false, L"v1.2/shapes", L"v1.2/shapes.lin"},
        {L"a.b.dwg", L"a.b.dwg", L"", true, L"a.b", L"a.b.dwg"},
        {L"", L"", L"", false, L"", L".lin"},
    };
    for (const Case& c : cases) {
        // The result is a std::wstring, so the table's pointers are compared by content; the
        // streamed path tells which row failed.
        EXPECT_EQ(winFileNamePart(c.path), c.name) << c.path;
        EXPECT_EQ(winFolderPart(c.path), c.folder) << c.path;
        EXPECT_EQ(winHasExtension(c.path), c.hasExtension) << c.path;
        EXPECT_EQ(winWithoutExtension(c.path), c.withoutExtension) << c.path;
        EXPECT_EQ(winWithDefaultExtension(c.path, L"lin"), c.withLin) << c.path;
        // An empty default adds nothing, not even the '.', so "acad" stays "acad".
        EXPECT_EQ(winWithDefaultExtension(c.path, L""), c.path) << c.path;
    }
    EXPECT_TRUE(winExtensionIs(L"c:\\Drawings\\Part.DXF", L"dxf"));
    EXPECT_TRUE(winExtensionIs(L"part.dwg", L"DWG"));
    // Only what follows the last dot is compared, here "bak".
    EXPECT_FALSE(winExtensionIs(L"part.dwg.bak", L"dwg"));
    // Without a dot the name is no extension, though the text is equal.
    EXPECT_FALSE(winExtensionIs(L"dxf", L"dxf"));
    // The dot at 6 comes before the separator at 10, so it belongs to the folder.
    EXPECT_FALSE(winExtensionIs(L"folder.dxf\\part", L"dxf"));
}

}  // namespace
