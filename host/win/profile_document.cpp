// Parsing and editing of profile file text. The document holds the text once; each line
// is a place in it, with the places of its name and value.
#include "win/profile_document.h"

#include "win/case_fold.h"

namespace {

// The line feed is in the set because text set by an edit can hold one. The trimming in parseLine
// works on these characters alone.
constexpr const wchar_t* kBlanks = L" \t\r\n\f\v";

}  // namespace

// The size check keeps a lone quote character from counting as both its opening and closing quote.
// Only one pair goes and the blanks inside stay, so "  a  " in quotes gives a with its blanks. The
// result points into the caller's text and holds no longer than that text does.
std::wstring_view profileUnquotedView(std::wstring_view value) {
    if (value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::wstring profileUnquote(std::wstring_view value) { return std::wstring(profileUnquotedView(value)); }

// Expects m_text to be in place already and raw to lie within it without its line break. Results
// are offsets into m_text, not pointers, so they stay right when the document is moved or copied.
ProfileDocument::Line ProfileDocument::parseLine(Span raw) const {
    Line line;
    line.raw = raw;
    const std::wstring_view text = view(raw);
    // The line's content without surrounding blanks, as a place in the text.
    auto trimmed = [&](size_t from, size_t to) {
        const size_t first = text.find_first_not_of(kBlanks, from);
        // This return also covers an empty range and to == 0, so the to - 1 below cannot wrap
        // around.
        if (first == std::wstring_view::npos || first >= to) return Span{raw.start + to, 0};
        const size_t last = text.find_last_not_of(kBlanks, to - 1);
        return Span{raw.start + first, last - first + 1};
    };
    const Span content = trimmed(0, text.size());
    // Blank lines and comments stay kOther with only raw set. Lookups pass over them, while edits
    // and text() still write them back.
    if (content.length == 0 || m_text[content.start] == L';') return line;
    const size_t begin = content.start - raw.start, end = begin + content.length;
    if (text[begin] == L'[') {
        const size_t close = text.find(L']', begin);
        line.kind = Line::Kind::kSection;
        // Without a closing bracket the name runs to the end of the content, so "[A" is section A.
        // Anything after the first bracket is ignored, so "[A] x" is section A too.
        line.name = trimmed(begin + 1, close == std::wstring_view::npos || close >= end ? end : close);
        return line;
    }
    line.kind = Line::Kind::kEntry;
    // The first '=' splits the line, so "a=b=c" is key a with value "b=c".
    const size_t equals = text.find(L'=', begin);
    if (equals == std::wstring_view::npos || equals >= end) {
        line.name = content;
        return line;
    }
    line.name = trimmed(begin, equals);
    // For "DblClickEnable = 1 " the '=' is at 15, so the name is 0 to 13 and the value is the
    // single character at 17.
    line.value = trimmed(equals + 1, end);
    // Tells "Empty=", whose value is an empty text, from "NoEquals", which has no value at all.
    line.hasValue = true;
    return line;
}

ProfileDocument ProfileDocument::parse(std::wstring text) {
    ProfileDocument doc;
    doc.m_text = std::move(text);
    // Taken only after the move, since the view must look at the document's own text.
    const std::wstring_view all = doc.m_text;
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find(L'\n', start);
        if (end == std::wstring_view::npos) end = all.size();
        size_t length = end - start;
        // One '\r' before the break is dropped, so files with either line ending give the same
        // lines.
        if (length && all[start + length - 1] == L'\r') --length;
        doc.m_lines.push_back(doc.parseLine({start, length}));
        // A break at the very end adds no empty line: "a\r\n" gives the one line {0, 1}, then
        // start is 3 and the loop ends.
        start = end + 1;
    }
    return doc;
}

// The pointers in lines lead into m_lines, whose places refer to the old m_text. The new text is
// therefore built in full before either member changes, and the pointers must not be used after
// the call.
void ProfileDocument::rebuild(const std::vector<std::pair<const Line*, std::wstring>>& lines) {
    size_t size = 0;
    for (const auto& [line, replacement] : lines) size += (line ? line->raw.length : replacement.size()) + 1;
    std::wstring text;
    text.reserve(size);
    std::vector<Span> spans;
    spans.reserve(lines.size());
    for (const auto& [line, replacement] : lines) {
        const size_t start = text.size();
        if (line) text += view(line->raw);
        else text += replacement;
        spans.push_back({start, text.size() - start});
        text += L'\n';
    }
    // Must come before the parsing below, because parseLine reads its characters from m_text.
    m_text = std::move(text);
    m_lines.clear();
    for (const Span& span : spans) m_lines.push_back(parseLine(span));
}

std::wstring ProfileDocument::text() const {
    size_t size = 0;
    for (const auto& line : m_lines) size += line.raw.length + 2;
    std::wstring out;
    out.reserve(size);
    for (const auto& line : m_lines) {
        out += view(line.raw);
        out += L"\r\n";
    }
    return out;
}

std::vector<std::wstring> ProfileDocument::sectionNames() const {
    std::vector<std::wstring> names;
    for (const auto& line : m_lines) {
        if (line.kind == Line::Kind::kSection) names.emplace_back(view(line.name));
    }
    return names;
}

// The end is exclusive. With a comment at 0, a header at 1 and the next header at 11, the result
// is {1, 11}. A later section of the same name is not merged in.
std::optional<std::pair<size_t, size_t>> ProfileDocument::sectionRange(std::wstring_view section) const {
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind != Line::Kind::kSection || !winEqualNoCase(view(m_lines[i].name), section)) continue;
        size_t end = i + 1;
        while (end < m_lines.size() && m_lines[end].kind != Line::Kind::kSection) ++end;
        return std::make_pair(i, end);
    }
    return std::nullopt;
}

