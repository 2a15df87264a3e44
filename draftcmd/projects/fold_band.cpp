// The fold-edge band of a picked section.
#include "draftcmd/projects/fold_band.h"

#include <cmath>
#include <string>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "draftcmd/projects/panel_prompts.h"
#include "draftcmd/projects/section_pick.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/selection_sets_kit.h"

namespace section {

namespace {

// Turns a section, held as steps of direction and length, into the styled lines of its fold-edge
// band and draws them. TJZB_lsp picks the section and erases it, then DrawFoldEdgeBand reads
// parameters and steps back, FoldBandLines chooses the side and BandLinesWithTurn builds the
// lines. Drawing works through current settings, so Style has to run before each CmdLine, and the
// entity mark has to be taken before the first line.
constexpr double kPi = 3.141592653589793;

Point Polar(Point p, double a, double d) { return {p.x + d * std::cos(a), p.y + d * std::sin(a)}; }

// The corner of two offset lines; the current line's own start when they run in line.
Point Corner(const Segment& previous, Point a, Point b) {
    const double rx = previous.end.x - previous.start.x, ry = previous.end.y - previous.start.y;
    const double sx = b.x - a.x, sy = b.y - a.y, den = rx * sy - ry * sx;
    // The cross product is zero for parallel lines, and the division below needs it nonzero.
    if (std::fabs(den) < 1e-12) return a;
    // t is a fraction along the previous line and may lie outside 0 to 1. With previous (-20,20)
    // to (-20,0) and current (0,-20) to (100,-20), den is 2000 and t is 2, so the corner is
    // (-20,-20), beyond the previous end.
    const double t = ((a.x - previous.start.x) * sy - (a.y - previous.start.y) * sx) / den;
    return {previous.start.x + t * rx, previous.start.y + t * ry};
}

void Style(BandStyle style) {
    // BandStyle::First matches neither branch, so that line takes the layer and linetype set
    // before the drawing loop.
    if (style == BandStyle::Hidden) {
        SetGroupLinetype(L"DASHED");
        SetBaseLayerColor(L"虚线层");
    } else if (style == BandStyle::Visible) {
        SetBaseLayerColor(L"粗实线层");
        SetGroupLinetype(L"continuous");
    }
}

}  // namespace

std::optional<std::vector<BandLine>> BandLinesWithTurn(const std::vector<Step>& steps, Point start, double t,
                                                       double u, double turn, std::vector<Segment>* segments) {
    if (steps.empty()) return std::nullopt;
    // With no turn both offsets become zero, so the offset pieces fall onto the section itself
    // while the number of lines stays the same.
    if (turn == 0) t = u = 0;
    std::vector<BandLine> lines;
    auto record = [&](Point a, Point b) {
        if (segments) segments->push_back({a, b});
    };
    Point a = start, b;
    Segment thick, fold;
    for (size_t k = 0; k < steps.size(); ++k) {
        b = Polar(a, steps[k].degrees * kPi / 180, steps[k].length);
        // Measured from the points, not from the step's degrees, so a step with a negative length
        // gets its side from the way it really runs.
        const double side = std::atan2(b.y - a.y, b.x - a.x) + turn;
        const Point at = Polar(a, side, t), bt = Polar(b, side, t), au = Polar(a, side, u), bu = Polar(b, side, u);
        if (k == 0) {
            lines.push_back({{a, b}, BandStyle::First});
            lines.push_back({{a, au}, BandStyle::Visible});
            record(a, b);
            // No hidden piece is finished at the first step, so a zero-length entry stands in for
            // it. Each step thus records two entries and the end one more: three steps give seven.
            record(at, at);
            thick = {at, bt};
            fold = {au, bu};
        } else {
            // An offset piece can be finished only when the next step is known. thick and fold
            // hold the open pieces, and the corner found here ends the old piece and starts the
            // new one.
            const Point ct = Corner(thick, at, bt), cu = Corner(fold, au, bu);
            lines.push_back({{a, b}, BandStyle::Visible});
            lines.push_back({{ct, thick.start}, BandStyle::Hidden});
            lines.push_back({{cu, fold.start}, BandStyle::Visible});
            record(a, b);
            record(ct, thick.start);
            thick = {ct, bt};
            fold = {cu, bu};
        }
        a = b;
    }
    // The last pieces have no following step to cut them, so they run to the full offset end,
    // where the end line closes the band.
    lines.push_back({{thick.start, thick.end}, BandStyle::Hidden});
    lines.push_back({{fold.start, fold.end}, BandStyle::Visible});
    lines.push_back({{b, fold.end}, BandStyle::Visible});
    record(thick.start, thick.end);
    return lines;
}

std::optional<std::vector<BandLine>> FoldBandLines(const std::vector<Step>& steps, Point start, double t, double u,
                                                   bool inward) {
    if (steps.size() < 2) return std::nullopt;
    // Only the first two steps decide the side. Directions 270 and 0 give j = 270, which is high,
    // so inward turns by -kPi / 2, to the right of travel; differences of 0, 180 and 360 give no
    // side.
    const double j = std::fabs(steps[1].degrees - steps[0].degrees);
    const bool low = j > 0 && j < 180, high = j > 180 && j < 360;
    if (!low && !high) return std::nullopt;
    return BandLinesWithTurn(steps, start, t, u, (inward ? high : low) ? -kPi / 2 : kPi / 2, nullptr);
}

int DrawFoldEdgeBand(const ads_point start) {
    const std::wstring root = curtainwall::InstallPath(L"");
    if (root.empty()) return RTNORM;
    // This call must come before ReadPanelParameters, so that parameters written during it are the
    // ones used for this band.
    resbuf* call = acutBuildList(RTSTR, L"c:DBCS", 0);
    resbuf* result = nullptr;
    acedInvoke(call, &result);
    acutRelRb(call);
    acutRelRb(result);
    const PanelParameters p = ReadPanelParameters(root);
    SetBaseLayerColor(L"粗实线层");
    SetGroupLinetype(L"continuous");
    SetCurrentColor(7);
    lispkit::SetSysVarShort(L"LTSCALE", 5);
    const std::vector<Step> steps = ReadSectionFile(root);
    BeginLispCommand();
    ads_name mark;
    // The mark separates what was in the drawing before from the band, so the property change
    // below reaches only the new lines.
    MarkLastEntity(mark);
    const auto lines = FoldBandLines(steps, {start[0], start[1]}, p.thickness, p.foldLength, p.direction == 1);
    if (!lines) {
        acutPrintf(L"\n截面的前两段在一条直线上，无法确定折边的方向。");
    } else {
        double total = 0;
        for (const Step& s : steps) total += s.length;
        for (const BandLine& l : *lines) {
            Style(l.style);
            const ads_point a = {l.line.start.x, l.line.start.y, 0}, b = {l.line.end.x, l.line.end.y, 0};
            CmdLine(a, b);
        }
        ads_name made;
        SelectEntitiesAfter(mark, made);
        // Sets the linetype scale of the new lines to a hundredth of the section's length, so the
        // dashes grow with the section.
        acedCommandS(RTSTR, L"CHPROP", RTPICKS, made, RTSTR, L"", RTSTR, L"S", RTREAL, total / 500 * 5, RTSTR, L"",
                     RTNONE);
        // AutoCAD allows only a limited number of open selection sets, so this one is given back
        // after use.
        acedSSFree(made);
    }
    EndLispCommand();
    return 1;
}

}  // namespace section

int TJZB_lsp() {
    section::PickedSection picked;
    // The picked lines are erased only once the section is recorded, because the redrawing works
    // from the record and not from the entities.
    if (section::PickSection(L"选择单板截面，回车结束。", &picked) == RTNORM && picked.written) {
        EraseSelSet(picked.selection);
        const ads_point start = {picked.start.x, picked.start.y, picked.start.z};
        section::DrawFoldEdgeBand(start);
    }
    return RTNORM;
}
