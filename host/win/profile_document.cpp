// Parsing and editing of profile file text.
#include "win/profile_document.h"

#include "win/case_fold.h"

namespace {

std::wstring_view trimBlanks(std::wstring_view text) {
    const wchar_t* blanks = L" \t\r\n\f\v";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::wstring_view::npos) return {};
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

}  // namespace

std::wstring profileUnquote(std::wstring_view value) {
    if (value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') && value.back() == value.front()) {
        return std::wstring(value.substr(1, value.size() - 2));
    }
    return std::wstring(value);
}

ProfileDocument::Line ProfileDocument::parseLine(std::wstring_view raw) {
    Line line;
    line.raw = std::wstring(raw);
    std::wstring_view content = trimBlanks(raw);
    if (content.empty() || content.front() == L';') return line;
    if (content.front() == L'[') {
        size_t close = content.find(L']');
        line.kind = Line::Kind::kSection;
        line.name = std::wstring(trimBlanks(content.substr(1, close == std::wstring_view::npos ? std::wstring_view::npos : close - 1)));
        return line;
    }
    line.kind = Line::Kind::kEntry;
    size_t equals = content.find(L'=');
    if (equals == std::wstring_view::npos) {
        line.name = std::wstring(content);
        return line;
    }
    line.name = std::wstring(trimBlanks(content.substr(0, equals)));
    line.value = std::wstring(trimBlanks(content.substr(equals + 1)));
    line.hasValue = true;
    return line;
}

ProfileDocument ProfileDocument::parse(std::wstring_view text) {
    ProfileDocument doc;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring_view::npos) end = text.size();
        std::wstring_view raw = text.substr(start, end - start);
        if (!raw.empty() && raw.back() == L'\r') raw.remove_suffix(1);
        doc.m_lines.push_back(parseLine(raw));
        start = end + 1;
    }
    return doc;
}

std::wstring ProfileDocument::text() const {
    size_t size = 0;
    for (const auto& line : m_lines) size += line.raw.size() + 2;
    std::wstring out;
    out.reserve(size);
    for (const auto& line : m_lines) {
        out += line.raw;
        out += L"\r\n";
    }
    return out;
}

std::vector<std::wstring> ProfileDocument::sectionNames() const {
    std::vector<std::wstring> names;
    for (const auto& line : m_lines) {
        if (line.kind == Line::Kind::kSection) names.push_back(line.name);
    }
    return names;
}

std::optional<std::pair<size_t, size_t>> ProfileDocument::sectionRange(std::wstring_view section) const {
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind != Line::Kind::kSection || !winEqualNoCase(m_lines[i].name, section)) continue;
        size_t end = i + 1;
        while (end < m_lines.size() && m_lines[end].kind != Line::Kind::kSection) ++end;
        return std::make_pair(i, end);
    }
    return std::nullopt;
}

std::optional<size_t> ProfileDocument::keyLine(std::wstring_view section, std::wstring_view key) const {
    auto range = sectionRange(section);
    if (!range) return std::nullopt;
    for (size_t i = range->first + 1; i < range->second; ++i) {
        if (m_lines[i].kind == Line::Kind::kEntry && winEqualNoCase(m_lines[i].name, key)) return i;
    }
    return std::nullopt;
}

std::optional<std::vector<std::wstring>> ProfileDocument::keyNames(std::wstring_view section) const {
    auto range = sectionRange(section);
    if (!range) return std::nullopt;
    std::vector<std::wstring> names;
    for (size_t i = range->first + 1; i < range->second; ++i) {
        if (m_lines[i].kind == Line::Kind::kEntry) names.push_back(m_lines[i].name);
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
        entries.push_back(line.hasValue ? line.name + L"=" + line.value : line.name);
    }
    return entries;
}

std::optional<std::wstring> ProfileDocument::rawValue(std::wstring_view section, std::wstring_view key) const {
    auto index = keyLine(section, key);
    if (!index || !m_lines[*index].hasValue) return std::nullopt;
    return m_lines[*index].value;
}

void ProfileDocument::setValue(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
    if (auto index = keyLine(section, key)) {
        // The key keeps the spelling it has in the file.
        m_lines[*index] = parseLine(m_lines[*index].name + L"=" + std::wstring(value));
        return;
    }
    Line entry = parseLine(std::wstring(key) + L"=" + std::wstring(value));
    auto range = sectionRange(section);
    if (!range) {
        m_lines.push_back(parseLine(L"[" + std::wstring(section) + L"]"));
        m_lines.push_back(entry);
        return;
    }
    size_t insertAt = range->first + 1;
    for (size_t i = range->first + 1; i < range->second; ++i) {
        if (m_lines[i].kind == Line::Kind::kEntry) insertAt = i + 1;
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt), entry);
}

bool ProfileDocument::removeKey(std::wstring_view section, std::wstring_view key) {
    auto index = keyLine(section, key);
    if (!index) return false;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*index));
    return true;
}

bool ProfileDocument::removeSection(std::wstring_view section) {
    auto range = sectionRange(section);
    if (!range) return false;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(range->first),
                  m_lines.begin() + static_cast<std::ptrdiff_t>(range->second));
    return true;
}
