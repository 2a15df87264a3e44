// The simple balloon panel made modelessly, worked with dialog actions: the commit only
// once the pointer is more than 10 pixels outside, the first style forcing one balloon,
// the number check and the number arrows, the style column opening and closing, the style
// file's text style absent from the drawing, and the host's keep-focus question.
#include "partlist/balloons/simple_balloon_dialog.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ads/input_queue.h"
#include "draftlib/profile_settings.h"
#include "ed/document.h"
#include "ed/host_windows.h"
#include "mfc/dialog_actions.h"
#include "mfc/resource_handle.h"
#include "mfc/window_system.h"
#include "partlist/balloons/simple_balloon_records.h"
#include "partlist/frame/partlist_module.h"
#include "widgets/test_resources.h"
#include "win/code_pages.h"
#include "win/test_folder.h"

namespace {

// Drives a real modeless panel with scripted dialog actions and a simulated window clock, then
// reads the outcome from the module-wide balloon style and from a style file in a temporary
// folder. SetUp resets that shared style, creates the panel and loads it; Act delivers one action,
// and LeaveBy moves the pointer out and lets the timer run, which is what brings about a commit. A
// test therefore has to call LeaveBy before it can expect typed values in the style.
class SimpleBalloonPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        setBitmapResourceFolder(PartlistInstance(), PartlistTestResources::Folder());
        acDocManager->createDocument(L"panel.dwg");
        currentInputQueue().clear();
        // The style outlives a single test, so a quantity or number committed earlier would carry
        // over without this reset. The file path has to be set before LoadStyleSettings reads from
        // it.
        GetSimpleBalloonStyle() = SimpleBalloonStyle();
        GetSimpleBalloonStyle().styleFilePath = folder.path(L"Trev.cfg").c_str();
        PartlistResourceScope resources;
        panel = new CDLGSimXH(CWnd::FromHandle(adsw_acadMainWnd()));
        ASSERT_TRUE(panel->Create(IDD_DLG_SIM_XH, CWnd::FromHandle(adsw_acadMainWnd())));
        panel->ShowWindow(SW_SHOW);
        // The order matters: loading sets the members, UpdateData(FALSE) copies them into the
        // controls, and EnableNumberField then follows the state of the check box.
        panel->LoadStyleSettings();
        panel->UpdateData(FALSE);
        panel->EnableNumberField();
    }
    void TearDown() override {
        // The window is destroyed while the C++ object is still whole; the object came from new in
        // SetUp, so it is deleted separately.
        panel->DestroyWindow();
        delete panel;
        currentInputQueue().clear();
        acDocManager->destroyAllDocuments();
    }
    void Act(const wchar_t* verb, const wchar_t* target, const wchar_t* value = L"") {
        // A commit hands the focus back to the drawing, so the panel is made active again before
        // the next action.
        if (GetActiveWindow() != panel->m_hWnd) SetActiveWindow(panel->m_hWnd);
        applyDialogAction(panel, InputEntry::makeDialogAction(verb, target, value));
    }
    // The pointer goes the given pixels past the last pixel of the panel's client area,
    // then the timer's period passes.
    void LeaveBy(int pixels) {
        CRect client;
        panel->GetClientRect(&client);
        // client.right lies one past the last pixel. With a client area 200 wide, LeaveBy(10)
        // moves to x = 199 + 10 = 209.
        const std::wstring at = std::to_wstring(client.right - 1 + pixels) + L",10";
        Act(L"move", L"dialog", at.c_str());
        advanceWindowClock(200);
    }
    // Reads the control itself rather than m_strNumber, so no UpdateData call is needed first.
    CString Number() const {
        CString text;
        panel->GetDlgItemText(IDC_SIMXH_NUMBER, text);
        return text;
    }
    TestFolder folder;
    CDLGSimXH* panel = nullptr;
};

