// Parsing and rewriting .cfg settings text.
#include "draftlib/cfg_text.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::wstring> keysOf(const CfgEntries& entries) {
    std::vector<std::wstring> keys;
    for (const CfgEntry& e : entries) keys.push_back(e.key);
    return keys;
}

using Texts = std::vector<std::wstring>;

}  // namespace

TEST(CfgText, ReadsTheFirstMatchingSectionUpToTheNextHeader) {
    std::string text =
        "top=1\r\n[Other]\r\na=0\r\n[LIST]\r\nCol2=b\r\nno equals\r\n\r\nCol1=a=b\nx = y \r\n[List]\r\nCol3=c\r\n";
    auto entries = readCfgSection(text, L"list");
    ASSERT_TRUE(entries);
    EXPECT_EQ(keysOf(*entries), (Texts{L"Col2", L"Col1", L"x "}));
    EXPECT_EQ((*entries)[1].value, L"a=b");  // only the first "=" splits
    EXPECT_EQ((*entries)[2].value, L" y ");  // nothing is trimmed
    EXPECT_EQ(cfgIndexedValues(*entries, L"Col"), (Texts{L"b", L"a=b"}));  // line order

    EXPECT_FALSE(readCfgSection("[List ]\r\nCol1=a\r\n", L"List"));  // a trailing blank does not match
    EXPECT_FALSE(readCfgSection("", L"List"));
    auto empty = readCfgSection("[List]", L"List");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST(CfgText, IndexedKeysOfReaderAndRewriter) {
    CfgEntries entries = {{L"Col1", L"a"}, {L"col12", L"b"}, {L"Col0", L"c"}, {L"Colx", L"d"},
                          {L"Col", L"e"},  {L"Col12", L"f"}};
    EXPECT_EQ(cfgIndexedValues(entries, L"Col"), (Texts{L"a", L"f"}));
    struct Case {
        const wchar_t* key;
        bool indexed;
    };
    const Case cases[] = {{L"Col1", true}, {L"col12", true}, {L"Col0", true}, {L"Colx", false}, {L"Col", false},
                          {L"CO", false}};
    for (const Case& c : cases) EXPECT_EQ(isCfgIndexedKey(c.key, L"Col"), c.indexed) << c.key;
}

TEST(CfgText, RewriteKeepsTheNextSectionAfterOneEmptyLine) {
    std::string text = "; head\r\n[A]\r\nk=1\r\n\r\n; note\r\nj=2\r\n\r\n\r\n[B]\r\nb=1\r\n";
    auto out = rewriteCfgSection(text, L"a", [](const CfgEntries& old) {
        CfgEntries next = old;
        next.push_back({L"n", L"3"});
        next.push_back({L"", L"dropped"});
        return next;
    });
    ASSERT_TRUE(out);
    EXPECT_EQ(*out, "; head\r\n[A]\r\nk=1\r\nj=2\r\nn=3\r\n\r\n[B]\r\nb=1\r\n");

    // An empty section followed by another.
    out = rewriteCfgSection("[A]\r\n[B]\r\nb=1", L"A", [](const CfgEntries&) { return CfgEntries{}; });
    ASSERT_TRUE(out);
    EXPECT_EQ(*out, "[A]\r\n\r\n[B]\r\nb=1");

    // A section at the end, its header without a line end.
    out = rewriteCfgSection("x=1\n[A]", L"A", [](const CfgEntries&) { return CfgEntries{{L"k", L"v"}}; });
    ASSERT_TRUE(out);
    EXPECT_EQ(*out, "x=1\n[A]\r\nk=v\r\n");

    EXPECT_FALSE(rewriteCfgSection("[B]\r\n", L"A", [](const CfgEntries& e) { return e; }));
}

TEST(CfgText, LongLinesAreReadInPieces) {
    std::string text = "[S]\r\n" + std::string(1023, 'k') + "=v\r\nz=1\r\n";
    auto entries = readCfgSection(text, L"S");
    ASSERT_TRUE(entries);
    // The first piece has no "="; the second is "=v", an entry with an empty key.
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[0].key, L"");
    EXPECT_EQ((*entries)[0].value, L"v");
}

TEST(CfgText, TextsAreGbk) {
    std::string text = "[\xC9\xE8\xD6\xC3]\r\n\xC3\xFB=\xD6\xB5\r\n";  // [设置] 名=值
    auto entries = readCfgSection(text, L"设置");
    ASSERT_TRUE(entries);
    EXPECT_EQ((*entries)[0].key, L"名");
    EXPECT_EQ(formatCfgEntries(*entries), "\xC3\xFB=\xD6\xB5\r\n");
}
