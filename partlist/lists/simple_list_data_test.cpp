// The simple parts list's data: columns from structure lines, a drawing without a data
// block (nothing read, nothing made), a write that makes the block on its hidden layer and
// the read that gives the rows back, and two data blocks read as one and left as one.
#include "partlist/lists/simple_list_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/entities/line.h"
#include "db/entlist/entity_lists.h"
#include "ads/commands/command_processor.h"
#include "draftlib/entity_access.h"
#include "lispkit/data_entity_kit.h"
#include "lispkit/keyed_groups_kit.h"
#include "partlist/frame/partlist_test_fixture.h"

namespace {

// A LISP-form chain as text: ( a b ) ( c ).
std::wstring Text(const resbuf* chain) {
    std::wstring text;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
        if (rb->restype == RTLB) text += L"( ";
        else if (rb->restype == RTLE) text += L") ";
        else if (rb->restype == RTSTR) text += std::wstring(rb->resval.rstring) + L" ";
        else text += L"<" + std::to_wstring(rb->restype) + L"> ";
    }
    return text;
}

resbuf* Rows(std::initializer_list<std::initializer_list<const wchar_t*>> rows) {
    resbuf* head = nullptr;
    resbuf** tail = &head;
    auto add = [&](resbuf* rb) {
        *tail = rb;
        tail = &rb->rbnext;
    };
    for (const auto& row : rows) {
        add(acutNewRb(RTLB));
        for (const wchar_t* cell : row) add(acutBuildList(RTSTR, cell, 0));
        add(acutNewRb(RTLE));
    }
    return head;
}

class SimpleListDataTest : public PartlistTest {
protected:
    static AcDbObjectIdArray DataBlocks() {
        return selectAll(acutBuildList(RTDXF0, L"INSERT", 8, L"qdn_base", 62, 1, -3, 1001, L"QDN_CLB_NEW_DATA", 0));
    }
};

TEST(SimpleListColumns, TitlesFromStructureLines) {
    CStringArray lines, titles;
    for (const wchar_t* line : {L"(\"序号\" 1 2)", L"(\"名称\" 40)", L"(\"名称\" 40)", L"(\"代号", L"(\"\" 5)",
                                L"xx备注\"", L"(\"名称\" 40)"})
        lines.Add(line);
    ParseSimpleListColumns(lines, titles);
    std::vector<std::wstring> got;
    for (INT_PTR i = 0; i < titles.GetSize(); ++i) got.push_back(titles[i].GetString());
    EXPECT_EQ(got, (std::vector<std::wstring>{L"序号", L"名称", L"备注", L"名称"}))
        << "a repeated line, an unclosed title and an empty one define nothing";
}

TEST_F(SimpleListDataTest, WriteMakesTheHiddenBlockOnceAndReadGivesTheRowsBack) {
    EXPECT_EQ(ReadSimpleListRows(), nullptr);
    EXPECT_TRUE(DataBlocks().isEmpty()) << "reading makes no data block";

    ASSERT_EQ(WriteSimpleListRows(Rows({{L"1", L"GB/T 5782", L"螺栓"}, {L"2", L"", L"垫圈"}})), 1);
    const AcDbObjectIdArray blocks = DataBlocks();
    ASSERT_EQ(blocks.length(), 1);
    resbuf* layer = acdbTblSearch(L"LAYER", L"QDN_BASE", 0);
    ASSERT_NE(layer, nullptr);
    for (resbuf* rb = layer; rb; rb = rb->rbnext) {
        if (rb->restype == 70) {
            EXPECT_EQ(rb->resval.rint & 1, 1) << "frozen";
        }
        if (rb->restype == 62) {
            EXPECT_LT(rb->resval.rint, 0) << "off";
        }
    }
    acutRelRb(layer);

    resbuf* rows = ReadSimpleListRows();
    EXPECT_EQ(Text(rows), L"( 1 GB/T 5782 螺栓 ) ( 2  垫圈 ) ");
    acutRelRb(rows);

    ASSERT_EQ(WriteSimpleListRows(Rows({{L"1", L"销"}})), 1);
    EXPECT_EQ(DataBlocks().length(), 1) << "the next write finds the block";
    rows = ReadSimpleListRows();
    EXPECT_EQ(Text(rows), L"( 1 销 ) ");
    acutRelRb(rows);
}

TEST_F(SimpleListDataTest, TwoDataBlocksAreReadTogetherAndOneIsLeft) {
    ASSERT_EQ(WriteSimpleListRows(Rows({{L"1", L"甲"}})), 1);
    ads_name second;
    ASSERT_EQ(CreateSimpleListDataBlock(second), 1);
    resbuf* data = InsertIntoXDataGroup(nullptr, acutBuildList(1002, L"{", 1000, L"1", 1000, L"乙", 1002, L"}", 0));
    ASSERT_EQ(StoreDataEntity(second, 0, L"qdn_clb_data", data), 1);
    ASSERT_EQ(DataBlocks().length(), 2);
    resbuf* rows = ReadSimpleListRows();
    EXPECT_EQ(Text(rows), L"( 1 乙 ) ( 1 甲 ) ") << "in selection order, newest first";
    acutRelRb(rows);
    EXPECT_EQ(DataBlocks().length(), 1);
}

TEST_F(SimpleListDataTest, ABrokenDataBlockIsDisownedAndReplacedOnWrite) {
    // A marked reference on the hidden layer whose block holds no nested groups.
    const AcDbObjectId block = defineBlock(L"NOGROUPS", {new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))});
    acedCommandS(RTSTR, L"._LAYER", RTSTR, L"N", RTSTR, L"qdn_base", RTSTR, L"", RTNONE);
    const AcDbObjectId reference = insertBlock(block, AcGePoint3d::kOrigin);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, reference, AcDb::kForWrite), Acad::eOk);
    entity->setLayer(L"qdn_base");
    entity->setColorIndex(1);
    entity->close();
    ads_name name;
    acdbGetAdsName(name, reference);
    ASSERT_EQ(SetXData(name, acutBuildList(1001, L"QDN_CLB_NEW_DATA", 1000, L"x", 0)), RTNORM);
    const AcDbObjectIdArray before = DataBlocks();
    ASSERT_EQ(before.length(), 1);
    ASSERT_EQ(WriteSimpleListRows(Rows({{L"1", L"轴"}})), 1);
    const AcDbObjectIdArray after = DataBlocks();
    ASSERT_EQ(after.length(), 1);
    EXPECT_NE(after[0], before[0]) << "the broken one lost its marker";
    resbuf* rows = ReadSimpleListRows();
    EXPECT_EQ(Text(rows), L"( 1 轴 ) ");
    acutRelRb(rows);
}

}  // namespace
