// Fit tolerance deviations from the shipped table files and from small fixture tables.
#include <gtest/gtest.h>

#include <string>

#include "ads/find_file.h"
#include "ads/print.h"
#include "ads/sysvars.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "lispkit/test_chains.h"
#include "lispkit/tolerance_tables_kit.h"
#include "win/test_folder.h"
#include "win/text_files.h"

using namespace kittest;

namespace {

// Runs the lookup in a fresh drawing and compares both the returned chain, as text, and the
// messages in the transcript. Tests that need exact columns swap the support path for a folder
// with one fixture table; the others use the path found at set-up, which TearDown puts back. A
// null chain is described as an empty text, so a refusal shows as "" together with its message.
class ToleranceTablesKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        acDocManager->createDocument(L"Tolerance.dwg");
        m_supportPath = hostSupportPath();
    }
    void TearDown() override {
        hostSetSupportPath(m_supportPath);
        acDocManager->destroyAllDocuments();
    }
    // Makes a folder holding one table file the whole support path.
    void UseTable(const std::wstring& name, const std::wstring& text) {
        // ASSERT_TRUE returns from the function on failure, so this helper has to be void.
        ASSERT_TRUE(winWriteTextFile(m_folder.path(name), text));
        hostSetSupportPath({m_folder.path()});
    }
    static std::wstring Deviations(double size, const wchar_t* grade) {
        // The temporary holder lives until the end of the full expression, so the chain is still
        // held while Describe reads it.
        return Describe(ChainHolder(GetToleranceDeviations(size, grade)).chain);
    }
    static std::wstring Deviations3(double size, const wchar_t* grade) {
        return Describe(ChainHolder(GetToleranceDeviations3(size, grade)).chain);
    }
    static std::wstring Transcript() { return currentTranscript().text(); }
    // An alert as the transcript shows it on a line of its own.
    static std::wstring Alerted(const std::wstring& message) { return alertTranscriptLine(message) + L"\n"; }

private:
    std::vector<std::wstring> m_supportPath;
    TestFolder m_folder;
};

}  // namespace

// Works on texts alone, so it needs neither a document nor the fixture.
TEST(ToleranceGrades, LettersNumberAndFile) {
    struct Case {
        const wchar_t* grade;
        const wchar_t* file;  // null: refused
        int number;
    } cases[] = {
        {L"H7", L"H.txt", 7}, {L"h7", L"hz.txt", 7},     {L"js6", L"js.txt", 6},  {L"JS6", L"JS.txt", 6},
        {L"cd5", L"cdz.txt", 5}, {L"h11", L"hz.txt", 11}, {L"H", nullptr, 0},      {L"H0", nullptr, 0},
        {L"abc", nullptr, 0},  {L"", nullptr, 0},
    };
    for (const Case& c : cases) {
        std::wstring letters;
        int number = 0;
        bool parsed = ParseToleranceGrade(c.grade, letters, number);
        EXPECT_EQ(parsed, c.file != nullptr) << c.grade;
        // A refused grade leaves the letters unset, so its file and number are not compared.
        if (!parsed) continue;
        EXPECT_EQ(ToleranceFileName(letters), c.file);
        EXPECT_EQ(number, c.number);
    }
}

// The tables hold micrometres: 21 for H7 at 25 mm becomes "0.021". For f7 the bare text "-0.02" is
// padded to match "-0.041".
TEST_F(ToleranceTablesKitTest, ShippedTablesGiveMillimetreTexts) {
    struct Case {
        double size;
        const wchar_t* grade;
        const wchar_t* deviations;
    } cases[] = {
        {25, L"H7", L"\"0.021\" \" 0\""},
        {20, L"f7", L"\"-0.020\" \"-0.041\""},
        {24, L"H7", L"\"0.021\" \" 0\""},        // the range's upper limit
        {24.00005, L"H7", L"\"0.021\" \" 0\""},  // just above it, within 1e-4
        {18, L"H7", L"\"0.018\" \" 0\""},        // a lower limit belongs to the range before
        {20, L"js6", L"\"0.0065\" \"-0.0065\""},
        {20, L"JS6", L"\"0.0065\" \"-0.0065\""},
    };
    for (const Case& c : cases) EXPECT_EQ(Deviations(c.size, c.grade), c.deviations) << c.size << " " << c.grade;
    // A successful lookup prints nothing.
    EXPECT_EQ(Transcript(), L"");
}

