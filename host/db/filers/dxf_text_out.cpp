// DXF text lines formatted in place in one buffer, and the buffer's growth or draining.
#include "db/filers/dxf_text_out.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "base/shortest_real_text.h"
#include "db/filers/dxf_group_filer.h"
#include "win/code_pages.h"

namespace {

// A code line is at most "-2147483648\n".
constexpr size_t kCodeLineMax = 12;
// Text mode grows its string by at least this much at a time (and at most the part
// limit below): a short text costs little, a long one few steps.
constexpr size_t kFirstGrowth = 256;
constexpr size_t kLargestGrowth = size_t(1) << 20;

// The code lines of codes 0-999: the code right-aligned in three places, as DXF writers
// do, and its line break.
struct ShortCodeLines {
    char lines[1000][4];
};
constexpr ShortCodeLines makeShortCodeLines() {
    ShortCodeLines table{};
    for (int code = 0; code < 1000; ++code) {
        table.lines[code][0] = code >= 100 ? static_cast<char>('0' + code / 100) : ' ';
        table.lines[code][1] = code >= 10 ? static_cast<char>('0' + code / 10 % 10) : ' ';
        table.lines[code][2] = static_cast<char>('0' + code % 10);
        table.lines[code][3] = '\n';
    }
    return table;
}
constexpr ShortCodeLines kShortCodeLines = makeShortCodeLines();

char* putCode(char* at, int code) {
    if (static_cast<unsigned>(code) < 1000) {
        std::memcpy(at, kShortCodeLines.lines[code], 4);
        return at + 4;
    }
    char digits[kCodeLineMax];
    char* end = std::to_chars(digits, digits + sizeof digits, code).ptr;
    for (ptrdiff_t pad = 3 - (end - digits); pad > 0; --pad) *at++ = ' ';
    at = std::copy(digits, end, at);
    *at++ = '\n';
    return at;
}

// Copies a value's text, line breaks made spaces, and ends its line.
char* putValueLine(char* at, std::string_view value) {
    for (const char c : value) *at++ = c == '\n' || c == '\r' ? ' ' : c;
    *at++ = '\n';
    return at;
}

}  // namespace

DxfTextOut::DxfTextOut(std::string& text) : m_buffer(text) {}

DxfTextOut::DxfTextOut(std::string& buffer, Drain drain, size_t partSize)
    : m_buffer(buffer), m_drain(std::move(drain)), m_partSize(std::max<size_t>(partSize, 1)) {
    buffer.resize(m_partSize);
    useUpTo(0, m_partSize);
}

void DxfTextOut::useUpTo(size_t used, size_t size) {
    m_at = m_buffer.data() + used;
    m_end = m_buffer.data() + size;
}

size_t DxfTextOut::used() const { return m_at ? static_cast<size_t>(m_at - m_buffer.data()) : m_buffer.size(); }

char* DxfTextOut::makeRoom(size_t bytes) {
    size_t used = this->used();
    if (m_drain) {
        if (used) m_drain(std::string_view(m_buffer.data(), used));
        used = 0;
        if (m_buffer.size() < bytes) m_buffer.resize(bytes);
    } else {
        const size_t growth = std::clamp(m_buffer.size() - used + used / 2, kFirstGrowth, kLargestGrowth);
        m_buffer.resize(used + std::max(bytes, growth));
    }
    useUpTo(used, m_buffer.size());
    return m_at;
}

void DxfTextOut::reserve(size_t bytes) {
    if (m_drain) return;
    const size_t used = this->used();
    m_buffer.reserve(used + bytes);
    if (m_at) useUpTo(used, m_buffer.size());
}

void DxfTextOut::finish() {
    if (!m_at) return;
    const size_t used = this->used();
    if (m_drain) {
        if (used) m_drain(std::string_view(m_buffer.data(), used));
        useUpTo(0, m_buffer.size());
    } else {
        // The string holds the text alone again; nothing here points into it.
        m_buffer.resize(used);
        m_at = m_end = nullptr;
    }
}

void DxfTextOut::real(int code, double value) {
    bool digitsOnly = false;
    char* at = putShortestReal(putCode(room(kCodeLineMax + kShortestRealTextMax + 3), code), value, digitsOnly);
    if (digitsOnly) {
        *at++ = '.';
        *at++ = '0';
    }
    *at++ = '\n';
    m_at = at;
}

void DxfTextOut::integer(int code, int64_t value) {
    char* at = putCode(room(kCodeLineMax + 21), code);
    at = std::to_chars(at, at + 20, value).ptr;
    *at++ = '\n';
    m_at = at;
}

void DxfTextOut::handle(int code, uint64_t handle) {
    static const char digits[] = "0123456789ABCDEF";
    char hex[16];
    char* first = hex + sizeof hex;
    do {
        *--first = digits[handle & 15];
        handle >>= 4;
    } while (handle != 0);
    char* at = std::copy(first, hex + sizeof hex, putCode(room(kCodeLineMax + 17), code));
    *at++ = '\n';
    m_at = at;
}

void DxfTextOut::string(int code, std::wstring_view value) {
    // Most values are ASCII: narrowed straight; other text is converted whole.
    uint32_t anyBits = 0;
    for (const wchar_t c : value) anyBits |= static_cast<uint32_t>(c);
    if (anyBits >= 0x80) return utf8(code, winWideToUtf8(value));
    char* at = putCode(room(kCodeLineMax + value.size() + 1), code);
    for (const wchar_t c : value) *at++ = c == L'\n' || c == L'\r' ? ' ' : static_cast<char>(c);
    *at++ = '\n';
    m_at = at;
}

void DxfTextOut::utf8(int code, std::string_view value) {
    m_at = putValueLine(putCode(room(kCodeLineMax + value.size() + 1), code), value);
}

void DxfTextOut::lines(std::string_view text) {
    if (text.empty()) return;
    std::memcpy(room(text.size()), text.data(), text.size());
    m_at += text.size();
}

void DxfTextOut::group(const DxfGroup& g) {
    switch (g.kind) {
    case ResbufValueKind::Real: real(g.code, g.reals[0]); break;
    case ResbufValueKind::Point:
        real(g.code, g.reals[0]);
        real(g.code + 10, g.reals[1]);
        if (g.dims == 3) real(g.code + 20, g.reals[2]);
        break;
    case ResbufValueKind::Short: case ResbufValueKind::Long: case ResbufValueKind::Int64:
        integer(g.code, g.integer);
        break;
    case ResbufValueKind::String: string(g.code, g.text); break;
    case ResbufValueKind::Name:
        handle(g.code, g.id.isNull() ? static_cast<uint64_t>(g.integer) : g.id.handle().value());
        break;
    case ResbufValueKind::Handle: handle(g.code, static_cast<uint64_t>(g.integer)); break;
    case ResbufValueKind::Binary: {
        static const char digits[] = "0123456789ABCDEF";
        char* at = putCode(room(kCodeLineMax + 2 * g.bytes.size() + 1), g.code);
        for (const uint8_t b : g.bytes) {
            *at++ = digits[b >> 4];
            *at++ = digits[b & 15];
        }
        *at++ = '\n';
        m_at = at;
        break;
    }
    case ResbufValueKind::None: utf8(g.code, ""); break;
    }
}
