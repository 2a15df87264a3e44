// Splitting a DXF text into groups and checking their numbers, in parts on threads.
//
// A text is cut into parts at line starts. The lines are counted in each part first; the
// lines before a part tell whether it starts with a code line (groups are two lines, so
// code lines are the even ones) and where its groups go among all. Each part then splits
// the groups whose code line starts in it (the value line may lie in the next part),
// stopping at its first fault. The fault named is that of the first part with one: the
// parts before it have none, as a split of the whole text from the start would find.
#include "db/files/dxf_text_split.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <thread>

#include "base/side_by_side.h"
#include "db/filers/dxf_group_filer.h"

namespace dxftext {

namespace {

std::atomic<size_t> g_fromBytes{SplitThreads().fromBytes};
std::atomic<unsigned> g_threads{0};
constexpr unsigned kMostParts = 8;

unsigned partsFor(size_t bytes) {
    if (bytes < g_fromBytes.load()) return 1;
    unsigned parts = g_threads.load();
    if (parts == 0) parts = std::min(std::max(std::thread::hardware_concurrency(), 1u), kMostParts);
    return std::max(parts, 1u);
}


// Splits the groups whose code line starts before end, from the line at pos on (line:
// the lines before it), handing each to emit. False (with the problem) at a fault.
template <class Emit>
bool splitLines(std::string_view text, size_t pos, size_t end, size_t line, Emit&& emit, std::wstring& problem) {
    auto nextLine = [&](std::string_view& read) {
        if (!nextLineOf(text, pos, read)) return false;
        ++line;
        return true;
    };
    std::string_view codeLine, valueLine;
    while (pos < end && nextLine(codeLine)) {
        long code = 0;
        if (!plainCode(codeLine, code) || code < -32768 || code > 32767) {
            std::string c = trim(codeLine);
            if (c.empty() && pos >= text.size()) break;
            char* last = nullptr;
            errno = 0;
            code = strtol(c.c_str(), &last, 10);
            if (c.empty() || *last != 0 || errno != 0 || code < -32768 || code > 32767) {
                problem = atLine(line) + quoted(c) + L" is not a group code";
                return false;
            }
        }
        const size_t codeAt = line;
        if (!nextLine(valueLine)) {
            problem = atLine(codeAt) + L"group code " + std::to_wstring(code) + L" has no value (the file ends)";
            return false;
        }
        if (valueLine.size() > UINT32_MAX) {
            problem = atLine(codeAt + 1) + L"the value of group code " + std::to_wstring(code) + L" is too long";
            return false;
        }
        emit(static_cast<int>(code), valueLine);
    }
    return true;
}

struct Part {
    size_t begin = 0, end = 0;  // at line starts
    size_t lineStarts = 0;      // lines that start in it
    size_t linesBefore = 0;
    size_t firstGroup = 0;      // where its groups go
    size_t groups = 0;          // as many as its code lines, unless it stops early
    bool failed = false;
    std::wstring problem;
};

bool splitInParts(std::string_view text, size_t start, unsigned count, RawGroups& out, std::wstring& problem) {
    std::vector<Part> parts(count);
    const size_t size = text.size();
    parts[0].begin = start;
    for (unsigned k = 1; k < count; ++k) {
        // The first line start from the k-th of the text on.
        const size_t from = start + (size - start) / count * k;
        const size_t lineBreak = from == 0 ? std::string_view::npos : text.find('\n', from - 1);
        parts[k].begin = std::max(lineBreak == std::string_view::npos ? size : lineBreak + 1, parts[k - 1].begin);
    }
    for (unsigned k = 0; k < count; ++k) parts[k].end = k + 1 < count ? parts[k + 1].begin : size;
    hostRunSideBySide(count, [&](size_t k) {
        Part& p = parts[k];
        p.lineStarts = countLineBreaks(text.data() + p.begin, text.data() + p.end);
        if (k + 1 == count && p.end > p.begin && text[size - 1] != '\n') ++p.lineStarts;  // the last line, unended
    });
    size_t lines = 0, groups = 0;
    for (Part& p : parts) {
        p.linesBefore = lines;
        p.firstGroup = groups;
        p.groups = (p.lineStarts + (lines % 2 == 0 ? 1 : 0)) / 2;
        lines += p.lineStarts;
        groups += p.groups;
    }
    const size_t base = out.size();
    out.resize(base + groups);
    hostRunSideBySide(count, [&](size_t k) {
        Part& p = parts[k];
        size_t pos = p.begin, line = p.linesBefore;
        std::string_view skipped;
        // A value line of the part before's last group comes first.
        if (line % 2 == 1 && pos < p.end && nextLineOf(text, pos, skipped)) ++line;
        RawGroup* to = out.data() + base + p.firstGroup;
        size_t made = 0;
        p.failed = !splitLines(text, pos, p.end, line, [&](int code, std::string_view value) {
            to[made++] = RawGroup(code, value);
        }, p.problem);
        p.groups = made;
    });
    for (const Part& p : parts) {
        if (p.failed) {
            problem = p.problem;
            return false;
        }
    }
    // Only the last part can stop short without a fault (at a blank last line).
    out.resize(base + parts.back().firstGroup + parts.back().groups);
    return true;
}

// Whether the text (blanks around it aside) is a plain decimal: digits with a '-' before
// them at most, a point among or after them and an exponent at most. realOf reads every
// such text whole (one beyond the range of a double as an infinity), so a file's reals
// are checked without being read twice.
bool plainDecimal(std::string_view text) {
    const std::string_view t = trimmedView(text);
    const char* p = t.data();
    const char* end = p + t.size();
    if (p < end && *p == '-') ++p;
    auto digits = [&] {
        const char* from = p;
        while (p < end && static_cast<unsigned>(static_cast<unsigned char>(*p) - '0') <= 9) ++p;
        return p > from;
    };
    bool any = digits();
    if (p < end && *p == '.') {
        ++p;
        any = digits() || any;
    }
    if (!any) return false;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < end && (*p == '+' || *p == '-')) ++p;
        if (!digits()) return false;
    }
    return p == end;
}

