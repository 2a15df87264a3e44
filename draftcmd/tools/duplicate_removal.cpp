// Duplicate removal.
#include "draftcmd/tools/duplicate_removal.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "ads/lisp_function_table.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/resbuf_chain.h"
#include "lispkit/selection_sets_kit.h"

namespace {

// Finds redundant points, lines, circles and arcs and erases them. The commands read entities into
// Member records, copy the coordinates into plain structs, and let two functions that know nothing
// of the drawing decide by index what goes. A parallel list of Member pointers turns each index
// back into an entity, so both lists must grow together. CFX works on the whole drawing; dec runs
// it first and then treats the circles and arcs the user picks.
constexpr double kPi = 3.14159265358979323846;
constexpr double kPointTolerance = 1e-4, kDirectionTolerance = 1e-5;

std::wstring TypeOf(const resbuf* list) {
    const resbuf* rb = FindResbuf(const_cast<resbuf*>(list), 0);
    return rb && rb->resval.rstring ? rb->resval.rstring : L"";
}

// Owns the entity's data list, which Release must free once; the copies and pointers elsewhere
// only borrow it.
struct Member {
    ads_name name;
    resbuf* list;
};

// Names are copied out, so the caller may free the set at once. Entities whose data cannot be read
// are left out.
std::vector<Member> Members(const ads_name set) {
    std::vector<Member> members;
    long length = 0;
    acedSSLength(set, &length);
    for (long i = 0; i < length; ++i) {
        Member m{{0, 0}, nullptr};
        acedSSName(set, i, m.name);
        m.list = acdbEntGet(m.name);
        if (m.list) members.push_back(m);
    }
    return members;
}

void Release(std::vector<Member>& members) {
    for (Member& m : members) acutRelRb(m.list);
}

// Gathers the entities in a temporary set so that one call erases them all; with nothing to erase,
// no set is made.
void EraseNamed(const std::vector<const Member*>& members) {
    if (members.empty()) return;
    ads_name set;
    acedSSAdd(nullptr, nullptr, set);
    for (const Member* m : members) acedSSAdd(m->name, set, set);
    EraseSelSet(set);
    acedSSFree(set);
}

bool Near(double a, double b, double tolerance) { return std::fabs(a - b) < tolerance; }

bool SameCentre(const PlainArc& a, const PlainArc& b) {
    return Near(a.x, b.x, kPointTolerance) && Near(a.y, b.y, kPointTolerance);
}

}  // namespace

// Returns each index at most once, because the erased flags take a line out of later comparisons.
// Lines need only overlap in part or touch end to end: of 0 to 10 and 8 to 12 on the same carrier,
// the second goes.
std::vector<size_t> ShorterOverlappingLines(const std::vector<PlainLine>& lines) {
    // The carrier of a line: its direction folded into [0, pi) and its signed distance
    // from the origin, rounded to the tolerances; neighbouring cells are searched too.
    struct Carrier {
        double angle, offset, from, to, length;
    };
    std::vector<Carrier> carriers;
    std::map<std::pair<long long, long long>, std::vector<size_t>> cells;
    for (size_t i = 0; i < lines.size(); ++i) {
        const PlainLine& l = lines[i];
        const double dx = l.x2 - l.x1, dy = l.y2 - l.y1, length = std::hypot(dx, dy);
        double angle = std::atan2(dy, dx);
        // Folding makes the drawing direction irrelevant. A line from (10, 0) to (0, 0) has angle
        // pi and becomes 0, like its reverse; angles just under pi also wrap to about 0, so nearly
        // horizontal lines stay comparable.
        if (angle < 0) angle += kPi;
        if (angle >= kPi - kDirectionTolerance) angle -= kPi;
        const double ux = std::cos(angle), uy = std::sin(angle);
        const double offset = l.x1 * -uy + l.y1 * ux;
        // Positions of both ends along the carrier. The line from (0, 5) to (10, 5) has offset 5
        // and runs from 0 to 10.
        const double a = l.x1 * ux + l.y1 * uy, b = l.x2 * ux + l.y2 * uy;
        carriers.push_back({angle, offset, std::min(a, b), std::max(a, b), length});
        // Cells are ten tolerances wide, so two lines within tolerance fall into the same or
        // adjoining cells, and a search of one cell each way is enough.
        cells[{std::llround(angle / (10 * kDirectionTolerance)), std::llround(offset / (10 * kPointTolerance))}].push_back(i);
    }
    std::vector<bool> erased(lines.size(), false);
    std::vector<size_t> out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (erased[i]) continue;
        const Carrier& ci = carriers[i];
        const long long ka = std::llround(ci.angle / (10 * kDirectionTolerance));
        const long long ko = std::llround(ci.offset / (10 * kPointTolerance));
        for (long long da = -1; da <= 1 && !erased[i]; ++da)
            for (long long dof = -1; dof <= 1 && !erased[i]; ++dof) {
                const auto cell = cells.find({ka + da, ko + dof});
                if (cell == cells.end()) continue;
                for (size_t j : cell->second) {
                    // Pairs with a smaller index were handled when that line had its turn.
                    if (j <= i || erased[j]) continue;
                    const Carrier& cj = carriers[j];
                    // Sharing a cell is only a rough match; the exact tolerances decide here.
                    if (!Near(ci.angle, cj.angle, kDirectionTolerance) || !Near(ci.offset, cj.offset, kPointTolerance))
                        continue;
                    if (cj.from > ci.to + kPointTolerance || ci.from > cj.to + kPointTolerance) continue;
                    // Of two equally long lines the later one goes.
                    const size_t shorter = cj.length <= ci.length ? j : i;
                    erased[shorter] = true;
                    out.push_back(shorter);
                    // Once line i itself is gone it must not remove others; the conditions of both
                    // outer loops stop the search too.
                    if (shorter == i) break;
                }
            }
    }
    return out;
}

