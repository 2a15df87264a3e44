// The virtual view: pixel and world conversions, zooming, the view variables kept in
// step, the screen around the drawing view.
#include "ed/virtual_view.h"

#include <gtest/gtest.h>

#include "ads/sysvars.h"
#include "db/db.h"
#include "db/entities/line.h"
#include "ads/prompts.h"
#include "ed/document.h"
#include "mfc/cwnd.h"

namespace {

class VirtualView : public ::testing::Test {
protected:
    void SetUp() override {
        acDocManager->createDocument(L"view.dwg");
        ASSERT_TRUE(hostSetScreenSize(800, 400));
        ASSERT_TRUE(hostSetView(100, 50, 200));  // 2 pixels a unit, x from -100 to 300
    }
    void TearDown() override { acDocManager->destroyAllDocuments(); }

    static void addLine(double x1, double y1, double x2, double y2) {
        AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, db->currentSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* line = new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0));
        ASSERT_EQ(space->appendAcDbEntity(line), Acad::eOk);
        line->close();
        space->close();
    }
    static void expectView(double cx, double cy, double height) {
        ViewWindow v = hostCurrentView();
        EXPECT_NEAR(v.centre[0], cx, 1e-9);
        EXPECT_NEAR(v.centre[1], cy, 1e-9);
        EXPECT_NEAR(v.height, height, 1e-9);
    }
};

TEST_F(VirtualView, WorldAndPixelConvertBothWays) {
    struct Case {
        double world[2];
        double pixel[2];
    } cases[] = {
        {{100, 50}, {400, 200}},   // the centre
        {{0, 0}, {200, 300}},      // y grows downward on the screen
        {{-100, 150}, {0, 0}},     // top-left corner
        {{300, -50}, {800, 400}},  // bottom-right corner
        {{112.5, 50}, {425, 200}}, // half units are whole pixels
        {{400, 50}, {1000, 200}},  // outside the view still converts
    };
    ViewWindow v = hostCurrentView();
    for (const Case& c : cases) {
        double world[3] = {c.world[0], c.world[1], 7.0}, px, py;
        hostWorldToPixel(v, world, px, py);
        EXPECT_NEAR(px, c.pixel[0], 1e-9) << c.world[0] << "," << c.world[1];
        EXPECT_NEAR(py, c.pixel[1], 1e-9) << c.world[0] << "," << c.world[1];
        double back[3];
        hostPixelToWorld(v, c.pixel[0], c.pixel[1], back);
        EXPECT_NEAR(back[0], c.world[0], 1e-9);
        EXPECT_NEAR(back[1], c.world[1], 1e-9);
        EXPECT_EQ(back[2], 0.0);
    }
}

TEST_F(VirtualView, ViewVariablesFollowTheView) {
    double centre[3], screen[3], vsmin[3], vsmax[3];
    ASSERT_TRUE(hostGetVarPoint(L"VIEWCTR", centre));
    ASSERT_TRUE(hostGetVarPoint(L"SCREENSIZE", screen));
    ASSERT_TRUE(hostGetVarPoint(L"VSMIN", vsmin));
    ASSERT_TRUE(hostGetVarPoint(L"VSMAX", vsmax));
    EXPECT_DOUBLE_EQ(centre[0], 100);
    EXPECT_DOUBLE_EQ(centre[1], 50);
    EXPECT_DOUBLE_EQ(hostGetVarReal(L"VIEWSIZE"), 200);
    EXPECT_DOUBLE_EQ(screen[0], 800);
    EXPECT_DOUBLE_EQ(screen[1], 400);
    // The virtual screen holds the view.
    EXPECT_LT(vsmin[0], -100);
    EXPECT_LT(vsmin[1], -50);
    EXPECT_GT(vsmax[0], 300);
    EXPECT_GT(vsmax[1], 150);
    // The C interface may not set them.
    resbuf rb;
    rb.restype = RTREAL;
    rb.resval.rreal = 5;
    EXPECT_EQ(acedSetVar(L"VIEWSIZE", &rb), RTERROR);
}

TEST_F(VirtualView, ZoomOperationsAndPrevious) {
    const double a[3] = {0, 0, 0}, b[3] = {40, 10, 0};
    ASSERT_TRUE(hostZoomWindow(a, b));  // 40 wide: the 2:1 screen needs a height of 20
    expectView(20, 5, 20);
    ASSERT_TRUE(hostZoomScale(0.5));  // things half as large: twice the height
    expectView(20, 5, 40);
    const double c[3] = {-3, 4, 0};
    ASSERT_TRUE(hostZoomCentre(c, 0));  // height kept
    expectView(-3, 4, 40);
    ASSERT_TRUE(hostZoomPrevious());
    expectView(20, 5, 40);
    ASSERT_TRUE(hostZoomPrevious());
    expectView(20, 5, 20);
    ASSERT_TRUE(hostZoomPrevious());
    expectView(100, 50, 200);
    EXPECT_DOUBLE_EQ(hostGetVarReal(L"VIEWSIZE"), 200);
}

