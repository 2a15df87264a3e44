// Look-ups in the tolerance text tables and the deviations derived from their values.
#include "cogsheet/involute/tolerance_tables.h"

#include <cmath>
#include <limits>
#include <vector>

#include "cogsheet/involute/value_formatting.h"
#include "draftlib/text_file_lines.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"

CString g_strDevFormula1, g_strDevFormula2;

double NoTolerance() { return std::numeric_limits<double>::quiet_NaN(); }

CString ToleranceText(double value) {
    CString text;
    if (std::isfinite(value)) text.Format(L"%g", value);
    return text;
}

double ToleranceNumber(const CString& text) {
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty()) return NoTolerance();
    // A number begins with a digit after an optional sign and point ("-" alone is none).
    int at = 0;
    if (trimmed[at] == L'+' || trimmed[at] == L'-') ++at;
    if (at < trimmed.GetLength() && trimmed[at] == L'.') ++at;
    const bool number = at < trimmed.GetLength() && trimmed[at] >= L'0' && trimmed[at] <= L'9';
    return number ? CStringToDouble(trimmed) : NoTolerance();
}

namespace {

constexpr double kUpperSlack = 1e-8;

// The failures of the look-up run in progress (none when no run is open).
struct RunFailures {
    int depth = 0;
    std::vector<CString> missingFiles, others;
};
RunFailures g_runFailures;
// The failures told while a dialog run is open (depth 0: none is remembered).
RunFailures g_toldInDialogRun;

CString MissingFilesText(const std::vector<CString>& files) {
    CString text = L"文件无法找到!";
    for (const CString& file : files) text += L"\n" + file;
    return text;
}

// Adds the text to the list unless it holds it already.
void AddOnce(std::vector<CString>& list, const CString& text) {
    for (const CString& known : list)
        if (known.CompareNoCase(text) == 0) return;
    list.push_back(text);
}

// Whether the failure is still to be told: always outside a dialog run, once within one.
bool FirstTelling(std::vector<CString>& told, const CString& text) {
    if (g_toldInDialogRun.depth == 0) return true;
    for (const CString& known : told)
        if (known.CompareNoCase(text) == 0) return false;
    told.push_back(text);
    return true;
}

std::vector<CString> NotYetTold(std::vector<CString>& told, const std::vector<CString>& texts) {
    std::vector<CString> left;
    for (const CString& text : texts)
        if (FirstTelling(told, text)) left.push_back(text);
    return left;
}

void Report(const CString& text) {
    if (g_runFailures.depth > 0) AddOnce(g_runFailures.others, text);
    else if (FirstTelling(g_toldInDialogRun.others, text)) AfxMessageBox(text, MB_OK);
}

void ReportMissing(const CString& file) {
    if (g_runFailures.depth > 0) AddOnce(g_runFailures.missingFiles, file);
    else if (FirstTelling(g_toldInDialogRun.missingFiles, file)) AfxMessageBox(MissingFilesText({file}), MB_OK);
}

// A line split at every "|": n separators give n + 1 fields, empty ones included.
std::vector<CString> SplitFields(const CString& line) {
    std::vector<CString> fields;
    int start = 0;
    for (;;) {
        const int bar = line.Find(L'|', start);
        if (bar < 0) break;
        fields.push_back(line.Mid(start, bar - start));
        start = bar + 1;
    }
    fields.push_back(line.Mid(start));
    return fields;
}

// The first header field with the name, letter case ignored; -1 when there is none.
int ColumnIndex(const std::vector<CString>& header, const CString& name) {
    for (size_t i = 0; i < header.size(); ++i)
        if (header[i].CompareNoCase(name) == 0) return static_cast<int>(i);
    return -1;
}

double FieldNumber(const std::vector<CString>& fields, int index) {
    return index >= 0 && index < static_cast<int>(fields.size()) ? CStringToDouble(fields[index]) : 0.0;
}

// A value field without a number (empty, a dash) holds no tolerance.
double ValueField(const std::vector<CString>& fields, int index) {
    return index >= 0 && index < static_cast<int>(fields.size()) ? ToleranceNumber(fields[index]) : NoTolerance();
}

bool InRange(const std::vector<CString>& fields, int low, int high, double x) {
    const double lower = FieldNumber(fields, low), upper = FieldNumber(fields, high);
    return lower < x && (x < upper || std::fabs(x - upper) < kUpperSlack);
}

// The file's lines; false (after the message) when it gives none.
bool ReadTable(const CString& file, CStringArray& lines) {
    ReadTextFileLines(file, lines);
    if (lines.GetSize() > 0) return true;
    ReportMissing(file);
    return false;
}

bool ReportNoRows(const CString& file, const CStringArray& lines) {
    if (lines.GetSize() > 1) return false;
    ReportMissing(file);
    return true;
}

void ReportShortRow(const wchar_t* format, int index, size_t count, const CString& row) {
    CString text;
    text.Format(format, index, static_cast<int>(count), row.GetString());
    Report(text);
}

}  // namespace

