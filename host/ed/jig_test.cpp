// Jigs driven by the input queue: cursor moves are samples that update and redraw the
// preview, a point or keyword ends the drag, input controls shape the answers.
#include "ed/jig.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "ads/input_queue.h"
#include "ads/sysvars.h"
#include "db/db.h"
#include "db/entities/line.h"
#include "ed/document.h"
#include "ed/temp_graphics.h"
#include "ed/transcript.h"
#include "ed/virtual_view.h"
#include "mfc/cwnd.h"
#include "win/system_metrics.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A rubber line from a fixed start to the cursor, as a module's jig would drag it.
class LineJig : public AcEdJig {
public:
    explicit LineJig(const AcGePoint3d& start) : m_line(new AcDbLine(start, start)), m_start(start) {}
    ~LineJig() override {
        if (!m_appended) delete m_line;
    }
    DragStatus sampler() override {
        setUserInputControls(static_cast<UserInputControls>(controls));
        AcGePoint3d p;
        DragStatus s = withBase ? acquirePoint(p, m_start) : acquirePoint(p);
        if (s != kNormal) return s;
        if (p.isEqualTo(m_last)) return kNoChange;
        m_last = p;
        return kNormal;
    }
    Adesk::Boolean update() override {
        m_line->setEndPoint(m_last);
        updates.push_back(m_last);
        return true;
    }
    AcDbEntity* entity() const override { return m_line; }
    AcDbObjectId appendLine() {
        m_appended = true;
        return append();
    }

    int controls = kAccept3dCoordinates | kNullResponseAccepted;
    bool withBase = true;
    std::vector<AcGePoint3d> updates;

private:
    AcDbLine* m_line;
    AcGePoint3d m_start;
    AcGePoint3d m_last{-1e9, -1e9, 0};
    bool m_appended = false;
};

// Acquires a distance or an angle from the origin.
class ValueJig : public AcEdJig {
public:
    bool angle = false;
    double value = 0;
    int controls = 0;
    DragStatus sampler() override {
        setUserInputControls(static_cast<UserInputControls>(controls));
        return angle ? acquireAngle(value, AcGePoint3d(0, 0, 0)) : acquireDist(value, AcGePoint3d(0, 0, 0));
    }
};

// Compares the cursor under the mouse with the acquired point, as a sampler that reads
// the cursor itself does (GetCursorPos, then the pixel in the drawing view to world).
class CursorReadingJig : public AcEdJig {
public:
    std::vector<std::array<double, 2>> seen;
    DragStatus sampler() override {
        AcGePoint3d p;
        DragStatus s = acquirePoint(p);
        POINT cursor;
        GetCursorPos(&cursor);
        RECT view;
        GetWindowRect(acedGetAcadDwgView(), &view);
        ads_point world;
        acedCoordFromPixelToWorld(CPoint(cursor.x - view.left, cursor.y - view.top), world);
        seen.push_back({world[0] - p.x, world[1] - p.y});
        return s;
    }
};

class Jigs : public ::testing::Test {
protected:
    void SetUp() override { acDocManager->createDocument(L"jig.dwg"); }
    void TearDown() override { acDocManager->destroyAllDocuments(); }
    static void queue(std::initializer_list<InputEntry> entries) {
        for (const auto& e : entries) currentInputQueue().push(e);
    }
    static InputEntry move(double x, double y) { return InputEntry::makeCursorMove(x, y); }
};

TEST_F(Jigs, CursorMovesDragThePreviewAndAPointEndsTheDrag) {
    LineJig jig(AcGePoint3d(0, 0, 0));
    jig.setDispPrompt(L"\n指定端点 <%d>: ", 3);
    queue({move(1, 1), move(2, 2), move(2, 2), move(3, 1), InputEntry::makePoint(5, 0)});
    EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
    // The repeated position changed nothing: no update and no redraw for it.
    ASSERT_EQ(jig.updates.size(), 4u);
    EXPECT_TRUE(jig.updates.back().isEqualTo(AcGePoint3d(5, 0, 0)));
    const auto& frames = hostTempGraphics().dragFrames;
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_DOUBLE_EQ(frames[1].cursor[0], 2);
    // Each frame holds the preview as drawn then: a line from the start to the cursor.
    ASSERT_FALSE(frames[2].primitives.empty());
    const auto& points = frames[2].primitives.front().points;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(3, 1, 0)));
    EXPECT_EQ(currentTranscript().text(), L"\n指定端点 <3>: 5,0");
    double last[3];
    ASSERT_TRUE(hostGetVarPoint(L"LASTPOINT", last));
    EXPECT_DOUBLE_EQ(last[0], 5);

    AcDbObjectId id = jig.appendLine();
    ASSERT_FALSE(id.isNull());
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(line->endPoint().isEqualTo(AcGePoint3d(5, 0, 0)));
    EXPECT_EQ(line->ownerId(), acdbHostApplicationServices()->workingDatabase()->currentSpaceId());
    line->close();
}

TEST_F(Jigs, TheMouseCursorFollowsTheSamples) {
    hostSetScreenSize(1000, 500);
    hostSetView(0, 0, 100);  // a pixel is 0.2 units
    CursorReadingJig jig;
    queue({move(10, 10), move(-33.3, 17.77), InputEntry::makePickAt(40, -20)});
    EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
    ASSERT_EQ(jig.seen.size(), 3u);
    for (const auto& d : jig.seen) {
        EXPECT_LE(std::fabs(d[0]), 0.1 + 1e-9);
        EXPECT_LE(std::fabs(d[1]), 0.1 + 1e-9);
    }
}

