// Linked lists walked by POSITION: insertion around positions, removal while walking.
#include "mfc/lists.h"

#include <gtest/gtest.h>

namespace {

// Exercises CStringList and CPtrList through POSITION cursors: insertion, lookup, removal, a
// backward walk and appending whole lists. walk flattens a list to text with a space after each
// element, so one comparison checks content and order together. GetNext returns the element and
// moves the cursor on, and a null cursor ends the loop.
std::wstring walk(const CStringList& list) {
    std::wstring out;
    for (POSITION pos = list.GetHeadPosition(); pos;) out += list.GetNext(pos) + CString(L" ");
    return out;
}

TEST(CList, BuildWalkAndEditAroundPositions) {
    CStringList list;
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    POSITION b = list.AddTail(L"b");
    list.AddHead(L"a");
    POSITION d = list.AddTail(L"d");
    list.InsertBefore(d, L"c");
    list.InsertAfter(d, L"e");
    EXPECT_EQ(walk(list), L"a b c d e ");
    EXPECT_EQ(list.GetCount(), 5);

    list.SetAt(b, L"B");
    EXPECT_EQ(list.GetAt(list.Find(L"B")), L"B");
    EXPECT_EQ(list.Find(L"B", b), nullptr);  // searching after it
    // Indices count from zero: in a B c d e, index 3 is d, and 5, the count, is already past the
    // end.
    EXPECT_EQ(list.GetAt(list.FindIndex(3)), L"d");
    EXPECT_EQ(list.FindIndex(5), nullptr);

    // Removing the current element while walking: take the next position first.
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        POSITION current = pos;
        const CString& value = list.GetNext(pos);
        // The comparison comes before the removal, because value may refer to the element itself.
        if (value == L"B" || value == L"d") list.RemoveAt(current);
    }
    EXPECT_EQ(walk(list), L"a c e ");

    POSITION back = list.GetTailPosition();
    std::wstring reversed;
    while (back) reversed += list.GetPrev(back).GetString();
    EXPECT_EQ(reversed, L"eca");

    EXPECT_EQ(list.RemoveHead(), L"a");
    EXPECT_EQ(list.RemoveTail(), L"e");
    EXPECT_EQ(list.GetHead(), L"c");
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_THROW(list.GetHead(), std::out_of_range);
    EXPECT_THROW(list.RemoveTail(), std::out_of_range);
}

TEST(CList, PointerListsAndAppendingLists) {
    int x = 1, y = 2;
    CPtrList pointers;
    pointers.AddTail(&x);
    pointers.AddTail(&y);
    EXPECT_EQ(pointers.GetTail(), &y);
    EXPECT_NE(pointers.Find(&x), nullptr);

    CStringList first, second;
    first.AddTail(L"1");
    second.AddTail(L"2");
    second.AddTail(L"3");
    first.AddTail(&second);
    // Prepending a whole list keeps its order: 2 3 lands before 1, not 3 2.
    first.AddHead(&second);
    EXPECT_EQ(walk(first), L"2 3 1 2 3 ");
}

}  // namespace
