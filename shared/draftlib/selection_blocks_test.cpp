// Blocks from selection sets, hidden sets, copied sets and redraws.
#include "draftlib/selection_blocks.h"

#include <gtest/gtest.h>

#include "ads/commands/command_processor.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/entity_makers.h"
#include "draftlib/resbuf_chain.h"
#include "ed/document.h"
#include "ed/temp_graphics.h"

namespace {

class SelectionBlocks : public ::testing::Test {
protected:
    void SetUp() override { doc = acDocManager->createDocument(L"Blocks.dwg"); }
    void TearDown() override { acDocManager->destroyDocument(doc); }
    // Two lines in a new selection set.
    void twoLines(ads_name set) {
        MakeLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 1);
        acdbEntLast(first);
        MakeLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 10, 0), 2);
        acdbEntLast(second);
        ads_name result;
        acedSSAdd(first, nullptr, set);
        acedSSAdd(second, set, result);
    }
    int blockEntities(const CString& name) {
        resbuf* record = acdbTblSearch(L"BLOCK", name, 0);
        resbuf* firstItem = FindResbuf(record, -2);
        int count = 0;
        if (firstItem) {
            ads_name e, next;
            ads_name_set(firstItem->resval.rlname, e);
            for (count = 1; acdbEntNext(e, next) == RTNORM; ++count) ads_name_set(next, e);
        }
        acutRelRb(record);
        return count;
    }
    AcApDocument* doc = nullptr;
    ads_name first = {0, 0}, second = {0, 0};
};

}  // namespace

TEST_F(SelectionBlocks, AnonymousBlocksCopyTheMembers) {
    ads_name set;
    twoLines(set);
    CString name;
    ASSERT_EQ(MakeBlockFromSelection(set, AcGePoint3d(0, 0, 0), name), RTNORM);
    EXPECT_EQ(name.Left(2), L"*U");
    EXPECT_EQ(blockEntities(name), 2);
    resbuf* still = acdbEntGet(first);
    EXPECT_NE(still, nullptr);  // the members stay in the drawing
    acutRelRb(still);
    acedSSFree(set);
}

TEST_F(SelectionBlocks, NamedBlocksGoThroughTheBlockCommand) {
    ads_name set;
    twoLines(set);
    CString name = L"PART";
    ASSERT_EQ(MakeBlockFromSelection(set, AcGePoint3d(0, 0, 0), name), RTNORM);
    EXPECT_EQ(name, L"PART");
    EXPECT_EQ(blockEntities(name), 2);
    acedSSFree(set);
    ads_name again;
    MakeLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0), 3);
    ads_name line;
    acdbEntLast(line);
    acedSSAdd(line, nullptr, again);
    hostClearCommandRuns();
    ASSERT_EQ(MakeBlockFromSelection(again, AcGePoint3d(0, 0, 0), name), RTNORM);
    EXPECT_NE(hostCommandRuns().back().text().find(L"Y"), std::wstring::npos);  // redefined
    EXPECT_EQ(blockEntities(name), 1);
    acedSSFree(again);
}

TEST_F(SelectionBlocks, HiddenCopiedAndRedrawnSets) {
    ads_name set;
    twoLines(set);
    SetSelectionHidden(set, 1);
    resbuf* data = acdbEntGet(second);
    int invisible = 0;
    GetResbufShort(data, 60, invisible);
    EXPECT_EQ(invisible, 1);
    acutRelRb(data);
    SetSelectionHidden(set, 0);

    ads_name target = {0, 0};
    CopySelectionSet(set, target, 0);
    int32_t length = 0;
    ASSERT_EQ(acedSSLength(target, &length), RTNORM);
    EXPECT_EQ(length, 2);
    // Erasing the target first: its members leave the drawing.
    ads_name other;
    MakeLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), 4);
    ads_name third;
    acdbEntLast(third);
    acedSSAdd(third, nullptr, other);
    CopySelectionSet(other, target, 1);
    acedSSLength(target, &length);
    EXPECT_EQ(length, 1);
    resbuf* gone = acdbEntGet(first);
    EXPECT_EQ(gone, nullptr);
    acutRelRb(gone);

    UndrawSelection(other);
    EXPECT_EQ(hostTempGraphics().redraws.back().mode, 2);
    SetSelectionVisibleByRedraw(other, 1);
    EXPECT_EQ(hostTempGraphics().redraws.back().mode, 1);
    acedSSFree(set);
    acedSSFree(target);
    acedSSFree(other);
}
