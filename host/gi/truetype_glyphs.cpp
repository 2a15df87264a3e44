// TrueType glyph table (see truetype_glyphs.h).
#include "gi/truetype_glyphs.h"

namespace gi {
namespace {

using sfnt::Bytes;

// Simple glyph point flags.
constexpr uint8_t kOnCurve = 0x01, kXShort = 0x02, kYShort = 0x04, kRepeat = 0x08, kXSameOrPositive = 0x10,
                  kYSameOrPositive = 0x20;

// Composites deeper than this are taken as damage (a glyph that contains itself).
constexpr int kMaxComponentDepth = 8;
// A glyph of more points than a glyph's point numbers can count is taken as damage (parts
// used over and over by composites of composites).
constexpr size_t kMaxGlyphPoints = 0xFFFF;

// The contours of a simple glyph with `contourCount` contours, taking their points from
// pointsLeft; false when damaged or there are more points than that.
bool appendSimpleContours(Bytes& in, size_t contourCount, std::vector<Contour>& out, size_t& pointsLeft) {
    std::vector<size_t> ends(contourCount);
    size_t pointCount = 0;
    for (size_t i = 0; i < contourCount; ++i) {
        ends[i] = in.u16(10 + 2 * i);
        if (ends[i] < pointCount && i > 0) return false;
        pointCount = ends[i] + 1;
    }
    if (contourCount == 0) return in.ok();
    if (pointCount > pointsLeft) return false;
    pointsLeft -= pointCount;
    size_t at = 10 + 2 * contourCount;
    at += 2 + in.u16(at);  // past the instructions
    std::vector<uint8_t> flags;
    flags.reserve(pointCount);
    while (flags.size() < pointCount && in.ok()) {
        const uint8_t flag = in.u8(at++);
        size_t times = 1;
        if (flag & kRepeat) times += in.u8(at++);
        if (times > pointCount - flags.size()) return false;
        flags.insert(flags.end(), times, flag);
    }
    if (flags.size() < pointCount) return false;
    std::vector<OutlinePoint> points(pointCount);
    // The x deltas, then the y deltas: a short delta is one unsigned byte with its sign in
    // the flag, a long one two bytes, and "same" with a long delta means no change.
    auto readDeltas = [&](uint8_t shortFlag, uint8_t sameOrPositive, double OutlinePoint::*coordinate) {
        int value = 0;
        for (size_t i = 0; i < pointCount; ++i) {
            if (flags[i] & shortFlag) {
                const int delta = in.u8(at++);
                value += (flags[i] & sameOrPositive) ? delta : -delta;
            } else if (!(flags[i] & sameOrPositive)) {
                value += in.s16(at);
                at += 2;
            }
            points[i].*coordinate = value;
        }
    };
    readDeltas(kXShort, kXSameOrPositive, &OutlinePoint::x);
    readDeltas(kYShort, kYSameOrPositive, &OutlinePoint::y);
    if (!in.ok()) return false;
    size_t first = 0;
    for (size_t end : ends) {
        Contour contour(points.begin() + static_cast<long>(first), points.begin() + static_cast<long>(end) + 1);
        for (size_t i = 0; i < contour.size(); ++i) contour[i].onCurve = flags[first + i] & kOnCurve;
        out.push_back(std::move(contour));
        first = end + 1;
    }
    return true;
}

double f2dot14(Bytes& in, size_t at) { return in.s16(at) / 16384.0; }

}  // namespace

TrueTypeGlyphs::TrueTypeGlyphs(const sfnt::FaceTables& face) {
    Bytes head(face["head"]), maxp(face["maxp"]);
    m_longOffsets = head.s16(50) != 0;
    m_count = maxp.u16(4);
    m_loca = face["loca"];
    m_glyf = face["glyf"];
    const size_t offsetSize = m_longOffsets ? 4 : 2;
    m_valid = head.ok() && maxp.ok() && m_count > 0 && m_loca.size() / offsetSize > m_count;
}

std::optional<std::string_view> TrueTypeGlyphs::glyph(uint32_t index) const {
    if (!m_valid || index >= m_count) return std::nullopt;
    Bytes offsets(m_loca);
    const size_t start = m_longOffsets ? offsets.u32(4 * size_t{index}) : 2u * offsets.u16(2 * size_t{index});
    const size_t end = m_longOffsets ? offsets.u32(4 * size_t{index} + 4) : 2u * offsets.u16(2 * size_t{index} + 2);
    if (!offsets.ok() || end < start || end > m_glyf.size()) return std::nullopt;
    return m_glyf.substr(start, end - start);
}

std::optional<std::vector<Contour>> TrueTypeGlyphs::contours(uint32_t index) const {
    std::vector<Contour> out;
    size_t pointsLeft = kMaxGlyphPoints;
    if (!appendContours(index, 0, out, pointsLeft)) return std::nullopt;
    return out;
}

bool TrueTypeGlyphs::appendContours(uint32_t index, int depth, std::vector<Contour>& out, size_t& pointsLeft) const {
    const auto bytes = glyph(index);
    if (!bytes || depth > kMaxComponentDepth) return false;
    if (bytes->empty()) return true;
    Bytes in(*bytes);
    const int16_t contourCount = in.s16(0);
    if (!in.ok()) return false;
    if (contourCount >= 0) return appendSimpleContours(in, static_cast<size_t>(contourCount), out, pointsLeft);
    bool ok = true;
    const size_t end = forEachComponent(in, [&](size_t at) {
        const uint16_t flags = in.u16(at - 2);
        if (!(flags & kArgsAreXyValues)) ok = false;
        size_t next = at + 2;
        double dx = 0, dy = 0;
        if (flags & kArgsAreWords) {
            dx = in.s16(next);
            dy = in.s16(next + 2);
            next += 4;
        } else {
            dx = in.s8(next);
            dy = in.s8(next + 1);
            next += 2;
        }
        double xx = 1, yx = 0, xy = 0, yy = 1;  // x' = xx x + xy y, y' = yx x + yy y
        if (flags & kHasScale) {
            xx = yy = f2dot14(in, next);
        } else if (flags & kHasXyScale) {
            xx = f2dot14(in, next);
            yy = f2dot14(in, next + 2);
        } else if (flags & kHasTwoByTwo) {
            xx = f2dot14(in, next);
            yx = f2dot14(in, next + 2);
            xy = f2dot14(in, next + 4);
            yy = f2dot14(in, next + 6);
        }
        if ((flags & kScaledComponentOffset) && !(flags & kUnscaledComponentOffset)) {
            const double x = dx;
            dx = xx * x + xy * dy;
            dy = yx * x + yy * dy;
        }
        const size_t firstNew = out.size();
        if (!ok || !appendContours(in.u16(at), depth + 1, out, pointsLeft)) {
            ok = false;
            return;
        }
        for (size_t c = firstNew; c < out.size(); ++c)
            for (OutlinePoint& p : out[c]) {
                const double x = p.x;
                p.x = xx * x + xy * p.y + dx;
                p.y = yx * x + yy * p.y + dy;
            }
    });
    return ok && end != 0 && in.ok();
}

}  // namespace gi
