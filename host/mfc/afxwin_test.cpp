// The umbrella header compiles on its own and brings the framework's names together.
#include "mfc/afxwin.h"

#include <gtest/gtest.h>

TEST(FrameworkHeader, BringsTheFrameworkTogether) {
    CString caption = L"标题";
    CRect rect(0, 0, 10, 10);
    EXPECT_EQ(rect.Width(), 10);
    EXPECT_EQ(GetRValue(RGB(1, 2, 3)), 1);
    EXPECT_EQ(caption.GetLength(), 2);
}

TEST(FrameworkHeader, ExtractSubStringSplitsAtTheSeparator) {
    struct Case {
        const wchar_t* text;
        int index;
        BOOL found;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"a,b,,d", 0, TRUE, L"a"}, {L"a,b,,d", 2, TRUE, L""}, {L"a,b,,d", 3, TRUE, L"d"},
        {L"a,b,,d", 4, FALSE, L""}, {L"", 0, TRUE, L""},       {L"x", -1, FALSE, L""},
    };
    for (const Case& c : cases) {
        CString out = L"stale";
        EXPECT_EQ(AfxExtractSubString(out, c.text, c.index, L','), c.found) << c.index;
        EXPECT_EQ(out, CString(c.expected)) << c.index;
    }
}
