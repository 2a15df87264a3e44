// Shared services of the built-in entities.
#include "db/entities/entity_support.h"

#include <cmath>
#include <cwchar>

#include "ed/transcript.h"
#include "gi/entity_picking.h"
#include "gi/primitive_queries.h"

using namespace curvegeom;

namespace entitysupport {

namespace {

// Curve pieces of what an entity draws: chains become lines, arcs become (elliptical)
// arcs, a text its box; shells, infinite lines and rays give none.
Pieces piecesOfRecord(const std::vector<gi::RecordedPrimitive>& record) {
    // Pieces come out in the order of the recorded primitives, so an entity that draws nothing
    // usable gives an empty list, which piecesOf takes as the sign to try exploding it.
    Pieces out;
    // Joins neighbouring points by lines and skips pairs that coincide, so no zero-length piece
    // arises. The closing line needs more than two points, since with two it would only run back
    // over the first line. Four distinct corners of a closed shape give three lines and a fourth
    // that closes it.
    auto chain = [&out](const std::vector<AcGePoint3d>& pts, bool closed) {
        for (size_t i = 1; i < pts.size(); ++i)
            if (!pts[i - 1].isEqualTo(pts[i])) out.push_back(CurvePiece::line(pts[i - 1], pts[i]));
        if (closed && pts.size() > 2 && !pts.back().isEqualTo(pts.front()))
            out.push_back(CurvePiece::line(pts.back(), pts.front()));
    };
    for (const gi::RecordedPrimitive& p : record) {
        switch (p.kind) {
        case gi::PrimitiveKind::Polyline: chain(p.points, false); break;
        case gi::PrimitiveKind::Polygon: chain(p.points, true); break;
        case gi::PrimitiveKind::Arc: {
            const double a = p.xAxis.length(), b = p.yAxis.length();
            const AcGeVector3d n = p.xAxis.crossProduct(p.yAxis);
            // Without two axes that span a plane there is no normal to normalise and no usable
            // ratio b / a, so such an arc is dropped.
            if (a == 0.0 || b == 0.0 || n.isZeroLength()) break;
            // An elliptical arc piece needs perpendicular axes with the longer one first. The
            // bound on the dot product scales with a * b, so drawing size does not matter, and the
            // slack of 1e-12 keeps a circle whose two lengths differ by rounding. Axes of 2 and 3
            // fail the second test and become short lines.
            if (std::fabs(p.xAxis.dotProduct(p.yAxis)) > 1e-9 * a * b || b > a * (1 + 1e-12)) {
                // Skewed or minor-first axes: follow the arc as short lines.
                std::vector<AcGePoint3d> pts;
                const int steps = 180;
                // The loop includes both ends: 181 points for 180 chords, each covering two
                // degrees of a full turn.
                for (int k = 0; k <= steps; ++k) pts.push_back(gi::arcPointAt(p, p.sweep * k / steps));
                chain(pts, false);
                break;
            }
            out.push_back(CurvePiece::ellipticalArc(p.origin, n.normal(), p.xAxis, b / a, 0.0, p.sweep));
            break;
        }
        case gi::PrimitiveKind::Text:
            if (const auto corners = gi::textBoxCorners(p)) chain(*corners, true);
            break;
        default:
            break;
        }
    }
    return out;
}

}  // namespace

Pieces piecesOf(const AcDbEntity* entity) {
    if (!entity) return {};
    // PieceGeometry is unrelated to AcDbEntity by inheritance, so only a run-time cast can find it
    // on the object. It comes first because an entity's own pieces need no detour through its
    // drawing.
    if (const auto* own = dynamic_cast<const PieceGeometry*>(entity)) return own->curvePieces();
    // Any other entity by what it draws, or failing that by what it explodes into.
    Pieces drawn = piecesOfRecord(gi::recordEntity(const_cast<AcDbEntity*>(entity)));
    if (!drawn.empty()) return drawn;
    AcDbVoidPtrArray parts;
    if (entity->explode(parts) != Acad::eOk) return {};
    Pieces all;
    for (int i = 0; i < parts.length(); ++i) {
        auto* part = static_cast<AcDbEntity*>(parts[i]);
        // A part may have no pieces of its own either, so it goes through the same three steps.
        // Its pieces are held by value, which lets the part be deleted straight after.
        const Pieces p = piecesOf(part);
        all.insert(all.end(), p.begin(), p.end());
        delete part;
    }
    return all;
}

Acad::ErrorStatus intersectPieces(const Pieces& mine, bool mineClosed, const AcDbEntity* other,
                                  AcDb::Intersect mode, AcGePoint3dArray& points) {
    if (!other) return Acad::eNullEntityPointer;
    const Pieces theirs = piecesOf(other);
    const auto* otherCurve = AcDbCurve::cast(other);
    // An entity that is no curve casts to null and counts as open, so its pieces can be extended
    // when the mode asks for it.
    const bool theirsClosed = otherCurve && otherCurve->isClosed();
    // A closed curve has no end to extend, whatever the mode says. With kExtendBoth, a closed
    // circle here and an open line as the other entity, only the line is extended.
    const bool extendMine = !mineClosed && (mode == AcDb::kExtendThis || mode == AcDb::kExtendBoth);
    const bool extendTheirs = !theirsClosed && (mode == AcDb::kExtendArg || mode == AcDb::kExtendBoth);
    // Points are added to what the array already holds, and finding none still returns eOk.
    for (const AcGePoint3d& p : intersectCurves(mine, extendMine, theirs, extendTheirs)) points.append(p);
    return Acad::eOk;
}

void snapPoints(const Pieces& pieces, AcDb::OsnapMode mode, const AcGePoint3d& pickPoint,
                const AcGePoint3d& lastPoint, AcGePoint3dArray& snaps) {
    // Candidates are gathered apart from snaps, so duplicates are dropped among these pieces only,
    // not against points the caller already has.
    std::vector<AcGePoint3d> found;
    switch (mode) {
    case AcDb::kOsModeEnd:
        for (const CurvePiece& p : pieces)
            if (!p.isClosed()) {
                // Neighbouring pieces share a joint, which should count once: the four lines of a
                // square give four end points, not eight.
                appendUnique(found, p.startPoint(), 1e-9);
                appendUnique(found, p.endPoint(), 1e-9);
            }
        break;
    case AcDb::kOsModeMid:
        for (const CurvePiece& p : pieces)
            if (!p.isClosed()) appendUnique(found, p.midPoint(), 1e-9);
        break;
    case AcDb::kOsModeCen:
        for (const CurvePiece& p : pieces)
            if (!p.isLine()) appendUnique(found, p.center, 1e-9);
        break;
    case AcDb::kOsModeQuad:
        for (const CurvePiece& p : pieces)
            for (const AcGePoint3d& q : quadrantPoints(p)) appendUnique(found, q, 1e-9);
        break;
    case AcDb::kOsModeNear:
        // The nearest point exists only if there is a piece to lie on, hence the check for an
        // empty list.
        if (!pieces.empty()) found.push_back(nearestPoint(pieces, pickPoint));
        break;
    case AcDb::kOsModePerp:
        // The feet are dropped from lastPoint, where the line being drawn starts; pickPoint plays
        // no part.
        found = perpendicularFeet(pieces, lastPoint);
        break;
    default:
        break;
    }
    for (const AcGePoint3d& p : found) snaps.append(p);
}

void addPoint(AcDbExtents& extents, const AcGePoint3d& point) { extents.addPoint(point); }

Acad::ErrorStatus extentsOf(const Pieces& pieces, AcDbExtents& extents) {
    AcGePoint3d lo, hi;
    // The qualifier is needed, as the plain name would find this function first. On failure,
    // extents is left as it was; on success its old content is replaced, not enlarged.
    if (!curvegeom::extentsOf(pieces, lo, hi)) return Acad::eInvalidExtents;
    extents.set(lo, hi);
    return Acad::eOk;
}

AcGeVector3d transformNormal(const AcGeVector3d& normal, const AcGeMatrix3d& xform, double* lengthScale) {
    AcGeVector3d n = normal;
    n.transformBy(xform);
    // The length after the transform is the scale along the normal. Scaling everything by 2 turns
    // (0, 0, 1) into (0, 0, 2), so lengthScale gets 2 and the result is (0, 0, 1) again. If the
    // normal collapses to zero, the old one is returned with a scale of 0.
    const double len = n.length();
    if (lengthScale) *lengthScale = len;
    return len == 0.0 ? normal : n / len;
}

bool isMirroring(const AcGeMatrix3d& xform) {
    const auto& m = xform.entry;
    // Only the upper left 3x3 part counts, so translation has no effect. Negating X alone gives
    // -1, a mirror; negating X and Y gives +1, a half turn.
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    return det < 0.0;
}

AcGePoint3d toWorld(const AcGePoint3d& ocsPoint, const AcGeVector3d& normal) {
    // For the Z axis both systems coincide, so the point is returned without passing through a
    // matrix. toOcs takes the same shortcut.
    if (normal.isCodirectionalTo(AcGeVector3d::kZAxis)) return ocsPoint;
    AcGePoint3d p = ocsPoint;
    return p.transformBy(ocsToWorld(normal));
}

AcGePoint3d toOcs(const AcGePoint3d& worldPoint, const AcGeVector3d& normal) {
    if (normal.isCodirectionalTo(AcGeVector3d::kZAxis)) return worldPoint;
    AcGePoint3d p = worldPoint;
    return p.transformBy(worldToOcs(normal));
}

void setNormalKeepingPoint(AcGeVector3d& normal, AcGePoint3d& ocsPoint, const AcGeVector3d& newNormal) {
    // The world point must be taken while normal still holds the old direction. Turning from Z to
    // -Z, the point (1, 2, 3) becomes (-1, 2, -3).
    const AcGePoint3d world = toWorld(ocsPoint, normal);
    normal = newNormal.normal();
    ocsPoint = toOcs(world, normal);
}

double ocsAngle(const AcGeVector3d& worldDirection, const AcGeVector3d& normal) {
    AcGeVector3d x, y, z;
    arbitraryAxes(normal, x, y, z);
    // The dot products ignore any part of the direction along the normal, and its length cancels
    // out. With normal Z, (0, 5, 0) gives atan2(5, 0), a quarter turn.
    return normalizeAngle(std::atan2(worldDirection.dotProduct(y), worldDirection.dotProduct(x)));
}

AcGeVector3d ocsDirection(double angle, const AcGeVector3d& normal) {
    AcGeVector3d x, y, z;
    arbitraryAxes(normal, x, y, z);
    return x * std::cos(angle) + y * std::sin(angle);
}

bool isUniform(const AcGeMatrix3d& xform) { return xform.isUniScaledOrtho(); }

}  // namespace entitysupport

