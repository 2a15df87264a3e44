// Controls and message maps driven as a user would: reflection, ranges, registered
// messages, list and tree views, up-downs, menus, timers, modeless dialogs, edits.
#include <gtest/gtest.h>

#include <vector>

#include "ads/input_queue.h"
#include "ed/transcript.h"
#include "mfc/cdc.h"
#include "mfc/cdialog.h"
#include "mfc/controls.h"
#include "mfc/ddx.h"
#include "mfc/dialog_actions.h"
#include "mfc/list_ctrl.h"
#include "mfc/menu.h"
#include "mfc/tree_ctrl.h"
#include "mfc/window_painter.h"
#include "mfc/window_system.h"
#include "win/system_metrics.h"

namespace {

// Builds one dialog with a control of each kind under test, feeds it scripted user actions and
// checks what its handlers recorded. A test fills the input queue, then run creates and shows the
// dialog, plays the queue and calls the test's probe while the windows still exist. Handlers
// append short strings to the dialog's events, so order and count can be compared at once. The
// later tests work without the queue, calling the controls, the tooltip or the data exchange
// directly on small windows.
enum {
    IDD_CONTROLS = 9101, IDC_LIST = 1101, IDC_TREE = 1102, IDC_SPIN = 1103, IDC_BUDDY = 1104, IDC_COMBO = 1105,
    // IDC_OPT_A to IDC_OPT_C must stay consecutive, with nothing else between them, because one
    // ON_CONTROL_RANGE entry covers them all.
    IDC_OPT_A = 1110, IDC_OPT_B = 1111, IDC_OPT_C = 1112, IDC_DRAWN = 1120, IDC_NUMBER = 1121, IDC_NOTE = 1122,
    IDC_PREVIEW = 1130, IDM_DELETE = 32768, IDM_CLEAR = 32769,
};

// The styles are part of the tests: TVS_CHECKBOXES gives the tree its boxes, UDS_SETBUDDYINT
// copies the spin position into the edit, ES_NUMBER filters typing and BS_OWNERDRAW brings
// WM_DRAWITEM. The scripts refer to the controls by caption or by id.
const DialogTemplate kControls = {
    L"控件", 260, 170, L"宋体", 9, 0,
    {
        {IDC_LIST, DialogControlKind::ListView, L"", 7, 7, 120, 70, LVS_SHOWSELALWAYS | LVS_EDITLABELS},
        {IDC_TREE, DialogControlKind::TreeView, L"", 133, 7, 120, 70, TVS_CHECKBOXES},
        {IDC_BUDDY, DialogControlKind::Edit, L"", 7, 84, 40, 12},
        {IDC_SPIN, DialogControlKind::Spin, L"", 47, 84, 10, 12, UDS_SETBUDDYINT},
        {IDC_COMBO, DialogControlKind::ComboBox, L"", 64, 84, 60, 60},
        {IDC_OPT_A, DialogControlKind::PushButton, L"A", 133, 84, 20, 14},
        {IDC_OPT_B, DialogControlKind::PushButton, L"B", 157, 84, 20, 14},
        {IDC_OPT_C, DialogControlKind::PushButton, L"C", 181, 84, 20, 14},
        {IDC_DRAWN, DialogControlKind::PushButton, L"", 7, 104, 40, 20, BS_OWNERDRAW},
        {IDC_NUMBER, DialogControlKind::Edit, L"", 54, 104, 40, 12, ES_NUMBER},
        {IDC_NOTE, DialogControlKind::Edit, L"", 100, 104, 90, 30, ES_MULTILINE},
        {IDC_PREVIEW, DialogControlKind::Custom, L"", 200, 104, 50, 30, WS_BORDER, 0, L"HostTestPreview"},
        {IDOK, DialogControlKind::DefPushButton, L"确定", 146, 150, 50, 14},
        {IDCANCEL, DialogControlKind::PushButton, L"取消", 203, 150, 50, 14},
    }};
// A global object, so the template is registered during static initialisation, before any test
// creates the dialog. It must stay below kControls, which has to be built first.
DialogTemplateRegistration registerControls(IDD_CONTROLS, kControls);

// The number is handed out at run time. The local static asks for it once, and later calls return
// the same value.
UINT registeredPing() {
    static UINT message = RegisterWindowMessageW(L"host.test.ping");
    return message;
}
// The message map needs a variable here, as a registered message has no constant to name.
UINT g_ping = registeredPing();

// A combo that handles its own selection change first, and lets the parent see it too.
class SelfAwareCombo : public CComboBox {
public:
    // Counted apart from the dialog's events, to show that the combo and its parent each heard the
    // one change.
    int selfChanges = 0;
    BOOL OnSelChange() {
        ++selfChanges;
        return FALSE;  // the parent hears it as well
    }
    DECLARE_MESSAGE_MAP()
};
// The _EX form of the macro takes a handler returning BOOL, whose FALSE lets the notification go
// on to the parent.
BEGIN_MESSAGE_MAP(SelfAwareCombo, CComboBox)
    ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, &SelfAwareCombo::OnSelChange)
