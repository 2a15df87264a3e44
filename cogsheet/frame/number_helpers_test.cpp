// The inverse involute over the installed Inv.dat (brackets of one degree, of 5', below
// 0 and beyond the last line; no file), FormatNumber's decimals and the two splitters.
#include "cogsheet/frame/number_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "cogsheet/controls/cogsheet_test_paths.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "win/file_system.h"

namespace {

// Feeds InverseInvolute with values computed from known angles and compares the angle that comes
// back from the installed table; the formatting and splitting tests run rows of input and expected
// text. Only the test without a table opens a drawing, to find the message in the transcript.
constexpr double kDegree = 3.141592653589793 / 180.0;

double Inv(double alpha) { return std::tan(alpha) - alpha; }

CString InstalledTable() { return InstalledFile("base/2008/UsefulPart/cogsheet/Jkxcl/Inv.dat").c_str(); }

TEST(InverseInvolute, AnglesFromTheInstalledTable) {
    const CString table = InstalledTable();
    const struct {
        double x;
        double expected;  // radians
        double within;
    } cases[] = {
        {0.014904383867336446, 20 * kDegree, 1e-8},            // inv 20 degrees
        {Inv(37.3 * kDegree), 37.3 * kDegree, 1e-8},           // inside a one-degree bracket
        {Inv(72.04 * kDegree), 72.04 * kDegree, 1e-8},         // between two lines 5' apart
        {0.6848532563722795, 60 * kDegree, 1e-6},              // just above inv 60, not above line 60
        {0.0, -3.3e-8, 1e-8},                                  // bracket -1..0 degrees: just below 0
    };
    // For x = 0 each halving moves lo up, so the result stays one last interval below 0: one
    // degree / 2^19 = 3.3e-8 radians.
    for (const auto& c : cases) EXPECT_NEAR(InverseInvolute(c.x, table), c.expected, c.within) << c.x;

    const double negative = InverseInvolute(-0.001, table);
    EXPECT_LT(negative, 0.0);
    // The involute of -1 degree is about -1.8e-6, so -0.001 lies outside the bracket: hi falls at
    // each halving, and the closing walk lifts the result just above -1 degree.
    EXPECT_GT(negative, -1 * kDegree);
    // Beyond the last line (89 degrees 55'): at most 5' more than it.
    const double beyond = InverseInvolute(1e6, table);
    // With 420 lines below x the index is 420, and the bracket ends at 60 + 360 / 12 = 90 degrees.
    EXPECT_GT(beyond, (89 + 55 / 60.0) * kDegree);
    // The 1e-9 is one step of the closing walk, which may pass hi by less than that.
    EXPECT_LE(beyond, 90 * kDegree + 1e-9);
}

TEST(InverseInvolute, NoTableFileSaysSoAndGivesZero) {
    acDocManager->createDocument(L"Drawing1.dwg");
    EXPECT_EQ(InverseInvolute(0.0149, L"C:\\no\\such\\Inv.dat"), 0.0);
    EXPECT_NE(currentTranscript().text().find(L"无数据文件"), std::wstring::npos);
    acDocManager->destroyAllDocuments();
}

TEST(FormatNumber, DecimalsExactOrAtMost) {
    const struct {
        double value;
        int n;
        const wchar_t* text;
    } cases[] = {
        {2.0, -3, L"2"},       {1.23456, -3, L"1.235"}, {1.5, 2, L"1.50"},     {-1.5, 0, L"-1"},
        {1.5, -3, L"1.5"},     {1.5, 3, L"1.500"},      {0.0, -2, L"0"},       {2.5, 0, L"3"},
        {123.456789, 8, L"123.456789"}, {-0.004, -2, L"0"}, {10.0, -1, L"10"},
    };
    // The row -0.004 with n = -2 gives floor(-0.4 + 0.5) = 0, so no minus sign is left.
    for (const auto& c : cases) EXPECT_STREQ(FormatNumber(c.value, c.n).GetString(), c.text) << c.value << " " << c.n;
}

// The brackets tell one empty part, "[]", from no part at all.
std::wstring Joined(const CStringArray& parts) {
    std::wstring joined;
    for (int i = 0; i < parts.GetSize(); ++i) joined += std::wstring(L"[") + parts[i].GetString() + L"]";
    return joined;
}

TEST(Splitters, ByCommaAndBySpace) {
    const struct {
        const wchar_t* text;
        const wchar_t* byComma;
        const wchar_t* bySpace;
    } cases[] = {
        {L"", L"", L"[]"},
        {L"a,,b,", L"[a][b]", L"[a,,b,]"},
        {L" a b c ", L"[ a b c ]", L"[a][ b][ c]"},
        {L"a  b", L"[a  b]", L"[a][ ][ b]"},
        {L"   ", L"[   ]", L"[]"},
        {L",x", L"[x]", L"[,x]"},
    };
    for (const auto& c : cases) {
        CStringArray parts;
        // The leftover entry shows that the first splitter clears its output; the second one is
        // handed the first one's parts.
        parts.Add(L"old");
        SplitByComma(c.text, parts);
        EXPECT_EQ(Joined(parts), c.byComma) << c.text;
        SplitBySpace(c.text, parts);
        EXPECT_EQ(Joined(parts), c.bySpace) << c.text;
    }
}

}  // namespace
