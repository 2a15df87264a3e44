// Reading linetype definition files (.lin): a header line "*NAME,description" followed
// by a pattern line "A,dash,gap,..." (positive dashes, negative gaps, 0 dots). Embedded
// text or shape elements "[...]" count as a dot at their place. Comments start with ';'.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct LinetypeDefinition {
    std::wstring name;
    std::wstring description;
    std::vector<double> dashes;
    double patternLength() const;
};

std::vector<LinetypeDefinition> parseLinetypeFile(const std::wstring& text);
