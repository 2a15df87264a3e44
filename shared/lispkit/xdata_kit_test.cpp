// Extended data on entities, keyed groups and the chunked data entity.
#include <gtest/gtest.h>

#include <string>

#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "lispkit/data_entity_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/keyed_groups_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/test_chains.h"
#include "lispkit/xdata_kit.h"

using namespace kittest;

namespace {

// Each test runs in a drawing of its own, made before it and destroyed after it, so no entities,
// blocks or registered applications carry over between tests.
class XDataKitTest : public ::testing::Test {
protected:
    void SetUp() override { acDocManager->createDocument(L"XData.dwg"); }
    void TearDown() override { acDocManager->destroyAllDocuments(); }

    // Takes the list: it is released whether or not the host made the entity, so callers pass a
    // freshly built one and keep no pointer to it.
    static void Make(resbuf* list) {
        EXPECT_EQ(acdbEntMake(list), RTNORM) << Describe(list);
        acutRelRb(list);
    }
    static void MakeLine(ads_name made) {
        const ads_point a = {0, 0, 0}, b = {1, 0, 0};
        Make(acutBuildList(RTDXF0, L"LINE", 10, a, 11, b, 0));
        acdbEntLast(made);
    }
    // A block is sent as a sequence: the BLOCK header, its entities, then ENDBLK. The order of the
    // entities is the index by which get_blk_subent finds them later.
    static void DefineBlock(const wchar_t* name, std::initializer_list<resbuf*> entities) {
        const ads_point origin = {0, 0, 0};
        Make(acutBuildList(RTDXF0, L"BLOCK", 2, name, 10, origin, 70, 0, 0));
        for (resbuf* e : entities) Make(e);
        // This does not go through Make, which expects RTNORM: acdbEntMake answers a completed
        // block with RTKWORD.
        acdbEntMake(ChainHolder(acutBuildList(RTDXF0, L"ENDBLK", 0)).chain);
    }
    static resbuf* Insert(const wchar_t* block) {
        const ads_point origin = {0, 0, 0};
        return acutBuildList(RTDXF0, L"INSERT", 2, block, 10, origin, 0);
    }
    static resbuf* CarrierLine() {
        const ads_point a = {0, 0, 0}, b = {1, 1, 0};
        return acutBuildList(RTDXF0, L"LINE", 10, a, 11, b, 0);
    }
    // A data entity with `carriers` carrier lines at data index 1; X is the result.
    static void MakeDataEntity(int carriers, ads_name owner) {
        // Only 4 is told apart; every other count gives five carriers.
        switch (carriers) {
        case 4: DefineBlock(L"DATA", {CarrierLine(), CarrierLine(), CarrierLine(), CarrierLine()}); break;
        default:
            DefineBlock(L"DATA", {CarrierLine(), CarrierLine(), CarrierLine(), CarrierLine(), CarrierLine()});
            break;
        }
        // The nesting is OWNER, HOLDER, DATA, carrier lines. The line placed first in HOLDER
        // pushes the DATA insert to index 1, which is the data index the tests pass. Inner blocks
        // are defined first, because an insert names a block that must already exist.
        DefineBlock(L"HOLDER", {CarrierLine(), Insert(L"DATA")});
        DefineBlock(L"OWNER", {Insert(L"HOLDER")});
        Make(Insert(L"OWNER"));
        acdbEntLast(owner);
    }
    // The outer group with `count` keyed groups; with big texts each group measures
    // 1489 bytes, 1500 with the header of the application "APPX".
    static resbuf* Structured(int count, bool big) {
        resbuf* chain = acutBuildList(1002, L"{", 0);
        std::wstring text(big ? 738 : 1, L'x');
        // Each group is { k 0 text }. The two 1070 items in a row are what CarrierGroups counts
        // by.
        for (int k = 0; k < count; ++k)
            AppendResbufs(chain, acutBuildList(1002, L"{", 1070, k, 1070, 0, 1000, text.c_str(), 1002, L"}", 0));
        return AppendResbufs(chain, acutBuildList(1002, L"}", 0));
    }
    // Walks down from the owner insert to carrier k and counts the groups stored there. -1 means
    // that there is no such carrier, 0 that it holds no groups.
    static int CarrierGroups(const ads_name owner, int k) {
        ads_name holder, data, carrier;
        get_blk_subent(owner, holder, 0);
        get_blk_subent(holder, data, 1);
        if (!get_blk_subent(data, carrier, k)) return -1;
        resbuf* xdata = GetXDataOf(carrier, L"APPX");
        int groups = 0;
        // A group has exactly one 1070 followed directly by another, its k before the 0; the 0 is
        // followed by the 1000 text. Each group thus counts once, and a carrier without data gives
        // a null chain and 0.
        for (resbuf* rb = xdata; rb; rb = rb->rbnext)
            if (rb->restype == 1070 && rb->rbnext && rb->rbnext->restype == 1070) ++groups;
        FreeResbufs(xdata);
        return groups;
    }
};

}  // namespace

