// For tests that compare a string array with a list of expected texts.
#pragma once

#include <string>
#include <vector>

#include "mfc/collections.h"

inline std::vector<std::wstring> TextsOf(const CStringArray& array) {
    std::vector<std::wstring> texts;
    for (INT_PTR i = 0; i < array.GetSize(); ++i) texts.emplace_back(array[i].GetString());
    return texts;
}
