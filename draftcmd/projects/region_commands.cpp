// Region division and region fills. Corners are picked with the running object snap of
// the pick mode and drawn without one.
#include "draftcmd/projects/region_commands.h"

#include <cmath>
#include <vector>

#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/projects/panel_prompts.h"
#include "draftcmd/projects/region_fill_geometry.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/selection_sets_kit.h"

using namespace curtainwall;

namespace {

// Divides a picked region around its windows and doors, or fills it with lines at two spacings,
// cut at openings and dimensioned on request. Each command holds a SnapModes for its whole run,
// which switches the object snap between picking and drawing and closes the command environment on
// return. Regions and openings are asked for in loops that end when a point is not given. The
// spacings are kept in LISP symbols, so the next call offers them again.
constexpr short kPickSnap = 15359;
constexpr const ACHAR* kFillLayer = L"OTHER1";
constexpr const ACHAR* kSpacingHPrompt = L"\n\n请输入幕墙框架的横向间隔值<%f>， 敲ESC键退出：";
constexpr const ACHAR* kSpacingVPrompt = L"\n\n请输入幕墙框架的纵向间隔值<%f>， 敲ESC键退出：";

// The running object snap while the user picks, and the one the kit's environment left
// for drawing.
class SnapModes {
public:
    // The value is read after BeginLispCommand because the snap wanted for drawing is the one that
    // call leaves behind.
    SnapModes() {
        lispkit::SetSysVarShort(L"OSMODE", kPickSnap);
        BeginLispCommand();
        drawing_ = lispkit::SysVarShort(L"OSMODE").value_or(0);
    }
    // Runs on every return, so the commands can leave early without closing the environment
    // themselves.
    ~SnapModes() { EndLispCommand(); }
    // A copy would end the same command environment a second time.
    SnapModes(const SnapModes&) = delete;
    SnapModes& operator=(const SnapModes&) = delete;

