// Cutting a TrueType font down to some characters (see compact_font.h). Every read of the
// source is bounds-checked: a short or inconsistent table makes the cut fail as a whole.
#include "gi/compact_font.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

namespace gi {
namespace {

// Big-endian reads of the source; a read past the end marks the source bad.
class Bytes {
public:
    explicit Bytes(std::string_view data) : m_data(data) {}
    bool ok() const { return m_ok; }
    bool has(size_t at, size_t length) {
        if (at <= m_data.size() && length <= m_data.size() - at) return true;
        m_ok = false;
        return false;
    }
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

uint32_t tag(const char* name) {
    return static_cast<uint32_t>(static_cast<uint8_t>(name[0])) << 24 | static_cast<uint8_t>(name[1]) << 16 |
           static_cast<uint8_t>(name[2]) << 8 | static_cast<uint8_t>(name[3]);
}

// The glyph a Unicode subtable (format 4 or 12) at `at` gives c; 0 when none.
uint32_t glyphOfCharacter(Bytes& in, size_t at, char32_t c) {
    const uint16_t format = in.u16(at);
    if (format == 12) {
        const uint32_t groups = in.u32(at + 12);
        if (!in.has(at + 16, static_cast<size_t>(groups) * 12)) return 0;
        size_t lo = 0, hi = groups;
        while (lo < hi) {  // groups are sorted by their first character
            const size_t mid = (lo + hi) / 2, group = at + 16 + mid * 12;
            if (c < in.u32(group)) hi = mid;
            else if (c > in.u32(group + 4)) lo = mid + 1;
            else return in.u32(group + 8) + (c - in.u32(group));
        }
        return 0;
    }
    if (format != 4 || c > 0xFFFF) return 0;
    const size_t segments = in.u16(at + 6) / 2;
    const size_t ends = at + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                 rangeOffsets = deltas + 2 * segments;
    for (size_t s = 0; s < segments && in.ok(); ++s) {
        if (c > in.u16(ends + 2 * s)) continue;
        if (c < in.u16(starts + 2 * s)) return 0;
        const uint16_t rangeOffset = in.u16(rangeOffsets + 2 * s);
        if (rangeOffset == 0) return (c + in.u16(deltas + 2 * s)) & 0xFFFF;
        const uint16_t glyph = in.u16(rangeOffsets + 2 * s + rangeOffset + 2 * (c - in.u16(starts + 2 * s)));
        return glyph == 0 ? 0 : (glyph + in.u16(deltas + 2 * s)) & 0xFFFF;
    }
    return 0;
}

// The Unicode subtable of a cmap table: the full-range one where there is one.
size_t unicodeSubtable(Bytes& in, size_t cmap) {
    size_t best = 0;
    int bestRank = 0;
    const uint16_t count = in.u16(cmap + 2);
    for (uint16_t i = 0; i < count && in.ok(); ++i) {
        const size_t record = cmap + 4 + 8 * i;
        const uint16_t platform = in.u16(record), encoding = in.u16(record + 2);
        const size_t at = cmap + in.u32(record + 4);
        const uint16_t format = in.u16(at);
        int rank = 0;
        if (format == 12 && (platform == 0 || (platform == 3 && encoding == 10))) rank = 2;
        else if (format == 4 && (platform == 0 || (platform == 3 && encoding == 1))) rank = 1;
        if (rank > bestRank) {
            best = at;
            bestRank = rank;
        }
    }
    return bestRank > 0 && in.ok() ? best : 0;
}

// Composite glyph component flags.
constexpr uint16_t kArgsAreWords = 0x0001, kHasScale = 0x0008, kMoreComponents = 0x0020, kHasXyScale = 0x0040,
                   kHasTwoByTwo = 0x0080, kHasInstructions = 0x0100;

// Calls part(at) for the glyph index of each component of a composite glyph; returns
// where the components end, or 0 when the glyph is cut short.
template <class Part>
size_t forEachComponent(Bytes& glyph, size_t size, Part part) {
    size_t at = 10;
    for (;;) {
        if (at + 4 > size) return 0;
        const uint16_t flags = glyph.u16(at);
        part(at + 2);
        at += 4 + ((flags & kArgsAreWords) ? 4 : 2);
        if (flags & kHasScale) at += 2;
        else if (flags & kHasXyScale) at += 4;
        else if (flags & kHasTwoByTwo) at += 8;
        if (!(flags & kMoreComponents)) return at <= size ? at : 0;
    }
}

struct Source {
    Bytes in;
    std::map<uint32_t, std::string_view> tables;
    std::string_view loca, glyf;
    bool longOffsets = false;
    uint32_t glyphCount = 0;
    bool damagedGlyphs = false;  // a glyph's place lies outside the glyph table

