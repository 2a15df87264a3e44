// Numeric field checks on a headless edit control.
#include "draftlib/field_checks.h"

#include <gtest/gtest.h>

#include "mfc/controls.h"
#include "mfc/win_geometry.h"
#include "mfc/win_styles.h"

namespace {

class FieldChecks : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.CreateEx(0, L"#32770", L"", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
        ASSERT_TRUE(edit.Create(WS_CHILD, CRect(0, 0, 50, 20), &dialog, 100));
    }
    void TearDown() override { dialog.DestroyWindow(); }
    void type(const wchar_t* text) { edit.SetWindowText(text); }
    CString shown() {
        CString text;
        edit.GetWindowText(text);
        return text;
    }
    CWnd dialog;
    CEdit edit;
};

}  // namespace

TEST_F(FieldChecks, IntegerRanges) {
    struct Case {
        const wchar_t* typed;
        bool ok;
        int value;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {L"12abc", false, 5, L"5"}, {L"-3", false, 5, L"5"}, {L"7", true, 7, L"7"},
        {L"4x", false, 4, L"4"},    {L"abc", false, 5, L"5"}, {L"", false, 5, L"5"},
    };
    for (const Case& c : cases) {
        type(c.typed);
        int value = 0;
        EXPECT_EQ(CheckIntRange(1, 10, L"5", value, &edit), c.ok) << c.typed;
        EXPECT_EQ(value, c.value) << c.typed;
        EXPECT_EQ(shown(), c.shown) << c.typed;
    }
    type(L"0");
    int value = 0;
    EXPECT_FALSE(CheckIntBound(1, 1, L"2", value, &edit));
    EXPECT_EQ(value, 2);
    type(L"99");
    EXPECT_TRUE(CheckIntBound(3, 1, L"2", value, &edit));  // other kinds bound nothing
}

TEST_F(FieldChecks, RealBoundsTrimZeros) {
    double value = 1.0;
    type(L"2.500");
    EXPECT_TRUE(CheckRealBound(1, 0.5, L"1", value, &edit));
    EXPECT_DOUBLE_EQ(value, 2.5);
    EXPECT_EQ(shown(), L"2.5");
    type(L"1.5");
    EXPECT_TRUE(CheckRealBound(1, 0.5, L"1", value, &edit));
    EXPECT_DOUBLE_EQ(value, 1.5);
    type(L"0.2");
    EXPECT_FALSE(CheckRealBound(1, 0.5, L"1", value, &edit));
    EXPECT_DOUBLE_EQ(value, 1.0);
    EXPECT_EQ(shown(), L"1");
    type(L"0.000");
    EXPECT_TRUE(CheckRealRange(-1, 1, L"0.5", value, &edit));
    EXPECT_EQ(shown(), L"0");
    type(L"3.2mm");
    EXPECT_FALSE(CheckRealRange(0, 10, L"1", value, &edit));
    EXPECT_DOUBLE_EQ(value, 3.2);
    EXPECT_EQ(shown(), L"3.2");
}

TEST_F(FieldChecks, TextValuedChecks) {
    CString text = L"old";
    type(L"");
    EXPECT_TRUE(CheckIntTextRange(1, 10, L"5", text, &edit));
    EXPECT_EQ(text, L"5");
    EXPECT_EQ(shown(), L"");  // the control stays empty
    type(L"12abc");
    EXPECT_FALSE(CheckIntTextRange(1, 20, L"5", text, &edit));
    EXPECT_EQ(text, L"12");
    EXPECT_EQ(shown(), L"12");
    type(L"30");
    EXPECT_FALSE(CheckIntTextBound(2, 20, L"5", text, &edit));
    EXPECT_EQ(text, L"5");
    type(L"2.50");
    EXPECT_TRUE(CheckRealTextRange(0, 10, L"1", text, &edit));
    EXPECT_EQ(text, L"2.5");
    type(L"-1");
    EXPECT_FALSE(CheckRealTextBound(1, 0, L"1", text, &edit));
    EXPECT_EQ(text, L"1");
}

TEST_F(FieldChecks, FilterKeepsTheNumericBeginning) {
    type(L"");
    EXPECT_TRUE(FilterNumericField(&edit, L"0"));
    type(L"-12.5");
    EXPECT_TRUE(FilterNumericField(&edit, L"0"));
    EXPECT_EQ(shown(), L"-12.5");
    type(L"12a3");
    EXPECT_FALSE(FilterNumericField(&edit, L"0"));
    EXPECT_EQ(shown(), L"12");
    type(L"x1");
    EXPECT_FALSE(FilterNumericField(&edit, L"0"));
    EXPECT_EQ(shown(), L"0");
}
