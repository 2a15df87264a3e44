// Outline paths and section hatching of the part drawings.
#include "draftcmd/parts/part_profiles.h"

#include "ads/commands/command_processor.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/ucs_scale_kit.h"

namespace {

// Appends items to a command chain.
class CommandChain {
public:
    // The chain owns the nodes appended to it: acutRelRb follows rbnext from the head and frees
    // them together. A copied chain would free the same nodes twice.
    ~CommandChain() { acutRelRb(head_); }
    void Text(const ACHAR* text) { Append(acutBuildList(RTSTR, text, 0)); }
    void Real(double value) { Append(acutBuildList(RTREAL, value, 0)); }
    void Point(const ads_point base, const PlanePoint& offset) {
        ads_point p;
        OffsetPoint(base, offset, p);
        // "non" switches object snap off for the one point that follows; without it a running snap
        // could pull the outline to nearby geometry.
        Text(L"non");
        Append(acutBuildList(RT3DPOINT, p, 0));
    }
    void Name(const EntityName& name) {
        ads_name n = {name[0], name[1]};
        Append(acutBuildList(RTENAME, n, 0));
    }
    // Only sends the list; the nodes stay owned by the chain until its destructor, and the
    // command's status is not passed on.
    void Run() { acedCmdS(head_); }

private:
    // Takes a single node: `tail_` is set to the item itself, so the rest of a longer list would
    // be cut off by the next append.
    void Append(resbuf* item) {
        if (!head_) head_ = item;
        else tail_->rbnext = item;
        tail_ = item;
    }
    resbuf* head_ = nullptr;
    resbuf* tail_ = nullptr;
};

}  // namespace

void DrawPathPolyline(const ads_point base, const ProfilePath& path, const ACHAR* closeWord, ads_name made) {
    // An empty path leaves `made` untouched, so callers that pass it must not read it in that
    // case.
    if (path.empty()) return;
    CommandChain run;
    run.Text(L"._PLINE");
    run.Point(base, path.front().to);
    // W asks for a starting and an ending width; giving both keeps the outline from taking a width
    // left by an earlier polyline.
    run.Text(L"W");
    run.Real(0.0);
    run.Real(0.0);
    for (size_t i = 1; i < path.size(); ++i) {
        const PathStep& step = path[i];
        if (step.arc) {
            // In arc mode CE reads the centre and then the end point, the arc starting where the
            // previous step ended. L returns to line mode, or the next straight step would be read
            // as the end of another arc.
            run.Text(L"A");
            run.Text(L"CE");
            run.Point(base, step.centre);
            run.Point(base, step.to);
            run.Text(L"L");
        } else {
            run.Point(base, step.to);
        }
    }
    // Without a keyword the empty string acts as Enter and ends the command with the polyline
    // open.
    run.Text(closeWord && *closeWord ? closeWord : L"");
    run.Run();
    if (made) acdbEntLast(made);
}

void DrawPathAsLineChain(const ads_point base, const ProfilePath& path) {
    if (path.empty()) return;
    CommandChain run;
    run.Text(L"._LINE");
    for (const PathStep& step : path) run.Point(base, step.to);
    run.Text(L"");
    run.Run();
}

void DrawLineAt(const ads_point base, const PlanePoint& from, const PlanePoint& to) {
    ads_point a, b;
    OffsetPoint(base, from, a);
    OffsetPoint(base, to, b);
    CmdLine(a, b);
}

void DrawPathSegments(const ads_point base, const ProfilePath& path) {
    // Each step starts at the previous step's end, so the loop begins at 1; a path of one point or
    // none draws nothing.
    for (size_t i = 1; i < path.size(); ++i) {
        if (!path[i].arc) {
            DrawLineAt(base, path[i - 1].to, path[i].to);
            continue;
        }
        ads_point start, centre, end;
        OffsetPoint(base, path[i - 1].to, start);
        OffsetPoint(base, path[i].centre, centre);
        OffsetPoint(base, path[i].to, end);
        CmdArc(start, centre, end);
    }
}

void MirrorEntities(const std::vector<EntityName>& entities, const ads_point base, const PlanePoint& a,
                    const PlanePoint& b) {
    if (entities.empty()) return;
    CommandChain run;
    run.Text(L"._MIRROR");
    for (const EntityName& entity : entities) run.Name(entity);
    // The empty string ends the selection of objects, so that the next two points are read as the
    // mirror line; N then answers the question about deleting the originals.
    run.Text(L"");
    run.Point(base, a);
    run.Point(base, b);
    run.Text(L"N");
    run.Run();
}

void MirrorEntitiesAfterAt(const ads_name mark, const ads_point base, const PlanePoint& a, const PlanePoint& b) {
    // The names are collected before the command runs, so the mirrored copies, which also come
    // after the mark, are not mirrored again.
    MirrorEntities(EntitiesAfter(mark), base, a, b);
}

std::vector<EntityName> EntitiesAfter(const ads_name mark) {
    std::vector<EntityName> names;
    ads_name drawn;
    // Any return but 1 is taken as nothing to list, and the set is then neither read nor freed.
    if (SelectEntitiesAfter(mark, drawn) != 1) return names;
    int32_t length = 0;
    acedSSLength(drawn, &length);
    for (int32_t i = 0; i < length; ++i) {
        ads_name entity;
        if (acedSSName(drawn, i, entity) == RTNORM) names.push_back({entity[0], entity[1]});
    }
    acedSSFree(drawn);
    return names;
}

void HatchSectionBoundaries(const std::vector<EntityName>& boundaries, bool eraseBoundaries) {
    const double scale = GetDrawingScaleAsk();
    double spacing = 2.0, angle = 45.0;
    // 6 bars zero (2) and negative (4) input, and it holds for the next request only, so the angle
    // below may be zero or negative.
    acedInitGet(6, nullptr);
    acedGetReal(L"\n输入剖面线间距<2>:", &spacing);
    // The preset is scaled like a typed value: 2 at a drawing scale of 5 hatches at 10.
    spacing *= scale;
    acedGetReal(L"\n输入剖面线角度<45>:", &angle);
    CommandChain run;
    run.Text(L"._HATCH");
    // U asks for angle, spacing and double hatching, in that order; N declines the crossed second
    // set of lines before the boundaries are selected.
    run.Text(L"U");
    run.Real(angle);
    run.Real(spacing);
    run.Text(L"N");
    for (const EntityName& boundary : boundaries) run.Name(boundary);
    run.Text(L"");
    run.Run();
    if (!eraseBoundaries) return;
    for (const EntityName& boundary : boundaries) {
        ads_name n = {boundary[0], boundary[1]};
        acdbEntDel(n);
    }
}
