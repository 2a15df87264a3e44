// Look-ups in the tolerance text tables (range bounds, header names, field readings and
// every failure message), the deviations from their letter codes, the 2008 look-up over
// the shipped tables and over a missing folder, and the 1988 look-up and its rows over
// small tables of its own (that standard's tables are not shipped).
#include "cogsheet/involute/tolerance_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "cogsheet/controls/cogsheet_test_paths.h"
#include "cogsheet/involute/accuracy_state.h"
#include "cogsheet/involute/calculation_state.h"
#include "cogsheet/involute/result_rows.h"
#include "cogsheet/involute/tolerances_1988.h"
#include "cogsheet/involute/tolerances_2008.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "win/file_system.h"

namespace {

// The look-ups and the base tangent formula take the pressure angle in radians, so the tests write
// 20 * kDegree, about 0.349.
constexpr double kDegree = 3.141592653589793 / 180;

// A looked-up value against the expected one; NaN expects no value.
void ExpectValue(double value, double expected, const std::string& what) {
    // NaN compares unequal even to itself, so an equality check would fail on a correct "no
    // value"; that case has to be asked for with isnan.
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(value)) << what << ": " << value;
    else
        EXPECT_DOUBLE_EQ(value, expected) << what;
}

const double kNone = std::nan("");

