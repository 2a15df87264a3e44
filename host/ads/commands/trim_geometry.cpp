// TRIM's and EXTEND's curve edits.
#include "ads/commands/trim_geometry.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "db/db_arrays.h"
#include "db/db_curve.h"
#include "db/entities/arc.h"
#include "db/entities/circle.h"
#include "db/entities/ellipse.h"
#include "db/entities/line.h"
#include "db/entities/polyline.h"
#include "ge/circle_math.h"

namespace trimgeom {

namespace {

// Cuts curves where edges cross them and moves open ends out to the nearest edge. Trimming turns
// the pick and the crossings into curve parameters, finds the two cuts around the pick, splits the
// curve there and throws away the piece holding the pick. Open curves, closed polylines and round
// curves choose that piece differently, because their parameters wrap differently. Extending first
// decides which end the pick is nearer to, then looks for the closest crossing beyond it and edits
// the curve in place.
constexpr double kTwoPi = 6.28318530717958647692;
// One tolerance for parameters, angles and distances ahead: two cuts closer than this count as
// one, and a crossing this close to an end is not beyond it.
constexpr double kSame = 1e-9;

// The point is first projected onto the curve, since a pick is rarely exactly on it and a
// parameter is asked for a point on the curve. Empty when either step fails.
std::optional<double> paramOf(const AcDbCurve* curve, const AcGePoint3d& point) {
    AcGePoint3d on;
    if (curve->getClosestPointTo(point, on) != Acad::eOk) return std::nullopt;
    double param = 0.0;
    if (curve->getParamAtPoint(on, param) != Acad::eOk) return std::nullopt;
    return param;
}

// The parameters where the edges cross the curve, sorted, without repeats.
std::vector<double> cutParams(const AcDbCurve* curve, const std::vector<const AcDbEntity*>& edges) {
    std::vector<double> cuts;
    for (const AcDbEntity* edge : edges) {
        // The curve may itself be among the chosen edges, and must not cut itself.
        if (edge == curve) continue;
        AcGePoint3dArray points;
        if (curve->intersectWith(edge, AcDb::kOnBothOperands, points) != Acad::eOk) continue;
        for (int i = 0; i < points.length(); ++i)
            if (auto t = paramOf(curve, points[i])) cuts.push_back(*t);
    }
    // std::unique drops only neighbouring repeats, so sorting comes first; two edges meeting on
    // the curve then give one cut. The trim functions also rely on this order.
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double a, double b) { return std::fabs(a - b) < kSame; }),
               cuts.end());
    return cuts;
}

// The pieces are new entities owned by the caller, who must return or delete each one. A failed
// split gives an empty list, which callers notice by the piece count.
std::vector<AcDbEntity*> split(const AcDbCurve* curve, const std::vector<double>& at) {
    AcGeDoubleArray params;
    for (double t : at) params.append(t);
    AcDbVoidPtrArray pieces;
    if (curve->getSplitCurves(params, pieces) != Acad::eOk) return {};
    std::vector<AcDbEntity*> out;
    for (int i = 0; i < pieces.length(); ++i) out.push_back(static_cast<AcDbEntity*>(pieces[i]));
    return out;
}

// The flag turns the meaning of the index round: true deletes only that piece, false deletes all
// the others. With three pieces, index 1 and true leaves the first and third; with false it leaves
// the second.
void release(std::vector<AcDbEntity*>& pieces, size_t keepOnly, bool keepAllBut) {
    std::vector<AcDbEntity*> kept;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const bool keep = keepAllBut ? i != keepOnly : i == keepOnly;
        if (keep) kept.push_back(pieces[i]);
        else delete pieces[i];
    }
    pieces = kept;
}

