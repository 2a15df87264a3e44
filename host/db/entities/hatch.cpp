// AcDbHatch: loops, pattern, evaluation of pattern lines, drawing, extents, transforms,
// explode, snaps, grips and filing.
#include "db/entities/hatch.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

#include "db/entities/line.h"
#include "win/case_fold.h"

using curvegeom::kTwoPi;

// Stores hatch boundaries as loops in the 2D coordinates of a plane, which m_normal and
// m_elevation place in space, and fills them with pattern lines or a solid fill. planePieces turns
// a loop into curves in that plane, and worldPieces lifts them into space for extents and solid
// drawing. computeLines runs the pattern families against the loops; the result is kept in
// m_lines, and m_linesDue tells lines() to rebuild it on next use. Reading from a file and
// transforming set that flag for patterned hatches. Setters and loop edits do not, so
// evaluateHatch has to follow them to bring the stored lines up to date.
ACRX_DXF_DEFINE_MEMBERS(AcDbHatch, AcDbEntity, AcDb::kDHL_CURRENT, 0, 0, HATCH, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbHatch)

namespace {

// An edge from a geometry object of the platform's 2D curve classes.
bool edgeFrom(const void* pointer, int kind, AcDbHatch::Edge& edge) {
    if (!pointer) return false;
    edge.kind = kind;
    if (kind == AcDbHatch::kLine) {
        const auto* seg = static_cast<const AcGeLineSeg2d*>(pointer);
        edge.start = seg->startPoint();
        edge.end = seg->endPoint();
        return true;
    }
    if (kind == AcDbHatch::kCirArc) {
        const auto* arc = static_cast<const AcGeCircArc2d*>(pointer);
        // The object's angles count from its reference vector, while an edge stores them from the
        // plane's X axis, so the vector's own angle has to be worked in.
        const double ref = arc->refVec().angle();
        edge.center = arc->center();
        edge.radius = arc->radius();
        edge.ccw = !arc->isClockWise();
        const double sweep = arc->sweep();
        if (edge.ccw) {
            edge.startAngle = curvegeom::normalizeAngle(ref + arc->startAng());
            // Normalizing both ends of a full circle would make them equal and lose the turn. The
            // end is therefore kept one whole turn past the start, the form that isFullCircle
            // looks for.
            edge.endAngle = sweep >= kTwoPi - 1e-12 ? edge.startAngle + kTwoPi : curvegeom::normalizeAngle(ref + arc->endAng());
        } else {
            // Clockwise angles grow the other way and are subtracted. With the reference at 90
            // degrees and object angles 0 to 60, the edge goes from 90 to 30; a full circle
            // starting at 90 ends at -270.
            edge.startAngle = curvegeom::normalizeAngle(ref - arc->startAng());
            edge.endAngle = sweep >= kTwoPi - 1e-12 ? edge.startAngle - kTwoPi : curvegeom::normalizeAngle(ref - arc->endAng());
        }
        return true;
    }
    return false;  // elliptical and spline edges are not made from objects here
}

// Equal start and end angles do not count as full: 0 to 360 degrees passes, 0 to 0 does not. The
// inner fabs lets a clockwise circle, whose end lies a turn below its start, pass as well.
bool isFullCircle(const AcDbHatch::Edge& e) { return std::fabs(std::fabs(e.endAngle - e.startAngle) - kTwoPi) < 1e-9; }

}  // namespace