// The search resumes one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa". The tests use it to tell "shown once" from "shown again", which a plain find
// cannot do.
int Count(const std::wstring& text, const std::wstring& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Gives each test a fresh drawing, whose transcript receives the messages, and a folder of its own
// for small tables. The deviation tests further down need neither and are plain TESTs.
class InvoluteToleranceTables : public ::testing::Test {
protected:
    void SetUp() override {
        acDocManager->createDocument(L"Drawing1.dwg");
        // The test's own name is part of the folder name, so tests of this fixture do not find
        // each other's tables, several of which share a name such as two.txt.
        m_folder = std::filesystem::temp_directory_path() /
                   ("tolerance_tables_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override {
        acDocManager->destroyAllDocuments();
        std::filesystem::remove_all(m_folder);
    }
    // The unnamed stream is destroyed at the end of its statement, so the file is flushed and
    // closed before its path is handed to a look-up. Binary mode keeps "\n" and "\r\n" exactly as
    // the test wrote them.
    CString Write(const std::string& name, const std::string& text) {
        std::ofstream(m_folder / name, std::ios::binary) << text;
        return Path(name);
    }
    // The file need not exist: the failure tests use this to name missing ones. An empty name
    // stands for the folder itself, since appending an empty path only adds a separator.
    CString Path(const std::string& name) const { return winPathFromNative((m_folder / name).string()).c_str(); }
    static std::wstring Transcript() { return currentTranscript().text(); }

    std::filesystem::path m_folder;
};

// One table carries several irregularities at once: a blank line between rows, one row ending in
// "\r\n", a unit behind a number, a dash and an empty last field. The 99 in the " jd6" column
// would turn up in the results if header names were trimmed before they are compared.
TEST_F(InvoluteToleranceTables, OneRangeFindsTheFirstRowWhoseRangeHoldsTheKey) {
    // The second header name in capitals still names fdyzj2; " jd6" (leading blank) is not
    // jd6, so jd6 is the fourth column.
    const CString file = Write("one.txt",
                               "fdyzj1|FDYZJ2| jd6|jd6|jd7|jd8\n"
                               "0|10|99|1|2|4\n"
                               "\n"
                               "10|20|99|3|12.5mm|6\r\n"
                               "20|30|99|-|5|\n");
    struct Case {
        double x;
        const wchar_t* column;
        double expected;
    } cases[] = {
        {0, L"jd6", kNone},         // the first row's lower bound is outside every row
        {5, L"jd6", 1},             // inside the first row
        {10, L"jd6", 1},            // on an upper bound: that row
        {10 + 1e-9, L"jd6", 1},     // within 1e-8 above it: still that row
        {10 + 1e-6, L"jd6", 3},     // clearly above: the next row
        {20, L"JD7", 12.5},         // a unit behind the number is ignored; the name's case too
        {25, L"jd6", kNone},        // a dash is no value
        {25, L"jd8", kNone},        // nor is the empty field behind the last separator
        {30, L"jd7", 5},
        {31, L"jd6", kNone},        // beyond the last row
    };
    // The rows are tried in file order, and this decides the key 10 + 1e-9: it lies in the widened
    // first range (0, 10 + 1e-8] and also in the second range (10, 20]. The first row wins and
    // gives 1, where the second would give 3.
    for (const Case& c : cases)
        ExpectValue(LookupOneRange(file, c.x, c.column, L"fdyzj1", L"fdyzj2"), c.expected,
                    std::to_string(c.x) + " " + CStringA(c.column).GetString());
    // The searched word begins both the missing-file and the bad-row message. Keys that merely
    // match no row, such as 0 and 31, must give no value silently.
    EXPECT_EQ(Transcript().find(L"文件"), std::wstring::npos) << "no message on a found or missing row";
}

TEST_F(InvoluteToleranceTables, TwoRangesNeedBothKeysInTheirRanges) {
    const CString file = Write("two.txt",
                               "d1|d2|m1|m2|jd6|jd7\n"
                               "5|20|0.5|2|6.5|9.5\n"
                               "5|20|2|3.5|7.5|10\n"
                               "20|50|0.5|2|7|10\n");
    // Both keys lie on upper bounds: 20 closes (5, 20] and 2 closes (0.5, 2], so the first row
    // holds them. Raising the second key to 2.5 moves to the second row, and raising the first to
    // 21 moves to the third.
    EXPECT_DOUBLE_EQ(LookupTwoRanges(file, 20, 2, L"jd7", L"d1", L"d2", L"m1", L"m2"), 9.5);
    EXPECT_DOUBLE_EQ(LookupTwoRanges(file, 20, 2.5, L"jd6", L"d1", L"d2", L"m1", L"m2"), 7.5);
    EXPECT_DOUBLE_EQ(LookupTwoRanges(file, 21, 2, L"jd6", L"d1", L"d2", L"m1", L"m2"), 7);
    // 21 fits only the third row's diameter range, but 3 lies outside that row's (0.5, 2]; the
    // second row would take 3 but not 21.
    EXPECT_TRUE(std::isnan(LookupTwoRanges(file, 21, 3, L"jd6", L"d1", L"d2", L"m1", L"m2"))) << "no row holds both";
}

TEST_F(InvoluteToleranceTables, FailuresShowTheirMessageAndGiveNoValue) {
    const CString missing = Path("nowhere.txt");
    // A table without rows is reported like a missing file, but only when its header has the asked
    // columns: the same file asked for "fa" gives the column message instead.
    const CString headerOnly = Write("header.txt", "a1|a2|fa7\n\n");
    const CString shortRow = Write("short.txt", "a1|a2|fa7\n5|10|4\n5\n");
    // The second row ends before the value column. jd7 is column 4 counted from zero and the row
    // has three fields, which are the two numbers in the expected message.
    const CString shortGrade = Write("grade.txt", "d1|d2|m1|m2|jd7\n5|20|0.5|2|9.5\n20|50|0.5\n");
    const CString two = Write("two.txt", "d1|d2|m1|m2|jd7\n5|20|0.5|2|9.5\n");
    // The look-ups run while this array is being initialised, in the order written, so all their
    // messages are in the transcript before the loop starts. No ToleranceLookupRun is alive, so
    // each failure shows its own message.
    struct Case {
        double value;
        CString message;
    } cases[] = {
        {LookupOneRange(missing, 5, L"fa7", L"a1", L"a2"), L"文件无法找到!\n" + missing},
        {LookupOneRange(headerOnly, 5, L"fa7", L"a1", L"a2"), L"文件无法找到!\n" + headerOnly},
        {LookupOneRange(headerOnly, 5, L"fa", L"a1", L"a2"), headerOnly + L"\n列[fa,a1,a2]名称错误"},
        // The first row matches first; the short row stops a key that passes it.
        {LookupOneRange(shortRow, 20, L"fa7", L"a1", L"a2"), L"文件格式错误,[列By=1,列All=1]!\n5"},
        {LookupTwoRanges(shortGrade, 30, 1, L"jd7", L"d1", L"d2", L"m1", L"m2"), L"文件格式错误,[等级=4,列=3]!\n20|50|0.5"},
        {LookupTwoRanges(two, 10, 1, L"jd", L"d1", L"d2", L"m1", L"m2"), two + L"\n列[jd,d1,d2]名称错误"},
        {LookupTwoRanges(two, 10, 1, L"jd7", L"d1", L"d2", L"b1", L"b2"), L"] 列[jd7,b1,b2]名称错误"},
        {LookupTwoRanges(missing, 10, 1, L"jd7", L"d1", L"d2", L"m1", L"m2"), L"文件无法找到!\n" + missing},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(std::isnan(c.value)) << c.message.GetString();
        // A part match is enough, because one expected text is only the tail of its message, from
        // "]" on.
        EXPECT_NE(Transcript().find(c.message.GetString()), std::wstring::npos) << c.message.GetString();
    }
    // Key 7 lies in (5, 10], so the look-up returns 4 from the first row and never gets to the
    // short one.
    EXPECT_DOUBLE_EQ(LookupOneRange(shortRow, 7, L"fa7", L"a1", L"a2"), 4) << "rows before a short one still match";
}

// With fpt = 11 the factors can be read off the results: C is +1, D is 0, E is -2, L is -16 (-176)
// and S is -50 (-550). C and D leave both formula texts empty.
TEST(InvoluteToleranceDeviations, LettersGiveMultiplesOfThePitchDeviation) {
    struct Case {
        const wchar_t* code;
        double value;
        const wchar_t* formula1;
        const wchar_t* formula2;
    } cases[] = {
        {L"C", 11, L"", L""},
        {L"D", 0, L"", L""},
        {L"E", -22, L"=-2*fpt1=-2*11", L"=-2*fpt2=-2*11"},
        {L"L", -176, L"=-16*fpt1=-16*11", L"=-16*fpt2=-16*11"},
        {L"S", -550, L"=-50*fpt1=-50*11", L"=-50*fpt2=-50*11"},
    };
    for (const Case& c : cases) {
        // 1234 is not a multiple of 11, so a value left untouched cannot pass for a result. This
        // matters most for D, whose result 0 would look like a plain initial value.
        double value = 1234;
        EXPECT_TRUE(ThicknessDeviationFromCode(c.code, 11, value)) << c.code;
        EXPECT_DOUBLE_EQ(value, c.value) << c.code;
        EXPECT_STREQ(g_strDevFormula1.GetString(), c.formula1);
        EXPECT_STREQ(g_strDevFormula2.GetString(), c.formula2);
    }
    // These codes cover the empty text, a lower-case letter, the letter after S and a text of two
    // letters. The loop has to follow the one above, because it expects the formula texts that S,
    // the last case there, left in the globals.
    for (const wchar_t* other : {L"", L"s", L"T", L"SS"}) {
        double value = 1234;
        EXPECT_FALSE(ThicknessDeviationFromCode(other, 11, value)) << other;
        EXPECT_DOUBLE_EQ(value, 1234) << other;
        EXPECT_STREQ(g_strDevFormula1.GetString(), L"=-50*fpt1=-50*11") << "texts unchanged by " << other;
    }
}

TEST(InvoluteToleranceDeviations, BaseTangentDeviationsFromThicknessAndRunout) {
    double ess = 0, esi = 0;
    // With fpt = 10, F gives -4 * 10 = -40 and J gives -10 * 10 = -100; their difference of 60
    // appears in the lower deviation below.
    ThicknessDeviationFromCode(L"F", 10, ess);
    ThicknessDeviationFromCode(L"J", 10, esi);
    EXPECT_DOUBLE_EQ(ess, -40);
    EXPECT_DOUBLE_EQ(esi, -100);
    const BaseTangentDeviations d = BaseTangentFromThickness(ess, esi, 25, 20 * kDegree);
    // In numbers, -40 * 0.9397 - 18 * 0.3420 is about -43.74. The lower deviation is then -43.74 -
    // (56.38 - 12.31), about -87.81.
    const double ewms = -40 * std::cos(20 * kDegree) - 0.72 * 25 * std::sin(20 * kDegree);
    // The expected value may be summed in another order than in the function, so a small absolute
    // tolerance is used in place of DOUBLE_EQ.
    EXPECT_NEAR(d.ewms, ewms, 1e-12);
    EXPECT_NEAR(d.ewmi, ewms - (60 * std::cos(20 * kDegree) - 1.44 * 25 * std::sin(20 * kDegree)), 1e-12);
    EXPECT_STREQ(BacklashColumn(0).GetString(), L"jxcx");
    EXPECT_STREQ(BacklashColumn(1).GetString(), L"zdcx");
    // Only 0 and 1 have a column of their own; a negative or too large class falls back to jdcx
    // and is no failure.
    for (int other : {2, -1, 7}) EXPECT_STREQ(BacklashColumn(other).GetString(), L"jdcx");
}

// A pair of module 3 with reference diameters 80 and 160 at a centre distance of 60 (the
// keys only), grade 7 throughout, face widths 20 and 30, letters F and J.
void SetPair2008() {
    g_dMn = 3, g_dD1 = 80, g_dD2 = 160, g_dA = 60;
    // Every entry needs a grade, since a single empty one stops the whole look-up, as the
    // dialog-run test shows with entry 4 of the second gear.
    g_arrGrades1.assign(kTolerance2008Rows, L"7");
    g_arrGrades2.assign(kTolerance2008Rows, L"7");
    g_strWidth1 = L"20", g_strWidth2 = L"30";
    g_strUpDev1 = g_strUpDev2 = L"F";
    g_strLowDev1 = g_strLowDev2 = L"J";
    g_strBacklash2008 = L"1";
}

TEST_F(InvoluteToleranceTables, Lookup2008OverTheShippedTables) {
    SetPair2008();
    const CString folder = InstalledFile("base/2008/UsefulPart/cogsheet/Jkxcl/Tol").c_str();
    ReadTolerances2008(folder, 20 * kDegree);
    EXPECT_DOUBLE_EQ(g_dAlphaN, 20 * kDegree);
    // ASSERT ends the test here if a list is too short; the checks below index up to entry 10 and
    // would read past its end.
    ASSERT_EQ(g_arrTol2008Gear1.size(), 11u);
    ASSERT_EQ(g_arrTol2008Gear2.size(), 11u);
    EXPECT_STREQ(g_arrTol2008Gear1[0].GetString(), L"12") << "fpt of d 80, mn 3, grade 7";
    EXPECT_STREQ(g_arrTol2008Gear1[10].GetString(), L"30") << "Fr";
    // Fβ and ffβ/fHβ take the smaller face width, 20, the upper bound of the 10-20 rows.
    EXPECT_STREQ(g_arrTol2008Gear1[3].GetString(), L"15");
    EXPECT_STREQ(g_arrTol2008Gear2[3].GetString(), L"16");
    EXPECT_STREQ(g_arrTol2008Gear1[7].GetString(), L"11");
    EXPECT_STREQ(g_strTolFa2008.GetString(), L"23");
    // jnmin.txt is not shipped: one message naming it, and no value.
    EXPECT_STREQ(g_strJnmin2008.GetString(), L"");
    EXPECT_EQ(Count(Transcript(), L"文件无法找到!"), 1);
    EXPECT_NE(Transcript().find(L"\\jnmin.txt"), std::wstring::npos);
    // The deviations follow from the looked-up fpt of 12: F gives -4 * 12 = -48 and J gives -10 *
    // 12 = -120.
    EXPECT_DOUBLE_EQ(g_dEss1, -48);
    EXPECT_DOUBLE_EQ(g_dEsi1, -120);
    // The expected values come from the same function that the test above checks by formula. This
    // one shows that the look-up passes it the right deviations, the Fr of 30 and the angle.
    const BaseTangentDeviations w1 = BaseTangentFromThickness(-48, -120, 30, 20 * kDegree);
    EXPECT_DOUBLE_EQ(g_dEwms1, w1.ewms);
    EXPECT_DOUBLE_EQ(g_dEwmi1, w1.ewmi);
}

TEST_F(InvoluteToleranceTables, Lookup2008WithoutItsFolderNamesEveryFileInOneMessage) {
    SetPair2008();
    // This folder is never created, so each table fails to open while the grades and column names
    // are all valid.
    ReadTolerances2008(Path("missing"), 20 * kDegree);
    const std::wstring out = Transcript();
    EXPECT_EQ(Count(out, L"文件无法找到!"), 1) << "one message for the look-up";
    // Each of the 13 files named once, though both gears look in the first eleven.
    for (const wchar_t* file : {L"fpt2001.txt", L"Fp2001.txt", L"Fa2001.txt", L"Fb2001.txt", L"fipk2001.txt",
                                L"ffa2001.txt", L"fha2001.txt", L"ffb_fhb2001.txt", L"fi2p2001.txt",
                                L"fi2p_x2001.txt", L"fr2001.txt", L"fa.txt", L"jnmin.txt"})
        EXPECT_EQ(Count(out, std::wstring(L"missing\\") + file), 1) << CStringA(file).GetString() << "\n"
                                                                      << CStringA(out.c_str()).GetString();
    // Nothing looked up shows as 0, which would read as a real tolerance.
    for (const auto* list : {&g_arrTol2008Gear1, &g_arrTol2008Gear2})
        for (const CString& value : *list) EXPECT_STREQ(value.GetString(), L"");
    EXPECT_STREQ(g_strTolFa2008.GetString(), L"");
    EXPECT_STREQ(g_strJnmin2008.GetString(), L"");
    EXPECT_TRUE(std::isnan(g_dEss1));
    EXPECT_TRUE(std::isnan(g_dEwmi2));
    const std::vector<ResultRow> rows = FillTolerance2008Rows(3);
    for (const ResultRow& row : rows) {
        // The rows named after the two parts of the standard are left out of the check; only the
        // rows of tolerances must be blank.
        if (row.symbol == L"GB/T10095.1-2008" || row.symbol == L"GB/T10095.2-2008") continue;
        EXPECT_STREQ(row.value.GetString(), L"") << CStringA(row.name).GetString();
    }
}

// Gear 1 grades 7-7-6 with F/J, the mating gear 7-6-7 with G/M, face widths 20 and 50,
// medium backlash; a spur pair of module 2 with d 40 and 80 at a = 60.
void SetPair1988() {
    // A helix angle of 0 makes cos(g_dBeta) 1, so the expected ffβ is simply 0.6 * (fpt + ff).
    g_dMn = 2, g_dD1 = 40, g_dD2 = 80, g_dA = 60, g_dBeta = 0, g_dEpsBeta = 0;
    Accuracy1988& a = g_accuracy1988;
    a.grade[0][0] = L"7", a.grade[0][1] = L"7", a.grade[0][2] = L"6";
    a.grade[1][0] = L"7", a.grade[1][1] = L"6", a.grade[1][2] = L"7";
    a.upDev[0] = L"F", a.lowDev[0] = L"J", a.upDev[1] = L"G", a.lowDev[1] = L"M";
    a.faceWidth[0] = 20, a.faceWidth[1] = 50;
    g_nBacklash1988 = 1;
}

TEST_F(InvoluteToleranceTables, Lookup1988TakesEachGroupsGradeAndDerivesTheRest) {
    const std::string byDiameter = "fdyzj1|fdyzj2|fxms1|fxms2|jd6|jd7\n0|50|1|3.5|9|10\n50|125|1|3.5|11|13\n";
    Write("fpt.txt", byDiameter);
    Write("Fr.txt", "fdyzj1|fdyzj2|fxms1|fxms2|jd7\n0|50|1|3.5|25\n50|125|1|3.5|36\n");
    Write("ff.txt", "fdyzj1|fdyzj2|fxms1|fxms2|cxgcff6|cxgcff7\n0|50|1|3.5|8|11\n50|125|1|3.5|9|12\n");
    Write("Fp_Fpk.txt", "L1|L2|jd6|jd7\n32|50|20|28\n50|80|25|36\n100|160|32|45\n");
    Write("Fb.txt", "b1|b2|jd6|jd7\n0|40|9|11\n40|100|12|16\n");
    Write("Fw.txt", "fdyzj1|fdyzj2|Fw6|Fw7\n0|125|12|20\n");
    // The centre distance 60 lies in the only row. Both grade columns are present, so 15 proves
    // that the smaller grade was taken and 23 would show the larger.
    Write("fa.txt", "a1|a2|fa6|fa7\n50|80|15|23\n");
    Write("jnmin.txt", "a1|a2|jxcx|zdcx|jdcx\n50|80|74|120|190\n");
    SetPair1988();
    ReadTolerances1988(Path(""), 20 * kDegree);
    const Tolerances1988& t = g_tolerances1988;
    EXPECT_DOUBLE_EQ(t.fpt[0], 10) << "group II grade 7";
    EXPECT_DOUBLE_EQ(t.fpt[1], 11) << "group II grade 6, d 80";
    EXPECT_DOUBLE_EQ(t.fp[0], 36) << "L = 62.83";
    EXPECT_DOUBLE_EQ(t.fp[1], 45) << "L = 125.66";
    EXPECT_DOUBLE_EQ(t.fbeta[0], 9) << "group III grade 6, its own width 20";
    EXPECT_DOUBLE_EQ(t.fbeta[1], 16) << "grade 7, width 50";
    EXPECT_DOUBLE_EQ(t.fx[1], 16);
    EXPECT_DOUBLE_EQ(t.fy[1], 8);
    // 10 is fpt and 11 is ff of gear 1, both from the (0, 50] rows at grade 7.
    EXPECT_DOUBLE_EQ(t.ffbeta[0], 0.6 * (10 + 11));
    EXPECT_DOUBLE_EQ(t.fw[0], 20);
    EXPECT_DOUBLE_EQ(t.fa, 15) << "the smaller group II grade: fa6";
    EXPECT_STREQ(g_strJnmin1988.GetString(), L"120");
    EXPECT_DOUBLE_EQ(t.ess[0], -40);
    EXPECT_DOUBLE_EQ(t.esi[0], -100);
    const BaseTangentDeviations w1 = BaseTangentFromThickness(-40, -100, 25, 20 * kDegree);
    EXPECT_DOUBLE_EQ(t.ewms[0], w1.ewms);
    EXPECT_DOUBLE_EQ(t.ewmi[0], w1.ewmi);
    // The mating gear has fpt = 11, so G gives -6 * 11 = -66 and M gives -20 * 11 = -220.
    EXPECT_DOUBLE_EQ(t.ess[1], -66);
    EXPECT_DOUBLE_EQ(t.esi[1], -220);
    EXPECT_DOUBLE_EQ(g_dEss2, -66) << "module values follow";
    EXPECT_DOUBLE_EQ(g_dEwmi1, w1.ewmi);
    // Fi2d.txt, fi2.txt and fpb.txt are missing: one message naming the three, and no
    // values.
    EXPECT_EQ(Count(Transcript(), L"文件无法找到!"), 1);
    for (const wchar_t* file : {L"Fi2d.txt", L"fi2.txt", L"fpb.txt"}) EXPECT_EQ(Count(Transcript(), file), 1);
    EXPECT_TRUE(std::isnan(t.fi2d[0]));
    EXPECT_TRUE(std::isnan(t.fpb[1]));

    const std::vector<ResultRow> rows = FillTolerance1988Rows(3, 0);
    ASSERT_EQ(rows.size(), 2 * 21u + 2) << "fa with gear 1, jnmin with gear 2";
    // Names and symbols occur once per gear, so the remark is needed to tell the pinion's row from
    // the wheel's.
    auto value = [&rows](const wchar_t* name, const wchar_t* symbol, const wchar_t* remark) {
        for (const ResultRow& r : rows)
            if (r.name == name && r.symbol == symbol && r.remark == remark) return r.value;
        // A text no row would hold: several checks below expect a blank value, and a row that is
        // not there must not pass for one.
        return CString(L"(no row)");
    };
    EXPECT_STREQ(value(L"精度等级", L"GB/T10095", L"小齿轮").GetString(), L"7—7—6FJ");
    EXPECT_STREQ(value(L"精度等级", L"GB/T10095", L"大齿轮").GetString(), L"7—6—7GM");
    // The rows show millimetres: fpt of 10 micrometres becomes 0.01, Esi of -220 becomes -0.22 and
    // jnmin of 120 becomes 0.12.
    EXPECT_STREQ(value(L"齿距极限偏差", L"fpt", L"小齿轮").GetString(), L"±0.01");
    EXPECT_STREQ(value(L"中心距极限偏差", L"fa", L"小齿轮").GetString(), L"±0.015");
    EXPECT_STREQ(value(L"公法线长度变动公差", L"Fw2", L"大齿轮").GetString(), L"0.02");
    EXPECT_STREQ(value(L"齿厚极限下偏差", L"Esi", L"大齿轮").GetString(), L"-0.22");
    EXPECT_STREQ(value(L"最小侧隙", L"jnmin", L"大齿轮").GetString(), L"0.12");
    EXPECT_STREQ(value(L"基节极限偏差", L"fpb", L"大齿轮").GetString(), L"") << "not looked up: blank, not ±0";
    EXPECT_STREQ(value(L"径向综合公差", L"F\"i", L"小齿轮").GetString(), L"");
    EXPECT_STREQ(g_strJnmin1988.GetString(), L"120") << "stays in micrometres for the report";
    EXPECT_STREQ(value(L"接触斑点", L"按高度", L"小齿轮").GetString(), L"45%");
    EXPECT_STREQ(value(L"接触斑点", L"按长度", L"大齿轮").GetString(), L"70%");
    // No new look-up is needed, since filling the rows reads the grades straight from
    // g_accuracy1988.
    g_accuracy1988.grade[1][1] = L"11";
    EXPECT_STREQ(FillTolerance1988Rows(3, 0).back().value.GetString(), L"0%") << "grade 11 has no pattern";
}

// In a run of the gear table dialog every look-up meets the missing backlash table again:
// it is named once. Without a grade chosen no table is read, and the look-up says why.
TEST_F(InvoluteToleranceTables, ADialogRunTellsEachFailureOnceAndAMissingGradeInsteadOfColumns) {
    SetPair2008();
    const CString folder = InstalledFile("base/2008/UsefulPart/cogsheet/Jkxcl/Tol").c_str();
    {
        // The inner block sets the lifetime: failures already told are remembered until its
        // closing brace, over look-ups of both standards.
        const ToleranceDialogRun dialog;
        for (int lookUp = 0; lookUp < 3; ++lookUp) ReadTolerances2008(folder, 20 * kDegree);
        EXPECT_EQ(Count(Transcript(), L"\\jnmin.txt"), 1) << CStringA(Transcript().c_str()).GetString();
        const std::wstring noGrade = L"尚未选择精度等级,请先点击\"精度等级参数选择\"。";
        // One empty grade of the mating gear is enough to leave both gears without values. The
        // three look-ups before have filled the lists, so the blanks below also show that old
        // results are cleared.
        g_arrGrades2[4] = L"";
        for (int lookUp = 0; lookUp < 2; ++lookUp) ReadTolerances2008(folder, 20 * kDegree);
        EXPECT_EQ(Count(Transcript(), noGrade), 1);
        for (const auto* list : {&g_arrTol2008Gear1, &g_arrTol2008Gear2})
            for (const CString& value : *list) EXPECT_STREQ(value.GetString(), L"") << "nothing looked up";
        EXPECT_STREQ(g_strTolFa2008.GetString(), L"");
        EXPECT_TRUE(std::isnan(g_dEss1));
        SetPair1988();
        g_accuracy1988.grade[0][2] = L"";
        // A left-over value is planted, so the NaN below can only come from the look-up clearing
        // it.
        g_tolerances1988.fpt[0] = 10;
        ReadTolerances1988(Path(""), 20 * kDegree);
        EXPECT_TRUE(std::isnan(g_tolerances1988.fpt[0]));
        EXPECT_EQ(Count(Transcript(), noGrade), 1) << "told once in the dialog's run";
    }
    // With an empty grade the column name would shrink to "jd", which no table has; this message
    // would show that tables were read all the same.
    EXPECT_EQ(Transcript().find(L"名称错误"), std::wstring::npos);
    EXPECT_EQ(Count(Transcript(), L"文件无法找到!"), 1);
    // Outside a dialog run each look-up tells its failures again.
    ReadTolerances2008(folder, 20 * kDegree);
    SetPair2008();
    ReadTolerances2008(folder, 20 * kDegree);
    EXPECT_EQ(Count(Transcript(), L"文件无法找到!"), 2);
}

TEST_F(InvoluteToleranceTables, Accuracy1988SettingsRoundTripAndSetTheWidths) {
    const CString cfg = Path("trev.cfg");
    SetPair1988();
    WriteAccuracy1988(cfg);
    // The state is wiped and the backlash class set to another value than the saved 1, so a read
    // that does nothing would fail the checks.
    g_accuracy1988 = Accuracy1988();
    g_nBacklash1988 = 2;
    ReadAccuracy1988(cfg);
    EXPECT_STREQ(g_accuracy1988.grade[1][1].GetString(), L"6");
    EXPECT_STREQ(g_accuracy1988.lowDev[1].GetString(), L"M");
    EXPECT_DOUBLE_EQ(g_accuracy1988.faceWidth[1], 50);
    EXPECT_EQ(g_nBacklash1988, 1);
    // SetPair1988 does not set the width texts; they come from ReadAccuracy1988, with six
    // decimals.
    EXPECT_STREQ(g_strWidth1.GetString(), L"20.000000");
    EXPECT_STREQ(g_strWidth2.GetString(), L"50.000000");
    // Reading a file that does not exist resets everything to empty or zero; the settings read
    // before do not survive.
    ReadAccuracy1988(Path("none.cfg"));
    EXPECT_TRUE(g_accuracy1988.grade[0][0].IsEmpty());
    EXPECT_EQ(g_nBacklash1988, 0);
    EXPECT_STREQ(g_strWidth1.GetString(), L"0.000000");
}

}  // namespace
