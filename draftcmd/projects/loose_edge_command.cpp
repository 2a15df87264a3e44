// Fold edge to loose edge, plain and inside a block.
#include "draftcmd/projects/loose_edge_command.h"

#include <cwchar>
#include <vector>

#include "ads/print.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/projects/loose_edge_geometry.h"
#include "draftcmd/projects/panel_prompts.h"
#include "ed/temp_graphics.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/matrix_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "win/case_fold.h"

using namespace curtainwall;

namespace {

// Reads an outline's lines, lets LayLooseEdge work out the new layout and writes the new ends
// back. ZBBSB picks the edge and branches: InBlock takes the candidates from the block definition
// and converts between block and world coordinates, FoldEdgeToLooseEdge takes them from a user
// selection. Both fill the candidates and the plain segments in the same order, so an index in the
// LooseEdge fits either list. In the drawing the two end lines are erased, in a block they only
// change layer.
struct Candidate {
    ads_name name;
    Segment line;  // in world coordinates
};

// The line is meaningful only when the result is true: groups 10 and 11 are copied from other
// entity types as well, such as the centre of a circle.
bool ReadLine(const ads_name entity, Segment& line) {
    resbuf* data = acdbEntGet(entity);
    bool isLine = false;
    for (const resbuf* rb = data; rb; rb = rb->rbnext) {
        if (rb->restype == 0) isLine = rb->resval.rstring && winEqualNoCase(rb->resval.rstring, L"LINE");
        if (rb->restype == 10) line.start = FromAds(rb->resval.rpoint);
        if (rb->restype == 11) line.end = FromAds(rb->resval.rpoint);
    }
    acutRelRb(data);
    return isLine;
}

// Changes the end points inside the entity's own list and sends the whole list back, so layer,
// colour and the rest stay. The ends must be in the space the entity is stored in.
void SetEnds(const ads_name entity, Segment s) {
    resbuf* data = acdbEntGet(entity);
    for (resbuf* rb = data; rb; rb = rb->rbnext) {
        if (rb->restype == 10) ToAds(s.start, rb->resval.rpoint);
        if (rb->restype == 11) ToAds(s.end, rb->resval.rpoint);
    }
    acdbEntMod(data);
    acutRelRb(data);
}

void SetLayer(const ads_name entity, const ACHAR* layer) { MoveToLayer(entity, layer); }

// Works in the plane: z goes in as 0 and the resulting z is dropped.
Point Mapped(const ads_matrix m, Point p, bool inverse) {
    ads_point in = {p.x, p.y, 0}, out;
    if (inverse) InverseTransformPoint(m, in, out);
    else TransformPoint(m, in, out);
    return {out[0], out[1]};
}

void InBlock(const ads_name edge, const ads_matrix m, const resbuf* containers) {
    Segment e;
    ReadLine(edge, e);
    e = {Mapped(m, e.start, false), Mapped(m, e.end, false)};
    ads_name inner, outer;
    ads_name_set(containers->resval.rlname, inner);
    // The chain runs from the innermost block reference to the outermost. The inner one gives the
    // lines to search, the outer one is refreshed at the end; without nesting they are the same.
    const resbuf* last = containers;
    while (last->rbnext && last->rbnext->restype == RTENAME) last = last->rbnext;
    ads_name_set(last->resval.rlname, outer);

    std::vector<Candidate> candidates;
    std::optional<size_t> edgeIndex;
    ads_name sub;
    // n counts every subentity, lines or not, so it can run ahead of the candidate index.
    for (int n = 0; get_blk_subent(inner, sub, n) == 1; ++n) {
        Candidate c;
        ads_name_set(sub, c.name);
        if (!ReadLine(sub, c.line)) continue;
        c.line = {Mapped(m, c.line.start, false), Mapped(m, c.line.end, false)};
        // Both halves of the name must agree. The index lets the edge be told apart by identity,
        // not by its coordinates.
        if (sub[0] == edge[0] && sub[1] == edge[1]) edgeIndex = candidates.size();
        candidates.push_back(c);
    }
    std::vector<Segment> lines;
    for (const Candidate& c : candidates) lines.push_back(c.line);
    const std::optional<LooseEdge> loose = LayLooseEdge(e, lines, edgeIndex);
    // Nothing has been modified up to here, so an outline that does not fit stays as it was.
    if (!loose) return;
    SetLayer(candidates[loose->s1].name, L"qdn_base");
    SetLayer(candidates[loose->s2].name, L"qdn_base");
    // The layout is in world coordinates but the definition stores block coordinates, hence the
    // inverse mapping before writing.
    auto back = [&](Segment s) { return Segment{Mapped(m, s.start, true), Mapped(m, s.end, true)}; };
    SetEnds(candidates[loose->t2].name, back(loose->newT2));
    SetEnds(candidates[loose->t1].name, back(loose->newT1));
    SetEnds(edge, back({loose->x1, loose->x2}));
    // The edit is in the definition, so other references to the same block change with it; only
    // the picked one is refreshed here.
    acdbEntUpd(outer);
    acedRedraw(outer, 1);
}

}  // namespace

void FoldEdgeToLooseEdge(const ads_name edge) {
    Segment e;
    ReadLine(edge, e);
    acutPrintf(L"\n请用窗口选择构成铝单板的各条直线(至少4条)：");
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return;
    std::vector<Candidate> candidates;
    std::optional<size_t> edgeIndex;
    int32_t length = 0;
    acedSSLength(set, &length);
    for (int32_t i = 0; i < length; ++i) {
        Candidate c;
        acedSSName(set, i, c.name);
        if (!ReadLine(c.name, c.line)) continue;
        // The selection may leave the edge out; the index then stays empty and LayLooseEdge
        // recognises the edge by its end points.
        if (c.name[0] == edge[0] && c.name[1] == edge[1]) edgeIndex = candidates.size();
        candidates.push_back(c);
    }
    // The names have been copied into the candidates, so the set is no longer needed.
    acedSSFree(set);
    std::vector<Segment> lines;
    for (const Candidate& c : candidates) lines.push_back(c.line);
    const std::optional<LooseEdge> loose = LayLooseEdge(e, lines, edgeIndex);
    if (!loose) return;
    SetEnds(candidates[loose->t2].name, loose->newT2);
    SetEnds(candidates[loose->t1].name, loose->newT1);
    SetEnds(edge, {loose->x1, loose->x2});
    // The end lines are never among T1 and T2, so this does not erase a line just changed.
    acdbEntDel(candidates[loose->s1].name);
    acdbEntDel(candidates[loose->s2].name);
}

int ZBBSB() {
    BeginLispCommand();
    ads_name edge;
    ads_point picked;
    ads_matrix transform;
    resbuf* containers = nullptr;
    // containers stays null for an entity lying directly in the drawing, and that decides the
    // branch.
    if (acedNEntSelP(L"\n 选择需要变成散边的折边，回车退出，", edge, picked, 0, transform, &containers) == RTNORM) {
        if (containers) InBlock(edge, transform, containers);
        else FoldEdgeToLooseEdge(edge);
        acutRelRb(containers);
    }
    EndLispCommand();
    return RTNORM;
}
