// Tolerance deviations from the table files.
#include "lispkit/tolerance_tables_kit.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "ads/conversions.h"
#include "ads/find_file.h"
#include "ads/print.h"
#include "ads/sysvars.h"
#include "base/tchar_runtime.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/line_words_kit.h"
#include "win/text_files.h"

namespace {

// Turns a nominal size and a grade text into a pair of deviation texts. The grade splits into
// letters, which pick the table file, and a number, which picks the column; the size picks the
// pair of lines. Both public getters end in LookupAndFormat, which parses, finds and reads the
// file, looks up and formats in that order and reports a failure at the step where it occurs.
// Values stay in micrometres until the lookup is done.
constexpr const ACHAR* kWrongGrade = L"\n没有输入正确的公差等级.";
constexpr const ACHAR* kNoTableFile = L"找不到所选择的公差等级对应的文件, 上下偏差默认为0.";
constexpr const ACHAR* kSizeOutsideTable = L"\n公差表中没有该公称尺寸所在的尺寸段.";
// Table lines are read up to this many characters.
constexpr size_t kTableLineLength = 254;

bool IsGradeDigit(ACHAR c) { return c >= L'1' && c <= L'9'; }

// A word cannot be longer than its line, so the line length plus a terminator is enough room. The
// buffer starts zeroed and reads as empty if nothing is written to it.
std::wstring Word(const std::wstring& line, int n) {
    std::vector<ACHAR> word(line.size() + 1);
    GetNthWord(line.c_str(), n, word.data());
    return word.data();
}

// The word as a number; false for an empty word or one that is not a number as a whole.
bool WordNumber(const std::wstring& word, double& value) {
    // Without this test an empty word would pass as 0, because wcstod then stops at the terminator
    // straight away.
    if (word.empty()) return false;
    ACHAR* end = nullptr;
    value = std::wcstod(word.c_str(), &end);
    // "-" and "12a" fail because parsing stops before the end; isfinite refuses "inf" and "nan",
    // which wcstod accepts.
    return end && *end == L'\0' && std::isfinite(value);
}

// The decimal point counts too: "-0.05" gives 4 and "0.1" gives 3.
int DigitCount(const std::wstring& text) { return static_cast<int>(text.size()) - (text[0] == L'-' ? 1 : 0); }

// Appends zeros (after a decimal point, which is added first when missing) until the
// text has `digits` characters besides its sign.
void PadWithZeros(std::wstring& text, int digits) {
    if (DigitCount(text) >= digits) return;
    if (text.find(L'.') == std::wstring::npos) text += L'.';
    while (DigitCount(text) < digits) text += L'0';
}

std::wstring FormatMillimetres(double value, int places) {
    ACHAR text[133] = L"";
    acdbRToS(value, 2, places, text);
    return text;
}

int GetDimzin() {
    resbuf value;
    value.rbnext = nullptr;
    if (acedGetVar(L"DIMZIN", &value) != RTNORM || value.restype != RTSHORT) return 0;
    return value.resval.rint;
}

void SetDimzin(int dimzin) {
    resbuf value;
    value.rbnext = nullptr;
    value.restype = RTSHORT;
    value.resval.rint = static_cast<short>(dimzin);
    acedSetVar(L"DIMZIN", &value);
}

resbuf* TextPair(const std::wstring& upper, const std::wstring& lower) {
    return acutBuildList(RTSTR, upper.c_str(), RTSTR, lower.c_str(), 0);
}

enum class Style { EightPlacesEqualLength, ThreePlaces };

resbuf* LookupAndFormat(double size, const ACHAR* grade, Style style) {
    std::wstring letters;
    int number = 0;
    if (!ParseToleranceGrade(grade, letters, number)) {
        acedAlert(kWrongGrade);
        return nullptr;
    }
    std::wstring fileName = ToleranceFileName(letters);
    ACHAR path[kKitPathSize];
    if (acedFindFile(fileName.c_str(), path, kKitPathSize) != RTNORM) {
        acedAlert(kNoTableFile);
        return TextPair(L"0", L"0");
    }
    std::vector<std::wstring> lines;
    if (!winReadTextLines(path, lines)) {
        acutPrintf(L"打不开数据文件%s.", path);
        return nullptr;
    }
    double upper = 0, lower = 0;
    // The range limits are words 3 and 4, so grade 1 is word 5 and grade 7 is word 11.
    switch (FindDeviations(lines, size, number + 4, upper, lower)) {
    case DeviationLookup::Found: break;
    case DeviationLookup::NoDeviation: acedAlert(kWrongGrade); return nullptr;
    case DeviationLookup::NoRange: acutPrintf(kSizeOutsideTable); return nullptr;
    }
    upper /= 1000;
    lower /= 1000;

    if (style == Style::ThreePlaces) {
        std::wstring u = upper == 0 ? L" 0" : FormatMillimetres(upper, 3);
        std::wstring l = lower == 0 ? L" 0" : FormatMillimetres(lower, 3);
        return TextPair(u, l);
    }
    int dimzin = GetDimzin();
    // With 8, trailing zeros are dropped: 0.02100000 becomes "0.021". It must be set before
    // formatting, since acdbRToS follows DIMZIN.
    SetDimzin(8);
    std::wstring u = FormatMillimetres(upper, 8);
    std::wstring l = FormatMillimetres(lower, 8);
    SetDimzin(dimzin);
    // "0.1" and "-0.05" count 3 and 4, so the first is padded to "0.10".
    int digits = std::max(DigitCount(u), DigitCount(l));
    PadWithZeros(u, digits);
    PadWithZeros(l, digits);
    // Done after the padding, so that a zero stays " 0" and does not become "0.000".
    if (std::fabs(upper) < 1e-4) u = L" 0";
    if (std::fabs(lower) < 1e-4) l = L" 0";
    return TextPair(u, l);
}

}  // namespace