TEST_F(ToleranceTablesKitTest, ThreePlacesFollowTheDrawingsDimzin) {
    ASSERT_TRUE(hostSetVarInt(L"DIMZIN", 0));
    EXPECT_EQ(Deviations3(25, L"H7"), L"\"0.021\" \" 0\"");
    EXPECT_EQ(Deviations3(20, L"f7"), L"\"-0.020\" \"-0.041\"");
    EXPECT_EQ(hostGetVarInt(L"DIMZIN"), 0);
    // 3 differs from the 8 that is set during formatting, so a missing restore would show up
    // below.
    ASSERT_TRUE(hostSetVarInt(L"DIMZIN", 3));
    EXPECT_EQ(Deviations(20, L"f7"), L"\"-0.020\" \"-0.041\"");
    EXPECT_EQ(hostGetVarInt(L"DIMZIN"), 3) << "DIMZIN is set back";
}

TEST_F(ToleranceTablesKitTest, TextsAreMadeEquallyLong) {
    // Word 5 is grade 1. X1 reads 100 and -50, giving 0.1 and -0.05 mm; X2 reads 1000 and -2400,
    // giving 1 and -2.4 mm; X3 reads 0.04, which is 0.00004 mm and counts as zero.
    UseTable(L"X.txt",
             L"X upper 0 10 100 1000 0.04\r\n"
             L"X lower 0 10 -50 -2400 -0.03\r\n");
    EXPECT_EQ(Deviations(5, L"X1"), L"\"0.10\" \"-0.05\"");
    EXPECT_EQ(Deviations(5, L"X2"), L"\"1.0\" \"-2.4\"") << "a whole number gets its point before the zeros";
    EXPECT_EQ(Deviations(5, L"X3"), L"\" 0\" \" 0\"") << "below 1e-4 mm";
    // The three-place texts are not padded, so "0.1" stays shorter than "-0.05".
    EXPECT_EQ(Deviations3(5, L"X1"), L"\"0.1\" \"-0.05\"");
}

TEST_F(ToleranceTablesKitTest, GradesWithoutDeviationAreRefused) {
    UseTable(L"J.txt",
             L"J   upper   0   3     -     2\r\n"
             L"J   lower   0   3     -    -4\r\n");
    EXPECT_EQ(Deviations(2, L"J2"), L"\"0.002\" \"-0.004\"");
    EXPECT_EQ(Deviations(2, L"J1"), L"");
    EXPECT_EQ(Deviations3(2, L"J1"), L"");
    // Grade 9 asks for word 13 of a line with six words.
    EXPECT_EQ(Deviations(2, L"J9"), L"") << "a column past the line's end";
    std::wstring refused = Alerted(L"\n没有输入正确的公差等级.");
    // Three refusals for four grades: J2 has a deviation and leaves no message.
    EXPECT_EQ(Transcript(), refused + refused + refused);
}

TEST_F(ToleranceTablesKitTest, FailuresAndTheMissingTable) {
    EXPECT_EQ(Deviations(25, L"H"), L"");
    EXPECT_EQ(Transcript(), Alerted(L"\n没有输入正确的公差等级."));
    // The transcript accumulates, so it is cleared before each further check.
    currentTranscript().clear();
    EXPECT_EQ(Deviations3(25, L"H"), L"");
    EXPECT_EQ(Transcript(), Alerted(L"\n没有输入正确的公差等级."));

    currentTranscript().clear();
    // The missing table gives plain "0" texts, without the leading space that a zero read from a
    // table gets.
    EXPECT_EQ(Deviations(25, L"Q7"), L"\"0\" \"0\"");
    EXPECT_EQ(Transcript(), Alerted(L"找不到所选择的公差等级对应的文件, 上下偏差默认为0."));

    currentTranscript().clear();
    EXPECT_EQ(Deviations(5000, L"H7"), L"");
    // The lower limit is excluded, so size 0 lies outside even a range that starts at 0.
    EXPECT_EQ(Deviations(0, L"H7"), L"");
    // This message is printed, not shown as an alert, so it is compared without Alerted.
    EXPECT_EQ(Transcript(), L"\n公差表中没有该公称尺寸所在的尺寸段.\n公差表中没有该公称尺寸所在的尺寸段.");
}
