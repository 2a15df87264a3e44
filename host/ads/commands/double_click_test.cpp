// Double-clicks at the command prompt: the extension of the nearest class gets the
// entity open for read and the point, text it queues runs afterwards, the pick-first
// selection holds the entity; without an extension the Properties palette is asked for;
// DBLCLKEDIT 0, an empty spot and a running command edit nothing.
#include "ads/commands/double_click.h"

#include "ads/commands/command_test_fixture.h"
#include "ads/selection/pickfirst.h"
#include "ed/doc_services.h"
#include "ed/double_click_edit.h"
#include "ed/ui_requests.h"
#include "ed/virtual_view.h"
#include "lisp/lisp_engine.h"

namespace {

// An extension that notes what it was handed and queues a command text.
class RecordingEdit : public AcDbDoubleClickEdit {
public:
    explicit RecordingEdit(const wchar_t* queued = nullptr) : m_queued(queued) {}
    void startEdit(AcDbEntity* entity, AcGePoint3d point) override {
        className = entity->isA()->name();
        openForRead = entity->isReadEnabled() && !entity->isWriteEnabled();
        picked = point;
        pickfirstDuring = hostPickfirstSelection().size();
        if (m_queued) acDocManager->sendStringToExecute(curDoc(), m_queued, false, false, false);
        ++starts;
    }
    void finishEdit() override { ++finishes; }

    std::wstring className;
    bool openForRead = false;
    AcGePoint3d picked;
    size_t pickfirstDuring = 0;
    int starts = 0;
    int finishes = 0;

private:
    const wchar_t* m_queued;
};

class DoubleClick : public CommandTest {
public:
    void SetUp() override {
        CommandTest::SetUp();
        hostSetScreenSize(1000, 1000);
        hostSetView(0, 0, 100);
        hostClearUiRequests();
    }
    void TearDown() override {
        for (AcRxClass* cls : attached) cls->delX(AcDbDoubleClickEdit::desc());
        CommandTest::TearDown();
    }
    void attach(AcRxClass* cls, AcDbDoubleClickEdit* edit) {
        cls->addX(AcDbDoubleClickEdit::desc(), edit);
        attached.push_back(cls);
    }

    std::vector<AcRxClass*> attached;
};

TEST_F(DoubleClick, TheNearestClassExtensionEditsAndQueuedTextRunsAfterIt) {
    RecordingEdit curves;
    RecordingEdit lines(L"(setq ran 1)\n");
    attach(AcDbCurve::desc(), &curves);
    attach(AcDbLine::desc(), &lines);
    const AcDbObjectId line = addLine(0, 0, 10, 0);

    ASSERT_EQ(hostRunDoubleClick({5, 0, 0}), RTNORM);
    EXPECT_EQ(lines.starts, 1);
    EXPECT_EQ(lines.finishes, 1);
    EXPECT_EQ(curves.starts, 0) << "the line's own extension comes first";
    EXPECT_EQ(lines.className, L"AcDbLine");
    EXPECT_TRUE(lines.openForRead);
    EXPECT_EQ(lines.picked, AcGePoint3d(5, 0, 0));
    EXPECT_EQ(lines.pickfirstDuring, 1u);
    EXPECT_EQ(hostPickfirstSelection(), std::vector<AcDbObjectId>{line});
    resbuf* ran = nullptr;
    ASSERT_EQ(acedGetSym(L"ran", &ran), RTNORM);
    ASSERT_NE(ran, nullptr) << "the queued expression ran when the double-click was over";
    EXPECT_EQ(ran->resval.rint, 1);
    acutRelRb(ran);
    inspect<AcDbLine>(line, [](AcDbLine* l) { EXPECT_EQ(l->hostOpenCount(), 1) << "closed by the host"; });

    // An arc has only the curve's extension: the base class's is found.
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* arc = new AcDbArc(AcGePoint3d(0, 50, 0), 10, 0, 3.14159);
    AcDbObjectId arcId;
    space->appendAcDbEntity(arcId, arc);
    arc->close();
    space->close();
    ASSERT_EQ(hostRunDoubleClick({0, 60, 0}), RTNORM);
    EXPECT_EQ(curves.starts, 1);
    EXPECT_EQ(curves.className, L"AcDbArc");
}

TEST_F(DoubleClick, WithoutAnExtensionThePropertiesPaletteOpens) {
    addLine(0, 0, 10, 0);
    ASSERT_EQ(hostRunDoubleClick({5, 0, 0}), RTNORM);
    const std::vector<HostUiRequest> requests = hostUiRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].what, L"PROPERTIES");
    EXPECT_EQ(requests[0].detail, L"1");
    EXPECT_NE(transcript().find(L"[Properties] 1 objects"), std::wstring::npos);
}

