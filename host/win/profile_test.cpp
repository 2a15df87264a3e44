// Profile files: lookups, buffers, edits and encodings as the platform handles them.
#include "win/profile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/last_error.h"
#include "win/test_folder.h"
#include "win/text_files.h"

namespace {

// A field of /proc/self/status in kilobytes ("VmRSS", "VmHWM"); -1 when it cannot be read.
long statusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    // The field name must start the line and be followed by a colon. The conversion skips the
    // blanks after the colon and stops at the unit, so "VmRSS:   1234 kB" gives 1234.
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

// Starts a new peak of the process's resident memory; false where the system cannot.
bool resetPeakMemory() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    // Sends the text out now, so that a refused write already shows in the stream's state when it
    // is returned.
    clear.flush();
    return static_cast<bool>(clear);
}

// Several tests repeat this text in their expectations: the order of sections and keys, the blanks
// around values and the blank line before the second section all matter. A change here has to be
// carried into the list, integer and writing tests.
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

// The test framework makes a new fixture object for each test, so SetUp writes the sample again
// and the edits of one test do not reach the next.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(winWriteTextFile(file(), kSample)); }
    std::wstring file() const { return dir.path(L"Settings.ini"); }
    // size counts the closing NUL, so a size of 8 gives at most 7 characters. The result is cut by
    // the returned count and the buffer starts out full of '#', so a count that is too large shows
    // up in the comparison.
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

// A key read from a file with a 20 MB line takes memory in proportion to the file: its
// bytes (twice while a read compares them with those kept to see whether the file
// changed) and its text, four bytes a character; no copy of the line for each place it
// is kept or handed on.
TEST_F(ProfileTest, ReadingALongLineTakesMemoryInProportionToTheFile) {
    const size_t lineLength = 20'000'000;
    {
        // Appends to the sample in binary mode, so the line ends are written exactly as given.
        std::ofstream out(winNativePath(file()), std::ios::binary | std::ios::app);
        out << "[Long]\r\nline=" << std::string(lineLength, 'x') << "\r\nafter=1\r\n";
    }
    const long before = statusKilobytes("VmRSS");
    // The peak is restarted before the first read, so that the parsing of the long line falls
    // within the measured stretch. Where the figures are not available the test is skipped rather
    // than failed.
    if (before < 0 || !resetPeakMemory()) GTEST_SKIP() << "no peak memory to read here";
    // This key stands behind the long line, so finding it means getting past all 20 million
    // characters.
    EXPECT_EQ(get(L"Long", L"after"), L"1");
    // A buffer of 8 takes seven characters and the NUL, however long the value is.
    EXPECT_EQ(get(L"Long", L"line", L"", 8), L"xxxxxxx");
    const double grownBytes = (statusKilobytes("VmHWM") - before) * 1024.0;
    // Two copies of the bytes and one text of four bytes a character make 6 bytes a character,
    // about 120 MB, under the limit of 160 MB. One more wide copy of the line would make 10 bytes
    // a character, or 200 MB, and fail.
    EXPECT_LT(grownBytes, 8.0 * lineLength) << "the peak grew by " << grownBytes / 1e6 << " MB";
}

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
    // A null default counts as an empty text.
    EXPECT_EQ(get(L"ZRV_System", L"Missing", nullptr), L"");
    // Blanks at the end of the default are dropped before it is returned.
    EXPECT_EQ(get(L"ZRV_System", L"Missing", L"dflt   "), L"dflt");
}

TEST_F(ProfileTest, ReadsSeeTheFileAsItIsNowWhoeverChangedIt) {
    // Reads once first, so that anything the profile calls keep of the file is in place before it
    // changes behind them.
    EXPECT_EQ(get(L"ZRV_System", L"Negative"), L"-3");
    // Rewritten behind the profile calls, to text of the same length, then removed.
    ASSERT_TRUE(winWriteTextFile(file(), L"[ZRV_System]\r\nNegative=-4\r\n"));
    EXPECT_EQ(get(L"ZRV_System", L"Negative"), L"-4");
    // This text is exactly as long as the one before it, so the size of the file does not give the
    // change away.
    ASSERT_TRUE(winWriteTextFile(file(), L"[ZRV_System]\r\nNegative=-5\r\n"));
    EXPECT_EQ(get(L"ZRV_System", L"Negative"), L"-5");
    // The function returns an unsigned number, so -5 arrives as 4294967291 and the expectation
    // needs the same conversion.
    EXPECT_EQ(GetPrivateProfileIntW(L"ZRV_System", L"Negative", 0, file().c_str()), static_cast<UINT>(-5));
    ASSERT_TRUE(WritePrivateProfileStringW(L"ZRV_System", L"Negative", L"-6", file().c_str()));
    EXPECT_EQ(get(L"ZRV_System", L"Negative"), L"-6");
    ASSERT_TRUE(winDeleteFile(file()));
    EXPECT_EQ(get(L"ZRV_System", L"Negative"), L"<default>");
}

