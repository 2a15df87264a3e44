// Labels over a grid of panel lines (see panel_grid_labels.h).
#include "draftcmd/projects/panel_grid_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/projects/block_rows.h"
#include "draftcmd/projects/entity_points.h"
#include "draftcmd/projects/label_attributes.h"
#include "draftcmd/projects/panel_extraction_geometry.h"
#include "draftcmd/projects/panel_label_values.h"
#include "draftcmd/projects/panel_outline_commands.h"
#include "draftcmd/projects/panel_prompts.h"
#include "draftlib/profile_settings.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/lisp_symbols_kit.h"

namespace curtainwall {

namespace {

// Finds the cells of a grid of drawn lines and puts a numbered label in each. Crossings along one
// line and along the first line that meets it stand for the whole grid; the two picks then decide
// which list forms the rows and from which end each is walked. The command reads its settings,
// takes a selection and two picks, and handles the cells in that order, so numbering follows the
// picks. Lines count as endless when crossings are sought, so they need not touch.
constexpr double kPi = 3.14159265358979323846;
// Used both for coordinates in drawing units and for angles in radians.
constexpr double kSame = 1e-4;

double Distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

std::optional<Point> Crossing(Point a1, Point a2, Point b1, Point b2) {
    const double dax = a2.x - a1.x, day = a2.y - a1.y, dbx = b2.x - b1.x, dby = b2.y - b1.y;
    const double det = dax * dby - day * dbx;
    // Parallel grid lines end here, which is how lines running the same way as the base drop out
    // of its list.
    if (std::abs(det) < 1e-12) return std::nullopt;
    const double t = ((b1.x - a1.x) * dby - (b1.y - a1.y) * dbx) / det;
    return Point{a1.x + t * dax, a1.y + t * day};
}

Point Along(Point from, double angle, double length) {
    return {from.x + length * std::cos(angle), from.y + length * std::sin(angle)};
}

// Farthest from the start first (the first found among equal distances), near duplicates
// dropped.
std::vector<Point> Ordered(std::vector<Point> points, Point start) {
    std::vector<Point> ordered;
    while (!points.empty()) {
        size_t far = 0;
        // The strict comparison keeps the earlier point on a tie, so the result depends on the
        // order of the lines passed in.
        for (size_t i = 1; i < points.size(); ++i)
            if (Distance(points[i], start) > Distance(points[far], start)) far = i;
        ordered.push_back(points[far]);
        points.erase(points.begin() + static_cast<long>(far));
    }
    std::vector<Point> kept;
    for (const Point& p : ordered)
        if (std::none_of(kept.begin(), kept.end(), [&](const Point& k) {
                return std::abs(k.x - p.x) < kSame && std::abs(k.y - p.y) < kSame;
            }))
            kept.push_back(p);
    return kept;
}

bool SameAngle(double a, double b) { return std::abs(a - b) < kSame; }

}  // namespace

GridLists GridPositions(const std::vector<Segment>& lines) {
    GridLists lists;
    if (lines.empty()) return lists;
    // The first line is the base, so the selection's order decides which direction is list A. The
    // later parallel test makes the cells independent of that choice.
    const Segment& base = lines.front();
    std::optional<size_t> cross;
    std::vector<Point> a;
    for (size_t i = 1; i < lines.size(); ++i)
        if (const auto p = Crossing(base.start, base.end, lines[i].start, lines[i].end)) {
            a.push_back(*p);
            if (!cross) cross = i;
        }
    lists.alongBase = Ordered(a, base.start);
    if (!cross) return lists;
    const Segment& c = lines[*cross];
    std::vector<Point> b;
    // Starts at 0 so that the base's own crossing is included. Two horizontal and three vertical
    // lines, a horizontal one first, give three points along the base and two along the cross
    // line.
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i == *cross) continue;
        if (const auto p = Crossing(c.start, c.end, lines[i].start, lines[i].end)) b.push_back(*p);
    }
    lists.alongCross = Ordered(b, c.start);
    return lists;
}

std::vector<GridCell> GridCells(const GridLists& lists, const Segment& firstPicked, Point firstPick,
                                Point secondPick) {
    std::vector<GridCell> cells;
    // One cell needs two positions each way, and the code below reads the first two of each list.
    if (lists.alongBase.size() < 2 || lists.alongCross.size() < 2) return cells;
    const double a1 = DirectionAngle(firstPicked.start, firstPicked.end);
    const double aA = DirectionAngle(lists.alongBase[0], lists.alongBase[1]);
    // A line may be drawn from either end, so directions half a turn apart also count as parallel.
    const bool parallel = SameAngle(a1, aA) || SameAngle(a1, aA + kPi) || SameAngle(a1, aA - kPi);
    std::vector<Point> outer = parallel ? lists.alongCross : lists.alongBase;
    std::vector<Point> inner = parallel ? lists.alongBase : lists.alongCross;
    // Only the two ends are compared: the list is turned round when its last point is nearer the
    // pick, so numbering starts on the picked side.
    if (Distance(firstPick, outer.front()) > Distance(firstPick, outer.back())) std::reverse(outer.begin(), outer.end());
    if (Distance(secondPick, inner.front()) > Distance(secondPick, inner.back())) std::reverse(inner.begin(), inner.end());
    const double dI = DirectionAngle(inner[0], inner[1]);
    for (size_t o = 0; o + 1 < outer.size(); ++o) {
        const Point s = outer[o], s2 = outer[o + 1];
        const double wO = Distance(s, s2), dO = DirectionAngle(s, s2);
        // The lists lie on two different lines, so a row's corner is found by crossing the line
        // through its outer point with the line through the first inner point.
        const auto corner = Crossing(s, Along(s, dI, 1), inner[0], Along(inner[0], dO, 1));
        if (!corner) continue;
        const Point v = *corner, w = Along(v, dO, wO);
        double run = 0;
        // `run` is the distance already covered in the row. With inner points at x = 0, 1000 and
        // 2500 and a row 600 deep, the centres fall at x = 500 and 1750, both at 300 across.
        for (size_t i = 0; i + 1 < inner.size(); ++i) {
            const double wI = Distance(inner[i], inner[i + 1]), d = DirectionAngle(inner[i], inner[i + 1]);
            const Point c1 = Along(v, d, run);
            run += wI;
            // Taken after `run` grows, so this is the corner diagonally opposite the first and
            // their midpoint is the cell's centre.
            const Point c2 = Along(w, d, run);
            // The width is the gap between rows and the height the step along the row, whichever
            // way the grid lies in the drawing.
            cells.push_back({{(c1.x + c2.x) / 2, (c1.y + c2.y) / 2}, wO, wI});
        }
    }
    return cells;
}

