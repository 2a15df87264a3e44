// Flat chain operations: positions, relinking and the sort.
#include <gtest/gtest.h>

#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/test_chains.h"

using namespace kittest;

namespace {

resbuf* Numbers(std::initializer_list<int> values) {
    resbuf* head = nullptr;
    for (int v : values) head = AppendResbufs(head, Short(v));
    return head;
}

double ShortKey(const resbuf* item) { return item->resval.rint; }

}  // namespace

TEST(ResbufChainKit, FindDetachAndCut) {
    resbuf* chain = Chain({Short(1), Text(L"a"), Short(2), Real(3.5)});
    EXPECT_EQ(FindResbufByCode(chain, RTSTR), chain->rbnext);
    EXPECT_EQ(FindResbufByCode(chain, RTLONG), nullptr);

    resbuf* head = chain;
    resbuf* first = DetachResbufByCode(&head, RTSHORT);
    EXPECT_EQ(first, chain);
    EXPECT_EQ(first->rbnext, nullptr);
    EXPECT_EQ(Describe(head), L"\"a\" 2 3.5");
    acutRelRb(first);

    resbuf* tail = DetachTailFromCode(head, RTSHORT);
    EXPECT_EQ(Describe(head), L"\"a\"");
    EXPECT_EQ(Describe(tail), L"2 3.5");
    EXPECT_EQ(DetachTailFromCode(tail, RTLONG), nullptr);
    EXPECT_EQ(DetachTailFromCode(tail, RTSHORT), tail);
    acutRelRb(head);
    acutRelRb(tail);
}

TEST(ResbufChainKit, CountStepJoinReverse) {
    ChainHolder h(Numbers({1, 2, 3}));
    EXPECT_EQ(CountResbufsKit(h.chain), 3);
    EXPECT_EQ(CountResbufsKit(nullptr), 0);
    EXPECT_EQ(NthResbuf(-2, h.chain), h.chain);
    EXPECT_EQ(NthResbuf(2, h.chain)->resval.rint, 3);
    EXPECT_EQ(NthResbuf(3, h.chain), nullptr);

    h.chain = PrependResbufs(Numbers({4}), h.chain);
    EXPECT_EQ(Describe(h.chain), L"1 2 3 4");
    h.chain = PrependResbufs(h.chain, Numbers({0}));
    EXPECT_EQ(Describe(h.chain), L"0 1 2 3 4");
    EXPECT_EQ(AppendResbufs(nullptr, h.chain), h.chain);
    h.chain = ReverseResbufs(h.chain);
    EXPECT_EQ(Describe(h.chain), L"4 3 2 1 0");
    h.chain = RemoveFirstResbuf(h.chain);
    h.chain = RemoveLastResbuf(h.chain);
    EXPECT_EQ(Describe(h.chain), L"3 2 1");
    resbuf* single = Numbers({9});
    EXPECT_EQ(RemoveLastResbuf(single), nullptr);
}

TEST(ResbufChainKit, PositionalEditsCountFromOne) {
    struct Case {
        const char* what;
        int n;
        const wchar_t* deleted;
        const wchar_t* replaced;
        const wchar_t* inserted;
    } cases[] = {
        {"n below one is the first", 0, L"2 3", L"9 2 3", L"9 1 2 3"},
        {"first", 1, L"2 3", L"9 2 3", L"9 1 2 3"},
        {"middle", 2, L"1 3", L"1 9 3", L"1 9 2 3"},
        {"last", 3, L"1 2", L"1 2 9", L"1 2 9 3"},
        {"past the end", 10, L"1 2 3", L"1 2 9", L"1 2 9 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChainHolder deleted(DeleteNthResbuf(Numbers({1, 2, 3}), c.n));
        EXPECT_EQ(Describe(deleted.chain), c.deleted);
        ChainHolder replaced(ReplaceNthResbuf(Numbers({1, 2, 3}), Short(9), c.n));
        EXPECT_EQ(Describe(replaced.chain), c.replaced);
        ChainHolder inserted(InsertResbufAt(Numbers({1, 2, 3}), Short(9), c.n));
        EXPECT_EQ(Describe(inserted.chain), c.inserted);
    }
    resbuf* item = Short(5);
    EXPECT_EQ(ReplaceNthResbuf(nullptr, item, 2), item);
    EXPECT_EQ(InsertResbufAt(nullptr, item, 2), item);
    ChainHolder kept(Numbers({1}));
    EXPECT_EQ(InsertResbufAt(kept.chain, nullptr, 1), kept.chain);
    acutRelRb(item);
}

TEST(ResbufChainKit, ReplacingTheFirstItemGivesTheNewItemAsHead) {
    resbuf* item = Short(7);
    ChainHolder h(ReplaceNthResbuf(Numbers({1, 2}), item, 0));
    EXPECT_EQ(h.chain, item);
    EXPECT_EQ(Describe(h.chain), L"7 2");
}

TEST(ResbufChainKit, SwapRelinksAnyTwoPositions) {
    struct Case {
        int i, j;
        const wchar_t* expected;
    } cases[] = {
        {0, 1, L"2 1 3 4"}, {1, 0, L"2 1 3 4"}, {0, 3, L"4 2 3 1"}, {1, 2, L"1 3 2 4"},
        {1, 3, L"1 4 3 2"}, {2, 9, L"1 2 4 3"}, {2, 2, L"1 2 3 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.i << "," << c.j);
        ChainHolder h(SwapResbufs(Numbers({1, 2, 3, 4}), c.i, c.j));
        EXPECT_EQ(Describe(h.chain), c.expected);
        EXPECT_EQ(CountResbufsKit(h.chain), 4);
    }
}

TEST(ResbufChainKit, SortOrdersByKey) {
    struct Case {
        std::initializer_list<int> keys;
        const wchar_t* expected;
    } cases[] = {
        {{3, 1, 2}, L"1 2 3"},
        {{5, 4, 3, 2, 1}, L"1 2 3 4 5"},
        {{2, 2, 1, 2, 1}, L"1 1 2 2 2"},
        {{1}, L"1"},
        {{9, -3, 7, 0, 7, 12, -8, 4}, L"-8 -3 0 4 7 7 9 12"},
    };
    for (const Case& c : cases) {
        ChainHolder h(SortResbufs(Numbers(c.keys), ShortKey));
        EXPECT_EQ(Describe(h.chain), c.expected);
    }
    EXPECT_EQ(SortResbufs(nullptr, ShortKey), nullptr);
}

TEST(ResbufChainKit, SetValuesByCodeNeverMixesTextsAndNumbers) {
    ChainHolder h(Chain({Short(1), Text(L"old"), Short(2), Real(1.0), Text(L"x", 1000)}));
    ChainHolder shortSample(Short(8));
    SetValuesByCode(RTSHORT, shortSample.chain, h.chain);
    EXPECT_EQ(Describe(h.chain), L"8 \"old\" 8 1 \"x\"");

    ChainHolder textSample(Text(L"a much longer text"));
    SetValuesByCode(RTSTR, textSample.chain, h.chain);
    SetValuesByCode(1000, textSample.chain, h.chain);
    EXPECT_EQ(Describe(h.chain), L"8 \"a much longer text\" 8 1 \"a much longer text\"");

    // A number sample aimed at text items leaves them alone (and releasable).
    ChainHolder realSample(Real(2.5));
    SetValuesByCode(RTSTR, realSample.chain, h.chain);
    SetValuesByCode(RTREAL, realSample.chain, h.chain);
    EXPECT_EQ(Describe(h.chain), L"8 \"a much longer text\" 8 2.5 \"a much longer text\"");
}