ToleranceLookupRun::ToleranceLookupRun() { ++g_runFailures.depth; }

ToleranceLookupRun::~ToleranceLookupRun() {
    if (--g_runFailures.depth > 0) return;
    RunFailures failures;
    std::swap(failures, g_runFailures);
    const std::vector<CString> missing = NotYetTold(g_toldInDialogRun.missingFiles, failures.missingFiles);
    const std::vector<CString> others = NotYetTold(g_toldInDialogRun.others, failures.others);
    std::vector<CString> parts;
    if (!missing.empty()) parts.push_back(MissingFilesText(missing));
    parts.insert(parts.end(), others.begin(), others.end());
    if (parts.empty()) return;
    CString text;
    for (const CString& part : parts) text += (text.IsEmpty() ? L"" : L"\n") + part;
    AfxMessageBox(text, MB_OK);
}

ToleranceDialogRun::ToleranceDialogRun() { ++g_toldInDialogRun.depth; }

ToleranceDialogRun::~ToleranceDialogRun() {
    if (--g_toldInDialogRun.depth == 0) g_toldInDialogRun = RunFailures();
}

bool GradesChosen(const std::vector<CString>& grades) {
    for (CString grade : grades)
        if (grade.Trim().IsEmpty()) return false;
    return true;
}

void ReportNoGradeChosen() { Report(L"尚未选择精度等级,请先点击\"精度等级参数选择\"。"); }

CString ToleranceFolder(const CString& installFolder) {
    CString folder;
    folder.Format(L"%sBase\\2008\\UsefulPart\\cogsheet\\Jkxcl\\Tol", installFolder.GetString());
    return folder;
}

double LookupOneRange(const CString& file, double x, const CString& valueColumn, const CString& lowColumn,
                      const CString& highColumn) {
    CStringArray lines;
    if (!ReadTable(file, lines)) return NoTolerance();
    const std::vector<CString> header = SplitFields(lines[0]);
    const int value = ColumnIndex(header, valueColumn);
    const int low = ColumnIndex(header, lowColumn);
    const int high = ColumnIndex(header, highColumn);
    if (value < 0 || low < 0 || high < 0) {
        CString text;
        text.Format(L"%s\n列[%s,%s,%s]名称错误", file.GetString(), valueColumn.GetString(), lowColumn.GetString(),
                    highColumn.GetString());
        Report(text);
        return NoTolerance();
    }
    if (ReportNoRows(file, lines)) return NoTolerance();
    for (int r = 1; r < lines.GetSize(); ++r) {
        const std::vector<CString> fields = SplitFields(lines[r]);
        const size_t n = fields.size();
        if (n <= static_cast<size_t>(low)) {
            ReportShortRow(L"文件格式错误,[列By=%d,列All=%d]!\n%s", low, n, lines[r]);
            return NoTolerance();
        }
        if (n <= static_cast<size_t>(high)) {
            ReportShortRow(L"文件格式错误,[列By=%d,列All=%d]!\n%s", high, n, lines[r]);
            return NoTolerance();
        }
        if (InRange(fields, low, high, x)) return ValueField(fields, value);
    }
    return NoTolerance();
}

