// The measuring section of the calculation report.
#include "cogsheet/involute/report_measuring.h"

#include <cmath>

#include "cogsheet/frame/number_helpers.h"
#include "cogsheet/involute/measuring.h"
#include "cogsheet/involute/report_values.h"
#include "cogsheet/involute/value_formatting.h"

namespace {

// Turns finished measuring results into items (1) to (18) of the report, nine for each gear.
// MeasuringReport reads g_measuringResults and g_strKcs, so the measuring calculation must have
// run before; here values are just rounded, converted to degrees and placed in text. Both gears
// pass through the same loop, with kTexts supplying the wording and kSymbols and AlphaMSymbol the
// names for recording. When recording is on, each gear adds ten values, with or without a pin
// diameter.
constexpr double kPi = 3.141592653589793;

// The members ending in Line and the two alpha ones for spur and helical are used as format
// strings. Their %s count must match the call: one for spanLine and the alpha lines, two for
// wkLine, dpLine and mLine.
struct GearTexts {
    const wchar_t *spanTitle, *spanLine, *wkTitle, *wkLine;
    const wchar_t *chordH, *chordS, *constChordH, *constChordS;
    const wchar_t *dpTitle, *dpLine, *alphaTitle, *alphaSpur, *alphaHelical, *mTitle, *mLine;
};

// The initializers are positional, so they must follow the order in which GearTexts declares its
// members.
const GearTexts kTexts[2] = {
    {L"    (1)小齿轮跨测齿数\r\n", L"\t\tK1=%s\r\n", L"    (2)小齿轮公法线长度\r\n", L"\t\tWk1=%s=%smm\r\n",
     L"    (3)小齿轮分度圆弦齿高\r\n", L"    (4)小齿轮分度圆弦齿厚\r\n", L"    (5)小齿轮固定弦齿高\r\n",
     L"    (6)小齿轮固定弦齿厚\r\n", L"    (7)小齿轮量柱(球)直径\r\n", L"\t\tdp1=%s=%s mm\r\n",
     L"    (8)小齿轮量柱(球)中心的渐开线端面压力角\r\n", L"\t\tαM1=%s°\r\n", L"\t\tαMt1=%s°\r\n",
     L"    (9)小齿轮量柱(球)测量距\r\n", L"\t\tM1=%s=%s mm\r\n"},
    {L"    (10)大齿轮跨测齿数\r\n", L"\t\tK2=%s\r\n", L"    (11)大齿轮公法线长度\r\n", L"\t\tWk2=%s=%s mm\r\n",
     L"    (12)大齿轮分度圆弦齿高\r\n", L"    (13)大齿轮分度圆弦齿厚\r\n", L"    (14)大齿轮固定弦齿高\r\n",
     L"    (15)大齿轮固定弦齿厚\r\n", L"    (16)大齿轮量柱(球)直径\r\n", L"\t\tdp2=%s=%s mm\r\n",
     L"    (17)大齿轮量柱(球)中心的渐开线端面压力角\r\n", L"\t\tαM2=%s°\r\n", L"\t\tαMt2=%s°\r\n",
     L"    (18)大齿轮量柱(球)测量距\r\n", L"\t\tM2=%s=%s mm\r\n"},
};

// The symbols of the recorded values, gear 1 and gear 2 (the chordal height of gear 1 is
// "hn1¨", of gear 2 "h2¨").
const wchar_t* const kSymbols[2][7] = {{L"K1", L"Wk1", L"hn1¨", L"s1¨", L"hc1¨", L"sc1¨", L"dp1"},
                                       {L"K2", L"Wk2", L"h2¨", L"s2¨", L"hc2¨", L"sc2¨", L"dp2"}};

// What the pin section of a gear says when no pin diameter is chosen.
const wchar_t* const kNoPinDiameter = L"\t\t未选择量柱(球)直径\r\n";

// The symbol the value list records the pressure angle at the pin centre under, by its
// own spur tests: 1e-14 degrees for gear 1, 1e-10 for gear 2.
const wchar_t* AlphaMSymbol(int gear, double betaDegrees) {
    // At 1e-12 degrees gear 1 is already helical here and gets "αMt1", while gear 2 still counts
    // as spur and gets "αM2".
    const bool spur = betaDegrees < (gear == 0 ? 1e-14 : 1e-10);
    return gear == 0 ? (spur ? L"αM1" : L"αMt1") : (spur ? L"αM2" : L"αMt2");
}

}  // namespace

