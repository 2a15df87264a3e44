// Number texts: trimming, scale and ratio texts, text tests, comma fields, point texts.
#include "annocore/frame/number_texts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ads/print.h"
#include "annocore/frame/library_test_fixture.h"

namespace {

TEST(NumberTexts, TrimmedNumbers) {
    struct Case {
        double x;
        int result;
        const wchar_t* text;
    } cases[] = {
        {12.5, 1, L"12.5"}, {100, 1, L"100"},     {0, 1, L"0"},
        {-0.25, 1, L"-0.25"}, {999999999999.0, 1, L"999999999999"}, {1e12, 0, L"kept"},
        {-1e12, 0, L"kept"}, {1.0000004, 1, L"1"},  // "%lf" keeps six decimals
    };
    for (const Case& c : cases) {
        for (auto format : {FormatTrimmedNumber, FormatTrimmedReal}) {
            CString text = L"kept";
            EXPECT_EQ(format(c.x, text), c.result) << c.x;
            EXPECT_EQ(text, c.text) << c.x;
        }
    }
}

class ScaleTextTest : public AnnoLibraryTest {};

TEST_F(ScaleTextTest, ReductionsEnlargementsAndZero) {
    struct Case {
        double scale;
        const wchar_t* text;
    } cases[] = {{2, L"1:2"}, {0.5, L"2:1"}, {1, L"1:1"}, {0.999991, L"1:0.999991"}, {0.99999, L"1.00001:1"}, {0.2, L"5:1"}, {-2, L"-0.5:1"}};
    for (const Case& c : cases) {
        CString text = L"old";
        FormatScaleText(c.scale, text);
        EXPECT_EQ(text, c.text) << c.scale;
    }
    EXPECT_EQ(transcript().find(L"[Alert]"), std::wstring::npos);
    CString text;
    FormatScaleText(0, text);
    EXPECT_EQ(text, L"10000:1");
    EXPECT_NE(transcript().find(alertTranscriptLine(L"比例不能为0.0, 已设为0.0001.")), std::wstring::npos);
}

TEST(NumberTexts, RatioTexts) {
    struct Case {
        const wchar_t* text;
        double value;
    } cases[] = {
        {L"1:50", 0.02}, {L"2:1", 2}, {L" 1.5 : 3 ", 0.5}, {L":5", 0},  {L"5:", 0},   {L"0:5", 0},
        {L"a:5", 0},     {L"5:0", 0}, {L"-1:5", 0},       {L"15", 0},  {L"1:2:3", 0}, {L"", 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ParseRatioText(c.text), c.value) << c.text;
    EXPECT_DOUBLE_EQ(ParseRatioText(CString(L'1', 199) + L":1"), 1.0 / 9 * (std::pow(10.0, 199) - 1));
    EXPECT_EQ(ParseRatioText(CString(L'1', 200) + L":1"), 0) << "a side longer than 199 characters is refused";
}

TEST(NumberTexts, TextTests) {
    EXPECT_EQ(IsAllDigits(L"0123"), 1);
    EXPECT_EQ(IsAllDigits(L"12a"), 0);
    EXPECT_EQ(IsAllDigits(L"1.5"), 0);
    EXPECT_EQ(IsAllDigits(L""), 0);
    EXPECT_EQ(IsAllDigits(nullptr), 0);
    EXPECT_EQ(IsAllLetters(L"Abc"), 1);
    EXPECT_EQ(IsAllLetters(L"轴Shaft"), 1);
    EXPECT_EQ(IsAllLetters(L"A1"), 0);
    EXPECT_EQ(IsAllLetters(L""), 1);
    EXPECT_EQ(IsAllLetters(nullptr), 0);
    EXPECT_EQ(IsDistanceText(L"12.5"), 1);
    EXPECT_EQ(IsDistanceText(L"1/2"), 1);
    EXPECT_EQ(IsDistanceText(L"12mm"), 0);
    EXPECT_EQ(IsDistanceText(L""), 0);
    EXPECT_EQ(IsDistanceText(nullptr), 0);
    EXPECT_EQ(HasExtension(L"a.dwg", L".DWG"), 1);
    EXPECT_EQ(HasExtension(L"PART.DWG", L".dwg"), 1);
    EXPECT_EQ(HasExtension(L".dwg", L".dwg"), 0);
    EXPECT_EQ(HasExtension(L"a.dxf", L".dwg"), 0);
}

TEST(NumberTexts, CommaFields) {
    struct Case {
        const wchar_t* text;
        int n;
        const wchar_t* field;
    } cases[] = {
        {L"a,b,c", 0, L"a"}, {L"a,b,c", 1, L"b"}, {L"a,b,c", 2, L"c"}, {L"a,b,c", 5, L"c"},
        {L"a,b,", 2, L"nil"}, {L"a,b,", 1, L"b"}, {L",b", 0, L""},     {L"", 3, L""},
        {L"a,,c", 1, L""},
    };
    for (const Case& c : cases) {
        CString field = L"old";
        GetCommaField(c.text, c.n, field);
        EXPECT_EQ(field, c.field) << c.text << " " << c.n;
    }
}

TEST(NumberTexts, PointTexts) {
    struct Case {
        const wchar_t* text;
        int result;
        AcGePoint3d point;
    } cases[] = {
        {L"10,20", 1, {10, 20, 9}},   {L"1,2,3", 1, {1, 2, 3}},   {L"-1.5,2.5", 1, {-1.5, 2.5, 9}},
        {L"1,2,3,4", 0, {9, 9, 9}},   {L"12", 0, {9, 9, 9}},      {L"a,2", 0, {9, 9, 9}},
        {L"1,b", 0, {9, 9, 9}},       {L"1,2,c", 0, {9, 9, 9}},   {L"1,", 0, {9, 9, 9}},
    };
    for (const Case& c : cases) {
        AcGePoint3d point(9, 9, 9);
        EXPECT_EQ(ParsePointText(c.text, point), c.result) << c.text;
        EXPECT_EQ(point, c.point) << c.text;
    }
    AcGePoint3d point(9, 9, 9);
    EXPECT_EQ(ParsePointText(CString(L'1', 24) + L",2", point), 1);
    EXPECT_EQ(ParsePointText(CString(L'1', 25) + L",2", point), 0) << "a field longer than 24 characters is refused";
}

}  // namespace
