// Number texts and paths of the involute gear table.
#include "cogsheet/involute/value_formatting.h"

#include <gtest/gtest.h>

namespace {

// Runs the number and path helpers on literal texts and compares each result with a written-out
// value.
TEST(InvoluteValueTexts, ReadingTrimmingFormattingAndSplitting) {
    // "1e" gives 1 because an exponent without digits is left out; "nan" and "inf" hold no digit
    // and so never reach wcstod.
    const std::pair<const wchar_t*, double> numbers[] = {
        {L"  -2.5e2x", -250}, {L"3.", 3}, {L".5", 0.5}, {L"abc", 0}, {L"", 0}, {L"nan", 0}, {L"inf", 0}, {L"1e", 1}};
    for (const auto& [text, value] : numbers) EXPECT_DOUBLE_EQ(CStringToDouble(text), value) << text;
    EXPECT_EQ(CStringToInt(L"42.9"), 42);
    EXPECT_EQ(CStringToInt(L"x"), 0);

    const std::pair<const wchar_t*, const wchar_t*> trimmed[] = {
        {L"10.0", L"10"}, {L"10", L"10"}, {L".000", L""}, {L"2.500", L"2.5"}, {L"100", L"100"}};
    for (const auto& [text, want] : trimmed) EXPECT_EQ(TrimNumberTextCog(text), CString(want)) << text;

    // A negative count of decimals works by its magnitude: -3 turns 1.23456789 into 1.235.
    EXPECT_EQ(FormatTrimmed(2.5, -6), CString(L"2.5"));
    EXPECT_EQ(FormatTrimmed(1.23456789, -3), CString(L"1.235"));
    EXPECT_EQ(FormatTrimmed(1.5, 3), CString(L"1.5"));

    CString name, folder;
    SplitPath(L"C:\\a\\b\\table.v1.dat", name, folder);
    EXPECT_EQ(name, CString(L"table.v1"));
    EXPECT_EQ(folder, CString(L"C:\\a\\b"));
    // The folder still holds the previous path here, so the empty result shows that SplitPath
    // clears it.
    SplitPath(L"plain", name, folder);
    EXPECT_EQ(name, CString(L"plain"));
    EXPECT_TRUE(folder.IsEmpty());
}

}  // namespace
