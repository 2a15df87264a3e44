// Parsing of keyword lists and matching of replies.
#include "ads/prompt_keywords.h"

#include <cwctype>
#include <string_view>
#include <unordered_map>

#include "win/case_fold.h"

namespace {

bool isPrefixNoCase(const std::wstring& prefix, const std::wstring& word) {
    return prefix.size() <= word.size() && winEqualNoCase(prefix, word.substr(0, prefix.size()));
}

bool isCapital(wchar_t c) { return c >= L'A' && c <= L'Z'; }

// The words of a list, as views into it (a prompt parses its list each time it asks).
std::vector<std::wstring_view> words(std::wstring_view list) {
    std::vector<std::wstring_view> out;
    size_t start = 0;
    for (size_t i = 0; i <= list.size(); ++i) {
        if (i < list.size() && list[i] != L' ' && list[i] != L'\t') continue;
        if (i > start) out.push_back(list.substr(start, i - start));
        start = i + 1;
    }
    return out;
}

// "WORD,ABBR" split into the word and its abbreviation.
std::pair<std::wstring_view, std::wstring_view> splitAbbreviation(std::wstring_view word) {
    auto comma = word.find(L',');
    if (comma == std::wstring_view::npos) return {word, {}};
    return {word.substr(0, comma), word.substr(comma + 1)};
}

bool matches(const std::wstring& word, const std::wstring& abbreviation, const std::wstring& reply) {
    if (reply.empty() || word.empty()) return false;
    if (winEqualNoCase(reply, word)) return true;
    if (!abbreviation.empty()) {
        return reply.size() >= abbreviation.size() && isPrefixNoCase(abbreviation, reply) && isPrefixNoCase(reply, word);
    }
    size_t leading = 0;
    while (leading < word.size() && isCapital(word[leading])) ++leading;
    std::wstring capitals;
    for (wchar_t c : word) {
        if (isCapital(c)) capitals += c;
    }
    if (capitals.empty() || capitals.size() == word.size()) return false;
    if (leading == capitals.size()) return reply.size() >= leading && isPrefixNoCase(reply, word);
    return winEqualNoCase(reply, capitals);
}

std::vector<PromptKeyword> parsedList(const std::wstring& list) {
    std::vector<std::wstring_view> locals, globals;
    bool inGlobals = false;
    for (std::wstring_view w : words(list)) {
        if (!inGlobals && w[0] == L'_') {
            inGlobals = true;
            w.remove_prefix(1);
            if (w.empty()) continue;
        }
        (inGlobals ? globals : locals).push_back(w);
    }
    if (locals.empty()) locals = globals;
    std::vector<PromptKeyword> keywords;
    keywords.reserve(locals.size());
    for (size_t i = 0; i < locals.size(); ++i) {
        auto [word, abbreviation] = splitAbbreviation(locals[i]);
        if (word.empty()) continue;
        const std::wstring_view global = i < globals.size() ? splitAbbreviation(globals[i]).first : word;
        keywords.push_back({std::wstring(word), std::wstring(global), std::wstring(abbreviation)});
    }
    return keywords;
}

}  // namespace

std::vector<PromptKeyword> parseKeywordList(const std::wstring& list) {
    // The lists parsed lately, by their text: commands prompt with the same few lists again
    // and again (some of them long). At most a few dozen are kept.
    thread_local std::unordered_map<std::wstring, std::vector<PromptKeyword>> parsed;
    if (auto found = parsed.find(list); found != parsed.end()) return found->second;
    if (parsed.size() >= 64) parsed.clear();
    return parsed.emplace(list, parsedList(list)).first->second;
}

std::optional<std::wstring> matchKeyword(const std::vector<PromptKeyword>& keywords, const std::wstring& reply) {
    if (!reply.empty() && reply[0] == L'_') {
        std::wstring globalReply = reply.substr(1);
        for (const auto& k : keywords) {
            if (matches(k.global, L"", globalReply)) return k.global;
        }
        return std::nullopt;
    }
    for (const auto& k : keywords) {
        if (matches(k.local, k.abbreviation, reply)) return k.global;
    }
    return std::nullopt;
}
