// The per-document virtual view, the zoom operations, the screen (view origin, mouse
// cursor) and the host window handles.
#include "ed/virtual_view.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "ads/sysvars.h"
#include "db/db_database.h"
#include "db/db_extents.h"
#include "db/tables/block_table_record.h"
#include "ed/document.h"

namespace {

// Keeps a view for each document and maps points between world, view pixels and screen.
// hostSetView and the zooms to a new view copy the current one, alter the copy and hand it to
// changeView, which checks it, saves the old view for hostZoomPrevious and writes the view
// variables. documentView fills the view from those variables on first use; from then on the
// struct is what counts here and the variables follow it. The view's place on the screen and the
// mouse cursor are held once for all documents.
constexpr size_t kPreviousViewsKept = 10;

// The view of one document and the views before it.
struct DocumentView {
    bool ready = false;
    ViewWindow view;
    std::deque<ViewWindow> previous;
};

void writeViewVariables(const ViewWindow& v) {
    double centre[3] = {v.centre[0], v.centre[1], 0.0};
    hostSetVarPoint(L"VIEWCTR", centre);
    hostSetVarReal(L"VIEWSIZE", v.height);
    double screen[3] = {static_cast<double>(v.widthPixels), static_cast<double>(v.heightPixels), 0.0};
    hostSetVarPoint(L"SCREENSIZE", screen);
    // The virtual screen: the area that can be shown without a regeneration, taken as
    // the view enlarged three times about its centre.
    double halfWidth = 1.5 * v.width(), halfHeight = 1.5 * v.height;
    // A view 16 wide and 10 high about 0,0 gives the corners -24,-15 and 24,15.
    double vsmin[3] = {v.centre[0] - halfWidth, v.centre[1] - halfHeight, 0.0};
    double vsmax[3] = {v.centre[0] + halfWidth, v.centre[1] + halfHeight, 0.0};
    hostSetVarPoint(L"VSMIN", vsmin);
    hostSetVarPoint(L"VSMAX", vsmax);
}

DocumentView& documentView() {
    DocumentView& d = curDoc()->part<DocumentView>();
    if (!d.ready) {
        d.ready = true;
        double centre[3] = {0, 0, 0}, screen[3] = {1280, 800, 0};
        hostGetVarPoint(L"VIEWCTR", centre);
        hostGetVarPoint(L"SCREENSIZE", screen);
        d.view.centre[0] = centre[0];
        d.view.centre[1] = centre[1];
        // Height stays above zero and the pixel counts at 1 or more, since the zoom and pixel
        // arithmetic divides by them.
        d.view.height = std::max(hostGetVarReal(L"VIEWSIZE", 1.0), 1e-9);
        d.view.widthPixels = std::max(1, static_cast<int>(screen[0]));
        d.view.heightPixels = std::max(1, static_cast<int>(screen[1]));
        writeViewVariables(d.view);
    }
    return d;
}

bool changeView(const ViewWindow& next) {
    // Written as a negation so that a NaN height is refused too. Nothing has changed at this
    // point, so a refused view leaves the current one and the history as they were.
    if (!(next.height > 0.0) || !std::isfinite(next.height) || !std::isfinite(next.centre[0]) ||
        !std::isfinite(next.centre[1])) {
        return false;
    }
    DocumentView& d = documentView();
    d.previous.push_back(d.view);
    // The eleventh saved view pushes out the oldest.
    if (d.previous.size() > kPreviousViewsKept) d.previous.pop_front();
    d.view = next;
    writeViewVariables(d.view);
    return true;
}

struct Screen {
    int viewLeft = 60;  // the drawing view's client area starts here on the screen
    int viewTop = 120;
    int cursorX = 960;  // the middle of the screen
    int cursorY = 540;
};

Screen& screen() {
    static Screen s;
    return s;
}

}  // namespace

ViewWindow hostCurrentView() { return documentView().view; }

bool hostSetView(double centreX, double centreY, double height) {
    ViewWindow next = documentView().view;
    next.centre[0] = centreX;
    next.centre[1] = centreY;
    next.height = height;
    return changeView(next);
}

bool hostSetScreenSize(int widthPixels, int heightPixels) {
    if (widthPixels <= 0 || heightPixels <= 0) return false;
    // Alters the view in place, without changeView, so a resize is no step for hostZoomPrevious.
    DocumentView& d = documentView();
    d.view.widthPixels = widthPixels;
    d.view.heightPixels = heightPixels;
    writeViewVariables(d.view);
    hostPlaceHostWindows();
    return true;
}

bool hostZoomCentre(const double centre[3], double height) {
    ViewWindow next = documentView().view;
    next.centre[0] = centre[0];
    next.centre[1] = centre[1];
    // A height of 0 or less means a pan: the present height stays.
    if (height > 0.0) next.height = height;
    return changeView(next);
}

bool hostZoomWindow(const double corner1[3], const double corner2[3]) {
    ViewWindow next = documentView().view;
    double dx = std::fabs(corner2[0] - corner1[0]), dy = std::fabs(corner2[1] - corner1[1]);
    next.centre[0] = (corner1[0] + corner2[0]) / 2;
    next.centre[1] = (corner1[1] + corner2[1]) / 2;
    double aspect = static_cast<double>(next.widthPixels) / next.heightPixels;
    // The larger need wins so that the whole window fits: at 1280 by 800 pixels (aspect 1.6) a
    // window 32 wide and 10 high takes the larger of 10 and 20, so 20. Two equal corners give 0
    // and only move the centre.
    double height = std::max(dy, dx / aspect);
    if (height > 0.0) next.height = height;
    return changeView(next);
}