    // Two corners, the second with a rubber band from the first; false when either is
    // not given.
    bool PickCorners(const ACHAR* first, const ACHAR* second, Point& a, Point& b) const {
        lispkit::SetSysVarShort(L"OSMODE", kPickSnap);
        ads_point p, q;
        // The second corner is asked for only once the first is given, since the first is the base
        // of its rubber band.
        const bool picked = acedGetPoint(nullptr, first, p) == RTNORM && acedGetPoint(p, second, q) == RTNORM;
        // Put back even when a pick is cancelled. With the pick snap still on, drawn end points
        // could jump to nearby geometry.
        lispkit::SetSysVarShort(L"OSMODE", drawing_);
        a = FromAds(p);
        b = FromAds(q);
        // The corners have a meaning only when this is true; callers leave their loop otherwise.
        return picked;
    }
    bool PickPoint(const ACHAR* prompt, Point& a) const {
        lispkit::SetSysVarShort(L"OSMODE", kPickSnap);
        ads_point p;
        const bool picked = acedGetPoint(nullptr, prompt, p) == RTNORM;
        lispkit::SetSysVarShort(L"OSMODE", drawing_);
        a = FromAds(p);
        return picked;
    }

private:
    short drawing_ = 0;
};

void Draw(Point a, Point b) {
    ads_name line;
    DrawLine(a, b, line);
}

void DrawFilled(Point a, Point b) {
    ads_name line;
    DrawLineOnLayer(a, b, kFillLayer, line);
}

double SymbolOr(const ACHAR* name, double fallback) { return lispkit::SymbolReal(name).value_or(fallback); }

// Both spacings asked and stored; false when either prompt is left with ESC or an error.
bool AskSpacings(const ACHAR* symbolH, const ACHAR* symbolV, double& spacingH, double& spacingV) {
    // 1500 and 1000 are offered when the symbol holds no number yet, as on the first call.
    spacingH = SymbolOr(symbolH, 1500);
    spacingV = SymbolOr(symbolV, 1000);
    if (!AskRealKeeping(kSpacingHPrompt, spacingH)) return false;
    // Stored at once, so the first answer is remembered even when the second prompt is left.
    lispkit::PutSymbolReal(symbolH, spacingH);
    if (!AskRealKeeping(kSpacingVPrompt, spacingV)) return false;
    lispkit::PutSymbolReal(symbolV, spacingV);
    return true;
}

// The fill lines of one region, the horizontal and the vertical ones apart, as entity
// names: the lines of the region's opening cuts.
struct Name {
    // An ads_name is an array and cannot be an element of a vector by itself; the struct makes it
    // copyable.
    ads_name name;
};

Segment LineOf(const ads_name entity) {
    Segment s;
    resbuf* data = acdbEntGet(entity);
    for (const resbuf* rb = data; rb; rb = rb->rbnext) {
        // Groups 10 and 11 of a LINE are its start and end points.
        if (rb->restype == 10) s.start = FromAds(rb->resval.rpoint);
        if (rb->restype == 11) s.end = FromAds(rb->resval.rpoint);
    }
    acutRelRb(data);
    return s;
}

// Replaces every line the opening cuts by its parts; the cut lines are erased in one go.
template <typename Cut>
void CutOpening(std::vector<Name>& lines, const Opening& opening, Cut cut) {
    ads_name removed;
    acedSSAdd(nullptr, nullptr, removed);
    std::vector<Name> kept;
    const size_t present = lines.size();
    for (size_t i = 0; i < present; ++i) {
        // No value means that the opening does not touch the line, which stays as it is. An empty
        // list means that nothing of the line is left.
        const std::optional<std::vector<Segment>> parts = cut(LineOf(lines[i].name), opening);
        if (!parts) {
            kept.push_back(lines[i]);
            continue;
        }
        for (const Segment& part : *parts) {
            Name piece;
            // The pieces take the place of the cut line in the list, so a later opening can cut
            // them again.
            if (DrawLineOnLayer(part.start, part.end, kFillLayer, piece.name)) kept.push_back(piece);
        }
        acedSSAdd(lines[i].name, removed, removed);
    }
    lines = kept;
    EraseSelSet(removed);
}

void DimensionChain(const std::vector<Point>& chain, Point through) {
    // All dimensions of the chain get the same point to pass through, which puts those of a
    // straight side on one line.
    ads_point q;
    ToAds(through, q);
    // Each dimension spans two neighbouring points, so a chain of one point or none draws nothing.
    for (size_t i = 1; i < chain.size(); ++i) {
        const Point a = chain[i - 1], b = chain[i];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        // A side that is a whole number of spacings ends its chain with a step of no
        // length: no dimension for it.
        if (length < 1e-4) continue;
        ads_point p1, p2;
        ToAds(a, p1);
        ToAds(b, p2);
        CmdDimNumber(length, L"ali", p1, p2, q, 0);
    }
}

}  // namespace

int VHHF() {
    SnapModes snaps;
    Point r1, r2;
    if (!snaps.PickCorners(L"\n 选择划分区域的第一点：", L"\n 选择划分区域的第二点：", r1, r2)) return RTNORM;
    for (;;) {
        Point w1, w2;
        if (!snaps.PickCorners(L"\n 选择划分区域中窗或门的第一点：", L"\n 选择划分区域中窗或门的第二点：", w1, w2)) break;
        const Opening opening{w1, w2};
        // The four lines through e and f close the opening's outline. The four after them carry
        // its upright sides on to the region's border.
        const Point e = opening.e(), f = opening.f();
        Draw(w1, e);
        Draw(w2, e);
        Draw(w1, f);
        Draw(w2, f);
        // The side at w1 runs to r1's height and the one at w2 to r2's, so an opening is picked in
        // the same direction as the region. With a region from (0,0) to (3000,2000) and an opening
        // from (500,600) to (1500,1200), this line goes from (500,600) to (500,0).
        Draw(w1, {w1.x, r1.y});
        Draw(e, {w2.x, r1.y});
        Draw(f, {w1.x, r2.y});
        Draw(w2, {w2.x, r2.y});
    }
    return RTNORM;
}

