// Font file tables (see font_tables.h).
#include "gi/font_tables.h"

namespace gi::sfnt {

// Reads the tables of one face out of a font's bytes and writes tables back as a font file.
// faceTables returns views into the given bytes, which must outlive the result; fontFile copies.
// The put functions append, while the set functions overwrite bytes that must already be there.
void put16(std::string& out, uint32_t v) {
    out += static_cast<char>(v >> 8 & 0xFF);
    out += static_cast<char>(v & 0xFF);
}
void put32(std::string& out, uint32_t v) {
    put16(out, v >> 16);
    put16(out, v & 0xFFFF);
}
void set16(std::string& out, size_t at, uint32_t v) {
    out[at] = static_cast<char>(v >> 8 & 0xFF);
    out[at + 1] = static_cast<char>(v & 0xFF);
}
void set32(std::string& out, size_t at, uint32_t v) {
    set16(out, at, v >> 16);
    set16(out, at + 2, v & 0xFFFF);
}

// Needs at least four characters; "ttcf" gives 0x74746366.
uint32_t tag(const char* name) {
    return static_cast<uint32_t>(static_cast<uint8_t>(name[0])) << 24 | static_cast<uint8_t>(name[1]) << 16 |
           static_cast<uint8_t>(name[2]) << 8 | static_cast<uint8_t>(name[3]);
}

std::string_view FaceTables::operator[](const char* name) const {
    auto found = tables.find(tag(name));
    return found == tables.end() ? std::string_view() : found->second;
}

FaceTables faceTables(std::string_view font, unsigned faceIndex) {
    Bytes in(font);
    size_t face = 0;
    if (in.u32(0) == tag("ttcf")) {
        // A collection holds its face count at byte 8 and the face offsets from byte 12, so face 2
        // is found through byte 20.
        if (faceIndex >= in.u32(8)) return {};
        face = in.u32(12 + 4 * static_cast<size_t>(faceIndex));
    } else if (faceIndex != 0) {
        return {};
    }
    FaceTables result;
    result.version = in.u32(face);
    const uint16_t tableCount = in.u16(face + 4);
    for (uint16_t i = 0; i < tableCount && in.ok(); ++i) {
        const size_t record = face + 12 + 16 * static_cast<size_t>(i);
        // Table offsets count from the start of the whole font, not of the face. One slice out of
        // range empties the entire result below.
        result.tables[in.u32(record)] = in.slice(in.u32(record + 8), in.u32(record + 12));
    }
    if (!in.ok()) return {};
    return result;
}

namespace {

uint32_t checksum(std::string_view table) {
    uint32_t sum = 0;
    for (size_t i = 0; i < table.size(); i += 4) {
        uint32_t word = 0;
        // Missing bytes of the last word count as zero: 01 02 03 04 05 sums to 0x06020304.
        for (size_t k = 0; k < 4; ++k)
            word = word << 8 | (i + k < table.size() ? static_cast<uint8_t>(table[i + k]) : 0);
        sum += word;
    }
    return sum;
}

}  // namespace

std::string fontFile(uint32_t version, const std::map<uint32_t, std::string>& tables) {
    const auto count = static_cast<uint16_t>(tables.size());
    uint16_t power = 1, log = 0;
    // Finds the largest power of two within the count: 9 tables give 8 and log 3, written as 128,
    // 3 and 16.
    while (power * 2 <= count) {
        power *= 2;
        ++log;
    }
    std::string out;
    put32(out, version);
    put16(out, count);
    put16(out, power * 16);
    put16(out, log);
    put16(out, count * 16 - power * 16);
    size_t offset = 12 + 16 * tables.size();
    for (const auto& [name, bytes] : tables) {
        put32(out, name);
        put32(out, checksum(bytes));
        put32(out, static_cast<uint32_t>(offset));
        put32(out, static_cast<uint32_t>(bytes.size()));
        // Must match the padding written below: 5 bytes are recorded as 5 but move the next table
        // by 8.
        offset += (bytes.size() + 3) & ~size_t{3};
    }
    for (const auto& [name, bytes] : tables) {
        out += bytes;
        out.append((4 - bytes.size() % 4) % 4, '\0');
    }
    return out;
}

}  // namespace gi::sfnt