namespace entitylist {

namespace {
// Each line starts on a new line of the command line, as host messages do.
std::wstring padded(const wchar_t* label) {
    std::wstring s = L"\n                 ";
    // The width of 33 counts the leading newline. A label too long for it is kept whole, and the
    // value then follows without a gap.
    s += label;
    while (s.size() < 33) s += L' ';
    return s;
}
std::wstring fixed(double v) {
    // Room for the largest real written out whole (309 digits, sign, point and four
    // decimals): a shorter buffer left far coordinates cut off without an end.
    wchar_t buf[400];
    swprintf(buf, 400, L"%.4f", v);
    return buf;
}
}  // namespace

void point(const wchar_t* label, const AcGePoint3d& p) {
    currentTranscript().append(padded(label) + L"X=" + fixed(p.x) + L"  Y=" + fixed(p.y) + L"  Z=" + fixed(p.z));
}
void vector(const wchar_t* label, const AcGeVector3d& v) {
    currentTranscript().append(padded(label) + L"X=" + fixed(v.x) + L"  Y=" + fixed(v.y) + L"  Z=" + fixed(v.z));
}
void real(const wchar_t* label, double value) { currentTranscript().append(padded(label) + fixed(value)); }
// Takes radians and lists degrees: kPi / 2 appears as 90.0000.
void angle(const wchar_t* label, double radians) {
    currentTranscript().append(padded(label) + fixed(radians * 180.0 / curvegeom::kPi));
}
void text(const wchar_t* label, const std::wstring& value) { currentTranscript().append(padded(label) + value); }

}  // namespace entitylist
