// The tolerance look-ups over the tolerance database.
#include "cogsheet/involute/tolerance_queries.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "cogsheet/involute/access_db.h"
#include "cogsheet/involute/accuracy_state.h"
#include "cogsheet/involute/calculation_state.h"
#include "cogsheet/involute/tolerance_tables.h"
#include "cogsheet/involute/tolerances_1988.h"
#include "cogsheet/involute/tolerances_2008.h"
#include "cogsheet/involute/value_formatting.h"
#include "mfc/resource_handle.h"
#include "win/message_box.h"

CString g_strMdbPath;

namespace {

constexpr double kPi = 3.141592653589793;

double Rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::floor(value * scale + 0.5) / scale;
}

// A grade that is a whole number (blanks around it allowed); nothing else names a column.
std::optional<int> WholeGrade(const CString& text) {
    CString grade = text;
    grade.Trim();
    if (grade.IsEmpty() || grade.GetLength() > 3) return std::nullopt;
    for (int i = 0; i < grade.GetLength(); ++i)
        if (grade[i] < L'0' || grade[i] > L'9') return std::nullopt;
    return CStringToInt(grade);
}

CString Column(const wchar_t* prefix, int grade) {
    CString column;
    column.Format(L"%s%d", prefix, grade);
    return column;
}

class Queries {
public:
    explicit Queries(int decimals) : m_decimals(decimals) {}
    bool open(const CString& path) { return m_db.Open(path) != 0; }
    // The value column of the rows whose ranges hold the keys; `where` names the range
    // columns with one "?" per key.
    CString value(const CString& table, const CString& column, const CString& where, std::vector<double> keys) {
        for (double& key : keys) key = Rounded(key, m_decimals);
        CString sql, text;
        sql.Format(L"SELECT %s FROM %s WHERE %s", column.GetString(), table.GetString(), where.GetString());
        m_db.GetFirstValue(sql, keys, text);
        return text;
    }

private:
    int m_decimals;
    CAccessDB m_db;
};

void DatabaseMissing() { AfxMessageBox(L"请检查数据库是否存在", MB_OK); }

// The 2008 quantities in the order of the text look-ups: table, column prefix, the second
// range the face width (else the module), and when the lower module (width) bound of the
// first row counts: d ≤ 5 and mn (whole width) at most this, 0 never.
struct Quantity2008 {
    const wchar_t* table;
    const wchar_t* prefix;
    bool byWidth;
    double firstRowUpTo;
};
const Quantity2008 kQuantities2008[11] = {
    {L"fpt2001", L"jd", false, 0.5},  {L"Fp2001", L"dj", false, 0},    {L"Fa2001", L"jd", false, 0},
    {L"Fb2001", L"jd", true, 0},      {L"fipk2001", L"jd", false, 0.5}, {L"ffa2001", L"jd", false, 0.5},
    {L"fha2001", L"jd", false, 0.5},  {L"ffb_fhb2001", L"jd", true, 4}, {L"fi2p2001", L"jd", false, 0.2},
    {L"fi2p_x2001", L"jd", false, 0.5}, {L"fr2001", L"jd", false, 0.5}};

std::vector<CString> GearValues2008(Queries& q, double d, double b, double widthOfGear1,
                                    const std::vector<CString>& grades) {
    std::vector<CString> values;
    for (int i = 0; i < 11; ++i) {
        const Quantity2008& k = kQuantities2008[i];
        const auto grade = WholeGrade(i < static_cast<int>(grades.size()) ? grades[i] : CString());
        if (!grade) {
            values.push_back(L"ERR");
            continue;
        }
        const double second = k.byWidth ? b : g_dMn;
        const double firstRowKey = k.byWidth ? std::floor(widthOfGear1) : g_dMn;
        const bool firstRow = k.firstRowUpTo > 0 && d <= 5 && firstRowKey <= k.firstRowUpTo;
        CString where;
        where.Format(L"d1 <= ? AND ? <= d2 AND %s %s ? AND ? <= %s", k.byWidth ? L"b1" : L"m1", firstRow ? L"<=" : L"<",
                     k.byWidth ? L"b2" : L"m2");
        values.push_back(q.value(k.table, Column(k.prefix, *grade), where, {d, d, second, second}));
    }
    return values;
}

CString Jnmin(Queries& q, int backlash) {
    return q.value(L"jnmin", BacklashColumn(backlash), L"a1 <= ? AND ? <= a2", {g_dA, g_dA});
}

}  // namespace

