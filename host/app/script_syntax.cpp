// Classifying script lines, completing LISP expressions and turning command-line
// tokens into input entries.
#include "app/script_syntax.h"

#include <cmath>
#include <cwchar>
#include <cwctype>
#include <optional>

#include "mfc/win_messages.h"

namespace {

size_t firstNonBlank(const std::wstring& line) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (!isScriptBlank(line[i])) return i;
    }
    return std::wstring::npos;
}

// A plain decimal number (sign, digits, point, exponent) and nothing else.
std::optional<double> plainNumber(const std::wstring& text) {
    if (text.empty() || text.find_first_not_of(L"+-.0123456789eE") != std::wstring::npos) return std::nullopt;
    if (text.find_first_of(L"0123456789") == std::wstring::npos) return std::nullopt;
    wchar_t* end = nullptr;
    double value = std::wcstod(text.c_str(), &end);
    // A number beyond the range of reals is typed text, which the prompt refuses.
    if (!end || *end != 0 || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<InputEntry> mouseEntryOfWord(const ScriptToken& word) {
    if (word.quoted) return std::nullopt;
    const size_t colon = word.text.find(L':');
    if (colon == std::wstring::npos) return std::nullopt;
    std::wstring verb = word.text.substr(0, colon);
    for (wchar_t& ch : verb) ch = static_cast<wchar_t>(std::towlower(ch));
    if (verb == L"key") {
        std::wstring key = word.text.substr(colon + 1);
        for (wchar_t& ch : key) ch = static_cast<wchar_t>(std::towlower(ch));
        if (key == L"esc") return InputEntry::makeKeyPress(VK_ESCAPE, 27);
        if (key == L"enter") return InputEntry::makeKeyPress(VK_RETURN, L'\r');
        return std::nullopt;
    }
    if (verb != L"move" && verb != L"click" && verb != L"rclick") return std::nullopt;
    const InputEntry at = inputEntryForToken(ScriptToken{word.text.substr(colon + 1), false});
    if (at.kind != InputEntry::Kind::Point) return std::nullopt;
    const double* p = at.point;
    if (verb == L"move") return InputEntry::makeCursorMove(p[0], p[1], p[2]);
    if (verb == L"click") return InputEntry::makePickAt(p[0], p[1], p[2]);
    return InputEntry::makeMouseButton(WM_RBUTTONDOWN, p[0], p[1]);
}

bool isScriptBlank(wchar_t ch) {
    return ch == L' ' || ch == L'\t' || ch == L'\f' || ch == L'\v' || ch == L'\r' || ch == L'\n';
}

bool isScriptComment(const std::wstring& line) {
    size_t i = firstNonBlank(line);
    return i != std::wstring::npos && line[i] == L';';
}

bool isBlankScriptLine(const std::wstring& line) { return firstNonBlank(line) == std::wstring::npos; }

bool startsLispExpression(const std::wstring& line) {
    size_t i = firstNonBlank(line);
    return i != std::wstring::npos && line[i] == L'(';
}

bool isQueuedInputLine(const std::wstring& line) {
    size_t i = firstNonBlank(line);
    return i != std::wstring::npos && line[i] == L'>';
}

std::vector<InputEntry> queuedInputEntries(const std::wstring& line) {
    std::vector<InputEntry> entries;
    size_t i = firstNonBlank(line);
    if (i == std::wstring::npos || line[i] != L'>') return entries;
    bool dialogAction = i + 1 < line.size() && line[i + 1] == L'>';
    std::vector<ScriptToken> tokens = tokenizeCommandLine(line.substr(i + (dialogAction ? 2 : 1)));
    if (!dialogAction) {
        for (const auto& token : tokens) {
            if (auto mouse = mouseEntryOfWord(token)) entries.push_back(*mouse);
            else entries.push_back(inputEntryForToken(token));
        }
        return entries;
    }
    if (tokens.empty()) return entries;
    std::wstring target = tokens.size() > 1 ? tokens[1].text : L"";
    std::wstring value;
    for (size_t t = 2; t < tokens.size(); ++t) value += (t > 2 ? L" " : L"") + tokens[t].text;
    entries.push_back(InputEntry::makeDialogAction(tokens[0].text, target, value));
    return entries;
}

namespace {

// The words of a ">>" line after the two marks.
std::vector<ScriptToken> queuedActionWords(const std::wstring& line) {
    size_t i = firstNonBlank(line);
    if (i == std::wstring::npos || line.compare(i, 2, L">>") != 0) return {};
    return tokenizeCommandLine(line.substr(i + 2));
}

bool pointOfWord(const ScriptToken& word, AcGePoint3d& point) {
    if (word.quoted) return false;
    const InputEntry entry = inputEntryForToken(word);
    if (entry.kind != InputEntry::Kind::Point) return false;
    point.set(entry.point[0], entry.point[1], entry.point[2]);
    return true;
}

}  // namespace

bool isGripActionLine(const std::wstring& line) {
    const std::vector<ScriptToken> words = queuedActionWords(line);
    if (words.empty() || words[0].quoted || words[0].text.size() != 4) return false;
    std::wstring verb = words[0].text;
    for (wchar_t& ch : verb) ch = static_cast<wchar_t>(std::towlower(ch));
    return verb == L"grip";
}

bool gripActionOfLine(const std::wstring& line, GripAction& action) {
    if (!isGripActionLine(line)) return false;
    const std::vector<ScriptToken> words = queuedActionWords(line);
    if (words.size() != 4) return false;
    const ScriptToken& entity = words[1];
    action = GripAction();
    if (!entity.quoted && entity.text.size() > 1 && entity.text[0] == L'#') {
        action.byHandle = true;
        action.handle = entity.text.substr(1);
        if (action.handle.find_first_not_of(L"0123456789abcdefABCDEF") != std::wstring::npos) return false;
    } else if (!pointOfWord(entity, action.pick)) {
        return false;
    }
    return pointOfWord(words[2], action.grip) && pointOfWord(words[3], action.destination);
}

bool isUserActionLine(const std::wstring& line) {
    size_t i = firstNonBlank(line);
    return i != std::wstring::npos && line.compare(i, 2, L">!") == 0;
}

bool doubleClickPointOfLine(const std::wstring& line, AcGePoint3d& point) {
    if (!isUserActionLine(line)) return false;
    const std::vector<ScriptToken> words = tokenizeCommandLine(line.substr(firstNonBlank(line) + 2));
    if (words.size() != 2 || words[0].quoted) return false;
    std::wstring verb = words[0].text;
    for (wchar_t& ch : verb) ch = static_cast<wchar_t>(std::towlower(ch));
    return verb == L"dblclick" && pointOfWord(words[1], point);
}

bool lispTextComplete(const std::wstring& text) { return LispTextScan().complete(text); }

bool LispTextScan::complete(const std::wstring& text) {
    size_t i = m_next;
    for (; i < text.size(); ++i) {
        const wchar_t ch = text[i];
        if (m_inComment) {
            m_inComment = ch != L'\n';
        } else if (m_inString) {
            if (ch == L'\\') {
                ++i;
            } else if (ch == L'"') {
                m_inString = false;
            }
        } else if (ch == L'"') {
            m_inString = true;
        } else if (ch == L';') {
            m_inComment = true;
        } else if (ch == L'(') {
            ++m_depth;
        } else if (ch == L')') {
            --m_depth;
        }
    }
    m_next = i;
    return !m_inString && m_depth <= 0;
}

namespace {

// Words separated by blanks; *unclosed tells whether the line ended inside a quote.
std::vector<ScriptToken> splitWords(const std::wstring& line, bool* unclosed) {
    std::vector<ScriptToken> tokens;
    *unclosed = false;
    size_t i = 0;
    while (i < line.size()) {
        if (isScriptBlank(line[i])) {
            ++i;
            continue;
        }
        ScriptToken token;
        if (line[i] == L'"') {
            token.quoted = true;
            ++i;
            while (i < line.size() && line[i] != L'"') token.text += line[i++];
            if (i == line.size()) *unclosed = true;
            ++i;  // the closing quote (or the end of the line)
        } else {
            while (i < line.size() && !isScriptBlank(line[i])) token.text += line[i++];
        }
        tokens.push_back(token);
    }
    return tokens;
}

}  // namespace

std::vector<ScriptToken> tokenizeCommandLine(const std::wstring& line) {
    bool unclosed = false;
    return splitWords(line, &unclosed);
}

std::vector<ScriptToken> typedLineTokens(const std::wstring& line) {
    const ScriptToken enter{L"", true};
    if (isBlankScriptLine(line)) return {enter};
    bool unclosed = false;
    std::vector<ScriptToken> tokens = splitWords(line, &unclosed);
    // A blank that ends the line submits an empty input after the last word (a blank
    // inside a quote left open is that word's text).
    if (isScriptBlank(line.back()) && !unclosed) tokens.push_back(enter);
    return tokens;
}

bool isEnterToken(const ScriptToken& token) { return token.quoted && token.text.empty(); }

InputEntry inputEntryForToken(const ScriptToken& token) {
    if (token.quoted) {
        return token.text.empty() ? InputEntry::makeEnter() : InputEntry::makeText(token.text);
    }
    if (auto number = plainNumber(token.text)) return InputEntry::makeNumber(*number);
    std::vector<double> coords;
    size_t start = 0;
    while (coords.size() < 4) {
        size_t comma = token.text.find(L',', start);
        auto value = plainNumber(token.text.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start));
        if (!value) break;
        coords.push_back(*value);
        if (comma == std::wstring::npos) {
            if (coords.size() == 2 || coords.size() == 3) {
                return InputEntry::makePoint(coords[0], coords[1], coords.size() == 3 ? coords[2] : 0.0);
            }
            break;
        }
        start = comma + 1;
    }
    return InputEntry::makeText(token.text);
}
