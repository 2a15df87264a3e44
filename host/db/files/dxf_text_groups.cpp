// Reading a DXF text's group codes and values in place.
#include "db/files/dxf_text_groups.h"

#include <array>
#include <charconv>
#include <cstdlib>

#include "base/unicode_escape.h"
#include "win/code_pages.h"

namespace dxftext {

// Turns lines of ASCII DXF text into typed groups. splitRecordText pairs code lines with value
// lines as views into the text, so that text must outlive the raw groups. Decoder::groups then
// chooses by group code whether a value goes through realOf, integerOf, appendHexBytes or
// textInto, and joins a point's coordinates. Reading is lenient: a malformed number yields what
// the C library makes of it, and only a caller passing whole learns of it. The line counter and
// quoting helpers serve problem messages.
size_t countLineBreaks(const char* begin, const char* end) {
    size_t count = 0;
    constexpr uint64_t kOnes = 0x0101010101010101ULL, kHighs = 0x8080808080808080ULL;
    for (; end - begin >= 8; begin += 8) {
        uint64_t word = 0;
        std::memcpy(&word, begin, 8);
        const uint64_t x = word ^ (kOnes * '\n');  // a zero byte where a line break was
        // A high bit in each byte that is zero, and in no other (no carries across bytes).
        const uint64_t zero = ~(((x & ~kHighs) + ~kHighs) | x | ~kHighs);
        // The shift turns each 0x80 mark into 1, and the product's top byte sums them. The sum is
        // at most 8, so no byte overflows: "a\nb\ncdef" gives 2.
        count += static_cast<size_t>(((zero >> 7) * kOnes) >> 56);  // the bytes' ones added up
    }
    for (; begin < end; ++begin) count += *begin == '\n';
    return count;
}

std::string trim(std::string_view s) {
    size_t a = s.find_first_not_of(" \t\r");
    // A blank or empty text must leave here, since substr(npos) would throw.
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return std::string(s.substr(a, b - a + 1));
}

std::wstring quoted(std::string_view bytes) {
    std::string shown = bytes.size() > 40 ? std::string(bytes.substr(0, 40)) + "..." : std::string(bytes);
    // Compared as unsigned, so UTF-8 bytes from 0x80 up are not taken for control characters.
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 32) c = '?';
    return L"\"" + winUtf8ToWide(shown) + L"\"";
}

std::wstring atLine(size_t line) { return L"line " + std::to_wstring(line) + L": "; }

double realOf(std::string_view text, bool* whole) {
    const std::string_view t = trimmedView(text);
    double value = 0;
    const auto read = std::from_chars(t.data(), t.data() + t.size(), value);
    // A partial read ("12abc") or an out-of-range one ("1e999") falls through to strtod, which
    // gives 12 and infinity.
    if (!t.empty() && read.ec == std::errc() && read.ptr == t.data() + t.size()) {
        if (whole) *whole = true;
        return value;
    }
    // strtod needs a terminating NUL, which a view into the file's text lacks.
    const std::string copy(t);
    char* end = nullptr;
    value = strtod(copy.c_str(), &end);
    if (whole) *whole = !copy.empty() && *end == 0;
    return value;
}

int64_t integerOf(std::string_view text, int base, bool* whole) {
    const std::string_view t = trimmedView(text);
    const auto* last = t.data() + t.size();
    if (base == 10) {
        int64_t value = 0;
        const auto read = std::from_chars(t.data(), last, value, 10);
        if (!t.empty() && read.ec == std::errc() && read.ptr == last) {
            if (whole) *whole = true;
            return value;
        }
    } else {
        uint64_t value = 0;
        const auto read = std::from_chars(t.data(), last, value, base);
        if (!t.empty() && read.ec == std::errc() && read.ptr == last) {
            if (whole) *whole = true;
            // Read unsigned so that sixteen hex digits fit; the bits are kept, so FFFFFFFFFFFFFFFF
            // becomes -1.
            return static_cast<int64_t>(value);
        }
    }
    const std::string copy(t);
    char* end = nullptr;
    const int64_t value = base == 10 ? strtoll(copy.c_str(), &end, base)
                                     : static_cast<int64_t>(strtoull(copy.c_str(), &end, base));
    // With an empty text end also stands at the terminator, hence the separate test for empty.
    if (whole) *whole = !copy.empty() && *end == 0;
    return value;
}

namespace {

// A hexadecimal digit's value; 0x100 for any other byte, which sets a bit above a byte's
// in the pair it is in.
constexpr std::array<uint16_t, 256> kHexDigits = [] {
    std::array<uint16_t, 256> digits{};
    digits.fill(0x100);
    for (int c = 0; c < 10; ++c) digits['0' + c] = static_cast<uint16_t>(c);
    for (int c = 0; c < 6; ++c) digits['a' + c] = digits['A' + c] = static_cast<uint16_t>(10 + c);
    return digits;
}();

}  // namespace