TEST_F(XDataKitTest, WriteReadAndCut) {
    ads_name line;
    MakeLine(line);
    // The items go in without a header; the -3 and the application name in the description below
    // were added by the write.
    SetXDataKit(acutBuildList(1000, L"hello", 1070, 5, 0), line, L"MYAPP");
    ChainHolder xdata(GetXDataOf(line, L"MYAPP"));
    EXPECT_EQ(Describe(xdata.chain), L"#-3 \"MYAPP\" \"hello\" 5");
    EXPECT_EQ(GetXDataOf(line, L"OTHER"), nullptr);
    // An application without data is an ordinary case: the null just above came without a message.
    EXPECT_EQ(currentTranscript().text(), L"");

    resbuf* item = nullptr;
    // item and the returned tail are the same chain, so only the holder may own it.
    ChainHolder tail(GetXDataItem(line, L"MYAPP", 1070, &item));
    EXPECT_EQ(Describe(tail.chain), L"5");
    EXPECT_EQ(TailFromCode(Chain({Short(1), Short(2)}), 1000), nullptr) << "released whole";
    // Code 1070 is named first, yet the tail starts at the 1000 text, because position in the
    // chain decides.
    ChainHolder either(TailFromEitherCode(Chain({Short(1), Text(L"a", 1000), Short(3, 1070)}), 1070, 1000));
    EXPECT_EQ(Describe(either.chain), L"\"a\" 3");

    ACHAR* handle = nullptr;
    ASSERT_EQ(qdn_get_han(line, &handle), 1);
    ads_name same;
    EXPECT_EQ(acdbHandEnt(handle, same), RTNORM);
    EXPECT_TRUE(ads_name_equal(same, line));
    std::free(handle);
}

TEST_F(XDataKitTest, AppendTurnsStaleHandlesIntoTexts) {
    ads_name line;
    MakeLine(line);
    ACHAR goneHandle[] = L"7FFFF";  // names no entity of the drawing
    ACHAR* lineHandle = nullptr;
    qdn_get_han(line, &lineHandle);
    // AppendXData does not register the application, so the test does it first; the last check
    // leaves this step out on purpose.
    acdbRegApp(L"LINKS");
    EXPECT_EQ(AppendXData(line, acutBuildList(-3, 1001, L"LINKS", 1005, goneHandle, 1005, lineHandle, 0)), 1);
    ChainHolder xdata(GetXDataOf(line, L"LINKS"));
    ASSERT_EQ(CountResbufsKit(xdata.chain), 4);
    // Counted from 0 the items are -3, the application name, the stale handle and the line's own
    // handle, so 2 must have become a text and 3 must still be a handle.
    EXPECT_EQ(NthResbuf(2, xdata.chain)->restype, 1000);
    EXPECT_STREQ(NthResbuf(2, xdata.chain)->resval.rstring, goneHandle);
    EXPECT_EQ(NthResbuf(3, xdata.chain)->restype, 1005);
    std::free(lineHandle);

    EXPECT_EQ(AppendXData(line, acutBuildList(-3, 1001, L"NOT_REGISTERED", 1000, L"x", 0)), 0)
        << "a change the host refuses is no success";
}