    explicit Source(std::string_view font) : in(font) {}

    std::string_view glyph(uint32_t index) {
        if (index >= glyphCount) return {};
        Bytes offsets(loca);
        const size_t start = longOffsets ? offsets.u32(4 * index) : 2u * offsets.u16(2 * index);
        const size_t end = longOffsets ? offsets.u32(4 * index + 4) : 2u * offsets.u16(2 * index + 2);
        if (!offsets.ok() || end < start || end > glyf.size()) {
            damagedGlyphs = true;
            return {};
        }
        return glyf.substr(start, end - start);
    }
};

// The glyph's bytes without its instructions, its component glyphs renumbered through
// newIndex.
std::string strippedGlyph(std::string_view glyph, const std::map<uint32_t, uint32_t>& newIndex, bool& ok) {
    if (glyph.empty()) return {};
    Bytes in(glyph);
    std::string out;
    const int16_t contours = in.s16(0);
    if (contours >= 0) {
        const size_t lengthAt = 10 + 2 * static_cast<size_t>(contours);
        const size_t instructions = in.u16(lengthAt);
        if (!in.has(lengthAt + 2, instructions)) {
            ok = false;
            return {};
        }
        out.assign(glyph.substr(0, lengthAt));
        put16(out, 0);
        out.append(glyph.substr(lengthAt + 2 + instructions));
        return out;
    }
    out.assign(glyph);
    const size_t end = forEachComponent(in, glyph.size(), [&](size_t at) {
        auto found = newIndex.find(in.u16(at));
        set16(out, at, found == newIndex.end() ? 0 : found->second);
        set16(out, at - 2, in.u16(at - 2) & ~kHasInstructions);
    });
    if (end == 0 || !in.ok()) {
        ok = false;
        return {};
    }
    out.resize(end);
    return out;
}

uint32_t checksum(std::string_view table) {
    uint32_t sum = 0;
    for (size_t i = 0; i < table.size(); i += 4) {
        uint32_t word = 0;
        for (size_t k = 0; k < 4; ++k)
            word = word << 8 | (i + k < table.size() ? static_cast<uint8_t>(table[i + k]) : 0);
        sum += word;
    }
    return sum;
}

// The font file of the given tables (tag to bytes), in tag order as the format asks.
std::string fontFile(const std::map<uint32_t, std::string>& tables) {
    const auto count = static_cast<uint16_t>(tables.size());
    uint16_t power = 1, log = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log;
    }
    std::string out;
    put32(out, 0x00010000);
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
        offset += (bytes.size() + 3) & ~size_t{3};
    }
    for (const auto& [name, bytes] : tables) {
        out += bytes;
        out.append((4 - bytes.size() % 4) % 4, '\0');
    }
    return out;
}

}  // namespace