TEST_F(ProfileTest, ResultsAreCutToTheBuffer) {
    // Room for four characters and the NUL, so both cut results below report 4. The default text
    // is cut in the same way as a value from the file.
    wchar_t buffer[5];
    EXPECT_EQ(GetPrivateProfileStringW(L"Publish", L"MarkNameBorder", L"", buffer, 5, file().c_str()), 4u);
    EXPECT_EQ(std::wstring(buffer), L"图样代号");
    EXPECT_EQ(GetPrivateProfileStringW(L"Publish", L"Missing", L"default", buffer, 5, file().c_str()), 4u);
    EXPECT_EQ(std::wstring(buffer), L"defa");

    // Lists: names each ended by NUL and a final NUL; cut lists end in two NULs and give
    // size-2.
    wchar_t list[64];
    DWORD n = GetPrivateProfileStringW(nullptr, nullptr, L"", list, 64, file().c_str());
    // The returned count leaves out the final NUL, so n + 1 characters are compared to cover it:
    // 11 for the first name with its NUL, 8 for the second and 1 for the end, 20 in all. The
    // explicit length is needed because a string made from the literal alone would stop at its
    // first NUL.
    EXPECT_EQ(std::wstring(list, n + 1), std::wstring(L"ZRV_System\0Publish\0\0", 20));
    EXPECT_EQ(GetPrivateProfileSectionNamesW(list, 64, file().c_str()), 19u);
    // Of the 8 places two go to the closing NULs, which leaves the 6 characters of "ZRV_Sy".
    EXPECT_EQ(GetPrivateProfileSectionNamesW(list, 8, file().c_str()), 6u);
    EXPECT_EQ(std::wstring(list, 8), std::wstring(L"ZRV_Sy\0\0", 8));

    n = GetPrivateProfileStringW(L"publish", nullptr, L"", list, 64, file().c_str());
    EXPECT_EQ(std::wstring(list, n), std::wstring(L"MarkNameBorder\0", 15));
    n = GetPrivateProfileSectionW(L"ZRV_SYSTEM", list, 64, file().c_str());
    // Compares the first 30 characters: 17 for the first entry with its NUL, 7 for the second and
    // 6 for the name of the third. The blanks around '=' in the file are gone from the first
    // entry.
    EXPECT_EQ(std::wstring(list, 30), std::wstring(L"DblClickEnable=1\0Empty=\0Quoted", 30));
}

