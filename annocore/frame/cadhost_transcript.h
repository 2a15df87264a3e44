// Reading a cadhost transcript in tests: the text between two markers a script printed,
// and the linked-handle lines of an annotation's LIST text.
#pragma once

#include <regex>
#include <string>
#include <vector>

// The text of a cadhost transcript between two markers; empty when either is missing.
inline std::string transcriptBetween(const std::string& text, const std::string& from, const std::string& to) {
    const size_t start = text.find(from);
    const size_t end = start == std::string::npos ? start : text.find(to, start);
    return end == std::string::npos ? std::string() : text.substr(start, end - start);
}

// The "Handle[i] = H" lines of an annotation's LIST text, in order.
inline std::vector<std::string> listedHandleLines(const std::string& listing) {
    std::vector<std::string> lines;
    const std::regex line("Handle\\[\\d+\\] = \\w+");
    for (auto it = std::sregex_iterator(listing.begin(), listing.end(), line); it != std::sregex_iterator(); ++it)
        lines.push_back(it->str());
    return lines;
}
