// The commands that reach the host's own windows: PROPERTIES (also transparent) tells
// how many objects it would show, PSELECT P makes the previous selection the pick-first
// one, REFEDIT takes its point and edits nothing, the dialog starters QSELECT,
// DIMDISASSOCIATE and DDOSNAP do nothing; each is recorded.
#include "ads/commands/command_test_fixture.h"
#include "ads/selection/pickfirst.h"
#include "ads/selection/selection_sets.h"
#include "ed/transaction_manager.h"
#include "ed/ui_requests.h"

namespace {

class UiCommands : public CommandTest {
public:
    void SetUp() override {
        CommandTest::SetUp();
        hostClearUiRequests();
    }
};

TEST_F(UiCommands, PropertiesShowsThePickFirstSelectionAndPselectMakesIt) {
    addLine(0, 0, 10, 0);
    addLine(0, 5, 10, 5);
    ASSERT_EQ(hostExecuteCommandString(L"'_.PROPERTIES\n"), RTNORM);
    EXPECT_NE(transcript().find(L"[Properties] 0 objects"), std::wstring::npos);

    ads_name all;
    ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, all), RTNORM);
    ASSERT_EQ(acedCommandS(RTSTR, L"SELECT", RTPICKS, all, RTSTR, L"", RTNONE), RTNORM);
    acedSSFree(all);
    ASSERT_EQ(hostExecuteCommandString(L".PSELECT P \n"), RTNORM);
    EXPECT_EQ(hostPickfirstSelection().size(), 2u);
    ASSERT_EQ(hostExecuteCommandString(L"PROPERTIES\n"), RTNORM);
    EXPECT_NE(transcript().find(L"[Properties] 2 objects"), std::wstring::npos);

    const std::vector<HostUiRequest> requests = hostUiRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].what, L"PROPERTIES");
    EXPECT_EQ(requests[0].detail, L"0");
    EXPECT_EQ(requests[1].detail, L"2");
}

TEST_F(UiCommands, RefeditTakesItsPointAndEditsNothing) {
    addLine(0, 0, 10, 0);
    const std::wstring before = drawingFingerprint(db);
    const double point[3] = {5, 0, 0};
    ASSERT_EQ(acedCommandS(RTSTR, L"refedit", RT3DPOINT, point, RTNONE), RTNORM);
    EXPECT_EQ(drawingFingerprint(db), before);
    const std::vector<HostUiRequest> requests = hostUiRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].what, L"REFEDIT");
    EXPECT_EQ(requests[0].detail, L"5,0,0");
}

TEST_F(UiCommands, GraphicsFlushesAreRecordedWhileEnabled) {
    AcTransactionManager* manager = doc->transactionManager();
    ASSERT_EQ(manager, doc->transactionManager());
    manager->flushGraphics();
    manager->enableGraphicsFlush(false);
    manager->flushGraphics();
    manager->enableGraphicsFlush(true);
    const std::vector<HostUiRequest> requests = hostUiRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].what, L"flushGraphics");
}

}  // namespace

namespace {

TEST_F(UiCommands, DialogStartersAreRecordedAndChangeNothing) {
    addLine(0, 0, 10, 0);
    const std::wstring before = drawingFingerprint(db);
    for (const wchar_t* command : {L"_qselect", L"_.DIMDISASSOCIATE", L"ddosnap"})
        EXPECT_EQ(acedCommandS(RTSTR, command, RTNONE), RTNORM) << command;
    EXPECT_EQ(drawingFingerprint(db), before);
    const std::vector<HostUiRequest> requests = hostUiRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].what, L"QSELECT");
    EXPECT_EQ(requests[1].what, L"DIMDISASSOCIATE");
    EXPECT_EQ(requests[2].what, L"DDOSNAP");
}

}  // namespace