bool hostZoomScale(double factor) {
    if (!(factor > 0.0)) return false;
    ViewWindow next = documentView().view;
    // Factor 2 halves the height, so things look twice as large.
    next.height /= factor;
    return changeView(next);
}

bool hostZoomExtents() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return false;
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db->currentSpaceId(), AcDb::kForRead) != Acad::eOk) return false;
    AcDbExtents all;
    for (AcDbObjectId id : space->hostEntityIds()) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        AcDbExtents e;
        if (entity->getGeomExtents(e) == Acad::eOk && e.isValid()) all.addExt(e);
        entity->close();
    }
    space->close();
    // A space that is empty or has nothing measurable leaves the view unchanged.
    if (!all.isValid()) return false;
    double lo[3] = {all.minPoint().x, all.minPoint().y, 0}, hi[3] = {all.maxPoint().x, all.maxPoint().y, 0};
    return hostZoomWindow(lo, hi);
}

bool hostZoomPrevious() {
    DocumentView& d = documentView();
    if (d.previous.empty()) return false;
    // Doesn't go through changeView: that would save the view being left, and repeated calls would
    // swap between two views instead of stepping back.
    d.view = d.previous.back();
    d.previous.pop_back();
    writeViewVariables(d.view);
    return true;
}

// Pixels count from the top left corner with y downwards, hence the minus for y. With 1280 by 800
// pixels, height 400 and centre 0,0 the scale is 2, and world 10,20 falls on pixel 660,360. The
// result is neither rounded nor limited to the view.
void hostWorldToPixel(const ViewWindow& view, const double world[3], double& px, double& py) {
    double scale = view.heightPixels / view.height;
    px = view.widthPixels / 2.0 + (world[0] - view.centre[0]) * scale;
    py = view.heightPixels / 2.0 - (world[1] - view.centre[1]) * scale;
}

void hostPixelToWorld(const ViewWindow& view, double px, double py, double world[3]) {
    double unit = view.unitsPerPixel();
    world[0] = view.centre[0] + (px - view.widthPixels / 2.0) * unit;
    world[1] = view.centre[1] - (py - view.heightPixels / 2.0) * unit;
    world[2] = 0.0;
}

void hostDrawingViewScreenOrigin(int& x, int& y) {
    x = screen().viewLeft;
    y = screen().viewTop;
}

void hostSetDrawingViewScreenOrigin(int x, int y) {
    screen().viewLeft = x;
    screen().viewTop = y;
    hostPlaceHostWindows();
}

bool hostScreenPointInDrawingView(int x, int y) {
    ViewWindow v = hostCurrentView();
    int cx = x - screen().viewLeft, cy = y - screen().viewTop;
    // Left and top edges are inside, right and bottom outside: with the view starting at 60 and
    // 1280 wide, x from 60 to 1339 counts.
    return cx >= 0 && cy >= 0 && cx < v.widthPixels && cy < v.heightPixels;
}

void hostCursorScreenPosition(int& x, int& y) {
    x = screen().cursorX;
    y = screen().cursorY;
}

void hostSetCursorScreenPosition(int x, int y) {
    screen().cursorX = x;
    screen().cursorY = y;
}

void hostMoveCursorToWorld(const double world[3]) {
    double px, py;
    const ViewWindow view = hostCurrentView();
    hostWorldToPixel(view, world, px, py);
    // A point on the view's right or bottom edge (the default view's world origin, say)
    // lies on its last pixel column or row, not one past it.
    const auto pixel = [](double at, int count) {
        const long rounded = std::lround(at);
        // With a count of 1280, both 1280 and 1279.6 become 1279, while 1300 stays 1300, so a
        // point well outside the view is not pulled in.
        return static_cast<int>(at <= count && rounded >= count ? count - 1 : rounded);
    };
    hostSetCursorScreenPosition(screen().viewLeft + pixel(px, view.widthPixels),
                                screen().viewTop + pixel(py, view.heightPixels));
}

void hostScreenToWorld(int x, int y, double world[3]) {
    hostPixelToWorld(hostCurrentView(), x - screen().viewLeft, y - screen().viewTop, world);
}

int acedGetWinNum(int screenX, int screenY) {
    return hostScreenPointInDrawingView(screenX, screenY) ? hostGetVarInt(L"CVPORT", 2) : 0;
}

// pixel counts from the view's own corner, so no screen origin is subtracted, unlike in
// hostScreenToWorld.
BOOL acedCoordFromPixelToWorld(const CPoint& pixel, ads_point world) {
    if (!world) return FALSE;
    hostPixelToWorld(hostCurrentView(), pixel.x, pixel.y, world);
    return TRUE;
}

BOOL acedCoordFromPixelToWorld(int windowNumber, CPoint pixel, ads_point world) {
    if (windowNumber != hostGetVarInt(L"CVPORT", 2)) return FALSE;
    return acedCoordFromPixelToWorld(pixel, world);
}

BOOL acedCoordFromWorldToPixel(int windowNumber, const ads_point world, CPoint& pixel) {
    if (!world || windowNumber != hostGetVarInt(L"CVPORT", 2)) return FALSE;
    double px, py;
    hostWorldToPixel(hostCurrentView(), world, px, py);
    // Rounded to the nearest pixel without the edge rule of hostMoveCursorToWorld: a point on the
    // right edge gives widthPixels itself.
    pixel.x = static_cast<LONG>(std::lround(px));
    pixel.y = static_cast<LONG>(std::lround(py));
    return TRUE;
}
