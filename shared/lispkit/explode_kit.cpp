// Exploding compound entities through the host's commands.
#include "lispkit/explode_kit.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/conversions.h"
#include "ads/lisp_function_table.h"
#include "ads/selection/selection_sets.h"
#include "base/tchar_runtime.h"
#include "db/entlist/entity_lists.h"
#include "ed/temp_graphics.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/plane_geometry_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/shape_points.h"

namespace {

// Takes compound entities apart by sending host commands and then gathering whatever appeared in
// the drawing after a remembered entity. The set routines walk a selection through ForEachEntity
// or a loop of their own, read each entity's group list and choose a branch by its type name.
// ExplodePass handles one sweep for the routines that repeat until nothing needs another pass,
// while ExplodeSelSetDeep calls itself on the pieces. The order is fixed: mark the last entity,
// run the command, collect the pieces, free the set. The drawing and the host's system variables
// are shared state, so changed variables are saved first and written back at the end.
constexpr double kPi = 3.14159265358979323846;
constexpr const ACHAR* kEnter = L"";

// Accepts both restype 0, as entity lists read from the drawing carry it, and RTDXF0, as lists
// built with acutBuildList do. The result is a copy, so it stays usable after the chain is
// released, and a null chain is tolerated.
std::wstring TypeOf(const resbuf* list) {
    for (; list; list = list->rbnext)
        if ((list->restype == 0 || list->restype == RTDXF0) && list->resval.rstring) return list->resval.rstring;
    return L"";
}

bool Is(const std::wstring& type, const ACHAR* wanted) { return _wcsicmp(type.c_str(), wanted) == 0; }

// The cast is there because the lookup takes a mutable chain; the result is const again, so
// callers of this helper can't write through it.
const resbuf* Group(const resbuf* list, int code) { return FindResbufByCode(const_cast<resbuf*>(list), code); }

// Reads the real member of the value without looking at its type, so ask only for codes that hold
// reals, such as 40 to 43 or 50.
double RealGroup(const resbuf* list, int code, double fallback) {
    const resbuf* item = Group(list, code);
    return item ? item->resval.rreal : fallback;
}

struct Scales {
    double x, y, z;
};

// A factor missing from the list counts as 1, which is the DXF default for a block reference.
Scales ScalesOf(const resbuf* list) {
    return {RealGroup(list, 41, 1.0), RealGroup(list, 42, 1.0), RealGroup(list, 43, 1.0)};
}

// Writes the scale factors (and, when given, the rotation) into the reference.
void SetScales(const ads_name entity, const Scales& s, std::optional<double> rotation = std::nullopt) {
    resbuf* list = acdbEntGet(entity);
    if (!list) return;
    const int codes[] = {41, 42, 43};
    const double values[] = {s.x, s.y, s.z};
    for (int k = 0; k < 3; ++k) {
        resbuf* item = FindResbufByCode(list, codes[k]);
        // A group the list lacks is appended, because acdbEntMod can only change what the list
        // contains.
        if (!item) {
            item = acutNewRb(codes[k]);
            AppendResbufs(list, item);
        }
        item->resval.rreal = values[k];
    }
    // The rotation is in radians, as group 50 is in entity lists. Without a value the reference
    // keeps its own angle.
    if (rotation) {
        resbuf* item = FindResbufByCode(list, 50);
        if (!item) {
            item = acutNewRb(50);
            AppendResbufs(list, item);
        }
        item->resval.rreal = *rotation;
    }
    acdbEntMod(list);
    acutRelRb(list);
}

int Explode(const ACHAR* command, const ads_name entity) {
    return acedCommandS(RTSTR, command, RTENAME, entity, RTNONE);
}

void EraseEntity(const ads_name entity) { acedCommandS(RTSTR, L"._erase", RTENAME, entity, RTSTR, kEnter, RTNONE); }

// Mirrors the pieces (erasing the sources) and makes the set hold the mirrored copies,
// so that later steps work on what the drawing now shows.
void Mirror(ads_name set, const ads_point from, const ads_point to) {
    // The mark has to be taken before the command runs, or the copies could not be told from older
    // entities.
    ads_name mark;
    MarkLastEntity(mark);
    // Each "non" switches running object snaps off for the one point that follows, so the axis
    // isn't pulled to nearby geometry. The final "y" agrees to delete the source objects.
    acedCommandS(RTSTR, L"_MIRROR", RTPICKS, set, RTSTR, kEnter, RTSTR, L"non", RT3DPOINT, from, RTSTR, L"non",
                 RT3DPOINT, to, RTSTR, L"y", RTNONE);
    // The old set names erased entities, so it is freed and refilled under the same name. That
    // lets calls be chained: with x and y both negative, the second mirror works on the copies
    // made by the first. The caller still frees the set once.
    acedSSFree(set);
    SelectEntitiesAfter(mark, set);
}

// Converts from world (0) to the current user coordinate system (1), because points passed to
// commands are read in the latter. The 0 before the result means a position, not a displacement.
// If the conversion fails, the point keeps its value.
void WorldToUser(ads_point p) {
    resbuf from, to;
    from.rbnext = to.rbnext = nullptr;
    from.restype = to.restype = RTSHORT;
    from.resval.rint = 0;
    to.resval.rint = 1;
    ads_point result;
    if (acedTrans(p, &from, &to, 0, result) == RTNORM) ads_point_set(result, p);
}

// Nothing is drawn unless all four corners are present. The closing "c" adds the fourth edge back
// to the first corner.
void DrawFaceOutline(const ACHAR* command, const resbuf* list) {
    const resbuf* p[4] = {Group(list, 10), Group(list, 11), Group(list, 12), Group(list, 13)};
    for (const resbuf* item : p)
        if (!item) return;
    acedCommandS(RTSTR, command, RTSTR, L"non", RT3DPOINT, p[0]->resval.rpoint, RTSTR, L"non", RT3DPOINT,
                 p[1]->resval.rpoint, RTSTR, L"non", RT3DPOINT, p[2]->resval.rpoint, RTSTR, L"non", RT3DPOINT,
                 p[3]->resval.rpoint, RTSTR, L"c", RTNONE);
}

// The list belongs to this loop and is released after the visit, so a visitor must not keep
// pointers into it. The first entity that can't be read ends the walk with 0, and the changes
// already made to earlier ones stay. The length is read once, before any visit.
template <class Visit>
int ForEachEntity(const ads_name set, Visit visit) {
    int32_t length = 0;
    if (acedSSLength(set, &length) != RTNORM) return 0;
    for (int32_t i = 0; i < length; ++i) {
        ads_name entity;
        if (acedSSName(set, i, entity) != RTNORM) return 0;
        resbuf* list = acdbEntGet(entity);
        if (!list) return 0;
        visit(entity, list);
        acutRelRb(list);
    }
    return 1;
}

// Lisp explodes only references with three equal factors and leaves MTEXT and dimensions whole.
// Primitives opens those too and takes references of any scale. InPlace does the same, but first
// evens out a z factor that differs from matching x and y factors.
enum class PassStyle { Lisp, Primitives, InPlace };

// One pass over the working set; true when something was exploded whose pieces may need
// further work.
bool ExplodePass(const ads_name working, PassStyle style) {
    bool repeat = false;
    const ACHAR* explode = style == PassStyle::Lisp ? L"explode" : L"_explode";
    int32_t length = 0;
    if (acedSSLength(working, &length) != RTNORM) return false;
    for (int32_t i = 0; i < length; ++i) {
        ads_name entity;
        if (acedSSName(working, i, entity) != RTNORM) continue;
        resbuf* list = acdbEntGet(entity);
        if (!list) continue;
        std::wstring type = TypeOf(list);
        if (Is(type, L"INSERT")) {
            Scales s = ScalesOf(list);
            if (style == PassStyle::Lisp) {
                // The comparison is exact and signed: (-1, -1, -1) passes, while (-1, 1, 1) is
                // left as a reference and doesn't ask for another pass.
                if (s.x == s.y && s.y == s.z) {
                    Explode(explode, entity);
                    repeat = true;
                }
            } else {
                // Only a differing z is corrected: (1, 1, 3) becomes (1, 1, 1), while (2, 1, 1)
                // fails the x and y test and goes to the command unchanged.
                if (style == PassStyle::InPlace && std::fabs(s.x - s.y) < 1e-4 && !(std::fabs(s.x - s.z) < 1e-4))
                    SetScales(entity, {s.x, s.y, s.x});
                Explode(explode, entity);
                repeat = true;
            }
        } else if (Is(type, L"LWPOLYLINE")) {
            // The polyline is read while drawing its replacement, so it can be erased only
            // afterwards. Lines and arcs need no further work, hence no repeat.
            PolylineToLinesArcs(entity);
            EraseEntity(entity);
        } else if (Is(type, L"POLYLINE")) {
            Explode(explode, entity);
        } else if (Is(type, L"HATCH")) {
            if (style == PassStyle::Lisp) {
                Explode(explode, entity);
            } else {
                const resbuf* pattern = Group(list, 2);
                // A solid fill is left alone and must not set repeat. The next working set would
                // contain it again, so a true here would keep the loop running without end.
                if (!pattern || !pattern->resval.rstring || !Is(pattern->resval.rstring, L"SOLID")) {
                    Explode(explode, entity);
                    repeat = true;
                }
            }
        } else if (Is(type, L"MTEXT") || Is(type, L"DIMENSION")) {
            if (style != PassStyle::Lisp) {
                Explode(explode, entity);
                repeat = true;
            }
        } else if (Is(type, L"3DFACE")) {
            DrawFaceOutline(style == PassStyle::Lisp ? L"LINE" : L"_LINE", list);
        }
        acutRelRb(list);
    }
    return repeat;
}

// Explodes the entity and its pieces until nothing more explodes; the last working set.
void ExplodeRepeatedly(const ads_name entity, PassStyle style, ads_name last) {
    ads_name mark, working;
    MarkLastEntity(mark);
    acedSSAdd(entity, nullptr, working);
    for (bool repeat = true; repeat;) {
        repeat = ExplodePass(working, style);
        acedSSFree(working);
        SelectEntitiesAfter(mark, working);
    }
    ads_name_set(working, last);
}

}  // namespace