// Entries above the first header belong to no section and cannot be found here. Among duplicate
// keys the lowest index is returned.
std::optional<size_t> ProfileDocument::keyLine(std::wstring_view section, std::wstring_view key) const {
    auto range = sectionRange(section);
    if (!range) return std::nullopt;
    for (size_t i = range->first + 1; i < range->second; ++i) {
        if (m_lines[i].kind == Line::Kind::kEntry && winEqualNoCase(view(m_lines[i].name), key)) return i;
    }
    return std::nullopt;
}

// No result means that the section is missing; an empty list means that it is there without keys.
std::optional<std::vector<std::wstring>> ProfileDocument::keyNames(std::wstring_view section) const {
    auto range = sectionRange(section);
    if (!range) return std::nullopt;
    std::vector<std::wstring> names;
    for (size_t i = range->first + 1; i < range->second; ++i) {
        if (m_lines[i].kind == Line::Kind::kEntry) names.emplace_back(view(m_lines[i].name));
    }
    return names;
}

std::optional<std::vector<std::wstring>> ProfileDocument::sectionEntries(std::wstring_view section) const {
    auto range = sectionRange(section);
    if (!range) return std::nullopt;
    std::vector<std::wstring> entries;
    for (size_t i = range->first + 1; i < range->second; ++i) {
        const Line& line = m_lines[i];
        if (line.kind != Line::Kind::kEntry) continue;
        std::wstring entry(view(line.name));
        if (line.hasValue) {
            entry += L"=";
            entry += view(line.value);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Quotes around the value are still there; profileUnquotedView takes them off. A key written
// without '=' gives nothing, just as a missing key does.
std::optional<std::wstring_view> ProfileDocument::rawValue(std::wstring_view section, std::wstring_view key) const {
    auto index = keyLine(section, key);
    if (!index || !m_lines[*index].hasValue) return std::nullopt;
    return view(m_lines[*index].value);
}

void ProfileDocument::setValue(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
    std::vector<std::pair<const Line*, std::wstring>> lines;
    // An edit adds at most two lines, a header and its first key.
    lines.reserve(m_lines.size() + 2);
    for (const Line& line : m_lines) lines.emplace_back(&line, std::wstring());
    // Copies name and value into a text of its own, so both may be views of this document, such as
    // a result of rawValue.
    auto entry = [&](std::wstring_view name) {
        std::wstring text(name);
        text += L"=";
        text += value;
        return std::pair<const Line*, std::wstring>(nullptr, std::move(text));
    };
    if (auto index = keyLine(section, key)) {
        // The key keeps the spelling it has in the file.
        lines[*index] = entry(view(m_lines[*index].name));
    } else if (auto range = sectionRange(section)) {
        // The new key goes after the last entry, not at the end of the range, so blank lines and
        // comments before the next header stay below it. A section without entries gets the key
        // right under its header.
        size_t insertAt = range->first + 1;
        for (size_t i = range->first + 1; i < range->second; ++i) {
            if (m_lines[i].kind == Line::Kind::kEntry) insertAt = i + 1;
        }
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), entry(key));
    } else {
        lines.emplace_back(nullptr, L"[" + std::wstring(section) + L"]");
        lines.push_back(entry(key));
    }
    rebuild(lines);
}

// Takes out only the first match; a later duplicate in the same section is then the one that
// lookups find.
bool ProfileDocument::removeKey(std::wstring_view section, std::wstring_view key) {
    auto index = keyLine(section, key);
    if (!index) return false;
    std::vector<std::pair<const Line*, std::wstring>> lines;
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (i != *index) lines.emplace_back(&m_lines[i], std::wstring());
    rebuild(lines);
    return true;
}

// Comments and blank lines above the next header belong to the range and go too. A second section
// of the same name remains and is found from then on.
bool ProfileDocument::removeSection(std::wstring_view section) {
    auto range = sectionRange(section);
    if (!range) return false;
    std::vector<std::pair<const Line*, std::wstring>> lines;
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (i < range->first || i >= range->second) lines.emplace_back(&m_lines[i], std::wstring());
    rebuild(lines);
    return true;
}
