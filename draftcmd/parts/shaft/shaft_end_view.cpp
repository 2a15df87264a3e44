/*
 * Turns picked side-view lines into end-view circles by measuring how far each contour end lies
 * from the picked axis. PickLine brings every pick into world coordinates, NormalOf gives the
 * direction square to a centre line, and PickRadii and FootOnAxis use that direction to find radii
 * and centres. DrawCircles draws them on the outline or hidden pen and returns the largest radius,
 * which sets the reach of the centre lines. Entity marks taken before drawing select what was made
 * since: one for the hole's array, one for the thin-line widths set at the end of the command.
 */
#include "draftcmd/parts/shaft/shaft_end_view.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "base/tchar_runtime.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/parts/centre_axes.h"
#include "draftcmd/parts/part_line_widths.h"
#include "draftcmd/parts/shaft/shaft_corners.h"
#include "ed/temp_graphics.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/number_vars_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/ucs_scale_kit.h"
#include "lispkit/undo_osnap_kit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct PickedLine {
    ads_point start, end, pick;
};

enum class Pick { Line, NotLine, Nothing };

void WorldOf(const ads_point xform[4], const ads_point local, ads_point world) {
    // Rows 0 to 2 are the images of the local axes and row 3 is the shift. With unturned axes and
    // a shift of (10, 0, 0), local (1, 2, 0) becomes (11, 2, 0).
    for (int i = 0; i < 3; ++i)
        world[i] = xform[3][i] + local[0] * xform[0][i] + local[1] * xform[1][i] + local[2] * xform[2][i];
}

// A nested pick of a line, its end points in world coordinates, highlighted.
Pick PickLine(const wchar_t* prompt, PickedLine& line) {
    ads_name entity;
    ads_point xform[4];
    resbuf* containers = nullptr;
    // Enter, cancel and a miss all give Nothing, which ends the picking loop; only a wrong entity
    // gives NotLine.
    if (acedNEntSel(prompt, entity, line.pick, xform, &containers) != RTNORM) return Pick::Nothing;
    acutRelRb(containers);
    resbuf* list = acdbEntGet(entity);
    bool isLine = false;
    for (const resbuf* rb = list; rb; rb = rb->rbnext) {
        if (rb->restype == 0 && rb->resval.rstring) isLine = _wcsicmp(rb->resval.rstring, L"LINE") == 0;
        else if (rb->restype == 10) WorldOf(xform, rb->resval.rpoint, line.start);
        else if (rb->restype == 11) WorldOf(xform, rb->resval.rpoint, line.end);
    }
    acutRelRb(list);
    if (!isLine) {
        acedAlert(L"您没有选择直线。");
        return Pick::NotLine;
    }
    acedGrDraw(line.start, line.end, 1, 1);
    return Pick::Line;
}

// The direction of the line turned a quarter turn (0 for a direction within 1e-4 of 2 pi).
double NormalOf(const PickedLine& line) {
    double a = std::atan2(line.end[1] - line.start[1], line.end[0] - line.start[0]);
    if (a < 0) a += 2 * kPi;
    // A direction a hair below the X axis comes out near 2 pi; taking it as 0 gives pi / 2, the
    // same normal as an exactly horizontal line.
    if (std::fabs(a - 2 * kPi) < 1e-4) a = 0;
    return a + kPi / 2;
}

// The foot on the axis line of the line through the point in direction n.
void FootOnAxis(const PickedLine& axis, const ads_point point, double n, ads_point foot) {
    const ads_point along = {point[0] + std::cos(n), point[1] + std::sin(n), point[2]};
    // With no crossing the point serves as its own foot, so PickRadii measures a radius of 0.
    if (!CrossingOfLines(axis.start, axis.end, point, along, foot)) ads_point_set(point, foot);
}

// The radii of the contour lines picked until a pick fails, measured from the axis.
std::vector<double> PickRadii(const wchar_t* prompt, const PickedLine& axis, double n, ads_point lastEnd) {
    std::vector<double> radii;
    for (;;) {
        PickedLine face;
        const Pick picked = PickLine(prompt, face);
        if (picked == Pick::Nothing) break;
        if (picked == Pick::NotLine) continue;
        // The end nearer the pick counts, so on a sloping contour the pick chooses which radius is
        // taken. A pick at (2, 20) on the line from (0, 20) to (30, 20) takes the start, radius
        // 20.
        const bool nearStart = std::hypot(face.pick[0] - face.start[0], face.pick[1] - face.start[1]) <=
                               std::hypot(face.pick[0] - face.end[0], face.pick[1] - face.end[1]);
        const double* e = nearStart ? face.start : face.end;
        ads_point foot;
        FootOnAxis(axis, e, n, foot);
        radii.push_back(std::hypot(e[0] - foot[0], e[1] - foot[1]));
        ads_point_set(e, lastEnd);
    }
    return radii;
}

