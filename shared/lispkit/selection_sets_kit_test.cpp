// Collecting what commands made, set operations, anonymous blocks, the base text and the
// snap pick, on a small drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ads/commands/command_processor.h"
#include "ads/input_queue.h"
#include "ads/selection/selection_sets.h"
#include "ads/sysvars.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "lispkit/anonymous_block_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/test_chains.h"

using namespace kittest;

namespace {

class SelectionSetsKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostResetSessionVars();
        acDocManager->createDocument(L"Sets.dwg");
        hostSetVarInt(L"CMDECHO", 0);
    }
    void TearDown() override { acDocManager->destroyAllDocuments(); }

    static void Line(double y) {
        const ads_point a = {0, y, 0}, b = {10, y, 0};
        resbuf* list = acutBuildList(RTDXF0, L"LINE", 10, a, 11, b, 0);
        EXPECT_EQ(acdbEntMake(list), RTNORM);
        acutRelRb(list);
    }
    static void HeavyPolyline() {
        const ads_point a = {0, 0, 0}, b = {5, 5, 0};
        for (resbuf* list : {acutBuildList(RTDXF0, L"POLYLINE", 66, 1, 70, 0, 0),
                             acutBuildList(RTDXF0, L"VERTEX", 10, a, 0), acutBuildList(RTDXF0, L"VERTEX", 10, b, 0),
                             acutBuildList(RTDXF0, L"SEQEND", 0)}) {
            EXPECT_EQ(acdbEntMake(list), RTNORM);
            acutRelRb(list);
        }
    }
    static int Length(const ads_name set) {
        int32_t length = -1;
        acedSSLength(set, &length);
        return length;
    }
    static std::wstring Types(const ads_name set) {
        std::wstring types;
        for (int32_t i = 0; i < Length(set); ++i) {
            ads_name e;
            acedSSName(set, i, e);
            resbuf* list = acdbEntGet(e);
            types += (types.empty() ? L"" : L" ") + std::wstring(FindResbufByCode(list, 0)->resval.rstring);
            acutRelRb(list);
        }
        return types;
    }
};

}  // namespace

TEST_F(SelectionSetsKitTest, CollectsMainEntitiesMadeAfterTheMark) {
    ads_name mark;
    MarkLastEntity(mark);
    ASSERT_TRUE(ads_name_nil(mark));
    Line(0);
    ads_name all;
    SelectEntitiesAfter(mark, all);
    EXPECT_EQ(Length(all), 1) << "a null mark takes every entity";
    acedSSFree(all);

    HeavyPolyline();
    MarkLastEntity(mark);
    resbuf* markList = acdbEntGet(mark);
    EXPECT_EQ(std::wstring(FindResbufByCode(markList, 0)->resval.rstring), L"SEQEND");
    acutRelRb(markList);

    Line(1);
    HeavyPolyline();
    Line(2);
    ads_name made;
    SelectEntitiesAfter(mark, made);
    EXPECT_EQ(Types(made), L"LINE POLYLINE LINE");

    ads_name more;
    acedSSAdd(nullptr, nullptr, more);
    EXPECT_EQ(AddSelSetTo(more, made), 1);
    EXPECT_EQ(Length(more), 3);
    EXPECT_EQ(RemoveDimensionsFromSelSet(more), 3);
    EXPECT_EQ(RedrawSelSet(more, 3), 3);
    EXPECT_EQ(DeleteSelSetEntities(more), 3);
    acedSSFree(more);
    ads_name after;
    SelectEntitiesAfter(mark, after);
    EXPECT_EQ(Length(after), 0);
    acedSSFree(after);
    acedSSFree(made);
    ads_name gone = {123456, 99};
    EXPECT_NE(DeleteSelSetEntities(gone), 0) << "a failing length comes back as its status";
}

