// Brace groups of extended data, by index and by key.
#include <gtest/gtest.h>

#include "ed/transcript.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/test_chains.h"
#include "lispkit/xdata_groups_kit.h"

using namespace kittest;

namespace {

// "app" { { 1 "a" } { 2 "b" { 9 } } 5 { 3 } }
resbuf* KeyedXData() {
    // From the outer "{" the direct groups are 0 = { 1 "a" }, 1 = { 2 "b" { 9 } } and 2 = { 3 }.
    // The loose 5 and the deeper { 9 } are there to show that neither takes an index.
    return Chain({Text(L"app", 1001), Open(), Open(), Short(1, 1070), Text(L"a", 1000), Close(), Open(), Short(2, 1070),
                  Text(L"b", 1000), Open(), Short(9, 1070), Close(), Close(), Short(5, 1070), Open(), Short(3, 1070),
                  Close(), Close()});
}

// "app" { 1 } { 2 { 3 } } { 4 }
resbuf* FlatGroups() {
    return Chain({Text(L"app", 1001), Open(), Short(1, 1070), Close(), Open(), Short(2, 1070), Open(), Short(3, 1070),
                  Close(), Close(), Open(), Short(4, 1070), Close()});
}

}  // namespace

// Indexes start at 0 and count only groups on the level reached after the first item, so { 3 }
// inside { 2 { 3 } } gets no index of its own.
TEST(XDataGroupsKit, GroupsAreCountedAfterTheFirstItem) {
    ChainHolder chain(FlatGroups());
    const wchar_t* expected[] = {L"{ 1 }", L"{ 2 { 3 } }", L"{ 4 }"};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        ChainHolder copy(CopyXDataGroup(n, chain.chain));
        EXPECT_EQ(Describe(copy.chain), expected[n]);
        ChainHolder unchecked(CopyXDataGroupUnchecked(n, chain.chain));
        EXPECT_EQ(Describe(unchecked.chain), expected[n]);
        // The search returns the "{" item inside the chain itself, not a copy, so it must not be
        // released separately as the two copies above are.
        resbuf* open = FindXDataGroup(n, chain.chain);
        ASSERT_NE(open, nullptr);
        // The first values of the groups are 1, 2 and 4. The formula n + 1 fits the first two, and
        // the last is spelled out because 3 belongs to the nested group.
        EXPECT_EQ(open->rbnext->resval.rint, n == 2 ? 4 : n + 1);
    }
    EXPECT_EQ(FindXDataGroup(3, chain.chain), nullptr);
    EXPECT_EQ(CopyXDataGroup(3, chain.chain), nullptr);
}

TEST(XDataGroupsKit, FindingStopsAtTheEnclosingGroupsEnd) {
    // Counted from the outer "{": the groups inside it, and nothing after its "}".
    ChainHolder chain(KeyedXData());
    // Counting skips the item it is given. Starting from the outer "{" therefore steps inside it,
    // while starting from the "app" text would make the outer group itself number 0.
    resbuf* outer = chain.chain->rbnext;
    EXPECT_EQ(FindXDataGroup(1, outer)->rbnext->resval.rint, 2);
    EXPECT_EQ(FindXDataGroup(2, outer)->rbnext->resval.rint, 3);
    EXPECT_EQ(FindXDataGroup(3, outer), nullptr);
    // Right after group 0 of "{ { 1 } } { 7 }" comes the "}" of the enclosing group.
    ChainHolder shallow(Chain({Open(), Open(), Short(1, 1070), Close(), Close(), Open(), Short(7, 1070), Close()}));
    EXPECT_EQ(FindXDataGroup(1, shallow.chain), nullptr);
    EXPECT_EQ(CopyXDataGroupUnchecked(1, shallow.chain), nullptr);
}

// Locating is not a pure search: it ends the chain at the group's "}", so until the caller
// relinks, the items from next on can be reached only through that pointer.
TEST(XDataGroupsKit, LocateReportsNeighboursAndCutsAfterTheGroup) {
    ChainHolder chain(FlatGroups());
    resbuf *previous = nullptr, *closing = nullptr, *next = nullptr;
    resbuf* open = LocateXDataGroup(1, chain.chain, &previous, &closing, &next);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(previous->rbnext, open);
    // The description stops at the group's own "}" only because the chain was cut there; without
    // the cut it would run on into { 4 }.
    EXPECT_EQ(Describe(open), L"{ 2 { 3 } }");
    EXPECT_EQ(closing->rbnext, nullptr);
    EXPECT_EQ(Describe(next), L"{ 4 }");
    closing->rbnext = next;  // the caller relinks
}

TEST(XDataGroupsKit, DeleteAndReplaceByIndex) {
    ChainHolder chain(FlatGroups());
    // The returned head is stored back each time, since the operation hands back the chain that is
    // valid from then on.
    chain.chain = DeleteXDataGroup(1, chain.chain);
    EXPECT_EQ(Describe(chain.chain), L"\"app\" { 1 } { 4 }");
    // Indexes are counted anew after the deletion: 0 is still { 1 }, while { 4 } has moved from 2
    // to 1.
    chain.chain = ReplaceXDataGroup(0, chain.chain, Chain({Open(), Short(8, 1070), Close()}));
    EXPECT_EQ(Describe(chain.chain), L"\"app\" { 8 } { 4 }");
    chain.chain = DeleteXDataGroupUnchecked(5, chain.chain);
    EXPECT_EQ(Describe(chain.chain), L"\"app\" { 8 } { 4 }");
    // A group that is not there: the new group is released, the chain stays.
    chain.chain = ReplaceXDataGroup(4, chain.chain, Chain({Open(), Close()}));
    EXPECT_EQ(Describe(chain.chain), L"\"app\" { 8 } { 4 }");
}