Acad::ErrorStatus AcDbHatch::setNormal(const AcGeVector3d& normal) {
    // A zero vector has no direction to normalize, and the plane transforms are built from
    // m_normal, so it is refused before anything is stored.
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_normal = normal.normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setElevation(double elevation) { assertWriteEnabled(); m_elevation = elevation; return Acad::eOk; }
Acad::ErrorStatus AcDbHatch::setAssociative(bool associative) { assertWriteEnabled(); m_associative = associative ? 1 : 0; return Acad::eOk; }

Acad::ErrorStatus AcDbHatch::setPattern(HatchPatternType type, const ACHAR* name) {
    // A null name is refused for every type. An empty one is accepted only for a user-defined
    // pattern, which then gets the name _USER.
    if (!name || (type != kUserDefined && !*name)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_patternType = static_cast<Adesk::Int16>(type);
    m_patternName = type == kUserDefined && !*name ? L"_USER" : name;
    return Acad::eOk;
}

// The name alone decides, without regard to case; m_patternType is not consulted. Drawing, line
// generation, explode and DXF output all branch on this, so renaming a pattern to or from SOLID
// switches them together.
bool AcDbHatch::isSolidFill() const { assertReadEnabled(); return winEqualNoCase(m_patternName, L"SOLID"); }

Acad::ErrorStatus AcDbHatch::setPatternAngle(double angle) { assertWriteEnabled(); m_patternAngle = angle; return Acad::eOk; }

Acad::ErrorStatus AcDbHatch::setPatternScale(double scale) {
    if (scale <= 0.0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_patternScale = scale;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setPatternSpace(double space) {
    if (space <= 0.0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_patternSpace = space;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setPatternDouble(bool isDouble) { assertWriteEnabled(); m_patternDouble = isDouble ? 1 : 0; return Acad::eOk; }

Acad::ErrorStatus AcDbHatch::setHatchStyle(HatchStyle style) { assertWriteEnabled(); m_style = static_cast<Adesk::Int16>(style); return Acad::eOk; }

Adesk::Int32 AcDbHatch::loopTypeAt(int index) const {
    assertReadEnabled();
    // An index out of range gives 0, the same value as a loop with no flags set, so callers that
    // need to tell them apart must check the index themselves.
    return index >= 0 && index < numLoops() ? m_loops[index].type : 0;
}

// Converts every edge into a local loop before touching the object, so one null pointer or one
// kind that edgeFrom refuses leaves the hatch unchanged. Edges keep the order given, and it is up
// to the caller that they join end to end.
Acad::ErrorStatus AcDbHatch::appendLoop(Adesk::Int32 loopType, const AcGeVoidPointerArray& edgePtrs,
                                        const AcGeIntArray& edgeTypes) {
    if (edgePtrs.length() == 0 || edgePtrs.length() != edgeTypes.length()) return Acad::eInvalidInput;
    Loop loop;
    // The polyline bit is cleared because this loop holds edges, not vertices. In DXF that bit
    // chooses between the two loop layouts, so it must agree with the contents.
    loop.type = loopType & ~kPolyline;
    for (int i = 0; i < edgePtrs.length(); ++i) {
        Edge e;
        if (!edgeFrom(edgePtrs[i], edgeTypes[i], e)) return Acad::eInvalidInput;
        loop.edges.push_back(e);
    }
    assertWriteEnabled();
    m_loops.push_back(std::move(loop));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::appendLoop(Adesk::Int32 loopType, const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges) {
    if (vertices.length() < 2 || (bulges.length() != 0 && bulges.length() != vertices.length())) return Acad::eInvalidInput;
    Loop loop;
    loop.type = loopType | kPolyline;
    loop.isPolyline = true;
    for (int i = 0; i < vertices.length(); ++i) {
        loop.vertices.push_back(vertices[i]);
        // Bulges stay parallel to the vertices, one for each, even when the caller gives none.
        // Bulge i belongs to the segment that leaves vertex i, and 0.0 makes it straight.
        loop.bulges.push_back(bulges.length() ? bulges[i] : 0.0);
    }
    // A repeated first vertex closes the loop by itself.
    if (loop.vertices.size() > 2 && loop.vertices.front().isEqualTo(loop.vertices.back())) {
        // The bulge of the repeated vertex goes with it, to keep both lists the same length. A
        // square given as five points becomes four vertices, and its last side comes from the wrap
        // to vertex 0 in planePieces.
        loop.vertices.pop_back();
        loop.bulges.pop_back();
    }
    assertWriteEnabled();
    m_loops.push_back(std::move(loop));
    return Acad::eOk;
}

// Returns newly allocated curve objects that nothing here keeps, so the caller has to delete them.
// Results are appended to the arrays without clearing them first. A polyline loop is refused; the
// overload that takes vertices serves those.
Acad::ErrorStatus AcDbHatch::getLoopAt(int index, Adesk::Int32& loopType, AcGeVoidPointerArray& edgePtrs,
                                       AcGeIntArray& edgeTypes) const {
    assertReadEnabled();
    if (index < 0 || index >= numLoops()) return Acad::eInvalidIndex;
    const Loop& loop = m_loops[index];
    if (loop.isPolyline) return Acad::eInvalidInput;
    loopType = loop.type;
    for (const Edge& e : loop.edges) {
        if (e.kind == kLine) {
            edgePtrs.append(new AcGeLineSeg2d(e.start, e.end));
        } else if (e.kind == kCirArc) {
            // The end is given as start plus sweep, so it does not fall below the start: 350 to 10
            // degrees goes out as 350 to 370. The clockwise branch puts the reference vector at
            // the start angle and counts from 0, so 90 to 30 goes out as 0 to 60, which edgeFrom
            // turns back into 90 and 30.
            if (e.ccw)
                edgePtrs.append(new AcGeCircArc2d(e.center, e.radius, e.startAngle,
                                                  isFullCircle(e) ? e.startAngle + kTwoPi : e.startAngle + curvegeom::sweepAngle(e.startAngle, e.endAngle)));
            else
                edgePtrs.append(new AcGeCircArc2d(e.center, e.radius, 0.0,
                                                  isFullCircle(e) ? kTwoPi : curvegeom::sweepAngle(e.endAngle, e.startAngle),
                                                  AcGeVector2d(std::cos(e.startAngle), std::sin(e.startAngle)), true));
        } else {
            // Jumping over the append below keeps edgePtrs and edgeTypes the same length.
            continue;  // elliptical edges have no object form here
        }
        edgeTypes.append(e.kind);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::getLoopAt(int index, Adesk::Int32& loopType, AcGePoint2dArray& vertices,
                                       AcGeDoubleArray& bulges) const {
    assertReadEnabled();
    if (index < 0 || index >= numLoops()) return Acad::eInvalidIndex;
    const Loop& loop = m_loops[index];
    if (!loop.isPolyline) return Acad::eInvalidInput;
    loopType = loop.type;
    for (size_t i = 0; i < loop.vertices.size(); ++i) {
        vertices.append(loop.vertices[i]);
        bulges.append(loop.bulges[i]);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::removeLoopAt(int index) {
    if (index < 0 || index >= numLoops()) return Acad::eInvalidIndex;
    assertWriteEnabled();
    // The indices of later loops drop by one, so a caller removing several should go from the
    // highest down.
    m_loops.erase(m_loops.begin() + index);
    return Acad::eOk;
}

curvegeom::Pieces AcDbHatch::planePieces(const Loop& loop) const {
    curvegeom::Pieces pieces;
    if (loop.isPolyline) {
        const size_t n = loop.vertices.size();
        // A closed loop of n vertices has n segments, an open one n - 1. With no vertices n - 1
        // wraps round to a huge unsigned number, and the n >= 2 test in the loop condition is what
        // keeps the body from running.
        const size_t segments = loop.closed ? n : n - 1;
        for (size_t i = 0; i < segments && n >= 2; ++i)
            pieces.push_back(curvegeom::bulgeSegment(loop.vertices[i], loop.vertices[(i + 1) % n], loop.bulges[i], 0.0,
                                                     AcGeVector3d::kZAxis));
        return pieces;
    }
    for (const Edge& e : loop.edges) {
        const AcGePoint3d c(e.center.x, e.center.y, 0.0);
        switch (e.kind) {
        case kLine:
            pieces.push_back(curvegeom::CurvePiece::line(AcGePoint3d(e.start.x, e.start.y, 0), AcGePoint3d(e.end.x, e.end.y, 0)));
            break;
        case kCirArc:
            // Arc pieces are described counterclockwise about +Z, so a clockwise edge is given
            // with its ends swapped: an edge from 90 to 30 degrees becomes the piece from 30 to
            // 90, which is the same curve.
            if (isFullCircle(e)) pieces.push_back(curvegeom::CurvePiece::fullCircle(c, e.radius, AcGeVector3d::kZAxis));
            else if (e.ccw) pieces.push_back(curvegeom::CurvePiece::circularArc(c, e.radius, AcGeVector3d::kZAxis, e.startAngle, e.endAngle));
            else pieces.push_back(curvegeom::CurvePiece::circularArc(c, e.radius, AcGeVector3d::kZAxis, e.endAngle, e.startAngle));
            break;
        case kEllArc: {
            const AcGeVector3d major(e.majorAxis.x, e.majorAxis.y, 0.0);
            if (e.ccw) pieces.push_back(curvegeom::CurvePiece::ellipticalArc(c, AcGeVector3d::kZAxis, major, e.ratio, e.startAngle, e.endAngle));
            else pieces.push_back(curvegeom::CurvePiece::ellipticalArc(c, AcGeVector3d::kZAxis, major, e.ratio, e.endAngle, e.startAngle));
            break;
        }
        // The filing methods store whatever kind number they read; one without a case here simply
        // adds no piece.
        default: break;
        }
    }
    return pieces;
}

curvegeom::Pieces AcDbHatch::worldPieces(const Loop& loop) const {
    // The right-hand factor acts first: lift by the elevation, then turn the plane to its normal.
    // With normal +Z and elevation 5, the point (1, 2, 0) becomes (1, 2, 5).
    const AcGeMatrix3d toWorld = curvegeom::ocsToWorld(m_normal) * AcGeMatrix3d::translation(AcGeVector3d(0, 0, m_elevation));
    curvegeom::Pieces pieces = planePieces(loop);
    for (curvegeom::CurvePiece& p : pieces) {
        p.start.transformBy(toWorld);
        p.end.transformBy(toWorld);
        p.center.transformBy(toWorld);
        p.majorAxis.transformBy(toWorld);
        // Every piece lies in the hatch's own plane, so the normal is set directly instead of
        // being transformed.
        p.normal = m_normal;
    }
    return pieces;
}

// Gives the boundaries only. Extents, and the grip placed from them, therefore do not depend on
// the pattern or on whether its lines have been computed.
curvegeom::Pieces AcDbHatch::curvePieces() const {
    curvegeom::Pieces all;
    for (const Loop& loop : m_loops) {
        const curvegeom::Pieces p = worldPieces(loop);
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

std::vector<hatchpattern::Family> AcDbHatch::families() const {
    // A user-defined pattern takes its line distance from m_patternSpace and ignores
    // m_patternScale and the name; any other type uses the name and m_patternScale and ignores the
    // spacing and the double flag.
    if (m_patternType == kUserDefined) return hatchpattern::userDefined(m_patternAngle, m_patternSpace, m_patternDouble != 0);
    return hatchpattern::predefined(m_patternName, m_patternScale, m_patternAngle);
}

// Works in plane coordinates at height zero, so the segments do not depend on where the plane lies
// in space; drawing and explode apply that transform afterwards. It stores nothing, and its
// callers decide whether to keep the result.
std::vector<hatchpattern::Segment> AcDbHatch::computeLines() const {
    if (isSolidFill()) return {};
    std::vector<curvegeom::Pieces> loops;
    for (const Loop& loop : m_loops) loops.push_back(planePieces(loop));
    return hatchpattern::hatchLines(families(), loops);
}

const std::vector<hatchpattern::Segment>& AcDbHatch::lines() const {
    // Fills the cache on demand from a const method, so that drawing needs no write access.
    // Staleness is told by the flag and not by an empty list, because an empty result can be
    // correct, as it is for a solid fill.
    if (m_linesDue) {
        m_lines = computeLines();
        m_linesDue = false;
    }
    return m_lines;
}

// Recomputes at once, whatever m_linesDue says. The argument has no effect.
Acad::ErrorStatus AcDbHatch::evaluateHatch(bool) {
    assertWriteEnabled();
    m_lines = computeLines();
    m_linesDue = false;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::getHatchLineDataAt(int index, AcGePoint2d& start, AcGePoint2d& end) const {
    assertReadEnabled();
    if (index < 0 || index >= numHatchLines()) return Acad::eInvalidIndex;
    start = m_lines[index].start;
    end = m_lines[index].end;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::getArea(double& area) const {
    assertReadEnabled();
    // Even-odd: the outermost loop adds, each loop inside another takes away.
    area = 0.0;
    std::vector<double> areas;
    for (const Loop& loop : m_loops) {
        curvegeom::Pieces p = planePieces(loop);
        double a = 0.0;
        // Shoelace over a fine polygon of the loop.
        std::vector<AcGePoint3d> poly;
        for (const curvegeom::CurvePiece& piece : p) {
            if (piece.isLine()) { poly.push_back(piece.start); continue; }
            // A curved piece gives 128 points and leaves out its end parameter, which on a full
            // circle would repeat the first point. A lone circle of radius 1 comes out as 64 *
            // sin(360/128 degrees), about 3.1403 instead of 3.1416.
            for (int k = 0; k < 128; ++k) poly.push_back(piece.pointAtParam(piece.startParam + (piece.endParam - piece.startParam) * k / 128));
        }
        for (size_t k = 0; k < poly.size(); ++k) {
            const AcGePoint3d& u = poly[k];
            const AcGePoint3d& v = poly[(k + 1) % poly.size()];
            // Adds up twice the signed area. The fabs below drops the sign, so a loop counts the
            // same whichever way round it runs.
            a += u.x * v.y - v.x * u.y;
        }
        areas.push_back(std::fabs(a) / 2.0);
    }
    // The first loop adds, and so does any loop flagged kExternal; the rest subtract. A 10 by 10
    // square followed by an unflagged 2 by 2 one gives 100 - 4 = 96. In the opposite order the sum
    // is 4 - 100 = -96, and the next line turns it into 96.
    for (size_t i = 0; i < areas.size(); ++i) area += (i == 0 || (m_loops[i].type & kExternal)) ? areas[i] : -areas[i];
    if (area < 0.0) area = -area;
    return Acad::eOk;
}

Adesk::Boolean AcDbHatch::subWorldDraw(AcGiWorldDraw* mode) {
    if (isSolidFill()) {
        // Each loop as a filled polygon.
        const AcGiFillType before = mode->subEntityTraits().fillType();
        // The fill type stays in force for whatever is drawn next, which is why the earlier value
        // is saved and put back after the loops.
        mode->subEntityTraits().setFillType(kAcGiFillAlways);
        for (const Loop& loop : m_loops) {
            std::vector<AcGePoint3d> poly;
            for (const curvegeom::CurvePiece& piece : worldPieces(loop)) {
                if (piece.isLine()) { poly.push_back(piece.start); continue; }
                const int steps = piece.isClosed() ? 64 : 32;
                for (int k = 0; k < steps; ++k) poly.push_back(piece.pointAtParam(piece.startParam + (piece.endParam - piece.startParam) * k / steps));
            }
            // Fewer than three points enclose no area, so an empty or degenerate loop is passed
            // over and the others are still drawn.
            if (poly.size() >= 3) mode->geometry().polygon(static_cast<Adesk::UInt32>(poly.size()), poly.data());
        }
        mode->subEntityTraits().setFillType(before);
        return Adesk::kTrue;
    }
    // The pattern's lines in one call, a two-point polyline each.
    const std::vector<hatchpattern::Segment>& segments = lines();
    if (segments.empty()) return Adesk::kTrue;
    const AcGeMatrix3d toWorld = curvegeom::ocsToWorld(m_normal) * AcGeMatrix3d::translation(AcGeVector3d(0, 0, m_elevation));
    // Compares all 16 entries exactly, so only a true identity skips the transform of each point.
    // A matrix that differs by rounding alone merely takes the longer path to nearly the same
    // points.
    const bool inWorld = std::equal(&toWorld.entry[0][0], &toWorld.entry[0][0] + 16, &AcGeMatrix3d::kIdentity.entry[0][0]);
    std::vector<AcGePoint3d> points;
    points.reserve(segments.size() * 2);
    for (const hatchpattern::Segment& s : segments)
        for (const AcGePoint2d& p : {s.start, s.end}) {
            AcGePoint3d& q = points.emplace_back(p.x, p.y, 0.0);
            if (!inWorld) q.transformBy(toWorld);
        }
    // Every polyline has two points: segment i has its start at points[2i] and its end at
    // points[2i + 1]. Three segments give counts of {2, 2, 2} and six points.
    const std::vector<Adesk::UInt32> counts(segments.size(), 2);
    mode->geometry().polyPolyline(static_cast<Adesk::UInt32>(counts.size()), counts.data(), points.data(), &m_normal);
    return Adesk::kTrue;
}

void AcDbHatch::subList() const {
    AcDbEntity::subList();
    entitylist::text(L"Hatch pattern ", m_patternName);
    // Angle and scale have no effect on a solid fill, so its listing leaves them out.
    if (!isSolidFill()) {
        entitylist::angle(L"Hatch angle ", m_patternAngle);
        entitylist::real(L"Hatch scale ", m_patternScale);
    }
    entitylist::real(L"Number of loops ", static_cast<double>(m_loops.size()));
}

Acad::ErrorStatus AcDbHatch::subGetGeomExtents(AcDbExtents& extents) const {
    assertReadEnabled();
    return entitysupport::extentsOf(curvePieces(), extents);
}

Acad::ErrorStatus AcDbHatch::subTransformBy(const AcGeMatrix3d& xform) {
    // Arcs would not stay circular under a nonuniform scale, so such a transform is accepted only
    // if every loop is made of straight segments. The test runs over all the loops before
    // assertWriteEnabled and the first change, so a refusal leaves the hatch as it was.
    const bool uniform = entitysupport::isUniform(xform);
    for (const Loop& loop : m_loops) {
        if (uniform) break;
        if (!loop.isPolyline) {
            for (const Edge& e : loop.edges)
                if (e.kind != kLine) return Acad::eCannotScaleNonUniformly;
        } else {
            for (double b : loop.bulges)
                if (b != 0.0) return Acad::eCannotScaleNonUniformly;
        }
    }
    assertWriteEnabled();
    // Must be taken before m_normal and m_elevation change below, because planeMap starts from the
    // old plane.
    const AcGeMatrix3d oldToWorld = curvegeom::ocsToWorld(m_normal) * AcGeMatrix3d::translation(AcGeVector3d(0, 0, m_elevation));
    double scale = 1.0;
    const AcGeVector3d oldNormal = m_normal;
    m_normal = entitysupport::transformNormal(oldNormal, xform, &scale);
    const bool mirrored = entitysupport::isMirroring(xform);
    AcGePoint3d origin(0, 0, 0);
    origin.transformBy(xform * oldToWorld);
    // Carries the old plane's origin through the transform and reads its height over the new
    // plane. With normal +Z, elevation 2 and a move of 3 along Z, the origin lands on (0, 0, 5)
    // and the elevation becomes 5.
    m_elevation = entitysupport::toOcs(origin, m_normal).z;
    const AcGeMatrix3d toPlane = curvegeom::worldToOcs(m_normal);
    // The map from the old plane's coordinates to the new plane's.
    const AcGeMatrix3d planeMap = toPlane * xform * oldToWorld;
    auto map = [&](const AcGePoint2d& p) {
        AcGePoint3d q(p.x, p.y, 0.0);
        q.transformBy(planeMap);
        // The z value is dropped because m_elevation already carries it.
        return AcGePoint2d(q.x, q.y);
    };
    auto mapAngle = [&](const AcGePoint2d& center, double angle) {
        // Maps the point one unit from the center at this angle and measures its direction afresh.
        // That takes in rotation, mirroring and a change of the plane's axes together, with no
        // separate case for each.
        const AcGePoint2d a = map(AcGePoint2d(center.x + std::cos(angle), center.y + std::sin(angle)));
        const AcGePoint2d c = map(center);
        return curvegeom::normalizeAngle(std::atan2(a.y - c.y, a.x - c.x));
    };
    for (Loop& loop : m_loops) {
        for (size_t i = 0; i < loop.vertices.size(); ++i) {
            loop.vertices[i] = map(loop.vertices[i]);
            // Mirroring reverses the sense of turning, so the sign of the bulge flips: 0.5 becomes
            // -0.5. Without this an arc would swell to the wrong side of its chord.
            if (mirrored) loop.bulges[i] = -loop.bulges[i];
        }
        for (Edge& e : loop.edges) {
            if (e.kind == kLine) {
                e.start = map(e.start);
                e.end = map(e.end);
                continue;
            }
            // Has to be read before the angles change, because both ends of a full circle map to
            // the same direction and the whole turn could no longer be seen.
            const bool full = isFullCircle(e);
            const double s = mapAngle(e.center, e.startAngle), t = mapAngle(e.center, e.endAngle);
            if (e.kind == kEllArc) {
                const AcGePoint2d tip = map(e.center + e.majorAxis);
                const AcGePoint2d c = map(e.center);
                e.majorAxis = tip - c;
            }
            // The center is replaced only after the angles and the major axis have been mapped,
            // since those steps start from the old center.
            e.center = map(e.center);
            e.radius *= scale;
            if (mirrored) e.ccw = !e.ccw;
            e.startAngle = s;
            // Uses ccw after the flip above, so a mirrored full circle gets its end on the side
            // that its new direction calls for, one turn above or below s.
            e.endAngle = full ? s + (e.ccw ? kTwoPi : -kTwoPi) : t;
        }
    }
    // Scale and spacing follow the size of the boundary. The lines are only marked as due, so
    // several transforms with no drawing between them cost a single rebuild.
    if (!isSolidFill()) {
        m_patternScale *= scale;
        m_patternSpace *= scale;
        m_linesDue = true;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::subExplode(AcDbVoidPtrArray& entitySet) const {
    assertReadEnabled();
    // A solid fill has no lines to come apart into.
    if (isSolidFill()) return Acad::eNotApplicable;
    // A hatch never evaluated comes apart into the lines it would have.
    const std::vector<hatchpattern::Segment> computed = lines().empty() ? computeLines() : std::vector<hatchpattern::Segment>();
    // Binds to whichever list has content without copying it. The call to lines() above has
    // already brought m_lines up to date if it was due.
    const std::vector<hatchpattern::Segment>& segments = computed.empty() ? m_lines : computed;
    const AcGeMatrix3d toWorld = curvegeom::ocsToWorld(m_normal) * AcGeMatrix3d::translation(AcGeVector3d(0, 0, m_elevation));
    for (const hatchpattern::Segment& s : segments) {
        AcGePoint3d a(s.start.x, s.start.y, 0), b(s.end.x, s.end.y, 0);
        a.transformBy(toWorld);
        b.transformBy(toWorld);
        // Each line is a new object handed over through entitySet. Nothing here deletes it, so
        // that falls to the caller.
        auto* line = new AcDbLine(a, b);
        line->setNormal(m_normal);
        line->setPropertiesFrom(this);
        entitySet.append(line);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    assertReadEnabled();
    AcDbExtents box;
    // If the extents cannot be had, the hatch offers no grip, yet the call still succeeds.
    if (subGetGeomExtents(box) == Acad::eOk)
        gripPoints.append(box.minPoint() + (box.maxPoint() - box.minPoint()) * 0.5);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    // The single grip has index 0. Returning at the first match means that a repeated index moves
    // the hatch only once, and if index 0 is not listed nothing is changed.
    for (int k = 0; k < indices.length(); ++k)
        if (indices[k] == 0) return subTransformBy(AcGeMatrix3d::translation(offset));
    return Acad::eOk;
}

void AcDbHatch::writeLoop(AcDbDxfFiler* filer, const Loop& loop) const {
    filer->writeInt32(static_cast<AcDb::DxfCode>(92), loop.type | (loop.isPolyline ? kPolyline : 0));
    if (loop.isPolyline) {
        // One nonzero bulge makes every vertex write its 42. If all are zero none is written, and
        // dxfInFields fills in 0.0 for each vertex.
        bool hasBulge = false;
        for (double b : loop.bulges) hasBulge = hasBulge || b != 0.0;
        filer->writeInt16(static_cast<AcDb::DxfCode>(72), hasBulge ? 1 : 0);
        filer->writeInt16(static_cast<AcDb::DxfCode>(73), loop.closed ? 1 : 0);
        filer->writeInt32(static_cast<AcDb::DxfCode>(93), static_cast<Adesk::Int32>(loop.vertices.size()));
        for (size_t i = 0; i < loop.vertices.size(); ++i) {
            filer->writePoint2d(AcDb::kDxfXCoord, loop.vertices[i]);
            if (hasBulge) filer->writeDouble(static_cast<AcDb::DxfCode>(42), loop.bulges[i]);
        }
    } else {
        filer->writeInt32(static_cast<AcDb::DxfCode>(93), static_cast<Adesk::Int32>(loop.edges.size()));
        for (const Edge& e : loop.edges) {
            filer->writeInt16(static_cast<AcDb::DxfCode>(72), static_cast<Adesk::Int16>(e.kind));
            if (e.kind == kLine) {
                filer->writePoint2d(AcDb::kDxfXCoord, e.start);
                filer->writePoint2d(static_cast<AcDb::DxfCode>(11), e.end);
                continue;
            }
            // Clockwise arcs are written by the angles of their mirror image, as the
            // format has it.
            const bool full = isFullCircle(e);
            // A clockwise arc from 90 to 30 degrees is written as 270 and 330. A full circle is
            // written as 0 and 360 whatever its own start angle, and skips normalizeAngle below so
            // that the two ends stay apart.
            const double s = full ? 0.0 : (e.ccw ? e.startAngle : kTwoPi - e.startAngle);
            const double t = full ? kTwoPi : (e.ccw ? e.endAngle : kTwoPi - e.endAngle);
            filer->writePoint2d(AcDb::kDxfXCoord, e.center);
            if (e.kind == kEllArc) {
                filer->writePoint2d(static_cast<AcDb::DxfCode>(11), AcGePoint2d(e.majorAxis.x, e.majorAxis.y));
                filer->writeDouble(static_cast<AcDb::DxfCode>(40), e.ratio);
            } else {
                filer->writeDouble(static_cast<AcDb::DxfCode>(40), e.radius);
            }
            filer->writeDouble(static_cast<AcDb::DxfCode>(50), dxftable::toDegrees(full ? s : curvegeom::normalizeAngle(s)));
            filer->writeDouble(static_cast<AcDb::DxfCode>(51), dxftable::toDegrees(full ? t : curvegeom::normalizeAngle(t)));
            // Has to come after 50 and 51, because dxfInFields mirrors the angles it has already
            // stored when it meets this code.
            filer->writeInt16(static_cast<AcDb::DxfCode>(73), e.ccw ? 1 : 0);
        }
    }
    filer->writeInt32(static_cast<AcDb::DxfCode>(97), 0);
}

Acad::ErrorStatus AcDbHatch::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    const bool solid = isSolidFill();
    filer->writeString(AcDb::kDxfSubclass, L"AcDbHatch");
    // Only z carries data here; dxfInFields takes the elevation from it and ignores x and y.
    filer->writePoint3d(AcDb::kDxfXCoord, AcGePoint3d(0.0, 0.0, m_elevation));
    filer->writeVector3d(AcDb::kDxfNormalX, m_normal);
    filer->writeString(static_cast<AcDb::DxfCode>(2), m_patternName.c_str());
    filer->writeInt16(static_cast<AcDb::DxfCode>(70), solid ? 1 : 0);
    filer->writeInt16(static_cast<AcDb::DxfCode>(71), m_associative);
    filer->writeInt32(static_cast<AcDb::DxfCode>(91), static_cast<Adesk::Int32>(m_loops.size()));
    for (const Loop& loop : m_loops) writeLoop(filer, loop);
    filer->writeInt16(static_cast<AcDb::DxfCode>(75), m_style);
    filer->writeInt16(static_cast<AcDb::DxfCode>(76), m_patternType);
    if (!solid) {
        filer->writeDouble(static_cast<AcDb::DxfCode>(52), dxftable::toDegrees(m_patternAngle));
        // One code serves two fields, so a reader needs the pattern type to know which of them the
        // number belongs to.
        filer->writeDouble(static_cast<AcDb::DxfCode>(41), m_patternType == kUserDefined ? m_patternSpace : m_patternScale);
        filer->writeInt16(static_cast<AcDb::DxfCode>(77), m_patternDouble);
        // Worked out anew from the pattern settings on each write. dxfInFields does not read these
        // definition lines back, so they cannot disagree with the name, scale and angle kept in
        // the object.
        const std::vector<hatchpattern::Family> fams = families();
        filer->writeInt16(static_cast<AcDb::DxfCode>(78), static_cast<Adesk::Int16>(fams.size()));
        for (const hatchpattern::Family& f : fams) {
            filer->writeDouble(static_cast<AcDb::DxfCode>(53), dxftable::toDegrees(f.angle));
            filer->writeDouble(static_cast<AcDb::DxfCode>(43), f.baseX);
            filer->writeDouble(static_cast<AcDb::DxfCode>(44), f.baseY);
            const double c = std::cos(f.angle), s = std::sin(f.angle);
            // Turns the offset from the family's own axes to those of the plane. At an angle of 90
            // degrees, an offset of (0, 2) becomes (-2, 0).
            filer->writeDouble(static_cast<AcDb::DxfCode>(45), f.offsetX * c - f.offsetY * s);
            filer->writeDouble(static_cast<AcDb::DxfCode>(46), f.offsetX * s + f.offsetY * c);
            filer->writeInt16(static_cast<AcDb::DxfCode>(79), static_cast<Adesk::Int16>(f.dashes.size()));
            for (double d : f.dashes) filer->writeDouble(static_cast<AcDb::DxfCode>(49), d);
        }
    }
    filer->writeInt32(static_cast<AcDb::DxfCode>(98), 0);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbHatch::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // Loops gather here and replace m_loops only after the whole record has been read, so a
    // failure midway keeps the old boundaries. If no 91 turns up, sawLoops stays false and the old
    // loops also remain.
    std::vector<Loop> loops;
    bool sawLoops = false;
    double scaleOrSpace = -1.0;
    // Where the reader is: in the loops (and which part of an edge), or past them.
    bool inLoops = false;
    bool inSeeds = false;
    resbuf item;
    while (!filer->atEndOfObject() && filer->readItem(&item) == Acad::eOk) {
        const short code = item.restype;
        if (code == AcDb::kDxfSubclass) {
            if (item.resval.rstring && std::wstring(item.resval.rstring) != L"AcDbHatch") return Acad::eBadDxfSequence;
            continue;
        }
        if (code == 91) { inLoops = true; sawLoops = true; continue; }
        // Code 75 marks the end of the loops. There is no continue here, because the same item
        // must go on to the last switch, which stores it as the style.
        if (code == 75) inLoops = false;
        // The seed points (10) after their count are not kept; they must not be taken
        // for the elevation point.
        if (code == 98) inSeeds = true;
        if (inSeeds && code == 10) continue;
        if (inLoops) {
            // Each 92 opens a loop and the codes after it fill that loop. The counts in 93 are not
            // used: vertices grow with each 10 and edges with each 72, so a wrong count does no
            // harm.
            if (code == 92) {
                Loop loop;
                loop.type = item.resval.rlong & ~kPolyline;
                loop.isPolyline = (item.resval.rlong & kPolyline) != 0;
                if (loop.isPolyline) loop.type |= kPolyline;
                loops.push_back(loop);
                continue;
            }
            if (loops.empty()) continue;
            Loop& loop = loops.back();
            if (loop.isPolyline) {
                switch (code) {
                case 73: loop.closed = item.resval.rint != 0; break;
                // A vertex starts with bulge 0.0 and a 42 that follows overwrites it, so both
                // lists stay the same length when the file gives no bulges.
                case 10: loop.vertices.emplace_back(item.resval.rpoint[0], item.resval.rpoint[1]); loop.bulges.push_back(0.0); break;
                case 42: if (!loop.bulges.empty()) loop.bulges.back() = item.resval.rreal; break;
                default: break;
                }
                continue;
            }
            switch (code) {
            // In an edge loop 72 opens a new edge, whereas in a polyline loop it is only the bulge
            // flag and is ignored. The codes below fill the latest edge, and their empty() tests
            // drop values that come before any edge.
            case 72: { Edge e; e.kind = item.resval.rint; loop.edges.push_back(e); break; }
            case 10: if (!loop.edges.empty()) {
                    Edge& e = loop.edges.back();
                    (e.kind == kLine ? e.start : e.center) = AcGePoint2d(item.resval.rpoint[0], item.resval.rpoint[1]);
                } break;
            case 11: if (!loop.edges.empty()) {
                    Edge& e = loop.edges.back();
                    if (e.kind == kLine) e.end = AcGePoint2d(item.resval.rpoint[0], item.resval.rpoint[1]);
                    else e.majorAxis = AcGeVector2d(item.resval.rpoint[0], item.resval.rpoint[1]);
                } break;
            case 40: if (!loop.edges.empty()) {
                    Edge& e = loop.edges.back();
                    (e.kind == kEllArc ? e.ratio : e.radius) = item.resval.rreal;
                } break;
            case 50: if (!loop.edges.empty()) loop.edges.back().startAngle = dxftable::toRadians(item.resval.rreal); break;
            case 51: if (!loop.edges.empty()) loop.edges.back().endAngle = dxftable::toRadians(item.resval.rreal); break;
            case 73: if (!loop.edges.empty()) {
                    Edge& e = loop.edges.back();
                    e.ccw = item.resval.rint != 0;
                    // Undoes the mirroring in writeLoop: 270 and 330 degrees become 90 and 30
                    // again.
                    if (!e.ccw) {
                        e.startAngle = kTwoPi - e.startAngle;
                        e.endAngle = kTwoPi - e.endAngle;
                    }
                    // Rounding in the file can leave a full turn slightly off, so it is set to
                    // exactly one turn with the sign of the direction. A clockwise 0 to 360 has
                    // just been mirrored to 360 and 0, and its end stays at 0.
                    if (std::fabs(std::fabs(e.endAngle - e.startAngle) - kTwoPi) < 1e-9) e.endAngle = e.startAngle + (e.ccw ? kTwoPi : -kTwoPi);
                } break;
            default: break;
            }
            continue;
        }
        switch (code) {
        case 10: m_elevation = item.resval.rpoint[2]; break;
        case 210: m_normal.set(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]); break;
        case 2: m_patternName = item.resval.rstring ? item.resval.rstring : L""; break;
        case 71: m_associative = item.resval.rint; break;
        case 75: m_style = item.resval.rint; break;
        case 76: m_patternType = item.resval.rint; break;
        case 52: m_patternAngle = dxftable::toRadians(item.resval.rreal); break;
        case 41: scaleOrSpace = item.resval.rreal; break;
        case 77: m_patternDouble = item.resval.rint; break;
        default: break;  // 70 follows from the name; definition lines follow from the pattern
        }
    }
    // A value the filer refused (one that is not finite) makes the record bad, rather than
    // leave the rest of it unread.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // Settled only now because 76 may come before or after 41. An absent, zero or negative value
    // leaves the present scale or spacing in place.
    if (scaleOrSpace > 0.0) (m_patternType == kUserDefined ? m_patternSpace : m_patternScale) = scaleOrSpace;
    if (sawLoops) m_loops = std::move(loops);
    // A zero normal would leave no plane to build the transforms from, so it falls back to the
    // world Z axis.
    if (m_normal.isZeroLength()) m_normal = AcGeVector3d::kZAxis;
    m_lines.clear();
    // Pattern lines are not read from the file, so they are computed when first asked for. A solid
    // fill has none and is not marked.
    m_linesDue = !isSolidFill();
    return Acad::eOk;
}

// The values carry no tags, so dwgInFields must read the same fields in the same order and with
// the same types. To keep that order fixed, each loop writes both its vertex list and its edge
// list, one of them possibly empty, and each edge writes all its fields whatever its kind.
Acad::ErrorStatus AcDbHatch::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeString(m_patternName.c_str());
    filer->writeInt16(m_patternType);
    filer->writeInt16(m_associative);
    filer->writeInt16(m_style);
    filer->writeInt16(m_patternDouble);
    filer->writeDouble(m_patternAngle);
    filer->writeDouble(m_patternScale);
    filer->writeDouble(m_patternSpace);
    filer->writeDouble(m_elevation);
    filer->writeVector3d(m_normal);
    filer->writeInt32(static_cast<Adesk::Int32>(m_loops.size()));
    for (const Loop& loop : m_loops) {
        filer->writeInt32(loop.type);
        filer->writeBoolean(loop.isPolyline);
        filer->writeBoolean(loop.closed);
        filer->writeInt32(static_cast<Adesk::Int32>(loop.vertices.size()));
        for (size_t i = 0; i < loop.vertices.size(); ++i) {
            filer->writePoint2d(loop.vertices[i]);
            filer->writeDouble(loop.bulges[i]);
        }
        filer->writeInt32(static_cast<Adesk::Int32>(loop.edges.size()));
        for (const Edge& e : loop.edges) {
            filer->writeInt16(static_cast<Adesk::Int16>(e.kind));
            filer->writePoint2d(e.start);
            filer->writePoint2d(e.end);
            filer->writePoint2d(e.center);
            filer->writeDouble(e.radius);
            filer->writeVector2d(e.majorAxis);
            filer->writeDouble(e.ratio);
            filer->writeDouble(e.startAngle);
            filer->writeDouble(e.endAngle);
            filer->writeBoolean(e.ccw);
        }
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbHatch::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    m_patternName = dxftable::readDwgString(filer);
    filer->readInt16(&m_patternType);
    filer->readInt16(&m_associative);
    filer->readInt16(&m_style);
    filer->readInt16(&m_patternDouble);
    filer->readDouble(&m_patternAngle);
    filer->readDouble(&m_patternScale);
    filer->readDouble(&m_patternSpace);
    filer->readDouble(&m_elevation);
    filer->readVector3d(&m_normal);
    Adesk::Int32 loopCount = 0;
    filer->readInt32(&loopCount);
    // The count is checked before it sizes the vector, so a failed read or a refused count ends
    // here without an allocation and with m_loops unchanged. The vertex and edge counts below get
    // the same treatment.
    if (filer->filerStatus() != Acad::eOk || !hostCountFits(filer, loopCount, 4)) return Acad::eFilerError;
    std::vector<Loop> loops(static_cast<size_t>(loopCount));
    for (Loop& loop : loops) {
        Adesk::Int32 n = 0;
        filer->readInt32(&loop.type);
        filer->readBoolean(&loop.isPolyline);
        filer->readBoolean(&loop.closed);
        filer->readInt32(&n);
        if (filer->filerStatus() != Acad::eOk || !hostCountFits(filer, n, 2)) return Acad::eFilerError;
        loop.vertices.resize(static_cast<size_t>(n));
        // Both lists get the same size, since the drawing and writing code uses a vertex's index
        // to reach its bulge.
        loop.bulges.resize(static_cast<size_t>(n));
        for (Adesk::Int32 i = 0; i < n; ++i) {
            filer->readPoint2d(&loop.vertices[i]);
            filer->readDouble(&loop.bulges[i]);
        }
        filer->readInt32(&n);
        if (filer->filerStatus() != Acad::eOk || !hostCountFits(filer, n, 1)) return Acad::eFilerError;
        loop.edges.resize(static_cast<size_t>(n));
        for (Edge& e : loop.edges) {
            // The kind is filed as a 16-bit value, so it is read into a local of that type before
            // being stored in the edge.
            Adesk::Int16 kind = 0;
            filer->readInt16(&kind);
            e.kind = kind;
            filer->readPoint2d(&e.start);
            filer->readPoint2d(&e.end);
            filer->readPoint2d(&e.center);
            filer->readDouble(&e.radius);
            filer->readVector2d(&e.majorAxis);
            filer->readDouble(&e.ratio);
            filer->readDouble(&e.startAngle);
            filer->readDouble(&e.endAngle);
            filer->readBoolean(&e.ccw);
        }
    }
    // The single reads above are not tested one by one; this check stands for them all, and the
    // new loops are moved into place only after it passes.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    m_loops = std::move(loops);
    m_lines.clear();
    m_linesDue = !isSolidFill();
    return Acad::eOk;
}