END_MESSAGE_MAP()

// A button drawing itself solid green.
class GreenButton : public CButton {
public:
    int draws = 0;
    void DrawItem(LPDRAWITEMSTRUCT item) override {
        ++draws;
        // FromHandle only wraps the handle for the time of the call; the device context belongs to
        // whoever sent the message.
        CDC* dc = CDC::FromHandle(item->hDC);
        // Filling the whole item rectangle is what lets the rendering test sample the centre
        // pixel.
        dc->FillSolidRect(&item->rcItem, RGB(0, 200, 0));
    }
};

// A window of the module's own class that follows the mouse.
class PreviewWnd : public CWnd {
public:
    // One entry per message, in order of arrival; points are in client coordinates.
    std::vector<std::wstring> seen;
    void OnLButtonDown(UINT, CPoint p) { seen.push_back(L"down " + std::to_wstring(p.x) + L"," + std::to_wstring(p.y)); }
    void OnLButtonDblClk(UINT, CPoint) { seen.push_back(L"double"); }
    // TRUE marks the wheel message as handled. A delta of -120 is one notch towards the user.
    BOOL OnMouseWheel(UINT, short delta, CPoint) {
        seen.push_back(L"wheel " + std::to_wstring(delta));
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(PreviewWnd, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

class ControlsDialog : public CDialog {
public:
    ControlsDialog() : CDialog(IDD_CONTROLS) {}
    CListCtrl m_list;
    CTreeCtrl m_tree;
    CSpinButtonCtrl m_spin;
    SelfAwareCombo m_combo;
    GreenButton m_drawn;
    PreviewWnd m_preview;
    std::vector<std::wstring> events;
    // Set before the spin action runs; OnSpinDelta then vetoes upward steps only.
    bool refuseSpinUp = false;
    // This and the next two fields are a snapshot taken inside OnTreeClick. The probe runs too
    // late to see what the tree looked like during the click.
    HTREEITEM hitAtClick = nullptr;
    UINT hitFlagsAtClick = 0;
    BOOL checkedAtClick = FALSE;
    int timerTicks = 0;
    LRESULT pingResult = 0;

protected:
    // Ties the member objects to the windows made from the template. Without it the combo's
    // reflection, the green drawing and the preview's mouse handlers would never run.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, IDC_LIST, m_list);
        DDX_Control(dx, IDC_TREE, m_tree);
        DDX_Control(dx, IDC_SPIN, m_spin);
        DDX_Control(dx, IDC_COMBO, m_combo);
        DDX_Control(dx, IDC_DRAWN, m_drawn);
        DDX_Control(dx, IDC_PREVIEW, m_preview);
    }
    BOOL OnInitDialog() override {
        // The base call runs DoDataExchange, so it must come first: until then m_list and the
        // other members have no window.
        CDialog::OnInitDialog();
        // LVS_EX_CHECKBOXES is what makes the check action on a row possible.
        m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES);
        m_list.InsertColumn(0, L"序号", LVCFMT_LEFT, 50);
        m_list.InsertColumn(1, L"名称", LVCFMT_LEFT, 110);
        const wchar_t* names[] = {L"螺栓", L"螺母", L"垫圈"};
        for (int i = 0; i < 3; ++i) {
            int row = m_list.InsertItem(i, std::to_wstring(i + 1).c_str());
            m_list.SetItemText(row, 1, names[i]);
            // Item data is 100 plus the row, so an event shows which item was meant: row 1 reports
            // 101.
            m_list.SetItemData(row, 100 + i);
        }
        HTREEITEM parts = m_tree.InsertItem(L"零件");
        m_tree.InsertItem(L"标准件", parts);
        m_tree.InsertItem(L"外购件", parts);
        m_tree.InsertItem(L"图纸");
        m_spin.SetBuddy(GetDlgItem(IDC_BUDDY));
        // The range is set before the position, so that 5 already lies inside it.
        m_spin.SetRange32(0, 10);
        m_spin.SetPos32(5);
        m_combo.AddString(L"一");
        m_combo.AddString(L"二");
        m_combo.SetCurSel(0);  // by code: no notification
        // Filling the controls may itself have caused notifications. Clearing here leaves only
        // what the scripted actions cause.
        events.clear();
        SetTimer(7, 100);
        return TRUE;
    }
    void OnOption(UINT id) { events.push_back(L"option " + std::to_wstring(id)); }
    void OnListChanged(NMHDR* header, LRESULT*) {
        auto* nm = reinterpret_cast<NMLISTVIEW*>(header);
        // Records only a change from unselected to selected. The row that loses the selection also
        // sends LVN_ITEMCHANGED, and it must not add an entry.
        if ((nm->uNewState & LVIS_SELECTED) && !(nm->uOldState & LVIS_SELECTED)) {
            events.push_back(L"list selected " + std::to_wstring(m_list.GetItemData(nm->iItem)));
        }
        // The check box is kept as a state image index in these bits, so the exclusive or is
        // nonzero just when the box changed. By then the list holds the new state, and GetCheck
        // returns it.
        if ((nm->uNewState ^ nm->uOldState) & LVIS_STATEIMAGEMASK) {
            events.push_back(L"list check " + std::to_wstring(nm->iItem) + L" " + std::to_wstring(m_list.GetCheck(nm->iItem)));
        }
    }
    void OnListDblClk(NMHDR* header, LRESULT*) {
        events.push_back(L"list dblclk " + std::to_wstring(reinterpret_cast<NMITEMACTIVATE*>(header)->iItem));
    }
    void OnListKey(NMHDR* header, LRESULT*) {
        events.push_back(L"list key " + std::to_wstring(reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey));
    }
    // The result decides whether the new text is kept. The pointer is tested before it is read,
    // since a cancelled edit brings null.
    void OnEndLabelEdit(NMHDR* header, LRESULT* result) {
        auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
        *result = info->item.pszText && *info->item.pszText ? TRUE : FALSE;  // an empty label is refused
    }
    void OnTreeChanged(NMHDR* header, LRESULT*) {
        auto* nm = reinterpret_cast<NMTREEVIEW*>(header);
        events.push_back(L"tree " + std::wstring(m_tree.GetItemText(nm->itemNew.hItem).GetString()));
    }
    // NM_CLICK carries no point, so the handler asks for the cursor position and hit-tests it, as
    // platform code does. The input layer must therefore really move the cursor to the item.
    void OnTreeClick(NMHDR*, LRESULT*) {
        POINT p;
        GetCursorPos(&p);
        m_tree.ScreenToClient(&p);
        hitAtClick = m_tree.HitTest(p, &hitFlagsAtClick);
        // Read during the notification, which is the only way to tell that the box has not changed
        // yet.
        checkedAtClick = hitAtClick ? m_tree.GetCheck(hitAtClick) : FALSE;
    }
    // A nonzero result stops the step, so the position stays as it was. The request is recorded
    // either way.
    void OnSpinDelta(NMHDR* header, LRESULT* result) {
        auto* nm = reinterpret_cast<NMUPDOWN*>(header);
        events.push_back(L"delta " + std::to_wstring(nm->iDelta));
        *result = (refuseSpinUp && nm->iDelta > 0) ? 1 : 0;
    }
    void OnComboChanged() { events.push_back(L"combo " + std::to_wstring(m_combo.GetCurSel())); }
    void OnDelete() { events.push_back(L"menu delete"); }
    void OnClear() { events.push_back(L"menu clear"); }
    LRESULT OnPing(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam * 2); }
    // The menu lives on the stack and is gone when the handler returns. The dialog is passed as
    // owner, so a chosen command comes back to it as WM_COMMAND.
    void OnContextMenu(CWnd*, CPoint point) {
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, IDM_DELETE, L"删除该行");
        menu.AppendMenu(MF_STRING | MF_GRAYED, IDM_CLEAR, L"清空参数");
        menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
    }
    void OnTimer(UINT_PTR id) {
        if (id == 7) ++timerTicks;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ControlsDialog, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_OPT_A, IDC_OPT_C, &ControlsDialog::OnOption)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_LIST, &ControlsDialog::OnListChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_LIST, &ControlsDialog::OnListDblClk)
    ON_NOTIFY(LVN_ENDLABELEDIT, IDC_LIST, &ControlsDialog::OnEndLabelEdit)
    ON_NOTIFY(LVN_KEYDOWN, IDC_LIST, &ControlsDialog::OnListKey)
    ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, &ControlsDialog::OnTreeChanged)
    ON_NOTIFY(NM_CLICK, IDC_TREE, &ControlsDialog::OnTreeClick)
    ON_NOTIFY(UDN_DELTAPOS, IDC_SPIN, &ControlsDialog::OnSpinDelta)
    ON_CBN_SELCHANGE(IDC_COMBO, &ControlsDialog::OnComboChanged)
    ON_COMMAND(IDM_DELETE, &ControlsDialog::OnDelete)
    ON_COMMAND(IDM_CLEAR, &ControlsDialog::OnClear)
    ON_REGISTERED_MESSAGE(g_ping, &ControlsDialog::OnPing)
    ON_WM_CONTEXTMENU()
    ON_WM_TIMER()