bool QueryTolerances2008(const CString& mdbPath, double alphaN) {
    g_dAlphaN = alphaN;
    Queries q(2);
    if (!q.open(mdbPath)) {
        DatabaseMissing();
        return false;
    }
    const double width1 = CStringToDouble(g_strWidth1), width2 = CStringToDouble(g_strWidth2);
    const double b = std::min(width1, width2);
    g_arrTol2008Gear1 = GearValues2008(q, g_dD1, b, width1, g_arrGrades1);
    g_arrTol2008Gear2 = GearValues2008(q, g_dD2, b, width1, g_arrGrades2);
    const auto faGrade = WholeGrade(g_arrGrades1.size() > 11 ? g_arrGrades1[11] : CString());
    g_strTolFa2008 = faGrade ? q.value(L"fa", Column(L"fa", *faGrade),
                                       g_dA <= 6 ? L"a1 <= ? AND ? <= a2" : L"a1 < ? AND ? <= a2", {g_dA, g_dA})
                             : CString(L"ERR");
    g_strJnmin2008 = Jnmin(q, CStringToInt(g_strBacklash2008));
    DeriveDeviations2008(alphaN);
    return true;
}

bool QueryTolerances1988(const CString& mdbPath, double alphaN) {
    g_dAlphaN = alphaN;
    Queries q(6);
    if (!q.open(mdbPath)) {
        DatabaseMissing();
        return false;
    }
    const Accuracy1988& a = g_accuracy1988;
    Tolerances1988& t = g_tolerances1988;
    const double d[2] = {g_dD1, g_dD2};
    // One value per gear from the grade of a tolerance group; "ERR" is no value.
    const auto perGear = [&](const wchar_t* table, const wchar_t* prefix, int group, const wchar_t* where,
                             auto keysOf, double (&out)[2]) {
        for (int g = 0; g < 2; ++g) {
            const auto grade = WholeGrade(a.grade[g][group]);
            out[g] = grade ? ToleranceNumber(q.value(table, Column(prefix, *grade), where, keysOf(g))) : NoTolerance();
        }
    };
    const wchar_t* byDiameterAndModule = L"fdyzj1 < ? AND ? <= fdyzj2 AND fxms1 < ? AND ? <= fxms2";
    const auto dm = [&](int g) { return std::vector<double>{d[g], d[g], g_dMn, g_dMn}; };
    perGear(L"fpt", L"jd", 1, byDiameterAndModule, dm, t.fpt);
    perGear(L"Fp_Fpk", L"jd", 0, L"L1 < ? AND ? <= L2",
            [&](int g) { return std::vector<double>{kPi * d[g] / 2, kPi * d[g] / 2}; }, t.fp);
    perGear(L"Fb", L"jd", 2, L"b1 < ? AND ? <= b2",
            [&](int g) { return std::vector<double>{a.faceWidth[g], a.faceWidth[g]}; }, t.fbeta);
    perGear(L"ff", L"cxgcff", 1, byDiameterAndModule, dm, t.ff);
    perGear(L"Fi2d", L"jd", 0, byDiameterAndModule, dm, t.fi2d);
    perGear(L"fi2", L"jd", 1, byDiameterAndModule, dm, t.fi2);
    perGear(L"Fr", L"jd", 0, byDiameterAndModule, dm, t.fr);
    perGear(L"Fw", L"Fw", 0, L"fdyzj1 < ? AND ? <= fdyzj2", [&](int g) { return std::vector<double>{d[g], d[g]}; },
            t.fw);
    perGear(L"fpb", L"fpb", 1, byDiameterAndModule, dm, t.fpb);
    const auto grade1 = WholeGrade(a.grade[0][1]), grade2 = WholeGrade(a.grade[1][1]);
    t.fa = grade1 && grade2 ? ToleranceNumber(q.value(L"fa", Column(L"fa", std::min(*grade1, *grade2)),
                                                      L"a1 < ? AND ? <= a2", {g_dA, g_dA}))
                            : NoTolerance();
    // jnmin's centre distance is written with two decimals.
    Queries jnmin(2);
    jnmin.open(mdbPath);
    g_strJnmin1988 = Jnmin(jnmin, g_nBacklash1988);
    DeriveTolerances1988(alphaN);
    return true;
}
