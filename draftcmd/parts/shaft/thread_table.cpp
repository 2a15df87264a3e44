/*
 * Looks up a thread's minor diameter in a fixed list of text rows, each holding a major and a
 * minor diameter parted by a blank, and turns the separators of a text into blanks. The lookup
 * walks the rows upward and stops at the first one that is too large, so the rows must stay in
 * ascending order.
 */
#include "draftcmd/parts/shaft/thread_table.h"

#include <cmath>
#include <cwchar>

namespace {

// Major diameter d and basic minor diameter D1 = d - 1.082532 P of the ISO metric thread,
// at three decimals, for the pitch P each d is drawn with; ascending in d.
constexpr const wchar_t* kThreadRows[] = {
    L"1 0.783", L"1.1 0.883", L"1.2 0.983", L"1.4 1.183", L"1.6 1.383", L"1.8 1.583", L"2 1.729", L"2.2 1.929",
    L"2.5 2.121", L"3 2.621", L"3.5 3.121", L"4 3.459", L"4.5 3.959", L"5 4.459", L"5.5 4.959", L"6 5.188",
    L"7 6.188", L"8 7.188", L"9 8.188", L"10 9.188", L"11 10.188", L"12 10.917", L"14 12.917", L"15 13.917",
    L"16 14.917", L"17 15.917", L"18 16.917", L"20 18.917", L"22 20.917", L"24 22.917", L"25 23.917", L"26 24.376",
    L"27 25.917", L"28 26.917", L"30 28.917", L"32 30.376", L"33 31.376", L"35 33.376", L"36 34.376", L"38 36.376",
    L"39 37.376", L"40 38.376", L"42 40.376", L"45 43.376", L"48 46.376", L"50 48.376", L"52 50.376", L"55 53.376",
    L"56 54.376", L"58 56.376", L"60 58.376", L"62 60.376", L"64 62.376", L"65 63.376", L"68 66.376", L"70 68.376",
    L"72 70.376", L"75 73.376", L"76 74.376", L"78 75.835", L"80 78.376", L"82 79.835", L"85 82.835", L"90 87.835",
    L"95 92.835", L"100 97.835", L"105 102.835", L"110 107.835", L"115 112.835", L"120 117.835", L"125 122.835",
    L"130 127.835", L"135 132.835", L"140 137.835", L"145 142.835", L"150 147.835", L"155 151.752", L"160 156.752",
    L"165 161.752", L"170 166.752", L"175 171.752", L"180 176.752", L"185 181.752", L"190 186.752", L"195 191.752",
    L"200 196.752", L"205 201.752", L"210 206.752", L"215 211.752", L"220 216.752", L"225 221.752", L"230 226.752",
    L"235 231.752", L"240 236.752", L"245 241.752", L"250 246.752", L"255 250.670", L"260 255.670", L"265 260.670",
    L"270 265.670", L"275 270.670", L"280 275.670", L"285 280.670", L"290 285.670", L"295 290.670", L"300 295.670",
    L"310 305.670", L"320 315.670", L"330 325.670", L"340 335.670", L"350 345.670", L"360 355.670", L"370 365.670",
    L"380 375.670", L"390 385.670", L"400 395.670", L"410 403.505", L"420 413.505", L"430 423.505", L"440 433.505",
    L"450 443.505", L"460 453.505", L"470 463.505", L"480 473.505", L"490 483.505", L"500 493.505", L"510 503.505",
    L"520 513.505", L"530 523.505", L"540 533.505", L"550 543.505", L"560 553.505", L"570 563.505", L"580 573.505",
    L"590 583.505", L"600 593.505",
};

}  // namespace

size_t ThreadTableRowCount() { return sizeof(kThreadRows) / sizeof(kThreadRows[0]); }

// Diameters between two rows take the lower row without interpolation: 23 passes 22, stops at 24
// and gives 20.917. Above the last row the loop runs to its end, so 650 gives 593.505.
double ThreadMinorDiameter(double majorDiameter) {
    // Stays 0 when the first row is already too large, as for 0.5, so callers can tell that no row
    // applied.
    double result = 0;
    for (const wchar_t* row : kThreadRows) {
        wchar_t* rest = nullptr;
        // Parsing stops at the blank and leaves `rest` there, from which the second number is
        // read.
        const double d = std::wcstod(row, &rest);
        // Within 1e-4 of a row counts as the row; a difference of 1e-4 itself does not
        // (its rounding error in binary is allowed for).
        if (std::fabs(majorDiameter - d) >= 1e-4 - 1e-9 && majorDiameter < d) break;
        // Overwritten by each row passed, so the last one before the stop counts. A diameter of
        // 9.99995 still takes row 10 and gives 9.188.
        result = std::wcstod(rest, nullptr);
    }
    return result;
}

// Works in place and keeps the length: "N=6|B=6" becomes "N 6 B 6", names and values alternating
// as blank-separated words.
void BlankOutSeparators(std::wstring& text) {
    for (wchar_t& ch : text)
        if (ch == L'=' || ch == L'|') ch = L' ';
}