END_MESSAGE_MAP()

class ControlsTest : public ::testing::Test {
protected:
    // Queue and transcript are shared by the whole process, so leftovers of one test would be
    // played or found in the next.
    void SetUp() override {
        currentInputQueue().clear();
        currentTranscript().clear();
    }
    void queue(const wchar_t* verb, const wchar_t* target = L"", const wchar_t* value = L"") {
        currentInputQueue().push(InputEntry::makeDialogAction(verb, target, value));
    }
    // Runs the dialog with a probe that records what it sees before the final Escape.
    template <class Probe>
    void run(ControlsDialog& dlg, Probe probe) {
        // Create makes a hidden, modeless dialog. It must be shown before the actions run, because
        // clicks on a hidden dialog do nothing.
        dlg.Create(IDD_CONTROLS);
        dlg.ShowWindow(SW_SHOW);
        runDialogActions(&dlg, FALSE);
        // The probe has to run before DestroyWindow, while the controls can still answer.
        probe();
        dlg.DestroyWindow();
    }
};

TEST_F(ControlsTest, NotificationsReachTheHandlersTheirMapsName) {
    queue(L"click", L"B");
    queue(L"select", L"1101", L"螺母");
    queue(L"dclick", L"1101", L"垫圈");
    // "#0" names the row by position. Ticking it adds a check event and no selection event, as the
    // expected list shows.
    queue(L"check", L"1101", L"#0");
    queue(L"select", L"1102", L"零件/外购件");
    queue(L"select", L"1105", L"二");
    ControlsDialog dlg;
    run(dlg, [&] {
        std::vector<std::wstring> expected = {
            L"option 1111", L"list selected 101", L"list selected 102", L"list dblclk 2", L"list check 0 1",
            L"tree 外购件", L"combo 1",
        };
        EXPECT_EQ(dlg.events, expected);
        EXPECT_EQ(dlg.m_combo.selfChanges, 1);  // reflected to the combo, and the parent still heard it
        EXPECT_EQ(dlg.m_list.GetSelectedCount(), 1u);
        // The double click on the third row moved the selection there, so the walk yields row 2
        // once and then sets the position to null.
        POSITION pos = dlg.m_list.GetFirstSelectedItemPosition();
        EXPECT_EQ(dlg.m_list.GetNextSelectedItem(pos), 2);
        EXPECT_EQ(pos, nullptr);
        EXPECT_EQ(dlg.m_tree.GetItemText(dlg.hitAtClick), CString(L"外购件"));  // the cursor was on the item
    });
}