TEST_F(VirtualView, RefusedZoomsChangeNothing) {
    EXPECT_FALSE(hostZoomScale(0));
    EXPECT_FALSE(hostZoomScale(-2));
    EXPECT_FALSE(hostSetView(0, 0, 0));
    EXPECT_FALSE(hostZoomExtents());  // an empty drawing
    expectView(100, 50, 200);
    const double p[3] = {5, 5, 0};
    ASSERT_TRUE(hostZoomWindow(p, p));  // a point: centred, height kept
    expectView(5, 5, 200);
}

TEST_F(VirtualView, ZoomExtentsShowsEveryEntity) {
    addLine(10, 10, 30, 20);
    addLine(-10, 0, 0, 60);
    ASSERT_TRUE(hostZoomExtents());
    expectView(10, 30, 60);  // 40 x 60: the height decides
}

TEST_F(VirtualView, CursorAndWindowNumberOnTheScreen) {
    hostSetDrawingViewScreenOrigin(60, 120);
    const double p[3] = {0, 0, 0};
    hostMoveCursorToWorld(p);
    int x, y;
    hostCursorScreenPosition(x, y);
    EXPECT_EQ(x, 260);
    EXPECT_EQ(y, 420);
    double back[3];
    hostScreenToWorld(x, y, back);
    EXPECT_NEAR(back[0], 0, 1e-9);
    EXPECT_NEAR(back[1], 0, 1e-9);
    EXPECT_EQ(acedGetWinNum(x, y), 2);
    EXPECT_EQ(acedGetWinNum(59, 200), 0);   // left of the view
    EXPECT_EQ(acedGetWinNum(860, 200), 0);  // just past its right edge
    EXPECT_EQ(acedGetWinNum(859, 519), 2);

    // Points on the view's right and bottom edges are on its last pixels; beyond, outside.
    struct Case {
        double x, y;
        int screenX, screenY;
    };
    for (const Case& c : {Case{300, -50, 859, 519}, Case{-100, -50, 60, 519}, Case{299.8, 50, 859, 320},
                          Case{301, 50, 862, 320}}) {
        const double at[3] = {c.x, c.y, 0};
        hostMoveCursorToWorld(at);
        hostCursorScreenPosition(x, y);
        EXPECT_EQ(x, c.screenX) << c.x << "," << c.y;
        EXPECT_EQ(y, c.screenY) << c.x << "," << c.y;
    }
}

TEST_F(VirtualView, PixelConversionsOfTheCInterface) {
    struct Case {
        int windowNumber;
        double world[2];
        BOOL ok;
        int pixel[2];
    } cases[] = {
        {2, {100, 50}, TRUE, {400, 200}},
        {2, {0.3, 0.2}, TRUE, {201, 300}},  // rounded to the nearest pixel
        {2, {-100, 150}, TRUE, {0, 0}},
        {3, {0, 0}, FALSE, {0, 0}},  // not the drawing view's number
        {0, {0, 0}, FALSE, {0, 0}},
    };
    for (const Case& c : cases) {
        ads_point world = {c.world[0], c.world[1], 0};
        CPoint pixel(-1, -1);
        EXPECT_EQ(acedCoordFromWorldToPixel(c.windowNumber, world, pixel), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(pixel.x, c.pixel[0]);
        EXPECT_EQ(pixel.y, c.pixel[1]);
        ads_point back;
        ASSERT_TRUE(acedCoordFromPixelToWorld(c.windowNumber, pixel, back));
        EXPECT_NEAR(back[0], c.world[0], 0.5);
        EXPECT_NEAR(back[1], c.world[1], 0.5);
    }
    ads_point p;
    ASSERT_TRUE(acedCoordFromPixelToWorld(CPoint(800, 400), p));
    EXPECT_DOUBLE_EQ(p[0], 300);
    EXPECT_DOUBLE_EQ(p[1], -50);
}

TEST_F(VirtualView, HostWindowsAreWindowsOfTheWindowSystem) {
    HWND main = adsw_acadMainWnd(), view = acedGetAcadDwgView();
    ASSERT_TRUE(IsWindow(main));
    ASSERT_TRUE(IsWindow(view));
    EXPECT_EQ(adsw_acadDocWnd(), view);
    EXPECT_EQ(GetParent(view), main);
    EXPECT_EQ(GetActiveWindow(), main);
    // The view's client area is where the virtual view says, and follows it.
    hostSetDrawingViewScreenOrigin(30, 40);
    hostSetScreenSize(500, 300);
    RECT r;
    ASSERT_TRUE(GetWindowRect(view, &r));
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(r.right, 530);
    EXPECT_EQ(r.bottom, 340);
    EXPECT_EQ(WindowFromPoint(POINT{100, 100}), view);
    EXPECT_NE(WindowFromPoint(POINT{20, 100}), view);
    hostSetDrawingViewScreenOrigin(60, 120);
    // Typing into the command-line window.
    HWND commandLine = hostCommandLineWindow();
    SendMessageW(commandLine, WM_CHAR, L'4', 1);
    PostMessageW(commandLine, WM_CHAR, L'2', 1);
    PostMessageW(commandLine, WM_KEYDOWN, 0x0D, 1);
    int value = 0;
    EXPECT_EQ(acedGetInt(L"\nNumber: ", &value), RTNORM);
    EXPECT_EQ(value, 42);
}

}  // namespace
