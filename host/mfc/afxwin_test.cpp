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
