// Library symbols rebuilt as blocks.
#include "draftlib/library_symbol.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ads/sysvars.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/resbuf_chain.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/test_folder.h"

namespace {

class LibrarySymbol : public ::testing::Test {
protected:
    void SetUp() override {
        doc = acDocManager->createDocument(L"Symbols.dwg");
        library = folder.path(L"std.dwb");
        ASSERT_TRUE(winWriteFileBytes(library, winWideToAnsi(
            L"***OTHER\r\n5020\r\nPOINT\r\n10\r\n1,1\r\n"
            L"***CENTRE\r\n1010\r\n5,0\r\n5020\r\nCIRCLE\r\n10\r\n0,0\r\n40\r\n5\r\n62\r\n1\r\n"
            L"5020\r\nHATCH\r\n2\r\nSOLID\r\n"
            L"5020\r\nLINE\r\n8\r\n轮廓\r\n10\r\n0,0\r\n11\r\n10,0\r\n0\r\n\r\n")));
        hostSetVarInt(L"CMDECHO", 1);
        hostSetVarInt(L"OSMODE", 35);
    }
    void TearDown() override { acDocManager->destroyDocument(doc); }

    std::vector<std::wstring> blockTypes(const wchar_t* name) {
        std::vector<std::wstring> types;
        resbuf* record = acdbTblSearch(L"BLOCK", name, 0);
        resbuf* first = FindResbuf(record, -2);
        if (first) {
            ads_name e, next;
            ads_name_set(first->resval.rlname, e);
            for (;;) {
                resbuf* data = acdbEntGet(e);
                CString type;
                GetResbufString(data, 0, type);
                types.push_back(type.str());
                acutRelRb(data);
                if (acdbEntNext(e, next) != RTNORM) break;
                ads_name_set(next, e);
            }
        }
        acutRelRb(record);
        return types;
    }

    TestFolder folder;
    std::wstring library;
    AcApDocument* doc = nullptr;
};

}  // namespace

TEST_F(LibrarySymbol, TheSymbolBecomesABlockWithItsHatchAndLastEntity) {
    ASSERT_EQ(InsertLibrarySymbol(library.c_str(), L"centre"), 1);
    std::vector<std::wstring> types = blockTypes(L"centre");
    EXPECT_EQ(std::count(types.begin(), types.end(), L"HATCH"), 1);
    EXPECT_EQ(std::count(types.begin(), types.end(), L"LINE"), 1);
    EXPECT_EQ(std::count(types.begin(), types.end(), L"CIRCLE"), 0);  // the boundary is erased
    resbuf* record = acdbTblSearch(L"BLOCK", L"centre", 0);
    AcGePoint3d base;
    GetResbufPoint(record, 10, base);
    acutRelRb(record);
    EXPECT_EQ(base, AcGePoint3d(5, 0, 0));
    EXPECT_EQ(hostGetVarInt(L"CMDECHO"), 0);  // echo stays off for the caller's commands
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 35);
    // Built again, the block is redefined.
    ASSERT_EQ(InsertLibrarySymbol(library.c_str(), L"CENTRE"), 1);
    EXPECT_EQ(blockTypes(L"centre").size(), 2u);
}

TEST_F(LibrarySymbol, MissingSymbolsAndLibrariesAreReported) {
    EXPECT_EQ(InsertLibrarySymbol(library.c_str(), L"nothing"), RTERROR);
    EXPECT_NE(currentTranscript().text().find(L"符号名不存在，请核对符号名！"), std::wstring::npos);
    EXPECT_EQ(InsertLibrarySymbol(folder.path(L"missing.dwb").c_str(), L"x"), 0);
    EXPECT_NE(currentTranscript().text().find(L"打开库文件失败!"), std::wstring::npos);
}
