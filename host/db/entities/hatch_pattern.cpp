// Hatch pattern families and the clipping of pattern lines by boundary loops.
#include "db/entities/hatch_pattern.h"
#include "win/case_fold.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cwctype>
#include <utility>

namespace hatchpattern {

namespace {

struct PatternDef {
    const wchar_t* name;
    std::vector<Family> families;  // at scale 1, angle 0
};

const std::vector<PatternDef>& patternTable() {
    constexpr double d45 = curvegeom::kPi / 4.0;
    static const std::vector<PatternDef> table = {
        {L"ANSI31", {{d45, 0, 0, 0, 3.175, {}}}},
        {L"ANSI32", {{d45, 0, 0, 0, 9.525, {}}, {d45, 4.49013, 0, 0, 9.525, {}}}},
        {L"ANSI37", {{d45, 0, 0, 0, 3.175, {}}, {3 * d45, 0, 0, 0, 3.175, {}}}},
        {L"LINE", {{0, 0, 0, 0, 3.175, {}}}},
        {L"NET", {{0, 0, 0, 0, 3.175, {}}, {2 * d45, 0, 0, 0, 3.175, {}}}},
    };
    return table;
}

// A family's frame: u along its lines, w across them, both from the base point. Line k of
// the family is where w = k * step, and goes through base + k * offset.
struct FamilyFrame {
    AcGePoint2d base;
    AcGeVector2d dir, across, offset;
    double step = 0.0;   // offset across the lines
    double along = 0.0;  // offset along them

    explicit FamilyFrame(const Family& f)
        : base(f.baseX, f.baseY), dir(std::cos(f.angle), std::sin(f.angle)), across(-dir.y, dir.x),
          offset(dir * f.offsetX + across * f.offsetY), step(offset.dotProduct(across)), along(offset.dotProduct(dir)) {}

    double u(double x, double y) const { return (x - base.x) * dir.x + (y - base.y) * dir.y; }
    double w(double x, double y) const { return (x - base.x) * across.x + (y - base.y) * across.y; }
    double uOf(const AcGeVector3d& v) const { return v.x * dir.x + v.y * dir.y; }
    double wOf(const AcGeVector3d& v) const { return v.x * across.x + v.y * across.y; }
    AcGePoint2d lineOrigin(long k) const { return AcGePoint2d(base.x + offset.x * k, base.y + offset.y * k); }
};

// Where one boundary piece meets the family's lines, as parameters along each line (from
// its origin). The piece is taken in the hatch's plane (its z ignored) and in the family's
// frame once, so that each line it spans costs a few multiplications. A line along a
// straight piece, or touching an arc, meets it nowhere: a touching line is not cut there.
class PieceCrossings {
public:
    PieceCrossings(const curvegeom::CurvePiece& piece, const FamilyFrame& frame) : m_frame(frame), m_piece(piece) {
        if (piece.isLine()) {
            m_u0 = frame.u(piece.start.x, piece.start.y);
            m_w0 = frame.w(piece.start.x, piece.start.y);
            m_u1 = frame.u(piece.end.x, piece.end.y);
            m_w1 = frame.w(piece.end.x, piece.end.y);
            const double length = std::hypot(piece.end.x - piece.start.x, piece.end.y - piece.start.y);
            // The ends' tolerance: 1e-7 of the piece, at least 1e-7 units, as the curves'
            // intersections have it.
            m_endTolerance = length > 0.0 ? 1e-7 * std::max(1.0, length) / length : 0.0;
            // Nearly along the lines (a sine below 1e-6): no crossing.
            m_usable = std::fabs(m_w1 - m_w0) > 1e-6 * length;
            m_wLow = std::min(m_w0, m_w1);
            m_wHigh = std::max(m_w0, m_w1);
        } else {
            const AcGeVector3d minor = piece.minorAxis();
            m_u0 = frame.u(piece.center.x, piece.center.y);
            m_w0 = frame.w(piece.center.x, piece.center.y);
            m_majorU = frame.uOf(piece.majorAxis);
            m_majorW = frame.wOf(piece.majorAxis);
            m_minorU = frame.uOf(minor);
            m_minorW = frame.wOf(minor);
            // Across the lines the arc's ellipse is w0 + reach * cos(theta - phase).
            m_reach = std::hypot(m_majorW, m_minorW);
            m_usable = m_reach > 0.0;
            m_wLow = m_w0 - m_reach;
            m_wHigh = m_w0 + m_reach;
        }
        m_usable = m_usable && std::isfinite(m_wLow) && std::isfinite(m_wHigh) && std::isfinite(m_u0) && std::isfinite(m_u1);
    }

