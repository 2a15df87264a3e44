// Cutting a TrueType font down to some characters (see compact_font.h). Every read of the
// source is bounds-checked: a short or inconsistent table makes the cut fail as a whole.
#include "gi/compact_font.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

#include "gi/font_tables.h"
#include "gi/truetype_glyphs.h"

namespace gi {
namespace {

using sfnt::Bytes;
using sfnt::put16;
using sfnt::put32;
using sfnt::set16;
using sfnt::set32;
using sfnt::tag;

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
    const size_t end = forEachComponent(in, [&](size_t at) {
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

}  // namespace

std::string compactTrueTypeFont(std::string_view font, unsigned faceIndex, const std::vector<char32_t>& characters) {
    const sfnt::FaceTables face = sfnt::faceTables(font, faceIndex);
    if (face.version != 0x00010000 && face.version != tag("true")) return {};  // not TrueType outlines
    for (const char* need : {"head", "hhea", "maxp", "hmtx", "loca", "glyf", "cmap"})
        if (face[need].empty()) return {};
    const TrueTypeGlyphs source(face);
    Bytes hhea(face["hhea"]), hmtx(face["hmtx"]), cmap(face["cmap"]);
    const uint16_t metricCount = hhea.u16(34);
    if (!source.valid() || !hhea.ok() || metricCount == 0) return {};

    // The glyphs to keep: the missing-glyph shape, each mapped character's glyph and the
    // parts of composites, numbered in the order they are found.
    std::vector<uint32_t> kept = {0};
    std::map<uint32_t, uint32_t> newIndex = {{0, 0}};
    auto keep = [&](uint32_t glyph) {
        if (glyph < source.count() && newIndex.emplace(glyph, static_cast<uint32_t>(kept.size())).second)
            kept.push_back(glyph);
    };
    std::map<char32_t, uint32_t> characterGlyphs;  // to old glyph numbers
    const size_t subtable = unicodeSubtable(cmap, 0);
    if (subtable == 0) return {};
    for (char32_t c : characters) {
        const uint32_t glyph = glyphOfCharacter(cmap, subtable, c);
        if (glyph == 0 || glyph >= source.count()) continue;
        characterGlyphs[c] = glyph;
        keep(glyph);
    }
    std::vector<std::string_view> glyphBytes;  // of the kept glyphs, in their new order
    for (size_t i = 0; i < kept.size(); ++i) {
        const auto glyph = source.glyph(kept[i]);
        if (!glyph) return {};
        glyphBytes.push_back(*glyph);
        Bytes g(*glyph);
        if (glyph->size() >= 10 && g.s16(0) < 0 && forEachComponent(g, [&](size_t at) { keep(g.u16(at)); }) == 0)
            return {};
    }
    if (!cmap.ok()) return {};

    std::string glyf, loca, metrics;
    put32(loca, 0);
    bool ok = true;
    for (size_t i = 0; i < kept.size(); ++i) {
        const uint32_t old = kept[i];
        glyf += strippedGlyph(glyphBytes[i], newIndex, ok);
        glyf.append((4 - glyf.size() % 4) % 4, '\0');
        put32(loca, static_cast<uint32_t>(glyf.size()));
        const uint32_t m = std::min<uint32_t>(old, metricCount - 1u);
        put16(metrics, hmtx.u16(4 * m));
        put16(metrics, old < metricCount ? hmtx.u16(4 * old + 2) : hmtx.u16(4 * metricCount + 2 * (old - metricCount)));
    }
    if (!ok || !hmtx.ok()) return {};

    std::map<uint32_t, std::string> tables;
    const auto count = static_cast<uint32_t>(kept.size());
    std::string& newHead = tables[tag("head")] = std::string(face["head"].substr(0, 54));
    if (newHead.size() < 54) return {};
    set32(newHead, 8, 0);  // checkSumAdjustment, which no reader of the cut font checks
    set16(newHead, 50, 1);  // long glyph offsets
    std::string& newHhea = tables[tag("hhea")] = std::string(face["hhea"].substr(0, 36));
    set16(newHhea, 34, count);
    std::string& newMaxp = tables[tag("maxp")] = std::string(face["maxp"]);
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
        if (!face[same].empty()) tables[tag(same)] = std::string(face[same]);
    std::string post;
    put32(post, 0x00030000);
    std::string_view oldPost = face["post"];
    if (oldPost.size() >= 32) post.append(oldPost.substr(4, 28));
    else post.append(28, '\0');
    tables[tag("post")] = std::move(post);
    return sfnt::fontFile(0x00010000, tables);
}

}  // namespace gi