TEST_F(ControlsTest, TickingATreeItemClicksItsCheckBoxBeforeTheStateChanges) {
    queue(L"check", L"1102", L"零件/外购件");
    ControlsDialog dlg;
    run(dlg, [&] {
        ASSERT_NE(dlg.hitAtClick, nullptr);
        EXPECT_EQ(dlg.m_tree.GetItemText(dlg.hitAtClick), CString(L"外购件"));
        EXPECT_EQ(dlg.hitFlagsAtClick, static_cast<UINT>(TVHT_ONITEMSTATEICON)) << "the cursor was on the box";
        EXPECT_FALSE(dlg.checkedAtClick) << "the parent hears of the click before the box changes";
        EXPECT_TRUE(dlg.m_tree.GetCheck(dlg.hitAtClick));
    });
}

TEST_F(ControlsTest, SpinArrowsAskTheParentAndMoveTheBuddyNumber) {
    // From 5 the arrows go to 6, 5 and 4, and every step is first put to the parent as a delta.
    queue(L"spin", L"1103", L"up");
    queue(L"spin", L"1103", L"down");
    queue(L"spin", L"1103", L"down");
    ControlsDialog dlg;
    run(dlg, [&] {
        EXPECT_EQ((std::vector<std::wstring>{L"delta 1", L"delta -1", L"delta -1"}), dlg.events);
        EXPECT_EQ(dlg.m_spin.GetPos32(), 4);
        CString buddy;
        dlg.GetDlgItemText(IDC_BUDDY, buddy);
        EXPECT_EQ(buddy, CString(L"4"));
    });
    ControlsDialog refusing;
    refusing.refuseSpinUp = true;
    // A new dialog starts again at 5. Its action is queued only now, as the first run has already
    // used up the queue.
    queue(L"spin", L"1103", L"up");
    run(refusing, [&] { EXPECT_EQ(refusing.m_spin.GetPos32(), 5); });
}