// The order matters: duplicate circles go first, then arcs inside other arcs, and the remaining
// arcs are tested against the remaining circles. An arc index lands in only one of the two arc
// lists.
DuplicateFinds FindDuplicates(const std::vector<PlainArc>& circles, const std::vector<PlainArc>& arcs) {
    DuplicateFinds finds;
    std::vector<bool> circleGone(circles.size(), false), arcGone(arcs.size(), false);
    for (size_t i = 0; i < circles.size(); ++i) {
        if (circleGone[i]) continue;
        for (size_t j = i + 1; j < circles.size(); ++j)
            if (!circleGone[j] && Near(circles[i].radius, circles[j].radius, 1e-5) && SameCentre(circles[i], circles[j])) {
                circleGone[j] = true;
                finds.circles.push_back(j);
            }
    }
    for (size_t i = 0; i < arcs.size(); ++i) {
        // Starts at 0 because containment works one way: a later, longer arc can swallow an
        // earlier one.
        for (size_t j = 0; j < arcs.size() && !arcGone[i]; ++j) {
            if (i == j || arcGone[j]) continue;
            const PlainArc &a = arcs[i], &b = arcs[j];
            if (!Near(a.radius, b.radius, 1e-4) || !SameCentre(a, b)) continue;
            const bool jInI = a.start <= b.start && b.end <= a.end;
            const bool iInJ = b.start <= a.start && a.end <= b.end;
            // Of two equal arcs the later goes.
            if (jInI && (!iInJ || j > i)) {
                arcGone[j] = true;
                finds.arcsInArcs.push_back(j);
            }
        }
    }
    for (size_t j = 0; j < arcs.size(); ++j) {
        if (arcGone[j]) continue;
        // The arc's angles do not matter here, since a full circle covers any arc of the same
        // centre and radius.
        for (size_t i = 0; i < circles.size(); ++i)
            if (!circleGone[i] && Near(arcs[j].radius, circles[i].radius, 1e-5) && SameCentre(arcs[j], circles[i])) {
                arcGone[j] = true;
                finds.arcsOnCircles.push_back(j);
                break;
            }
    }
    return finds;
}

int CFX() {
    ads_name all;
    if (acedSSGet(L"X", nullptr, nullptr, nullptr, all) != RTNORM) return 0;
    // The pointers below refer into this vector, so it must not grow or shrink until the erasing
    // is done.
    std::vector<Member> members = Members(all);
    acedSSFree(all);
    std::vector<const Member*> points, lineMembers, gone;
    std::vector<PlainLine> lines;
    for (const Member& m : members) {
        const std::wstring type = TypeOf(m.list);
        if (type == L"POINT") {
            points.push_back(&m);
        } else if (type == L"LINE") {
            const resbuf* s = FindResbuf(m.list, 10);
            const resbuf* e = FindResbuf(m.list, 11);
            // Skipped before either list grows, which keeps lines and lineMembers in step.
            if (!s || !e) continue;
            lines.push_back({s->resval.rpoint[0], s->resval.rpoint[1], e->resval.rpoint[0], e->resval.rpoint[1]});
            lineMembers.push_back(&m);
        }
    }
    // Every point goes, not just repeated ones.
    gone = points;
    for (size_t i : ShorterOverlappingLines(lines)) gone.push_back(lineMembers[i]);
    EraseNamed(gone);
    Release(members);
    return 0;
}

int dec() {
    resbuf* call = acutBuildList(RTSTR, L"c:CFX", 0);
    resbuf* answer = nullptr;
    // CFX is called by its Lisp name and finishes before the user is asked to pick, so its
    // erasures stand even if the selection is then cancelled.
    acedInvoke(call, &answer);
    acutRelRb(call);
    acutRelRb(answer);
    ads_name picked;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, picked) != RTNORM) return RTNORM;
    std::vector<Member> members = Members(picked);
    acedSSFree(picked);
    std::vector<const Member*> circleMembers, arcMembers;
    std::vector<PlainArc> circles, arcs;
    for (const Member& m : members) {
        const std::wstring type = TypeOf(m.list);
        if (type != L"CIRCLE" && type != L"ARC") continue;
        const resbuf* c = FindResbuf(m.list, 10);
        const resbuf* r = FindResbuf(m.list, 40);
        if (!c || !r) continue;
        // The angles stay 0 for a circle; an arc gets them from groups 50 and 51 below.
        PlainArc a{c->resval.rpoint[0], c->resval.rpoint[1], r->resval.rreal, 0, 0};
        if (type == L"CIRCLE") {
            circles.push_back(a);
            circleMembers.push_back(&m);
            continue;
        }
        const resbuf* s = FindResbuf(m.list, 50);
        const resbuf* e = FindResbuf(m.list, 51);
        a.start = s ? s->resval.rreal : 0;
        a.end = e ? e->resval.rreal : 0;
        arcs.push_back(a);
        arcMembers.push_back(&m);
    }
    const DuplicateFinds finds = FindDuplicates(circles, arcs);
    // Maps indexes back to entities; each index list must be paired with the member list it was
    // built from.
    auto erase = [](const std::vector<size_t>& indexes, const std::vector<const Member*>& from) {
        std::vector<const Member*> gone;
        for (size_t i : indexes) gone.push_back(from[i]);
        EraseNamed(gone);
    };
    erase(finds.circles, circleMembers);
    erase(finds.arcsInArcs, arcMembers);
    erase(finds.arcsOnCircles, arcMembers);
    Release(members);
    return RTNORM;
}
