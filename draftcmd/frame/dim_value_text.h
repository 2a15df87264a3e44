// The value a dimension or a multiline text shows, as a symbol prefix and a clean number
// (the diameter sign and 25, say), for the suite's LISP programs; and the file deletion
// they use.
#pragma once

#include <string>

#include "ads/resbuf.h"

struct DimLabelParts {
    std::wstring prefix;
    std::wstring value;  // from the first digit on, not yet cleaned
};

// Splits a label text: a leading "%%" code is the prefix (with its control character);
// otherwise, after the first ';' (the end of a format code) when there is one, a
// "\U+XXXX" code and every character before the first digit.
DimLabelParts SplitDimLabel(const std::wstring& label);
// The number at the start of the value (cut at the first character that is neither a
// digit nor '.') written with 8 decimals and trailing zeros dropped ("25.500" -> "25.5").
std::wstring CleanDimValue(const std::wstring& value);
// The number read from the first digit of a text on (0 without a digit).
double LabelNumber(const std::wstring& text);

// 1 with the value and prefix of a DIMENSION or MTEXT; 0 with an alert or message for
// other entities and dimensions without a number. Temporary copies are erased.
int GetDimValueText(const ads_name entity, std::wstring& value, std::wstring& prefix);
// (get_dim_va_lsp ename) -> prefix and value as one text; nil on failure.
int get_dim_va_lsp();
// (qdn_delete_lsp name): deletes the file the host's file search finds for the name when
// it lies inside the install root; nil always.
int qdn_delete_lsp();
