// Projected views of a panel section.
#include "draftcmd/projects/section_views.h"

#include "ads/commands/command_processor.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/current_props_kit.h"

namespace section {

namespace {

// Draws five views of a panel from its section through host commands. Each view first has
// CornerLines work out the corner lines and the extent low to high, then adds edges, dashed lines
// and, in four of them, a lettered dimension. Linetype and layer are current settings of the host,
// so a style call governs the lines after it until the next one.
void VisibleStyle() {
    SetGroupLinetype(L"Continuous");
    SetBaseLayerColor(L"粗实线层");
}

void HiddenStyle() {
    SetGroupLinetype(L"DASHED");
    SetBaseLayerColor(L"虚线层");
}

void Line(Point a, Point b) {
    const ads_point p = {a.x, a.y, 0}, q = {b.x, b.y, 0};
    CmdLine(p, q);
}

// The T option replaces the measured length with the letter, so a 600 long edge reads H. The
// location fixes where the dimension line runs.
void Dimension(Point a, Point b, const ACHAR* letter, Point location) {
    const ads_point p = {a.x, a.y, 0}, q = {b.x, b.y, 0}, at = {location.x, location.y, 0};
    acedCommandS(RTSTR, L"DIMALIGNED", RT3DPOINT, p, RT3DPOINT, q, RTSTR, L"T", RTSTR, letter, RT3DPOINT, at, RTNONE);
}

void DrawCorners(const std::vector<ViewLine>& lines) {
    for (const ViewLine& l : lines) {
        // The style is set for each corner, since hidden and visible ones can alternate.
        if (l.hidden) HiddenStyle();
        else VisibleStyle();
        Line(l.line.start, l.line.end);
    }
}

}  // namespace

int DrawSectionSideView(const std::vector<Segment>& segments, double x) {
    // Both values are read after CornerLines has run, so that call has to stay ahead of the edges.
    double low, high;
    DrawCorners(CornerLines(segments, ViewKind::SideView, x, {}, low, high));
    // The corner loop ends in the style of its last line, so the style must be set again here.
    VisibleStyle();
    Line({0, high}, {0, low});
    Line({x, high}, {x, low});
    HiddenStyle();
    Line({3, high}, {3, low});
    // With x = 1000 the dashed lines stand at 3 and 997.
    Line({x - 3, high}, {x - 3, low});
    return RTNORM;
}

int DrawSectionSideViewH(const std::vector<Segment>& segments, double x) {
    double low, high;
    DrawCorners(CornerLines(segments, ViewKind::SideViewH, x, {}, low, high));
    VisibleStyle();
    Line({0, high}, {0, low});
    Dimension({0, low}, {x, low}, L"H", {0, low - 40});
    // Drawn after the dimension, so that a line and not the dimension is the last entity.
    Line({x, high}, {x, low});
    return RTNORM;
}

int DrawSectionTopViewH(const std::vector<Segment>& segments, double x) {
    double low, high;
    DrawCorners(CornerLines(segments, ViewKind::TopViewH, x, {}, low, high));
    VisibleStyle();
    // Here the panel's length runs along y and the section's extent along x, the reverse of the
    // side views.
    Line({low, 0}, {high, 0});
    Line({low, x}, {high, x});
    Dimension({high, x}, {high, 0}, L"H", {high + 40, 0});
    HiddenStyle();
    Line({low, 3}, {high, 3});
    Line({low, x - 3}, {high, x - 3});
    return RTNORM;
}

int DrawSectionTopViewW(const std::vector<Segment>& segments, Point b, double a, double offset) {
    double low, high;
    DrawCorners(CornerLines(segments, ViewKind::TopViewW, a, b, low, high));
    VisibleStyle();
    Line({b.x, low}, {b.x, high});
    CmdColor(2);
    HiddenStyle();
    Line({b.x + offset, low}, {b.x + offset, high});
    VisibleStyle();
    Line({b.x + a, low}, {b.x + a, high});
    Dimension({b.x, high}, {b.x + a, high}, L"W", {b.x, high + 30});
    CmdColor(2);
    HiddenStyle();
    // Mirrors the near dashed line: b.x = 100, a = 500 and offset = 2 give 102 and 598.
    Line({b.x + a - offset, low}, {b.x + a - offset, high});
    return RTNORM;
}

int DrawSectionSideViewW(const std::vector<Segment>& segments, Point b, double a, double offset) {
    double low, high;
    DrawCorners(CornerLines(segments, ViewKind::SideViewW, a, b, low, high));
    VisibleStyle();
    Line({b.x, low}, {b.x, high});
    Line({b.x + a, low}, {b.x + a, high});
    Dimension({b.x, low}, {b.x + a, low}, L"W", {b.x, low - 30});
    SetCurrentColor(2);
    HiddenStyle();
    Line({b.x + offset, high}, {b.x + offset, low});
    Line({b.x + a - offset, high}, {b.x + a - offset, low});
    return RTNORM;
}

}  // namespace section