TEST_F(ControlsTest, ContextMenuCommandsComeFromTheQueueAndGreyedItemsAreRefused) {
    queue(L"rclick", L"1101", L"螺栓");
    queue(L"menu", L"", L"删除该行");
    // A menu closes after one choice, so the second choice needs a right click of its own.
    queue(L"rclick", L"1101", L"螺栓");
    // The item is named by its id here and by its label above; both forms must work.
    queue(L"menu", L"", L"32769");
    ControlsDialog dlg;
    run(dlg, [&] {
        // Counted instead of comparing all events, as the right clicks may add list entries of
        // their own.
        auto deleted = std::count(dlg.events.begin(), dlg.events.end(), L"menu delete");
        auto cleared = std::count(dlg.events.begin(), dlg.events.end(), L"menu clear");
        EXPECT_EQ(deleted, 1);
        EXPECT_EQ(cleared, 0);
        EXPECT_NE(currentTranscript().text().find(L"[menu] 清空参数 (refused)"), std::wstring::npos);
    });
}

TEST_F(ControlsTest, TimersFireOnTheVirtualClockAndRegisteredMessagesReachTheirHandlers) {
    // A timer of 100 ms is due at 100 and 200 within the 250 ms waited, which gives 2 ticks
    // without any real delay.
    queue(L"wait", L"", L"250");
    ControlsDialog dlg;
    run(dlg, [&] {
        EXPECT_EQ(dlg.timerTicks, 2);
        EXPECT_EQ(dlg.SendMessage(g_ping, 21, 0), 42);
        // Message names are compared without regard to case, so both spellings give one number.
        EXPECT_EQ(RegisterWindowMessageW(L"HOST.TEST.PING"), g_ping);
    });
    EXPECT_EQ(activeTimerCount(dlg.m_hWnd), 0);
}

