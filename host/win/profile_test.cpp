// Profile files: lookups, buffers, edits and encodings as the platform handles them.
#include "win/profile.h"

#include <gtest/gtest.h>

#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/last_error.h"
#include "win/test_folder.h"
#include "win/text_files.h"

namespace {

const wchar_t* kSample =
    L"; settings\r\n"
    L"[ZRV_System]\r\n"
    L"DblClickEnable = 1 \r\n"
    L"Empty=\r\n"
    L"Quoted=\"  spaced  \"\r\n"
    L"Single='x'\r\n"
    L"Half=\"open\r\n"
    L"Count=  42abc\r\n"
    L"Negative=-3\r\n"
    L"NoEquals\r\n"
    L"\r\n"
    L"[Publish]\r\n"
    L"MarkNameBorder=图样代号|图号\r\n";

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(winWriteTextFile(file(), kSample)); }
    std::wstring file() const { return dir.path(L"Settings.ini"); }
    std::wstring get(const wchar_t* section, const wchar_t* key, const wchar_t* def = L"<default>", DWORD size = 256) {
        std::wstring buffer(size, L'#');
        DWORD n = GetPrivateProfileStringW(section, key, def, buffer.data(), size, file().c_str());
        return buffer.substr(0, n);
    }
    std::wstring fileText() {
        std::wstring text;
        winReadTextFile(file(), text);
        return text;
    }
    TestFolder dir;
};

TEST_F(ProfileTest, ValuesAsThePlatformReturnsThem) {
    struct Case {
        const wchar_t* section;
        const wchar_t* key;
        std::wstring expected;
    };
    const Case cases[] = {
        {L"ZRV_System", L"DblClickEnable", L"1"},       // trimmed
        {L"zrv_system", L"dblclickenable", L"1"},       // case-blind names
        {L"ZRV_System", L"Empty", L""},                 // empty value, not the default
        {L"ZRV_System", L"Missing", L"<default>"},      // missing key
        {L"Nowhere", L"DblClickEnable", L"<default>"},  // missing section
        {L"ZRV_System", L"Quoted", L"  spaced  "},      // quotes stripped, inner blanks kept
        {L"ZRV_System", L"Single", L"x"},
        {L"ZRV_System", L"Half", L"\"open"},            // unmatched quote kept
        {L"ZRV_System", L"NoEquals", L"<default>"},
        {L"publish", L"MARKNAMEBORDER", L"图样代号|图号"},
        {L"settings", L"x", L"<default>"},              // comments are not sections
    };
    for (const auto& c : cases) EXPECT_EQ(get(c.section, c.key), c.expected) << c.section << L"/" << c.key;
    EXPECT_EQ(get(L"ZRV_System", L"Missing", nullptr), L"");
    EXPECT_EQ(get(L"ZRV_System", L"Missing", L"dflt   "), L"dflt");
}

TEST_F(ProfileTest, ReadsSeeTheFileAsItIsNowWhoeverChangedIt) {
    EXPECT_EQ(get(L"ZRV_System", L"Negative"), L"-3");
    // Rewritten behind the profile calls, to text of the same length, then removed.
    ASSERT_TRUE(winWriteTextFile(file(), L"[ZRV_System]\r\nNegative=-4\r\n"));
    EXPECT_EQ(get(L"ZRV_System", L"Negative"), L"-4");
    ASSERT_TRUE(winWriteTextFile(file(), L"[ZRV_System]\r\nNegative=-5\r\n"));
    EXPECT_EQ(get(L"ZRV_System", L"Negative"), L"-5");
    EXPECT_EQ(GetPrivateProfileIntW(L"ZRV_System", L"Negative", 0, file().c_str()), static_cast<UINT>(-5));
    ASSERT_TRUE(WritePrivateProfileStringW(L"ZRV_System", L"Negative", L"-6", file().c_str()));
    EXPECT_EQ(get(L"ZRV_System", L"Negative"), L"-6");
    ASSERT_TRUE(winDeleteFile(file()));
    EXPECT_EQ(get(L"ZRV_System", L"Negative"), L"<default>");
}

TEST_F(ProfileTest, ResultsAreCutToTheBuffer) {
    wchar_t buffer[5];
    EXPECT_EQ(GetPrivateProfileStringW(L"Publish", L"MarkNameBorder", L"", buffer, 5, file().c_str()), 4u);
    EXPECT_EQ(std::wstring(buffer), L"图样代号");
    EXPECT_EQ(GetPrivateProfileStringW(L"Publish", L"Missing", L"default", buffer, 5, file().c_str()), 4u);
    EXPECT_EQ(std::wstring(buffer), L"defa");

    // Lists: names each ended by NUL and a final NUL; cut lists end in two NULs and give
    // size-2.
    wchar_t list[64];
    DWORD n = GetPrivateProfileStringW(nullptr, nullptr, L"", list, 64, file().c_str());
    EXPECT_EQ(std::wstring(list, n + 1), std::wstring(L"ZRV_System\0Publish\0\0", 20));
    EXPECT_EQ(GetPrivateProfileSectionNamesW(list, 64, file().c_str()), 19u);
    EXPECT_EQ(GetPrivateProfileSectionNamesW(list, 8, file().c_str()), 6u);
    EXPECT_EQ(std::wstring(list, 8), std::wstring(L"ZRV_Sy\0\0", 8));

    n = GetPrivateProfileStringW(L"publish", nullptr, L"", list, 64, file().c_str());
    EXPECT_EQ(std::wstring(list, n), std::wstring(L"MarkNameBorder\0", 15));
    n = GetPrivateProfileSectionW(L"ZRV_SYSTEM", list, 64, file().c_str());
    EXPECT_EQ(std::wstring(list, 30), std::wstring(L"DblClickEnable=1\0Empty=\0Quoted", 30));
}