    bool usable() const { return m_usable; }
    // The lines the piece spans, with one more on each side for the tolerance.
    std::pair<long, long> lines(long kLow, long kHigh) const {
        double a = m_wLow / m_frame.step, b = m_wHigh / m_frame.step;
        if (a > b) std::swap(a, b);
        const auto clampLine = [&](double k) {
            return static_cast<long>(std::clamp(k, static_cast<double>(kLow), static_cast<double>(kHigh)));
        };
        return {clampLine(std::floor(a) - 1.0), clampLine(std::ceil(b) + 1.0)};
    }

    // Calls found(t) for each crossing with line k.
    template <class Found>
    void crossings(long k, Found&& found) const {
        const double w = static_cast<double>(k) * m_frame.step;
        const double shift = static_cast<double>(k) * m_frame.along;
        if (m_piece.isLine()) {
            const double s = (w - m_w0) / (m_w1 - m_w0);
            if (s >= -m_endTolerance && s <= 1.0 + m_endTolerance) found((1.0 - s) * m_u0 + s * m_u1 - shift);
            return;
        }
        const double c = (w - m_w0) / m_reach;
        if (!(std::fabs(c) < 1.0 - 1e-10)) return;  // beyond the arc's ellipse, or touching it
        const double sine = std::sqrt(1.0 - c * c);
        // cos and sin of the phase, and of theta = phase +- acos(c).
        const double cp = m_majorW / m_reach, sp = m_minorW / m_reach;
        for (const double side : {1.0, -1.0}) {
            const double cosTheta = cp * c - sp * sine * side;
            const double sinTheta = sp * c + cp * sine * side;
            if (!onArc(cosTheta, sinTheta)) continue;
            found(m_u0 + m_majorU * cosTheta + m_minorU * sinTheta - shift);
        }
    }

private:
    bool onArc(double cosTheta, double sinTheta) const {
        if (m_piece.isClosed()) return true;
        const double rel = curvegeom::normalizeAngle(std::atan2(sinTheta, cosTheta) - m_piece.startParam);
        const double span = m_piece.endParam - m_piece.startParam;
        return rel <= span + 1e-9 || rel >= curvegeom::kTwoPi - 1e-9;
    }