// Draws with the current properties temporarily set to the polyline's own, then restores them.
// Each saved value is optional, so a variable that couldn't be read isn't written back.
int PolylineToLinesArcs(const ads_name polyline) {
    std::optional<short> osmode = lispkit::SysVarShort(L"OSMODE");
    // Running object snaps are turned off so that the drawn end points land exactly on the
    // computed coordinates.
    lispkit::SetSysVarShort(L"OSMODE", 0);
    resbuf* list = acdbEntGet(polyline);
    std::optional<std::wstring> linetype = lispkit::SysVarText(L"CELTYPE");
    std::optional<std::wstring> color = lispkit::SysVarText(L"CECOLOR");
    std::optional<std::wstring> layer = lispkit::SysVarText(L"CLAYER");
    if (list) {
        if (const resbuf* ownLayer = Group(list, 8)) SetCurrentLayer(ownLayer->resval.rstring);
        if (const resbuf* ownColor = Group(list, 62)) SetCurrentColor(ownColor->resval.rint);
        if (const resbuf* ownLinetype = Group(list, 6)) SetGroupLinetype(ownLinetype->resval.rstring);

        struct Vertex {
            lispkit::KitPoint point;
            double bulge = 0;
        };
        std::vector<Vertex> vertices;
        for (const resbuf* rb = list; rb; rb = rb->rbnext) {
            if (rb->restype != 10) continue;
            Vertex v;
            v.point = lispkit::KitPoint(rb->resval.rpoint);
            // A vertex's bulge follows its group 10, so the search stops at the next group 10 to
            // avoid taking a neighbour's value. Without a group 42 the segment is straight.
            for (const resbuf* after = rb->rbnext; after && after->restype != 10; after = after->rbnext)
                if (after->restype == 42) v.bulge = after->resval.rreal;
            vertices.push_back(v);
        }
        const resbuf* flags = Group(list, 70);
        // Bit 1 of group 70 means closed. Repeating the first vertex gives the loop below a
        // closing segment, whose shape comes from the last real vertex's bulge; the repeated
        // vertex's own bulge of 0 is never used.
        if (flags && (flags->resval.rint & 1) && !vertices.empty()) vertices.push_back({vertices.front().point, 0});
        // The coordinates have been copied into the vertices, so the list can go before any
        // drawing starts.
        acutRelRb(list);

        for (size_t i = 0; i + 1 < vertices.size(); ++i) {
            ads_point p = {vertices[i].point.p[0], vertices[i].point.p[1], 0};
            ads_point q = {vertices[i + 1].point.p[0], vertices[i + 1].point.p[1], 0};
            double bulge = vertices[i].bulge;
            // A bulge is the tangent of a quarter of the arc's angle, so values near 0 are treated
            // as straight lines and 1 is a half circle. Coincident ends give no line.
            if (std::fabs(bulge) < 1e-4) {
                if (!lispkit::Coincide(p, q)) CmdLine(p, q);
                continue;
            }
            ads_point centre, s, e;
            double a1 = 0, a2 = 0, r = 0;
            // The helper gets half the chord. For a chord of 10 and a bulge of 1 that is 5, which
            // is also the radius of the half circle.
            if (!ArcFromBulge(p, q, acutDistance(p, q) * 0.5, bulge, centre, a1, a2, r)) continue;
            acutPolar(centre, a1, r, s);
            acutPolar(centre, a2, r, e);
            CmdArc(s, centre, e);
        }
    }
    if (osmode) lispkit::SetSysVarShort(L"OSMODE", *osmode);
    if (linetype) lispkit::SetSysVarText(L"CELTYPE", *linetype);
    if (color) lispkit::SetSysVarText(L"CECOLOR", *color);
    if (layer) lispkit::SetSysVarText(L"CLAYER", *layer);
    return 1;
}