CString MeasuringReport(int decimals, double betaDegrees, bool record) {
    const MeasuringResults& r = g_measuringResults;
    // The results are stored as texts, so they are turned into numbers before rounding. With three
    // decimals "15.32133" becomes "15.321" and "3.1403" becomes "3.14", without a trailing zero.
    auto rounded = [decimals](const CString& text) { return FormatNumber(CStringToDouble(text), -decimals); };
    // The test for recording sits here, so the loop can call put unconditionally and the text is
    // the same either way.
    auto put = [record](const wchar_t* symbol, const CString& value) {
        if (record) RecordReportValue(symbol, value);
    };
    CString text, line;
    for (int g = 0; g < 2; ++g) {
        const GearTexts& t = kTexts[g];
        // Gear 1's span teeth are shown rounded, the mating gear's as stored.
        const CString span = g == 0 ? rounded(g_strKcs[0]) : g_strKcs[1];
        text += t.spanTitle;
        // The formula is passed as an argument and not as the format, so its characters are never
        // read as format specifiers.
        line.Format(L"\t\t%s\r\n", r.kFormula[g].GetString());
        text += line;
        line.Format(t.spanLine, span.GetString());
        text += line;
        put(kSymbols[g][0], span);

        text += t.wkTitle;
        line.Format(t.wkLine, r.wkFormula[g].GetString(), rounded(r.wk[g]).GetString());
        text += line;
        put(kSymbols[g][1], rounded(r.wk[g]));

        // The rows refer to strings inside the global results and follow the order of columns 2 to
        // 5 in kSymbols.
        const struct {
            const wchar_t* title;
            const CString& formula;
            const CString& value;
        } chords[4] = {{t.chordH, r.chordHFormula[g], r.chordH[g]},
                       {t.chordS, r.chordSFormula[g], r.chordS[g]},
                       {t.constChordH, r.constChordHFormula[g], r.constChordH[g]},
                       {t.constChordS, r.constChordSFormula[g], r.constChordS[g]}};
        for (int c = 0; c < 4; ++c) {
            text += chords[c].title;
            line.Format(L"\t\t%s=%s mm\r\n", chords[c].formula.GetString(), rounded(chords[c].value).GetString());
            text += line;
            // Columns 0 and 1 hold span teeth and base tangent length, so c = 0 lands on "hn1¨"
            // and c = 3 on "sc1¨"; column 6 is left for the pin diameter.
            put(kSymbols[g][2 + c], rounded(chords[c].value));
        }

        text += t.dpTitle;
        if (r.measDp[g].IsEmpty()) {
            // No pin diameter chosen: the values over pins or balls are left out.
            text += kNoPinDiameter;
            // The four symbols are still recorded, with empty values, so the list keeps its length
            // and the second gear its positions. The continue then skips the rest of this gear
            // only.
            put(kSymbols[g][6], CString());
            put(g == 0 ? L"invαM1" : L"invαM2", CString());
            put(AlphaMSymbol(g, betaDegrees), CString());
            put(g == 0 ? L"M1" : L"M2", CString());
            continue;
        }
        line.Format(t.dpLine, r.dpFormula[g].GetString(), rounded(r.measDp[g]).GetString());
        text += line;
        put(kSymbols[g][6], rounded(r.measDp[g]));

        // Unlike the other results this one is a number in radians, hence the conversion before
        // rounding.
        const CString alphaM = FormatNumber(r.alphaM[g] * 180 / kPi, -decimals);
        text += t.alphaTitle;
        line.Format(L"\t\t%s\r\n", r.invAlphaMFormula[g].GetString());
        text += line;
        // The printed label has its own limit of 1e-9 degrees, apart from those in AlphaMSymbol.
        line.Format(std::fabs(betaDegrees) < 1e-9 ? t.alphaSpur : t.alphaHelical, alphaM.GetString());
        text += line;
        // Gear 1 is recorded rounded and gear 2 as stored: with three decimals "0.029912" becomes
        // "0.03" for the first and stays "0.029912" for the second.
        put(g == 0 ? L"invαM1" : L"invαM2", g == 0 ? rounded(r.invAlphaM[0]) : r.invAlphaM[1]);
        put(AlphaMSymbol(g, betaDegrees), alphaM);

        text += t.mTitle;
        line.Format(t.mLine, r.mFormula[g].GetString(), rounded(r.m[g]).GetString());
        text += line;
        put(g == 0 ? L"M1" : L"M2", rounded(r.m[g]));
    }
    return text;
}
