// PLINE: a lightweight polyline of line and arc segments. Line mode takes points, Close,
// Length, Undo, Width and Halfwidth (widths apply from the next segment; the end width
// becomes the next start width) and Arc; arc mode takes end points (tangent to the
// segment before), CEnter, Angle, Second pt, CLose and Line. PLINEWID is the starting
// width and keeps the last width set.
#include <cmath>
#include <vector>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_registry.h"
#include "ads/commands/finite_numbers.h"
#include "ads/commands/plane_geometry.h"
#include "ads/sysvars.h"
#include "db/entities/polyline.h"

namespace {

// Builds one lightweight polyline from the answers at the command line and appends it to the
// current space. A prompt loop turns each answer into a vertex, a width change or a switch between
// line and arc mode. The data of a segment is stored on the vertex it leaves, so a new segment
// first writes to the last vertex and then pushes its end point. The entity itself is made only
// when the loop ends, by Enter, closing or cancel, from the collected vertices.
struct Vertex {
    AcGePoint3d point;
    // Tangent of a quarter of the included angle of the segment leaving this vertex, as
    // AcDbPolyline reads it: 0 is straight, 1 a counterclockwise semicircle, and a negative value
    // turns clockwise.
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
};

AcGePoint2d flat(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

// Holds the state of a single run. From the first point on, m_vertices is never empty, which the
// calls to back() and front() rely on.
class PlineBuilder {
public:
    explicit PlineBuilder(CommandContext& ctx) : m_ctx(ctx) {
        m_startWidth = m_endWidth = hostGetVarReal(L"PLINEWID", 0.0);
    }

    CommandResult run() {
        CommandAnswer s = m_ctx.point(L"Specify start point: ");
        if (s.isCancel()) return CommandResult::Cancelled;
        if (s.kind != CommandAnswer::Kind::Point) return CommandResult::Ended;
        m_vertices.push_back({s.point});
        m_ctx.message(L"\nCurrent line-width is " + distanceText(m_startWidth));
        bool arcMode = false;
        for (;;) {
            // A copy rather than a reference, because addVertex pushes to m_vertices and may move
            // its elements.
            const AcGePoint3d last = m_vertices.back().point;
            // Close is offered in line mode only from two vertices on, since a single point has no
            // segment to close.
            CommandAnswer a =
                arcMode ? m_ctx.point(L"Specify endpoint of arc or [Angle/CEnter/CLose/Direction/Halfwidth/Line/Radius/"
                                      L"Second pt/Undo/Width]: ",
                                      L"Angle CEnter CLose Direction Halfwidth Line Radius Second Undo Width", &last)
                        : m_ctx.point(m_vertices.size() >= 2 ? L"Specify next point or [Arc/Close/Halfwidth/Length/Undo/Width]: "
                                                             : L"Specify next point or [Arc/Halfwidth/Length/Undo/Width]: ",
                                      m_vertices.size() >= 2 ? L"Arc Close Halfwidth Length Undo Width"
                                                             : L"Arc Halfwidth Length Undo Width",
                                      &last);
            if (a.isCancel()) return finish(CommandResult::Cancelled);
            if (a.isEnter()) return finish(CommandResult::Ended);
            if (a.isKeyword(L"Width") || a.isKeyword(L"Halfwidth")) {
                if (!askWidths(a.isKeyword(L"Halfwidth"))) return finish(CommandResult::Cancelled);
                continue;
            }
            if (a.isKeyword(L"Undo")) {
                // The start point is never removed, so the vector stays non-empty however often
                // Undo is given.
                if (m_vertices.size() > 1) m_vertices.pop_back();
                // The vertex that is now last has no segment leaving it, so the bulge of the
                // removed one is cleared.
                m_vertices.back().bulge = 0.0;
                continue;
            }
            if (a.isKeyword(L"Arc")) { arcMode = true; continue; }
            if (a.isKeyword(L"Line")) { arcMode = false; continue; }
            if (!arcMode && a.isKeyword(L"Close")) {
                m_closed = true;
                // The closing segment leaves the last vertex and ends at the first, so it needs
                // data but no further vertex.
                setSegment(0.0);
                return finish(CommandResult::Ended);
            }
            if (arcMode && a.isKeyword(L"CLose")) {
                const double bulge = planegeom::bulgeFromStartTangent(flat(last), tangent(), flat(m_vertices.front().point));
                // Checked before m_closed is set: a refused closing arc leaves the polyline open
                // and the loop asks again.
                if (!reachable(last, bulge)) continue;
                m_closed = true;
                setSegment(bulge);
                return finish(CommandResult::Ended);
            }
            if (a.isKeyword(L"Length")) {
                CommandAnswer l = m_ctx.number(L"Specify length of line: ");
                if (l.isCancel()) return finish(CommandResult::Cancelled);
                if (l.kind != CommandAnswer::Kind::Number) continue;
                const AcGeVector2d t = tangent();
                // The length runs along the tangent at the last vertex. With only the start point
                // (3,4), the tangent is (1,0) and a length of 5 gives (8,4); z stays that of the
                // last vertex.
                addVertex(last + AcGeVector3d(t.x, t.y, 0) * l.number, 0.0);
                continue;
            }
            if (a.kind == CommandAnswer::Kind::Point) {
                addVertex(a.point, arcMode ? planegeom::bulgeFromStartTangent(flat(last), tangent(), flat(a.point)) : 0.0);
                continue;
            }
            if (!arcMode) continue;
            const CommandResult r = arcOption(a);
            // Ended from an arc option means only that the option is over, so the loop goes on;
            // any other result ends the command, with the segments so far kept.
            if (r != CommandResult::Ended) return finish(r);
        }
    }

private:
    // The direction in which the polyline leaves its last vertex.
    AcGeVector2d tangent() const {
        // With no segment yet there is no direction to continue, so the first arc or length starts
        // along the positive X axis.
        if (m_vertices.size() < 2) return AcGeVector2d(1, 0);
        const Vertex& a = m_vertices[m_vertices.size() - 2];
        const Vertex& b = m_vertices.back();
        return planegeom::endTangent(flat(a.point), flat(b.point), a.bulge);
    }

    // Whether a segment to the point with the bulge can be drawn: points so far apart that
    // their distance overflows give a point or bulge that is not finite; the user is told.
    bool reachable(const AcGePoint3d& to, double bulge) {
        if (isFinitePoint(to) && std::isfinite(bulge)) return true;
        m_ctx.error(L"\nInvalid segment: its points are too far apart.");
        return false;
    }

    // Sets the segment that leaves the last vertex and adds the vertex it ends at.
    void addVertex(const AcGePoint3d& to, double bulge) {
        if (!reachable(to, bulge)) return;
        // Must come before the push, because setSegment writes to the last vertex, which has to be
        // the start of the segment.
        setSegment(bulge);
        m_vertices.push_back({to});
        // After a segment that widens from 2 to 5, the next ones run from 5 to 5 until new widths
        // are given.
        m_startWidth = m_endWidth;
    }

    void setSegment(double bulge) {
        Vertex& from = m_vertices.back();
        from.bulge = bulge;
        from.startWidth = m_startWidth;
        from.endWidth = m_endWidth;
    }

    // Widths are held in full and divided by the factor only for display: a half-width of 2 is
    // stored as 4 and offered again as 2. Returns false on cancel.
    bool askWidths(bool half) {
        const wchar_t* what = half ? L"half-width" : L"width";
        const double factor = half ? 2.0 : 1.0;
        CommandAnswer s = m_ctx.number(std::wstring(L"Specify starting ") + what + L" <" +
                                       distanceText(m_startWidth / factor) + L">: ");
        if (s.isCancel()) return false;
        if (s.kind == CommandAnswer::Kind::Number) m_startWidth = s.number * factor;
        CommandAnswer e = m_ctx.number(std::wstring(L"Specify ending ") + what + L" <" +
                                       distanceText(m_startWidth / factor) + L">: ");
        if (e.isCancel()) return false;
        // Enter takes the start width just given, so one number followed by Enter makes a segment
        // of even width.
        m_endWidth = e.kind == CommandAnswer::Kind::Number ? e.number * factor : m_startWidth;
        hostSetVarReal(L"PLINEWID", m_endWidth);
        return true;
    }

    // Runs one option of arc mode and adds at most one vertex. Enter at a point or angle prompt
    // gives Ended without adding anything, which returns to the arc prompt.
    CommandResult arcOption(const CommandAnswer& a) {
        const AcGePoint3d last = m_vertices.back().point;
        if (a.isKeyword(L"CEnter")) {
            CommandAnswer c = m_ctx.point(L"Specify center point of arc: ", L"", &last);
            if (c.kind != CommandAnswer::Kind::Point) return c.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
            CommandAnswer e = m_ctx.point(L"Specify endpoint of arc or [Angle/Length]: ", L"Angle Length", &c.point);
            if (e.isCancel()) return CommandResult::Cancelled;
            const AcGeVector2d radial = flat(last) - flat(c.point);
            const double radius = std::hypot(radial.x, radial.y);
            double sweep = 0.0;
            if (e.kind == CommandAnswer::Kind::Point) {
                sweep = planegeom::signedAngle(radial, flat(e.point) - flat(c.point));
                // An end point is always reached counterclockwise: a turn of -90 degrees becomes
                // 270. A typed angle skips this and keeps its sign.
                if (sweep <= 0) sweep += 2 * M_PI;
            } else if (e.isKeyword(L"Angle")) {
                CommandAnswer an = m_ctx.angle(L"Specify included angle: ");
                if (an.kind != CommandAnswer::Kind::Number) return an.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
                sweep = an.number;
            } else {
                return CommandResult::Ended;
            }
            const double start = std::atan2(radial.y, radial.x);
            // The picked end point gives only a direction; the vertex is put on the circle through
            // the last point. With centre (0,0), last point (2,0) and a sweep of 90 degrees it is
            // (0,2).
            const AcGePoint3d end(c.point.x + radius * std::cos(start + sweep), c.point.y + radius * std::sin(start + sweep),
                                  last.z);
            addVertex(end, planegeom::bulgeOfSweep(sweep));
            return CommandResult::Ended;
        }
        if (a.isKeyword(L"Angle")) {
            CommandAnswer an = m_ctx.angle(L"Specify included angle: ");
            if (an.kind != CommandAnswer::Kind::Number) return an.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
            CommandAnswer e = m_ctx.point(L"Specify endpoint of arc or [CEnter/Radius]: ", L"CEnter Radius", &last);
            if (e.kind != CommandAnswer::Kind::Point) return e.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
            addVertex(e.point, planegeom::bulgeOfSweep(an.number));
            return CommandResult::Ended;
        }
        if (a.isKeyword(L"Second")) {
            CommandAnswer s = m_ctx.point(L"Specify second point on arc: ", L"", &last);
            if (s.kind != CommandAnswer::Kind::Point) return s.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
            CommandAnswer e = m_ctx.point(L"Specify end point of arc: ", L"", &s.point);
            if (e.kind != CommandAnswer::Kind::Point) return e.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
            addVertex(e.point, planegeom::bulgeThrough(flat(last), flat(s.point), flat(e.point)));
            return CommandResult::Ended;
        }
        m_ctx.error(L"\nThe " + a.text + L" option is not available here.");
        return CommandResult::Ended;
    }

    // Every way out of the loop passes here, so a cancel also keeps the segments already drawn.
    // With fewer than two vertices nothing is added to the drawing.
    CommandResult finish(CommandResult result) {
        if (m_vertices.size() < 2) return result;
        auto* pline = new AcDbPolyline(static_cast<unsigned>(m_vertices.size()));
        for (size_t i = 0; i < m_vertices.size(); ++i) {
            const Vertex& v = m_vertices[i];
            // The last vertex of an open polyline starts no segment, but after Undo it may still
            // hold the widths of the removed one, so zeros are written instead.
            const bool lastOpen = !m_closed && i + 1 == m_vertices.size();
            pline->addVertexAt(static_cast<unsigned>(i), flat(v.point), lastOpen ? 0.0 : v.bulge,
                               lastOpen ? 0.0 : v.startWidth, lastOpen ? 0.0 : v.endWidth);
        }
        // The vertices are stored in 2D, so the whole polyline lies at the height of its start
        // point and the z of later points is dropped.
        pline->setElevation(m_vertices.front().point.z);
        pline->setClosed(m_closed);
        if (appendToCurrentSpace(m_ctx.database(), pline).isNull()) return CommandResult::Failed;
        return result;
    }

    CommandContext& m_ctx;
    std::vector<Vertex> m_vertices;
    double m_startWidth = 0.0;
    double m_endWidth = 0.0;
    bool m_closed = false;
};

// A new builder for each call, so only PLINEWID carries over from one run to the next.
CommandResult runPline(CommandContext& ctx) { return PlineBuilder(ctx).run(); }

}  // namespace

HOST_BUILT_IN_COMMAND(L"PLINE", runPline);
