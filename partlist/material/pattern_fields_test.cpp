// ExtractPatternFields: placeholders between literals, missing literals, and the end of
// matching at an unmatched "[".
#include "partlist/material/pattern_fields.h"

#include <gtest/gtest.h>

namespace {

std::wstring joined(const CStringArray& fields) {
    std::wstring out;
    for (INT_PTR i = 0; i < fields.GetSize(); ++i) out += (i ? L" " : L"") + std::wstring(fields[i].GetString());
    return out;
}

}  // namespace

TEST(ExtractPatternFields, TakesEachPlaceholderBetweenItsLiterals) {
    struct Case {
        const wchar_t* pattern;
        const wchar_t* text;
        const wchar_t* fields;
    };
    const Case cases[] = {
        {L"扁钢[T]X[B]", L"扁钢3X20", L"T=3 B=20"},
        {L"扁钢[T]X[B]", L"扁钢3X20' OR '1'='1", L"T=3 B=20' OR '1'='1"},
        {L"-[T]X[W]X[L]", L"-10X500X1000", L"T=10 W=500 L=1000"},
        {L"[A]", L"anything", L"A=anything"},
        {L"圆钢φ[D]", L"方钢20", L""},               // the leading literal is missing
        {L"扁钢[T]X[B]", L"扁钢3", L""},             // no "X": neither placeholder finds its marks
        {L"扁钢[T]X[B]", L"圆钢3X20", L"B=20"},     // T's start mark is missing, B's is found
        {L"[T]X[B", L"3X20", L"T=3"},                // an unmatched "[" ends the matching
        {L"a]b[T]", L"ab7", L""},
        {L"no placeholders", L"no placeholders", L""},
    };
    for (const Case& c : cases) {
        CStringArray fields;
        fields.Add(L"left over");
        ExtractPatternFields(c.pattern, c.text, fields);
        EXPECT_EQ(joined(fields), c.fields) << c.pattern << L" on " << c.text;
    }
}
