// The tolerance sections of the calculation report.
#include "cogsheet/involute/report_tolerances.h"

#include <cmath>

#include "cogsheet/frame/number_helpers.h"
#include "cogsheet/involute/accuracy_state.h"
#include "cogsheet/involute/report_values.h"
#include "cogsheet/involute/tolerance_tables.h"
#include "cogsheet/involute/tolerances_1988.h"
#include "cogsheet/involute/tolerances_2008.h"
#include "cogsheet/involute/value_formatting.h"

namespace {

// Gear 1's line is indented by two tabs alone; this wider indent marks the mating gear's line
// below it. The tests compare both character by character.
const wchar_t* const kMatingIndent = L"    \t\t";

// A value text followed by its unit; blank stays blank.
CString Micrometres(const CString& value) { return value.IsEmpty() ? value : value + L"μm"; }

// Collects the section in m_text in the order of the calls. pair() writes a complete item and
// records it, while raw() only appends, so whoever uses raw() for a value line has to call
// record() as well.
class Report {
public:
    // A recording report also records every value it shows under its symbol ("±" dropped).
    Report(int decimals, bool recording) : m_decimals(decimals), m_recording(recording) {}
    // Rounds to at most m_decimals places and does not pad: with 3 decimals, 12 stays 12 and 12.5
    // stays 12.5.
    CString shown(double value) const { return FormatNumber(value, -m_decimals); }
    // Does nothing for the 1988 report. Otherwise the recorded text is the printed one without its
    // unit, so the attribute table and the report cannot round differently; "±fpt1" is recorded as
    // fpt1.
    void record(const wchar_t* symbol, double value) const {
        if (!m_recording) return;
        const CString name(symbol);
        RecordReportValue(name.Left(1) == L"±" ? name.Mid(1) : name, shown(value));
    }
    // "    (n)title\r\n\t\t<symbol1>=<value>μm\r\n" and, when given, the mating gear's line.
    void pair(const wchar_t* title, const wchar_t* symbol1, double value1, const wchar_t* symbol2, double value2) {
        // The title brings its own line end. A null symbol2 marks a quantity of the pair as a
        // whole, such as the centre distance, and value2 is then ignored.
        m_text += title;
        line(L"\t\t", symbol1, value1);
        if (symbol2) line(kMatingIndent, symbol2, value2);
    }
    void raw(const CString& text) { m_text += text; }
    const CString& text() const { return m_text; }

private:
    // A value that could not be looked up stays blank, without its unit.
    void line(const wchar_t* indent, const wchar_t* symbol, double value) {
        // Recorded even when the value comes out blank, so the number of recorded pairs does not
        // depend on which look-ups succeeded.
        record(symbol, value);
        CString text;
        text.Format(L"%s%s=%s\r\n", indent, symbol, Micrometres(shown(value)).GetString());
        m_text += text;
    }
    int m_decimals;
    bool m_recording;
    CString m_text;
};

// "%g" of a value in a formula; blank for one that could not be looked up.
CString G(double value) { return ToleranceText(value); }

// One gear's deviations in micrometres: ess and esi are the upper and lower limits of the tooth
// thickness, ewms and ewmi those of the base tangent length. Callers seed ess and esi with the
// stored values; ewms and ewmi are filled in by DeviationItems.
struct GearDeviations {
    double ess = 0, esi = 0, ewms = 0, ewmi = 0;
};

// Items (14) to (17): the four letters in turn (gear 1 upper, gear 2 upper, gear 1 lower,
// gear 2 lower), each line with the formula text of its own letter; then Ewms and Ewmi.
// frText gives the runout as the formulas show it.
void DeviationItems(Report& r, const CString (&up)[2], const CString (&low)[2], const double (&fpt)[2],
                    const double (&fr)[2], const CString (&frText)[2], double alpha, GearDeviations (&dev)[2]) {
    // The upper and the lower pass read their formula texts from the same two globals, so the
    // upper texts have to be copied before the lower pass runs.
    CString upperText[2], lowerText[2];
    for (int g = 0; g < 2; ++g) {
        // The call is given no gear number although the text is then read from a global per gear,
        // so keep the order gear 1, gear 2. Letter F with fpt 12 gives -48 and the text
        // "=-4*fpt1=-4*12".
        ThicknessDeviationFromCode(up[g], fpt[g], dev[g].ess);
        upperText[g] = g == 0 ? g_strDevFormula1 : g_strDevFormula2;
    }
    for (int g = 0; g < 2; ++g) {
        ThicknessDeviationFromCode(low[g], fpt[g], dev[g].esi);
        lowerText[g] = g == 0 ? g_strDevFormula1 : g_strDevFormula2;
    }
    CString text;
    // The formula text brings its own leading "=", which is why it follows the symbol directly:
    // "Ess1" + "=-4*fpt1=-4*12" + "=" + "-48μm". A letter without a formula leaves just
    // "Ess1=0μm".
    text.Format(L"    (14)齿厚极限上偏差\r\n\t\tEss1%s=%s\r\n%sEss2%s=%s\r\n", upperText[0].GetString(),
                Micrometres(r.shown(dev[0].ess)).GetString(), kMatingIndent, upperText[1].GetString(),
                Micrometres(r.shown(dev[1].ess)).GetString());
    r.raw(text);
    // Recorded by hand because raw() does not; gear 1 before gear 2 keeps the list in printing
    // order.
    r.record(L"Ess1", dev[0].ess);
    r.record(L"Ess2", dev[1].ess);
    text.Format(L"    (15)齿厚极限下偏差\r\n\t\tEsi1%s=%s\r\n%sEsi2%s=%s\r\n", lowerText[0].GetString(),
                Micrometres(r.shown(dev[0].esi)).GetString(), kMatingIndent, lowerText[1].GetString(),
                Micrometres(r.shown(dev[1].esi)).GetString());
    r.raw(text);
    r.record(L"Esi1", dev[0].esi);
    r.record(L"Esi2", dev[1].esi);
    const double c = std::cos(alpha), s = std::sin(alpha);
    for (int g = 0; g < 2; ++g) {
        // Needs both limits of the gear, so it can only run after the two letter passes. With Ess
        // -48, Esi -120, Fr 30 and 20° it gives Ewms -52.493 and Ewmi -105.375.
        const BaseTangentDeviations w = BaseTangentFromThickness(dev[g].ess, dev[g].esi, fr[g], alpha);
        dev[g].ewms = w.ewms, dev[g].ewmi = w.ewmi;
    }
    r.raw(L"    (16)公法线平均长度极限上偏差\r\n");
    for (int g = 0; g < 2; ++g) {
        // The factors are shown with "%g" while the result comes from the unrounded values, so
        // working the printed line out by hand can differ in the last place.
        text.Format(L"%sEwms%d=Ess%d*cos(α)-0.72*Fr%d*sin(α)=%s*%g-0.72*%s*%g=%s\r\n", g == 0 ? L"\t\t" : kMatingIndent,
                    g + 1, g + 1, g + 1, G(dev[g].ess).GetString(), c, frText[g].GetString(), s,
                    Micrometres(r.shown(dev[g].ewms)).GetString());
        r.raw(text);
        r.record(g == 0 ? L"Ewms1" : L"Ewms2", dev[g].ewms);
    }
    r.raw(L"    (17)公法线平均长度极限下偏差\r\n");
    for (int g = 0; g < 2; ++g) {
        // Esi stands in its own parentheses because it is often negative: -48-(-120) instead of
        // two signs in a row.
        text.Format(L"%sEwmi%d=Ewms%d-((Ess%d-Esi%d)*cos(α)-1.44*Fr%d*sin(α))=%s-((%s-(%s))*%g-1.44*%s*%g)=%s\r\n",
                    g == 0 ? L"\t\t" : kMatingIndent, g + 1, g + 1, g + 1, g + 1, g + 1, G(dev[g].ewms).GetString(),
                    G(dev[g].ess).GetString(), G(dev[g].esi).GetString(), c, frText[g].GetString(), s,
                    Micrometres(r.shown(dev[g].ewmi)).GetString());
        r.raw(text);
        r.record(g == 0 ? L"Ewmi1" : L"Ewmi2", dev[g].ewmi);
    }
}

// An index past the end of the list, as with an empty list before any look-up, counts as a
// tolerance that was not found and prints blank.
double Item(const std::vector<CString>& list, size_t i) { return i < list.size() ? ToleranceNumber(list[i]) : NoTolerance(); }

}  // namespace