TEST_F(SimpleBalloonPanelTest, CommitsOnlyWhenThePointerIsWellOutsideThenHandsTheFocusBack) {
    EXPECT_EQ(Number(), L"1") << "a drawing without the base text starts at 1";
    // 282 is the second style. The first would hold the quantity at one, and the 4 selected next
    // could not be committed.
    Act(L"click", L"282");
    Act(L"select", L"244", L"4");
    Act(L"set", L"205", L"-12");
    LeaveBy(10);
    EXPECT_EQ(GetSimpleBalloonStyle().quantity, 1) << "10 pixels out is still inside";
    LeaveBy(11);
    // This is a reference to the shared style, so the checks after the second LeaveBy see the
    // newly committed values through it.
    const SimpleBalloonStyle& style = GetSimpleBalloonStyle();
    EXPECT_EQ(style.quantity, 4);
    EXPECT_EQ(style.currentNumber, 12) << "the absolute value";
    EXPECT_EQ(style.numberOn, 1);
    EXPECT_EQ(GetActiveWindow(), adsw_acadMainWnd());
    int written = 0;
    // The return value is a status, expected to be 0; the value read comes out through the last
    // argument.
    EXPECT_EQ(ReadProfileInt(style.styleFilePath, kSimpleBalloonSection, L"引线颜色", written), 0);
    EXPECT_EQ(written, 1);

    // A text that is no number leaves the number; the first style forces one balloon;
    // unticking the number check disables the field and commits -1 and 0 in the file.
    Act(L"set", L"205", L"abc");
    Act(L"click", L"284");
    Act(L"click", L"281");
    EXPECT_FALSE(panel->GetDlgItem(IDC_SIMXH_QUANTITY)->IsWindowEnabled());
    Act(L"uncheck", L"268");
    EXPECT_FALSE(panel->GetDlgItem(IDC_SIMXH_NUMBER)->IsWindowEnabled());
    LeaveBy(40);
    EXPECT_EQ(style.currentNumber, 12);
    EXPECT_EQ(style.quantity, 1);
    // Off is -1 in the style in memory but 0 in the file, so the two are checked separately.
    EXPECT_EQ(style.numberOn, -1);
    EXPECT_EQ(style.columnLayout, 0);
    EXPECT_EQ(ReadProfileInt(style.styleFilePath, kSimpleBalloonSection, L"标注序号", written), 0);
    EXPECT_EQ(written, 0);
    // TRUE tells the host to leave the keyboard focus with the panel.
    EXPECT_EQ(panel->SendMessage(WM_ACAD_KEEPFOCUS, 0, 0), TRUE);
}

TEST_F(SimpleBalloonPanelTest, NumberArrowsStyleColumnAndColumnLayout) {
    Act(L"spin", L"247", L"down");
    EXPECT_EQ(Number(), L"1") << "never below 1";
    Act(L"spin", L"247", L"up");
    EXPECT_EQ(Number(), L"2");
    // Typing 9 and stepping to 10 shows that the arrows start from the field's text; a counter of
    // their own, last at 2, would give 3.
    Act(L"set", L"205", L"9");
    Act(L"spin", L"247", L"up");
    EXPECT_EQ(Number(), L"10") << "stepped from the typed value";

    CRect collapsed, expanded;
    panel->GetWindowRect(&collapsed);
    Act(L"click", L"284");
    panel->GetWindowRect(&expanded);
    EXPECT_GT(expanded.Width(), collapsed.Width()) << "the style column opens";
    Act(L"click", L"283");
    CRect chosen;
    panel->GetWindowRect(&chosen);
    EXPECT_EQ(chosen.Width(), collapsed.Width()) << "choosing a style closes it";
    EXPECT_TRUE(panel->GetDlgItem(286)->IsWindowVisible());
    // No LeaveBy comes before this check, so the click on a style sets columnLayout at once
    // without waiting for the timed commit.
    EXPECT_EQ(GetSimpleBalloonStyle().columnLayout, 1);
    EXPECT_TRUE(panel->GetDlgItem(IDC_SIMXH_QUANTITY)->IsWindowEnabled());
}

TEST(SimpleBalloonPanelFile, TextStyleAbsentFromTheDrawingSelectsTheFirst) {
    setBitmapResourceFolder(PartlistInstance(), PartlistTestResources::Folder());
    acDocManager->createDocument(L"panel.dwg");
    TestFolder folder;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the panel loads it.
    std::ofstream(folder.native() + "/Trev.cfg")
        << winWideToAnsi(L"[绘制指引线]\r\n标注序号=0\r\n文字颜色=5\r\n文字字型=NoSuchStyle\r\n");
    GetSimpleBalloonStyle() = SimpleBalloonStyle();
    GetSimpleBalloonStyle().styleFilePath = folder.path(L"Trev.cfg").c_str();
    {
        // The inner block ends the lives of the panel and the resource scope before the documents
        // are destroyed.
        PartlistResourceScope resources;
        CDLGSimXH panel(CWnd::FromHandle(adsw_acadMainWnd()));
        ASSERT_TRUE(panel.Create(IDD_DLG_SIM_XH, CWnd::FromHandle(adsw_acadMainWnd())));
        panel.LoadStyleSettings();
        panel.UpdateData(FALSE);
        // NoSuchStyle matches no entry, so the list falls back to index 0, while the style in
        // memory keeps its own name.
        EXPECT_EQ(panel.m_comboTextStyle.GetCurSel(), 0);
        EXPECT_EQ(GetSimpleBalloonStyle().textStyle, L"Standard") << "unchanged";
        EXPECT_EQ(panel.m_comboTextColor.GetColorIndex(), 5);
        EXPECT_FALSE(panel.IsNumberOnTicked());
        panel.DestroyWindow();
    }
    acDocManager->destroyAllDocuments();
}

}  // namespace
