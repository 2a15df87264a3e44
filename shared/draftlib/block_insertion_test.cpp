// Blocks looked up, defined, inserted from drawings and symbol texts, turned and
// recoloured.
#include "draftlib/block_insertion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ads/find_file.h"
#include "ads/selection/selection_sets.h"
#include "db/db.h"
#include "db/entities/entities.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/entity_makers.h"
#include "draftlib/resbuf_chain.h"
#include "ed/document.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/modules.h"
#include "win/test_folder.h"

namespace {

class BlockInsertion : public ::testing::Test {
protected:
    void SetUp() override {
        doc = acDocManager->createDocument(L"Insert.dwg");
        winCreateDirectories(folder.path(L"support"));
        winCreateDirectories(folder.path(L"base\\zrv_tuku"));
        winRegisterModule(&tool, folder.path(L"support\\ZRV_Corelink27.arx"));
        saved = hostSupportPath();
        hostSetSupportPath({folder.path()});
    }
    void TearDown() override {
        hostSetSupportPath(saved);
        winUnregisterModule(&tool);
        acDocManager->destroyDocument(doc);
    }
    int countOf(const wchar_t* block) {
        AcDbObjectId id;
        GetBlockIdByName(id, block);
        if (id.isNull()) return -1;
        AcDbBlockTableRecord* record = nullptr;
        acdbOpenObject(record, id, AcDb::kForRead);
        int n = static_cast<int>(record->hostEntityIds().size());
        record->close();
        return n;
    }
    TestFolder folder;
    AcApDocument* doc = nullptr;
    std::vector<std::wstring> saved;
    int tool = 0;
};

}  // namespace

TEST_F(BlockInsertion, NamedBlocksFromSelectionsAndDrawings) {
    MakeLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 1);
    ads_name line, set;
    acdbEntLast(line);
    acedSSAdd(line, nullptr, set);
    ASSERT_EQ(MakeNamedBlockFromSelection(set, L"EDGE", AcGePoint3d(0, 0, 0)), 1);
    acedSSFree(set);
    EXPECT_EQ(countOf(L"EDGE"), 1);
    AcDbObjectId reference;
    ASSERT_EQ(InsertBlockFromNameOrFile(L"edge", AcGePoint3d(5, 5, 0), reference), 1);
    EXPECT_EQ(InsertBlockFromNameOrFile(L"nothing", AcGePoint3d(5, 5, 0), reference), 0);

    ACHAR library[2048];
    ASSERT_EQ(EnsureSymbolLibraryFile(library), 1);
    EXPECT_TRUE(winIsFile(std::wstring(library) + L".dwg"));
    ASSERT_EQ(InsertBlockFromNameOrFile((std::wstring(library) + L".dwg").c_str(), AcGePoint3d(0, 0, 0), reference), 1);
    EXPECT_EQ(countOf(L"zrv_fuhaoku"), 1);  // the circle
}

TEST_F(BlockInsertion, SymbolTextsTurnedAndRecoloured) {
    ASSERT_TRUE(winWriteFileBytes(folder.path(L"std.dwb"),
                                  "***BOLT\r\n5020\r\nLWPOLYLINE\r\n90\r\n2\r\n5020\r\nCIRCLE\r\n10\r\n0,0\r\n40\r\n2\r\n0\r\n"));
    std::wstring symbol = folder.path(L"std(BOLT)");
    ads_name reference;
    ASSERT_EQ(InsertSymbol(symbol.c_str(), AcGePoint3d(1, 2, 0), reference), 1);
    EXPECT_GE(countOf(L"BOLT"), 1);
    ASSERT_TRUE(winWriteFileBytes(folder.path(L"base\\zrv_tuku\\fuhaokutype.cfg"), "BOLT\tx\ty\t90\r\n"));
    EXPECT_EQ(RotateBySymbolType(reference, L"bolt"), 0);  // eOk
    resbuf* data = acdbEntGet(reference);
    double rotation = 0;
    GetResbufReal(data, 50, rotation);
    acutRelRb(data);
    EXPECT_NEAR(rotation, std::numbers::pi / 2, 1e-9);
    EXPECT_EQ(RotateBySymbolType(reference, L"unknown"), 0);

    ASSERT_EQ(SetBlockColorAndLineWidth(reference, 3, 0.5), 1);
    data = acdbEntGet(reference);
    int colour = 0;
    GetResbufShort(data, 62, colour);
    acutRelRb(data);
    EXPECT_EQ(colour, 3);
    EXPECT_EQ(SetBlockColorAndLineWidth(reference, -1, -1), 0);
}
