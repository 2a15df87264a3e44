// Tab-separated record files, drawing names, grid settings and symbol references.
#include <gtest/gtest.h>

#include "draftlib/grid_parameters.h"
#include "draftlib/resbuf_chain.h"
#include "draftlib/symbol_library.h"
#include "draftlib/tab_records.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/modules.h"
#include "win/test_folder.h"

namespace {

std::string bytesOf(const std::wstring& path) {
    std::string bytes;
    winReadFileBytes(path, bytes);
    return bytes;
}

}  // namespace

TEST(TabRecords, ReadFieldsByKey) {
    TestFolder folder;
    std::wstring file = folder.path(L"rec.txt");
    ASSERT_TRUE(winWriteFileBytes(file, winWideToAnsi(L"\r\n螺栓\tM10\t20\r\nnut\tM8\r\n")));
    EXPECT_EQ(ReadTabField(file.c_str(), L"螺栓", 2, L"none"), L"20");
    EXPECT_EQ(ReadTabField(file.c_str(), L"NUT", 1, L"none"), L"M8");
    EXPECT_EQ(ReadTabField(file.c_str(), L"nut", 2, L"none"), L"none");
    EXPECT_EQ(ReadTabField(file.c_str(), L"washer", 1, L"none"), L"none");
    EXPECT_EQ(ReadTabField(folder.path(L"missing").c_str(), L"nut", 1, L"none"), L"none");
    EXPECT_EQ(ReadTabField(nullptr, L"nut", 1, L"none"), L"none");
    EXPECT_EQ(FileExists(file.c_str()), 1);
    EXPECT_EQ(FileExists(folder.path(L"missing").c_str()), 0);
    EXPECT_EQ(FileExists(nullptr), 0);
}

TEST(TabRecords, WriteFieldsInPlaceOrAppend) {
    TestFolder folder;
    std::wstring file = folder.path(L"rec.txt");
    ASSERT_TRUE(winWriteFileBytes(file, "key\ta\r\nother\told"));
    EXPECT_EQ(WriteTabField(file.c_str(), L"KEY", 3, L"value"), 1);
    EXPECT_EQ(bytesOf(file), "key\ta\t\tvalue\r\nother\told");
    EXPECT_EQ(WriteTabField(file.c_str(), L"other", 1, L"new"), 1);
    EXPECT_EQ(bytesOf(file), "key\ta\t\tvalue\r\nother\tnew");
    EXPECT_EQ(WriteTabField(file.c_str(), L"added", 3, L"v"), 1);
    EXPECT_EQ(bytesOf(file), "key\ta\t\tvalue\r\nother\tnew\r\nadded\t\t\tv");
    EXPECT_EQ(ReadTabField(file.c_str(), L"added", 3, L""), L"v");
    EXPECT_EQ(WriteTabField(file.c_str(), L"key", 1, L"A"), 1);
    EXPECT_EQ(ReadTabField(file.c_str(), L"key", 3, L""), L"value");
    EXPECT_EQ(ReadTabField(file.c_str(), L"key", 1, L""), L"A");
    std::wstring fresh = folder.path(L"new.txt");
    EXPECT_EQ(WriteTabField(fresh.c_str(), L"k", 1, L"v"), 1);
    EXPECT_EQ(bytesOf(fresh), "k\tv");
    EXPECT_EQ(WriteTabField(nullptr, L"k", 1, L"v"), 0);
}

TEST(TabRecords, DrawingNames) {
    struct Case {
        const wchar_t* path;
        int isDwg;
        const wchar_t* title;
    };
    const Case cases[] = {
        {L"C:\\lib\\bolt.DWG", 1, L"bolt"}, {L"bolt.dwg", 1, L"bolt"}, {L"abc", 0, L""},
        {L".dwg", 0, L""},                  {L"C:\\lib\\", 0, L"C:\\lib\\"}, {L"C:\\lib\\x.dwg.bak", 0, L"x.dwg.bak"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsDwgFileName(c.path), c.isDwg) << c.path;
        EXPECT_EQ(GetDrawingTitle(c.path), c.title) << c.path;
    }
}