// An open curve: the piece between the cut below the pick and the cut above it goes.
std::vector<AcDbEntity*> trimOpen(const AcDbCurve* curve, const std::vector<double>& cuts, double pick, bool& trimmed) {
    // Plain flags rather than optionals: GCC's uninitialised-use warning misreads them here.
    bool hasBelow = false, hasAbove = false;
    double below = 0, above = 0;
    // As the cuts ascend, the last one below the pick is the nearest, while above it the first is,
    // hence the guard on hasAbove. With cuts 30 and 70 and the pick at 50, the result is 30 and
    // 70. A cut within tolerance of the pick counts for neither side.
    for (double t : cuts) {
        if (t < pick - kSame) {
            hasBelow = true;
            below = t;
        } else if (t > pick + kSame && !hasAbove) {
            hasAbove = true;
            above = t;
        }
    }
    double start = 0, end = 0;
    curve->getStartParam(start);
    curve->getEndParam(end);
    // A cut at the curve's own end would split off a piece of no length, so it is treated as no
    // cut. If nothing else remains, the curve is left untrimmed.
    if (hasBelow && std::fabs(below - start) < kSame) hasBelow = false;
    if (hasAbove && std::fabs(above - end) < kSame) hasAbove = false;
    trimmed = hasBelow || hasAbove;
    if (!trimmed) return {};
    std::vector<double> at;
    if (hasBelow) at.push_back(below);
    if (hasAbove) at.push_back(above);
    std::vector<AcDbEntity*> pieces = split(curve, at);
    // The choice of piece by index holds only if n cuts gave n + 1 pieces. Any other count frees
    // what was made and reports no trim.
    if (pieces.size() != at.size() + 1) {
        for (AcDbEntity* p : pieces) delete p;
        trimmed = false;
        return {};
    }
    // With a lower cut, piece 0 is the part before it and the pick lies in piece 1; without one,
    // the pick lies in piece 0.
    release(pieces, hasBelow ? 1 : 0, true);
    return pieces;
}

// A circle or closed ellipse: cut into arcs at the two cuts around the pick, the arc
// holding the pick goes.
std::vector<AcDbEntity*> trimRound(const AcDbCurve* curve, const std::vector<double>& cuts, double pick, bool& trimmed) {
    // Cuts and pick are folded into one turn so they can be compared, then sorted again because
    // folding can change the order. The caller guarantees at least two cuts, so front and back
    // exist.
    std::vector<double> folded;
    for (double t : cuts) folded.push_back(ge_circle::foldAngle(t));
    std::sort(folded.begin(), folded.end());
    const double p = ge_circle::foldAngle(pick);
    // These initial values serve a pick beyond the last cut, where the part to remove runs through
    // angle zero. With cuts at 90 and 270 degrees, picks at 300 and at 0 both give from 270 to 90;
    // a pick at 180 gives from 90 to 270.
    double from = folded.back(), to = folded.front();
    for (size_t i = 0; i < folded.size(); ++i)
        if (folded[i] > p) {
            to = folded[i];
            from = i == 0 ? folded.back() : folded[i - 1];
            break;
        }
    std::vector<AcDbEntity*> pieces = split(curve, {from, to});
    if (pieces.size() != 2) {
        for (AcDbEntity* piece : pieces) delete piece;
        trimmed = false;
        return {};
    }
    trimmed = true;
    // The pieces run counter-clockwise from the smaller cut.
    const size_t gone = from < to ? 0 : 1;
    // Piece 0 spans the smaller to the larger cut and piece 1 runs on through zero. When from is
    // the larger, the pick is therefore in piece 1.
    release(pieces, gone, true);
    return pieces;
}