TEST_F(ControlsTest, MouseActionsReachWindowsOfTheModulesOwnClasses) {
    queue(L"lbutton", L"1130", L"10,5");
    queue(L"ldouble", L"1130", L"3,3");
    queue(L"wheel", L"1130", L"-120");
    queue(L"click", L"1130");
    ControlsDialog dlg;
    run(dlg, [&] {
        CRect client;
        dlg.m_preview.GetClientRect(&client);
        std::wstring centre = L"down " + std::to_wstring(client.Width() / 2) + L"," + std::to_wstring(client.Height() / 2);
        // The double click arrives as a press and then the double message, which is why four
        // actions leave five entries. The click without a point lands in the middle.
        EXPECT_EQ(dlg.m_preview.seen, (std::vector<std::wstring>{L"down 10,5", L"down 3,3", L"double", L"wheel -120", centre}));
        POINT cursor;
        GetCursorPos(&cursor);
        dlg.m_preview.ScreenToClient(&cursor);
        EXPECT_EQ(cursor.x, client.Width() / 2);
    });
}

TEST_F(ControlsTest, LabelEditsAskTheParentAndCustomClassesTakeTheirOwnActions) {
    // Static, so that the callback can use it without a capture and so that it outlives this test
    // along with the registration. It is cleared for repeated runs in one process.
    static std::vector<std::wstring> custom;
    custom.clear();
    registerCustomDialogAction(L"hosttestpreview", [](CWnd*, HWND, const InputEntry& e) {
        // Returning false leaves other verbs, such as the mouse actions, to the usual handling.
        if (e.text != L"paint") return false;
        custom.push_back(L"paint " + e.value);
        return true;
    });
    queue(L"key", L"1101", L"Delete");
    // The value is the item, a bar and the new label. The empty label on the next line is turned
    // down by OnEndLabelEdit, so that row still reads "2".
    queue(L"edit", L"1101", L"1|一号");
    queue(L"edit", L"1101", L"2|");
    queue(L"paint", L"1130", L"red");
    ControlsDialog dlg;
    run(dlg, [&] {
        EXPECT_EQ(dlg.m_list.GetItemText(0, 0), CString(L"一号"));
        EXPECT_EQ(dlg.m_list.GetItemText(1, 0), CString(L"2"));
        EXPECT_EQ(custom, std::vector<std::wstring>{L"paint red"});
        EXPECT_EQ(dlg.events, std::vector<std::wstring>{L"list key 46"});
    });
}

TEST_F(ControlsTest, TypingFollowsTheEditsStyles) {
    queue(L"set", L"1121", L"a1b2");
    queue(L"set", L"1122", L"第一行\r\n第二行");
    ControlsDialog dlg;
    run(dlg, [&] {
        CString number, note;
        dlg.GetDlgItemText(IDC_NUMBER, number);
        EXPECT_EQ(number, CString(L"12"));
        auto* edit = static_cast<CEdit*>(dlg.GetDlgItem(IDC_NOTE));
        EXPECT_EQ(edit->GetLineCount(), 2);
        // Three characters plus the carriage return and line feed put the second line at 5.
        EXPECT_EQ(edit->LineIndex(1), 5);
        edit->SetReadOnly(TRUE);
    });
}