TEST(SymbolLibrary, References) {
    CString file, name;
    ASSERT_EQ(SplitLibraryReference(L"D:\\sym\\std(GB5782)", file, name), 1);
    EXPECT_EQ(file, L"D:\\sym\\std.dwb");
    EXPECT_EQ(name, L"GB5782");
    EXPECT_EQ(SplitLibraryReference(L"D:\\sym\\std(GB5782", file, name), 0);
    CString layer = L"5";
    ApplyLayerCode(layer);
    EXPECT_EQ(layer, L"5");
    layer = L"轮廓";
    ApplyLayerCode(layer);
    EXPECT_EQ(layer, L"轮廓");

    TestFolder folder;
    ASSERT_TRUE(winWriteFileBytes(folder.path(L"bolt.dwg"), "x"));
    CString drawing = L"";
    std::wstring reference = folder.path(L"lib(bolt)");
    EXPECT_EQ(ResolveSymbolDrawing(reference.c_str(), drawing), 1);
    EXPECT_EQ(drawing, folder.path(L"bolt.dwg").c_str());
    drawing = L"";
    std::wstring missing = folder.path(L"lib(nut)");
    EXPECT_EQ(ResolveSymbolDrawing(missing.c_str(), drawing), 1);
    EXPECT_EQ(drawing, missing.c_str());
    drawing = L"";
    EXPECT_EQ(ResolveSymbolDrawing((folder.path(L"bolt")).c_str(), drawing), 1);
    EXPECT_EQ(drawing, folder.path(L"bolt.dwg").c_str());
    EXPECT_EQ(ResolveSymbolDrawing(L"noslash(x)", drawing), 0);
}

TEST(SymbolLibrary, IndexSearchAndGridSettings) {
    TestFolder folder;
    static int tool;
    winCreateDirectories(folder.path(L"support"));
    winRegisterModule(&tool, folder.path(L"support\\ZRV_Corelink24.arx"));
    winCreateDirectories(folder.path(L"base\\zrv_tuku"));
    winCreateDirectories(folder.path(L"kavel\\base\\sym"));
    winCreateDirectories(folder.path(L"base\\elec\\grid"));
    ASSERT_TRUE(winWriteFileBytes(folder.path(L"base\\zrv_tuku\\fuhaokuZtk.cfg"), "\\lib1.txt\r\n"));
    ASSERT_TRUE(winWriteFileBytes(folder.path(L"kavel\\lib1.txt"), "a\tb\t\\sym\\sub1.txt\r\nshort\r\n"));
    ASSERT_TRUE(winWriteFileBytes(folder.path(L"kavel\\base\\sym\\sub1.txt"),
                                  winWideToAnsi(L"螺栓(GB5782)\tx\r\nGB5782\r\nnut(GB6170)\r\n")));
    resbuf* found = FindSymbolLibraryEntries(L"gb5782");
    ASSERT_EQ(CountResbufs(found), 2);
    EXPECT_STREQ(found->resval.rstring, L"\\base\\sym\\螺栓(GB5782)");
    EXPECT_STREQ(found->rbnext->resval.rstring, L"\\base\\sym\\GB5782");
    acutRelRb(found);
    EXPECT_EQ(FindSymbolLibraryEntries(L"none"), nullptr);

    ASSERT_TRUE(winWriteFileBytes(folder.path(L"base\\elec\\grid\\gridparam.cfg"), "1\t0\t3\t5\t2.5\t4\r\n"));
    ASSERT_EQ(ReadGridParameters(), 1);
    const GridParameters& grid = CurrentGridParameters();
    EXPECT_EQ(grid.mode, 1);
    EXPECT_EQ(grid.colourOdd, 5);
    EXPECT_DOUBLE_EQ(grid.spacingX, 2.5);
    EXPECT_DOUBLE_EQ(grid.spacingY, 4.0);
    ASSERT_TRUE(winWriteFileBytes(folder.path(L"base\\elec\\grid\\gridparam.cfg"), "0\t1\t3\t5\t2.5\t4\r\n"));
    ReadGridParameters();
    EXPECT_EQ(grid.mode, 2);
    winUnregisterModule(&tool);
    EXPECT_EQ(ReadGridParameters(), 0);
    EXPECT_DOUBLE_EQ(grid.spacingX, 1.0);
}
