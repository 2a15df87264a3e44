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
    // The document keeps the text it is given (taken over when moved in): lines, names
    // and values are places in it, so that a file's settings take memory in proportion to
    // the file, a long value once.
    static ProfileDocument parse(std::wstring text);
    // The lines joined with "\r\n" after each; "" for a document without lines.
    std::wstring text() const;
    size_t lineCount() const { return m_lines.size(); }

    std::vector<std::wstring> sectionNames() const;
    // The key names of a section (lines without '=' count as keys without a value).
    std::optional<std::vector<std::wstring>> keyNames(std::wstring_view section) const;
    // The "key=value" lines of a section, trimmed; lines without '=' as they are.
    std::optional<std::vector<std::wstring>> sectionEntries(std::wstring_view section) const;
    // The value as written after '=', trimmed; nothing for a missing key. The view holds
    // while the document is not edited.
    std::optional<std::wstring_view> rawValue(std::wstring_view section, std::wstring_view key) const;

    // Replaces the value of the key or adds "key=value" after the section's last key;
    // a missing section is added at the end.
    void setValue(std::wstring_view section, std::wstring_view key, std::wstring_view value);
    bool removeKey(std::wstring_view section, std::wstring_view key);
    // Removes the section's header and every line up to the next section.
    bool removeSection(std::wstring_view section);

private:
    // A place in m_text.
    struct Span {
        size_t start = 0, length = 0;
    };
    struct Line {
        enum class Kind { kSection, kEntry, kOther } kind = Kind::kOther;
        Span raw;
        Span name;
        Span value;
        bool hasValue = false;
    };
    std::wstring_view view(const Span& span) const { return std::wstring_view(m_text).substr(span.start, span.length); }
    // The line of the text at raw, its name and value found.
    Line parseLine(Span raw) const;
    // The document of these lines (text given for a line replaces it; null keeps it).
    void rebuild(const std::vector<std::pair<const Line*, std::wstring>>& lines);
    // Index of the section's header line, and the end of its body (the next header).
    std::optional<std::pair<size_t, size_t>> sectionRange(std::wstring_view section) const;
    std::optional<size_t> keyLine(std::wstring_view section, std::wstring_view key) const;

    std::wstring m_text;
    std::vector<Line> m_lines;
};

// A value as the platform returns it: one pair of matching surrounding quotes (single
// or double) removed.
HOST_API std::wstring_view profileUnquotedView(std::wstring_view value);
HOST_API std::wstring profileUnquote(std::wstring_view value);
