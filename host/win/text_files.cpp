// Reading and writing "ANSI" text files with byte-order-mark detection.
#include "win/text_files.h"

#include "win/code_pages.h"
#include "win/file_append.h"
#include "win/file_system.h"

namespace {
// Converts text files between bytes on disk and wide strings in memory. Reading passes from the
// file's bytes through winDecodeText, which picks the encoding by the leading mark, and on to
// winSplitLines when lines are wanted. Writing encodes the whole text first and then hands the
// bytes over in one call.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
// The platform's number for UTF-16 in little-endian order.
constexpr UINT kUtf16LeCodePage = 1200;
}  // namespace

std::wstring winDecodeText(std::string_view bytes, WinTextEncoding* encoding) {
    WinTextEncoding found = WinTextEncoding::kAnsi;
    std::wstring text;
    // substr stops at the end of the data, so a file shorter than the mark simply compares
    // unequal.
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        found = WinTextEncoding::kUtf8Bom;
        text = winDecode(CP_UTF8, bytes.substr(kUtf8Bom.size()));
    } else if (bytes.substr(0, kUtf16LeBom.size()) == kUtf16LeBom) {
        found = WinTextEncoding::kUtf16LeBom;
        text = winDecode(kUtf16LeCodePage, bytes.substr(kUtf16LeBom.size()));
    } else {
        text = winDecode(CP_ACP, bytes);
    }
    if (encoding) *encoding = found;
    return text;
}

std::string winEncodeText(std::wstring_view text, WinTextEncoding encoding, std::wstring* lacking) {
    switch (encoding) {
    case WinTextEncoding::kUtf8Bom: return std::string(kUtf8Bom) + winEncode(CP_UTF8, text);
    case WinTextEncoding::kUtf16LeBom: return std::string(kUtf16LeBom) + winEncode(kUtf16LeCodePage, text);
    case WinTextEncoding::kAnsi: break;
    }
    // Only this path can touch lacking; the two Unicode encodings return earlier and leave it as
    // it was.
    return lacking ? winEncodeNoting(CP_ACP, text, *lacking) : winEncode(CP_ACP, text);
}

bool winReadTextFile(std::wstring_view path, std::wstring& text, WinTextEncoding* encoding) {
    std::string bytes;
    // On failure both text and encoding keep their earlier values.
    if (!winReadFileBytes(path, bytes)) return false;
    text = winDecodeText(bytes, encoding);
    return true;
}

bool winWriteTextFile(std::wstring_view path, std::wstring_view text, WinTextEncoding encoding, std::wstring* lacking) {
    return winWriteFileBytes(path, winEncodeText(text, encoding, lacking));
}

bool winAppendTextFile(std::wstring_view path, std::wstring_view text) {
    // No mark is written and none is looked for, so the added text is in CP_ACP whatever the file
    // holds.
    return winAppendFileBytes(path, winEncode(CP_ACP, text));
}

std::vector<std::wstring> winSplitLines(std::wstring_view text) {
    std::vector<std::wstring> lines;
    size_t start = 0;
    // "a\r\n\nb" gives "a", "" and "b". A final line end adds no empty line, and an empty text
    // gives no lines.
    while (start < text.size()) {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring_view::npos) end = text.size();
        std::wstring_view line = text.substr(start, end - start);
        // One '\r' at most is removed, also from a last line that has no '\n'.
        if (!line.empty() && line.back() == L'\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

bool winReadTextLines(std::wstring_view path, std::vector<std::wstring>& lines) {
    std::wstring text;
    if (!winReadTextFile(path, text)) return false;
    lines = winSplitLines(text);
    return true;
}
