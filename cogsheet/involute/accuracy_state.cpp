// The accuracy state of both standards and its settings keys.
#include "cogsheet/involute/accuracy_state.h"

#include "draftlib/profile_settings.h"

// Holds the accuracy values of both standards as module-wide variables and moves them to and from
// the settings file. The 2008 values go through a table of keys and variables plus numbered grade
// keys, while the 1988 values go through functions that take the target as a parameter. That lets
// the 1988 page work on its own copy and the gear table on g_accuracy1988. Reading the gear
// table's 1988 values also replaces the width texts the 2008 side uses.
CString g_strCfgFile;
CString g_strKRange1, g_strKRange2;
CString g_strWidth1, g_strWidth2;
CString g_strUpDev1, g_strLowDev1, g_strUpDev2, g_strLowDev2;
CString g_strBacklash2008;
// Sized from the start, so that index row - 1 is valid before anything has been read.
std::vector<CString> g_arrGrades1(kTolerance2008Rows), g_arrGrades2(kTolerance2008Rows);
Accuracy1988 g_accuracy1988;
int g_nBacklash1988 = 0;

// The position ties a name to its grid row and keys: entry 0 is row 1 with "Dj1" and "Pddj1".
// Reordering would attach saved grades to other tolerances.
const wchar_t* const kTolerance2008RowNames[kTolerance2008Rows] = {
    L"单个齿距偏差±fpt", L"齿距累积总偏差Fp", L"齿廓总偏差Fα", L"螺旋线总偏差Fβ",
    L"f'i/K的比值", L"齿廓形状偏差ffα", L"齿廓倾斜偏差±fHα", L"螺旋线形状偏差ffβ和螺旋线倾斜偏差±fHβ",
    L"径向综合总偏差F''i", L"一齿径向综合偏差f''", L"径向跳动公差Fr", L"中心距极限偏差fa"};
const wchar_t* const kBacklashClasses[3] = {L"较小侧隙", L"中等侧隙", L"较大侧隙"};
const wchar_t* const kDeviationLetters[14] = {L"C", L"D", L"E", L"F", L"G", L"H", L"J",
                                              L"K", L"L", L"M", L"N", L"P", L"R", L"S"};

namespace {

const wchar_t* const kSection = L"Jd2001";

// Points at the shared variable itself, so one table serves both reading and writing.
struct TextKey {
    const wchar_t* key;
    CString* value;
};

std::vector<TextKey> TextKeys() {
    return {{L"Clk", &g_strWidth1},   {L"Pdck", &g_strWidth2}, {L"Spc", &g_strUpDev1}, {L"Xpc", &g_strLowDev1},
            {L"Pspc", &g_strUpDev2},  {L"Pxpc", &g_strLowDev2}, {L"Cxzj", &g_strBacklash2008}};
}

CString GradeKey(const wchar_t* prefix, int row) {
    CString key;
    key.Format(L"%s%d", prefix, row);
    return key;
}

const wchar_t* const kSection1988 = L"Jddj_1988";
const wchar_t* const kGearKey[2] = {L"齿轮1", L"配对齿轮"};
const wchar_t* const kGroupKey[3] = {L"第一组", L"第二组", L"第三组"};

// The gear's name and the item's name are joined without a separator: gear 0 with "齿宽" gives
// "齿轮1齿宽". Changing either text cuts the link to values already saved.
CString Key1988(int gear, const wchar_t* what) { return CString(kGearKey[gear]) + what; }

}  // namespace

void ReadAccuracy2008(const CString& cfgFile) {
    for (const TextKey& k : TextKeys()) ReadProfileString(cfgFile, kSection, k.key, *k.value);
    // Emptying the arrays first keeps grades of a previously read file from surviving where a key
    // is missing.
    g_arrGrades1.assign(kTolerance2008Rows, CString());
    g_arrGrades2.assign(kTolerance2008Rows, CString());
    for (int row = 1; row <= kTolerance2008Rows; ++row) {
        ReadProfileString(cfgFile, kSection, GradeKey(L"Dj", row), g_arrGrades1[row - 1]);
        ReadProfileString(cfgFile, kSection, GradeKey(L"Pddj", row), g_arrGrades2[row - 1]);
    }
}

void WriteAccuracy2008(const CString& cfgFile) {
    for (const TextKey& k : TextKeys()) WriteProfileString(cfgFile, kSection, k.key, *k.value);
    for (int row = 1; row <= kTolerance2008Rows; ++row) {
        WriteProfileString(cfgFile, kSection, GradeKey(L"Dj", row), g_arrGrades1[row - 1]);
        WriteProfileString(cfgFile, kSection, GradeKey(L"Pddj", row), g_arrGrades2[row - 1]);
    }
}

void ReadAccuracy1988Values(const CString& cfgFile, Accuracy1988& a, int& backlash) {
    for (int g = 0; g < 2; ++g) {
        for (int group = 0; group < 3; ++group)
            ReadProfileString(cfgFile, kSection1988, Key1988(g, kGroupKey[group]), a.grade[g][group]);
        ReadProfileString(cfgFile, kSection1988, Key1988(g, L"下偏差代号"), a.lowDev[g]);
        ReadProfileString(cfgFile, kSection1988, Key1988(g, L"上偏差代号"), a.upDev[g]);
        // Cleared beforehand so that a missing key gives 0 and not the number left from an earlier
        // read.
        a.faceWidth[g] = a.kValue[g] = 0;
        ReadProfileDouble(cfgFile, kSection1988, Key1988(g, L"齿宽"), a.faceWidth[g]);
        ReadProfileDouble(cfgFile, kSection1988, Key1988(g, L"齿距累计公差K值"), a.kValue[g]);
    }
    backlash = 0;
    ReadProfileInt(cfgFile, kSection1988, L"侧隙类别", backlash);
}

void WriteAccuracy1988Values(const CString& cfgFile, const Accuracy1988& a, int backlash) {
    for (int g = 0; g < 2; ++g) {
        for (int group = 0; group < 3; ++group)
            WriteProfileString(cfgFile, kSection1988, Key1988(g, kGroupKey[group]), a.grade[g][group]);
        WriteProfileString(cfgFile, kSection1988, Key1988(g, L"下偏差代号"), a.lowDev[g]);
        WriteProfileString(cfgFile, kSection1988, Key1988(g, L"上偏差代号"), a.upDev[g]);
        WriteProfileDouble(cfgFile, kSection1988, Key1988(g, L"齿宽"), a.faceWidth[g]);
        WriteProfileDouble(cfgFile, kSection1988, Key1988(g, L"齿距累计公差K值"), a.kValue[g]);
    }
    WriteProfileInt(cfgFile, kSection1988, L"侧隙类别", backlash);
}

// The widths are set after the read because they are formed from the face widths just loaded.
void ReadAccuracy1988(const CString& cfgFile) {
    ReadAccuracy1988Values(cfgFile, g_accuracy1988, g_nBacklash1988);
    SetWidthsFrom1988(g_accuracy1988);
}

// %f writes six decimals, so a width of 20 becomes "20.000000".
void SetWidthsFrom1988(const Accuracy1988& a) {
    g_strWidth1.Format(L"%f", a.faceWidth[0]);
    g_strWidth2.Format(L"%f", a.faceWidth[1]);
}

void WriteAccuracy1988(const CString& cfgFile) { WriteAccuracy1988Values(cfgFile, g_accuracy1988, g_nBacklash1988); }
