// Finding, reading, splicing, cutting, replacing and copying resbuf chains.
#include "draftlib/resbuf_chain.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A chain of short items (group 70) holding the given values, released on scope exit.
struct Chain {
    // Stays null when the value list is empty.
    resbuf* head = nullptr;
    explicit Chain(std::vector<int> values) {
        // Remembering the last item lets each new one be appended without walking the chain, so
        // {1, 2} gives 1 followed by 2.
        resbuf* tail = nullptr;
        for (int v : values) {
            resbuf* rb = acutNewRb(70);
            // The item holds a short, so test values must fit one.
            rb->resval.rint = static_cast<short>(v);
            if (tail) tail->rbnext = rb; else head = rb;
            tail = rb;
        }
    }
    // Releases whatever head points to at that moment. A test that splices or cuts the chain must
    // therefore store the new head here, or null once the items belong elsewhere.
    ~Chain() { acutRelRb(head); }
};

// Reads the short member without checking the item's type, so it suits chains of group 70 only. A
// null chain gives an empty vector.
std::vector<int> valuesOf(const resbuf* chain) {
    std::vector<int> out;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) out.push_back(rb->resval.rint);
    return out;
}

}  // namespace

TEST(ResbufChain, FindReturnsTheFirstItemWithTheCode) {
    ads_point p = {1, 2, 3};
    // Two items carry code 8, so a search that ran on to the last match would return B. Group 0 is
    // written RTDXF0 because a plain 0 ends the argument list.
    resbuf* list = acutBuildList(RTDXF0, L"LINE", 8, L"A", 10, p, 8, L"B", 0);
    EXPECT_STREQ(FindResbuf(list, 8)->resval.rstring, L"A");
    EXPECT_EQ(FindResbuf(list, 62), nullptr);
    EXPECT_EQ(FindResbuf(nullptr, 8), nullptr);
    acutRelRb(list);
}

TEST(ResbufChain, ReadersGiveTheirDefaultsForAnAbsentCode) {
    ads_point p = {1, 2, 3};
    // One item for each kind of value, so that each reader below has exactly one item to find.
    resbuf* list = acutBuildList(1, L"text", 10, p, 40, 2.5, 62, -7, 90, 123456, 0);
    CString text;
    AcGePoint3d point;
    // Starts away from the expected value, so that y equal to 2 proves that the reader wrote it.
    AcGePoint2d point2d(9, 9);
    int number = 0;
    double real = 0;
    EXPECT_NE(GetResbufString(list, 1, text), nullptr);
    EXPECT_EQ(text, L"text");
    GetResbufPoint(list, 10, point);
    EXPECT_EQ(point, AcGePoint3d(1, 2, 3));
    GetResbufPoint2d(list, 10, point2d);
    EXPECT_DOUBLE_EQ(point2d.y, 2);
    GetResbufShort(list, 62, number);
    EXPECT_EQ(number, -7);
    GetResbufLong(list, 90, number);
    EXPECT_EQ(number, 123456);
    GetResbufReal(list, 40, real);
    EXPECT_DOUBLE_EQ(real, 2.5);

    // Absent: the string reader returns null and empties the text; the 3D point is
    // zeroed, the 2D point kept, numbers zeroed.
    EXPECT_EQ(GetResbufString(list, 7, text), nullptr);
    EXPECT_EQ(text, L"");
    GetResbufPoint(list, 11, point);
    EXPECT_EQ(point, AcGePoint3d(0, 0, 0));
    // Coordinates that are neither zero nor in the list, to tell a point that was kept from one
    // that was zeroed.
    point2d.set(4, 5);
    EXPECT_EQ(GetResbufPoint2d(list, 11, point2d), nullptr);
    EXPECT_DOUBLE_EQ(point2d.x, 4);
    EXPECT_DOUBLE_EQ(point2d.y, 5);
    // Not zero beforehand, so the 0 expected below must have been written by the reader.
    number = 9;
    GetResbufShort(list, 70, number);
    EXPECT_EQ(number, 0);
    real = 9;
    GetResbufReal(list, 41, real);
    EXPECT_EQ(real, 0.0);
    acutRelRb(list);
}