TEST_F(ControlsTest, OwnerDrawnButtonsPaintThroughDrawItemWhenRendered) {
    ControlsDialog dlg;
    run(dlg, [&] {
        std::string path = std::string(::testing::TempDir()) + "/controls_dialog.png";
        ASSERT_TRUE(renderWindowToPng(dlg.m_hWnd, path));
        EXPECT_EQ(dlg.m_drawn.draws, 1);
        CClientDC dc(&dlg);
        CRect r;
        dlg.m_drawn.GetWindowRect(&r);
        // The button's rectangle comes in screen coordinates and must be converted before it can
        // address pixels of the dialog's client area.
        dlg.ScreenToClient(&r);
        EXPECT_EQ(dc.GetPixel(r.CenterPoint()), RGB(0, 200, 0));
    });
}

TEST_F(ControlsTest, ModelessDialogsLiveUntilDestroyedAndTakeActionsOneByOne) {
    struct Modeless : ControlsDialog {
        bool* destroyed;
        // Runs as the last step of the window's destruction. The flag lies outside the object, and
        // the pointer must be set before the window is destroyed.
        void PostNcDestroy() override { *destroyed = true; }
    };
    bool destroyed = false;
    Modeless dlg;
    dlg.destroyed = &destroyed;
    ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
    applyDialogAction(&dlg, InputEntry::makeDialogAction(L"click", L"C"));
    EXPECT_TRUE(dlg.events.empty());  // hidden: nobody can click it
    dlg.ShowWindow(SW_SHOW);
    applyDialogAction(&dlg, InputEntry::makeDialogAction(L"click", L"C"));
    EXPECT_EQ(dlg.events, std::vector<std::wstring>{L"option 1112"});
    EXPECT_TRUE(::IsWindow(dlg.m_hWnd));
    dlg.DestroyWindow();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST_F(ControlsTest, TooltipsKeepTheirToolsAndWhatIsRelayedToThem) {
    ControlsDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
    CWnd* button = dlg.GetDlgItem(IDC_OPT_A);
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(button));
    EXPECT_TRUE(toolTipIsActive(tip.m_hWnd)) << "active when created";
    EXPECT_EQ(tip.GetToolCount(), 0);

    CRect area(0, 0, 20, 10);
    ASSERT_TRUE(tip.AddTool(button, L"导入表头", &area, 1));
    ASSERT_TRUE(tip.AddTool(dlg.GetDlgItem(IDC_OPT_B), L"移除表头"));
    EXPECT_EQ(tip.GetToolCount(), 2);
    tip.UpdateTipText(L"导入", button, 1);
    // No tool has id 2 on this button, so the call must neither add a tool nor touch the text of
    // id 1.
    tip.UpdateTipText(L"nobody's", button, 2);
    CString text;
    tip.GetText(text, button, 1);
    EXPECT_EQ(text, L"导入");
    tip.GetText(text, dlg.GetDlgItem(IDC_OPT_B));
    EXPECT_EQ(text, L"移除表头") << "a tool named by its window";
    // Asking for an unknown tool empties the string, which still held the previous answer.
    tip.GetText(text, button, 2);
    EXPECT_EQ(text, L"");

    tip.Activate(FALSE);
    EXPECT_FALSE(toolTipIsActive(tip.m_hWnd));
    tip.Activate(TRUE);
    EXPECT_TRUE(toolTipIsActive(tip.m_hWnd));
    MSG move{button->m_hWnd, WM_MOUSEMOVE, 0, 0};
    MSG down{button->m_hWnd, WM_LBUTTONDOWN, 0, 0};
    tip.RelayEvent(&move);
    tip.RelayEvent(&down);
    EXPECT_EQ(toolTipRelayedMessages(tip.m_hWnd), (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONDOWN}));

    tip.DelTool(button, 1);
    EXPECT_EQ(tip.GetToolCount(), 1);
    tip.DestroyWindow();
    dlg.DestroyWindow();
}

