// Reversing arrays and splitting brace fields.
#include "annocore/frame/array_texts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::wstring> fieldsOf(const wchar_t* text) {
    CStringArray fields;
    int n = SplitBraceFields(text, fields);
    std::vector<std::wstring> out;
    for (int i = 0; i < fields.GetSize(); ++i) out.emplace_back(fields[i].GetString());
    EXPECT_EQ(n, static_cast<int>(out.size())) << text;
    return out;
}

TEST(SplitBraceFields, FieldsBetweenBraces) {
    struct Case {
        const wchar_t* text;
        std::vector<std::wstring> fields;
    } cases[] = {
        {L"{a}{b}", {L"a", L"b"}},
        {L"{1,螺栓,2}{2,垫圈,4}", {L"1,螺栓,2", L"2,垫圈,4"}},  // a balloon's item detail
        {L"{}", {L""}},
        {L"{a}b}", {L"a", L"a}b"}},  // a closing brace does not move the start
        {L"xab}", {L"ab"}},          // no opening brace: the first field starts after one character
        {L"}", {}},                  // a closing brace at the start is ignored
        {L"{a", {}},
        {L"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(fieldsOf(c.text), c.fields) << c.text;
}

TEST(SplitBraceFields, TheArrayIsClearedFirst) {
    CStringArray fields;
    fields.Add(L"stale");
    EXPECT_EQ(SplitBraceFields(L"{x}", fields), 1);
    EXPECT_EQ(fields[0], L"x");
}

TEST(ReverseArrays, OddAndEvenLengths) {
    CStringArray texts;
    for (const wchar_t* t : {L"a", L"b", L"c"}) texts.Add(t);
    ReverseStringArray(texts);
    EXPECT_EQ(texts[0], L"c");
    EXPECT_EQ(texts[1], L"b");
    EXPECT_EQ(texts[2], L"a");

    CUIntArray numbers;
    for (UINT n : {1u, 2u, 3u, 4u}) numbers.Add(n);
    ReverseUIntArray(numbers);
    EXPECT_EQ(numbers[0], 4u);
    EXPECT_EQ(numbers[3], 1u);

    AcGePoint3dArray points;
    for (int i = 0; i < 4; ++i) points.append(AcGePoint3d(i, 0, 0));
    ReversePointArray(points);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(points[i].x, 3 - i);
    AcGePoint3dArray empty;
    ReversePointArray(empty);
    EXPECT_TRUE(empty.isEmpty());
}

}  // namespace
