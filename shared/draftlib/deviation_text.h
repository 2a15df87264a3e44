// A dimension's (or other text entity's) text with a value and its deviations: written
// as plus-minus when the two are equal and opposite, else stacked upper over lower at 0.7
// times the text height, with a tolerance class in front of the stack in parentheses.
#pragma once

#include <string>

#include "ads/resbuf.h"

// The text alone (no entity): empty after a pair with exactly one deviation empty.
std::wstring DeviationText(const std::wstring& prefix, const std::wstring& value, const std::wstring& upper,
                           const std::wstring& lower, const std::wstring& toleranceClass, const std::wstring& suffix);
// Writes it as the entity's text override (group 1); an MTEXT first gets its width (41)
// enlarged by five text heights. A pair with one deviation empty shows the alert "标注错误"
// and writes nothing. RTNORM.
int SetDimTextWithDeviations(const ads_name entity, const std::wstring& prefix, const std::wstring& value,
                             const std::wstring& upper, const std::wstring& lower, const std::wstring& toleranceClass,
                             const std::wstring& suffix);
