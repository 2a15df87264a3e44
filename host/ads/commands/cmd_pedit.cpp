// PEDIT: edits a lightweight polyline (a line or arc picked is turned into one on "Y"):
// Close, Open, Join (the selected objects that continue it), Width (one width for all
// segments), Fit (a fit curve of two arcs per segment through the vertices), Decurve
// (straight segments), until Enter. Multiple
// edits a selection (its lines and arcs turned into polylines on "Y") with Close, Open,
// Width, Fit, Decurve and Join (polylines meeting within a fuzz distance chained into
// one, closed when its ends meet).
#include <cmath>
#include <vector>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_edits.h"
#include "ads/commands/command_registry.h"
#include "ads/commands/finite_numbers.h"
#include "ads/commands/plane_geometry.h"
#include "ads/commands/polyline_join.h"
#include "db/db_entity.h"
#include "db/entities/arc.h"
#include "db/entities/line.h"
#include "db/entities/polyline.h"
#include "db/tables/block_table_record.h"
#include "ads/commands/command_selection.h"
#include "rx/rx_class.h"

namespace {

// A polyline with the geometry and properties of a line or an arc, put in its place.
AcDbObjectId polylineFrom(AcDbDatabase* db, AcDbObjectId id) {
    // The source is opened for write because it is erased further down. A null id comes back for
    // an object that is neither a line nor an arc, and that object stays as it was, so callers may
    // pass whatever was selected.
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId();
    auto* pline = new AcDbPolyline();
    if (auto* line = AcDbLine::cast(entity)) {
        const AcGePoint3d a = line->startPoint(), b = line->endPoint();
        pline->addVertexAt(0, AcGePoint2d(a.x, a.y));
        pline->addVertexAt(1, AcGePoint2d(b.x, b.y));
        pline->setElevation(a.z);
    } else if (auto* arc = AcDbArc::cast(entity)) {
        const AcGePoint3d c = arc->center();
        const double r = arc->radius();
        // An arc may run across angle zero, where its end angle is the smaller one: from 3π/2 to
        // π/2 the difference is -π, and one added turn makes the sweep π. Equal angles become a
        // full turn.
        double sweep = arc->endAngle() - arc->startAngle();
        while (sweep <= 0) sweep += 2 * M_PI;
        // A bulge belongs to the vertex its segment leaves, so the first vertex carries the arc
        // and the second is added without one.
        pline->addVertexAt(0, AcGePoint2d(c.x + r * std::cos(arc->startAngle()), c.y + r * std::sin(arc->startAngle())),
                           planegeom::bulgeOfSweep(sweep));
        pline->addVertexAt(1, AcGePoint2d(c.x + r * std::cos(arc->endAngle()), c.y + r * std::sin(arc->endAngle())));
        pline->setElevation(c.z);
    } else {
        // The polyline is not in the database yet, so nothing else would free it; the source still
        // has to be closed.
        delete pline;
        entity->close();
        return AcDbObjectId();
    }
    // An arc reaching past the range of reals (a far centre and a large radius) has ends
    // the drawing file could not hold: it stays.
    if (!filesOnlyFiniteNumbers(pline)) {
        delete pline;
        entity->close();
        return AcDbObjectId();
    }
    pline->setPropertiesFrom(entity);
    // The owner is read while the source is open, since the pointer must not be used after
    // close(). It is the block the source was in, which need not be the current space.
    const AcDbObjectId owner = entity->ownerId();
    entity->erase();
    entity->close();
    AcDbBlockTableRecord* space = nullptr;
    AcDbObjectId newId;
    if (acdbOpenObject(space, owner, AcDb::kForWrite) == Acad::eOk) {
        // Once appended, the polyline belongs to the database: from here it is closed, not
        // deleted.
        space->appendAcDbEntity(newId, pline);
        pline->close();
        space->close();
    } else {
        delete pline;
    }
    return newId;
}

// The class is read from the id, without opening the object. An id that has no class gives false
// before the class is used.
bool isPolyline(AcDbObjectId id) { return id.objectClass() && id.objectClass()->isDerivedFrom(AcDbPolyline::desc()); }

// Opens the polyline for write and hands it to edit. An edit that would give a number the
// drawing file cannot hold (a fit curve through far vertices overflows) is taken back:
// false.
template <class F>
bool editPolyline(AcDbObjectId id, F edit) {
    AcDbPolyline* pline = nullptr;
    // An object that cannot be opened also gives true, so false means just one thing: an edit was
    // made and taken back. In that case edit is not called, and whatever it would have set in the
    // caller keeps its starting value.
    if (acdbOpenObject(pline, id, AcDb::kForWrite) != Acad::eOk) return true;
    edit(pline);
    if (!filesOnlyFiniteNumbers(pline)) {
        // cancel() drops the changes made since the object was opened and closes it, so close()
        // must not follow.
        pline->cancel();
        return false;
    }
    pline->close();
    return true;
}

// Edits each polyline; the user is told of those left as they were.
template <class F>
void editPolylines(CommandContext& ctx, const std::vector<AcDbObjectId>& ids, F edit) {
    size_t left = 0;
    for (AcDbObjectId id : ids)
        if (!editPolyline(id, edit)) ++left;
    if (left > 0) ctx.error(leftAsTheyWereMessage(left));
}

void fit(AcDbPolyline* pline) {
    // Just the positions are gathered, so bulges already there play no part in the new curve. They
    // are copied out first because reset() below discards the vertices.
    std::vector<AcGePoint2d> points;
    for (unsigned i = 0; i < pline->numVerts(); ++i) {
        AcGePoint2d p;
        pline->getPointAt(i, p);
        points.push_back(p);
    }
    double width = 0.0;
    // Widths go with the old vertices, so a common width is read before the reset and set again at
    // the end. When segments differ in width there is no single value to bring back.
    const bool constant = pline->getConstantWidth(width) == Acad::eOk;
    const auto curve = planegeom::fitCurve(points, pline->isClosed());
    pline->reset(Adesk::kFalse, 0);
    for (size_t i = 0; i < curve.size(); ++i)
        pline->addVertexAt(static_cast<unsigned>(i), curve[i].point, curve[i].bulge);
    if (constant) pline->setConstantWidth(width);
}

planegeom::Chain chainOf(AcDbObjectId id) {
    // Copies points, bulges and the closed state into plain values, so that join() can work out
    // the chains with no polyline open. editPolyline() serves as a reader here. A polyline that
    // cannot be opened gives an empty chain, which still holds its place in the list join()
    // builds.
    planegeom::Chain chain;
    editPolyline(id, [&](AcDbPolyline* p) {
        for (unsigned i = 0; i < p->numVerts(); ++i) {
            planegeom::Vertex v;
            p->getPointAt(i, v.point);
            p->getBulgeAt(i, v.bulge);
            chain.vertices.push_back(v);
        }
        chain.closed = p->isClosed();
    });
    return chain;
}

// Joins the polylines; the first of each joined group takes the geometry, the others are
// erased. The number of polylines joined into others.
int join(std::vector<AcDbObjectId>& ids, double fuzz) {
    std::vector<planegeom::Chain> chains;
    // chains[i] comes from ids[i], and the members of a joined chain are used below as indexes
    // into ids, so neither list may be reordered or thinned out in between.
    for (AcDbObjectId id : ids) chains.push_back(chainOf(id));
    int joined = 0;
    std::vector<AcDbObjectId> kept;
    for (const planegeom::Chain& chain : planegeom::joinChains(chains, fuzz)) {
        // With ids A, B, C and joined chains of members {0, 2} and {1}, A takes the new geometry,
        // C is erased, B is not touched, ids becomes A, B and the result is 1.
        const AcDbObjectId first = ids[chain.members.front()];
        kept.push_back(first);
        if (chain.members.size() < 2) continue;
        editPolyline(first, [&](AcDbPolyline* p) {
            // The chain holds the complete joined geometry, this polyline's own part included, so
            // the old vertices have to go before the new ones are added.
            p->reset(Adesk::kFalse, 0);
            for (size_t i = 0; i < chain.vertices.size(); ++i)
                p->addVertexAt(static_cast<unsigned>(i), chain.vertices[i].point, chain.vertices[i].bulge);
            p->setClosed(chain.closed);
        });
        for (size_t k = 1; k < chain.members.size(); ++k) {
            AcDbEntity* other = nullptr;
            if (acdbOpenObject(other, ids[chain.members[k]], AcDb::kForWrite) != Acad::eOk) continue;
            other->erase();
            other->close();
            ++joined;
        }
    }
    // The caller's list is replaced, so that options applied after a join reach the surviving
    // polylines and not the erased ones.
    ids = kept;
    return joined;
}

CommandResult runMultiple(CommandContext& ctx) {
    AcDbDatabase* db = ctx.database();
    auto selection = ctx.selectObjects();
    if (!selection) return CommandResult::Cancelled;
    std::vector<AcDbObjectId> ids, others;
    // Both lists keep the selection order; others takes whatever is not a polyline, convertible or
    // not.
    for (AcDbObjectId id : *selection) (isPolyline(id) ? ids : others).push_back(id);
    bool convertible = false;
    for (AcDbObjectId id : others)
        convertible = convertible || (id.objectClass() && (id.objectClass()->isDerivedFrom(AcDbLine::desc()) ||
                                                           id.objectClass()->isDerivedFrom(AcDbArc::desc())));
    // The question is asked just when a line or an arc is there to convert. On "Y" the whole of
    // others is tried, and the null id polylineFrom() returns for other kinds keeps them out of
    // ids.
    if (convertible) {
        auto turn = ctx.yesNo(L"Convert Lines, Arcs and Splines to polylines [Yes/No]? <Y> ", true);
        if (!turn) return CommandResult::Cancelled;
        if (*turn)
            for (AcDbObjectId id : others)
                if (AcDbObjectId made = polylineFrom(db, id); !made.isNull()) ids.push_back(made);
    }
    // Reached with nothing to edit when no polyline was selected and the conversion was declined
    // or gave none.
    if (ids.empty()) return CommandResult::Ended;
    for (;;) {
        CommandAnswer a = ctx.keyword(L"Enter an option [Close/Open/Join/Width/Fit/Spline/Decurve/Ltype gen/Reverse/Undo]: ",
                                      L"Close Open Join Width Fit Spline Decurve Ltype Reverse Undo");
        if (a.isCancel()) return CommandResult::Cancelled;
        if (a.isEnter()) return CommandResult::Ended;
        if (a.isKeyword(L"Close") || a.isKeyword(L"Open")) {
            // Both options share a branch and set one state for the whole list, so a mix of open
            // and closed polylines comes out uniform.
            const bool close = a.isKeyword(L"Close");
            for (AcDbObjectId id : ids) editPolyline(id, [&](AcDbPolyline* p) { p->setClosed(close); });
        } else if (a.isKeyword(L"Fit")) {
            editPolylines(ctx, ids, fit);
        } else if (a.isKeyword(L"Decurve")) {
            for (AcDbObjectId id : ids)
                editPolyline(id, [](AcDbPolyline* p) {
                    for (unsigned i = 0; i < p->numVerts(); ++i) p->setBulgeAt(i, 0.0);
                });
        } else if (a.isKeyword(L"Width")) {
            CommandAnswer w = ctx.number(L"Specify new width for all segments: ");
            if (w.isCancel()) return CommandResult::Cancelled;
            // Enter gives no number and leaves the widths alone.
            if (w.kind == CommandAnswer::Kind::Number)
                for (AcDbObjectId id : ids) editPolyline(id, [&](AcDbPolyline* p) { p->setConstantWidth(w.number); });
        } else if (a.isKeyword(L"Join")) {
            CommandAnswer f = ctx.number(L"Enter fuzz distance or [Jointype] <0.0000>: ");
            if (f.isCancel()) return CommandResult::Cancelled;
            // Enter, zero and negative numbers all mean no fuzz: 0.25 is used as given, -0.25
            // becomes 0.0.
            const double fuzz = f.kind == CommandAnswer::Kind::Number && f.number > 0 ? f.number : 0.0;
            ctx.message(L"\n" + std::to_wstring(join(ids, fuzz)) + L" segments added to polyline");
        } else {
            // Keywords that are accepted but have no branch above, such as Spline, end here, and
            // the loop asks again.
            ctx.error(L"\nThe " + a.text + L" option is not available here.");
        }
    }
}

// Settles on one polyline, converting a picked line or arc if the user agrees, then applies
// options to it until Enter or a cancel. Each option opens and closes the polyline for itself, so
// it is not held open while the user is being asked.
CommandResult runPedit(CommandContext& ctx) {
    AcDbDatabase* db = ctx.database();
    CommandAnswer pick = ctx.ask(L"Select polyline or [Multiple]: ", kAcceptEntity | kAcceptPoint, L"Multiple");
    if (pick.isCancel()) return CommandResult::Cancelled;
    if (pick.isKeyword(L"Multiple")) return runMultiple(ctx);
    AcDbObjectId id = pick.entity;
    if (pick.kind == CommandAnswer::Kind::Point) id = pickEntityAt(db, pick.point);
    // A pick that finds nothing ends the command quietly; it is not treated as a failure.
    if (pick.isEnter() || id.isNull()) return CommandResult::Ended;
    if (!isPolyline(id)) {
        ctx.message(L"\nObject selected is not a polyline");
        auto turn = ctx.yesNo(L"Do you want to turn it into one? <Y> ", true);
        if (!turn) return CommandResult::Cancelled;
        if (!*turn) return CommandResult::Ended;
        // The picked object is erased by the conversion, so id must change to the new polyline
        // before the loop uses it.
        id = polylineFrom(db, id);
        if (id.isNull()) {
            ctx.error(L"\nObject selected cannot be turned into a polyline.");
            return CommandResult::Failed;
        }
    }
    for (;;) {
        bool closed = false;
        // Read again on each pass, because Close, Open and Join can change the state that decides
        // which prompt is shown.
        editPolyline(id, [&](AcDbPolyline* p) { closed = p->isClosed(); });
        CommandAnswer a = ctx.keyword(
            closed ? L"Enter an option [Open/Join/Width/Edit vertex/Fit/Spline/Decurve/Ltype gen/Reverse/Undo]: "
                   : L"Enter an option [Close/Join/Width/Edit vertex/Fit/Spline/Decurve/Ltype gen/Reverse/Undo]: ",
            L"Close Open Join Width Edit Fit Spline Decurve Ltype Reverse Undo");
        if (a.isCancel()) return CommandResult::Cancelled;
        if (a.isEnter()) return CommandResult::Ended;
        if (a.isKeyword(L"Close") || a.isKeyword(L"Open")) {
            const bool close = a.isKeyword(L"Close");
            editPolyline(id, [&](AcDbPolyline* p) { p->setClosed(close); });
        } else if (a.isKeyword(L"Join")) {
            // The objects whose ends meet the polyline's are chained into it; lines and arcs
            // among them are made polylines first.
            auto others = ctx.selectObjects();
            if (!others) return CommandResult::Cancelled;
            // The loop goes on with id after the join, so id has to be the member that survives:
            // join() keeps the first member of a chain and erases the others.
            std::vector<AcDbObjectId> ids{id};
            for (AcDbObjectId other : *others) {
                // The selection may include the polyline being edited; listed twice, it could be
                // chained to itself and then erased.
                if (other == id) continue;
                if (isPolyline(other)) ids.push_back(other);
                else if (AcDbObjectId made = polylineFrom(db, other); !made.isNull()) ids.push_back(made);
            }
            const int joined = join(ids, 0.0);
            ctx.message(L"\n" + std::to_wstring(joined) + L" segments added to polyline");
        } else if (a.isKeyword(L"Fit")) {
            // Goes through editPolylines(), even for a single polyline, so that the user is told
            // when the curve overflows and the edit is taken back.
            editPolylines(ctx, {id}, fit);
        } else if (a.isKeyword(L"Decurve")) {
            editPolyline(id, [](AcDbPolyline* p) {
                for (unsigned i = 0; i < p->numVerts(); ++i) p->setBulgeAt(i, 0.0);
            });
        } else if (a.isKeyword(L"Width")) {
            CommandAnswer w = ctx.number(L"Specify new width for all segments: ");
            if (w.isCancel()) return CommandResult::Cancelled;
            if (w.kind == CommandAnswer::Kind::Number) editPolyline(id, [&](AcDbPolyline* p) { p->setConstantWidth(w.number); });
        } else if (a.isKeyword(L"Reverse")) {
            editPolyline(id, [](AcDbPolyline* p) {
                const unsigned n = p->numVerts();
                // Points and bulges are copied out first, since the loop below overwrites vertices
                // it would still have to read.
                std::vector<AcGePoint2d> pts(n);
                std::vector<double> bulges(n);
                for (unsigned i = 0; i < n; ++i) {
                    p->getPointAt(i, pts[i]);
                    p->getBulgeAt(i, bulges[i]);
                }
                const bool closed = p->isClosed();
                for (unsigned i = 0; i < n; ++i) {
                    p->setPointAt(i, pts[n - 1 - i]);
                    // The segment leaving the new vertex i is the old segment arriving there.
                    const unsigned old = closed ? (2 * n - 2 - i) % n : n - 2 - i;
                    // Travelling a segment the other way turns its arc to the other side, hence
                    // the minus. With 4 vertices, new vertex 0 takes old bulge 2 whether open or
                    // closed; new vertex 3 takes old bulge 3 when closed. When open, the last
                    // vertex starts no segment and gets 0.0: its old index has wrapped below zero
                    // and must not be read.
                    p->setBulgeAt(i, (i + 1 < n || closed) ? -bulges[old] : 0.0);
                }
            });
        } else {
            ctx.error(L"\nThe " + a.text + L" option is not available here.");
        }
    }
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"PEDIT", runPedit);