TEST_F(ProfileTest, IntegersTakeTheLeadingNumber) {
    struct Case {
        const wchar_t* key;
        INT def;
        UINT expected;
    };
    const Case cases[] = {
        {L"DblClickEnable", 7, 1}, {L"Count", 7, 42}, {L"Negative", 7, static_cast<UINT>(-3)},
        {L"Empty", 7, 7},          {L"Missing", -1, static_cast<UINT>(-1)}, {L"Single", 7, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(GetPrivateProfileIntW(L"zrv_system", c.key, c.def, file().c_str()), c.expected) << c.key;
}

TEST_F(ProfileTest, WritingReplacesAddsAndDeletesKeepingOtherLines) {
    ASSERT_TRUE(WritePrivateProfileStringW(L"zrv_system", L"DBLCLICKENABLE", L"0", file().c_str()));
    ASSERT_TRUE(WritePrivateProfileStringW(L"ZRV_System", L"Added", L"新值", file().c_str()));
    ASSERT_TRUE(WritePrivateProfileStringW(L"ZRV_System", L"Quoted", nullptr, file().c_str()));
    ASSERT_TRUE(WritePrivateProfileStringW(L"New", L"Left", L"10", file().c_str()));
    ASSERT_TRUE(WritePrivateProfileStringW(L"publish", nullptr, nullptr, file().c_str()));
    ASSERT_TRUE(WritePrivateProfileStringW(L"Absent", L"Key", nullptr, file().c_str()));
    EXPECT_EQ(fileText(),
              L"; settings\r\n"
              L"[ZRV_System]\r\n"
              L"DblClickEnable=0\r\n"
              L"Empty=\r\n"
              L"Single='x'\r\n"
              L"Half=\"open\r\n"
              L"Count=  42abc\r\n"
              L"Negative=-3\r\n"
              L"NoEquals\r\n"
              L"Added=新值\r\n"
              L"\r\n"
              L"[New]\r\n"
              L"Left=10\r\n");
    EXPECT_EQ(get(L"zrv_system", L"added"), L"新值");
}

TEST_F(ProfileTest, NewFilesAreCreatedInGbkAndMarkedFilesKeepTheirEncoding) {
    std::wstring fresh = dir.path(L"fresh.ini");
    ASSERT_TRUE(WritePrivateProfileStringW(L"图层转换", L"键", L"值", fresh.c_str()));
    std::string bytes;
    ASSERT_TRUE(winReadFileBytes(fresh, bytes));
    EXPECT_EQ(bytes, winWideToAnsi(L"[图层转换]\r\n键=值\r\n"));

    for (WinTextEncoding encoding : {WinTextEncoding::kUtf8Bom, WinTextEncoding::kUtf16LeBom}) {
        std::wstring marked = dir.path(L"marked.ini");
        ASSERT_TRUE(winWriteTextFile(marked, L"[节]\r\n名称=原值\r\n", encoding));
        wchar_t buffer[16];
        GetPrivateProfileStringW(L"节", L"名称", L"", buffer, 16, marked.c_str());
        EXPECT_EQ(std::wstring(buffer), L"原值");
        ASSERT_TRUE(WritePrivateProfileStringW(L"节", L"名称", L"新值", marked.c_str()));
        ASSERT_TRUE(winReadFileBytes(marked, bytes));
        EXPECT_EQ(bytes, winEncodeText(L"[节]\r\n名称=新值\r\n", encoding));
    }
}

TEST_F(ProfileTest, MissingFilesAndFolders) {
    std::wstring missing = dir.path(L"none.ini");
    wchar_t buffer[16];
    EXPECT_EQ(GetPrivateProfileStringW(L"A", L"B", L"dflt", buffer, 16, missing.c_str()), 4u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(GetPrivateProfileSectionNamesW(buffer, 16, missing.c_str()), 0u);
    EXPECT_EQ(buffer[0], L'\0');
    EXPECT_FALSE(WritePrivateProfileStringW(L"A", L"B", L"C", dir.path(L"no\\such\\folder.ini").c_str()));
    EXPECT_FALSE(WritePrivateProfileStringW(L"A", L"B", L"C", L"C:\\Windows\\x.ini"));
    // The file name goes through the case-blind boundary.
    EXPECT_EQ(GetPrivateProfileIntW(L"ZRV_System", L"Count", 0, dir.path(L"SETTINGS.INI").c_str()), 42u);
}

}  // namespace