bool ParseToleranceGrade(const ACHAR* grade, std::wstring& letters, int& number) {
    if (!grade || !grade[0] || !grade[1]) return false;
    size_t letterCount = 0;
    // The digit may stand in second or third place only, so "abc" is refused, and so is "H0", as 0
    // is not accepted as a first digit.
    if (IsGradeDigit(grade[1])) letterCount = 1;
    else if (grade[2] && IsGradeDigit(grade[2])) letterCount = 2;
    else return false;
    letters.assign(grade, letterCount);
    number = _wtoi(grade + letterCount);
    return true;
}

std::wstring ToleranceFileName(const std::wstring& letters) {
    // The added "z" keeps h and H apart even where file names ignore case.
    bool shaft = !letters.empty() && letters[0] >= L'a' && letters[0] <= L'z' && _wcsicmp(letters.c_str(), L"js") != 0;
    return letters + (shaft ? L"z" : L"") + L".txt";
}

DeviationLookup FindDeviations(const std::vector<std::wstring>& lines, double size, int column, double& upper,
                               double& lower) {
    for (size_t i = 0; i < lines.size(); ++i) {
        std::wstring line = lines[i].substr(0, kTableLineLength);
        double low = _wtof(Word(line, 3).c_str());
        double high = _wtof(Word(line, 4).c_str());
        // The first matching range wins: 24.00005 still falls in a range ending at 24, and 18
        // belongs to the range ending there, not to the one starting there. Words that are no
        // numbers read as 0, so a line without limits matches no size of 1e-4 or more.
        if (!(size > low && (size <= high || std::fabs(size - high) < 1e-4))) continue;
        if (i + 1 >= lines.size()) return DeviationLookup::NoDeviation;
        std::wstring lowerLine = lines[i + 1].substr(0, kTableLineLength);
        // `upper` may already be written when the lower word fails, so both outputs count only
        // with Found.
        if (!WordNumber(Word(line, column), upper) || !WordNumber(Word(lowerLine, column), lower))
            return DeviationLookup::NoDeviation;
        return DeviationLookup::Found;
    }
    return DeviationLookup::NoRange;
}

resbuf* GetToleranceDeviations(double size, const ACHAR* grade) {
    if (!grade || std::wcslen(grade) < 2) {
        acedAlert(kWrongGrade);
        return nullptr;
    }
    return LookupAndFormat(size, grade, Style::EightPlacesEqualLength);
}

resbuf* GetToleranceDeviations3(double size, const ACHAR* grade) {
    // A null or too short grade needs no check here: ParseToleranceGrade refuses it and the same
    // alert follows.
    return LookupAndFormat(size, grade, Style::ThreePlaces);
}
