// The splitter bar in a dialog with two panes: the layout for bar positions, ranges and
// shown panes, the drag with its limits and notification, and the cursor.
#include "widgets/hv_splitter_range.h"

#include <gtest/gtest.h>

#include "mfc/cdialog.h"
#include "mfc/dialog_template.h"
#include "mfc/gdi_objects.h"
#include "mfc/window_classes.h"
#include "mfc/win_styles.h"
#include "win/system_metrics.h"

namespace {

enum { IDD_SPLIT_HOST = 9602, IDC_FIRST = 1611, IDC_SECOND = 1612, IDC_BAR = 102 };

const DialogTemplate kSplitHost = {L"分隔", 300, 200, L"宋体", 9, 0,
                                   {{IDC_FIRST, DialogControlKind::ListBox, L"", 0, 0, 10, 10},
                                    {IDC_SECOND, DialogControlKind::ListBox, L"", 0, 0, 10, 10}}};
DialogTemplateRegistration registerSplitHost(IDD_SPLIT_HOST, kSplitHost);

class SplitHost : public CDialog {
public:
    SplitHost() : CDialog(IDD_SPLIT_HOST) {}
    int notifications = 0;
    NMHDR last{};

protected:
    afx_msg void OnBarMoved(NMHDR* header, LRESULT* result) {
        ++notifications;
        last = *header;
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SplitHost, CDialog)
    ON_NOTIFY(CHVSplitterRange::kBarMoved, IDC_BAR, &SplitHost::OnBarMoved)
END_MESSAGE_MAP()

class SplitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.Create(IDD_SPLIT_HOST));
        host.ShowWindow(SW_SHOW);
        first = host.GetDlgItem(IDC_FIRST);
        second = host.GetDlgItem(IDC_SECOND);
    }
    void TearDown() override {
        if (host.m_hWnd) host.DestroyWindow();
    }
    void Make(BOOL horizontal) {
        ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, range, &host, IDC_BAR, horizontal));
        bar.SetPanes(first, second);
    }
    CRect InParent(CWnd* window) {
        CRect rect;
        window->GetWindowRect(&rect);
        host.ScreenToClient(&rect);
        return rect;
    }
    // A press on the bar, a move and the release, `travel` pixels along its direction.
    void Drag(int travel) {
        const bool horizontal = bar.m_bHorizontal;
        const CPoint press(2, 2), release = horizontal ? CPoint(2, 2 + travel) : CPoint(2 + travel, 2);
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(press.x, press.y));
        bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(release.x, release.y));
        bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(release.x, release.y));
    }

    SplitHost host;
    CHVSplitterRange bar;
    CWnd* first = nullptr;
    CWnd* second = nullptr;
    const CRect range{10, 10, 310, 210};
};

}  // namespace

TEST_F(SplitterTest, TheBarDividesTheRangeBetweenThePanes) {
    Make(FALSE);
    const int t = bar.m_nThickness;
    EXPECT_EQ(t, static_cast<int>(GetSystemMetrics(SM_CXFRAME) * 1.4));
    EXPECT_EQ(InParent(&bar), CRect(160, 10, 160 + t, 210)) << "in the middle";
    EXPECT_EQ(InParent(first), CRect(10, 10, 160, 210));
    EXPECT_EQ(InParent(second), CRect(160 + t, 10, 310, 210));

    struct Case {
        int offset;
        int firstExtent;
    } cases[] = {{100, 100}, {0, 0}, {300 - t, 300 - t}, {300 - t + 1, 150}, {-1, 150}};
    for (const Case& k : cases) {
        bar.SetBarPosition(k.offset);
        EXPECT_EQ(bar.GetFirstPaneExtent(), k.firstExtent) << k.offset;
        EXPECT_EQ(InParent(second).left, InParent(&bar).right);
    }
    // A saved first-pane extent brings the same division back, however often.
    bar.SetBarPosition(120);
    for (int reopening = 0; reopening < 3; ++reopening) bar.SetBarPosition(bar.GetFirstPaneExtent());
    EXPECT_EQ(bar.GetFirstPaneExtent(), 120);

    bar.SetRange(CRect(10, 10, 110, 150));
    EXPECT_EQ(InParent(&bar), CRect(60, 10, 60 + t, 150)) << "back to the middle of the smaller range";
    EXPECT_EQ(bar.m_nHighest, 110 - t);
    bar.SetRange(CRect(10, 20, 400, 220));
    EXPECT_EQ(InParent(&bar), CRect(60, 20, 60 + t, 220)) << "still inside: it stays and spans the range";
}

TEST_F(SplitterTest, ShownPanes) {
    Make(TRUE);
    bar.SetShowPanes(FALSE, TRUE);
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_FALSE(first->IsWindowVisible());
    EXPECT_EQ(InParent(second), range) << "the other pane fills the range";
    bar.SetShowPanes(FALSE, FALSE);
    EXPECT_TRUE(bar.m_bShowFirstPane && bar.m_bShowSecondPane) << "both shown";
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_TRUE(first->IsWindowVisible());
    EXPECT_EQ(InParent(first), CRect(10, 10, 310, 110));
}

TEST_F(SplitterTest, DraggingMovesTheBarWithinTheRangeAndTellsTheOwner) {
    Make(FALSE);
    const int t = bar.m_nThickness;
    Drag(1);
    EXPECT_EQ(InParent(&bar).left, 160) << "a release within 1 pixel moves nothing";
    EXPECT_EQ(host.notifications, 0);
    EXPECT_FALSE(bar.m_bDragging);

    Drag(-52);
    EXPECT_EQ(InParent(&bar).left, 110) << "the leading edge goes to the release point";
    EXPECT_EQ(InParent(first).right, 110);
    EXPECT_EQ(host.notifications, 1);
    EXPECT_EQ(host.last.code, 2024u);
    EXPECT_EQ(host.last.idFrom, static_cast<UINT_PTR>(IDC_BAR));
    EXPECT_EQ(host.last.hwndFrom, bar.m_hWnd);

    Drag(500);
    EXPECT_EQ(InParent(&bar).left, 310 - t) << "held at the range's end less the thickness";
    EXPECT_EQ(InParent(second).Width(), 0);
    EXPECT_GT(bar.m_rcLastDrag.left, 310) << "the feedback is not held inside";
    Drag(-1000);
    EXPECT_EQ(InParent(&bar).left, 10);
    EXPECT_EQ(host.notifications, 3);
}

TEST_F(SplitterTest, TheCursorOverTheBarIsTheFrameworksSplitterCursor) {
    for (BOOL horizontal : {FALSE, TRUE}) {
        CHVSplitterRange other;
        ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, range, &host, 103, horizontal));
        other.SetPanes(first, second);
        CRect rect;
        other.GetWindowRect(&rect);
        const UINT id = horizontal ? AFX_IDC_HSPLITBAR : AFX_IDC_VSPLITBAR;
        EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_GROUP_CURSOR), afxFrameworkResources());
        SetCursor(nullptr);
        SetCursorPos(rect.left + 1, rect.top + 1);
        EXPECT_TRUE(other.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(other.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
        EXPECT_EQ(GetCursor(), LoadCursorW(afxFrameworkResources(), MAKEINTRESOURCE(id)));
        other.DestroyWindow();
    }
}
