// Section drawing with brackets and the three-view commands.
#include "draftcmd/projects/section_commands.h"

#include <cmath>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/insert_jig.h"
#include "draftcmd/projects/panel_prompts.h"
#include "draftcmd/projects/section_area_tables.h"
#include "draftcmd/projects/section_views.h"
#include "draftlib/profile_settings.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/selection_sets_kit.h"

namespace section {

namespace {

// The four entry points at the end run two flows, FsViews and CsViews, with or without an area
// table. StartSection gets the parameters and the steps and draws the section at the origin. Each
// view is then drawn at the origin too, collected as everything made since a mark, dragged into
// place by the user and shifted to line up with an earlier view. The mark has to be renewed before
// each view, or its set would also take in the earlier ones. Finish closes the command state that
// StartSection leaves open on success.
void VisibleStyle() {
    SetBaseLayerColor(L"粗实线层");
    SetGroupLinetype(L"continuous");
}

void HiddenStyle() {
    SetGroupLinetype(L"DASHED");
    SetBaseLayerColor(L"虚线层");
}

void Line(const Segment& s) {
    const ads_point a = {s.start.x, s.start.y, 0}, b = {s.end.x, s.end.y, 0};
    CmdLine(a, b);
}

void Invoke(const ACHAR* name) {
    resbuf* call = acutBuildList(RTSTR, name, 0);
    resbuf* result = nullptr;
    // Both the argument list and the result list belong to the caller and are released here.
    acedInvoke(call, &result);
    acutRelRb(call);
    acutRelRb(result);
}

// The entities made since the mark.
struct NewEntities {
    ads_name set;
    // The set is a snapshot: entities drawn after this point are not in it, so the object is
    // created only once its view is complete. It owns the set, which is why the views run in
    // blocks of their own and copying is disabled.
    explicit NewEntities(const ads_name mark) { SelectEntitiesAfter(mark, set); }
    ~NewEntities() { acedSSFree(set); }
    NewEntities(const NewEntities&) = delete;
    NewEntities& operator=(const NewEntities&) = delete;
};

void ChangeLinetypeScale(const ads_name set, double scale) {
    // The first empty string ends the object selection and the last one ends the property prompt;
    // without them CHPROP would be left waiting for input.
    acedCommandS(RTSTR, L"CHPROP", RTPICKS, set, RTSTR, L"", RTSTR, L"S", RTREAL, scale, RTSTR, L"", RTNONE);
}

// The user's point (the origin when the drag is cancelled: the set then stays with its
// base point there).
void Drag(const ads_name set, const ads_point base, ads_point placed) {
    placed[0] = placed[1] = placed[2] = 0;
    RunInsertJig(set, base, L"\n 点取图形位置：", 1, placed);
}

void Move(const ads_name set, const ads_point from, const ads_point to) {
    // "non" switches off running object snaps for the point that follows, which could otherwise
    // jump to nearby geometry.
    acedCommandS(RTSTR, L"MOVE", RTPICKS, set, RTSTR, L"", RTSTR, L"non", RT3DPOINT, from, RTSTR, L"non", RT3DPOINT, to,
                 RTNONE);
}

void Rotate(const ads_name set, const ads_point about, double degrees) {
    acedCommandS(RTSTR, L"rotate", RTPICKS, set, RTSTR, L"", RTSTR, L"non", RT3DPOINT, about, RTREAL, degrees, RTNONE);
}

// Group 10 or 11 of the last entity.
void LastEntityPoint(int group, ads_point out) {
    ads_name last;
    acdbEntLast(last);
    resbuf* data = acdbEntGet(last);
    for (const resbuf* rb = data; rb; rb = rb->rbnext)
        if (rb->restype == group) std::copy(rb->resval.rpoint, rb->resval.rpoint + 3, out);
    acutRelRb(data);
}

// A small circle at the origin that is dragged along with its view, so its centre later tells
// where the view's origin ended up. It has to be drawn before the set is collected, and last,
// because TakeMarker looks at the last entity.
void Marker() {
    const ads_point origin = {0, 0, 0};
    CmdCircle(origin, 1);
}

// The centre of the last entity (the marker), which is then erased.
void TakeMarker(ads_point centre) {
    ads_name last;
    acdbEntLast(last);
    resbuf* data = acdbEntGet(last);
    for (const resbuf* rb = data; rb; rb = rb->rbnext)
        if (rb->restype == 10) std::copy(rb->resval.rpoint, rb->resval.rpoint + 3, centre);
    acutRelRb(data);
    acdbEntDel(last);
}

// The common start of both commands; the section drawn and its hidden set, or false.
// `withTable` is the form with the area table: the fs command then sets no colour 7 and
// takes the section before it reads the parameters.
bool StartSection(Variant variant, bool withTable, std::wstring& root, ads_name mark, ads_name hidden,
                  DrawnSection& drawn, PanelParameters& parameters, int& status) {
    Invoke(L"c:DBCS");
    root = curtainwall::InstallPath(L"");
    // An empty install path ends with RTNORM, while missing parameters or an unusable section end
    // with 0.
    status = RTNORM;
    if (root.empty()) return false;
    VisibleStyle();
    const bool pickFirst = withTable && variant == Variant::Fs;
    if (variant == Variant::Fs && !withTable) SetCurrentColor(7);
    if (pickFirst) PickPanelSection();
    parameters = ReadPanelParameters(root);
    if (parameters.state == 0) {
        status = 0;
        return false;
    }
    if (!pickFirst) PickPanelSection();
    // Whichever order was taken above, the pick has been made by the time the section file is
    // read.
    const std::vector<Step> steps = ReadSectionFile(root);
    BeginLispCommand();
    // Taken before anything is drawn, so that the first set covers the section lines, brackets and
    // dimensions together.
    MarkLastEntity(mark);
    if (steps.size() < 2 || !DrawBracketedSection(variant, parameters, steps, root, hidden, drawn)) {
        // On failure the command state is closed here, because the callers then return without
        // reaching Finish.
        EndLispCommand();
        status = 0;
        return false;
    }
    return true;
}

void Finish() {
    lispkit::SetSysVarShort(L"LTSCALE", 5);
    // Regenerating shows the linetypes at the new global scale.
    acedCommandS(RTSTR, L"REGEN", RTNONE);
    EndLispCommand();
}

}  // namespace

// The hidden set must already exist, since lines are added to it in place, and the caller frees
// it. A false return leaves the drawn result untouched.
bool DrawBracketedSection(Variant variant, const PanelParameters& p, const std::vector<Step>& steps,
                          const std::wstring& root, ads_name hidden, DrawnSection& drawn) {
    const std::optional<SectionBand> band = LayOutSectionBand(steps, variant, p.direction, p.thickness, p.foldLength);
    if (!band) return false;
    if (band->flag == 0) {
        acutPrintf(L"\n截面的前两段在一条直线上，无法确定折边的方向。");
        return false;
    }
    for (size_t i = 0; i < band->sectionLines.size(); ++i) {
        // The first line keeps the current style, so the colour set in StartSection for the Fs
        // form without a table is not replaced before it is drawn.
        if (i > 0) VisibleStyle();
        Line(band->sectionLines[i]);
    }
    HiddenStyle();
    for (const Segment& s : band->hiddenLines) {
        Line(s);
        ads_name last;
        // The line just made has to be fetched before the next one is drawn.
        acdbEntLast(last);
        acedSSAdd(last, hidden, hidden);
    }
    VisibleStyle();
    for (const Segment& s : band->bandLines) Line(s);
    drawn.totalLength = band->totalLength;
    drawn.segments = band->segmentList;
    drawn.flag = band->flag;

    // Brackets only where the parameters give their distances.
    const std::wstring parameters = PanelParametersFile(root);
    double first = 0, spacing = 0;
    if (ReadProfileDouble(parameters.c_str(), L"1#", L"E1_A0", first) == 0 &&
        ReadProfileDouble(parameters.c_str(), L"1#", L"E1_L0", spacing) == 0) {
        // The leading asterisk makes INSERT bring in the block's separate entities. In that form
        // it asks for a single scale, so the 1.0 below is followed directly by the rotation.
        const std::wstring block = L"*" + root + L"\\base\\2017\\JieMianJiaoMa\\dwg\\E1_JiaoMaBlockC.dwg";
        for (const Bracket& b : SectionBrackets(*band, variant, first, spacing)) {
            const ads_point at = {b.at.x, b.at.y, 0};
            acedCommandS(RTSTR, L"INSERT", RTSTR, block.c_str(), RT3DPOINT, at, RTREAL, 1.0, RTREAL, b.degrees, RTNONE);
        }
    }
    for (const Dimension& d : band->dimensions) {
        const ads_point s = {d.start.x, d.start.y, 0}, e = {d.end.x, d.end.y, 0}, at = {d.location.x, d.location.y, 0};
        CmdDimText(L"", d.value, L"", d.kind, s, e, at);
    }
    return true;
}

}  // namespace section

