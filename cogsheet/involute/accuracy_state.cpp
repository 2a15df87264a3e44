// The 2008 accuracy state and its settings keys.
#include "cogsheet/involute/accuracy_state.h"

#include "draftlib/profile_settings.h"

CString g_strWidth1, g_strWidth2;
CString g_strUpDev1, g_strLowDev1, g_strUpDev2, g_strLowDev2;
CString g_strBacklash2008;
std::vector<CString> g_arrGrades1(kTolerance2008Rows), g_arrGrades2(kTolerance2008Rows);

namespace {

const wchar_t* const kSection = L"Jd2001";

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

}  // namespace

void ReadAccuracy2008(const CString& cfgFile) {
    for (const TextKey& k : TextKeys()) ReadProfileString(cfgFile, kSection, k.key, *k.value);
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
