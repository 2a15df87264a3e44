// Parsing of keyword lists and matching of replies.
#include "ads/prompt_keywords.h"

#include <cwctype>

#include "win/case_fold.h"

namespace {

bool isPrefixNoCase(const std::wstring& prefix, const std::wstring& word) {
    return prefix.size() <= word.size() && winEqualNoCase(prefix, word.substr(0, prefix.size()));
}

bool isCapital(wchar_t c) { return c >= L'A' && c <= L'Z'; }

std::vector<std::wstring> words(const std::wstring& list) {
    std::vector<std::wstring> out;
    std::wstring current;
    for (wchar_t c : list) {
        if (c == L' ' || c == L'\t') {
            if (!current.empty()) out.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) out.push_back(current);
    return out;
}

// "WORD,ABBR" split into the word and its abbreviation.
std::pair<std::wstring, std::wstring> splitAbbreviation(const std::wstring& word) {
    auto comma = word.find(L',');
    if (comma == std::wstring::npos) return {word, L""};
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

}  // namespace

std::vector<PromptKeyword> parseKeywordList(const std::wstring& list) {
    std::vector<std::wstring> locals, globals;
    bool inGlobals = false;
    for (std::wstring w : words(list)) {
        if (!inGlobals && w[0] == L'_') {
            inGlobals = true;
            w.erase(0, 1);
            if (w.empty()) continue;
        }
        (inGlobals ? globals : locals).push_back(w);
    }
    if (locals.empty()) locals = globals;
    std::vector<PromptKeyword> keywords;
    for (size_t i = 0; i < locals.size(); ++i) {
        auto [word, abbreviation] = splitAbbreviation(locals[i]);
        if (word.empty()) continue;
        std::wstring global = i < globals.size() ? splitAbbreviation(globals[i]).first : word;
        keywords.push_back({word, global, abbreviation});
    }
    return keywords;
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