std::wstring GridSizeText(double size) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", size);
    // Rounding to a tenth first lifts a size just below a whole number; the rest is cut, so 1199.5
    // gives 1199.
    return std::to_wstring(static_cast<long long>(std::trunc(std::atof(text))));
}

}  // namespace curtainwall

using namespace curtainwall;

namespace {

CString Key(const std::wstring& file, const wchar_t* key) {
    CString value;
    ReadProfileString(file.c_str(), kMaterialListSection, key, value);
    return value;
}

}  // namespace

// Each return after the opening call passes through EndLispCommand, and a new early exit must do
// the same.
int PLSCLB_lsp() {
    BeginLispCommand();
    const std::wstring file = InstallPath(kMaterialListFile);
    if (file.empty()) {
        EndLispCommand();
        return RTNORM;
    }
    const CString jointText = Key(file, L"LB_JFHD");
    // A missing or empty setting means a joint of 100; any other text goes through the number
    // reader.
    const double joint = jointText.IsEmpty() ? 100.0 : LeadingNumber(jointText);
    int counter = LeadingInteger(Key(file, L"LB_BianHao3"));
    const CString drawing = Key(file, L"TuZhiBianHao") + FourDigitSerial(LeadingInteger(Key(file, L"LB_BianHao7")));
    const CString colour = Key(file, L"LB_YanSe"), remark = Key(file, L"LB_BeiZhu");
    lispkit::PutSymbolReal(L"ZrvCurtainWallJiaoFeng", joint);
    acutPrintf(L"\n%s", L"选择需要插入属性块的线，回车结束");
    ads_name set;
    // Cancelling or selecting nothing leaves here, before there is a set to free.
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) {
        EndLispCommand();
        return RTNORM;
    }
    std::vector<Segment> lines;
    for (const auto& line : [&] {
             std::vector<std::array<int64_t, 2>> found;
             int32_t n = 0;
             acedSSLength(set, &n);
             for (int32_t i = 0; i < n; ++i) {
                 ads_name e;
                 // Other entities are left out of the grid but remain in the set, which is handed
                 // on whole for each cell.
                 if (acedSSName(set, i, e) == RTNORM && EntityTypeOf(e).CompareNoCase(L"LINE") == 0)
                     found.push_back({e[0], e[1]});
             }
             return found;
         }())
        lines.push_back(LineEnds(line.data()));
    const GridLists lists = GridPositions(lines);
    ads_name first, second;
    ads_point firstAt, secondAt;
    // The conditions run in order, so a cancelled first pick skips the second prompt. Only the
    // first entity must be a line, since its direction is used; the second pick gives just a
    // point.
    const bool picked = acedEntSel(L"\n选择属性块生成方向，选择线1:", first, firstAt) == RTNORM &&
                        acedEntSel(L"\n选择属性块生成方向，选择线2:", second, secondAt) == RTNORM &&
                        EntityTypeOf(first).CompareNoCase(L"LINE") == 0;
    if (picked) {
        std::vector<std::pair<std::wstring, std::wstring>> sizes;
        std::vector<CString> numbers;
        for (const GridCell& cell :
             GridCells(lists, LineEnds(first), FromAds(firstAt), FromAds(secondAt))) {
            const std::wstring width = GridSizeText(cell.width), height = GridSizeText(cell.height);
            ads_point centre;
            ToAds(cell.centre, centre);
            InsetPanelBoundary(centre, set, joint);
            CString number;
            // `sizes` and `numbers` share their index. Sizes match as whole-number texts with
            // width and height in order, so cells differing by less than the text shows share a
            // number, while 600 by 1200 and 1200 by 600 do not.
            for (size_t i = 0; i < sizes.size() && number.IsEmpty(); ++i)
                if (CString(sizes[i].first.c_str()).CompareNoCase(width.c_str()) == 0 &&
                    CString(sizes[i].second.c_str()).CompareNoCase(height.c_str()) == 0)
                    number = numbers[i];
            if (number.IsEmpty()) {
                // The first size takes the stored serial unchanged, and only later new sizes raise
                // it. Starting at 7, sizes A, B, A are numbered from 7, 8 and 7.
                if (!sizes.empty()) ++counter;
                number = Key(file, L"DanBanBianHao") + FourDigitSerial(counter);
                sizes.emplace_back(width, height);
                numbers.push_back(number);
            }
            InsertBlockWithValues(InstallPath(kPanelLabelBlock), centre,
                                  {number, width.c_str(), height.c_str(), drawing, Key(file, L"LB_LeiXing"), colour,
                                   remark});
        }
    }
    // Freed only here because each cell's inset uses the set; this is also reached when a pick was
    // cancelled.
    acedSSFree(set);
    EndLispCommand();
    return RTNORM;
}
