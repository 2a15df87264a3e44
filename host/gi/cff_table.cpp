// CID-keyed CFF tables (see cff_table.h).
#include "gi/cff_table.h"

#include <cstdint>
#include <cstdio>

#include "gi/font_tables.h"
#include "gi/type2_charstring.h"

namespace gi {
namespace {

using sfnt::put16;
using sfnt::put32;

// Dictionary operators (two-byte ones after the escape 12).
constexpr int kEscape = 12;
constexpr int kFontBBox = 5, kCharset = 15, kCharStrings = 17, kPrivate = 18, kDefaultWidthX = 20,
              kNominalWidthX = 21;
constexpr int kFontMatrix = 7, kRos = 30, kCidCount = 34, kFdArray = 36, kFdSelect = 37;

// The first string id after the standard strings.
constexpr int kFirstOwnString = 391;

class Dict {
public:
    Dict& number(int v) {
        if (v >= -32768 && v <= 32767) putCffInteger(m_out, v);
        else offset(v);
        return *this;
    }
    // Always five bytes, so a dictionary's size is known before the offsets it holds.
    Dict& offset(int64_t v) {
        m_out += static_cast<char>(29);
        put32(m_out, static_cast<uint32_t>(v));
        return *this;
    }
    // A real number as decimal digits, two to a byte.
    Dict& real(double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.10g", v);
        std::string nibbles;
        for (const char* c = text; *c; ++c) {
            if (*c >= '0' && *c <= '9') nibbles += static_cast<char>(*c - '0');
            else if (*c == '.') nibbles += '\x0a';
            else if (*c == '-') nibbles += '\x0e';
            else if (*c == 'e' && c[1] == '-') nibbles += '\x0c', ++c;
            else if (*c == 'e') nibbles += '\x0b', c += c[1] == '+' ? 1 : 0;
        }
        nibbles += '\x0f';
        if (nibbles.size() % 2) nibbles += '\x0f';
        m_out += static_cast<char>(30);
        for (size_t i = 0; i < nibbles.size(); i += 2) m_out += static_cast<char>(nibbles[i] << 4 | nibbles[i + 1]);
        return *this;
    }
    Dict& op(int code) {
        m_out += static_cast<char>(code);
        return *this;
    }
    Dict& escaped(int code) { return op(kEscape).op(code); }
    const std::string& bytes() const { return m_out; }

private:
    std::string m_out;
};

// An INDEX: a count, offsets one past each item's start (one-based), the items.
std::string index(const std::vector<std::string>& items) {
    std::string out;
    put16(out, static_cast<uint32_t>(items.size()));
    if (items.empty()) return out;
    size_t total = 1;
    for (const auto& item : items) total += item.size();
    const int offSize = total <= 0xFF ? 1 : total <= 0xFFFF ? 2 : total <= 0xFFFFFF ? 3 : 4;
    out += static_cast<char>(offSize);
    auto putOffset = [&](size_t v) {
        for (int shift = 8 * (offSize - 1); shift >= 0; shift -= 8) out += static_cast<char>(v >> shift & 0xFF);
    };
    size_t at = 1;
    putOffset(at);
    for (const auto& item : items) putOffset(at += item.size());
    for (const auto& item : items) out += item;
    return out;
}

}  // namespace

std::string cidKeyedCffTable(const CffOutlines& outlines) {
    const auto glyphCount = static_cast<uint32_t>(outlines.charstrings.size());
    // Glyph i has CID i: one range from glyph 1 on (glyph 0 is always CID 0).
    std::string charset(1, '\x02');
    if (glyphCount > 1) {
        put16(charset, 1);
        put16(charset, glyphCount - 2);
    }
    std::string fdSelect(1, '\x03');  // one range: every glyph uses dictionary 0
    put16(fdSelect, 1);
    put16(fdSelect, 0);
    fdSelect += '\0';
    put16(fdSelect, glyphCount);
    const std::string charstrings = index(outlines.charstrings);
    const std::string privateDict =
        Dict().number(outlines.defaultWidth).op(kDefaultWidthX).number(outlines.nominalWidth).op(kNominalWidthX).bytes();

    // The top dictionary holds offsets to the parts after it; it is laid out once with
    // offsets of fixed size to learn its size, then again with the offsets.
    auto topDict = [&](int64_t charsetAt, int64_t fdSelectAt, int64_t charstringsAt, int64_t fdArrayAt) {
        Dict top;
        top.number(kFirstOwnString).number(kFirstOwnString + 1).number(0).escaped(kRos);
        top.number(static_cast<int>(glyphCount)).escaped(kCidCount);
        for (int v : outlines.boundingBox) top.number(v);
        top.op(kFontBBox);
        if (outlines.unitsPerEm != 1000) {
            top.real(1.0 / outlines.unitsPerEm).number(0).number(0).real(1.0 / outlines.unitsPerEm).number(0).number(0);
            top.escaped(kFontMatrix);
        }
        top.offset(charsetAt).op(kCharset).offset(charstringsAt).op(kCharStrings);
        top.offset(fdArrayAt).escaped(kFdArray).offset(fdSelectAt).escaped(kFdSelect);
        return top.bytes();
    };
    std::string head = {1, 0, 4, 4};  // version 1.0, header size, offset size
    head += index({outlines.name});
    // The strings the ROS entry names (the registry and ordering of fonts whose CIDs are
    // their glyph numbers), then no global subroutines.
    const std::string strings = index({"Adobe", "Identity"}) + index({});
    const size_t topSize = index({topDict(0, 0, 0, 0)}).size();
    const size_t charsetAt = head.size() + topSize + strings.size(), fdSelectAt = charsetAt + charset.size(),
                 charstringsAt = fdSelectAt + fdSelect.size(), fdArrayAt = charstringsAt + charstrings.size();
    auto fontDict = [&](int64_t privateAt) {
        return Dict().offset(static_cast<int64_t>(privateDict.size())).offset(privateAt).op(kPrivate).bytes();
    };
    const size_t privateAt = fdArrayAt + index({fontDict(0)}).size();
    std::string out = head;
    out += index({topDict(charsetAt, fdSelectAt, charstringsAt, fdArrayAt)});
    out += strings + charset + fdSelect + charstrings;
    out += index({fontDict(privateAt)});
    out += privateDict;
    return out;
}

}  // namespace gi