TEST_F(ProfileTest, IntegersTakeTheLeadingNumber) {
    struct Case {
        const wchar_t* key;
        INT def;
        UINT expected;
    };
    // Digits count up to the first other character, so "42abc" is 42. The default stands in for a
    // missing key and for an empty value, but a value that starts with no number gives 0, as
    // Single shows. Negative numbers are expected in their unsigned form.
    const Case cases[] = {
        {L"DblClickEnable", 7, 1}, {L"Count", 7, 42}, {L"Negative", 7, static_cast<UINT>(-3)},
        {L"Empty", 7, 7},          {L"Missing", -1, static_cast<UINT>(-1)}, {L"Single", 7, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(GetPrivateProfileIntW(L"zrv_system", c.key, c.def, file().c_str()), c.expected) << c.key;
}

TEST_F(ProfileTest, WritingReplacesAddsAndDeletesKeepingOtherLines) {
    // Found regardless of case. The line is written anew with the file's own spelling of the key
    // and without the blanks around '='.
    ASSERT_TRUE(WritePrivateProfileStringW(L"zrv_system", L"DBLCLICKENABLE", L"0", file().c_str()));
    ASSERT_TRUE(WritePrivateProfileStringW(L"ZRV_System", L"Added", L"新值", file().c_str()));
    // A null value deletes the key.
    ASSERT_TRUE(WritePrivateProfileStringW(L"ZRV_System", L"Quoted", nullptr, file().c_str()));
    ASSERT_TRUE(WritePrivateProfileStringW(L"New", L"Left", L"10", file().c_str()));
    // A null key deletes the whole section.
    ASSERT_TRUE(WritePrivateProfileStringW(L"publish", nullptr, nullptr, file().c_str()));
    // Deleting from a section that does not exist still succeeds and adds nothing to the file.
    ASSERT_TRUE(WritePrivateProfileStringW(L"Absent", L"Key", nullptr, file().c_str()));
    // The added key stands before the blank line, because it follows the section's last key. That
    // blank line belongs to the first section, so it outlives the removal of Publish and ends up
    // above the new section. The untouched Count line still has its inner blanks.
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
    // Compares bytes rather than text, so that the encoding of the new file is checked too.
    EXPECT_EQ(bytes, winWideToAnsi(L"[图层转换]\r\n键=值\r\n"));

    // Both passes use the same file name, so the second also checks that the encoding is taken
    // from the file as it now is, not from the pass before.
    for (WinTextEncoding encoding : {WinTextEncoding::kUtf8Bom, WinTextEncoding::kUtf16LeBom}) {
        std::wstring marked = dir.path(L"marked.ini");
        ASSERT_TRUE(winWriteTextFile(marked, L"[节]\r\n名称=原值\r\n", encoding));
        wchar_t buffer[16];
        GetPrivateProfileStringW(L"节", L"名称", L"", buffer, 16, marked.c_str());
        EXPECT_EQ(std::wstring(buffer), L"原值");
        ASSERT_TRUE(WritePrivateProfileStringW(L"节", L"名称", L"新值", marked.c_str()));
        ASSERT_TRUE(winReadFileBytes(marked, bytes));
        // Only the value may differ from the file written above; the mark at the start has to
        // survive the edit.
        EXPECT_EQ(bytes, winEncodeText(L"[节]\r\n名称=新值\r\n", encoding));
    }
}

TEST_F(ProfileTest, MissingFilesAndFolders) {
    std::wstring missing = dir.path(L"none.ini");
    wchar_t buffer[16];
    EXPECT_EQ(GetPrivateProfileStringW(L"A", L"B", L"dflt", buffer, 16, missing.c_str()), 4u);
    // Has to follow the call directly, as another call could set a different error. The default is
    // returned even though the file is missing, so the error is what tells the two cases apart.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(GetPrivateProfileSectionNamesW(buffer, 16, missing.c_str()), 0u);
    // The list is empty but still ended, so a caller who ignores the count reads no leftover text.
    EXPECT_EQ(buffer[0], L'\0');
    // Writing creates a missing file, but not the folders leading to it.
    EXPECT_FALSE(WritePrivateProfileStringW(L"A", L"B", L"C", dir.path(L"no\\such\\folder.ini").c_str()));
    EXPECT_FALSE(WritePrivateProfileStringW(L"A", L"B", L"C", L"C:\\Windows\\x.ini"));
    // The file name goes through the case-blind boundary.
    EXPECT_EQ(GetPrivateProfileIntW(L"ZRV_System", L"Count", 0, dir.path(L"SETTINGS.INI").c_str()), 42u);
}

// Calls on one file in a row, with the file changed or removed behind the profile calls
// in between: every call sees the file as the last writer, whoever it was, left it, and
// the file holds exactly the edits made to it.
TEST_F(ProfileTest, CallsInARowSeeEveryEarlierChange) {
    enum class Op { kWrite, kRead, kOutside, kRemoveFile };
    // The defaults let a step name only what its operation uses; removing the file needs nothing
    // but the operation. For a write, a null text deletes the key and a null key deletes the
    // section.
    struct Step {
        Op op;
        const wchar_t* section = nullptr;
        const wchar_t* key = nullptr;
        const wchar_t* text = nullptr;  // value written (NULL deletes), read, or file text
        WinTextEncoding encoding = WinTextEncoding::kAnsi;  // of an outside write
    };
    struct Scenario {
        const char* name;
        const wchar_t* initial;
        WinTextEncoding initialEncoding;
        std::vector<Step> steps;
        const wchar_t* expected;  // the file's text at the end
        WinTextEncoding expectedEncoding;
    };
    using E = WinTextEncoding;
    // In the scenario with duplicates, m reads as missing because the search stays in the first
    // [A]. Writing K replaces k=1 with k=5, deleting k then uncovers k=2, and writing m adds m=6
    // to the first section while m=4 in the second stays. In the scenario with a line break, the
    // value "a\nb=2" becomes two lines of the file, so k reads back as "a" and b is a key of its
    // own. Replacing k later leaves that b in place.
    const Scenario scenarios[] = {
        {"own writes",
         L"[A]\r\nx=1\r\n", E::kAnsi,
         {{Op::kWrite, L"A", L"y", L"2"}, {Op::kRead, L"a", L"Y", L"2"}, {Op::kWrite, L"A", L"x", L"3"},
          {Op::kRead, L"A", L"x", L"3"}, {Op::kWrite, L"A", L"y", nullptr}, {Op::kRead, L"A", L"y", L"<default>"},
          {Op::kWrite, L"B", L"z", L"4"}},
         L"[A]\r\nx=3\r\n[B]\r\nz=4\r\n", E::kAnsi},
        {"outside rewrite of the same length between writes",
         L"[A]\r\nx=1\r\n", E::kAnsi,
         {{Op::kWrite, L"A", L"y", L"2"}, {Op::kOutside, nullptr, nullptr, L"[A]\r\nx=9\r\ny=8\r\n"},
          {Op::kWrite, L"A", L"z", L"3"}, {Op::kRead, L"A", L"x", L"9"}, {Op::kRead, L"A", L"y", L"8"}},
         L"[A]\r\nx=9\r\ny=8\r\nz=3\r\n", E::kAnsi},
        {"file removed between writes",
         L"[A]\r\nx=1\r\n", E::kAnsi,
         {{Op::kWrite, L"A", L"y", L"2"}, {Op::kRemoveFile}, {Op::kRead, L"A", L"x", L"<default>"},
          {Op::kWrite, L"A", L"z", L"3"}},
         L"[A]\r\nz=3\r\n", E::kAnsi},
        {"missing section and key",
         L"; c\r\n[A]\r\nx=1\r\n", E::kAnsi,
         {{Op::kRead, L"B", L"q", L"<default>"}, {Op::kWrite, L"B", L"q", nullptr}, {Op::kWrite, L"C", nullptr, nullptr},
          {Op::kWrite, L"A", L"q", nullptr}, {Op::kWrite, L"B", L"q", L"v"}, {Op::kRead, L"b", L"Q", L"v"}},
         L"; c\r\n[A]\r\nx=1\r\n[B]\r\nq=v\r\n", E::kAnsi},
        {"duplicate keys and sections",
         L"[A]\r\nk=1\r\nk=2\r\n[a]\r\nk=3\r\nm=4\r\n", E::kAnsi,
         {{Op::kRead, L"A", L"k", L"1"}, {Op::kRead, L"A", L"m", L"<default>"}, {Op::kWrite, L"A", L"K", L"5"},
          {Op::kRead, L"A", L"k", L"5"}, {Op::kWrite, L"A", L"k", nullptr}, {Op::kRead, L"A", L"k", L"2"},
          {Op::kWrite, L"a", L"m", L"6"}},
         L"[A]\r\nk=2\r\nm=6\r\n[a]\r\nk=3\r\nm=4\r\n", E::kAnsi},
        {"duplicate section removed, the next one found",
         L"[A]\r\nk=1\r\n[a]\r\nk=3\r\n", E::kAnsi,
         {{Op::kWrite, L"A", nullptr, nullptr}, {Op::kRead, L"A", L"k", L"3"}, {Op::kWrite, L"A", L"k", L"7"}},
         L"[a]\r\nk=7\r\n", E::kAnsi},
        {"GBK text, rewritten outside to other characters of the same length",
         L"[图层]\r\n名称=粗实线\r\n", E::kAnsi,
         {{Op::kRead, L"图层", L"名称", L"粗实线"}, {Op::kOutside, nullptr, nullptr, L"[图层]\r\n名称=细实线\r\n"},
          {Op::kRead, L"图层", L"名称", L"细实线"}, {Op::kWrite, L"图层", L"线宽", L"０.５毫米"},
          {Op::kRead, L"图层", L"线宽", L"０.５毫米"}},
         L"[图层]\r\n名称=细实线\r\n线宽=０.５毫米\r\n", E::kAnsi},
        {"comments, blank lines and spelling kept",
         L"; 设置\r\n\r\n[A]\r\n; note\r\n  Key = 1 \r\n\r\n[B]\r\n", E::kAnsi,
         {{Op::kWrite, L"a", L"key", L"2"}, {Op::kWrite, L"b", L"n", L"3"}, {Op::kWrite, L"A", L"o", L"4"}},
         L"; 设置\r\n\r\n[A]\r\n; note\r\nKey=2\r\no=4\r\n\r\n[B]\r\nn=3\r\n", E::kAnsi},
        {"values that read back otherwise: a line break, a character GBK lacks",
         L"[A]\r\n", E::kAnsi,
         {{Op::kWrite, L"A", L"k", L"a\nb=2"}, {Op::kRead, L"A", L"k", L"a"}, {Op::kRead, L"A", L"b", L"2"},
          {Op::kWrite, L"A", L"e", L"x😀"}, {Op::kRead, L"A", L"e", L"x?"}, {Op::kWrite, L"A", L"k", L"3"}},
         L"[A]\r\nk=3\r\nb=2\r\ne=x😀\r\n", E::kAnsi},
        {"encoding kept, and taken anew from an outside rewrite",
         L"[节]\r\n名=1\r\n", E::kUtf16LeBom,
         {{Op::kWrite, L"节", L"名", L"2"}, {Op::kWrite, L"节", L"新", L"3"},
          {Op::kOutside, nullptr, nullptr, L"[节]\r\n名=5\r\n", E::kUtf8Bom}, {Op::kWrite, L"节", L"新", L"4"}},
         L"[节]\r\n名=5\r\n新=4\r\n", E::kUtf8Bom},
    };
    for (const auto& scenario : scenarios) {
        // Adds the scenario's name to each failure message, since all scenarios share the same
        // checks.
        SCOPED_TRACE(scenario.name);
        // All scenarios use one path, so this write is itself a change behind the profile calls
        // from the second scenario on.
        ASSERT_TRUE(winWriteTextFile(file(), scenario.initial, scenario.initialEncoding));
        for (const auto& step : scenario.steps) {
            switch (step.op) {
            case Op::kWrite:
                // Deletions of absent keys and sections are among these steps and are expected to
                // succeed as well.
                EXPECT_TRUE(WritePrivateProfileStringW(step.section, step.key, step.text, file().c_str()));
                break;
            case Op::kRead: EXPECT_EQ(get(step.section, step.key), step.text) << step.section << L"/" << step.key; break;
            // A failure here ends the test, unlike one in a profile call, because the steps after
            // it rely on the new file text.
            case Op::kOutside: ASSERT_TRUE(winWriteTextFile(file(), step.text, step.encoding)); break;
            case Op::kRemoveFile: ASSERT_TRUE(winDeleteFile(file())); break;
            }
        }
        std::string bytes;
        ASSERT_TRUE(winReadFileBytes(file(), bytes));
        // The expected text goes through the same encoding as the file, so a character that the
        // encoding lacks is compared in its replaced form. Comparing bytes also covers the mark at
        // the start and the line ends.
        EXPECT_EQ(bytes, winEncodeText(scenario.expected, scenario.expectedEncoding));
    }
}

// Threads writing and reading one file at once: each sees its own writes and the file
// ends with every thread's keys.
TEST_F(ProfileTest, ThreadsWritingOneFileKeepEachOthersKeys) {
    constexpr int kThreads = 4, kKeys = 25;
    // Each thread counts in its own element and the vector is not resized, so no lock is needed.
    // The counts are checked on the main thread after the joins.
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::thread> threads;
    // Made once before the threads start, so that they share a constant text and do not call the
    // fixture.
    const std::wstring path = file();
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it. The rest is captured by
        // reference and outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            const std::wstring section = L"Thread" + std::to_wstring(t);
            for (int k = 0; k < kKeys; ++k) {
                // The value tells both thread and key, as in 2007 for key 7 of thread 2, so a
                // value from another thread cannot pass for the right one.
                const std::wstring key = L"Key" + std::to_wstring(k), value = std::to_wstring(t * 1000 + k);
                if (!WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(), path.c_str())) ++mismatches[t];
                wchar_t buffer[32];
                GetPrivateProfileStringW(section.c_str(), key.c_str(), L"", buffer, 32, path.c_str());
                // Read back at once, so a write by another thread that drops this key in between
                // is counted.
                if (value != buffer) ++mismatches[t];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(mismatches[t], 0) << "thread " << t;
    // Checks all 100 keys again after the joins, since a key can pass its thread's own check and
    // still be lost to a later write.
    for (int t = 0; t < kThreads; ++t) {
        for (int k = 0; k < kKeys; ++k) {
            EXPECT_EQ(get((L"Thread" + std::to_wstring(t)).c_str(), (L"Key" + std::to_wstring(k)).c_str()),
                      std::to_wstring(t * 1000 + k));
        }
    }
    // The sample's own sections must come through the concurrent edits too.
    EXPECT_EQ(get(L"Publish", L"MarkNameBorder"), L"图样代号|图号");
}

}  // namespace