using namespace section;

namespace {

int FsViews(bool withTable) {
    std::wstring root;
    ads_name mark, hidden;
    // Creates an empty set, which has to be freed on the failure path as well as after the views.
    acedSSAdd(nullptr, nullptr, hidden);
    DrawnSection drawn;
    PanelParameters parameters;
    int status = RTNORM;
    if (!StartSection(Variant::Fs, withTable, root, mark, hidden, drawn, parameters, status)) {
        acedSSFree(hidden);
        return status;
    }
    // Works out as the section length divided by 100: a length of 1000 gives a linetype scale of
    // 10.
    const double scale = drawn.totalLength / 500 * 5;
    const ads_point origin = {0, 0, 0};
    ads_point p1, placed;
    {
        NewEntities section(mark);
        Drag(section.set, origin, p1);
        ChangeLinetypeScale(section.set, scale);
    }
    ads_point pe;
    {
        MarkLastEntity(mark);
        DrawSectionTopViewH(drawn.segments, 500);
        NewEntities top(mark);
        Drag(top.set, origin, placed);
        ChangeLinetypeScale(top.set, scale);
        // Read after the drag, so this is where the view now lies. The shift below changes only x,
        // to match the section's insertion point, which leaves pe's y valid as the level for the
        // side view.
        LastEntityPoint(11, pe);
        pe[1] -= 500;
        const ads_point to = {p1[0], pe[1], 0};
        Move(top.set, pe, to);
    }
    {
        MarkLastEntity(mark);
        DrawSectionSideViewH(drawn.segments, 500);
        NewEntities side(mark);
        ads_point ps;
        // Read before the turn and used as its centre, so this point stays put and the drag base
        // can be set 500 below it.
        LastEntityPoint(10, ps);
        Rotate(side.set, ps, 90);
        const ads_point base = {ps[0], ps[1] - 500, ps[2]};
        Drag(side.set, base, placed);
        ChangeLinetypeScale(side.set, scale);
        ads_point ps2;
        // The drag has moved the view, so the point is read again; only y is then changed, to
        // bring it level with the top view.
        LastEntityPoint(10, ps2);
        ps2[1] -= 500;
        const ads_point to = {ps2[0], pe[1], 0};
        Move(side.set, ps2, to);
    }
    SetBaseLayerColor(L"点划线层");
    acedSSFree(hidden);
    // The return value is not used, so Finish still runs when no panels are selected. The Fs views
    // go with the table by height, the Cs views with the one by width.
    if (withTable)
        SectionAreaTableByHeight(parameters.foldLength, static_cast<float>(drawn.totalLength), parameters.jointThickness);
    Finish();
    return RTNORM;
}

int CsViews(bool withTable) {
    std::wstring root;
    ads_name mark, hidden;
    acedSSAdd(nullptr, nullptr, hidden);
    DrawnSection drawn;
    PanelParameters parameters;
    int status = RTNORM;
    if (!StartSection(Variant::Cs, withTable, root, mark, hidden, drawn, parameters, status)) {
        acedSSFree(hidden);
        return status;
    }
    const double scale = drawn.totalLength / 500 * 5;
    const ads_point origin = {0, 0, 0};
    ads_point p1, placed, c2, c3;
    {
        Marker();
        NewEntities section(mark);
        // Only the hidden lines are rescaled here, whereas FsViews rescales the whole section.
        ChangeLinetypeScale(hidden, scale);
        Drag(section.set, origin, p1);
        // Called to erase the marker; the section's position is already in p1.
        TakeMarker(placed);
    }
    {
        MarkLastEntity(mark);
        BeginLispCommand();
        DrawSectionSideViewW(drawn.segments, {0, 0}, 500, parameters.thickness);
        EndLispCommand();
        Marker();
        NewEntities side(mark);
        Drag(side.set, origin, placed);
        ChangeLinetypeScale(side.set, scale);
        TakeMarker(c2);
        // Keeps the x the user chose and takes the section's y. The shift leaves c2's x correct
        // for the top view below.
        const ads_point to = {c2[0], p1[1], 0};
        Move(side.set, c2, to);
    }
    {
        MarkLastEntity(mark);
        BeginLispCommand();
        DrawSectionTopViewW(drawn.segments, {0, 0}, 500, parameters.thickness);
        EndLispCommand();
        Marker();
        NewEntities top(mark);
        // The marker sits on the centre of rotation, so the half turn does not move it and it
        // still stands for the view's origin.
        Rotate(top.set, origin, 180);
        Drag(top.set, origin, placed);
        ChangeLinetypeScale(top.set, scale);
        TakeMarker(c3);
        // Ends 500 to the right of the side view's marker, at the height the user chose.
        const ads_point to = {c2[0] + 500, c3[1], 0};
        Move(top.set, c3, to);
    }
    acedSSFree(hidden);
    if (withTable)
        SectionAreaTableByWidth(parameters.foldLength, static_cast<float>(drawn.totalLength), parameters.jointThickness);
    Finish();
    return RTNORM;
}

}  // namespace

// The names ending in 2 draw the views only; those ending in 1 add the area table.
int jmsstfs2_lsp() { return FsViews(false); }
int jmsstcs2_lsp() { return CsViews(false); }
int jmsstfs1_lsp() { return FsViews(true); }
int jmsstcs1_lsp() { return CsViews(true); }
