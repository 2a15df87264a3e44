// The face-following drag with the mouse from the input queue: the face and the preview's
// angle on lines (either way round), circles, polyline segments and nothing; the passes
// that every second move starts; which endings are picks; moves outside the drawing
// window.
#include "annocore/commands/face_drag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ads/input_queue.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "ed/temp_graphics.h"
#include "ed/virtual_view.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

InputEntry Move(double x, double y) { return InputEntry::makeCursorMove(x, y); }
InputEntry Click(double x, double y) { return InputEntry::makePickAt(x, y); }

class FaceDragTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc = acDocManager->createDocument(L"FaceDrag.dwg");
        hostSetView(50, 0, 200);
        // The dragged symbol stands in for the temporary annotation: something at the
        // origin that is no face.
        const double origin[3] = {0, 0, 0};
        Make(acutBuildList(RTDXF0, L"TEXT", 10, origin, 40, 2.5, 1, L"A", 0));
        acdbEntLast(symbol);
    }
    void TearDown() override {
        currentInputQueue().clear();
        acDocManager->destroyDocument(doc);
    }
    static void Make(resbuf* list) {
        ASSERT_EQ(acdbEntMake(list), RTNORM);
        acutRelRb(list);
    }
    static void Line(double x1, double y1, double x2, double y2) {
        const double a[3] = {x1, y1, 0}, b[3] = {x2, y2, 0};
        Make(acutBuildList(RTDXF0, L"LINE", 10, a, 11, b, 0));
    }
    static void Answers(const std::vector<InputEntry>& entries) {
        currentInputQueue().clear();
        for (const InputEntry& e : entries) currentInputQueue().push(e);
    }
    int Drag(int lookUp = 1) {
        point[0] = point[1] = point[2] = -99;
        return DragOnFace(symbol, L"\n请点取标注面<回车退出>:", point, lookUp, face);
    }
    static int Passes() { return hostTempGraphics().drags; }

    AcApDocument* doc = nullptr;
    ads_name symbol = {0, 0};
    ads_point point = {0, 0, 0};
    AcGeFixedLine face;
};

void ExpectPoint(const AcGePoint3d& p, double x, double y, const char* what) {
    EXPECT_NEAR(p.x, x, 1e-6) << what;
    EXPECT_NEAR(p.y, y, 1e-6) << what;
}

}  // namespace

TEST_F(FaceDragTest, TheFaceUnderTheCursorTurnsThePreview) {
    Line(80, 0, 20, 0);  // drawn right to left
    Line(0, -40, 40, -80);
    struct Case {
        const char* what;
        double x, y;  // where the cursor rests and clicks
        int kind;
        AcGePoint3d start, end, centre;
        double angle;
    } cases[] = {
        // A line from right to left turns the preview by half a turn: it still stands above.
        {"reversed line", 60, 0.5, 0, {80, 0, 0}, {20, 0, 0}, {0, 0, 0}, 2 * kPi},
        {"falling line", 20, -60, 0, {0, -40, 0}, {40, -80, 0}, {0, 0, 0}, 7 * kPi / 4},
        // On a circle: the tangent, the radius angle plus a quarter turn.
        {"circle, east", 110.5, 50, 1, {110, 50, 0}, {110, 50, 0}, {100, 50, 0}, kPi / 2},
        {"circle, north", 100, 60.2, 1, {110, 50, 0}, {110, 50, 0}, {100, 50, 0}, 2 * kPi},
        {"circle, west", 89.6, 50, 1, {110, 50, 0}, {110, 50, 0}, {100, 50, 0}, 3 * kPi / 2},
        // Nothing there: a horizontal 10-unit line from the cursor.
        {"nothing", 130, -70, 0, {130, -70, 0}, {140, -70, 0}, {0, 0, 0}, 0},
    };
    const double centre[3] = {100, 50, 0};
    Make(acutBuildList(RTDXF0, L"CIRCLE", 10, centre, 40, 10.0, 0));
    for (const Case& c : cases) {
        const int before = Passes();
        // Two moves end the first pass; the second pass looks the face up at the cursor,
        // one more move draws the preview along it, and the click picks.
        Answers({Move(c.x + 3, c.y), Move(c.x, c.y), Move(c.x, c.y), Click(c.x, c.y)});
        ASSERT_EQ(Drag(), RTNORM) << c.what;
        EXPECT_EQ(Passes() - before, 2) << c.what;
        EXPECT_EQ(face.GetType(), c.kind) << c.what;
        AcGePoint3d p;
        ExpectPoint(face.GetStartPoint(p), c.start.x, c.start.y, c.what);
        ExpectPoint(face.GetEndPoint(p), c.end.x, c.end.y, c.what);
        if (c.kind == 1) ExpectPoint(face.GetCenter(p), c.centre.x, c.centre.y, c.what);
        EXPECT_NEAR(TheFaceDragState().dAngle, c.angle, 1e-9) << c.what;
        // The point is the cursor's, not snapped to the face.
        EXPECT_DOUBLE_EQ(point[0], c.x) << c.what;
        EXPECT_DOUBLE_EQ(point[1], c.y) << c.what;
        const DragPreviewFrame& shown = hostTempGraphics().dragFrames.back();
        EXPECT_NEAR(shown.transform.entry[0][0], std::cos(c.angle), 1e-9) << c.what;
        EXPECT_NEAR(shown.transform.entry[1][0], std::sin(c.angle), 1e-9) << c.what;
        EXPECT_DOUBLE_EQ(shown.transform.entry[0][3], c.x) << c.what;
        EXPECT_DOUBLE_EQ(shown.transform.entry[1][3], c.y) << c.what;
    }
}

