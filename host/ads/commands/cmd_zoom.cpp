// ZOOM: changes the virtual view (VIEWCTR, VIEWSIZE; the virtual screen VSMIN/VSMAX is
// kept at twice the view around its centre): a window (two corners, or W), a scale
// ("0.6x" relative to the view, a plain number relative to the limits), Extents, All,
// Center, Previous. The view's aspect is that of the virtual screen.
#include <algorithm>
#include <cmath>
#include <cwctype>
#include <vector>

#include "ads/commands/command_registry.h"
#include "ads/commands/command_selection.h"
#include "ads/sysvars.h"
#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/db_extents.h"
#include "ed/document.h"

namespace {

struct View {
    double center[3] = {0, 0, 0};
    double height = 1.0;
};

struct ViewHistory {
    std::vector<View> previous;
};

double aspect() {
    double lo[3] = {-210, -148.5, 0}, hi[3] = {630, 445.5, 0};
    hostGetVarPoint(L"VSMIN", lo);
    hostGetVarPoint(L"VSMAX", hi);
    const double w = hi[0] - lo[0], h = hi[1] - lo[1];
    return h > 0 && w > 0 ? w / h : 1.0;
}

View currentView() {
    View v;
    hostGetVarPoint(L"VIEWCTR", v.center);
    v.height = hostGetVarReal(L"VIEWSIZE", 297.0);
    return v;
}

// Whether the view, and the virtual screen of twice its size round it, lie within the
// range of reals.
bool withinRange(const View& v) {
    const double halfW = v.height / 2.0 * aspect(), halfH = v.height / 2.0;
    for (const double edge : {v.center[0] - 2 * halfW, v.center[0] + 2 * halfW, v.center[1] - 2 * halfH,
                              v.center[1] + 2 * halfH})
        if (!std::isfinite(edge)) return false;
    return true;
}

void setView(CommandContext& ctx, const View& v, bool remember = true) {
    if (v.height <= 0) return;
    // A window whose corners lie so far apart that its size overflows, or a view so large
    // or far off that its edges do, is not shown: a view saved from it could not be filed.
    if (!withinRange(v)) {
        ctx.error(L"\nThe view would go past the range of coordinates.");
        return;
    }
    if (remember) {
        auto& history = curDoc()->part<ViewHistory>().previous;
        history.push_back(currentView());
        if (history.size() > 10) history.erase(history.begin());
    }
    if (AcDbDatabase* db = curDoc()->database()) db->hostNoteViewChange();
    hostSetVarPoint(L"VIEWCTR", v.center);
    hostSetVarReal(L"VIEWSIZE", v.height);
    const double halfW = v.height / 2.0 * aspect(), halfH = v.height / 2.0;
    const double lo[3] = {v.center[0] - 2 * halfW, v.center[1] - 2 * halfH, 0};
    const double hi[3] = {v.center[0] + 2 * halfW, v.center[1] + 2 * halfH, 0};
    hostSetVarPoint(L"VSMIN", lo);
    hostSetVarPoint(L"VSMAX", hi);
}

// The sum halved; for far coordinates whose sum overflows, the halves added.
double halfway(double a, double b) {
    const double middle = (a + b) / 2.0;
    return std::isfinite(middle) ? middle : a / 2.0 + b / 2.0;
}

// The view that shows the box from (x1, y1) to (x2, y2) whole.
View viewOfBox(double x1, double y1, double x2, double y2) {
    View v;
    v.center[0] = halfway(x1, x2);
    v.center[1] = halfway(y1, y2);
    const double w = std::fabs(x2 - x1), h = std::fabs(y2 - y1);
    v.height = std::max(h, w / aspect());
    if (v.height <= 0) v.height = currentView().height;
    return v;
}

bool drawingExtents(AcDbDatabase* db, double lo[2], double hi[2]) {
    bool any = false;
    for (const AcDbObjectId& id : currentSpaceEntities(db)) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
        AcDbExtents ext;
        if (e->getGeomExtents(ext) == Acad::eOk) {
            const AcGePoint3d a = ext.minPoint(), b = ext.maxPoint();
            if (!any) {
                lo[0] = a.x; lo[1] = a.y; hi[0] = b.x; hi[1] = b.y;
                any = true;
            } else {
                lo[0] = std::min(lo[0], a.x); lo[1] = std::min(lo[1], a.y);
                hi[0] = std::max(hi[0], b.x); hi[1] = std::max(hi[1], b.y);
            }
        }
        e->close();
    }
    return any;
}

// "0.6x", "2X", "0.5xp": relative to the view; a plain number: relative to the limits.
bool applyScale(CommandContext& ctx, const std::wstring& text) {
    std::wstring t = text;
    for (auto& c : t) c = static_cast<wchar_t>(std::towlower(c));
    bool relative = false;
    if (t.ends_with(L"xp")) { t.resize(t.size() - 2); relative = true; }
    else if (t.ends_with(L"x")) { t.pop_back(); relative = true; }
    wchar_t* end = nullptr;
    const double n = std::wcstod(t.c_str(), &end);
    if (t.empty() || *end != L'\0' || !(n > 0) || !std::isfinite(n)) return false;
    View v = currentView();
    if (relative) {
        v.height /= n;
    } else {
        double lo[3] = {0, 0, 0}, hi[3] = {420, 297, 0};
        hostGetVarPoint(L"LIMMIN", lo);
        hostGetVarPoint(L"LIMMAX", hi);
        v.height = viewOfBox(lo[0], lo[1], hi[0], hi[1]).height / n;
    }
    setView(ctx, v);
    return true;
}