TEST(ResbufChain, IsResbufTypeTestsOnlyTheGivenItem) {
    Chain c({1, 2});
    EXPECT_EQ(IsResbufType(c.head, 70), 1);
    EXPECT_EQ(IsResbufType(c.head, 5005), 0);
    EXPECT_EQ(IsResbufType(nullptr, 70), 0);
}

TEST(ResbufChain, WalkingAndCounting) {
    // Each value equals its position, so the value read from an item also tells its index.
    Chain c({0, 1, 2, 3});
    EXPECT_EQ(CountResbufs(c.head), 4);
    EXPECT_EQ(CountResbufs(nullptr), 0);
    EXPECT_EQ(GetLastResbuf(c.head)->resval.rint, 3);
    EXPECT_EQ(GetNthResbuf(c.head, 0), c.head);
    EXPECT_EQ(GetNthResbuf(c.head, 3)->resval.rint, 3);
    // Index 4 is one past the end of four items. Positions out of range on either side give null
    // and do not fall back to the first or last item.
    EXPECT_EQ(GetNthResbuf(c.head, 4), nullptr);
    EXPECT_EQ(GetNthResbuf(c.head, -1), nullptr);
    EXPECT_EQ(GetNthResbuf(nullptr, 0), nullptr);
}

TEST(ResbufChain, InsertAtPositions) {
    struct Case {
        int position;
        std::vector<int> expected;
    };
    // A position names the item that the new run goes in front of: 2 puts 7, 8 before the old item
    // 2. Both -1 and positions at or past the length of 5 append.
    const Case cases[] = {
        {-1, {0, 1, 2, 3, 4, 7, 8}},
        {0, {7, 8, 0, 1, 2, 3, 4}},
        {2, {0, 1, 7, 8, 2, 3, 4}},
        {5, {0, 1, 2, 3, 4, 7, 8}},
        {40, {0, 1, 2, 3, 4, 7, 8}},
    };
    for (const Case& c : cases) {
        Chain chain({0, 1, 2, 3, 4});
        Chain inserted({7, 8});
        // The returned head has to be used, because position 0 makes the inserted run the start of
        // the chain.
        resbuf* head = InsertResbufs(chain.head, inserted.head, c.position);
        EXPECT_EQ(valuesOf(head), c.expected) << "position " << c.position;
        // The splice leaves all seven items in one chain. Its head goes to one owner and the other
        // is cleared, otherwise both destructors would release the inserted items.
        chain.head = head;
        inserted.head = nullptr;
    }
    Chain inserted({7});
    // With no chain to insert into, the run comes back as it is whatever the position, and it
    // still belongs to `inserted`.
    EXPECT_EQ(InsertResbufs(nullptr, inserted.head, 3), inserted.head);
}

