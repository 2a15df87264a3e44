// LISP-list elements, joins and association lookups.
#include <gtest/gtest.h>

#include "ed/transcript.h"
#include "lispkit/lisp_list_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/test_chains.h"

using namespace kittest;

namespace {

// (1 (2 3) 4)
resbuf* NestedList() { return Chain({Begin(), Short(1), Begin(), Short(2), Short(3), End(), Short(4), End()}); }

// (("a" 1 2) ("b" (3 4)) (1.0 "one"))
resbuf* AssociationList() {
    return Chain({Begin(), Begin(), Text(L"a"), Short(1), Short(2), End(), Begin(), Text(L"b"), Begin(), Short(3),
                  Short(4), End(), End(), Begin(), Real(1.0), Text(L"one"), End(), End()});
}

}  // namespace

TEST(LispListKit, ElementsAreCountedAtTopLevel) {
    ChainHolder list(NestedList());
    const wchar_t* expected[] = {L"1", L"( 2 3 )", L"4"};
    for (int n = 0; n < 3; ++n) {
        ChainHolder copy(CopyListElement(n, list.chain));
        EXPECT_EQ(Describe(copy.chain), expected[n]);
    }
    EXPECT_EQ(CopyListElement(3, list.chain), nullptr);
    EXPECT_EQ(FindListElement(1, list.chain), list.chain->rbnext->rbnext);
    EXPECT_EQ(FindListElement(3, list.chain), nullptr);
    EXPECT_EQ(FindListElement(-1, list.chain), nullptr);
}

TEST(LispListKit, UnbalancedMarkersAreReportedAndChangeNothing) {
    currentTranscript().clear();
    ChainHolder list(Chain({Begin(), Short(1), Begin(), Short(2), End()}));
    EXPECT_EQ(CopyListElement(0, list.chain), nullptr);
    EXPECT_EQ(FindListElement(0, list.chain), nullptr);
    EXPECT_EQ(TakeListElement(0, list.chain), nullptr);
    EXPECT_EQ(Describe(list.chain), L"( 1 ( 2 )");
    EXPECT_EQ(currentTranscript().text(),
              L"\nlist's parenthese error.\nlist's parenthese error.\nlist's parenthese error.");
}

TEST(LispListKit, TakeRemovesOneTopLevelElement) {
    struct Case {
        int n;
        const wchar_t* rest;
    } cases[] = {{0, L"( 2 3 ) 4"}, {1, L"1 4"}, {2, L"1 ( 2 3 )"}};
    for (const Case& c : cases) {
        ChainHolder rest(TakeListElement(c.n, Chain({Short(1), Begin(), Short(2), Short(3), End(), Short(4)})));
        EXPECT_EQ(Describe(rest.chain), c.rest);
    }
    ChainHolder kept(Chain({Short(1), Begin(), Short(2), End()}));
    EXPECT_EQ(TakeListElement(2, kept.chain), nullptr);
    EXPECT_EQ(Describe(kept.chain), L"1 ( 2 )");
}

TEST(LispListKit, AppendAndJoin) {
    ChainHolder list(AppendToList(nullptr, Chain({Short(1), Short(2)})));
    EXPECT_EQ(Describe(list.chain), L"( 1 2 )");
    list.chain = AppendToList(list.chain, Short(3));
    EXPECT_EQ(Describe(list.chain), L"( 1 2 3 )");

    list.chain = JoinLists(list.chain, Chain({Begin(), Short(4), End()}));
    EXPECT_EQ(Describe(list.chain), L"( 1 2 3 4 )");

    ChainHolder empty(Chain({Begin(), End()}));
    EXPECT_EQ(JoinLists(list.chain, empty.chain), list.chain);
    EXPECT_EQ(JoinLists(empty.chain, list.chain), list.chain);
    EXPECT_EQ(JoinLists(nullptr, list.chain), list.chain);
    EXPECT_EQ(Describe(empty.chain), L"( )");
}

TEST(LispListKit, AssocMatchesFirstMembersWithin1e8) {
    ChainHolder list(AssociationList());
    ChainHolder key(Text(L"B"));
    ChainHolder found(AssocResbuf(key.chain, list.chain));
    EXPECT_EQ(Describe(found.chain), L"( \"b\" ( 3 4 ) )");

    struct Case {
        double key;
        bool found;
    } cases[] = {{1.000000001, true}, {1.00001, false}};
    for (const Case& c : cases) {
        ChainHolder realKey(Real(c.key));
        ChainHolder hit(AssocResbuf(realKey.chain, list.chain));
        EXPECT_EQ(hit.chain != nullptr, c.found) << c.key;
    }
    ChainHolder missing(Text(L"z"));
    EXPECT_EQ(AssocResbuf(missing.chain, list.chain), nullptr);
}

TEST(LispListKit, AssocPathFollowsNestedKeys) {
    // (("a" ("x" 1) ("y" 2)) ("b" 3))
    ChainHolder list(Chain({Begin(), Begin(), Text(L"a"), Begin(), Text(L"x"), Short(1), End(), Begin(), Text(L"y"),
                            Short(2), End(), End(), Begin(), Text(L"b"), Short(3), End(), End()}));
    ChainHolder keys(Chain({Begin(), Text(L"a"), Text(L"y"), End()}));
    ChainHolder value(AssocPath(keys.chain, list.chain));
    EXPECT_EQ(Describe(value.chain), L"( 2 )");

    ChainHolder badKeys(Chain({Text(L"a"), Text(L"q")}));
    EXPECT_EQ(AssocPath(badKeys.chain, list.chain), nullptr);
    ChainHolder noKeys(Chain({Begin(), End()}));
    EXPECT_EQ(AssocPath(noKeys.chain, list.chain), nullptr);
    EXPECT_EQ(CountResbufsKit(list.chain), 17);
}

TEST(LispListKit, ReplaceSublistByKeyKeepsItsNeighbours) {
    ChainHolder list(AssociationList());
    ChainHolder sample(Text(L""));
    list.chain = ReplaceSublistByKey(list.chain, Chain({Begin(), Text(L"b"), Short(9), End()}), sample.chain);
    EXPECT_EQ(Describe(list.chain), L"( ( \"a\" 1 2 ) ( \"b\" 9 ) ( 1 \"one\" ) )");
    list.chain = ReplaceSublistByKey(list.chain, Chain({Begin(), Text(L"A"), End()}), sample.chain);
    EXPECT_EQ(Describe(list.chain), L"( ( \"A\" ) ( \"b\" 9 ) ( 1 \"one\" ) )");

    // An atom before the sublist stays in the list.
    ChainHolder mixed(Chain({Begin(), Short(5), Begin(), Text(L"k"), Short(1), End(), End()}));
    mixed.chain = ReplaceSublistByKey(mixed.chain, Chain({Begin(), Text(L"k"), Short(2), End()}), sample.chain);
    EXPECT_EQ(Describe(mixed.chain), L"( 5 ( \"k\" 2 ) )");

    ChainHolder unmatched(Chain({Begin(), Text(L"zz"), End()}));
    EXPECT_EQ(ReplaceSublistByKey(list.chain, unmatched.chain, sample.chain), list.chain);
    EXPECT_EQ(ReplaceSublistByKey(list.chain, nullptr, sample.chain), list.chain);
}