void appendHexBytes(std::string_view hex, std::vector<uint8_t>& out) {
    const size_t pairs = hex.size() / 2;
    const size_t at = out.size();
    out.resize(at + pairs);
    const auto* in = reinterpret_cast<const unsigned char*>(hex.data());
    // Taken only after the resize, which may move the buffer.
    uint8_t* to = out.data() + at;
    // Eight pairs at a time, tested together: a value's text is mostly digits, and the
    // fuzzing builds trace every comparison (a test per pair cost more than the look-ups).
    size_t k = 0;
    for (; k + 8 <= pairs; k += 8) {
        unsigned all = 0;
        for (size_t j = k; j < k + 8; ++j) {
            // "aF" gives 0xa0 | 0x0f = 0xaf, while "1G" gives 0x10 | 0x100 = 0x110, above a byte.
            const unsigned byte = kHexDigits[in[2 * j]] << 4 | kHexDigits[in[2 * j + 1]];
            to[j] = static_cast<uint8_t>(byte);
            all |= byte;
        }
        // k is not advanced, so the loop below redoes this batch from its first pair. With a bad
        // pair 10 among 18, pairs 8 to 17 are read singly.
        if (all > 0xff) break;
    }
    for (; k < pairs; ++k) {
        const unsigned byte = kHexDigits[in[2 * k]] << 4 | kHexDigits[in[2 * k + 1]];
        to[k] = byte <= 0xff ? static_cast<uint8_t>(byte) : static_cast<uint8_t>(integerOf(hex.substr(2 * k, 2), 16));
    }
}

void splitRecordText(std::string_view text, RawGroups& out) {
    size_t pos = 0;
    std::string_view codeLine, valueLine;
    // The code line is read first; one without a value line after it at the end of the text is
    // dropped.
    while (nextLineOf(text, pos, codeLine) && nextLineOf(text, pos, valueLine)) {
        long code = 0;
        if (!plainCode(codeLine, code)) code = static_cast<long>(integerOf(codeLine, 10));
        out.emplace_back(static_cast<int>(code), valueLine);
    }
}

std::wstring Decoder::text(std::string_view bytes) const {
    std::wstring out;
    textInto(bytes, out);
    return out;
}

void Decoder::textInto(std::string_view bytes, std::wstring& out) const {
    bytes = bytes.substr(0, bytes.find('\0'));
    bool ascii = true;
    for (char c : bytes) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    // Plain ASCII is itself in UTF-8 and in every code page (an escape aside).
    if (ascii && (m_utf8 || bytes.find('\\') == std::string_view::npos)) {
        // (Widened in place: assign from char iterators would build a copy first.)
        out.resize(bytes.size());
        for (size_t k = 0; k < bytes.size(); ++k) out[k] = static_cast<wchar_t>(bytes[k]);
        return;
    }
    // Escapes are decoded only for code page text; in UTF-8 a backslash sequence stays as written.
    out = m_utf8 ? winUtf8ToWide(bytes) : hostDecodeUnicodeEscapes(winAnsiToWide(bytes));
}

std::vector<DxfGroup> Decoder::groups(const RawGroups& raw, size_t from, size_t to) const {
    std::vector<DxfGroup> out;
    // An upper bound, as joined points make fewer groups. from must not exceed to, or the unsigned
    // difference wraps.
    out.reserve(to - from);
    for (size_t i = from; i < to; ++i) {
        const RawGroup& r = raw[i];
        DxfGroup g;
        g.code = static_cast<short>(r.code);
        g.kind = acutValueKind(r.code);
        const std::string_view v = trimmedView(r.value());
        switch (g.kind) {
        case ResbufValueKind::Point:
            g.reals[0] = realOf(v);
            g.dims = 2;
            if (isPointX(r.code)) {
                // Advancing i consumes the y group, so the loop doesn't emit it again. Codes 10,
                // 20, 30 become one group with dims 3.
                if (i + 1 < to && raw[i + 1].code == r.code + 10) g.reals[1] = realOf(raw[++i].value());
                // r is still the x group though i may have moved, hence + 20; a z directly after x
                // is taken too.
                if (i + 1 < to && raw[i + 1].code == r.code + 20) {
                    g.reals[2] = realOf(raw[++i].value());
                    g.dims = 3;
                }
            }
            break;
        case ResbufValueKind::Real: g.reals[0] = realOf(v); break;
        case ResbufValueKind::Short: case ResbufValueKind::Long: case ResbufValueKind::Int64:
            g.integer = integerOf(v, 10);
            break;
        case ResbufValueKind::Name: case ResbufValueKind::Handle:
            g.integer = integerOf(v, 16);
            break;
        case ResbufValueKind::Binary:
            appendHexBytes(v, g.bytes);
            break;
        // Takes the untrimmed value, because blanks at a text's ends belong to it.
        case ResbufValueKind::String: textInto(r.value(), g.text); break;
        case ResbufValueKind::None: break;
        }
        out.push_back(std::move(g));
    }
    return out;
}

}  // namespace dxftext
