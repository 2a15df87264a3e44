// The groups of an ASCII DXF text as the reader sees them: lines, group codes and the
// values of their lines (reals, integers, handles, texts), read in place from the file's
// text. The file reader and the filer that objects read a record through share them.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "db/filers/dxf_group_filer.h"

namespace dxftext {

// A code and its value line, which stays in the file's text. Kept small: a file has
// many groups (the line of a group, needed to name a fault, is counted when needed).
// Made without values (RawGroup{} is an empty group), so that room for a large file's
// groups is not filled before the threads that split it write them.
struct RawGroup {
    RawGroup() = default;
    RawGroup(int groupCode, std::string_view valueLine)
        : data(valueLine.data()), size(static_cast<uint32_t>(valueLine.size())), code(static_cast<int16_t>(groupCode)) {}
    std::string_view value() const { return {data, size}; }

    const char* data;
    uint32_t size;
    int16_t code;
};

// Room whose elements are made without values where none are given (resize).
template <class T>
struct RoomUnfilled : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = RoomUnfilled<U>;
    };
    RoomUnfilled() = default;
    template <class U>
    RoomUnfilled(const RoomUnfilled<U>&) noexcept {}
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        if constexpr (sizeof...(Args) == 0) ::new (static_cast<void*>(at)) U;
        else ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};
using RawGroups = std::vector<RawGroup, RoomUnfilled<RawGroup>>;

// The line breaks from begin to end, eight bytes at a time.
size_t countLineBreaks(const char* begin, const char* end);
// The line (from 1) of the group code whose value starts at value in text.
inline size_t codeLineOf(std::string_view text, const char* value) { return countLineBreaks(text.data(), value); }

// For the problems named: s without blanks at its ends; bytes quoted (at most 40, control
// characters shown as '?'); "line 12: ".
std::string trim(std::string_view s);
std::wstring quoted(std::string_view bytes);
std::wstring atLine(size_t line);

inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// s without the spaces, tabs and carriage returns at its ends.
inline std::string_view trimmedView(std::string_view s) {
    const char* a = s.data();
    const char* b = a + s.size();
    while (a < b && isBlank(*a)) ++a;
    while (b > a && isBlank(b[-1])) --b;
    return {a, static_cast<size_t>(b - a)};
}

// A group code line's number when it is plain digits (with a '-' before them at most,
// and blanks around): what strtol reads from it. False for anything else.
inline bool plainCode(std::string_view line, long& code) {
    const char* p = line.data();
    const char* end = p + line.size();
    while (p < end && isBlank(*p)) ++p;
    const bool negative = p < end && *p == '-';
    if (negative) ++p;
    const char* digits = p;
    long value = 0;
    for (; p < end && p - digits < 7; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (digit > 9) break;
        value = value * 10 + static_cast<long>(digit);
    }
    if (p == digits || p - digits > 6) return false;
    while (p < end && isBlank(*p)) ++p;
    if (p != end) return false;
    code = negative ? -value : value;
    return true;
}

// The line at pos (without its line break and a carriage return before it), pos moved
// past it; false at the end of the text. A file's lines are short: they are scanned eight
// bytes at a time.
inline __attribute__((always_inline)) bool nextLineOf(std::string_view text, size_t& pos, std::string_view& read) {
    if (pos >= text.size()) return false;
    const char* from = text.data() + pos;
    const char* end = text.data() + text.size();
    const char* p = from;
    constexpr uint64_t kOnes = 0x0101010101010101ULL, kHighs = 0x8080808080808080ULL;
    for (;;) {
        if (end - p < 8) {
            while (p < end && *p != '\n') ++p;
            break;
        }
        uint64_t word = 0;
        std::memcpy(&word, p, 8);
        const uint64_t x = word ^ (kOnes * '\n');
        // The lowest high bit set marks the first zero byte (the bytes above it may be
        // marked wrongly, by the borrow).
        const uint64_t zero = (x - kOnes) & ~x & kHighs;
        if (zero) {
            p += __builtin_ctzll(zero) / 8;
            break;
        }
        p += 8;
    }
    read = std::string_view(from, static_cast<size_t>(p - from));
    pos = p < end ? static_cast<size_t>(p - text.data()) + 1 : text.size();
    if (!read.empty() && read.back() == '\r') read.remove_suffix(1);
    return true;
}

// Numbers of value lines: std::from_chars where it reads the whole text (the usual case,
// and much the quicker), else the C library, which also takes what from_chars does not (a
// leading '+', hexadecimal, a number followed by other text) and reads the same value
// where both read one. whole: the text is that number and nothing else.
double realOf(std::string_view text, bool* whole = nullptr);
int64_t integerOf(std::string_view text, int base, bool* whole = nullptr);
// The bytes of a binary group's value, two hexadecimal digits each (a last odd digit is
// left out), appended to out. A pair of two hex digits is read by a table; any other pair
// reads as integerOf(pair, 16) does.
void appendHexBytes(std::string_view hex, std::vector<uint8_t>& out);

// The codes whose group is a point's x, followed by its y (code + 10) and z (code + 20).
inline bool isPointX(int code) {
    return (code >= 10 && code <= 18) || (code >= 110 && code <= 112) || code == 210 || (code >= 1010 && code <= 1013);
}

// Where the group that starts at raw[i] ends (to at most): a point's x takes the y and z
// that follow it.
inline size_t groupEnd(const RawGroup* raw, size_t i, size_t to, ResbufValueKind kind) {
    const int code = raw[i].code;
    ++i;
    if (kind != ResbufValueKind::Point || !isPointX(code)) return i;
    if (i < to && raw[i].code == code + 10) ++i;
    if (i < to && raw[i].code == code + 20) ++i;
    return i;
}

// The groups of a record's text, split again when the record is read (the whole text was
// checked when the file was first split), appended to out.
void splitRecordText(std::string_view text, RawGroups& out);

class Decoder {
public:
    explicit Decoder(bool utf8) : m_utf8(utf8) {}
    bool utf8() const { return m_utf8; }
    // Text ends at a NUL byte, as every user of the text (C strings) sees it. Files in a
    // code page write the characters it lacks as "\U+XXXX": read as those characters, so
    // that they are written as themselves in UTF-8 files.
    std::wstring text(std::string_view bytes) const;
    // The same into out (its room kept for the next text).
    void textInto(std::string_view bytes, std::wstring& out) const;

    // The raw groups from..to as typed groups (points joined from their x, y, z).
    std::vector<DxfGroup> groups(const RawGroups& raw, size_t from, size_t to) const;

private:
    bool m_utf8;
};

}  // namespace dxftext