TEST(ResbufChain, CutRangeLeavesTheRestAndDetachesTheCutRun) {
    // Both positions count from 0 and are included in the cut, so 2..3 removes two items. A last
    // position past the end cuts to the end: 2..9 takes 2, 3, 4, 5.
    struct Case {
        int first, last;
        std::vector<int> remaining;
        std::vector<int> cut;
    };
    const Case cases[] = {
        {0, 1, {2, 3, 4, 5}, {0, 1}},
        {2, 3, {0, 1, 4, 5}, {2, 3}},
        {2, 9, {0, 1}, {2, 3, 4, 5}},
        {5, 5, {0, 1, 2, 3, 4}, {5}},
        {0, 9, {}, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        Chain chain({0, 1, 2, 3, 4, 5});
        // Has to be fetched before the cut, since the run can no longer be reached from the
        // remaining chain afterwards.
        resbuf* firstCut = GetNthResbuf(chain.head, c.first);
        resbuf* rest = CutResbufRange(chain.head, c.first, c.last);
        EXPECT_EQ(valuesOf(rest), c.remaining) << c.first << ".." << c.last;
        // The cut run is a chain of its own that can be released without the rest.
        EXPECT_EQ(valuesOf(firstCut), c.cut) << c.first << ".." << c.last;
        acutRelRb(firstCut);
        // The destructor now releases just the rest, so each of the six items is released once.
        // For 0..9 the rest is empty.
        chain.head = rest;
    }
    EXPECT_EQ(CutResbufRange(nullptr, 0, 2), nullptr);
}

TEST(ResbufChain, ReplaceByCodeNeverLooksAtTheHead) {
    // Head 5005 "x", then 70 1, 62 2, 70 3.
    resbuf* list = acutBuildList(RTSTR, L"x", 70, 1, 62, 2, 70, 3, 0);
    resbuf* item = acutBuildList(70, 9, 0);
    // Kept because nothing in the chain leads to this item after the replacement.
    resbuf* displaced = list->rbnext;
    // The code to look for is not an argument: the new item's own type, 70, selects the item it
    // replaces.
    list = ReplaceResbufByCode(list, item, 0);
    acutRelRb(displaced);
    // Only the first 70 after the head is replaced.
    EXPECT_EQ(list->rbnext, item);
    // The new item took over the link of the one it displaced, so the chain now reads x, 9, 2, 3.
    EXPECT_EQ(item->rbnext->restype, 62);
    EXPECT_EQ(GetLastResbuf(list)->resval.rint, 3);

    // A code only the head has: appended with the flag, nothing changes without it.
    resbuf* same = acutBuildList(RTSTR, L"y", 0);
    // Without the flag the item is not linked in and remains the caller's to release.
    ReplaceResbufByCode(list, same, 0);
    EXPECT_EQ(CountResbufs(list), 4);
    // Once appended, the item belongs to the list and goes with the single release at the end.
    ReplaceResbufByCode(list, same, 1);
    EXPECT_EQ(CountResbufs(list), 5);
    EXPECT_EQ(GetLastResbuf(list), same);
    acutRelRb(list);
}

TEST(ResbufChain, ReplaceByCodeDisplacedItemIsUnlinked) {
    resbuf* list = acutBuildList(RTSTR, L"x", 70, 1, 62, 2, 0);
    resbuf* displaced = list->rbnext;
    resbuf* item = acutBuildList(70, 9, 0);
    ReplaceResbufByCode(list, item, 0);
    // The cleared link is what lets the displaced item be released without taking the rest of the
    // list along.
    EXPECT_EQ(displaced->rbnext, nullptr);
    acutRelRb(displaced);
    acutRelRb(list);
}

TEST(ResbufChain, CopiesOwnTheirTexts) {
    resbuf* list = acutBuildList(1, L"one", 70, 2, 1, L"three", 0);
    resbuf* copy = DuplicateResbufs(list);
    resbuf* reversed = ReverseCopyResbufs(list);
    // These stop the test on a wrong count, because the lines below follow links as far as the
    // third item.
    ASSERT_EQ(CountResbufs(copy), 3);
    ASSERT_EQ(CountResbufs(reversed), 3);
    // Different addresses show that the text was duplicated and not shared with the source.
    EXPECT_NE(copy->resval.rstring, list->resval.rstring);
    EXPECT_STREQ(copy->resval.rstring, L"one");
    EXPECT_STREQ(reversed->resval.rstring, L"three");
    EXPECT_EQ(reversed->rbnext->resval.rint, 2);
    EXPECT_STREQ(reversed->rbnext->rbnext->resval.rstring, L"one");
    // Every chain can be released on its own.
    acutRelRb(list);
    // Read after the source list is gone, which works only because the copy holds its own text.
    EXPECT_STREQ(copy->rbnext->rbnext->resval.rstring, L"three");
    acutRelRb(copy);
    acutRelRb(reversed);

    resbuf* single = acutBuildList(40, 1.5, 0);
    resbuf* one = ReverseCopyResbufs(single);
    EXPECT_EQ(one->restype, 40);
    EXPECT_DOUBLE_EQ(one->resval.rreal, 1.5);
    EXPECT_EQ(one->rbnext, nullptr);
    EXPECT_EQ(ReverseCopyResbufs(nullptr), nullptr);
    acutRelRb(single);
    acutRelRb(one);
}

TEST(ResbufChain, AnsiToWideConvertsFromGbk) {
    wchar_t wide[16];
    AnsiToWide("C:ZRV", wide);
    EXPECT_STREQ(wide, L"C:ZRV");
    // Four bytes become two characters, so the bytes are converted in pairs here, while the plain
    // letters above go one to one.
    AnsiToWide("\xD6\xD0\xCE\xC4", wide);  // "中文" in GBK
    EXPECT_STREQ(wide, L"中文");
}
