// The parsed text of a profile (.ini) file, with the platform's rules for names and
// values: section and key names match without regard to case; names and values are
// trimmed of surrounding blanks; lines starting with ';' are comments; the first of
// duplicate sections or keys wins. Editing keeps every other line as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/platform_types.h"

class HOST_API ProfileDocument {
public:
    static ProfileDocument parse(std::wstring_view text);
    // The lines joined with "\r\n" after each; "" for a document without lines.
    std::wstring text() const;
    size_t lineCount() const { return m_lines.size(); }

    std::vector<std::wstring> sectionNames() const;
    // The key names of a section (lines without '=' count as keys without a value).
    std::optional<std::vector<std::wstring>> keyNames(std::wstring_view section) const;
    // The "key=value" lines of a section, trimmed; lines without '=' as they are.
    std::optional<std::vector<std::wstring>> sectionEntries(std::wstring_view section) const;
    // The value as written after '=', trimmed; nothing for a missing key.
    std::optional<std::wstring> rawValue(std::wstring_view section, std::wstring_view key) const;

    // Replaces the value of the key or adds "key=value" after the section's last key;
    // a missing section is added at the end.
    void setValue(std::wstring_view section, std::wstring_view key, std::wstring_view value);
    bool removeKey(std::wstring_view section, std::wstring_view key);
    // Removes the section's header and every line up to the next section.
    bool removeSection(std::wstring_view section);

private:
    struct Line {
        enum class Kind { kSection, kEntry, kOther } kind = Kind::kOther;
        std::wstring raw;
        std::wstring name;
        std::wstring value;
        bool hasValue = false;
    };
    static Line parseLine(std::wstring_view raw);
    // Index of the section's header line, and the end of its body (the next header).
    std::optional<std::pair<size_t, size_t>> sectionRange(std::wstring_view section) const;
    std::optional<size_t> keyLine(std::wstring_view section, std::wstring_view key) const;

    std::vector<Line> m_lines;
};

// A value as the platform returns it: one pair of matching surrounding quotes (single
// or double) removed.
HOST_API std::wstring profileUnquote(std::wstring_view value);
