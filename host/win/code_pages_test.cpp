// Code pages: GBK round trips of Chinese text, UTF-8, and the platform's buffer rules.
#include "win/code_pages.h"

#include <gtest/gtest.h>

#include "win/last_error.h"
#include "win/test_folder.h"
#include "win/text_files.h"

namespace {

const std::wstring kChinese = L"粗实线层 细实线层 图样代号 ZRV提示 ①±°Φ";
const std::string kChineseGbkPrefix = "\xB4\xD6\xCA\xB5\xCF\xDF\xB2\xE3";  // 粗实线层

TEST(CodePages, GbkRoundTripOfChineseText) {
    std::string gbk = winWideToAnsi(kChinese);
    EXPECT_EQ(gbk.substr(0, 8), kChineseGbkPrefix);
    EXPECT_EQ(winAnsiToWide(gbk), kChinese);
    EXPECT_EQ(winUtf8ToWide(winWideToUtf8(kChinese)), kChinese);
    EXPECT_EQ(winWideToUtf8(L"中"), "\xE4\xB8\xAD");
}

TEST(CodePages, PlatformCallsMeasureThenConvert) {
    // NUL-terminated input: the count includes the NUL.
    int needed = MultiByteToWideChar(CP_ACP, 0, kChineseGbkPrefix.c_str(), -1, nullptr, 0);
    EXPECT_EQ(needed, 5);
    wchar_t wide[8];
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, kChineseGbkPrefix.c_str(), -1, wide, 8), 5);
    EXPECT_EQ(std::wstring(wide), L"粗实线层");
    // Explicit length: no NUL counted or written.
    EXPECT_EQ(MultiByteToWideChar(936, 0, kChineseGbkPrefix.data(), 4, wide, 8), 2);
    // Too small a buffer fails.
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, kChineseGbkPrefix.c_str(), -1, wide, 4), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));

    char narrow[16];
    int bytes = WideCharToMultiByte(CP_ACP, 0, L"粗实线层", -1, nullptr, 0, nullptr, nullptr);
    EXPECT_EQ(bytes, 9);
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"粗实线层", -1, narrow, 16, nullptr, nullptr), 9);
    EXPECT_EQ(std::string(narrow), kChineseGbkPrefix);
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"粗", 1, narrow, 16, nullptr, nullptr), 3);
}

TEST(CodePages, BadInputIsReplacedOrRefused) {
    // A lead byte with a bad trail byte.
    const char bad[] = "A\x81\x20" "B";
    EXPECT_EQ(winAnsiToWide(bad), std::wstring(L"A\xFFFD B"));
    wchar_t wide[8];
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bad, -1, wide, 8), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));

    // A character GBK lacks becomes the default character.
    char narrow[8];
    BOOL usedDefault = FALSE;
    int n = WideCharToMultiByte(CP_ACP, 0, L"a\x0E01" L"b", 3, narrow, 8, nullptr, &usedDefault);
    EXPECT_EQ(std::string(narrow, n), "a?b");
    EXPECT_TRUE(usedDefault);
    EXPECT_EQ(MultiByteToWideChar(12345, 0, "x", 1, wide, 8), 0);  // unknown code page
}

// UTF-8 sequences of code points beyond Unicode (or of surrogates) decode to U+FFFD, and
// such code points in wide text are written as U+FFFD: what goes out is valid UTF-8.
TEST(CodePages, CodePointsBeyondUnicodeBecomeTheReplacementCharacter) {
    struct Case {
        const char* utf8;
        std::wstring wide;
    } decoded[] = {
        {"a\xF4\x90\x80\x80z", L"a\xFFFDz"},  // U+110000
        {"\xF7\xBF\xBF\xBF", L"\xFFFD"},      // U+1FFFFF
        {"\xF4\x8F\xBF\xBF", std::wstring(1, static_cast<wchar_t>(0x10FFFF))},
    };
    for (const Case& c : decoded) EXPECT_EQ(winUtf8ToWide(c.utf8), c.wide) << c.utf8;
    wchar_t wide[4];
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "\xF4\x90\x80\x80", 4, wide, 4), 0);

    const std::wstring beyond = {L'a', static_cast<wchar_t>(0x110000), static_cast<wchar_t>(0xD800), L'z'};
    EXPECT_EQ(winWideToUtf8(beyond), "a\xEF\xBF\xBD\xEF\xBF\xBDz");
}

TEST(TextFiles, ReadsGbkAndByteOrderMarkedFilesAndWritesGbk) {
    TestFolder dir;
    struct Case {
        const char* name;
        std::string bytes;
        WinTextEncoding encoding;
    };
    const Case cases[] = {
        {"gbk.txt", winWideToAnsi(kChinese), WinTextEncoding::kAnsi},
        {"utf8.txt", "\xEF\xBB\xBF" + winWideToUtf8(kChinese), WinTextEncoding::kUtf8Bom},
        {"utf16.txt", winEncodeText(kChinese, WinTextEncoding::kUtf16LeBom), WinTextEncoding::kUtf16LeBom},
    };
    for (const auto& c : cases) {
        std::wstring path = dir.path(winUtf8ToWide(c.name));
        ASSERT_TRUE(winWriteFileBytes(path, c.bytes));
        std::wstring text;
        WinTextEncoding found{};
        ASSERT_TRUE(winReadTextFile(path, text, &found)) << c.name;
        EXPECT_EQ(text, kChinese) << c.name;
        EXPECT_EQ(found, c.encoding) << c.name;
    }
    EXPECT_EQ(cases[2].bytes.substr(0, 4), std::string("\xFF\xFE\x97\x7C", 4));  // BOM, then 粗 (U+7C97)

    ASSERT_TRUE(winWriteTextFile(dir.path(L"out.txt"), L"第一行\r\n第二行\n"));
    std::string bytes;
    ASSERT_TRUE(winReadFileBytes(dir.path(L"OUT.TXT"), bytes));
    EXPECT_EQ(bytes, winWideToAnsi(L"第一行\r\n第二行\n"));
    std::vector<std::wstring> lines;
    ASSERT_TRUE(winReadTextLines(dir.path(L"out.txt"), lines));
    EXPECT_EQ(lines, (std::vector<std::wstring>{L"第一行", L"第二行"}));
    ASSERT_TRUE(winAppendTextFile(dir.path(L"out.txt"), L"三"));
    ASSERT_TRUE(winReadTextLines(dir.path(L"out.txt"), lines));
    EXPECT_EQ(lines.back(), L"三");
}

}  // namespace
