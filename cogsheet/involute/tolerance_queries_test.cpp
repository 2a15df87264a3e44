// The tolerance look-ups over the tolerance database against the text look-ups: the 2008
// values over the shipped tables and the database built from the same rows, for a grid of
// keys inside their ranges; the 1988 values over small tables of their own in both forms;
// a database that cannot be opened; grades that are no whole number.
#include "cogsheet/involute/tolerance_queries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cogsheet/controls/cogsheet_test_paths.h"
#include "cogsheet/involute/accuracy_state.h"
#include "cogsheet/involute/calculation_state.h"
#include "cogsheet/involute/tolerance_tables.h"
#include "cogsheet/involute/tolerances_1988.h"
#include "cogsheet/involute/tolerances_2008.h"
#include "cogsheet/involute/value_formatting.h"
#include "app/install_copy_fixture.h"
#include "db/testing/python_check.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "win/file_system.h"

namespace {

constexpr double kDegree = 3.141592653589793 / 180;

std::vector<double> Numbers(const std::vector<CString>& texts) {
    std::vector<double> numbers;
    for (const CString& t : texts) numbers.push_back(CStringToDouble(t));
    return numbers;
}

class ToleranceQueries : public ::testing::Test {
protected:
    void SetUp() override {
        acDocManager->createDocument(L"Drawing1.dwg");
        currentTranscript().clear();
        folder = PictureFolder() / "tolerance_queries" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { acDocManager->destroyAllDocuments(); }
    CString Path(const std::string& name) const { return winPathFromNative((folder / name).string()).c_str(); }
    static std::wstring Transcript() { return currentTranscript().text(); }
    std::filesystem::path folder;
};

TEST_F(ToleranceQueries, NewStandardFromTheDatabaseAgreesWithTheTextTables) {
    const CString tables = InstalledFile("base/2008/UsefulPart/cogsheet/Jkxcl/Tol").c_str();
    const CString database = InstalledFile("base/2008/UsefulPart/cogsheet/Jkxcl/jkxcl.mdb").c_str();
    g_strUpDev1 = g_strUpDev2 = L"F", g_strLowDev1 = g_strLowDev2 = L"J";
    g_strBacklash2008 = L"1";
    int compared = 0;
    for (double d : {12.0, 35.0, 80.0, 150.0, 300.0})
        for (double mn : {1.0, 2.5, 5.0, 8.0})
            for (const wchar_t* grade : {L"3", L"7", L"11"})
                for (const wchar_t* width : {L"15", L"30"}) {
                    g_dD1 = d, g_dD2 = d * 1.7, g_dMn = mn, g_dA = 100;
                    g_arrGrades1.assign(12, grade), g_arrGrades2.assign(12, grade);
                    g_strWidth1 = width, g_strWidth2 = L"55";
                    ReadTolerances2008(tables, 20 * kDegree);
                    const std::vector<double> text1 = Numbers(g_arrTol2008Gear1), text2 = Numbers(g_arrTol2008Gear2);
                    const double textFa = CStringToDouble(g_strTolFa2008), textEwmi = g_dEwmi2;
                    ASSERT_TRUE(QueryTolerances2008(database, 20 * kDegree));
                    EXPECT_EQ(Numbers(g_arrTol2008Gear1), text1) << d << " " << mn << " " << grade << " " << width;
                    EXPECT_EQ(Numbers(g_arrTol2008Gear2), text2) << d << " " << mn << " " << grade << " " << width;
                    EXPECT_EQ(CStringToDouble(g_strTolFa2008), textFa);
                    EXPECT_DOUBLE_EQ(g_dEwmi2, textEwmi);
                    ++compared;
                }
    EXPECT_EQ(compared, 120);
    g_dD1 = 80, g_dMn = 3, g_arrGrades1.assign(12, L"7");
    QueryTolerances2008(database, 20 * kDegree);
    EXPECT_STREQ(g_arrTol2008Gear1[0].GetString(), L"12.000000") << "d 80, mn 3, grade 7: the printed fpt, as the "
                                                                   "database gives it";
    EXPECT_STREQ(g_strJnmin2008.GetString(), L"ERR") << "the database holds no backlash table";
}

TEST_F(ToleranceQueries, GradesThatAreNoWholeNumberNameNoColumn) {
    const CString database = InstalledFile("base/2008/UsefulPart/cogsheet/Jkxcl/jkxcl.mdb").c_str();
    g_dD1 = g_dD2 = 80, g_dMn = 3, g_dA = 100;
    g_strWidth1 = g_strWidth2 = L"20";
    g_arrGrades1.assign(12, L"7");
    g_arrGrades2.assign(12, L"7");
    g_arrGrades2[0] = L"7 OR 1=1";
    g_arrGrades2[1] = L"";
    g_arrGrades2[2] = L"7.5";
    ASSERT_TRUE(QueryTolerances2008(database, 20 * kDegree));
    EXPECT_EQ(CStringToDouble(g_arrTol2008Gear1[0]), 12);
    for (int i = 0; i < 3; ++i) EXPECT_STREQ(g_arrTol2008Gear2[i].GetString(), L"ERR") << i;
    EXPECT_STRNE(g_arrTol2008Gear2[3].GetString(), L"ERR");
}

TEST_F(ToleranceQueries, AMissingDatabaseChangesNothing) {
    g_arrTol2008Gear1 = {L"kept"};
    g_tolerances1988.fpt[0] = 99;
    EXPECT_FALSE(QueryTolerances2008(Path("missing.mdb"), 20 * kDegree));
    EXPECT_FALSE(QueryTolerances1988(Path("missing.mdb"), 20 * kDegree));
    EXPECT_STREQ(g_arrTol2008Gear1[0].GetString(), L"kept");
    EXPECT_EQ(g_tolerances1988.fpt[0], 99);
    size_t messages = 0;
    for (size_t at = Transcript().find(L"请检查数据库是否存在"); at != std::wstring::npos;
         at = Transcript().find(L"请检查数据库是否存在", at + 1))
        ++messages;
    EXPECT_EQ(messages, 2u);
}

TEST_F(ToleranceQueries, OldStandardFromTheDatabaseAgreesWithTheTextTables) {
    const auto write = [&](const char* name, const char* text) { std::ofstream(folder / name, std::ios::binary) << text; };
    write("fpt.txt", "fdyzj1|fdyzj2|fxms1|fxms2|jd6|jd7\n0|50|1|3.5|9|10\n50|125|1|3.5|11|13\n");
    write("Fr.txt", "fdyzj1|fdyzj2|fxms1|fxms2|jd7\n0|50|1|3.5|25\n50|125|1|3.5|36\n");
    write("ff.txt", "fdyzj1|fdyzj2|fxms1|fxms2|cxgcff6|cxgcff7\n0|50|1|3.5|8|11\n50|125|1|3.5|9|12\n");
    write("Fi2d.txt", "fdyzj1|fdyzj2|fxms1|fxms2|jd7\n0|125|1|3.5|40\n");
    write("fi2.txt", "fdyzj1|fdyzj2|fxms1|fxms2|jd6|jd7\n0|125|1|3.5|14|18\n");
    write("fpb.txt", "fdyzj1|fdyzj2|fxms1|fxms2|fpb6|fpb7\n0|125|1|3.5|10|13\n");
    write("Fp_Fpk.txt", "L1|L2|jd6|jd7\n32|50|20|28\n50|80|25|36\n100|160|32|45\n");
    write("Fb.txt", "b1|b2|jd6|jd7\n0|40|9|11\n40|100|12|16\n");
    write("Fw.txt", "fdyzj1|fdyzj2|Fw6|Fw7\n0|125|12|20\n");
    write("fa.txt", "a1|a2|fa6|fa7\n50|80|15|23\n");
    write("jnmin.txt", "a1|a2|jxcx|zdcx|jdcx\n50|80|74|120|190\n");
    const PythonCheckRun made = runPythonCheck(SourceFile("cogsheet/involute/testdata/tables_to_sqlite.py"),
                                               {folder.string(), (folder / "jkxcl.mdb").string()});
    ASSERT_EQ(made.code, 0) << made.output;

    g_dMn = 2, g_dD1 = 40, g_dD2 = 80, g_dA = 60, g_dBeta = 0;
    Accuracy1988& a = g_accuracy1988;
    a = Accuracy1988();
    a.grade[0][0] = L"7", a.grade[0][1] = L"7", a.grade[0][2] = L"6";
    a.grade[1][0] = L"7", a.grade[1][1] = L"6", a.grade[1][2] = L"7";
    a.upDev[0] = L"F", a.lowDev[0] = L"J", a.upDev[1] = L"G", a.lowDev[1] = L"M";
    a.faceWidth[0] = 20, a.faceWidth[1] = 50;
    g_nBacklash1988 = 1;
    ReadTolerances1988(Path(""), 20 * kDegree);
    const Tolerances1988 text = g_tolerances1988;
    const CString textJnmin = g_strJnmin1988;
    g_tolerances1988 = Tolerances1988();
    ASSERT_TRUE(QueryTolerances1988(Path("jkxcl.mdb"), 20 * kDegree));
    const Tolerances1988& db = g_tolerances1988;
    const auto same = [](const double (&x)[2], const double (&y)[2]) { return x[0] == y[0] && x[1] == y[1]; };
    EXPECT_TRUE(same(db.fpt, text.fpt));
    EXPECT_TRUE(same(db.fp, text.fp));
    EXPECT_TRUE(same(db.fbeta, text.fbeta));
    EXPECT_TRUE(same(db.ff, text.ff));
    EXPECT_TRUE(same(db.fi2d, text.fi2d));
    EXPECT_TRUE(same(db.fi2, text.fi2));
    EXPECT_TRUE(same(db.fr, text.fr));
    EXPECT_TRUE(same(db.fw, text.fw));
    EXPECT_TRUE(same(db.fpb, text.fpb));
    EXPECT_EQ(db.fa, text.fa);
    EXPECT_TRUE(same(db.ewmi, text.ewmi));
    EXPECT_EQ(db.fpt[1], 11);
    EXPECT_EQ(db.fa, 15) << "the smaller group II grade";
    EXPECT_EQ(CStringToDouble(g_strJnmin1988), CStringToDouble(textJnmin));
    EXPECT_EQ(CStringToDouble(g_strJnmin1988), 120);
}

}  // namespace