int VHTC() {
    SnapModes snaps;
    double spacingH = 0, spacingV = 0;
    if (!AskSpacings(L"ZrvCurtainWallDisH", L"ZrvCurtainWallDisV", spacingH, spacingV)) return RTNORM;
    for (;;) {
        Point p1, p2;
        if (!snaps.PickCorners(L"\n 选择填充区域的第一点：", L"\n 选择填充区域的第二点：", p1, p2)) break;
        // The other two corners: a lies level with p1, b lies straight above or below it.
        const Point a{p2.x, p1.y}, b{p1.x, p2.y};
        // Only the border is taken from the layout, hence the spacings of 0; the inner lines are
        // worked out below.
        for (const Segment& s : LayOutRegionFill(p1, p2, 0, 0).border) DrawFilled(s.start, s.end);
        const double height = std::hypot(b.x - p1.x, b.y - p1.y), width = std::hypot(a.x - p1.x, a.y - p1.y);
        // spacingH steps along the height and places the horizontal lines, while spacingV steps
        // along the width and places the vertical ones.
        const int n = WholeSpacings(height, spacingH), m = WholeSpacings(width, spacingV);
        for (int k = 1; k <= n; ++k) {
            // Dividing by the height leaves only the direction from p1 to b, so the region may be
            // picked either way. From (0,3000) down to (0,0) with a spacing of 1500, the first
            // line is moved by -1500.
            const double dx = (b.x - p1.x) / height * k * spacingH, dy = (b.y - p1.y) / height * k * spacingH;
            DrawFilled({p1.x + dx, p1.y + dy}, {a.x + dx, a.y + dy});
        }
        for (int k = 1; k <= m; ++k) {
            const double dx = (a.x - p1.x) / width * k * spacingV, dy = (a.y - p1.y) / width * k * spacingV;
            DrawFilled({p1.x + dx, p1.y + dy}, {b.x + dx, b.y + dy});
        }
    }
    return RTNORM;
}

int VHTC2() {
    SnapModes snaps;
    double spacingH = 0, spacingV = 0;
    if (!AskSpacings(L"ZrvQuYuTianChongTrimDisH", L"ZrvQuYuTianChongTrimDisV", spacingH, spacingV)) return RTNORM;
    // Kept outside the loop, so the side chosen last is still known when the next region is
    // dimensioned.
    Side lastSide = Side::None;
    for (;;) {
        Point p1, p2;
        if (!snaps.PickCorners(L"\n 选择填充区域的第一点：", L"\n 选择填充区域的第二点：", p1, p2)) break;
        const RegionFill region = LayOutRegionFill(p1, p2, spacingH, spacingV);
        for (const Segment& s : region.border) DrawFilled(s.start, s.end);
        // The two directions are kept apart because each has its own cutting function. Both lists
        // start afresh with every region.
        std::vector<Name> horizontal, vertical;
        for (const Segment& s : region.horizontal) {
            Name line;
            // Only lines that were really drawn are listed, as CutOpening reads their ends back
            // from the drawing.
            if (DrawLineOnLayer(s.start, s.end, kFillLayer, line.name)) horizontal.push_back(line);
        }
        for (const Segment& s : region.vertical) {
            Name line;
            if (DrawLineOnLayer(s.start, s.end, kFillLayer, line.name)) vertical.push_back(line);
        }
        for (;;) {
            Point w1, w2;
            if (!snaps.PickCorners(L"\n 选择划分区域中窗或门的第一点：", L"\n 选择划分区域中窗或门的第二点：", w1, w2))
                break;
            const Opening opening{w1, w2};
            // Each opening works on what the earlier ones left, since the lists are replaced by
            // the remaining lines and pieces.
            CutOpening(horizontal, opening, CutHorizontalLine);
            CutOpening(vertical, opening, CutVerticalLine);
        }
        for (;;) {
            Point q;
            if (!snaps.PickPoint(L"\n 请选择一点确定标注方向", q)) break;
            // The picked point does two jobs: it decides which side is dimensioned and where the
            // dimension line runs. Further points add further chains until one is not given.
            lastSide = ChooseSide(region, q, lastSide);
            if (const std::vector<Point>* chain = ChainOf(region, lastSide)) DimensionChain(*chain, q);
        }
    }
    return RTNORM;
}
