// The panel-outline board (see panel_board_geometry.h).
#include "draftcmd/projects/panel_board_geometry.h"

#include <cmath>
#include <cwchar>

namespace curtainwall {

namespace {

// Turns the project's keys into panel outlines and stiffeners, working down a column from the
// origin with y falling. One set of values is shared by all panels and overwritten key by key, so
// panels must be read in order. The shape name then picks a branch that builds the segments,
// either directly or through the stepping helper for trapezoids and the quadrilateral. The
// quadrilateral finds its two upper corners by crossing circles and stays at the origin, outside
// the column.
std::wstring PanelKey(int panel, const wchar_t* name) {
    wchar_t key[128];
    std::swprintf(key, 128, L"BanMian%d_%ls", panel, name);
    return key;
}

// The panel's values; a key that is missing keeps the previous panel's value.
struct PanelValues {
    double a = 0, b = 0, c = 0, d = 0, e = 0, n = 0;
    double l[5] = {0, 0, 0, 0, 0};
};

// Overwrites the value only when the key yields a number, so callers preset what should stand for
// a missing key. Whole values are cut toward zero: 3.9 becomes 3.
void Take(const BoardKeys& keys, const std::wstring& key, double& value, bool whole = false) {
    if (const auto read = whole ? keys.integer(key) : keys.number(key)) value = whole ? std::trunc(*read) : *read;
}

// The corner b is the top left one; the outline runs clockwise from it, with the width going down.
std::vector<Segment> RectangleOutline(Point b, double a, double w) {
    const Point tr{b.x + a, b.y}, br{b.x + a, b.y - w}, bl{b.x, b.y - w};
    return {{b, tr}, {tr, br}, {br, bl}, {bl, b}};
}

// The stiffeners of a trapezoid or the quadrilateral: the position moves by d(k) along
// `step` before each, and each runs by c(k) along `run`.
std::vector<std::vector<Segment>> SteppedStiffeners(const BoardKeys& keys, int panel, const PanelValues& v, Point from,
                                                    Point step, Point run, const std::wstring& spacingKey) {
    std::vector<std::vector<Segment>> groups;
    // Local copies, so a stiffener's own length carries on to the following stiffeners but does
    // not leak into the next panel.
    double c = v.c, d = v.d;
    Point at = from;
    for (int k = 1; k <= static_cast<int>(v.n); ++k) {
        wchar_t key[128];
        std::swprintf(key, 128, L"BanMian%d_BeiJinChangDu%d", panel, k);
        Take(keys, key, c);
        Take(keys, spacingKey, d);
        // The move comes before the segment, so the first stiffener stands one spacing away from
        // the start: with a spacing of 100 they stand at 100, 200 and so on.
        at = {at.x + step.x * d, at.y + step.y * d};
        groups.push_back({{at, {at.x + run.x * c, at.y + run.y * c}}});
    }
    return groups;
}

}  // namespace

std::optional<Point> UpperCircleCrossing(Point c1, double r1, Point c2, double r2) {
    const double dx = c2.x - c1.x, dy = c2.y - c1.y, d = std::hypot(dx, dy);
    // Equal centres would divide by zero below. Circles that are apart, nested or only touching
    // are refused as well, so a result means two distinct crossings.
    if (d == 0 || d >= r1 + r2 || d <= std::abs(r1 - r2)) return std::nullopt;
    // Distance from the first centre to the chord joining the crossings. For centres (0,0) and
    // (4,0) with radii 3 and 5 it is (9 - 25 + 16) / 8 = 0; half the chord is then 3, and the
    // upper crossing is (0,3).
    const double along = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
    // Rounding can push the difference slightly below zero when the circles almost touch; the
    // clamp keeps the root from giving NaN.
    const double across = std::sqrt(std::max(0.0, r1 * r1 - along * along));
    const Point mid{c1.x + along * dx / d, c1.y + along * dy / d};
    const Point p{mid.x - across * dy / d, mid.y + across * dx / d};
    const Point q{mid.x + across * dy / d, mid.y - across * dx / d};
    return q.y > p.y ? q : p;
}

std::vector<BoardPanel> LayOutBoard(const BoardKeys& keys) {
    std::vector<BoardPanel> board;
    // A missing count leaves zero and gives an empty board.
    double count = 0;
    Take(keys, L"BanMianGeShu", count, true);
    PanelValues v;
    Point column{0, 0};
    for (int i = 1; i <= static_cast<int>(count); ++i) {
        Take(keys, PanelKey(i, L"BanChang"), v.a);
        Take(keys, PanelKey(i, L"BanKuan"), v.b);
        Take(keys, PanelKey(i, L"BeiJinChangDu"), v.c);
        Take(keys, PanelKey(i, L"BeiJinJianJu"), v.d);
        Take(keys, PanelKey(i, L"BeiJinGeShu"), v.n, true);
        Take(keys, PanelKey(i, L"JianJuGaoDu"), v.e);
        // Unlike the numbers, the shape name is read afresh for each panel and is not inherited.
        const std::wstring shape = keys.text(PanelKey(i, L"BeiJinLeiXing"));
        const bool trapezoid = shape == L"梯形_1" || shape == L"梯形_2";
        const bool quad = shape == L"不规则四边形";
        if (trapezoid || quad)
            for (int k = 0; k < 5; ++k) Take(keys, PanelKey(i, (L"SiBianXingL" + std::to_wstring(k + 1)).c_str()), v.l[k]);
        BoardPanel panel;
        panel.drawn = true;
        const Point b = column;
        const int n = static_cast<int>(v.n);
        if (shape == L"矩形_0") {
            panel.outline = RectangleOutline(b, v.a, v.b);
        } else if (shape == L"矩形_1") {
            panel.outline = RectangleOutline(b, v.a, v.b);
            // Vertical stiffeners start 10 below the top edge, the k-th at k spacings from the
            // left edge, which itself gets none.
            for (int k = 1; k <= n; ++k)
                panel.stiffeners.push_back({{{b.x + k * v.d, b.y - 10}, {b.x + k * v.d, b.y - 10 - v.c}}});
        } else if (shape == L"矩形_2") {
            panel.outline = RectangleOutline(b, v.a, v.b);
            for (int k = 1; k <= n; ++k)
                panel.stiffeners.push_back({{{b.x + 10, b.y - k * v.d}, {b.x + 10 + v.c, b.y - k * v.d}}});
        } else if (shape == L"矩形_3") {
            panel.outline = RectangleOutline(b, v.a, v.b);
            // The two full-length border lines form one group. They count toward n, so only n - 2
            // stiffeners follow: n = 5 gives three, n = 2 or less gives none.
            panel.stiffeners.push_back({{{b.x, b.y - v.e}, {b.x + v.a, b.y - v.e}},
                                        {{b.x, b.y - v.b + v.e}, {b.x + v.a, b.y - v.b + v.e}}});
            for (int k = 1; k <= n - 2; ++k)
                panel.stiffeners.push_back({{{b.x + k * v.d, b.y - v.e}, {b.x + k * v.d, b.y - v.e - v.c}}});
        } else if (shape == L"矩形_4") {
            panel.outline = RectangleOutline(b, v.a, v.b);
            // The same scheme turned: the border lines are vertical and the inner stiffeners run
            // across from the left one.
            panel.stiffeners.push_back({{{b.x + v.e, b.y}, {b.x + v.e, b.y - v.b}},
                                        {{b.x + v.a - v.e, b.y}, {b.x + v.a - v.e, b.y - v.b}}});
            for (int k = 1; k <= n - 2; ++k)
                panel.stiffeners.push_back({{{b.x + v.e, b.y - k * v.d}, {b.x + v.e + v.c, b.y - k * v.d}}});
        } else if (trapezoid) {
            // The left side is upright with length l[1], the top edge is l[2] long and the bottom
            // edge l[0]. Lengths 1000, 400, 800 give a top edge to (800,0) and a bottom edge from
            // (0,-400) to (1000,-400).
            const Point t1{b.x + v.l[2], b.y}, t2{b.x, b.y - v.l[1]}, t3{b.x + v.l[0], b.y - v.l[1]};
            panel.outline = {{b, t1}, {t1, t3}, {t3, t2}, {t2, b}};
            const std::wstring spacing = PanelKey(i, L"BeiJinJianJu");
            // The first kind steps right along the top edge with stiffeners hanging down; the
            // second climbs from the bottom left corner with stiffeners running right.
            panel.stiffeners = shape == L"梯形_1" ? SteppedStiffeners(keys, i, v, b, {1, 0}, {0, -1}, spacing)
                                                  : SteppedStiffeners(keys, i, v, t2, {0, 1}, {1, 0}, spacing);
        } else if (quad) {
            const Point p1{0, 0}, p2{v.l[0], 0};
            // l[4] is the diagonal from p2 to p4, which fixes the shape. Lengths 4, 3, 4, 3, 5 put
            // p4 at (0,3) and then p3 at (4,3).
            const auto p4 = UpperCircleCrossing(p1, v.l[1], p2, v.l[4]);
            const auto p3 = p4 ? UpperCircleCrossing(*p4, v.l[2], p2, v.l[3]) : std::nullopt;
            if (p4 && p3) {
                panel.outline = {{p1, p2}, {p1, *p4}, {p2, *p3}, {*p4, *p3}};
                panel.stiffeners = SteppedStiffeners(keys, i, v, p1, {1, 0}, {0, 1}, L"BeiJinJianJu");
            } else {
                // Lengths that cannot close the quadrilateral: nothing drawn for it.
                panel.drawn = false;
            }
        } else {
            panel.drawn = false;
        }
        // Undrawn panels are stored too, so entry i - 1 belongs to panel i.
        board.push_back(panel);
        if (quad) continue;
        // A trapezoid takes its left side as the column step. The value stays in v.b, so a next
        // panel without its own width inherits it.
        if (trapezoid) v.b = v.l[1];
        column.y -= v.b;
    }
    return board;
}

}  // namespace curtainwall
