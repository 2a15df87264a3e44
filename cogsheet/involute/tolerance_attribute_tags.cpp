// The tag lists of the tolerance attribute tables.
#include "cogsheet/involute/tolerance_attribute_tags.h"

#include <cmath>

#include "cogsheet/frame/number_helpers.h"
#include "cogsheet/involute/accuracy_state.h"
#include "cogsheet/involute/calculation_state.h"
#include "cogsheet/involute/measuring.h"
#include "cogsheet/involute/tolerance_tables.h"
#include "cogsheet/involute/tolerances_1988.h"
#include "cogsheet/involute/tolerances_2008.h"
#include "cogsheet/involute/value_formatting.h"

namespace {

// The 2008 look-up's texts by position: fpt, Fp, Fα, Fβ, …, Fr.
enum Tolerance2008 { kFpt = 0, kFp = 1, kFalpha = 2, kFbeta = 3, kFr = 10 };

// Fills two parallel arrays in which a tag and its value share one index; adding only through
// add() keeps them in step. Construction empties both, so nothing from an earlier call remains. It
// holds references, so the caller's arrays must outlive it.
class TagList {
public:
    TagList(CStringArray& tags, CStringArray& values) : m_tags(tags), m_values(values) {
        m_tags.RemoveAll();
        m_values.RemoveAll();
    }
    void add(const wchar_t* tag, const CString& value) {
        m_tags.Add(tag);
        m_values.Add(value);
    }

private:
    CStringArray& m_tags;
    CStringArray& m_values;
};

CString SixDecimals(double value) { return FormatNumber(value, -6); }
// The tolerances are kept in micrometres and the attributes show millimetres: 13 becomes 0.013.
CString Micrometres(double value) { return SixDecimals(value / 1000); }

CString Int(int value) {
    CString text;
    text.Format(L"%d", value);
    return text;
}

// "20%%d0'0\"": the host's degree sign between degrees and minutes.
CString AngleText(const CString (&parts)[3]) {
    return parts[0] + L"%%d" + parts[1] + L"'" + parts[2] + L"\"";
}

// Every gear number other than 2 selects gear 1, index 0.
int GearIndex(const ToleranceTableInputs& in) { return in.gear == 2 ? 1 : 0; }

// The tags both tables begin with; wk is the base tangent length as the table shows it.
void CommonHead(TagList& list, const ToleranceTableInputs& in, const CString& wk) {
    // The index chooses the gear's own values, while the last tag takes the mate's tooth count.
    // With 20 and 40 teeth, gear 2 gets Z 40 and CHISHU 20.
    const int g = GearIndex(in);
    list.add(L"MN", SixDecimals(g_dMn));
    list.add(L"Z", Int(g == 0 ? in.z1 : in.z2));
    list.add(L"YLJ", AngleText(in.pressure));
    list.add(L"HA", SixDecimals(in.haCoef));
    // A spur gear gets neither the helix tag nor the hand tag, so positions after HA differ
    // between spur and helical lists; look values up by tag, not by index.
    if (std::fabs(in.helixDegrees) >= 1e-9) {
        list.add(L"BT", AngleText(in.helix));
        // in.hand describes gear 1, with 0 for left, and the mate has the opposite hand. Hand 0
        // with gear 2 compares true with false and gives right; hand 1 with gear 2 compares false
        // with false and gives left.
        const bool leftHand = (in.hand == 0) == (g == 0);
        list.add(L"XUANXIANG", leftHand ? L"左旋" : L"右旋");
    }
    // Gear 2's coefficient is what gear 1 leaves of the sum: 0.5 in total and 0.3 for gear 1 give
    // 0.2.
    list.add(L"XN", SixDecimals(g == 0 ? in.x1 : in.xSum - in.x1));
    list.add(L"WK", wk);
    const double ewms = g == 0 ? g_dEwms1 : g_dEwms2, ewmi = g == 0 ? g_dEwmi1 : g_dEwmi2;
    list.add(L"SPC", FormatNumber(ewms / 1000, -in.decimals));
    list.add(L"XPC", FormatNumber(ewmi / 1000, -in.decimals));
    list.add(L"K", g_strKcs[g]);
    list.add(L"CHISHU", Int(g == 0 ? in.z2 : in.z1));
}

// The centre distance with its limit deviation; alone when the deviation could not be
// looked up.
CString CentreDistance(const ToleranceTableInputs& in, double fa) {
    const CString a = FormatNumber(g_dA, -in.decimals);
    // %%p is the host's code for the plus-minus sign.
    return std::isfinite(fa) ? a + L"%%p" + FormatNumber(fa / 1000, -in.decimals) : a;
}

}  // namespace

void ToleranceTableTags2008(const ToleranceTableInputs& in, CStringArray& tags, CStringArray& values) {
    TagList list(tags, values);
    const int g = GearIndex(in);
    const std::vector<CString>& tolerances = g == 0 ? g_arrTol2008Gear1 : g_arrTol2008Gear2;
    // The list may be shorter than the positions asked for, for instance empty before a look-up,
    // so a missing position yields NoTolerance() and not a read past the end.
    const auto at = [&](int i) {
        return i < static_cast<int>(tolerances.size()) ? ToleranceNumber(tolerances[i]) : NoTolerance();
    };
    // The stored text is turned into a number and formatted with the table's decimals; the 1988
    // table passes the same text on as it stands.
    CommonHead(list, in, FormatNumber(CStringToDouble(g_measuringResults.wk[g]), -in.decimals));
    list.add(L"JINGDUDENGJI1", L"GB/T 10095.1-2008");
    list.add(L"JINGDUDENGJI2", L"GB/T 10095.2-2008");
    list.add(L"A_FA", CentreDistance(in, ToleranceNumber(g_strTolFa2008)));
    list.add(L"FR", Micrometres(at(kFr)));
    list.add(L"FPT", Micrometres(at(kFpt)));
    list.add(L"FP", Micrometres(at(kFp)));
    // FA holds the total profile deviation Fα; the centre distance limit belongs to A_FA above.
    list.add(L"FA", Micrometres(at(kFalpha)));
    list.add(L"FB", Micrometres(at(kFbeta)));
}

void ToleranceTableTags1988(const ToleranceTableInputs& in, CStringArray& tags, CStringArray& values) {
    TagList list(tags, values);
    const int g = GearIndex(in);
    const Tolerances1988& t = g_tolerances1988;
    const Accuracy1988& a = g_accuracy1988;
    CommonHead(list, in, g_measuringResults.wk[g]);
    CString grades;
    // The two deviation letters follow the third grade without a separator: grades 8, 7, 7 with F
    // and L give "8-7-7FL GB/T10095-1988".
    grades.Format(L"%s-%s-%s%s%s GB/T10095-1988", a.grade[g][0].GetString(), a.grade[g][1].GetString(),
                  a.grade[g][2].GetString(), a.upDev[g].GetString(), a.lowDev[g].GetString());
    list.add(L"JINGDUDENGJI", grades);
    list.add(L"A_FA", CentreDistance(in, t.fa));
    list.add(L"FR", Micrometres(t.fr[g]));
    list.add(L"FW", Micrometres(t.fw[g]));
    list.add(L"FF", Micrometres(t.ff[g]));
    list.add(L"FPB", Micrometres(t.fpb[g]));
    list.add(L"FBT", Micrometres(t.fbeta[g]));
}