CommandResult window(CommandContext& ctx, const AcGePoint3d& first) {
    CommandAnswer second = ctx.point(L"Specify opposite corner: ", L"", &first);
    if (second.kind != CommandAnswer::Kind::Point) return second.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
    setView(ctx, viewOfBox(first.x, first.y, second.point.x, second.point.y));
    return CommandResult::Ended;
}

CommandResult runZoom(CommandContext& ctx) {
    for (;;) {
        CommandAnswer a = ctx.ask(
            L"Specify corner of window, enter a scale factor (nX or nXP), or [All/Center/Dynamic/Extents/Previous/Scale/"
            L"Window/Object] <real time>: ",
            kAcceptPoint | kAcceptText | kAcceptNumber, L"All Center Dynamic Extents Previous Scale Window Object");
        if (a.isCancel()) return CommandResult::Cancelled;
        if (a.isEnter()) return CommandResult::Ended;
        if (a.kind == CommandAnswer::Kind::Point) return window(ctx, a.point);
        if (a.kind == CommandAnswer::Kind::Number) {
            if (applyScale(ctx, std::to_wstring(a.number))) return CommandResult::Ended;
        } else if (a.kind == CommandAnswer::Kind::Text) {
            if (applyScale(ctx, a.text)) return CommandResult::Ended;
        } else if (a.isKeyword(L"Window")) {
            CommandAnswer first = ctx.point(L"Specify first corner: ");
            if (first.kind != CommandAnswer::Kind::Point) return first.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
            return window(ctx, first.point);
        } else if (a.isKeyword(L"Extents") || a.isKeyword(L"All")) {
            double lo[2] = {0, 0}, hi[2] = {0, 0};
            const bool any = drawingExtents(ctx.database(), lo, hi);
            if (a.isKeyword(L"All") || !any) {
                double llo[3] = {0, 0, 0}, lhi[3] = {420, 297, 0};
                hostGetVarPoint(L"LIMMIN", llo);
                hostGetVarPoint(L"LIMMAX", lhi);
                if (!any) { lo[0] = llo[0]; lo[1] = llo[1]; hi[0] = lhi[0]; hi[1] = lhi[1]; }
                else {
                    lo[0] = std::min(lo[0], llo[0]); lo[1] = std::min(lo[1], llo[1]);
                    hi[0] = std::max(hi[0], lhi[0]); hi[1] = std::max(hi[1], lhi[1]);
                }
            }
            setView(ctx, viewOfBox(lo[0], lo[1], hi[0], hi[1]));
            return CommandResult::Ended;
        } else if (a.isKeyword(L"Previous")) {
            auto& history = curDoc()->part<ViewHistory>().previous;
            if (history.empty()) {
                ctx.error(L"\nNo previous view saved.");
                return CommandResult::Ended;
            }
            const View v = history.back();
            history.pop_back();
            setView(ctx, v, false);
            return CommandResult::Ended;
        } else if (a.isKeyword(L"Center")) {
            CommandAnswer c = ctx.point(L"Specify center point: ");
            if (c.kind != CommandAnswer::Kind::Point) return c.isCancel() ? CommandResult::Cancelled : CommandResult::Ended;
            View v = currentView();
            CommandAnswer m = ctx.ask(L"Enter magnification or height <" + std::to_wstring(v.height) + L">: ",
                                      kAcceptNumber | kAcceptText);
            if (m.isCancel()) return CommandResult::Cancelled;
            v.center[0] = c.point.x;
            v.center[1] = c.point.y;
            if (m.kind == CommandAnswer::Kind::Number && m.number > 0) v.height = m.number;
            if (m.kind == CommandAnswer::Kind::Text) {
                std::wstring t = m.text;
                if (!t.empty() && (t.back() == L'x' || t.back() == L'X')) {
                    const double n = std::wcstod(t.c_str(), nullptr);
                    if (n > 0 && std::isfinite(n)) v.height /= n;
                }
            }
            setView(ctx, v);
            return CommandResult::Ended;
        } else if (a.isKeyword(L"Scale")) {
            CommandAnswer s = ctx.ask(L"Enter a scale factor (nX or nXP): ", kAcceptText | kAcceptNumber);
            if (s.isCancel()) return CommandResult::Cancelled;
            if (applyScale(ctx, s.kind == CommandAnswer::Kind::Number ? std::to_wstring(s.number) : s.text))
                return CommandResult::Ended;
        } else {
            ctx.error(L"\nThe " + a.text + L" option is not available here.");
            return CommandResult::Ended;
        }
        ctx.error(L"\nRequires a point, a scale factor or an option keyword.");
    }
}

}  // namespace

HOST_BUILT_IN_COMMAND(L"ZOOM", runZoom);