// A closed polyline: opened at the two cuts around the pick, what is left is one
// polyline from the upper cut round to the lower one.
std::vector<AcDbEntity*> trimClosedPolyline(const AcDbPolyline* pline, const std::vector<double>& cuts, double pick,
                                            bool& trimmed) {
    // A closed polyline has as many segments as vertices, so its parameter comes back to the start
    // after numVerts.
    const double period = static_cast<double>(pline->numVerts());
    // Stands for a pick past the last cut. With cuts 1.5 and 3.5 on four vertices, a pick at 3.8
    // keeps from = -0.5 and to = 1.5; a pick at 0.5 finds the same pair in the loop, and one at
    // 2.5 finds 1.5 and 3.5.
    double from = cuts.back() - period, to = cuts.front();
    for (size_t i = 0; i < cuts.size(); ++i)
        if (cuts[i] > pick) {
            to = cuts[i];
            from = i == 0 ? cuts.back() - period : cuts[i - 1];
            break;
        }
    // Parameters in [0, period): a negative lower cut wraps round past the start.
    const bool wraps = from < 0;
    // Puts the cuts back in ascending order within the period: from -0.5 and to 1.5 become a = 1.5
    // and b = 3.5. The three pieces expected are then start to a, a to b, and b to the end.
    const double a = wraps ? to : from, b = wraps ? from + period : to;
    std::vector<AcDbEntity*> pieces = split(pline, {a, b});
    if (pieces.size() != 3) {
        for (AcDbEntity* piece : pieces) delete piece;
        trimmed = false;
        return {};
    }
    trimmed = true;
    if (wraps) {
        // The part that goes runs through the start: only the middle piece stays.
        release(pieces, 1, false);
        return pieces;
    }
    // The middle goes; the last piece runs on into the first through the old start.
    auto* last = AcDbPolyline::cast(pieces[2]);
    auto* first = AcDbPolyline::cast(pieces[0]);
    delete pieces[1];
    // Starts at 1 because the first piece's vertex 0 is the same point as the last piece's final
    // vertex; copying it would double the old start.
    for (unsigned i = 1; i < first->numVerts(); ++i) {
        AcGePoint2d point;
        double bulge = 0, w0 = 0, w1 = 0;
        first->getPointAt(i, point);
        first->getBulgeAt(i, bulge);
        first->getWidthsAt(i, w0, w1);
        last->addVertexAt(last->numVerts(), point, bulge, w0, w1);
    }
    // The joint vertex takes the bulge and widths of the first piece's first segment.
    double bulge = 0, w0 = 0, w1 = 0;
    first->getBulgeAt(0, bulge);
    first->getWidthsAt(0, w0, w1);
    // All but one of the first piece's vertices were appended, so this index is the last piece's
    // former end. With two vertices in the last piece and three in the first, the total is 4 and
    // the joint is 4 - 3 = 1.
    const unsigned joint = last->numVerts() - first->numVerts();
    last->setBulgeAt(joint, bulge);
    last->setWidthsAt(joint, w0, w1);
    // Deleted only now, since its vertices, bulge, widths and count were read up to this point.
    // The joined polyline passes to the caller.
    delete first;
    return {last};
}

// The nearest point ahead of `end` (leaving it along `direction`) where the straight
// extension meets an edge.
std::optional<AcGePoint3d> nearestAhead(const AcGePoint3d& end, const AcGeVector3d& direction,
                                        const std::vector<const AcDbEntity*>& edges, const AcDbEntity* self) {
    // Only this line is extended, not the edges, so an edge must really reach across the path. The
    // direction has to be of unit length, because the dot product below is used as a distance.
    const AcDbLine ray(end, end + direction);
    std::optional<AcGePoint3d> best;
    double bestDistance = 0;
    for (const AcDbEntity* edge : edges) {
        if (edge == self) continue;
        AcGePoint3dArray points;
        if (ray.intersectWith(edge, AcDb::kExtendThis, points) != Acad::eOk) continue;
        for (int i = 0; i < points.length(); ++i) {
            const double ahead = (points[i] - end).dotProduct(direction);
            // The extended line runs both ways, so crossings behind give a negative value and are
            // dropped, as is one at the end itself. From an end at x = 50, crossings at 100, 80
            // and -20 give 50, 30 and -70, and 80 wins.
            if (ahead <= kSame || (best && ahead >= bestDistance)) continue;
            best = points[i];
            bestDistance = ahead;
        }
    }
    return best;
}

bool pickNearerStart(const AcDbCurve* curve, const AcGePoint3d& pick) {
    const auto t = paramOf(curve, pick);
    double start = 0, end = 0, atPick = 0, length = 0;
    curve->getStartParam(start);
    curve->getEndParam(end);
    // Compares lengths along the curve, not parameters, because a polyline's parameter counts
    // vertices whatever the segment lengths. A failed measurement, like a pick exactly halfway,
    // selects the end.
    if (!t || curve->getDistAtParam(*t, atPick) != Acad::eOk || curve->getDistAtParam(end, length) != Acad::eOk)
        return false;
    return atPick < length / 2;
}