// Appends to the recorded values without emptying them first; the test calls ClearReportValues
// beforehand. The deviations worked out here stay in the local dev and are not written back,
// unlike in the 1988 section.
CString ToleranceReport2008(int decimals, double alpha) {
    Report r(decimals, true);
    const std::vector<CString>& a = g_arrTol2008Gear1;
    const std::vector<CString>& b = g_arrTol2008Gear2;
    struct Line {
        const wchar_t *title, *symbol1, *symbol2;
        size_t item;
    };
    // item is the index in the look-up list of each gear. Twelve lines use eleven items, because
    // the helix form and helix slope deviations both take item 7. The symbols, less "±", become
    // attribute tags, so changing one here breaks its match there.
    static const Line kLines[] = {
        {L"    (1)单个齿距偏差\r\n", L"±fpt1", L"±fpt2", 0},   {L"    (2)齿距累积总偏差\r\n", L"±Fp1", L"±Fp2", 1},
        {L"    (3)齿廓总偏差\r\n", L"Fα1", L"Fα2", 2},         {L"    (4)螺旋线总偏差\r\n", L"Fβ1", L"Fβ2", 3},
        {L"    (5)f'i/k的比值\r\n", L"f'i/k1", L"f'i/k2", 4},  {L"    (6)齿廓形状偏差\r\n", L"ffα1", L"ffα2", 5},
        {L"    (7)齿廓倾斜偏差\r\n", L"±fHα1", L"±fHα2", 6},   {L"    (8)螺旋线形状偏差\r\n", L"ffβ1", L"ffβ2", 7},
        {L"    (9)螺旋线倾斜偏差\r\n", L"±fHβ1", L"±fHβ2", 7}, {L"    (10)径向综合总偏差\r\n", L"F\"i1", L"F\"i2", 8},
        {L"    (11)一齿径向综合偏差\r\n", L"f\"i1", L"f\"i2", 9}, {L"    (12)径向跳动公差\r\n", L"Fr1", L"Fr2", 10},
    };
    for (const Line& l : kLines) r.pair(l.title, l.symbol1, Item(a, l.item), l.symbol2, Item(b, l.item));
    r.pair(L"    (13)中心距极限偏差\r\n", L"±fa", ToleranceNumber(g_strTolFa2008), nullptr, 0);
    const CString up[2] = {g_strUpDev1, g_strUpDev2}, low[2] = {g_strLowDev1, g_strLowDev2};
    const double fpt[2] = {Item(a, 0), Item(b, 0)}, fr[2] = {Item(a, 10), Item(b, 10)};
    // The formulas show the runout text just as the look-up stored it, while fr holds the same
    // item as a number for the calculation.
    const CString frText[2] = {a.size() > 10 ? a[10] : CString(), b.size() > 10 ? b[10] : CString()};
    GearDeviations dev[2] = {{g_dEss1, g_dEsi1, 0, 0}, {g_dEss2, g_dEsi2, 0, 0}};
    DeviationItems(r, up, low, fpt, fr, frText, alpha, dev);
    r.pair(L"    (18)最小侧隙\r\n", L"jnmin", ToleranceNumber(g_strJnmin2008), nullptr, 0);
    return r.text();
}

