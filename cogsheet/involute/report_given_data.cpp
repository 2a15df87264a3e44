// The title, notes and given data of the calculation report.
#include "cogsheet/involute/report_given_data.h"

#include <cmath>

#include "cogsheet/involute/accuracy_state.h"
#include "cogsheet/involute/report_values.h"

namespace {

// Builds the opening of the report as one string and, for the 2008 standard, also hands the given
// data to RecordReportValue. Both GivenDataReport functions start from PairData and then append
// accuracy data taken from globals, so g_strUpDev1 and its companions, or g_accuracy1988, must be
// filled before the call. The pair's own data comes in through ReportGivenData, with the two
// angles as ready texts that are inserted unconverted. ReportHeading reads nothing but its
// argument.
CString Angle(const CString (&parts)[3]) {
    CString text;
    text.Format(L"%s°%s'%s\"", parts[0].GetString(), parts[1].GetString(), parts[2].GetString());
    return text;
}

CString Real(double value) {
    CString text;
    text.Format(L"%g", value);
    return text;
}

CString Int(int value) {
    CString text;
    text.Format(L"%d", value);
    return text;
}

// The lines both standards share.
CString PairData(const ReportGivenData& d) {
    // Format replaces the whole content of line, so one buffer serves every row while text grows.
    CString text, line;
    text = L"已知条件:\r\n";
    line.Format(L"    模数:                      m(mn) =  %g\r\n", d.m);
    text += line;
    line.Format(L"    齿数:                      z1 =  %d\r\n", d.z1);
    text += line;
    line.Format(L"    配对轮齿数:                z2 =  %d\r\n", d.z2);
    text += line;
    line.Format(L"    变位系数:                  x1(xn1) =  %g\r\n", d.x1);
    text += line;
    line.Format(L"    总变位系数:                xΣ(xnΣ) =  %g\r\n", d.xSum);
    text += line;
    line.Format(L"    齿顶高系数:                ha'(han') =  %g\r\n", d.haCoef);
    text += line;
    line.Format(L"    顶隙系数:                  c'(cn') =  %g\r\n", d.cCoef);
    text += line;
    // The temporary returned by Angle lives until the end of the statement, which keeps its
    // GetString pointer valid during Format.
    line.Format(L"    压力角:                    α(αn) =  %s\r\n", Angle(d.pressure).GetString());
    text += line;
    line.Format(L"    螺旋角:                    β =  %s\r\n", Angle(d.helix).GetString());
    text += line;
    return text;
}

}  // namespace

CString ReportHeading(const ReportGivenData& d) {
    CString text = L"\r\n      渐开线齿轮设计计算报告\r\n";
    text += L"注:1、本程序各参数代号1、2表示齿轮1（小）和配对齿轮参数。\r\n"
            L"     2、变位系数、总变位系数、齿顶高系数、顶隙系数对斜齿轮均指法向系数。\r\n";
    // The unshifted case must be tested first, because a zero sum alone also fits the next test.
    // With x1 = 0.3 and xSum = 0 the first test fails on x1 and the second one picks the height
    // shift; xSum = -0.2 fails both and gives the angle shift.
    const bool noShift = std::fabs(d.x1) < 1e-7 && std::fabs(d.xSum) < 1e-8;
    const wchar_t* shift = noShift ? L"无变位的" : std::fabs(d.xSum) < 1e-10 ? L"高变位的" : L"角变位的";
    const wchar_t* kind = std::fabs(d.betaDegrees) < 1e-10 ? L"直齿" : L"斜齿";
    // The leading CString makes each + a string concatenation; two plain wchar_t pointers could
    // not be added.
    text += CString(L"     3、本齿轮为：") + shift + kind + L"圆柱齿轮。\r\n";
    return text;
}

CString GivenDataReport2008(const ReportGivenData& d) {
    CString text = PairData(d), line;
    // The value members are references to the globals, so the table copies no strings. The order
    // of the rows is the order of the printed lines.
    const struct {
        const wchar_t* format;
        const CString& value;
    } lines[] = {{L"    齿轮1上偏差代号:           %s\r\n", g_strUpDev1}, {L"    齿轮1下偏差代号:           %s\r\n", g_strLowDev1},
                 {L"    齿轮1齿宽:                 %smm\r\n", g_strWidth1}, {L"    齿轮2上偏差代号:           %s\r\n", g_strUpDev2},
                 {L"    齿轮2下偏差代号:           %s\r\n", g_strLowDev2}, {L"    齿轮2齿宽:                 %smm\r\n", g_strWidth2}};
    for (const auto& l : lines) {
        line.Format(l.format, l.value.GetString());
        text += line;
    }
    text += L"    齿轮精度:                  GB/T10095.1(2)-2008\r\n";

    // Symbols and values are recorded in pairs, and their order is part of the result. Widths are
    // recorded without the "mm" of the printed line.
    RecordReportValue(L"m(mn)", Real(d.m));
    RecordReportValue(L"z1", Int(d.z1));
    RecordReportValue(L"z2", Int(d.z2));
    RecordReportValue(L"x1(xn1)", Real(d.x1));
    RecordReportValue(L"xΣ(xnΣ)", Real(d.xSum));
    RecordReportValue(L"ha'(han')", Real(d.haCoef));
    RecordReportValue(L"c'(cn')", Real(d.cCoef));
    RecordReportValue(L"α(αn)", Angle(d.pressure));
    RecordReportValue(L"β", Angle(d.helix));
    RecordReportValue(L"Spc", g_strUpDev1);
    RecordReportValue(L"Xpc", g_strLowDev1);
    RecordReportValue(L"Ck", g_strWidth1);
    RecordReportValue(L"Pspc", g_strUpDev2);
    RecordReportValue(L"Pxpc", g_strLowDev2);
    RecordReportValue(L"Pck", g_strWidth2);
    // The recorded name of the standard is spaced differently from the printed line above, so the
    // two literals are kept apart.
    RecordReportValue(L"JingDu", L"GB / T10095.1(2) - 2008");
    return text;
}

CString GivenDataReport1988(const ReportGivenData& d) {
    const Accuracy1988& a = g_accuracy1988;
    CString text = PairData(d), line;
    const wchar_t* const gradeFormat[2] = {L"    齿轮1的公差组精度:         %s-%s-%s\r\n",
                                           L"    配对齿轮的公差组精度:      %s-%s-%s\r\n"};
    const wchar_t* const kFormat[2] = {L"    k1:                        %g\r\n", L"    k2:                        %g\r\n"};
    // Index 0 is gear 1 and index 1 the mating gear. The deviation and width lines read the same
    // for both, so the grade line has to come first to tell whose they are.
    for (int g = 0; g < 2; ++g) {
        line.Format(gradeFormat[g], a.grade[g][0].GetString(), a.grade[g][1].GetString(), a.grade[g][2].GetString());
        text += line;
        line.Format(L"    上偏差代号:                %s\r\n", a.upDev[g].GetString());
        text += line;
        line.Format(L"    下偏差代号:                %s\r\n", a.lowDev[g].GetString());
        text += line;
        // The face width is a number here, hence %g, while the 2008 widths are texts.
        line.Format(L"    齿宽:                      %gmm\r\n", a.faceWidth[g]);
        text += line;
        line.Format(kFormat[g], a.kValue[g]);
        text += line;
    }
    text += L"    齿轮精度:                  GB/T10095-1988\r\n";
    return text;
}