TEST_F(XDataKitTest, KeyedGroups) {
    // With no group to insert into, a new pair of braces is made around the item.
    ChainHolder made(InsertIntoXDataGroup(nullptr, acutBuildList(1070, 1, 0)));
    EXPECT_EQ(Describe(made.chain), L"{ 1 }");
    // The new item goes in just before the last "}", so it lands in the outer group after { 5 }
    // and not inside it.
    ChainHolder nested(InsertIntoXDataGroup(Chain({Open(), Open(), Short(5, 1070), Close(), Close()}),
                                            acutBuildList(1000, L"new", 0)));
    EXPECT_EQ(Describe(nested.chain), L"{ { 5 } \"new\" }");

    resbuf* chain = Chain({Open(), Open(), Short(5, 1070), Text(L"five", 1000), Close(), Close()});
    resbuf* copy = nullptr;
    EXPECT_EQ(GetKeyedGroupCopy(5, &chain, &copy), 1);
    EXPECT_EQ(Describe(copy), L"{ 5 \"five\" }");
    acutRelRb(copy);
    // A missing key is no failure: { 7 } is added at the end of the outer group and a copy of it
    // is handed out, again with 1. The copy is separate from the chain and is released on its own.
    EXPECT_EQ(GetKeyedGroupCopy(7, &chain, &copy), 1);
    EXPECT_EQ(Describe(copy), L"{ 7 }");
    EXPECT_EQ(Describe(chain), L"{ { 5 \"five\" } { 7 } }");
    acutRelRb(copy);

    resbuf* found = nullptr;
    // Unlike the copy above, found points into the chain and must not be released.
    GetOrAddKeyedGroup(9, &chain, &found);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->rbnext->resval.rint, 9);
    EXPECT_EQ(FindKeyedGroup(chain, 5), chain->rbnext);

    resbuf *group = nullptr, *before = nullptr, *last = nullptr, *after = nullptr;
    DetachKeyedGroupRef(7, &chain, &group, &before, &last, &after);
    ASSERT_NE(group, nullptr);
    // Detaching leaves the chain in two pieces, ending at before and going on at after. They have
    // to be joined again before the chain is described or released.
    before->rbnext = after;
    EXPECT_EQ(Describe(group), L"{ 7 }");
    acutRelRb(group);
    EXPECT_EQ(Describe(chain), L"{ { 5 \"five\" } { 9 } }");
    acutRelRb(chain);
}

TEST_F(XDataKitTest, SmallDataGoesOnTheFirstCarrierAndComesBack) {
    ads_name owner;
    MakeDataEntity(5, owner);
    // Storing takes its chain, so the expected value is built a second time instead of being kept
    // from the call.
    ChainHolder expected(Structured(3, false));
    ASSERT_EQ(StoreDataEntity(owner, 1, L"APPX", Structured(3, false)), 1);
    EXPECT_EQ(CarrierGroups(owner, 0), 3);
    EXPECT_EQ(CarrierGroups(owner, 1), 0);
    ChainHolder fetched(FetchDataEntity(owner, 1, L"APPX"));
    EXPECT_EQ(Describe(fetched.chain), Describe(expected.chain));
}

TEST_F(XDataKitTest, LargeDataIsCutIntoChunksOfWholeGroups) {
    ads_name owner;
    MakeDataEntity(5, owner);
    ChainHolder expected(Structured(25, true));
    ASSERT_EQ(StoreDataEntity(owner, 1, L"APPX", Structured(25, true)), 1);
    // Six groups go on each of the first four carriers, 4 x 6 = 24, and the 25th goes alone on the
    // fifth. No group is split between carriers.
    const int perCarrier[] = {6, 6, 6, 6, 1};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(CarrierGroups(owner, k), perCarrier[k]) << k;
    ChainHolder fetched(FetchDataEntity(owner, 1, L"APPX"));
    // The fetched chain has a single outer pair of braces again, so the chunks are joined back
    // into one group in carrier order.
    EXPECT_EQ(Describe(fetched.chain), Describe(expected.chain));

    // Storing null clears the data. All five carriers must be emptied, or leftovers of the longer
    // data would be fetched later.
    ASSERT_EQ(StoreDataEntity(owner, 1, L"APPX", nullptr), 1);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(CarrierGroups(owner, k), 0) << "cleared";
    EXPECT_EQ(FetchDataEntity(owner, 1, L"APPX"), nullptr);
}

TEST_F(XDataKitTest, TooFewCarriersLeaveTheStoredDataAlone) {
    ads_name owner;
    MakeDataEntity(4, owner);
    ASSERT_EQ(StoreDataEntity(owner, 1, L"APPX", Structured(3, false)), 1);
    currentTranscript().clear();
    // Four carriers take 4 x 6 = 24 of the 25 big groups. The store must fail as a whole, without
    // overwriting the three small groups already on the first carrier.
    EXPECT_EQ(StoreDataEntity(owner, 1, L"APPX", Structured(25, true)), 0);
    EXPECT_EQ(currentTranscript().text(), L"3.保存数据错误.");
    EXPECT_EQ(CarrierGroups(owner, 0), 3) << "the earlier data is still there";

    ads_name line;
    MakeLine(line);
    currentTranscript().clear();
    // A plain line has no entities inside it, so no data entity can be reached and even clearing
    // fails. The transcript shows the two messages in call order.
    EXPECT_EQ(StoreDataEntity(line, 0, L"APPX", nullptr), 0);
    EXPECT_EQ(FetchDataEntity(line, 0, L"APPX"), nullptr);
    EXPECT_EQ(currentTranscript().text(), L"1.保存数据错误.\n1.取数据错误.");
}
