// Item groups, detail pairs and field names as balloons and rows store them, and the
// texts refused because they would break those formats.
#include "partlist/model/detail_text.h"

#include <gtest/gtest.h>

#include <random>

#include "draftlib/string_split.h"

namespace {

TEST(DetailTextTest, GroupsSplitIntoSixFields) {
    const struct {
        const wchar_t* group;
        const wchar_t* fields[kItemFieldCount];
    } cases[] = {
        {L"5", {L"5", L"0", L"", L"", L"", L""}},
        {L"5|1", {L"5", L"1", L"", L"", L"", L""}},
        {L"5||", {L"5", L"", L"", L"", L"", L""}},  // two "|": the number and two empty fields
        {L"1|0|a|b|c|d|seventh", {L"1", L"0", L"a", L"b", L"c", L"d"}},
        {L"", {L"", L"0", L"", L"", L"", L""}},
    };
    for (const auto& c : cases) {
        CString fields[kItemFieldCount];
        SplitItemGroup(c.group, fields);
        for (int i = 0; i < kItemFieldCount; ++i) {
            EXPECT_EQ(fields[i], c.fields[i]) << CString(c.group).GetString() << " field " << i;
        }
    }
    const CString six[kItemFieldCount] = {L"3", L"0", L"A", L"", L"[名称]=轴", L""};
    EXPECT_EQ(JoinItemGroup(six), L"{3|0|A||[名称]=轴|}");
}

TEST(DetailTextTest, DetailValuesAreFoundWithOrWithoutBrackets) {
    const CString detail = L"[数量]=2@@[名称]=NULL@@代号=A1@@=nokey@@novalue";
    const struct {
        const wchar_t* key;
        bool found;
        const wchar_t* value;
    } cases[] = {
        {L"数量", true, L"2"},      {L"[名称]", true, L""},  {L"名称", true, L""},
        {L"[代号]", true, L"A1"},   {L"代号", true, L"A1"},  {L"novalue", false, L""},
        {L"", false, L""},          {L"材料", false, L""},
    };
    for (const auto& c : cases) {
        CString value = L"stale";
        EXPECT_EQ(FindDetailValue(detail, c.key, value), c.found) << CString(c.key).GetString();
        EXPECT_EQ(value, c.value) << CString(c.key).GetString();
    }
    // A detail that begins with "@@" is one pair, its key beginning with "@@".
    CString value;
    EXPECT_TRUE(FindDetailValue(L"@@a=1@@b=2", L"@@a", value));
    EXPECT_EQ(value, L"1@@b=2");
}

// The pairs cut by SplitStringBy and each key compared as CompareNoCase compares it, with
// and without brackets: the reading FindDetailValue must match on any detail.
bool FindBySplitting(const CString& detail, const CString& key, CString& value) {
    value.Empty();
    CStringArray pairs;
    SplitStringBy(detail, L"@@", pairs);
    for (int i = 0; i < pairs.GetSize(); ++i) {
        const int equals = pairs[i].Find(L'=');
        if (equals <= 0) continue;
        const CString stored = pairs[i].Left(equals);
        if (stored.CompareNoCase(key) != 0 && stored.CompareNoCase(L"[" + key + L"]") != 0 &&
            key.CompareNoCase(L"[" + stored + L"]") != 0)
            continue;
        value = pairs[i].Mid(equals + 1);
        if (value.CompareNoCase(L"NULL") == 0) value.Empty();
        return true;
    }
    return false;
}

TEST(DetailTextTest, TheValueFoundIsThatOfTheSplitPairs) {
    std::mt19937 random(69);
    const wchar_t pieces[][5] = {L"a", L"A", L"[", L"]", L"=", L"@", L"@@", L"null", L"NULL", L"名", L"[a]", L""};
    auto text = [&](int most) {
        CString out;
        const int count = std::uniform_int_distribution<int>(0, most)(random);
        for (int i = 0; i < count; ++i) out += pieces[std::uniform_int_distribution<int>(0, 11)(random)];
        return out;
    };
    for (int round = 0; round < 20000; ++round) {
        const CString detail = text(12);
        const CString key = text(3);
        CString expected = L"x", got = L"y";
        const bool expectedFound = FindBySplitting(detail, key, expected);
        EXPECT_EQ(FindDetailValue(detail, key, got), expectedFound) << detail.GetString() << " / " << key.GetString();
        EXPECT_EQ(got, expected) << detail.GetString() << " / " << key.GetString();
    }
}

TEST(DetailTextTest, TextsThatWouldBreakTheFormatsAreRefused) {
    EXPECT_TRUE(IsStorableField(L"M10x20 螺栓"));
    for (const wchar_t* bad : {L"a|b", L"{x", L"y}"}) {
        EXPECT_FALSE(IsStorableField(bad)) << bad;
        EXPECT_FALSE(IsStorableDetailKey(bad)) << bad;
        EXPECT_FALSE(IsStorableDetailValue(bad)) << bad;
    }
    EXPECT_FALSE(IsStorableDetailKey(L"a=b"));
    EXPECT_TRUE(IsStorableDetailValue(L"a=b"));
    EXPECT_FALSE(IsStorableDetailValue(L"a@@b"));
}

// Names folded once match exactly as FieldNameMatches matches them: a table of the cases
// that tell them apart, then names drawn from letters of both cases (ASCII and not, as
// the locale folds them), brackets and a Chinese character, in both orders.
TEST(DetailTextTest, FoldedNamesMatchAsTheNamesDo) {
    const struct {
        const wchar_t* stored;
        const wchar_t* wanted;
        bool matches;
    } cases[] = {
        {L"名称", L"名称", true},   {L"[名称]", L"名称", true}, {L"名称", L"[名称]", true},
        {L"名称", L"数量", false},  {L"Name", L"nAME", true},   {L"[NAME]", L"name", true},
        {L"[A]", L"a", true},       {L"[[a]]", L"a", false},    {L"[a]", L"[A]", true},
        {L"[名称", L"名称", false}, {L"", L"", true},           {L"[]", L"", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FieldNameMatches(std::wstring_view(c.stored), std::wstring_view(c.wanted)), c.matches)
            << CString(c.stored).GetString() << " / " << CString(c.wanted).GetString();
        EXPECT_EQ(FoldedFieldNamesMatch(FoldedFieldName(c.stored), FoldedFieldName(c.wanted)), c.matches)
            << CString(c.stored).GetString() << " / " << CString(c.wanted).GetString();
    }
    std::mt19937 random(20261229);
    const std::wstring letters = L"aAbBäÄ[]名";
    auto draw = [&] {
        std::wstring name(random() % 5, L' ');
        for (wchar_t& ch : name) ch = letters[random() % letters.size()];
        return name;
    };
    for (int i = 0; i < 20000; ++i) {
        const std::wstring a = draw(), b = draw();
        ASSERT_EQ(FoldedFieldNamesMatch(FoldedFieldName(a), FoldedFieldName(b)), FieldNameMatches(a, b))
            << CString(a.c_str()).GetString() << " / " << CString(b.c_str()).GetString();
    }
}

}  // namespace