// Reads the stored 1988 results and also writes to them, which is why t is not const.
CString ToleranceReport1988(int decimals, double alpha, double beta) {
    Report r(decimals, false);
    Tolerances1988& t = g_tolerances1988;
    const Accuracy1988& a = g_accuracy1988;
    r.pair(L"    (1)齿距极限偏差\r\n", L"±fpt1", t.fpt[0], L"±fpt2", t.fpt[1]);
    r.pair(L"    (2)齿距累积公差\r\n", L"Fp1", t.fp[0], L"Fp2", t.fp[1]);
    r.pair(L"    (3)齿向公差\r\n", L"Fβ1", t.fbeta[0], L"Fβ2", t.fbeta[1]);
    CString text;
    // Only the formula is put together here; the result is the stored ffbeta. Whoever sets fpt, ff
    // or ffbeta has to keep them in step, as in 0.6*(10+8)*1=10.8.
    text.Format(L"    (4)螺旋线波度公差\r\n\t\tffβ1=0.6*(fpt1+ff1)*cos(β)=0.6*(%s+%s)*%g=%s\r\n"
                L"%sffβ2=0.6*(fpt2+ff2)*cos(β)=0.6*(%s+%s)*%g=%s\r\n",
                G(t.fpt[0]).GetString(), G(t.ff[0]).GetString(), std::cos(beta), Micrometres(r.shown(t.ffbeta[0])).GetString(),
                kMatingIndent, G(t.fpt[1]).GetString(), G(t.ff[1]).GetString(), std::cos(beta),
                Micrometres(r.shown(t.ffbeta[1])).GetString());
    r.raw(text);
    r.pair(L"    (5)径向综合公差\r\n", L"F\"i1", t.fi2d[0], L"F\"i2", t.fi2d[1]);
    r.pair(L"    (6)一齿径向综合公差\r\n", L"f\"i1", t.fi2[0], L"f\"i2", t.fi2[1]);
    r.pair(L"    (7)径向跳动公差\r\n", L"Fr1", t.fr[0], L"Fr2", t.fr[1]);
    r.pair(L"    (8)公法线长度变动公差\r\n", L"Fw1", t.fw[0], L"Fw2", t.fw[1]);
    r.pair(L"    (9)齿形公差\r\n", L"ff1", t.ff[0], L"ff2", t.ff[1]);
    r.pair(L"    (10)基节极限偏差\r\n", L"±fpb1", t.fpb[0], L"±fpb2", t.fpb[1]);
    r.pair(L"    (11)中心距极限偏差\r\n", L"±fa", t.fa, nullptr, 0);
    r.pair(L"    (12)x方向轴线平行度公差\r\n", L"fx1", t.fx[0], L"fx2", t.fx[1]);
    r.pair(L"    (13)y方向轴线平行度公差\r\n", L"fy1", t.fy[0], L"fy2", t.fy[1]);
    const CString frText[2] = {G(t.fr[0]), G(t.fr[1])};
    GearDeviations dev[2] = {{t.ess[0], t.esi[0], 0, 0}, {t.ess[1], t.esi[1], 0, 0}};
    DeviationItems(r, a.upDev, a.lowDev, t.fpt, t.fr, frText, alpha, dev);
    // The unrounded values are stored, so the decimals of the report do not affect later users
    // such as FillTolerance1988Rows.
    for (int g = 0; g < 2; ++g)
        t.ess[g] = dev[g].ess, t.esi[g] = dev[g].esi, t.ewms[g] = dev[g].ewms, t.ewmi[g] = dev[g].ewmi;
    // The 2008 side uses these same variables: ToleranceReport2008 seeds its deviations from them
    // and FillTolerance2008Rows lists them.
    g_dEss1 = t.ess[0], g_dEss2 = t.ess[1], g_dEsi1 = t.esi[0], g_dEsi2 = t.esi[1];
    g_dEwms1 = t.ewms[0], g_dEwms2 = t.ewms[1], g_dEwmi1 = t.ewmi[0], g_dEwmi2 = t.ewmi[1];
    r.pair(L"    (18)最小侧隙\r\n", L"jnmin", ToleranceNumber(g_strJnmin1988), nullptr, 0);
    return r.text();
}