TEST_F(DoubleClick, SettingsEmptySpotsAndRunningCommandsEditNothing) {
    RecordingEdit lines;
    attach(AcDbLine::desc(), &lines);
    addLine(0, 0, 10, 0);

    EXPECT_EQ(hostRunDoubleClick({5, 30, 0}), RTERROR);
    EXPECT_NE(transcript().find(L"nothing to select at 5,30,0"), std::wstring::npos);

    hostSetVarInt(L"DBLCLKEDIT", 0);
    EXPECT_EQ(hostRunDoubleClick({5, 0, 0}), RTNORM);
    EXPECT_EQ(lines.starts, 0);
    EXPECT_TRUE(hostUiRequests().empty());
    hostSetVarInt(L"DBLCLKEDIT", 1);

    hostSetVarInt(L"PICKFIRST", 0);
    hostSetPickfirstSelection(entities());
    ASSERT_EQ(hostRunDoubleClick({5, 0, 0}), RTNORM);
    EXPECT_EQ(lines.starts, 1);
    EXPECT_EQ(lines.pickfirstDuring, 0u) << "PICKFIRST 0 leaves no pick-first selection";
}

// An extension that edits: the entity's colour, a line drawn by a command, a variable.
class ChangingEdit : public AcDbDoubleClickEdit {
public:
    void startEdit(AcDbEntity* entity, AcGePoint3d) override {
        if (entity->upgradeOpen() == Acad::eOk) entity->setColorIndex(3);
        entity->close();
        acedCommandS(RTSTR, L"_LINE", RTSTR, L"0,20", RTSTR, L"10,20", RTSTR, L"", RTNONE);
        resbuf size{};
        size.restype = RTREAL;
        size.resval.rreal = 7.0;
        acedSetVar(L"DIMTXT", &size);
    }
    void finishEdit() override {}
};

// One U takes back the whole edit, and only it; an edit that changed nothing leaves no
// step, so U after it takes back what came before.
TEST_F(DoubleClick, AnEditIsOneUndoStep) {
    ChangingEdit changing;
    attach(AcDbLine::desc(), &changing);
    const AcDbObjectId line = addLine(0, 0, 10, 0);
    const double textSize = hostGetVarReal(L"DIMTXT");
    ASSERT_EQ(hostExecuteCommandString(L"_CIRCLE 50,50 5\n"), RTNORM);

    ASSERT_EQ(hostRunDoubleClick({5, 0, 0}), RTNORM);
    ASSERT_EQ(entitiesOf<AcDbLine>().size(), 2u);
    EXPECT_EQ(hostGetVarReal(L"DIMTXT"), 7.0);
    ASSERT_EQ(hostExecuteCommandString(L"U\n"), RTNORM);
    EXPECT_EQ(entitiesOf<AcDbLine>().size(), 1u);
    inspect<AcDbLine>(line, [](AcDbLine* l) { EXPECT_EQ(l->colorIndex(), 256); });
    EXPECT_EQ(hostGetVarReal(L"DIMTXT"), textSize);
    EXPECT_EQ(entitiesOf<AcDbCircle>().size(), 1u) << "the command before the edit stays";

    attached.clear();
    AcDbLine::desc()->delX(AcDbDoubleClickEdit::desc());
    RecordingEdit looking;
    attach(AcDbLine::desc(), &looking);
    ASSERT_EQ(hostRunDoubleClick({5, 0, 0}), RTNORM);
    ASSERT_EQ(looking.starts, 1);
    ASSERT_EQ(hostExecuteCommandString(L"U\n"), RTNORM);
    EXPECT_TRUE(entitiesOf<AcDbCircle>().empty()) << "U after an edit that changed nothing";
}

}  // namespace