// The chain is "app" { 1 { }, so the only "}" closes the inner group and group 0 never ends. Each
// operation must notice this before it cuts or releases anything.
TEST(XDataGroupsKit, UnbalancedBracesAreReported) {
    currentTranscript().clear();
    ChainHolder chain(Chain({Text(L"app", 1001), Open(), Short(1, 1070), Open(), Close()}));
    // Comparing the pointers shows that the same head comes back, and the count of five below
    // shows that no item was lost on the way.
    EXPECT_EQ(DeleteXDataGroup(0, chain.chain), chain.chain);
    EXPECT_EQ(ReplaceXDataGroup(0, chain.chain, Chain({Open(), Close()})), chain.chain);
    EXPECT_EQ(CopyXDataGroup(0, chain.chain), nullptr);
    EXPECT_EQ(CountResbufsKit(chain.chain), 5);
    // The messages come in call order: deleting and replacing each give the text with "{}",
    // copying gives the one without.
    EXPECT_EQ(currentTranscript().text(),
              L"\nlist's parenthese {} error.\nlist's parenthese {} error.\nlist's parenthese error.");
}

// A group's key is the item right after its "{". The search takes the groups directly inside the
// outer group, so keys 1, 2 and 3 can be found here.
TEST(XDataGroupsKit, KeyedGroupsOneLevelInside) {
    ChainHolder chain(KeyedXData());
    ChainHolder two(Short(2, 1070));
    ChainHolder copy(CopyXDataGroupByKey(chain.chain, two.chain));
    EXPECT_EQ(Describe(copy.chain), L"{ 2 \"b\" { 9 } }");
    // 9 keys a third-level group, which is not looked at.
    ChainHolder nine(Short(9, 1070));
    EXPECT_EQ(FindXDataGroupByKey(chain.chain, nine.chain), nullptr);
    ChainHolder three(Short(3, 1070));
    EXPECT_EQ(FindXDataGroupByKey(chain.chain, three.chain)->rbnext->resval.rint, 3);

    // No separate key is passed: the new group's own first item, 2, selects the group to be
    // replaced, and the whole old group goes, { 9 } included.
    chain.chain = ReplaceXDataGroupByKey(chain.chain, Chain({Open(), Short(2, 1070), Text(L"new", 1000), Close()}));
    EXPECT_EQ(Describe(chain.chain), L"\"app\" { { 1 \"a\" } { 2 \"new\" } 5 { 3 } }");
    // Key 4 matches no group, so nothing is added; replacing never works as an insert.
    chain.chain = ReplaceXDataGroupByKey(chain.chain, Chain({Open(), Short(4, 1070), Close()}));
    EXPECT_EQ(Describe(chain.chain), L"\"app\" { { 1 \"a\" } { 2 \"new\" } 5 { 3 } }");
}

TEST(XDataGroupsKit, KeyedSearchStaysInTheFirstOuterGroup) {
    // "app" { { 1 } } { { 2 } }
    ChainHolder chain(Chain({Text(L"app", 1001), Open(), Open(), Short(1, 1070), Close(), Close(), Open(), Open(),
                             Short(2, 1070), Close(), Close()}));
    ChainHolder two(Short(2, 1070));
    EXPECT_EQ(FindXDataGroupByKey(chain.chain, two.chain), nullptr);
    // Copying by key looks further than finding by key: it reaches the second outer group, where
    // the search above gave null. The two cannot stand in for each other.
    ChainHolder copy(CopyXDataGroupByKey(chain.chain, two.chain));
    EXPECT_EQ(Describe(copy.chain), L"{ 2 }");

    ChainHolder one(Short(1, 1070));
    resbuf *previous = nullptr, *closing = nullptr, *next = nullptr;
    resbuf* open = LocateXDataGroupByKey(chain.chain, one.chain, &previous, &closing, &next);
    ASSERT_NE(open, nullptr);
    // The located group is the last one in its outer group, so what follows the cut begins with
    // the outer "}" and then goes on with the second outer group.
    EXPECT_EQ(Describe(next), L"} { { 2 } }");
    closing->rbnext = next;
}

// The inner group is complete but nothing follows its "}", because the outer group is never
// closed. The refusal must come before the cut, so all four items are still linked.
TEST(XDataGroupsKit, LocateByKeyRefusesAGroupAtTheChainsEnd) {
    ChainHolder chain(Chain({Open(), Open(), Short(1, 1070), Close()}));
    ChainHolder one(Short(1, 1070));
    resbuf *previous = nullptr, *closing = nullptr, *next = nullptr;
    EXPECT_EQ(LocateXDataGroupByKey(chain.chain, one.chain, &previous, &closing, &next), nullptr);
    EXPECT_EQ(CountResbufsKit(chain.chain), 4);
}

TEST(XDataGroupsKit, SecondGroupAfterTheFirst) {
    ChainHolder chain(FlatGroups());
    // The result points into the chain and nothing is cut, so the description runs past the second
    // group to the chain's end.
    EXPECT_EQ(Describe(FindSecondXDataGroup(chain.chain)), L"{ 2 { 3 } } { 4 }");
    // One empty group followed by a loose item: the 1 is no group, so there is no second one.
    ChainHolder one(Chain({Text(L"app", 1001), Open(), Close(), Short(1, 1070)}));
    EXPECT_EQ(FindSecondXDataGroup(one.chain), nullptr);
}