bool extendArc(AcDbArc* arc, const std::vector<const AcDbEntity*>& edges, bool atStart) {
    // Intersects the full circle, since the crossings wanted lie outside the arc.
    const AcDbCircle whole(arc->center(), arc->normal(), arc->radius());
    std::optional<double> best;
    double bestSweep = 0;
    for (const AcDbEntity* edge : edges) {
        if (edge == arc) continue;
        AcGePoint3dArray points;
        if (whole.intersectWith(edge, AcDb::kOnBothOperands, points) != Acad::eOk) continue;
        for (int i = 0; i < points.length(); ++i) {
            // The sweep is the angle travelled from the chosen end away from the arc: clockwise
            // from the start, counter-clockwise from the end. For an arc from 0 to 90 degrees
            // extended at its end, crossings at 120 and 240 give sweeps of 30 and 150, so 120 is
            // taken.
            const AcGeVector3d v = points[i] - arc->center();
            const double angle = std::atan2(v.y, v.x);
            const double sweep = atStart ? ge_circle::foldAngle(arc->startAngle() - angle)
                                         : ge_circle::foldAngle(angle - arc->endAngle());
            // Points on the arc itself are not ahead of its end.
            const double span = ge_circle::foldAngle(arc->endAngle() - arc->startAngle());
            // The free part of the circle is a full turn less the span. For a 90 degree arc, a
            // sweep of 270 or more has come round onto the arc again.
            if (sweep <= kSame || sweep >= kTwoPi - span - kSame) continue;
            if (best && sweep >= bestSweep) continue;
            best = angle;
            bestSweep = sweep;
        }
    }
    if (!best) return false;
    if (atStart) arc->setStartAngle(*best);
    else arc->setEndAngle(*best);
    return true;
}

}  // namespace

// The source curve is not changed; the caller receives new pieces, owns them, and decides what
// happens to the original. An empty result with trimmed false means there was nothing to cut.
std::vector<AcDbEntity*> trimmedPieces(const AcDbCurve* curve, const std::vector<const AcDbEntity*>& edges,
                                       const AcGePoint3d& pick, bool& trimmed) {
    trimmed = false;
    const auto at = paramOf(curve, pick);
    if (!at) return {};
    const std::vector<double> cuts = cutParams(curve, edges);
    if (cuts.empty()) return {};
    if (!curve->isClosed()) return trimOpen(curve, cuts, *at, trimmed);
    // One cut is enough to shorten an open curve, but on a closed one it takes two to bound a part
    // that can be removed.
    if (cuts.size() < 2) return {};
    if (const auto* pline = AcDbPolyline::cast(curve)) return trimClosedPolyline(pline, cuts, *at, trimmed);
    return trimRound(curve, cuts, *at, trimmed);
}

// Returns true only when an end was really moved; each refusal leaves the curve as it was.
bool extendToNearestEdge(AcDbCurve* curve, const std::vector<const AcDbEntity*>& edges, const AcGePoint3d& pick) {
    if (curve->isClosed()) return false;
    const bool atStart = pickNearerStart(curve, pick);
    if (auto* line = AcDbLine::cast(curve)) {
        const AcGePoint3d a = line->startPoint(), b = line->endPoint();
        // A line of no length has no direction to extend along, and the next step would divide by
        // zero.
        if (a.distanceTo(b) == 0) return false;
        const AcGeVector3d along = (b - a) / a.distanceTo(b);
        const auto to = atStart ? nearestAhead(a, -along, edges, line) : nearestAhead(b, along, edges, line);
        if (!to) return false;
        if (atStart) line->setStartPoint(*to);
        else line->setEndPoint(*to);
        return true;
    }
    if (auto* arc = AcDbArc::cast(curve)) return extendArc(arc, edges, atStart);
    if (auto* pline = AcDbPolyline::cast(curve)) {
        const unsigned n = pline->numVerts();
        if (n < 2) return false;
        // The neighbouring vertex gives the direction in which the end segment leaves the
        // polyline.
        const unsigned endIndex = atStart ? 0 : n - 1, inner = atStart ? 1 : n - 2;
        double bulge = 0;
        // A bulge is stored at the vertex where its segment begins, so the last segment's is at n
        // - 2. Only straight end segments are extended; a curved one is refused.
        pline->getBulgeAt(atStart ? 0 : n - 2, bulge);
        if (std::fabs(bulge) > 1e-12) return false;
        AcGePoint3d end, before;
        pline->getPointAt(endIndex, end);
        pline->getPointAt(inner, before);
        if (end.distanceTo(before) == 0) return false;
        const auto to = nearestAhead(end, (end - before) / end.distanceTo(before), edges, pline);
        if (!to) return false;
        // The polyline's points are in its own plane: the world point is brought back.
        AcGePoint2d moved;
        pline->getPointAt(endIndex, moved);
        AcGePoint3d end3;
        pline->getPointAt(endIndex, end3);
        const AcGeVector3d shift = *to - end3;
        pline->setPointAt(endIndex, AcGePoint2d(moved.x + shift.x, moved.y + shift.y));
        return true;
    }
    // Other open curves, such as an elliptical arc, are not extended.
    return false;
}

}  // namespace trimgeom