TEST_F(FaceDragTest, PolylineSegmentsCountStraightOrArc) {
    const double v0[3] = {0, 30, 0}, v1[3] = {40, 30, 0}, v2[3] = {40, 70, 0};
    // The second segment bulges east as a half circle about (40,50).
    Make(acutBuildList(RTDXF0, L"LWPOLYLINE", 100, L"AcDbEntity", 100, L"AcDbPolyline", 90, 3, 70, 0, 10, v0, 10,
                       v1, 42, 1.0, 10, v2, 0));
    Answers({Move(21, 30), Move(20, 30), Click(20, 30)});
    ASSERT_EQ(Drag(), RTNORM);
    EXPECT_EQ(face.GetType(), 0);
    EXPECT_NEAR(TheFaceDragState().dAngle, 0, 1e-9);
    Answers({Move(61, 50), Move(60, 50), Click(60, 50)});
    ASSERT_EQ(Drag(), RTNORM);
    EXPECT_EQ(face.GetType(), 1);
    AcGePoint3d c;
    ExpectPoint(face.GetCenter(c), 40, 50, "bulge centre");
    EXPECT_NEAR(TheFaceDragState().dAngle, kPi / 2, 1e-9);
}

TEST_F(FaceDragTest, OnlyALeftClickInTheDrawingWindowPicks) {
    Line(0, -20, 100, -20);
    struct Case {
        const char* what;
        std::vector<InputEntry> answers;
        int status;
    } cases[] = {
        {"left click", {Move(30, -19), Move(30, -20), Click(30, -20)}, RTNORM},
        {"typed point", {Move(30, -19), Move(30, -20), InputEntry::makePoint(30, -20)}, RTNONE},
        {"Enter", {Move(30, -19), InputEntry::makeEnter()}, RTNONE},
        {"Esc", {Move(30, -19), InputEntry::makeCancel()}, RTNONE},
        {"right button", {Move(30, -19), Move(30, -20), InputEntry::makeMouseButton(WM_RBUTTONDOWN, 30, -20)}, RTNONE},
        // The queue runs dry: the user's cancel.
        {"nothing", {}, RTNONE},
    };
    for (const Case& c : cases) {
        Answers(c.answers);
        EXPECT_EQ(Drag(), c.status) << c.what;
        if (c.status == RTNONE) {
            EXPECT_DOUBLE_EQ(point[0], -99) << c.what << ": the point is left alone";
        }
    }
    // A click with no move before it picks where the drag started.
    Answers({Click(30, -20)});
    ASSERT_EQ(Drag(), RTNORM);
    EXPECT_DOUBLE_EQ(point[0], 0);
    EXPECT_DOUBLE_EQ(point[1], 0);
}

TEST_F(FaceDragTest, MovesOutsideTheDrawingWindowNeitherCountNorRestart) {
    Line(0, -20, 100, -20);
    // The first pass looks the face up at the origin, where there is none. Moves far
    // outside the view are over another window.
    const int before = Passes();
    Answers({Move(30, 900), Move(31, 900), Move(32, 900), Move(30, -20), Click(30, -20)});
    ASSERT_EQ(Drag(), RTNORM);
    EXPECT_EQ(Passes() - before, 1);
    AcGePoint3d p;
    ExpectPoint(face.GetStartPoint(p), 0, 0, "face of the first pass");
    ExpectPoint(face.GetEndPoint(p), 10, 0, "face of the first pass");
    // A click outside the drawing window is no pick.
    Answers({Move(30, -19), Move(30, -20), Click(30, 900)});
    EXPECT_EQ(Drag(), RTNONE);
}

TEST_F(FaceDragTest, WithoutTheLookupTheFaceIsHorizontalAtTheCursor) {
    Line(0, -20, 100, -20);
    Answers({Move(30, -19), Move(30, -20), Click(30, -20)});
    ASSERT_EQ(Drag(0), RTNORM);
    AcGePoint3d p;
    ExpectPoint(face.GetStartPoint(p), 30, -20, "start");
    ExpectPoint(face.GetEndPoint(p), 40, -20, "end");
    EXPECT_EQ(TheFaceDragState().dAngle, 0);
    // The symbol itself is hidden while dragged.
    AcDbObjectId id;
    acdbGetObjectId(id, symbol);
    EXPECT_TRUE(hostEntityUndrawn(id));
}
