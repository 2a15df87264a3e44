// The text of a per-user .cfg settings file, without any file access: sections that
// begin at a "[name]" line (matched whole, without regard to case) and run to the next
// line beginning with "["; entries "key=value" split at the first "=", nothing
// trimmed. Files are narrow text in the ANSI code page with CR LF line ends (a bare LF
// is accepted). Readers take lines in pieces of at most 1023 characters; the rewrite
// copies everything outside the section byte for byte.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct CfgEntry {
    std::wstring key;
    std::wstring value;
};
using CfgEntries = std::vector<CfgEntry>;

// The longest piece of a line that one read takes.
constexpr size_t kCfgReadPieceChars = 1023;

// The entries of the first section with that name, as the readers see them; nothing
// when the section is missing.
std::optional<CfgEntries> readCfgSection(const std::string& fileBytes, const std::wstring& section);

// The values of the entries whose line begins with the prefix (exact case) followed by
// a digit 1-9, in the order of the lines.
std::vector<std::wstring> cfgIndexedValues(const CfgEntries& entries, const std::wstring& prefix);
// Whether the rewrite treats a key as an item of the indexed list: longer than the
// prefix, beginning with it in any case, then a digit 0-9.
bool isCfgIndexedKey(const std::wstring& key, const std::wstring& prefix);

// The file with the section's entries replaced by what `rewrite` makes of them
// ("key=value" lines, at least two characters, with a "="). Text before the section
// and from the next section on is copied unchanged, the next section preceded by one
// empty line; entries with an empty key are not written. Nothing when the section is
// missing.
template <class Rewrite>
std::optional<std::string> rewriteCfgSection(const std::string& fileBytes, const std::wstring& section,
                                             Rewrite rewrite);

// The "key=value\r\n" lines of the entries, in the ANSI code page.
std::string formatCfgEntries(const CfgEntries& entries);

// Where a section lies in a file: the end of its header line and the start of the next
// header (or the file's end).
struct CfgSectionSpan {
    size_t afterHeader = 0;
    size_t nextHeader = 0;
    bool hasNext = false;
    bool headerHasLineEnd = true;
    CfgEntries entries;  // the collected "key=value" lines of the section
};
std::optional<CfgSectionSpan> locateCfgSection(const std::string& fileBytes, const std::wstring& section);

template <class Rewrite>
std::optional<std::string> rewriteCfgSection(const std::string& fileBytes, const std::wstring& section,
                                             Rewrite rewrite) {
    std::optional<CfgSectionSpan> span = locateCfgSection(fileBytes, section);
    if (!span) return std::nullopt;
    std::string out = fileBytes.substr(0, span->afterHeader);
    if (!span->headerHasLineEnd) out += "\r\n";
    out += formatCfgEntries(rewrite(span->entries));
    if (span->hasNext) {
        out += "\r\n";
        out += fileBytes.substr(span->nextHeader);
    }
    return out;
}
