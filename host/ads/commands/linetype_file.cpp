// The .lin reader.
#include "ads/commands/linetype_file.h"

#include <cmath>
#include <cwchar>
#include <cwctype>

#include "win/text_files.h"

namespace {

// Reads linetype definitions line by line: a line starting with an asterisk opens a definition,
// and the pattern lines after it add their numbers to the one opened last. Comments and outer
// blanks are removed before a line is classified.
std::wstring trim(const std::wstring& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::iswspace(s[b])) ++b;
    while (e > b && std::iswspace(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// The fields of a pattern line after "A,", with "[...]" groups kept whole.
std::vector<std::wstring> patternFields(const std::wstring& line) {
    std::vector<std::wstring> fields;
    std::wstring current;
    // Commas split only at depth 0, so a group such as [X,Y] stays one field.
    int depth = 0;
    for (wchar_t c : line) {
        if (c == L'[') ++depth;
        if (c == L']') --depth;
        if (c == L',' && depth == 0) {
            fields.push_back(trim(current));
            current.clear();
        } else {
            current += c;
        }
    }
    fields.push_back(trim(current));
    return fields;
}

}  // namespace

double LinetypeDefinition::patternLength() const {
    double length = 0.0;
    // Gaps are negative but take up length too: 0.5, -0.25 gives 0.75.
    for (double d : dashes) length += std::fabs(d);
    return length;
}

std::vector<LinetypeDefinition> parseLinetypeFile(const std::wstring& text) {
    std::vector<LinetypeDefinition> result;
    for (std::wstring line : winSplitLines(text)) {
        // Cuts at the first semicolon anywhere in the line, even inside a description.
        const size_t comment = line.find(L';');
        if (comment != std::wstring::npos) line.erase(comment);
        line = trim(line);
        if (line.empty()) continue;
        if (line[0] == L'*') {
            LinetypeDefinition def;
            const size_t comma = line.find(L',');
            // The name starts at index 1, so its length is comma - 1: in "*AB,text" the comma is
            // at 3 and two characters are taken.
            def.name = trim(line.substr(1, comma == std::wstring::npos ? std::wstring::npos : comma - 1));
            if (comma != std::wstring::npos) def.description = trim(line.substr(comma + 1));
            if (!def.name.empty()) result.push_back(def);
            continue;
        }
        // Pattern lines ahead of the first named definition have nothing to belong to.
        if (result.empty()) continue;
        std::vector<std::wstring> fields = patternFields(line);
        if (fields.empty()) continue;
        size_t first = 0;
        if (fields[0] == L"A" || fields[0] == L"a") first = 1;
        for (size_t i = first; i < fields.size(); ++i) {
            if (fields[i].empty()) continue;
            if (fields[i][0] == L'[') {
                // A bracketed group keeps its place in the sequence as a zero, which adds nothing
                // to the pattern length.
                result.back().dashes.push_back(0.0);
                continue;
            }
            wchar_t* end = nullptr;
            const double v = std::wcstod(fields[i].c_str(), &end);
            // An unmoved end pointer means the field held no number; such fields, infinities and
            // NaN are skipped.
            if (end != fields[i].c_str() && std::isfinite(v)) result.back().dashes.push_back(v);
        }
    }
    return result;
}
