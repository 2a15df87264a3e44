// Text trimming, path pieces and the double polar step.
#include "lispkit/text_paths_kit.h"

#include <cwchar>
#include <string>

#include "ads/conversions.h"
#include "ads/lisp_function_table.h"

namespace {

// Trims characters and cuts paths in wide-character buffers, taking both "\" and "/" as
// separators. The path functions locate a separator, work out a range from it and let CopyText
// write that range with its terminator, so an output needs one character more than the text. Only
// TrimChar changes its input, which is why LispTrimChar hands it a copy of the LISP argument.
bool IsSeparator(ACHAR c) { return c == L'\\' || c == L'/'; }

// Index of the last separator at or after `from`, or -1.
long LastSeparator(const ACHAR* path, size_t from = 0) {
    // i runs one ahead of the index tested, so the unsigned counter can stop at `from` = 0 without
    // wrapping.
    for (size_t i = std::wcslen(path); i > from; --i)
        if (IsSeparator(path[i - 1])) return static_cast<long>(i - 1);
    return -1;
}

void CopyText(const ACHAR* from, size_t count, ACHAR* output) {
    std::wmemcpy(output, from, count);
    output[count] = L'\0';
}

}  // namespace

ACHAR* TrimChar(ACHAR* text, ACHAR c) {
    if (!text || !*text) return nullptr;
    // The trailing run goes first: "****" is already empty here, and the leading loop then stops
    // at the terminator. The result points into the caller's buffer.
    for (size_t end = std::wcslen(text); end > 0 && text[end - 1] == c; --end) text[end - 1] = L'\0';
    while (*text && *text == c) ++text;
    return text;
}

int TrimTrailingCharCopy(const ACHAR* text, ACHAR c, ACHAR* output) {
    output[0] = L'\0';
    if (!text || !*text) return 1;
    size_t end = std::wcslen(text);
    while (end > 0 && text[end - 1] == c) --end;
    CopyText(text, end, output);
    return 1;
}

int GetFileNamePart(const ACHAR* path, ACHAR* output) {
    long separator = LastSeparator(path);
    // Without a separator the index is -1, and adding 1 yields the start of the path.
    const ACHAR* name = path + (separator + 1);
    CopyText(name, std::wcslen(name), output);
    return 1;
}

int GetPathFolderKit(const ACHAR* path, ACHAR* output) {
    if (!path || !*path) return 0;
    long separator = LastSeparator(path);
    // The separator itself is dropped, so "C:\f.txt" gives "C:".
    CopyText(path, separator < 0 ? 0 : static_cast<size_t>(separator), output);
    return 1;
}

int GetLastFolderName(const ACHAR* path, ACHAR* output) {
    if (!path) return 0;
    long last = LastSeparator(path);
    // Covers both no separator (-1) and one at index 0, before which no other can stand.
    if (last <= 0) return 0;
    long before = -1;
    for (long i = last - 1; i >= 0; --i)
        if (IsSeparator(path[i])) {
            before = i;
            break;
        }
    if (before < 0) return 0;
    // In "x/y/z.txt" the separators are at 3 and 1, so one character is copied from index 2: "y".
    CopyText(path + before + 1, static_cast<size_t>(last - before - 1), output);
    return 1;
}

ACHAR* ShortFileTitle(const ACHAR* path, ACHAR* output) {
    size_t length = std::wcslen(path);
    // For a name such as "ABCDEFGHIJKL.DWG" the window holds "FGHIJKL.DWG", which leaves "FGHIJKL"
    // once four characters are cut.
    size_t windowStart = length > 11 ? length - 11 : 0;
    long separator = LastSeparator(path, windowStart);
    const ACHAR* name = separator >= 0 ? path + separator + 1 : path + windowStart;
    size_t nameLength = std::wcslen(name);
    CopyText(name, nameLength > 4 ? nameLength - 4 : 0, output);
    return output;
}

void PolarTwice(const ads_point base, double angle1, double distance1, double angle2, double distance2,
                ads_point result) {
    ads_point middle;
    acutPolar(base, angle1, distance1, middle);
    acutPolar(middle, angle2, distance2, result);
}

int LispTrimChar() {
    const resbuf* args = acedGetArgs();
    if (!args || args->restype != RTSTR || !args->resval.rstring) return RTNORM;
    const resbuf* trim = args->rbnext;
    // Only the first character of the second text is used, so it must have at least one.
    if (!trim || trim->restype != RTSTR || !trim->resval.rstring || !trim->resval.rstring[0]) return RTNORM;
    std::wstring text = args->resval.rstring;
    if (text.empty()) return RTNORM;
    ACHAR* trimmed = TrimChar(text.data(), trim->resval.rstring[0]);
    acedRetStr(trimmed);
    return RTNORM;
}