TEST(DialogItemInt, ParsesAsThePlatformDoes) {
    struct Case {
        const wchar_t* text;
        BOOL isSigned;
        UINT value;
        BOOL translated;
    };
    // The limits depend on the sign flag: 2147483648 is one more than a signed integer holds and
    // fails, while 4294967295 is the largest unsigned value and passes. Spaces around the number
    // are fine, trailing letters are not.
    const Case cases[] = {
        {L"42", TRUE, 42, TRUE},          {L"  -7 ", TRUE, static_cast<UINT>(-7), TRUE},
        {L"-7", FALSE, 0, FALSE},         {L"12abc", TRUE, 0, FALSE},
        {L"", TRUE, 0, FALSE},            {L"4294967295", FALSE, 4294967295u, TRUE},
        {L"2147483648", TRUE, 0, FALSE},  {L"3.5", TRUE, 0, FALSE},
    };
    CWnd parent;
    parent.CreateEx(0, L"#32770", L"", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0);
    CEdit edit;
    edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &parent, 5);
    for (const Case& c : cases) {
        edit.SetWindowText(c.text);
        // Starts at -1, neither TRUE nor FALSE, so the check below also proves that the call wrote
        // it.
        BOOL translated = -1;
        EXPECT_EQ(parent.GetDlgItemInt(5, &translated, c.isSigned), c.value) << c.text;
        EXPECT_EQ(translated, c.translated) << c.text;
    }
}

TEST(DataExchange, RadioGroupsGiveMinusOneWhenNothingIsChecked) {
    CWnd parent;
    parent.CreateEx(0, L"#32770", L"", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0);
    CButton first, second, other;
    first.Create(L"一", WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, CRect(0, 0, 40, 10), &parent, 11);
    second.Create(L"二", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(0, 10, 40, 20), &parent, 12);
    // WS_GROUP ends the first group here, so this button must be left out of both the reading and
    // the writing of the pair above.
    other.Create(L"另", WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, CRect(0, 20, 40, 30), &parent, 13);
    other.SetCheck(BST_CHECKED);  // another group
    // Starts at a value that is no valid answer, so the -1 can only come from the exchange.
    int value = 5;
    CDataExchange save(&parent, TRUE);
    DDX_Radio(&save, 11, value);
    EXPECT_EQ(value, -1);
    CDataExchange load(&parent, FALSE);
    // The value counts within the group from zero, so 1 checks the second button and unchecks the
    // first.
    value = 1;
    DDX_Radio(&load, 11, value);
    EXPECT_EQ(first.GetCheck(), 0);
    EXPECT_EQ(second.GetCheck(), 1);
    EXPECT_EQ(other.GetCheck(), 1);
    DDX_Radio(&save, 11, value);
    EXPECT_EQ(value, 1);
}

TEST(EditNotifications, SingleLineEditsReportCodeChangesButMultiLineEditsDoNot) {
    struct Parent : CWnd {
        int changes = 0;
        BOOL OnCommand(WPARAM wParam, LPARAM) override {
            // WM_COMMAND carries the notification code in the high word and the control's id in
            // the low word. Other codes, such as EN_UPDATE, are not counted.
            if (HIWORD(wParam) == EN_CHANGE) ++changes;
            return TRUE;
        }
    } parent;
    parent.CreateEx(0, L"#32770", L"", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0);
    CEdit single, multi;
    single.Create(WS_CHILD, CRect(0, 0, 50, 20), &parent, 1);
    multi.Create(WS_CHILD | ES_MULTILINE, CRect(0, 20, 50, 60), &parent, 2);
    single.SetWindowText(L"a");
    multi.SetWindowText(L"b");
    // Both texts were changed by code, yet only the single-line edit reports it; a count of 2
    // would mean the multi-line one did too.
    EXPECT_EQ(parent.changes, 1);
}

}  // namespace
