// Grip edits at the command prompt: the grip is found within the grip size, moved by the
// offset to the destination in one undo step, and noted in the transcript; picks that
// find nothing, grips out of reach and a running command leave the drawing as it was.
#include "ads/commands/grip_edit.h"

#include "ads/commands/command_test_fixture.h"
#include "db/files/drawing_file.h"
#include "db/files/drawing_file_io.h"
#include "ed/virtual_view.h"

namespace {

class GripEdit : public CommandTest {
public:
    void SetUp() override {
        CommandTest::SetUp();
        hostSetScreenSize(1000, 1000);
        hostSetView(0, 0, 100);  // 0.1 units a pixel: the grip size of 5 pixels is 0.5
    }

    std::pair<AcGePoint3d, AcGePoint3d> ends(AcDbObjectId id) const {
        std::pair<AcGePoint3d, AcGePoint3d> e;
        inspect<AcDbLine>(id, [&](AcDbLine* line) { e = {line->startPoint(), line->endPoint()}; });
        return e;
    }

    static GripAction picked(AcGePoint3d pick, AcGePoint3d grip, AcGePoint3d to) {
        GripAction action;
        action.pick = pick;
        action.grip = grip;
        action.destination = to;
        return action;
    }
};

TEST_F(GripEdit, MovesTheGripWithinReachInOneUndoStep) {
    const AcDbObjectId line = addLine(0, 0, 10, 0);
    const int steps = db->undoController().stepCount();
    // Taken 0.3 off the end grip, dropped at (20, 5): the grip itself lands there.
    ASSERT_EQ(hostRunGripAction(picked({5, 0, 0}, {10.3, 0, 0}, {20, 5, 0})), RTNORM);
    EXPECT_EQ(ends(line).first, AcGePoint3d(0, 0, 0));
    EXPECT_EQ(ends(line).second, AcGePoint3d(20, 5, 0));
    EXPECT_EQ(db->undoController().stepCount(), steps + 1);
    EXPECT_EQ(db->undoController().lastStepName(), L"GRIP_STRETCH");
    EXPECT_NE(transcript().find(L"Grip edit: LINE"), std::wstring::npos);
    EXPECT_NE(transcript().find(L"grip 2 at 10,0,0 moved to 20,5,0"), std::wstring::npos)
        << std::string(transcript().begin(), transcript().end());

    ASSERT_EQ(acedCommandS(RTSTR, L"U", RTNONE), RTNORM);
    EXPECT_EQ(ends(line).second, AcGePoint3d(10, 0, 0));
}

TEST_F(GripEdit, NamesTheEntityByHandleAndTakesTheNearestGrip) {
    addLine(0, 0, 10, 0);
    const AcDbObjectId line = addLine(0, 1, 0.6, 1);  // its grips lie 0.3 apart
    wchar_t handle[20] = {};
    line.handle().getIntoAsciiBuffer(handle);
    GripAction action = picked({}, {0.25, 1, 0}, {0.3, 3, 0});
    action.byHandle = true;
    action.handle = handle;
    ASSERT_EQ(hostRunGripAction(action), RTNORM);
    EXPECT_EQ(ends(line).first, AcGePoint3d(0, 3, 0)) << "the middle grip moves both ends";
    EXPECT_EQ(ends(line).second, AcGePoint3d(0.6, 3, 0));
}

TEST_F(GripEdit, RefusesWhatItCannotDo) {
    const AcDbObjectId line = addLine(0, 0, 10, 0);
    GripAction missingHandle = picked({}, {10, 0, 0}, {20, 0, 0});
    missingHandle.byHandle = true;
    missingHandle.handle = L"FFFF";
    const struct {
        GripAction action;
        const wchar_t* message;
    } cases[] = {
        {picked({5, 30, 0}, {10, 0, 0}, {20, 0, 0}), L"nothing to select at 5,30,0"},
        {picked({5, 0, 0}, {10.6, 0, 0}, {20, 0, 0}), L"no grip of LINE"},
        {missingHandle, L"no entity has the handle FFFF"},
    };
    for (const auto& c : cases) {
        currentTranscript().clear();
        EXPECT_EQ(hostRunGripAction(c.action), RTERROR);
        EXPECT_NE(transcript().find(c.message), std::wstring::npos) << std::string(transcript().begin(), transcript().end());
        EXPECT_EQ(ends(line).second, AcGePoint3d(10, 0, 0));
    }

    // While a command runs (as the command processor marks it), no grip is edited.
    hostSetVarInt(L"CMDACTIVE", 1);
    EXPECT_EQ(hostRunGripAction(picked({5, 0, 0}, {10, 0, 0}, {20, 0, 0})), RTERROR);
    hostSetVarInt(L"CMDACTIVE", 0);
    EXPECT_EQ(ends(line).second, AcGePoint3d(10, 0, 0));
}

// A far grip dropped far on the other side: the offset overflows, and the drawing file
// could not hold the end it would give. The line stays as it was and the edit is refused.
TEST_F(GripEdit, AGripDroppedPastTheRangeLeavesTheEntityAsItWas) {
    const AcDbObjectId line = addLine(1e308, 0, 1e308, 10);
    wchar_t handle[20] = {};
    line.handle().getIntoAsciiBuffer(handle);
    GripAction action = picked({}, {1e308, 0, 0}, {-1e308, 0, 0});
    action.byHandle = true;
    action.handle = handle;
    EXPECT_EQ(hostRunGripAction(action), RTERROR);
    EXPECT_NE(transcript().find(L"would go past the range of coordinates; left as it was"), std::wstring::npos)
        << std::string(transcript().begin(), transcript().end());
    EXPECT_EQ(ends(line).first, AcGePoint3d(1e308, 0, 0));
    std::string bytes;
    EXPECT_EQ(hostWriteDrawing(db, bytes), Acad::eOk) << hostDrawingFileProblem();
}

}  // namespace