std::string compactTrueTypeFont(std::string_view font, unsigned faceIndex, const std::vector<char32_t>& characters) {
    Source src(font);
    Bytes& in = src.in;
    size_t face = 0;
    if (in.u32(0) == tag("ttcf")) {
        if (faceIndex >= in.u32(8)) return {};
        face = in.u32(12 + 4 * static_cast<size_t>(faceIndex));
    } else if (faceIndex != 0) {
        return {};
    }
    const uint32_t version = in.u32(face);
    if (version != 0x00010000 && version != tag("true")) return {};  // not TrueType outlines
    const uint16_t tableCount = in.u16(face + 4);
    for (uint16_t i = 0; i < tableCount && in.ok(); ++i) {
        const size_t record = face + 12 + 16 * static_cast<size_t>(i);
        src.tables[in.u32(record)] = in.slice(in.u32(record + 8), in.u32(record + 12));
    }
    for (const char* need : {"head", "hhea", "maxp", "hmtx", "loca", "glyf", "cmap"})
        if (!src.tables.count(tag(need))) return {};
    if (!in.ok()) return {};
    Bytes head(src.tables[tag("head")]), hhea(src.tables[tag("hhea")]), maxp(src.tables[tag("maxp")]),
        hmtx(src.tables[tag("hmtx")]), cmap(src.tables[tag("cmap")]);
    src.longOffsets = head.s16(50) != 0;
    src.glyphCount = maxp.u16(4);
    src.loca = src.tables[tag("loca")];
    src.glyf = src.tables[tag("glyf")];
    const uint16_t metricCount = hhea.u16(34);
    if (!head.ok() || !hhea.ok() || !maxp.ok() || metricCount == 0 || src.glyphCount == 0) return {};

    // The glyphs to keep: the missing-glyph shape, each mapped character's glyph and the
    // parts of composites, numbered in the order they are found.
    std::vector<uint32_t> kept = {0};
    std::map<uint32_t, uint32_t> newIndex = {{0, 0}};
    auto keep = [&](uint32_t glyph) {
        if (glyph < src.glyphCount && newIndex.emplace(glyph, static_cast<uint32_t>(kept.size())).second)
            kept.push_back(glyph);
    };
    std::map<char32_t, uint32_t> characterGlyphs;  // to old glyph numbers
    const size_t subtable = unicodeSubtable(cmap, 0);
    if (subtable == 0) return {};
    for (char32_t c : characters) {
        const uint32_t glyph = glyphOfCharacter(cmap, subtable, c);
        if (glyph == 0 || glyph >= src.glyphCount) continue;
        characterGlyphs[c] = glyph;
        keep(glyph);
    }
    for (size_t i = 0; i < kept.size() && in.ok(); ++i) {
        std::string_view glyph = src.glyph(kept[i]);
        Bytes g(glyph);
        if (glyph.size() >= 10 && g.s16(0) < 0 &&
            forEachComponent(g, glyph.size(), [&](size_t at) { keep(g.u16(at)); }) == 0)
            return {};
    }
    if (!in.ok() || !cmap.ok() || src.damagedGlyphs) return {};

    std::string glyf, loca, metrics;
    put32(loca, 0);
    bool ok = true;
    for (uint32_t old : kept) {
        glyf += strippedGlyph(src.glyph(old), newIndex, ok);
        glyf.append((4 - glyf.size() % 4) % 4, '\0');
        put32(loca, static_cast<uint32_t>(glyf.size()));
        const uint32_t m = std::min<uint32_t>(old, metricCount - 1u);
        put16(metrics, hmtx.u16(4 * m));
        put16(metrics, old < metricCount ? hmtx.u16(4 * old + 2) : hmtx.u16(4 * metricCount + 2 * (old - metricCount)));
    }
    if (!ok || !in.ok() || !hmtx.ok() || src.damagedGlyphs) return {};

    std::map<uint32_t, std::string> tables;
    const auto count = static_cast<uint32_t>(kept.size());
    std::string& newHead = tables[tag("head")] = std::string(src.tables[tag("head")].substr(0, 54));
    if (newHead.size() < 54) return {};
    set32(newHead, 8, 0);  // checkSumAdjustment, which no reader of the cut font checks
    set16(newHead, 50, 1);  // long glyph offsets
    std::string& newHhea = tables[tag("hhea")] = std::string(src.tables[tag("hhea")].substr(0, 36));
    set16(newHhea, 34, count);
    std::string& newMaxp = tables[tag("maxp")] = std::string(src.tables[tag("maxp")]);
    set16(newMaxp, 4, count);
    if (newMaxp.size() >= 32)  // no instructions are left to need storage, functions or stack
        for (size_t at : {16, 18, 20, 22, 24, 26}) set16(newMaxp, at, 0);
    tables[tag("hmtx")] = std::move(metrics);
    tables[tag("loca")] = std::move(loca);
    tables[tag("glyf")] = std::move(glyf);

    // A character map of the kept characters: one group per run of characters whose
    // glyphs follow one another.
    std::vector<std::array<uint32_t, 3>> groups;
    for (const auto& [c, old] : characterGlyphs) {
        const uint32_t glyph = newIndex[old];
        if (!groups.empty() && groups.back()[1] + 1 == c && groups.back()[2] + (c - groups.back()[0]) == glyph)
            groups.back()[1] = c;
        else
            groups.push_back({static_cast<uint32_t>(c), static_cast<uint32_t>(c), glyph});
    }
    std::string& newCmap = tables[tag("cmap")];
    put16(newCmap, 0);
    put16(newCmap, 1);
    put16(newCmap, 3);   // Windows platform,
    put16(newCmap, 10);  // full Unicode
    put32(newCmap, 12);
    put16(newCmap, 12);
    put16(newCmap, 0);
    put32(newCmap, static_cast<uint32_t>(16 + 12 * groups.size()));
    put32(newCmap, 0);
    put32(newCmap, static_cast<uint32_t>(groups.size()));
    for (const auto& g : groups)
        for (uint32_t v : g) put32(newCmap, v);

    // Names and style as they were; glyph names (which follow the old numbering) dropped.
    for (const char* same : {"OS/2", "name"})
        if (src.tables.count(tag(same))) tables[tag(same)] = std::string(src.tables[tag(same)]);
    std::string post;
    put32(post, 0x00030000);
    std::string_view oldPost = src.tables.count(tag("post")) ? src.tables[tag("post")] : std::string_view();
    if (oldPost.size() >= 32) post.append(oldPost.substr(4, 28));
    else post.append(28, '\0');
    tables[tag("post")] = std::move(post);
    return fontFile(tables);
}

}  // namespace gi