double LookupTwoRanges(const CString& file, double x1, double x2, const CString& valueColumn, const CString& low1,
                       const CString& high1, const CString& low2, const CString& high2) {
    CStringArray lines;
    if (!ReadTable(file, lines)) return NoTolerance();
    const std::vector<CString> header = SplitFields(lines[0]);
    const int value = ColumnIndex(header, valueColumn);
    const int lo1 = ColumnIndex(header, low1), hi1 = ColumnIndex(header, high1);
    const int lo2 = ColumnIndex(header, low2), hi2 = ColumnIndex(header, high2);
    CString text;
    if (value < 0 || lo1 < 0 || hi1 < 0) {
        text.Format(L"%s\n列[%s,%s,%s]名称错误", file.GetString(), valueColumn.GetString(), low1.GetString(),
                    high1.GetString());
        Report(text);
        return NoTolerance();
    }
    if (lo2 < 0 || hi2 < 0) {
        text.Format(L"列[%s,%s,%s]名称错误", valueColumn.GetString(), low2.GetString(), high2.GetString());
        Report(text);
        return NoTolerance();
    }
    if (ReportNoRows(file, lines)) return NoTolerance();
    for (int r = 1; r < lines.GetSize(); ++r) {
        const std::vector<CString> fields = SplitFields(lines[r]);
        if (fields.size() <= static_cast<size_t>(value)) {
            ReportShortRow(L"文件格式错误,[等级=%d,列=%d]!\n%s", value, fields.size(), lines[r]);
            return NoTolerance();
        }
        if (InRange(fields, lo1, hi1, x1) && InRange(fields, lo2, hi2, x2)) return ValueField(fields, value);
    }
    return NoTolerance();
}

CString BacklashColumn(int backlashClass) {
    return backlashClass == 0 ? L"jxcx" : backlashClass == 1 ? L"zdcx" : L"jdcx";
}

bool ThicknessDeviationFromCode(const CString& code, double fpt, double& value) {
    struct Letter {
        const wchar_t* code;
        int multiple;
    };
    static const Letter kLetters[] = {{L"C", 1},    {L"D", 0},    {L"E", -2},   {L"F", -4},  {L"G", -6},
                                      {L"H", -8},   {L"J", -10},  {L"K", -12},  {L"L", -16}, {L"M", -20},
                                      {L"N", -25},  {L"P", -32},  {L"R", -40},  {L"S", -50}};
    for (const Letter& letter : kLetters) {
        if (code != letter.code) continue;
        value = letter.multiple == 0 ? 0.0 : letter.multiple * fpt;
        if (letter.multiple >= 0) {
            g_strDevFormula1.Empty();
            g_strDevFormula2.Empty();
        } else {
            const CString shown = ToleranceText(fpt);
            g_strDevFormula1.Format(L"=%d*fpt1=%d*%s", letter.multiple, letter.multiple, shown.GetString());
            g_strDevFormula2.Format(L"=%d*fpt2=%d*%s", letter.multiple, letter.multiple, shown.GetString());
        }
        return true;
    }
    return false;
}

BaseTangentDeviations BaseTangentFromThickness(double ess, double esi, double fr, double alphaN) {
    BaseTangentDeviations d;
    d.ewms = ess * std::cos(alphaN) - 0.72 * fr * std::sin(alphaN);
    d.ewmi = d.ewms - ((ess - esi) * std::cos(alphaN) - 1.44 * fr * std::sin(alphaN));
    return d;
}
