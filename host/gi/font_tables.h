// The table layer of TrueType/OpenType font files: bounds-checked big-endian reads of a
// font's bytes, big-endian writes, the tables of one face, and a font file assembled from
// its tables. Shared by the font cutter and the outline converter; knows nothing of glyphs.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace gi::sfnt {

// Big-endian reads; a read past the end gives 0 and marks the bytes bad for good, so a
// caller checks ok() once after a run of reads.
class Bytes {
public:
    explicit Bytes(std::string_view data) : m_data(data) {}
    bool ok() const { return m_ok; }
    size_t size() const { return m_data.size(); }
    bool has(size_t at, size_t length) {
        if (at <= m_data.size() && length <= m_data.size() - at) return true;
        m_ok = false;
        return false;
    }
    uint8_t u8(size_t at) { return has(at, 1) ? byte(at) : 0; }
    int8_t s8(size_t at) { return static_cast<int8_t>(u8(at)); }
    uint16_t u16(size_t at) {
        if (!has(at, 2)) return 0;
        return static_cast<uint16_t>(byte(at) << 8 | byte(at + 1));
    }
    int16_t s16(size_t at) { return static_cast<int16_t>(u16(at)); }
    uint32_t u32(size_t at) { return static_cast<uint32_t>(u16(at)) << 16 | u16(at + 2); }
    std::string_view slice(size_t at, size_t length) {
        if (!has(at, length)) return {};
        return m_data.substr(at, length);
    }

private:
    uint8_t byte(size_t at) const { return static_cast<uint8_t>(m_data[at]); }
    std::string_view m_data;
    bool m_ok = true;
};

void put16(std::string& out, uint32_t v);
void put32(std::string& out, uint32_t v);
void set16(std::string& out, size_t at, uint32_t v);
void set32(std::string& out, size_t at, uint32_t v);

// The four-character name of a table as the number the file holds.
uint32_t tag(const char* name);

// The tables of face faceIndex of font (a single font or a collection), by tag, and the
// face's version word (0x00010000 or 'true' for TrueType outlines, 'OTTO' for CFF).
// Empty when the face does not exist or its directory is damaged.
struct FaceTables {
    uint32_t version = 0;
    std::map<uint32_t, std::string_view> tables;
    std::string_view operator[](const char* name) const;
};
FaceTables faceTables(std::string_view font, unsigned faceIndex);

// The font file of the given tables (tag to bytes), in tag order as the format asks.
std::string fontFile(uint32_t version, const std::map<uint32_t, std::string>& tables);

}  // namespace gi::sfnt