TEST_F(Jigs, EndsOnTheKeywordOfTheList) {
    struct Case {
        InputEntry input;
        AcEdJig::DragStatus status;
    } cases[] = {
        {InputEntry::makeKeyword(L"Close"), AcEdJig::kKW1},
        {InputEntry::makeText(L"u"), AcEdJig::kKW2},
        {InputEntry::makeText(L"_Exit"), AcEdJig::kKW3},
        {InputEntry::makeText(L"退出"), AcEdJig::kKW3},
        {InputEntry::makeEnter(), AcEdJig::kNull},
        {InputEntry::makeCancel(), AcEdJig::kCancel},
    };
    for (const Case& c : cases) {
        LineJig jig(AcGePoint3d(0, 0, 0));
        jig.setKeywordList(L"Close Undo 退出 _Close Undo Exit");
        queue({move(1, 1), c.input});
        EXPECT_EQ(jig.drag(), c.status) << std::string(c.input.text.begin(), c.input.text.end());
        EXPECT_EQ(jig.updates.size(), 1u);
        currentInputQueue().clear();
    }
    EXPECT_STREQ(LineJig(AcGePoint3d()).keywordList(), L"");
}

TEST_F(Jigs, InputControlsDecideEnterOtherTextAndTheLastPoint) {
    {
        LineJig jig(AcGePoint3d(0, 0, 0));
        jig.controls = 0;  // Enter not accepted: it is passed over
        queue({InputEntry::makeEnter(), InputEntry::makePoint(4, 4, 9)});
        EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
        EXPECT_DOUBLE_EQ(jig.updates.back().z, 0.0);  // no 3D points: z on the elevation
    }
    {
        LineJig jig(AcGePoint3d(0, 0, 0));
        jig.controls = AcEdJig::kAcceptOtherInputString;
        queue({InputEntry::makeText(L"abc")});
        EXPECT_EQ(jig.drag(), AcEdJig::kOther);
        EXPECT_STREQ(jig.otherInput(), L"abc");
    }
    {
        LineJig jig(AcGePoint3d(0, 0, 0));
        queue({InputEntry::makeText(L"abc"), InputEntry::makeText(L"7,8")});  // refused, then a typed point
        EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
        EXPECT_TRUE(jig.updates.back().isEqualTo(AcGePoint3d(7, 8, 0)));
    }
    {
        const double before[3] = {1, 2, 3};
        hostSetVarPoint(L"LASTPOINT", before);
        LineJig jig(AcGePoint3d(0, 0, 0));
        jig.controls = AcEdJig::kDontUpdateLastPoint;
        queue({InputEntry::makePoint(4, 4)});
        EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
        double last[3];
        hostGetVarPoint(L"LASTPOINT", last);
        EXPECT_DOUBLE_EQ(last[0], 1);
    }
    {
        LineJig jig(AcGePoint3d(0, 0, 0));  // nothing queued: the user cancels
        EXPECT_EQ(jig.drag(), AcEdJig::kCancel);
        EXPECT_TRUE(jig.updates.empty());
    }
}

TEST_F(Jigs, OrthoModeKeepsPointsLevelOrPlumbWithTheBase) {
    hostSetVarInt(L"ORTHOMODE", 1);
    LineJig jig(AcGePoint3d(10, 10, 0));
    jig.controls = AcEdJig::kGovernedByOrthoMode;
    queue({move(14, 11), move(11, 20), InputEntry::makePoint(3, 12)});
    EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
    ASSERT_EQ(jig.updates.size(), 3u);
    EXPECT_TRUE(jig.updates[0].isEqualTo(AcGePoint3d(14, 10, 0)));
    EXPECT_TRUE(jig.updates[1].isEqualTo(AcGePoint3d(10, 20, 0)));
    EXPECT_TRUE(jig.updates[2].isEqualTo(AcGePoint3d(3, 10, 0)));
}

TEST_F(Jigs, DistancesAndAnglesFromTheCursorOrTyped) {
    struct Case {
        bool angle;
        int controls;
        std::vector<InputEntry> input;
        AcEdJig::DragStatus status;
        double value;
    } cases[] = {
        {false, 0, {move(3, 4), InputEntry::makePoint(6, 8)}, AcEdJig::kNormal, 10},
        {false, 0, {InputEntry::makeText(L"12.5")}, AcEdJig::kNormal, 12.5},
        {false, AcEdJig::kNoZeroResponseAccepted, {InputEntry::makeText(L"0"), InputEntry::makeNumber(2)}, AcEdJig::kNormal, 2},
        {false, AcEdJig::kNoNegativeResponseAccepted, {InputEntry::makeText(L"-1")}, AcEdJig::kCancel, 0},
        {true, 0, {InputEntry::makePoint(0, 5)}, AcEdJig::kNormal, kPi / 2},
        {true, 0, {InputEntry::makePoint(-1, -1)}, AcEdJig::kNormal, 5 * kPi / 4},
        {true, 0, {InputEntry::makeText(L"30")}, AcEdJig::kNormal, kPi / 6},
    };
    for (const Case& c : cases) {
        ValueJig jig;
        jig.angle = c.angle;
        jig.controls = c.controls;
        for (const auto& e : c.input) currentInputQueue().push(e);
        EXPECT_EQ(jig.drag(), c.status);
        if (c.status == AcEdJig::kNormal) {
            EXPECT_NEAR(jig.value, c.value, 1e-12);
        }
        currentInputQueue().clear();
    }
}

}  // namespace
