// Number texts by unit precision and degree-minute-second texts.
#include "draftlib/number_format.h"

#include <gtest/gtest.h>

#include <numbers>

#include "draftlib/sysvar_access.h"

// Compares the formatted texts with expected ones, and checks the typed system variable access
// they rely on. The precision and system variable tests need a host that answers for LUPREC,
// AUPREC and the view variables.
TEST(NumberFormat, DegMinSecTexts) {
    struct Case {
        double degrees;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {90, L"90°"},
        {30, L"30°"},  // the carry absorbs the rounding error of the conversion
        {30.5, L"30°30′"},
        {10 + 15.0 / 3600, L"10°0′15″"},
        {359.99999, L"360°"},  // 59.964 seconds do not print as 60
        {12.0 + 59.0 / 60 + 59.7 / 3600, L"13°"},
        {0, L"0°"},
    };
    for (const Case& c : cases) {
        CString text;
        FormatDegMinSec(text, c.degrees * std::numbers::pi / 180);
        EXPECT_EQ(text, c.expected) << c.degrees;
    }
}

TEST(NumberFormat, UnitPrecisionWithoutNeedlessZeros) {
    // Keeps the drawing's LUPREC so that it can be put back after the linear checks.
    int saved = 0;
    ASSERT_EQ(GetSysVarInt(L"LUPREC", saved), RTNORM);
    ASSERT_EQ(SetSysVarInt(L"LUPREC", 4), RTNORM);
    CString text;
    FormatLinearNumber(text, 2.5);
    EXPECT_EQ(text, L"2.5");
    FormatLinearNumber(text, 3.0);
    EXPECT_EQ(text, L"3");
    FormatLinearNumber(text, 1.23456);
    EXPECT_EQ(text, L"1.2346");
    SetSysVarInt(L"LUPREC", saved);
    ASSERT_EQ(SetSysVarInt(L"AUPREC", 1), RTNORM);
    FormatAngularNumber(text, 45.25);
    // 45.25 is exact in binary, so one decimal is a true tie, and it goes to the even digit.
    EXPECT_EQ(text, L"45.2");
    SetSysVarInt(L"AUPREC", 0);
    EXPECT_DOUBLE_EQ(RoundToDecimals(2.675, 1), 2.7);
    // Both are ties again: 2.5 goes down to 2 and 3.5 up to 4. The -2 is treated as no decimals.
    EXPECT_DOUBLE_EQ(RoundToDecimals(2.5, 0), 2);
    EXPECT_DOUBLE_EQ(RoundToDecimals(3.5, -2), 4);
}

TEST(SysVarAccess, TypedReadsAndWrites) {
    double real = 0;
    CString text;
    AcGePoint3d centre;
    EXPECT_EQ(GetSysVarReal(L"VIEWSIZE", real), RTNORM);
    EXPECT_GT(real, 0);
    EXPECT_EQ(GetSysVarString(L"TEXTSTYLE", text), RTNORM);
    EXPECT_EQ(text, L"Standard");
    EXPECT_EQ(GetSysVarPoint(L"VIEWCTR", centre), RTNORM);
    // A value no read would set by chance, to show that a failed read leaves the output alone.
    int untouched = 42;
    EXPECT_EQ(GetSysVarInt(L"NO_SUCH_VARIABLE", untouched), RTERROR);
    EXPECT_EQ(untouched, 42);
    // VIEWCTR holds a point, so writing an integer must be refused.
    EXPECT_EQ(SetSysVarInt(L"VIEWCTR", 1), RTERROR);
}
