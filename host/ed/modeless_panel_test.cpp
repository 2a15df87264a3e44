// A modeless panel beside the drawing while a prompt waits: the user's dialog actions go
// to the panel, which becomes the active window and is told so; its timer runs on the
// window clock; the prompt then takes the point that follows.
#include <gtest/gtest.h>

#include <vector>

#include "ads/input_queue.h"
#include "ads/prompts.h"
#include "ed/document.h"
#include "ed/host_windows.h"
#include "mfc/cdialog.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "mfc/window_system.h"

namespace {

enum { IDD_PANEL = 9301, IDC_QUANTITY = 1301 };

const DialogTemplate kPanel = {L"面板", 120, 60, L"宋体", 9, 0,
                               {{IDC_QUANTITY, DialogControlKind::Edit, L"", 7, 7, 50, 12}}};
DialogTemplateRegistration registerPanel(IDD_PANEL, kPanel);

class Panel : public CDialog {
public:
    Panel() : CDialog(IDD_PANEL) {}
    std::vector<UINT> activations;
    int timerTicks = 0;

protected:
    void OnActivate(UINT state, CWnd* other, BOOL minimized) {
        CDialog::OnActivate(state, other, minimized);
        activations.push_back(state);
        SetTimer(7, 200, nullptr);
    }
    void OnTimer(UINT_PTR id) {
        if (id != 7) return;
        ++timerTicks;
        KillTimer(7);
        ::SetActiveWindow(adsw_acadMainWnd());
    }
    LRESULT OnKeepFocus(WPARAM, LPARAM) { return TRUE; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Panel, CDialog)
    ON_WM_ACTIVATE()
    ON_WM_TIMER()
    ON_MESSAGE(WM_ACAD_KEEPFOCUS, &Panel::OnKeepFocus)
END_MESSAGE_MAP()

class ModelessPanel : public ::testing::Test {
protected:
    void SetUp() override { acDocManager->createDocument(L"panel.dwg"); }
    void TearDown() override { acDocManager->destroyAllDocuments(); }
};

TEST_F(ModelessPanel, ActionsGoToThePanelWhilePromptWaitsAndItsTimerRunsOnTheClock) {
    Panel panel;
    ASSERT_TRUE(panel.Create(IDD_PANEL, CWnd::FromHandle(adsw_acadMainWnd())));
    panel.ShowWindow(SW_SHOW);
    ::SetActiveWindow(adsw_acadMainWnd());
    InputQueue& q = currentInputQueue();
    q.push(InputEntry::makeDialogAction(L"set", L"1301", L"7"));
    q.push(InputEntry::makeDialogAction(L"wait", L"-", L"200"));
    q.push(InputEntry::makePoint(3, 4, 0));
    ads_point p;
    ASSERT_EQ(acedGetPoint(nullptr, L"\nPoint: ", p), RTNORM);
    EXPECT_DOUBLE_EQ(p[0], 3);
    CString text;
    panel.GetDlgItemText(IDC_QUANTITY, text);
    EXPECT_EQ(text, L"7");
    EXPECT_EQ(panel.activations, (std::vector<UINT>{WA_ACTIVE, WA_INACTIVE})) << "clicked into, then left";
    EXPECT_EQ(panel.timerTicks, 1);
    EXPECT_EQ(GetActiveWindow(), adsw_acadMainWnd());
    EXPECT_EQ(panel.SendMessage(WM_ACAD_KEEPFOCUS, 0, 0), TRUE);
    panel.DestroyWindow();
    EXPECT_EQ(hostModelessDialogForInput(), nullptr);

    // Without a panel the action is no answer to the prompt.
    q.push(InputEntry::makeDialogAction(L"set", L"1301", L"7"));
    q.push(InputEntry::makeCancel());
    EXPECT_NE(acedGetPoint(nullptr, L"\nPoint: ", p), RTNORM);
}

}  // namespace
