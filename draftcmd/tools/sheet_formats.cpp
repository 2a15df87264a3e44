#include "draftcmd/tools/sheet_formats.h"

#include "draftlib/number_text.h"

#include <cmath>
#include <cstdio>

namespace {

struct SheetRow {
    double widthDivisor, heightDivisor;
    const wchar_t* templateFile;
    const wchar_t* sizeText;
};

constexpr SheetRow kRows[] = {
    {118.9, 84.1, L"A0.dwg", L"A0"}, {84.1, 59.4, L"A1.dwg", L"A1"},  {59.4, 42.0, L"A2.dwg", L"A2"},
    {42.0, 29.7, L"A3.dwg", L"A3"},  {29.7, 21.0, L"A4H.dwg", L"A4"}, {21.0, 29.7, L"A4S.dwg", L"A4"},
};

constexpr double kTolerance = 0.0001;
constexpr double kFullSize = 9.9999;

// "%.1f" of the number, its ".0" dropped.
std::wstring OneDecimal(double value) {
    std::wstring shown = FixedPointText(value, 1);
    if (shown.size() >= 2 && shown.back() == L'0') shown.resize(shown.size() - 2);
    return shown;
}

}  // namespace

std::optional<SheetFormat> MatchSheetFormat(double width, double height) {
    for (const SheetRow& row : kRows) {
        const double a = width / row.widthDivisor, b = height / row.heightDivisor;
        const int n = static_cast<int>(a + 0.5);
        const int nb = static_cast<int>(b + 0.5);
        if (std::fabs(a - n) >= kTolerance || std::fabs(b - nb) >= kTolerance || std::fabs(a - b) >= kTolerance ||
            n < 1)
            continue;
        const bool reduction = a > kFullSize && b > kFullSize;
        const bool enlargement = a < kFullSize && b < kFullSize;
        if (!reduction && !enlargement) continue;
        SheetFormat format;
        format.templateFile = row.templateFile;
        format.sizeText = row.sizeText;
        format.n = n;
        format.factor = n * 0.1;
        format.scaleText = reduction ? L"1:" + OneDecimal(format.factor) : OneDecimal(10.0 / n) + L":1";
        return format;
    }
    return std::nullopt;
}
