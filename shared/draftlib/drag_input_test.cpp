// 4x4 matrices, the drag keyboard hooks and the drag samplers.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "draftlib/cursor_view.h"
#include "draftlib/drag_hooks.h"
#include "draftlib/drag_samplers.h"
#include "draftlib/drag_states.h"
#include "draftlib/matrix4.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "ed/virtual_view.h"
#include "mfc/cwnd.h"
#include "mfc/win_messages.h"

namespace {

constexpr double kPi = std::numbers::pi;

class DragInput : public ::testing::Test {
protected:
    void SetUp() override {
        doc = acDocManager->createDocument(L"Drag.dwg");
        adsw_acadMainWnd();
        SetActiveWindow(adsw_acadMainWnd());
        hostClearSyntheticInput();
        CurrentLineDragState() = LineDragState();
        CurrentOptionDragState() = OptionDragState();
    }
    void TearDown() override {
        hostClearSyntheticInput();  // spaces the hooks pressed and the test did not take
        acDocManager->destroyDocument(doc);
    }

    // A key going down, as the host passes it to keyboard hooks.
    static LPARAM down(int key) { return hostKeyData(key, 0, false); }
    // Whether the hook pressed space (a space down and up), taking the input.
    static bool spacePressed() {
        auto first = hostTakeSyntheticInput();
        auto second = hostTakeSyntheticInput();
        return first && second && first->virtualKey == VK_SPACE && !first->keyUp && second->keyUp;
    }
    AcApDocument* doc = nullptr;
};

void expectMatrix(const ads_matrix m, const double expected[4][4]) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(m[r][c], expected[r][c], 1e-9) << r << "," << c;
}

}  // namespace