bool isNumber(std::string_view text, bool integer) {
    if (!integer && plainDecimal(text)) return true;
    bool whole = false;
    if (integer) integerOf(text, 10, &whole);
    else realOf(text, &whole);
    return whole;
}

// The first group from..to whose value is not the number its code asks for, or to.
size_t firstNotANumber(const RawGroups& raw, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        const RawGroup& g = raw[i];
        const ResbufValueKind kind = acutValueKind(g.code);
        const bool real = kind == ResbufValueKind::Real || kind == ResbufValueKind::Point;
        const bool integer =
            kind == ResbufValueKind::Short || kind == ResbufValueKind::Long || kind == ResbufValueKind::Int64;
        if ((real || integer) && !isNumber(g.value(), integer && !real)) return i;
    }
    return to;
}

}  // namespace

SplitThreads setSplitThreads(const SplitThreads& threads) {
    const SplitThreads before{g_fromBytes.exchange(threads.fromBytes), g_threads.exchange(threads.threads)};
    return before;
}

bool splitGroups(std::string_view text, RawGroups& out, std::wstring& problem) {
    const size_t start = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    const size_t base = out.size();
    const unsigned parts = partsFor(text.size());
    bool split = false;
    if (parts > 1) {
        split = splitInParts(text, start, parts, out, problem);
    } else {
        // Room for every group at once: two lines make a group.
        out.reserve(out.size() + countLineBreaks(text.data(), text.data() + text.size()) / 2 + 1);
        split = splitLines(text, start, text.size(), 0,
                           [&](int code, std::string_view value) { out.emplace_back(code, value); }, problem);
    }
    if (!split) out.resize(base);
    return split;
}

bool checkValues(std::string_view text, const RawGroups& raw, std::wstring& problem) {
    const size_t count = raw.size();
    const unsigned parts = partsFor(count * 16);
    std::vector<size_t> firsts(parts, count);
    hostRunSideBySide(parts, [&](size_t k) {
        const size_t from = count / parts * k, to = k + 1 == parts ? count : count / parts * (k + 1);
        firsts[k] = firstNotANumber(raw, from, to);
        if (firsts[k] == to) firsts[k] = count;
    });
    const size_t bad = *std::min_element(firsts.begin(), firsts.end());
    if (bad == count) return true;
    const RawGroup& g = raw[bad];
    problem = atLine(codeLineOf(text, g.data) + 1) + L"the value " + quoted(trim(g.value())) + L" of group code " +
              std::to_wstring(g.code) + L" is not a number";
    return false;
}

bool keptGroupsReadBack(std::string_view text) {
    if (!DxfGroupFiler::isGroupText(text)) return false;
    RawGroups raw;
    splitRecordText(text, raw);
    return firstNotANumber(raw, 0, raw.size()) == raw.size();
}

}  // namespace dxftext
