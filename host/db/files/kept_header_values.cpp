// Values of the kept header variables (see kept_header_values.h).
#include "db/files/kept_header_values.h"

#include <charconv>

#include "db/filers/dxf_text_out.h"

namespace {

std::string_view trimmed(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) line.remove_suffix(1);
    return line;
}

// Where the value line of the variable's first group lies in the text (its start and
// end, the line break left out); npos when the variable is not kept with a group.
struct ValueLine {
    size_t start = std::string_view::npos;
    size_t end = std::string_view::npos;
};

ValueLine firstValueOf(std::string_view kept, std::string_view name) {
    bool named = false;
    size_t at = 0;
    while (at < kept.size()) {
        const size_t codeEnd = kept.find('\n', at);
        if (codeEnd == std::string_view::npos) break;
        const size_t valueStart = codeEnd + 1;
        size_t valueEnd = kept.find('\n', valueStart);
        if (valueEnd == std::string_view::npos) valueEnd = kept.size();
        const std::string_view code = trimmed(kept.substr(at, codeEnd - at));
        const std::string_view value = kept.substr(valueStart, valueEnd - valueStart);
        if (code == "9") {
            if (named) return {};  // the variable has no group of its own
            named = trimmed(value) == name;
        } else if (named) {
            return {valueStart, valueEnd};
        }
        at = valueEnd + 1;
    }
    return {};
}

}  // namespace

std::optional<int> keptHeaderInteger(std::string_view kept, std::string_view name) {
    const ValueLine line = firstValueOf(kept, name);
    if (line.start == std::string_view::npos) return std::nullopt;
    const std::string_view text = trimmed(kept.substr(line.start, line.end - line.start));
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string keptHeaderWithInteger(std::string_view kept, std::string_view name, int code, int value) {
    std::string groups;
    {
        DxfTextOut out(groups);
        out.utf8(9, name);
        out.integer(code, value);
    }
    const ValueLine line = firstValueOf(kept, name);
    if (line.start == std::string_view::npos) return std::string(kept) + groups;
    // The new value line (the last of the groups) in place of the old one.
    const size_t lastLine = groups.rfind('\n', groups.size() - 2) + 1;
    const std::string_view newValue = std::string_view(groups).substr(lastLine, groups.size() - 1 - lastLine);
    std::string out(kept.substr(0, line.start));
    out += newValue;
    out += kept.substr(line.end);
    return out;
}