TEST_F(SelectionSetsKitTest, EraseSetThroughTheCommand) {
    Line(0);
    Line(1);
    ads_name all;
    ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, all), RTNORM);
    hostClearCommandRuns();
    EraseSelSet(all);
    ASSERT_EQ(hostCommandRuns().size(), 1u);
    EXPECT_EQ(hostCommandRuns()[0].tokens[0].text, L"_erase");
    ads_name none;
    EXPECT_NE(acedSSGet(L"X", nullptr, nullptr, nullptr, none), RTNORM) << "both lines erased";

    ads_name empty;
    acedSSAdd(nullptr, nullptr, empty);
    hostClearCommandRuns();
    EraseSelSet(empty);
    EXPECT_TRUE(hostCommandRuns().empty()) << "an empty set sends no command";
    int32_t length = 0;
    EXPECT_NE(acedSSLength(empty, &length), RTNORM) << "but is freed";
}

TEST_F(SelectionSetsKitTest, AnonymousBlockFromASet) {
    Line(0);
    HeavyPolyline();
    ads_name all;
    ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, all), RTNORM);
    ASSERT_EQ(MakeAnonymousBlock(all), 1);
    acedSSFree(all);
    ads_name insert;
    ASSERT_EQ(acdbEntLast(insert), RTNORM);
    resbuf* list = acdbEntGet(insert);
    EXPECT_EQ(std::wstring(FindResbufByCode(list, 0)->resval.rstring), L"INSERT");
    std::wstring name = FindResbufByCode(list, 2)->resval.rstring;
    EXPECT_EQ(name.substr(0, 2), L"*U");
    acutRelRb(list);
    ads_name first, second, third;
    EXPECT_EQ(get_blk_subent(insert, first, 0), 1);
    EXPECT_EQ(get_blk_subent(insert, second, 1), 1);
    EXPECT_EQ(get_blk_subent(insert, third, 4), 1) << "the polyline came with its vertices and SEQEND";

    ads_name one;
    ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, one), RTNORM);
    const ads_point base = {5, 5, 0};
    ASSERT_EQ(MakeAnonymousBlockAt(one, base, 2, 2, 0.5), 1);
    acedSSFree(one);
    acdbEntLast(insert);
    list = acdbEntGet(insert);
    EXPECT_EQ(FindResbufByCode(list, 41)->resval.rreal, 2.0);
    EXPECT_EQ(FindResbufByCode(list, 50)->resval.rreal, 0.5);
    acutRelRb(list);
}

TEST_F(SelectionSetsKitTest, BaseTextIsMadeOnceAndFoundAfterwards) {
    hostSetVarString(L"CECOLOR", L"3");
    ads_name text;
    ASSERT_EQ(EnsureBaseText(text), 1);
    EXPECT_EQ(hostGetVarString(L"CECOLOR"), L"3");
    resbuf* apps = acutBuildList(RTSTR, L"qdn_base_text_han", 0);
    resbuf* list = acdbEntGetX(text, apps);
    acutRelRb(apps);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(std::wstring(FindResbufByCode(list, 1)->resval.rstring), L"PELECBASETEXT1");
    EXPECT_EQ(std::wstring(FindResbufByCode(list, 8)->resval.rstring), L"QDN_BASE");
    EXPECT_EQ(FindResbufByCode(list, 62)->resval.rint, 1);
    const resbuf* own = FindResbufByCode(list, 1005);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(std::wstring(own->resval.rstring), std::wstring(FindResbufByCode(list, 5)->resval.rstring));
    acutRelRb(list);

    hostClearCommandRuns();
    ads_name again;
    ASSERT_EQ(EnsureBaseText(again), 1);
    EXPECT_TRUE(ads_name_equal(again, text));
    EXPECT_TRUE(hostCommandRuns().empty());
}

TEST_F(SelectionSetsKitTest, SnapPickOnALine) {
    Line(0);
    hostSetVarInt(L"OSMODE", 33);
    currentInputQueue().push(InputEntry::makePoint(2, 0.0));
    ChainHolder prompt(acutBuildList(RTSTR, L"\nPick:", 0));
    ChainHolder snapped(PickSnapPoints(prompt.chain));
    ASSERT_NE(snapped.chain, nullptr);
    EXPECT_EQ(Hits(acutCopyRbList(snapped.chain)), L"( 2,0,0 0,0,0 5,0,0 10,0,0 #5019 )");
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 33);
    EXPECT_EQ(hostGetVarInt(L"APERTURE"), 10);
    ChainHolder number(acutBuildList(RTSHORT, 1, 0));
    EXPECT_EQ(PickSnapPoints(number.chain), nullptr);
}