    const FamilyFrame& m_frame;
    const curvegeom::CurvePiece& m_piece;
    bool m_usable = false;
    // A line: its ends (u0, w0) and (u1, w1). An arc: its centre (u0, w0) and axes.
    double m_u0 = 0.0, m_w0 = 0.0, m_u1 = 0.0, m_w1 = 0.0;
    double m_endTolerance = 0.0;
    double m_majorU = 0.0, m_majorW = 0.0, m_minorU = 0.0, m_minorW = 0.0, m_reach = 0.0;
    double m_wLow = 0.0, m_wHigh = 0.0;
};

}  // namespace

std::vector<Family> predefined(const std::wstring& name, double scale, double angle) {
    std::vector<Family> out;
    const std::wstring key = winUpperCase(name);
    for (const PatternDef& def : patternTable()) {
        if (key != def.name) continue;
        for (Family f : def.families) {
            const double c = std::cos(angle), s = std::sin(angle);
            const double bx = f.baseX * scale, by = f.baseY * scale;
            f.baseX = bx * c - by * s;
            f.baseY = bx * s + by * c;
            f.offsetX *= scale;
            f.offsetY *= scale;
            for (double& dash : f.dashes) dash *= scale;
            f.angle += angle;
            out.push_back(f);
        }
    }
    return out;
}

std::vector<Family> userDefined(double angle, double spacing, bool isDouble) {
    std::vector<Family> out;
    if (spacing <= 0.0) return out;
    out.push_back({angle, 0, 0, 0, spacing, {}});
    if (isDouble) out.push_back({angle + curvegeom::kPi / 2.0, 0, 0, 0, spacing, {}});
    return out;
}

std::vector<Segment> hatchLines(const std::vector<Family>& families, const std::vector<std::vector<curvegeom::CurvePiece>>& loops,
                                size_t maxLines) {
    std::vector<Segment> out;
    AcGePoint3d lo(1e300, 1e300, 1e300), hi(-1e300, -1e300, -1e300);
    bool anyPiece = false;
    for (const auto& loop : loops)
        for (const curvegeom::CurvePiece& piece : loop) {
            curvegeom::growExtents(piece, lo, hi);
            anyPiece = true;
        }
    if (!anyPiece) return out;
    // Crossings of every line, gathered piece by piece and then put in line order.
    struct Crossing {
        size_t line;
        double t;
    };
    std::vector<Crossing> found;
    std::vector<size_t> firstOfLine;
    std::vector<double> ts;
    for (const Family& f : families) {
        const FamilyFrame frame(f);
        if (std::fabs(frame.step) < 1e-9) continue;
        // Range of the boundary across the lines.
        double nMin = 1e300, nMax = -1e300;
        for (double x : {lo.x, hi.x})
            for (double y : {lo.y, hi.y}) {
                const double n = frame.w(x, y);
                nMin = std::min(nMin, n);
                nMax = std::max(nMax, n);
            }
        // A pattern too dense for the area (a tiny scale or spacing) makes no lines, as
        // the platform refuses it, instead of walking billions of candidate lines.
        const double span = std::fabs((nMax - nMin) / frame.step);
        if (!std::isfinite(span) || span > static_cast<double>(maxLines)) continue;
        // Lines are numbered from the pattern's origin: an area so far from it that the
        // numbers pass what a double counts exactly (and a long holds) makes no lines
        // either, as its lines could not be told apart.
        const double firstLine = std::ceil(nMin / frame.step - 1e-9), lastLine = std::floor(nMax / frame.step + 1e-9);
        constexpr double kExactLineNumbers = 9007199254740992.0;  // 2^53
        if (!(std::fabs(firstLine) < kExactLineNumbers && std::fabs(lastLine) < kExactLineNumbers)) continue;
        const long first = static_cast<long>(firstLine);
        const long last = static_cast<long>(lastLine);
        const long kLow = std::min(first, last), kHigh = std::max(first, last);
        const size_t lineCount = static_cast<size_t>(kHigh - kLow + 1);
        // Each piece is met only by the lines across its own extents: a boundary of many
        // pieces over many lines costs its crossings, not every line times every piece.
        found.clear();
        for (const auto& loop : loops)
            for (const curvegeom::CurvePiece& piece : loop) {
                const PieceCrossings crossings(piece, frame);
                if (!crossings.usable()) continue;
                const auto [from, to] = crossings.lines(kLow, kHigh);
                for (long k = from; k <= to; ++k)
                    crossings.crossings(k, [&](double t) { found.push_back({static_cast<size_t>(k - kLow), t}); });
            }
        // Sorted by line (counting), then along each line.
        firstOfLine.assign(lineCount + 1, 0);
        for (const Crossing& c : found) ++firstOfLine[c.line + 1];
        for (size_t i = 0; i < lineCount; ++i) firstOfLine[i + 1] += firstOfLine[i];
        ts.resize(found.size());
        {
            std::vector<size_t> next(firstOfLine.begin(), firstOfLine.end() - 1);
            for (const Crossing& c : found) ts[next[c.line]++] = c.t;
        }
        for (size_t i = 0; i < lineCount; ++i) {
            const auto begin = ts.begin() + static_cast<std::ptrdiff_t>(firstOfLine[i]);
            auto end = ts.begin() + static_cast<std::ptrdiff_t>(firstOfLine[i + 1]);
            if (end - begin < 2) continue;
            std::sort(begin, end);
            // A crossing at a vertex is found by both of its pieces.
            end = std::unique(begin, end, [](double a, double b) { return std::fabs(a - b) < 1e-9; });
            const long k = kLow + static_cast<long>(i);
            const AcGePoint2d p = frame.lineOrigin(k);
            for (auto t = begin; t + 1 < end; t += 2) {
                if (out.size() >= maxLines) return out;
                out.push_back({p + frame.dir * *t, p + frame.dir * *(t + 1)});
            }
        }
    }
    return out;
}

}  // namespace hatchpattern
