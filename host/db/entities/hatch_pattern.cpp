// Hatch pattern families and the clipping of pattern lines by boundary loops.
#include "db/entities/hatch_pattern.h"
#include "win/case_fold.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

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

// Intersections (parameters along the line p + t*d) of an infinite line with a piece.
void crossings(const curvegeom::CurvePiece& piece, const AcGePoint2d& p, const AcGeVector2d& d, std::vector<double>& ts) {
    const curvegeom::CurvePiece line =
        curvegeom::CurvePiece::line(AcGePoint3d(p.x, p.y, 0), AcGePoint3d(p.x + d.x, p.y + d.y, 0));
    curvegeom::CurvePiece flat = piece;
    flat.start.z = flat.end.z = flat.center.z = 0.0;
    for (const AcGePoint3d& q : curvegeom::intersect(line, true, flat, false)) {
        const double t = ((q.x - p.x) * d.x + (q.y - p.y) * d.y) / (d.x * d.x + d.y * d.y);
        ts.push_back(t);
    }
}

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
    AcGePoint3d lo, hi;
    std::vector<curvegeom::CurvePiece> all;
    for (const auto& loop : loops) all.insert(all.end(), loop.begin(), loop.end());
    if (!curvegeom::extentsOf(all, lo, hi)) return out;
    for (const Family& f : families) {
        const AcGeVector2d dir(std::cos(f.angle), std::sin(f.angle));
        const AcGeVector2d normal(-dir.y, dir.x);
        // Step between neighbouring lines, across the lines.
        const AcGeVector2d offset(f.offsetX * dir.x - f.offsetY * dir.y, f.offsetX * dir.y + f.offsetY * dir.x);
        const double step = offset.x * normal.x + offset.y * normal.y;
        if (std::fabs(step) < 1e-9) continue;
        // Range of the boundary across the lines.
        double nMin = 1e300, nMax = -1e300;
        for (double x : {lo.x, hi.x})
            for (double y : {lo.y, hi.y}) {
                const double n = (x - f.baseX) * normal.x + (y - f.baseY) * normal.y;
                nMin = std::min(nMin, n);
                nMax = std::max(nMax, n);
            }
        // A pattern too dense for the area (a tiny scale or spacing) makes no lines, as
        // the platform refuses it, instead of walking billions of candidate lines.
        const double span = std::fabs((nMax - nMin) / step);
        if (!std::isfinite(span) || span > static_cast<double>(maxLines)) continue;
        const long first = static_cast<long>(std::ceil(nMin / step - 1e-9));
        const long last = static_cast<long>(std::floor(nMax / step + 1e-9));
        const long kLow = std::min(first, last), kHigh = std::max(first, last);
        // Each piece is met only by the lines across its own extents (and one more on each
        // side, for the intersection's tolerance): a boundary of many pieces over many lines
        // costs its crossings, not every line times every piece.
        std::vector<std::vector<double>> ts(static_cast<size_t>(kHigh - kLow + 1));
        for (const curvegeom::CurvePiece& piece : all) {
            long from = kLow, to = kHigh;
            AcGePoint3d pieceLo, pieceHi;
            curvegeom::extentsOf({piece}, pieceLo, pieceHi);
            double a = 1e300, b = -1e300;
            for (double x : {pieceLo.x, pieceHi.x})
                for (double y : {pieceLo.y, pieceHi.y}) {
                    const double k = ((x - f.baseX) * normal.x + (y - f.baseY) * normal.y) / step;
                    a = std::min(a, k);
                    b = std::max(b, k);
                }
            if (std::isfinite(a) && std::isfinite(b)) {
                from = static_cast<long>(std::clamp(std::floor(a) - 1.0, static_cast<double>(kLow), static_cast<double>(kHigh)));
                to = static_cast<long>(std::clamp(std::ceil(b) + 1.0, static_cast<double>(kLow), static_cast<double>(kHigh)));
            }
            for (long k = from; k <= to; ++k) {
                const AcGePoint2d p(f.baseX + offset.x * k, f.baseY + offset.y * k);
                crossings(piece, p, dir, ts[static_cast<size_t>(k - kLow)]);
            }
        }
        for (long k = kLow; k <= kHigh; ++k) {
            const AcGePoint2d p(f.baseX + offset.x * k, f.baseY + offset.y * k);
            std::vector<double>& line = ts[static_cast<size_t>(k - kLow)];
            std::sort(line.begin(), line.end());
            line.erase(std::unique(line.begin(), line.end(), [](double a, double b) { return std::fabs(a - b) < 1e-9; }), line.end());
            for (size_t i = 0; i + 1 < line.size(); i += 2) {
                if (out.size() >= maxLines) return out;
                out.push_back({p + dir * line[i], p + dir * line[i + 1]});
            }
        }
    }
    return out;
}

}  // namespace hatchpattern
