// The growable array: growth, insertion and removal, searching and copies.
#include <gtest/gtest.h>

#include <string>

#include "base/ac_array.h"

// Exercises AcArray through its public calls, with int, double and std::string elements. Each test
// builds its own arrays, so no state passes from one test to the next and their order does not
// matter. Within a test the steps build on each other: an expected value holds for the array as
// the previous calls left it, so moving or removing a step changes the numbers after it.
TEST(AcArray, StartsEmptyWithGrowLengthEightAndGrowsOnAppend) {
    AcArray<int> a;
    EXPECT_TRUE(a.isEmpty());
    EXPECT_EQ(a.growLength(), 8);
    EXPECT_EQ(a.physicalLength(), 0);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.append(i * 10), i);
    EXPECT_EQ(a.length(), 20);
    EXPECT_EQ(a.logicalLength(), 20);
    EXPECT_GE(a.physicalLength(), 20);
    EXPECT_EQ(a.first(), 0);
    EXPECT_EQ(a.last(), 190);
    EXPECT_EQ(a[7], 70);
    int sum = 0;
    for (int v : a) sum += v;
    // 0 + 10 + ... + 190 is 10 * 190 = 1900.
    EXPECT_EQ(sum, 1900);
}

TEST(AcArray, AppendingAnElementOfItselfSurvivesTheReallocation) {
    AcArray<std::string> a(1, 1);
    a.append("first");
    a.append(a[0]);  // the buffer moves while the argument still points into it
    // The array is source and target at once: the two elements it holds before the call are added,
    // giving four.
    a.append(a);
    ASSERT_EQ(a.length(), 4);
    for (const std::string& s : a) EXPECT_EQ(s, "first");
}

TEST(AcArray, InsertAndRemoveKeepTheOrder) {
    AcArray<int> a{1, 2, 4};
    // Each index refers to the array as the call before left it: {1, 2, 3, 4}, then {0, 1, 2, 3,
    // 4}, where index 5 equals the length and so appends.
    a.insertAt(2, 3).insertAt(0, 0).insertAt(5, 5);
    EXPECT_EQ(a, (AcArray<int>{0, 1, 2, 3, 4, 5}));
    a.removeAt(0).removeLast();
    EXPECT_EQ(a, (AcArray<int>{1, 2, 3, 4}));
    a.removeSubArray(1, 2);
    EXPECT_EQ(a, (AcArray<int>{1, 4}));
    EXPECT_TRUE(a.remove(4));
    EXPECT_FALSE(a.remove(4));
    const int physical = a.physicalLength();
    a.removeAll();
    EXPECT_TRUE(a.isEmpty());
    EXPECT_EQ(a.physicalLength(), physical);
}

TEST(AcArray, FindAndContainsHonourTheStartIndex) {
    const AcArray<int> a{5, 7, 5, 9};
    int at = -1;
    EXPECT_TRUE(a.find(5, at));
    EXPECT_EQ(at, 0);
    EXPECT_TRUE(a.find(5, at, 1));
    EXPECT_EQ(at, 2);
    at = 42;
    // The 7 sits at index 1, before the start index 2, so the search must miss it.
    EXPECT_FALSE(a.find(7, at, 2));
    EXPECT_EQ(at, 42);  // untouched when not found
    EXPECT_TRUE(a.contains(9));
    EXPECT_FALSE(a.contains(7, 2));
    EXPECT_EQ(a.find(9), 3);
    EXPECT_EQ(a.find(1), -1);
}

TEST(AcArray, LogicalLengthGrowsWithDefaultValuesAndShrinksFromTheEnd) {
    AcArray<double> a{1.5, 2.5, 3.5};
    a.setLogicalLength(5);
    EXPECT_EQ(a.length(), 5);
    EXPECT_EQ(a[3], 0.0);
    EXPECT_EQ(a[4], 0.0);
    a.setLogicalLength(1);
    EXPECT_EQ(a, (AcArray<double>{1.5}));
    a.setLogicalLength(2);
    EXPECT_EQ(a[1], 0.0);  // a dropped element does not come back
    // A physical length below the logical one cuts elements off: two become one.
    a.setPhysicalLength(1);
    EXPECT_EQ(a.length(), 1);
    EXPECT_EQ(a.physicalLength(), 1);
}

TEST(AcArray, CopiesAreIndependent) {
    AcArray<int> a{1, 2, 3};
    AcArray<int> b(a);
    AcArray<int> c;
    c = a;
    b[0] = 10;
    c.append(4);
    EXPECT_EQ(a, (AcArray<int>{1, 2, 3}));
    AcArray<int> moved(std::move(b));
    EXPECT_EQ(moved, (AcArray<int>{10, 2, 3}));
    a.reverse();
    EXPECT_EQ(a, (AcArray<int>{3, 2, 1}));
    a.swap(0, 2);
    EXPECT_EQ(a, (AcArray<int>{1, 2, 3}));
}

TEST(AcArray, IndexesOutsideTheArrayThrow) {
    AcArray<int> a{1, 2};
    EXPECT_THROW(a[2], std::out_of_range);
    EXPECT_THROW(a.at(-1), std::out_of_range);
    EXPECT_THROW(a.removeAt(2), std::out_of_range);
    // Index 2, the length, would append; 3 is the first index refused.
    EXPECT_THROW(a.insertAt(3, 0), std::out_of_range);
    AcArray<int> empty;
    EXPECT_THROW(empty.first(), std::out_of_range);
    EXPECT_THROW(empty.removeLast(), std::out_of_range);
}
