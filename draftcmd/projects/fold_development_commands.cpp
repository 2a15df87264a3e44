// Fold-edge development and relief cuts on lines the user picks.
#include "draftcmd/projects/fold_development_commands.h"

#include <cwchar>
#include <optional>
#include <string>

#include "ads/commands/command_processor.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/projects/fold_development_geometry.h"
#include "draftcmd/projects/panel_prompts.h"
#include "draftlib/profile_settings.h"
#include "ed/temp_graphics.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/current_props_kit.h"
#include "mfc/cstring.h"

using namespace curtainwall;

namespace {

// Runs the commands that develop a fold edge or cut reliefs on picked lines. Each entry point
// passes one step to InEnvironment; the step collects lines with PickLine, hands their segments to
// the geometry functions and applies the result through DrawAll, SetEnds and OpenGap. Slot and Gap
// finish their picks and geometry before the first edit, so a cancelled pick leaves the drawing
// unchanged. A PickedLine keeps the ends as they were when picked, and later edits are worked out
// from those.
struct PickedLine {
    ads_name name;
    ads_point pick;
    Segment line;
};

// An entity pick that must be a LINE; none when cancelled or of another kind.
std::optional<PickedLine> PickLine(const ACHAR* prompt) {
    PickedLine picked;
    if (acedEntSel(prompt, picked.name, picked.pick) != RTNORM) return std::nullopt;
    resbuf* data = acdbEntGet(picked.name);
    bool isLine = false;
    for (const resbuf* rb = data; rb; rb = rb->rbnext) {
        // Group 0 names the entity kind. Other kinds can also carry a group 10, such as a circle's
        // centre; such points are read but dropped with the result below.
        if (rb->restype == 0) isLine = rb->resval.rstring && std::wcscmp(rb->resval.rstring, L"LINE") == 0;
        if (rb->restype == 10) picked.line.start = FromAds(rb->resval.rpoint);
        if (rb->restype == 11) picked.line.end = FromAds(rb->resval.rpoint);
    }
    acutRelRb(data);
    if (!isLine) return std::nullopt;
    return picked;
}

void SetEnds(const ads_name line, const Segment& s) {
    resbuf* data = acdbEntGet(line);
    for (resbuf* rb = data; rb; rb = rb->rbnext) {
        // Only the two end points are replaced in the list, so the line's other properties go back
        // unchanged through acdbEntMod.
        if (rb->restype == 10) ToAds(s.start, rb->resval.rpoint);
        if (rb->restype == 11) ToAds(s.end, rb->resval.rpoint);
    }
    acdbEntMod(data);
    acutRelRb(data);
}

void DrawAll(const std::vector<Segment>& lines) {
    for (const Segment& s : lines) {
        ads_name drawn;
        DrawLine(s.start, s.end, drawn);
    }
}

// The unfolded edge copied onto itself; the picked line keeps its start side up to
// `end`, the copy its end side from `start`.
void OpenGap(const PickedLine& unfolded, Point end, Point start) {
    // Base point and target are the same pick point, so the copy lies exactly on the original.
    // "non" turns object snap off for the next point; without it a running snap could shift the
    // copy.
    acedCommandS(RTSTR, L"_copy", RTENAME, unfolded.name, RTSTR, L"", RTSTR, L"non", RT3DPOINT, unfolded.pick, RTSTR,
                 L"non", RT3DPOINT, unfolded.pick, RTNONE);
    ads_name copy;
    // The copy is found as the last entity, so nothing may be drawn between the copy command and
    // this lookup. For an edge from 0 to 100 with end 45 and start 55, the original keeps 0 to 45
    // and the copy 55 to 100.
    if (LastEntity(copy)) SetEnds(copy, {start, unfolded.line.end});
    SetEnds(unfolded.name, {unfolded.line.start, end});
}

double ProfileNumber(const std::wstring& file, const ACHAR* key, double fallback) {
    CString text;
    // The fallback serves a missing key and also an empty one, as the test with empty sizes
    // expects. Text that does not begin with a number gives 0.
    if (ReadProfileString(file.c_str(), L"Form1", key, text) != 0) return fallback;
    return std::wcstod(text.GetString(), nullptr);
}

void DevelopFoldEdge() {
    const std::optional<PickedLine> edge = PickLine(L"\n 选择要展开的边线");
    if (!edge) return;
    // Mode 3 highlights the line, so the user sees which edge the next prompts refer to.
    acedRedraw(edge->name, 3);
    const std::wstring file = InstallPath(L"\\base\\2017\\ZheBianZhanKai\\ZheBianZhanKai.prj");
    if (file.empty()) return;
    const double width = ProfileNumber(file, L"ZB_Width", 10), deduction = ProfileNumber(file, L"DB_Delet", 2);
    // A kind key that is missing or empty selects no kind.
    const int full = static_cast<int>(ProfileNumber(file, L"PD1", -1));
    const int simple = static_cast<int>(ProfileNumber(file, L"PD2", -1));
    // The two keys must disagree in exactly this way: both 1, both 0 or a missing key matches
    // neither branch, and nothing is drawn.
    if (full == 1 && simple == 0) {
        const std::optional<PickedLine> first = PickLine(L"\n 选择第一条相邻边线");
        if (!first) return;
        acedRedraw(first->name, 3);
        const std::optional<PickedLine> second = PickLine(L"\n 选择第二条相邻边线");
        if (!second) return;
        acedRedraw(second->name, 3);
        // Neighbours parallel to the edge have no corners: nothing is drawn.
        if (const auto developed = DevelopFull(edge->line, first->line, second->line, width, deduction)) {
            // New lines take the current colour, so it is set before each group: 2 for the set-in
            // outline, 0 for the strip.
            SetCurrentColor(2);
            DrawAll(developed->setIn);
            SetCurrentColor(0);
            DrawAll(developed->strip);
        }
        // Mode 4 ends the highlighting, and this is reached whether or not corners were found.
        for (const PickedLine* p : {&*edge, &*first, &*second}) acedRedraw(p->name, 4);
    } else if (full == 0 && simple == 1) {
        DrawAll(DevelopSimple(edge->line, width));
    }
}

void Slot(bool notch) {
    const auto centre = PickLine(L"\n 选择中心线：");
    if (!centre) return;
    const auto unfolded = PickLine(L"\n选择展开后的边：");
    if (!unfolded) return;
    const auto fold = PickLine(L"\n选择折边：");
    if (!fold) return;
    const std::optional<ReliefCut> cut =
        notch ? NotchCut(centre->line, unfolded->line, fold->line) : SlotCut(centre->line, unfolded->line, fold->line);
    // Centre lines parallel to one of the edges give no cut, and this must be known before the
    // first entity is changed.
    if (!cut) return;
    SetEnds(centre->name, WithNearerEndAt(centre->line, cut->trimNear, cut->trimTo));
    DrawAll(cut->drawn);
    OpenGap(*unfolded, cut->edgeEnd, cut->copyStart);
}

void Gap() {
    const auto first = PickLine(L"\n选择中心线：");
    if (!first) return;
    const auto second = PickLine(L"\n选择中心线2");
    if (!second) return;
    const auto unfolded = PickLine(L"\n选择展开后的边；");
    if (!unfolded) return;
    // The fold edge takes no part in the gap's geometry, but a cancelled pick or one that is no
    // LINE still ends the command here.
    if (!PickLine(L"\n选择折边：")) return;
    const std::optional<GapCut> gap = GapBetween(first->line, second->line, unfolded->line);
    if (!gap) return;
    // The crossing serves both to choose the end and as its new place, so the nearer end moves
    // onto the unfolded edge.
    SetEnds(first->name, WithNearerEndAt(first->line, gap->firstTrimTo, gap->firstTrimTo));
    SetEnds(second->name, WithNearerEndAt(second->line, gap->secondTrimTo, gap->secondTrimTo));
    OpenGap(*unfolded, gap->edgeEnd, gap->copyStart);
}

// Runs the step inside the kit's command environment.
template <typename Step>
int InEnvironment(Step step) {
    BeginLispCommand();
    step();
    // Steps leave by a plain return, so a cancelled pick also comes through here and closes the
    // environment; the result is RTNORM either way.
    EndLispCommand();
    return RTNORM;
}

}  // namespace

int ZBZK_lsp() { return InEnvironment(DevelopFoldEdge); }
int ZrvCutTool() { return InEnvironment([] { Slot(false); }); }
int ZrvCutTool2() { return InEnvironment(Gap); }
int ZrvCutTool3() { return InEnvironment([] { Slot(true); }); }