void UsePen(const wchar_t* key, const wchar_t* linetype) {
    SetBaseLayerColor(key);
    SetGroupLinetype(linetype);
}

// The circles of the radii about the centre; the largest radius drawn.
double DrawCircles(const ads_point centre, const std::vector<double>& radii) {
    const std::vector<bool> visible = VisibleCircles(radii);
    for (size_t i = 0; i < radii.size(); ++i) {
        if (visible[i]) UsePen(L"粗实线层", L"continuous");
        else UsePen(L"虚线层", L"dashed");
        // The "non" keeps running object snaps from pulling the centre to nearby geometry.
        acedCommandS(RTSTR, L"._CIRCLE", RTSTR, L"non", RT3DPOINT, centre, RTREAL, radii[i], RTNONE);
    }
    return radii.empty() ? 0.0 : *std::max_element(radii.begin(), radii.end());
}

void EndView() {
    PickedLine axis;
    if (PickLine(L"\n选择轴的中心线，回车退出:", axis) != Pick::Line) return;
    const double n = NormalOf(axis);
    const double w = GetRealVar(L"DIMTXT") * GetDrawingScaleAsk();
    ads_point view;
    ads_point_set(axis.end, view);
    // PickRadii moves view to the last contour end used; with no contour picked it stays at the
    // axis end.
    const std::vector<double> radii = PickRadii(L"\n请选择轴面，回车退出:", axis, n, view);
    ResumeOsnap();
    acedInitGet(7, nullptr);
    ads_point picked;
    if (acedGetPoint(nullptr, L"\n点取视图位置：", picked) == RTNORM) ads_point_set(picked, view);
    EndResumeOsnap();
    ads_point centre;
    // Only the position along the axis counts: a pick at (200, 50) over an axis on Y 0 gives (200,
    // 0).
    FootOnAxis(axis, view, n, centre);
    const double h = DrawCircles(centre, radii);
    UsePen(L"点划线层", L"center");
    if (h + w > 0) {
        DrawCentreAxis(centre, 0, h + w, h + w);
        DrawCentreAxis(centre, 270, h + w, h + w);
    }
    PickedLine hole;
    if (PickLine(L"\n请选择端面圆孔中心线，回车退出:", hole) != Pick::Line) return;
    const double m = NormalOf(hole);
    ads_point unused;
    const std::vector<double> holeRadii = PickRadii(L"\n请选择圆孔的轴面，回车退出:", hole, m, unused);
    ads_point holeCentre;
    FootOnAxis(hole, view, m, holeCentre);
    ads_name mark;
    // Marked after the shaft's own circles and centre lines, so the array repeats only what
    // belongs to the hole.
    MarkLastEntity(mark);
    const double u = DrawCircles(holeCentre, holeRadii);
    UsePen(L"点划线层", L"center");
    CmdCircle(centre, std::hypot(holeCentre[0] - centre[0], holeCentre[1] - centre[1]));
    if (u + w > 0) DrawCentreAxis(holeCentre, 270, u + w, u + w);
    ads_name copies;
    SelectEntitiesAfter(mark, copies);
    int number = 1;
    acedInitGet(7, nullptr);
    if (acedGetInt(L"\n请输入圆孔数量：", &number) != RTNORM) number = 1;
    // The empty string after the set ends the selection; the last two accept the command's
    // defaults.
    acedCommandS(RTSTR, L"._ARRAY", RTPICKS, copies, RTSTR, L"", RTSTR, L"P", RTSTR, L"non", RT3DPOINT, centre,
                 RTSHORT, number, RTSTR, L"", RTSTR, L"", RTNONE);
    acedSSFree(copies);
}

}  // namespace

std::vector<bool> VisibleCircles(const std::vector<double>& radii) {
    std::vector<bool> visible;
    double largest = 0;
    for (double r : radii) {
        // The running largest for 20, 30, 25, 10 is 0, 20, 30, 30, giving visible, visible,
        // hidden, hidden.
        visible.push_back(r > largest);
        largest = std::max(largest, r);
    }
    return visible;
}

int ZRVzcst() {
    BeginLispCommand();
    ads_name mark;
    MarkLastEntity(mark);
    EndView();
    GiveThinLinesMadeAfterTheirWidth(mark);
    EndLispCommand();
    return RTNORM;
}