// Pieces of block references are fed back into this routine, so nested blocks open level by level.
// Pieces of polylines, dimensions, MTEXT and hatches are not followed. A reference whose factors
// differ in size, such as (2, 1, 1), matches neither scale test and stays.
int ExplodeSelSetDeep(const ads_name selectionSet) {
    return ForEachEntity(selectionSet, [](const ads_name entity, const resbuf* list) {
        std::wstring type = TypeOf(list);
        if (Is(type, L"LWPOLYLINE")) {
            PolylineToLinesArcs(entity);
            EraseEntity(entity);
        } else if (Is(type, L"POLYLINE") || Is(type, L"DIMENSION") || Is(type, L"MTEXT") || Is(type, L"HATCH")) {
            Explode(L"_EXPLODE", entity);
        } else if (Is(type, L"INSERT")) {
            Scales s = ScalesOf(list);
            ads_name mark, pieces;
            MarkLastEntity(mark);
            if (s.x == s.y && s.y == s.z) {
                Explode(L"_EXPLODE", entity);
                SelectEntitiesAfter(mark, pieces);
                ExplodeSelSetDeep(pieces);
                acedSSFree(pieces);
            } else if (std::fabs(s.x) == std::fabs(s.y) && std::fabs(s.y) == std::fabs(s.z)) {
                // Explode with positive scales, then mirror the pieces back about the
                // reference's own axes through its insertion point.
                ads_point insertion;
                ads_point_set(Group(list, 10)->resval.rpoint, insertion);
                double rotation = RealGroup(list, 50, 0.0);
                SetScales(entity, {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
                MarkLastEntity(mark);
                // This leaves only the current visit: the walk goes on with the next entity and
                // can still report 1.
                if (Explode(L"_EXPLODE", entity) != RTNORM) return;
                SelectEntitiesAfter(mark, pieces);
                ads_point p, alongY, alongX, alongZ = {insertion[0], insertion[1], insertion[2] + 1};
                ads_point_set(insertion, p);
                // The explode below the positive scales keeps the rotation, so the mirror axes
                // have to be turned by the same angle.
                acutPolar(insertion, rotation + kPi / 2, 1, alongY);
                acutPolar(insertion, rotation, 1, alongX);
                // The axis points are worked out in world coordinates first and converted
                // together; converting the base point earlier would mix two systems.
                for (double* point : {static_cast<double*>(p), static_cast<double*>(alongY),
                                      static_cast<double*>(alongX), static_cast<double*>(alongZ)})
                    WorldToUser(point);
                // A negative x factor is a reflection across the block's y axis, so x pairs with
                // alongY and y with alongX. The signs come from the scales read before SetScales.
                if (s.x < 0) Mirror(pieces, p, alongY);
                if (s.y < 0) Mirror(pieces, p, alongX);
                if (s.z < 0) Mirror(pieces, p, alongZ);
                ExplodeSelSetDeep(pieces);
                acedSSFree(pieces);
            }
        }
    });
}

// Works one level deep: references found among the pieces are not opened. Scale factors are
// compared within 1e-4, and a reference whose factors differ in size stays as it is.
int ExplodeSelSetMirrored(const ads_name selectionSet) {
    return ForEachEntity(selectionSet, [](const ads_name entity, const resbuf* list) {
        std::wstring type = TypeOf(list);
        if (Is(type, L"LWPOLYLINE")) {
            PolylineToLinesArcs(entity);
            EraseEntity(entity);
        } else if (Is(type, L"POLYLINE")) {
            Explode(L"_EXPLODE", entity);
        } else if (Is(type, L"INSERT")) {
            Scales s = ScalesOf(list);
            ads_name mark, pieces;
            MarkLastEntity(mark);
            if (std::fabs(s.x - s.y) < 1e-4 && std::fabs(s.x - s.z) < 1e-4) {
                Explode(L"_EXPLODE", entity);
                SelectEntitiesAfter(mark, pieces);
                acedSSFree(pieces);
            } else if (std::fabs(std::fabs(s.x) - std::fabs(s.y)) < 1e-4 &&
                       std::fabs(std::fabs(s.x) - std::fabs(s.z)) < 1e-4) {
                ads_point p, a, b, d;
                ads_point_set(Group(list, 10)->resval.rpoint, p);
                double rotation = RealGroup(list, 50, 0.0);
                // The axes use fixed angles of 90 and 0 degrees because the reference is exploded
                // with its rotation set to 0.
                acutPolar(p, kPi / 2, 1, a);
                acutPolar(p, 0, 1, b);
                d[0] = p[0];
                d[1] = p[1];
                d[2] = p[2] + 1;
                for (double* point : {static_cast<double*>(p), static_cast<double*>(a), static_cast<double*>(b),
                                      static_cast<double*>(d)})
                    WorldToUser(point);
                SetScales(entity, {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}, 0.0);
                Explode(L"_EXPLODE", entity);
                SelectEntitiesAfter(mark, pieces);
                if (s.x < 0) Mirror(pieces, p, a);
                if (s.y < 0) Mirror(pieces, p, b);
                if (s.z < 0) Mirror(pieces, p, d);
                // The turn must follow the mirroring, which used unrotated axes. The stored angle
                // is in radians and the command is given degrees, so pi/2 becomes 90.
                acedCommandS(RTSTR, L"_ROTATE", RTPICKS, pieces, RTSTR, kEnter, RTSTR, L"non", RT3DPOINT, p, RTREAL,
                             rotation * 180 / kPi, RTNONE);
                acedSSFree(pieces);
            }
        }
    });
}

// Without an entity name as first argument it returns before setting any result for LISP.
int ExplodeEntityLisp() {
    const resbuf* args = acedGetArgs();
    if (!args || args->restype != RTENAME) return RTNORM;
    ads_name last;
    ExplodeRepeatedly(args->resval.rlname, PassStyle::Lisp, last);
    acedRetName(last, RTPICKS);
    return RTNORM;
}

int ExplodeEntityToPrimitives(const ads_name entity, ads_name pieces) {
    std::optional<short> explmode = lispkit::SysVarShort(L"EXPLMODE");
    // EXPLMODE 1 lets the command explode references with unequal scale factors, which the
    // Primitives style doesn't filter out.
    lispkit::SetSysVarShort(L"EXPLMODE", 1);
    ads_name mark;
    MarkLastEntity(mark);
    ads_name last;
    ExplodeRepeatedly(entity, PassStyle::Primitives, last);
    // The working set is dropped and the pieces are collected afresh from this routine's own mark.
    // The caller owns that set.
    acedSSFree(last);
    SelectEntitiesAfter(mark, pieces);
    if (explmode) lispkit::SetSysVarShort(L"EXPLMODE", *explmode);
    return 1;
}

int ExplodeSelSetInPlace(const ads_name selectionSet) {
    std::optional<short> explmode = lispkit::SysVarShort(L"EXPLMODE");
    lispkit::SetSysVarShort(L"EXPLMODE", 1);
    int32_t length = 0;
    if (acedSSLength(selectionSet, &length) == RTNORM && length > 0) {
        const ads_point origin = {0, 0, 0};
        // The temporary point guarantees an entity to mark, even when nothing else follows the
        // selection, and everything made later comes after it.
        acedCommandS(RTSTR, L"POINT", RTSTR, L"non", RT3DPOINT, origin, RTNONE);
        ads_name mark;
        acdbEntLast(mark);
        for (int32_t i = 0; i < length; ++i) {
            ads_name entity, working;
            if (acedSSName(selectionSet, i, entity) != RTNORM) continue;
            acedSSAdd(entity, nullptr, working);
            for (bool repeat = true; repeat;) {
                repeat = ExplodePass(working, PassStyle::InPlace);
                acedSSFree(working);
                // The set is refilled only if another pass will run, so the last one is already
                // freed on leaving the loop. A refill also picks up pieces of entities handled
                // earlier in the selection.
                if (repeat) SelectEntitiesAfter(mark, working);
            }
        }
        acdbEntDel(mark);
    }
    if (explmode) lispkit::SetSysVarShort(L"EXPLMODE", *explmode);
    return 1;
}

// Works on a copy made in place, so the original isn't touched. MTEXT and dimension text count as
// well, since the explosion turns them into TEXT. If no piece is TEXT, the output parameters keep
// their values.
int GetTextMetricsInside(const ads_name entity, double& width, double& height, double& rotation, double& widthFactor,
                         ads_point start) {
    const ads_point origin = {0, 0, 0};
    acedCommandS(RTSTR, L"_COPY", RTENAME, entity, RTSTR, kEnter, RTSTR, L"non", RT3DPOINT, origin, RTSTR, L"non",
                 RT3DPOINT, origin, RTNONE);
    ads_name copy, pieces;
    if (acdbEntLast(copy) != RTNORM) return 0;
    ExplodeEntityToPrimitives(copy, pieces);
    int found = 0;
    int32_t length = 0;
    acedSSLength(pieces, &length);
    for (int32_t i = 0; i < length && !found; ++i) {
        ads_name piece;
        if (acedSSName(pieces, i, piece) != RTNORM) continue;
        resbuf* list = acdbEntGet(piece);
        if (!list || !Is(TypeOf(list), L"TEXT")) {
            if (list) acutRelRb(list);
            continue;
        }
        // Taken before the justification changes, because that change can move the group 10 point.
        ads_point_set(Group(list, 10)->resval.rpoint, start);
        // With right justification (72 = 2) groups 10 and 11 lie at the two ends of the baseline,
        // so their distance is the text width. The list must be read again after the update to get
        // the points the host computed.
        if (resbuf* alignment = FindResbufByCode(list, 72))
            alignment->resval.rint = 2;
        else
            AppendResbufs(list, acutBuildList(72, 2, 0));
        acdbEntMod(list);
        acutRelRb(list);
        acedRedraw(piece, 3);
        list = acdbEntGet(piece);
        if (!list) continue;
        const resbuf* p10 = Group(list, 10);
        const resbuf* p11 = Group(list, 11);
        width = p10 && p11 ? acutDistance(p10->resval.rpoint, p11->resval.rpoint) : 0.0;
        height = RealGroup(list, 40, 0.0);
        rotation = RealGroup(list, 50, 0.0);
        widthFactor = 1.0;
        if (const resbuf* style = Group(list, 7)) {
            if (resbuf* record = acdbTblSearch(L"style", style->resval.rstring, 0)) {
                widthFactor = RealGroup(record, 41, 1.0);
                acutRelRb(record);
            }
        }
        acutRelRb(list);
        found = 1;
    }
    EraseSelSet(pieces);
    return found;
}
