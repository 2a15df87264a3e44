// Array collections: growth, insertion and removal as the framework defines them.
#include "mfc/collections.h"

#include <gtest/gtest.h>

namespace {

template <class Array>
std::wstring joined(const Array& array) {
    std::wstring out;
    for (INT_PTR i = 0; i < array.GetSize(); ++i) out += std::to_wstring(array[i]) + L" ";
    return out;
}

TEST(CArray, AddInsertRemoveAndBounds) {
    CUIntArray a;
    EXPECT_EQ(a.GetUpperBound(), -1);
    EXPECT_EQ(a.Add(10), 0);
    EXPECT_EQ(a.Add(20), 1);
    a.InsertAt(1, 15);
    a.InsertAt(0, 5, 2);
    EXPECT_EQ(joined(a), L"5 5 10 15 20 ");
    a.InsertAt(7, 99);  // beyond the end: grows with zeros
    EXPECT_EQ(joined(a), L"5 5 10 15 20 0 0 99 ");
    a.RemoveAt(5, 2);
    a.RemoveAt(0);
    EXPECT_EQ(joined(a), L"5 10 15 20 99 ");
    EXPECT_THROW(a.RemoveAt(4, 2), std::out_of_range);
    EXPECT_THROW(a.GetAt(5), std::out_of_range);
    EXPECT_THROW(a[-1], std::out_of_range);
    EXPECT_THROW(a.SetAt(5, 1), std::out_of_range);
    a.SetAtGrow(6, 7);
    EXPECT_EQ(joined(a), L"5 10 15 20 99 0 7 ");
    a.ElementAt(0) = 1;
    a[1] = 2;
    EXPECT_EQ(a.GetAt(0) + a.GetAt(1), 3u);
    a.Add(a[0]);  // an element of the array itself
    EXPECT_EQ(a.GetAt(a.GetUpperBound()), 1u);
    a.SetSize(2);
    EXPECT_EQ(joined(a), L"1 2 ");
    a.SetSize(4);
    EXPECT_EQ(joined(a), L"1 2 0 0 ");
    a.RemoveAll();
    EXPECT_TRUE(a.IsEmpty());
}

TEST(CArray, AppendCopyAndInsertArray) {
    CDWordArray a, b;
    a.Add(1);
    a.Add(2);
    b.Add(3);
    EXPECT_EQ(a.Append(b), 2);
    EXPECT_EQ(a.Append(a), 3);  // appending to itself doubles it
    EXPECT_EQ(joined(a), L"1 2 3 1 2 3 ");
    b.InsertAt(0, &a);
    EXPECT_EQ(b.GetCount(), 7);
    b.Copy(a);
    EXPECT_EQ(joined(b), joined(a));
}

TEST(CArray, StringsAndPointers) {
    CStringArray names;
    names.Add(L"粗实线层");
    names.Add(CString(L"细实线层"));
    names.InsertAt(0, L"0");
    EXPECT_EQ(names.GetSize(), 3);
    EXPECT_EQ(names[1], L"粗实线层");
    names.SetAt(2, L"虚线层");
    EXPECT_EQ(names.GetAt(2), L"虚线层");

    int x = 0;
    CPtrArray pointers;
    pointers.Add(&x);
    EXPECT_EQ(pointers[0], &x);

    CArray<double, double> reals;
    reals.SetSize(3);
    EXPECT_EQ(reals[2], 0.0);
}

}  // namespace
