// upd_bolt_nut_e_data: the across-corners width e of a bolt or nut data row, recomputed
// from its across-flats width s when kavel.cfg asks for it (Bolt_E_Type 1).
#pragma once

#include <optional>
#include <string>

// The row's values with the word under the name "e" replaced by s / cos 30 degrees
// ("%f"), the word under "s" giving s. The values stay as they are when a name is
// missing, when names and values have different word counts, or when s is no number;
// nothing when s gives no finite e ("inf", "1e999", 1.7e308), which no drawing can show.
std::optional<std::wstring> CorrectAcrossCornersWidth(const std::wstring& names, const std::wstring& values);
// True when the first "Bolt_E_Type" line of the lines has a value beginning with '1'.
bool AcrossCornersCorrectionOn(const std::wstring& kavelText);

// (upd_bolt_nut_e_data names values) -> (names values'); nil for other arguments, when
// the install root cannot be found, and after a message naming s when s gives no e.
int upd_bolt_nut_e_data();