TEST(Matrix4, InverseTimesMatrixIsTheIdentity) {
    ads_matrix m = {{0, 2, 0, 5}, {1, 0, 0, -3}, {0, 0, 4, 1}, {0, 0, 0, 1}};
    ads_matrix inverse, product, identity;
    ASSERT_EQ(InvertMatrix(m, inverse), 1);
    MultiplyMatrix(m, inverse, product);
    SetIdentityMatrix(identity);
    expectMatrix(product, identity);
    ads_matrix zeroRow = {{1, 2, 3, 4}, {0, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    ads_matrix untouched = {{7}};
    EXPECT_EQ(InvertMatrix(zeroRow, untouched), 0);
    EXPECT_EQ(untouched[0][0], 7);
    ads_matrix copy;
    CopyMatrix(m, copy);
    EXPECT_EQ(copy[0][3], 5);
}

TEST(Matrix4, RotationThenMirrors) {
    struct Case {
        double angle;
        int flipX, flipY;
        double x, y;  // where (1, 0) goes
    } cases[] = {
        {kPi / 2, 0, 0, 0, 1},   // a plain turn
        {kPi / 2, 1, 0, 0, -1},  // then y -> -y
        {0, 0, 1, -1, 0},        // x -> -x
        {kPi / 2, 1, 1, 0, -1},  // both mirrors: a half turn more
        {0, 1, 1, -1, 0},
    };
    for (const Case& c : cases) {
        ads_matrix m;
        RotationFlipMatrix(m, c.angle, c.flipX, c.flipY);
        EXPECT_NEAR(m[0][0], c.x, 1e-12) << c.angle << c.flipX << c.flipY;
        EXPECT_NEAR(m[1][0], c.y, 1e-12) << c.angle << c.flipX << c.flipY;
        EXPECT_EQ(m[0][3], 0.0);
        EXPECT_EQ(m[3][3], 1.0);
    }
}

TEST_F(DragInput, LineDragKeysChangeTheStateAndPressSpace) {
    LineDragState& s = CurrentLineDragState();
    LineDragKeyHook(HC_ACTION, 'A', down('A'));
    EXPECT_NEAR(s.angle, kPi / 2, 1e-12);
    EXPECT_TRUE(spacePressed());
    LineDragKeyHook(HC_ACTION, 'X', down('X'));
    LineDragKeyHook(HC_ACTION, 'A', down('A'));
    EXPECT_NEAR(s.angle, 0, 1e-12);  // mirrored: the other way
    hostClearSyntheticInput();

    // Keys going up, the numeric pad and other windows are left alone; F7 is no V.
    LineDragKeyHook(HC_ACTION, 'A', hostKeyData('A', 0, true));
    LineDragKeyHook(HC_ACTION, 'A', 4700000);
    LineDragKeyHook(HC_ACTION, 118, down(118));
    EXPECT_NEAR(s.angle, 0, 1e-12);
    EXPECT_EQ(s.breakMode, 1);
    EXPECT_FALSE(hostTakeSyntheticInput());

    s.scaleX = s.scaleY = 1000000;
    LineDragKeyHook(HC_ACTION, 'E', down('E'));
    EXPECT_EQ(s.scaleX, 1000000);
    EXPECT_TRUE(spacePressed());
    s.angle = 2 * kPi;
    s.mirror = 0;
    LineDragKeyHook(HC_ACTION, 'D', down('D'));
    EXPECT_NEAR(s.angle, kPi, 1e-12);
    s.angle = 4 * kPi;
    LineDragKeyHook(HC_ACTION, 'F', down('F'));
    EXPECT_NEAR(s.angle, 2 * kPi, 1e-12);  // one turn only
    EXPECT_EQ(s.angleRequest, 1);
    LineDragKeyHook(HC_ACTION, 'V', down('V'));
    EXPECT_EQ(s.breakMode, 0);
    s.lineAngle = 0.3;
    LineDragKeyHook(HC_ACTION, 'Z', down('Z'));
    EXPECT_EQ(s.alongLine, 0);
    EXPECT_EQ(s.lineAngle, 0);
    LineDragKeyHook(HC_ACTION, 'C', down('C'));
    EXPECT_EQ(s.angle, 0);
    EXPECT_EQ(s.scaleX, 1);
}

TEST_F(DragInput, OptionDragKeysOnlyWhenEnabled) {
    OptionDragState& s = CurrentOptionDragState();
    OptionDragKeyHook(HC_ACTION, 'A', down('A'));
    EXPECT_EQ(s.angle, 0);
    EXPECT_EQ(s.restartRequested, 0);
    s.enabledOptions = kOptionRotate | kOptionMirrorX | kOptionMirrorY | kOptionRestore;
    OptionDragKeyHook(HC_ACTION, 'X', down('X'));
    OptionDragKeyHook(HC_ACTION, 'A', down('A'));
    EXPECT_NEAR(s.angle, -kPi / 2, 1e-12);  // one mirror: the other way
    OptionDragKeyHook(HC_ACTION, 'Y', down('Y'));
    OptionDragKeyHook(HC_ACTION, 'A', down('A'));
    EXPECT_NEAR(s.angle, 0, 1e-12);
    EXPECT_EQ(s.mirrorBits, 3);
    EXPECT_EQ(s.restartRequested, 1);
    OptionDragKeyHook(HC_ACTION, 'C', down('C'));
    EXPECT_EQ(s.mirrorBits, 0);
    ads_point p = {5, 6, 0};
    ads_matrix m;
    ASSERT_EQ(OptionDragSampler(p, m), RTNORM);
    const double expected[4][4] = {{1, 0, 0, 5}, {0, 1, 0, 6}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    expectMatrix(m, expected);
}

TEST_F(DragInput, KeyInputCollectsTypedText) {
    ACHAR buffer[256] = {};
    KeyInputState& s = CurrentKeyInputState();
    s = KeyInputState();
    s.buffer = buffer;
    KeyInputHook(HC_ACTION, '1', down('1'));
    KeyInputHook(HC_ACTION, 190, down(190));
    KeyInputHook(HC_ACTION, 101, hostKeyData(101, 0x4C, false));  // numeric pad 5
    KeyInputHook(HC_ACTION, VK_BACK, down(VK_BACK));
    KeyInputHook(HC_ACTION, 98, hostKeyData(98, 0x50, false));  // numeric pad 2
    EXPECT_EQ(s.length, 3);
    EXPECT_EQ(std::wstring(buffer, 3), L"1.2");
    KeyInputHook(HC_ACTION, VK_RETURN, down(VK_RETURN));
    EXPECT_EQ(s.state, 10);
    for (int i = 0; i < 300; ++i) KeyInputHook(HC_ACTION, '7', down('7'));
    EXPECT_EQ(s.length, 200);
    s.length = 0;
    KeyInputHook(HC_ACTION, VK_BACK, down(VK_BACK));
    EXPECT_EQ(s.length, 0);

    s.keywords = L"AXY";
    KeyInputHook(HC_ACTION, 'X', down('X'));
    EXPECT_EQ(buffer[0], L'X');
    EXPECT_TRUE(spacePressed());
    KeyInputHook(HC_ACTION, 'Q', down('Q'));
    EXPECT_EQ(buffer[0], 0);
    KeyInputHook(HC_ACTION, VK_ESCAPE, down(VK_ESCAPE));
    EXPECT_EQ(s.state, 20);
    s = KeyInputState();
}

TEST_F(DragInput, KeywordHookWritesTheLetter) {
    int result = 99;
    StartKeywordHook(L"AB", &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(hostInstalledHookCount(WH_KEYBOARD), 1);
    KeywordHook(HC_ACTION, 'B', down('B'));
    EXPECT_EQ(result, 'B');
    EXPECT_TRUE(spacePressed());
    KeywordHook(HC_ACTION, 'Z', down('Z'));
    EXPECT_EQ(result, 0);
    StopKeywordHook();
    EXPECT_EQ(hostInstalledHookCount(WH_KEYBOARD), 0);
}

TEST_F(DragInput, LineDragSamplerRefusesEveryThirdMovedSample) {
    LineDragState& s = CurrentLineDragState();
    ads_point p = {1, 2, 0};
    ads_matrix m;
    std::vector<int> results;
    for (int i = 0; i < 9; ++i) {
        s.mouseMoved = 1;
        results.push_back(LineDragSampler(p, m));
    }
    EXPECT_EQ(results, (std::vector<int>{RTNORM, RTERROR, RTNORM, RTNORM, RTERROR, RTNORM, RTNORM, RTERROR, RTNORM}));

    s = LineDragState();
    s.angle = kPi / 2;
    s.lineAngle = 0;
    ads_point at = {10, 0, 0};
    ASSERT_EQ(LineDragSampler(at, m), RTNORM);
    const double turned[4][4] = {{0, -1, 0, 10}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    expectMatrix(m, turned);
    s.mirror = 1;
    s.angle = 0;
    ASSERT_EQ(LineDragSampler(at, m), RTNORM);
    const double mirrored[4][4] = {{1, 0, 0, 10}, {0, -1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    expectMatrix(m, mirrored);
    EXPECT_EQ(s.lastPoint[0], 10);
}

TEST_F(DragInput, PromptsAndCursorTests) {
    size_t before = currentTranscript().text().size();
    PrintLineDragPrompt();
    EXPECT_NE(currentTranscript().text().find(L"关闭打断(V)/关闭沿线旋转(Z)/恢复(C):", before), std::wstring::npos);
    CurrentLineDragState().promptText = L"指定位置:";
    PrintLineDragPrompt();
    EXPECT_NE(currentTranscript().text().find(L"\n指定位置:", before), std::wstring::npos);
    EXPECT_EQ(IsDrawingViewEnabled(), 1);
    int x = 0, y = 0;
    hostDrawingViewScreenOrigin(x, y);
    SetCursorPos(x + 5, y + 5);
    EXPECT_EQ(IsCursorOverDrawingView(), 1);
    EXPECT_EQ(IsCursorInDrawingView(), 1);
    NudgeCursor();
    POINT cursor;
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, x + 6);
    NudgeCursor();
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, x + 5);
}

TEST_F(DragInput, MouseButtonWatchReportsButtonsOverTheView) {
    int x = 0, y = 0;
    hostDrawingViewScreenOrigin(x, y);
    int result = -1;
    StartMouseButtonWatch(&result);
    EXPECT_EQ(hostInstalledHookCount(WH_MOUSE), 1);
    SetCursorPos(x + 10, y + 10);
    hostRunMouseHooks(WM_RBUTTONDOWN, x + 10, y + 10);
    EXPECT_EQ(result, 3);
    hostRunMouseHooks(WM_LBUTTONUP, x + 10, y + 10);
    EXPECT_EQ(result, 2);
    StopMouseButtonWatch();
    EXPECT_EQ(hostInstalledHookCount(WH_MOUSE), 0);
    hostRunMouseHooks(WM_LBUTTONDOWN, x + 10, y + 10);
    EXPECT_EQ(result, 2);
}
