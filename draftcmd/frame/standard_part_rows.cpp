// upd_bolt_nut_e_data: the correction itself is plain text work; the LISP side reads
// kavel.cfg from the install root's support folder on every call.
#include "draftcmd/frame/standard_part_rows.h"

#include <cmath>
#include <cwchar>
#include <vector>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "base/format.h"
#include "draftcmd/tools/settings_lines.h"
#include "draftlib/number_text.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/line_words_kit.h"
#include "win/case_fold.h"

namespace {

// Asks GetNthWord for word 1, 2, 3 and so on, and stops at the first empty result, so no stored
// word is empty and callers may read its first character.
std::vector<std::wstring> Words(const std::wstring& line) {
    std::vector<std::wstring> words;
    for (int n = 1;; ++n) {
        // A word is at most as long as its line, plus the terminator. The buffer starts zeroed, so
        // a call that writes nothing also ends the loop.
        std::vector<wchar_t> word(line.size() + 1);
        GetNthWord(line.c_str(), n, word.data());
        if (!word[0]) return words;
        words.emplace_back(word.data());
    }
}

}  // namespace

std::optional<std::wstring> CorrectAcrossCornersWidth(const std::wstring& names, const std::wstring& values) {
    const std::vector<std::wstring> nameWords = Words(names), valueWords = Words(values);
    if (nameWords.size() != valueWords.size()) return values;
    // Positions count from 1, as GetNthWord and ReplaceNthWord do, which leaves 0 to mean "not
    // found". With duplicate names the first one wins.
    int ePosition = 0, sPosition = 0;
    for (size_t k = 0; k < nameWords.size() && !(ePosition && sPosition); ++k) {
        if (winEqualNoCase(nameWords[k], L"e") && !ePosition) ePosition = static_cast<int>(k) + 1;
        if (winEqualNoCase(nameWords[k], L"s") && !sPosition) sPosition = static_cast<int>(k) + 1;
    }
    if (!ePosition || !sPosition) return values;
    const std::wstring& sWord = valueWords[sPosition - 1];
    wchar_t* end = nullptr;
    const double s = std::wcstod(sWord.c_str(), &end);
    // wcstod leaves end at the start when it can read no number; text after a leading number is
    // ignored.
    if (end == sWord.c_str()) return values;
    const double across = s / std::cos(M_PI / 6.0);
    // Division can overflow although s itself is finite: 1.7e308 / 0.866 is about 1.96e308, beyond
    // a double.
    if (!std::isfinite(across)) return std::nullopt;
    const std::wstring e = FixedPointText(across);
    // Room for the old line plus all of the new word, since a huge e runs to hundreds of digits
    // (1e300 gives 301 before the point).
    std::vector<wchar_t> line(values.size() + e.size() + 1);
    std::wcscpy(line.data(), values.c_str());
    ReplaceNthWord(line.data(), ePosition, e.c_str());
    return line.data();
}

bool AcrossCornersCorrectionOn(const std::wstring& kavelText) {
    std::wstring rest = kavelText;
    while (!rest.empty()) {
        // Without a final newline, end is npos: substr takes all that is left and rest becomes
        // empty, which ends the loop.
        const size_t end = rest.find(L'\n');
        const std::wstring line = rest.substr(0, end);
        rest = end == std::wstring::npos ? L"" : rest.substr(end + 1);
        const std::vector<std::wstring> words = Words(line);
        if (!words.empty() && winEqualNoCase(words[0], L"Bolt_E_Type")) return words.size() > 1 && words[1][0] == L'1';
    }
    return false;
}

int upd_bolt_nut_e_data() {
    const resbuf* args = acedGetArgs();
    if (!args || args->restype != RTSTR || !args->rbnext || args->rbnext->restype != RTSTR || args->rbnext->rbnext) {
        acedRetNil();
        return RTERROR;
    }
    ACHAR root[kKitPathSize];
    if (!GetInstallRootKit(root)) {
        acedRetNil();
        return RTERROR;
    }
    const std::wstring names = args->resval.rstring, values = args->rbnext->resval.rstring;
    CStringArray lines;
    ReadTextFileLinesDraft(hostFormat(L"%s\\support\\kavel.cfg", root).c_str(), lines);
    std::wstring kavelText;
    for (int k = 0; k < lines.GetSize(); ++k) kavelText += std::wstring(lines[k].GetString()) + L"\n";
    // With the correction off the values pass through unchanged, so an empty result can only come
    // from an s without a finite e.
    const std::optional<std::wstring> corrected =
        AcrossCornersCorrectionOn(kavelText) ? CorrectAcrossCornersWidth(names, values) : values;
    if (!corrected) {
        acutPrintf(L"\n对边宽度s的值算不出对角宽度e: %ls", values.c_str());
        acedRetNil();
        return RTNORM;
    }
    resbuf* result = acutBuildList(RTSTR, names.c_str(), RTSTR, corrected->c_str(), 0);
    acedRetList(result);
    // The chain built here still belongs to this function after acedRetList, so it is released
    // here.
    acutRelRb(result);
    return RTNORM;
}
