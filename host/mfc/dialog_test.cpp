// A small framework dialog run headless from queued actions: handlers, data exchange,
// default button, Escape, the framework's message box on a bad number, and its picture.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "ads/input_faults.h"
#include "ads/input_queue.h"
#include "ed/transcript.h"
#include "mfc/cdc.h"
#include "mfc/cdialog.h"
#include "mfc/controls.h"
#include "mfc/ddx.h"
#include "mfc/gdi_objects.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "mfc/window_painter.h"
#include "win/code_pages.h"
#include "win/full_disk_folder.h"

namespace {

// The tests name controls by these numbers written out as text ("1001"), so a changed value has to
// be changed in the queued actions too.
enum { IDD_SAMPLE = 9001, IDC_COUNT = 1001, IDC_NAMES = 1002, IDC_KIND = 1003, IDC_BOLD = 1004, IDC_LEFT = 1005,
       IDC_RIGHT = 1006, IDC_ADD = 1007 };

// The order is the tab order. The label takes no tab stop, so the count edit is the first one and
// gets the focus when the dialog opens; the list box comes next. WS_GROUP on the left radio button
// starts the pair that the data exchange reads as one value.
const DialogTemplate kSample = {
    L"示例对话框", 200, 120, L"宋体", 9, 0,
    {
        {IDC_STATIC, DialogControlKind::LText, L"数量:", 7, 9, 30, 8},
        {IDC_COUNT, DialogControlKind::Edit, L"", 40, 7, 50, 12},
        {IDC_NAMES, DialogControlKind::ListBox, L"", 7, 24, 83, 50},
        {IDC_KIND, DialogControlKind::ComboBox, L"", 100, 7, 90, 60},
        {IDC_BOLD, DialogControlKind::CheckBox, L"粗体", 100, 26, 60, 10},
        {IDC_LEFT, DialogControlKind::RadioButton, L"左", 100, 42, 40, 10, WS_GROUP | WS_TABSTOP},
        {IDC_RIGHT, DialogControlKind::RadioButton, L"右", 145, 42, 40, 10},
        {IDC_ADD, DialogControlKind::PushButton, L"添加", 100, 60, 50, 14},
        {IDOK, DialogControlKind::DefPushButton, L"确定", 86, 100, 50, 14},
        {IDCANCEL, DialogControlKind::PushButton, L"取消", 143, 100, 50, 14},
    }};
// Has to stay below kSample: statics of one file are built in the order they are defined, and this
// constructor copies the template.
DialogTemplateRegistration registerSample(IDD_SAMPLE, kSample);

enum { IDD_UNTITLED = 9091 };
// The empty caption is the point: the runner must then name the dialog by its template id.
const DialogTemplate kUntitled = {L"", 100, 60, L"宋体", 9, 0, {{IDOK, DialogControlKind::DefPushButton, L"确定", 20, 40, 50, 14}}};
DialogTemplateRegistration registerUntitled(IDD_UNTITLED, kUntitled);

// The dialog most tests run or derive from. Its members go into the controls when it opens and
// come back when OK is accepted, while the counters record how often each handler ran.
class SampleDialog : public CDialog {
public:
    SampleDialog() : CDialog(IDD_SAMPLE) {}
    // The tests that cancel expect to find this 3 again, which shows that nothing typed was
    // stored.
    int m_count = 3;
    int m_bold = 0;
    // Position within the radio group, not a control id: 0 is left, 1 is right.
    int m_side = 1;
    int m_kind = 0;
    int m_addClicks = 0;
    int m_nameChanges = 0;
    int m_kindChanges = 0;
    CListBox m_names;
    CComboBox m_kindBox;

protected:
    // Runs in both directions, members to controls at the start and controls to members on OK. The
    // range check directly follows the exchange of the value it checks, so it tests the number
    // just read.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, IDC_NAMES, m_names);
        DDX_Control(dx, IDC_KIND, m_kindBox);
        DDX_Text(dx, IDC_COUNT, m_count);
        DDV_MinMaxInt(dx, m_count, 0, 100);
        DDX_Check(dx, IDC_BOLD, m_bold);
        DDX_Radio(dx, IDC_LEFT, m_side);
        DDX_CBIndex(dx, IDC_KIND, m_kind);
    }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();  // fills the controls before the lists
        m_kindBox.AddString(L"粗实线");
        m_kindBox.AddString(L"细实线");
        m_kindBox.AddString(L"虚线");
        // The exchange in the base call already set this index, but on a combo box that was still
        // empty, so it is set again once the strings exist.
        m_kindBox.SetCurSel(m_kind);
        m_names.AddString(L"螺栓");
        m_names.AddString(L"螺母");
        return TRUE;
    }
    // Adds a third entry to the list, which lets a later `select` prove that the click really
    // reached this handler.
    void OnAdd() {
        ++m_addClicks;
        m_names.AddString(L"垫圈");
    }
    void OnNamesChanged() { ++m_nameChanges; }
    void OnKindChanged() { ++m_kindChanges; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SampleDialog, CDialog)
    ON_BN_CLICKED(IDC_ADD, &SampleDialog::OnAdd)
    ON_LBN_SELCHANGE(IDC_NAMES, &SampleDialog::OnNamesChanged)
    ON_CBN_SELCHANGE(IDC_KIND, &SampleDialog::OnKindChanged)
END_MESSAGE_MAP()

class Watching : public SampleDialog {
public:
    // Focus notifications in the order they arrive, so a missing, repeated or swapped one shows up
    // in a single comparison.
    std::vector<std::wstring> seen;
    // Reads the edit at the moment it loses the focus, which shows that the typed text was already
    // in place when the notification came.
    void OnCountKillFocus() {
        CString text;
        GetDlgItemText(IDC_COUNT, text);
        seen.push_back(L"left count with " + std::wstring(text.GetString()));
    }
    void OnCountSetFocus() { seen.push_back(L"entered count"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Watching, SampleDialog)
    ON_EN_KILLFOCUS(IDC_COUNT, &Watching::OnCountKillFocus)
    ON_EN_SETFOCUS(IDC_COUNT, &Watching::OnCountSetFocus)
END_MESSAGE_MAP()

class DialogTest : public ::testing::Test {
protected:
    // The input queue and the transcript are shared by all tests; entries left by one would be
    // taken as answers by the next test's dialog.
    void SetUp() override {
        currentInputQueue().clear();
        currentTranscript().clear();
    }
    // Actions are queued before DoModal, which does not return until the dialog has ended and
    // takes its answers from this queue meanwhile.
    void queue(const wchar_t* verb, const wchar_t* target = L"", const wchar_t* value = L"") {
        currentInputQueue().push(InputEntry::makeDialogAction(verb, target, value));
    }
};

// One pass through the usual controls. The button must be clicked before the list selection,
// because its handler adds the very item that is selected next.
TEST_F(DialogTest, QueuedActionsRunHandlersAndValuesComeBackThroughDataExchange) {
    queue(L"set", L"1001", L"42");
    queue(L"click", L"添加");
    queue(L"select", L"1002", L"垫圈");
    queue(L"select", L"1003", L"虚线");
    queue(L"check", L"1004");
    queue(L"click", L"1005");
    queue(L"show", L"1001");
    queue(L"click", L"IDOK");
    SampleDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_NE(currentTranscript().text().find(L"[Dialog] show 1001: \"42\""), std::wstring::npos);
    EXPECT_EQ(dlg.m_count, 42);
    EXPECT_EQ(dlg.m_bold, 1);
    EXPECT_EQ(dlg.m_side, 0);
    // The third string added to the combo box has index 2.
    EXPECT_EQ(dlg.m_kind, 2);
    EXPECT_EQ(dlg.m_addClicks, 1);
    // Choosing an item by action must notify the dialog exactly once, as a user's click would.
    EXPECT_EQ(dlg.m_nameChanges, 1);
    EXPECT_EQ(dlg.m_kindChanges, 1);
    // The window is gone once DoModal returns, so the values above can only come from the members
    // filled by the data exchange.
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_TRUE(currentInputQueue().empty());
}

// Two pages made from one child template inside the sample dialog's add button's place:
// frameless children at the parent's corner, hidden until shown; the runner's actions
// reach the control of the page in front, though both pages hold the same id.
enum { IDD_PAGE = 9010, IDC_PAGE_CHECK = 1101 };
// WS_CHILD makes this a page inside another window instead of a framed popup.
const DialogTemplate kPage = {L"", 60, 30, L"宋体", 9, WS_CHILD, {{IDC_PAGE_CHECK, DialogControlKind::CheckBox, L"统一", 2, 2, 50, 10}}};
DialogTemplateRegistration registerPage(IDD_PAGE, kPage);

class PageDialog : public CDialog {
public:
    PageDialog() : CDialog(IDD_PAGE) {}
    // Counted per page, since the control id alone cannot tell which of the two received the
    // click.
    int m_clicks = 0;
    void OnCheck() { ++m_clicks; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PageDialog, CDialog)
    ON_BN_CLICKED(IDC_PAGE_CHECK, &PageDialog::OnCheck)
END_MESSAGE_MAP()

class PagedDialog : public SampleDialog {
public:
    PageDialog first, second;
    CRect secondRect;
    bool secondShownAtStart = true;
    // Both pages are made as children of the names list box, and just the second is shown; the
    // first stays hidden behind the same id.
    BOOL OnInitDialog() override {
        SampleDialog::OnInitDialog();
        first.Create(IDD_PAGE, GetDlgItem(IDC_NAMES));
        second.Create(IDD_PAGE, GetDlgItem(IDC_NAMES));
        // Has to be read before ShowWindow below, as it records whether a page is visible merely
        // by being created.
        secondShownAtStart = second.IsWindowVisible() != FALSE;
        second.GetWindowRect(&secondRect);
        // GetWindowRect answers in screen coordinates; relative to the parent's client area the
        // page should start at 0,0.
        GetDlgItem(IDC_NAMES)->ScreenToClient(&secondRect);
        second.ShowWindow(SW_SHOW);
        return TRUE;
    }
};

TEST_F(DialogTest, ChildTemplatesMakePagesAndActionsReachThePageInFront) {
    queue(L"check", L"1101");
    queue(L"click", L"IDOK");
    PagedDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(dlg.secondShownAtStart);
    // 60 * 6 / 4 = 90 and 30 * 12 / 8 = 45, with 6 by 12 pixels as the base units.
    EXPECT_EQ(dlg.secondRect, CRect(0, 0, 90, 45)) << "60 x 30 dialog units of a 9-point font, no frame: "
                                                   << dlg.secondRect.left << "," << dlg.secondRect.top << ","
                                                   << dlg.secondRect.right << "," << dlg.secondRect.bottom;
    EXPECT_EQ(dlg.first.m_clicks, 0);
    EXPECT_EQ(dlg.second.m_clicks, 1) << currentTranscript().text();
}

// The menu entry must be used up when it is refused; if it stayed at the head of the queue, the
// click on OK behind it would never be reached.
TEST_F(DialogTest, AMenuItemNamedWhileNoMenuIsOpenIsNotedAndTheRunGoesOn) {
    queue(L"menu", L"", L"添加新行");
    queue(L"click", L"IDOK");
    SampleDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_NE(currentTranscript().text().find(L"menu 添加新行: no menu is open"), std::wstring::npos)
        << currentTranscript().text();
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndKeepsInitialValues) {
    // Three ways to write the same key press; each must lead to the same result and the same
    // transcript.
    for (InputEntry enter : {InputEntry::makeEnter(), InputEntry::makeDialogAction(L"accept"),
                             InputEntry::makeDialogAction(L"key", L"", L"Enter")}) {
        // The whole transcript is compared below, so the lines of the pass before have to go
        // first.
        currentTranscript().clear();
        currentInputQueue().push(enter);
        SampleDialog dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_count, 3);
        EXPECT_EQ(dlg.m_side, 1);
        // An exact match, so a note about a refused action would fail it as well. The 1 is IDOK.
        EXPECT_EQ(currentTranscript().text(), L"\n[Dialog] 示例对话框\n[Dialog] 示例对话框 closed with 1");
    }
}

// The second pass queues no key: after the text is set the queue runs dry, and the runner cancels
// the dialog by itself.
TEST_F(DialogTest, EscapeAndAnEmptyQueueCancelWithoutSavingValues) {
    for (bool escape : {true, false}) {
        currentInputQueue().clear();
        queue(L"set", L"1001", L"77");
        if (escape) queue(L"key", L"", L"Escape");
        SampleDialog dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        // The 77 reached the edit, but cancelling runs no exchange back into the members.
        EXPECT_EQ(dlg.m_count, 3);
    }
}

// Three tries at OK. "12abc" is no number, 500 is a number outside 0 to 100, and 8 passes. Each
// failure opens a message box that takes the next queue entry, and the dialog stays open for
// another value.
TEST_F(DialogTest, ABadNumberShowsTheFrameworksMessageAndKeepsTheDialogOpen) {
    queue(L"set", L"1001", L"12abc");
    queue(L"click", L"IDOK");
    queue(L"answer", L"", L"IDOK");
    queue(L"set", L"1001", L"500");
    queue(L"click", L"IDOK");
    currentInputQueue().push(InputEntry::makeEnter());  // acknowledges the range message
    queue(L"set", L"1001", L"8");
    queue(L"click", L"IDOK");
    SampleDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_count, 8);
    const std::wstring& t = currentTranscript().text();
    // The arrow part shows that the queued `answer` entry was used by the message box and not by
    // the dialog beneath it.
    EXPECT_NE(t.find(L"请输入一个整数。 -> IDOK"), std::wstring::npos) << std::string(t.begin(), t.end());
    EXPECT_NE(t.find(L"请输入一个介于 0 和 100 之间的整数。"), std::wstring::npos);
}

// Neither the click nor Enter may act here, so the dialog is still open when the queue is empty
// and ends with IDCANCEL. An IDOK would mean that Enter got through to the disabled default
// button.
TEST_F(DialogTest, DisabledButtonsIgnoreClicksAndEnterOnADisabledDefaultDoesNothing) {
    struct Disabling : SampleDialog {
        BOOL OnInitDialog() override {
            SampleDialog::OnInitDialog();
            GetDlgItem(IDC_ADD)->EnableWindow(FALSE);
            GetDlgItem(IDOK)->EnableWindow(FALSE);
            return TRUE;
        }
    } dlg;
    queue(L"click", L"1007");
    currentInputQueue().push(InputEntry::makeEnter());
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_addClicks, 0);
}

// Tab is what takes the focus out of the count, so the text is noted as left once, with the 9
// typed before. The two clicks that follow start from other controls and add nothing.
TEST_F(DialogTest, FocusMovesWithTheUserAndEditsHearWhenTheyLoseIt) {
    queue(L"set", L"1001", L"9");
    queue(L"key", L"", L"Tab");  // from the count to the list box
    queue(L"click", L"添加");    // handled through the base class's map
    queue(L"click", L"IDOK");
    Watching dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_addClicks, 1);
    // The edit has the focus first (the first tab stop), so setting it does not enter it again.
    EXPECT_EQ(dlg.seen, (std::vector<std::wstring>{L"entered count", L"left count with 9"}));
}

TEST_F(DialogTest, PreTranslateMessageCanSwallowEnter) {
    struct NoEnter : SampleDialog {
        // TRUE means the message is dealt with and goes no further. Only Enter going down is held
        // back; the Escape sent for the empty queue still passes.
        BOOL PreTranslateMessage(MSG* msg) override {
            return msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN;
        }
    } dlg;
    currentInputQueue().push(InputEntry::makeEnter());
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);  // Enter did nothing; the empty queue cancelled
}

TEST_F(DialogTest, AnAnswerOfAnotherKindIsRefusedAndTheDialogGoesOn) {
    std::vector<std::wstring> refused;
    // The watcher is global and refers to a local of this test, so it has to be removed before the
    // test ends.
    hostSetInputFaultWatcher([&](InputFault fault, const std::wstring& what, int line) {
        if (fault == InputFault::BadAnswer) refused.push_back(std::to_wstring(line) + L" " + what);
    });
    InputEntry point = InputEntry::makePoint(1, 2);
    // The watcher receives this number with the fault, which is how a report can point at the
    // input line that caused it.
    point.line = 7;
    currentInputQueue().push(point);
    currentInputQueue().push(InputEntry::makeDialogAction(L"click", L"IDOK"));
    SampleDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    hostSetInputFaultWatcher(nullptr);
    // The point was taken off the queue although it was refused, and the click behind it closed
    // the dialog.
    EXPECT_TRUE(currentInputQueue().empty());
    ASSERT_EQ(refused.size(), 1u);
    // rfind with position 0 tests for a prefix: the line number and a space, added by the watcher
    // above, then the runner's own text.
    EXPECT_EQ(refused[0].rfind(L"7 [Dialog] ", 0), 0u) << refused[0];
    EXPECT_NE(refused[0].find(L"cannot take the point 1,2"), std::wstring::npos) << refused[0];
}

// `check` and `uncheck` act on what can hold a check: check boxes, radio buttons and an
// owner-drawn button its dialog keeps a check on; on a push button, an owner-drawn one
// that holds none, or a control of another kind, they are refused and click nothing.
TEST_F(DialogTest, CheckActsOnlyWhereTheControlHoldsACheck) {
    // The flags are set on the object before DoModal and are read when the dialog opens, so one
    // class serves every row of the table.
    struct Drawn : SampleDialog {
        bool ownerDrawn = false;
        bool checkSet = false;
        BOOL OnInitDialog() override {
            SampleDialog::OnInitDialog();
            // The template makes a plain push button, so the style is changed on the live control
            // once it exists.
            if (ownerDrawn) GetDlgItem(IDC_ADD)->SendMessage(BM_SETSTYLE, BS_OWNERDRAW);
            // Storing a state, even the unchecked one, is what makes the button count as holding a
            // check. The two rows that `check` the owner-drawn button differ in nothing but this
            // call.
            if (checkSet) CheckDlgButton(IDC_ADD, BST_UNCHECKED);
            return TRUE;
        }
    };
    // One action and its expected outcome: whether it is reported as a bad answer, and how many
    // clicks the add button's handler sees.
    struct Case {
        const wchar_t* verb;
        const wchar_t* target;
        bool ownerDrawn, checkSet;
        bool refused;
        int addClicks;
    } cases[] = {
        {L"check", L"1004", false, false, false, 0},      // a check box
        {L"check", L"1005", false, false, false, 0},      // a radio button
        {L"check", L"1007", false, false, true, 0},       // a push button
        {L"uncheck", L"1007", false, false, true, 0},
        {L"check", L"IDCANCEL", false, false, true, 0},   // would have closed the dialog
        {L"check", L"1001", false, false, true, 0},       // an edit
        {L"check", L"1007", true, false, true, 0},        // owner-drawn, no check kept
        {L"check", L"1007", true, true, false, 1},        // owner-drawn, its check kept by the dialog
        {L"uncheck", L"1007", true, true, false, 0},      // already unchecked: nothing to do
        {L"uncheck", L"1006", false, false, true, 0},     // the checked radio button of its group
        {L"uncheck", L"1005", false, false, false, 0},    // a radio button already unchecked
    };
    for (const Case& c : cases) {
        currentInputQueue().clear();
        // Fresh for each row, so an empty text afterwards means that the action was accepted.
        std::wstring refused;
        hostSetInputFaultWatcher([&](InputFault fault, const std::wstring& what, int) {
            if (fault == InputFault::BadAnswer) refused = what;
        });
        queue(c.verb, c.target);
        // Ends the dialog with IDOK after the action under test. Had `check` pressed the cancel
        // button, DoModal would have returned IDCANCEL instead.
        queue(L"click", L"IDOK");
        Drawn dlg;
        dlg.ownerDrawn = c.ownerDrawn;
        dlg.checkSet = c.checkSet;
        EXPECT_EQ(dlg.DoModal(), IDOK) << c.verb << " " << c.target;
        hostSetInputFaultWatcher(nullptr);
        // Control 1006 is the right radio button, checked from the start because m_side is 1. It
        // does hold a check, so its refusal gives a different reason from the others.
        const std::wstring reason = std::wstring(c.target) == L"1006" ? L": a radio button is unchecked by checking another of its group"
                                                                      : L": the control holds no check";
        EXPECT_EQ(refused, c.refused ? std::wstring(c.verb) + L" " + c.target + reason : L"") << c.verb << " " << c.target;
        EXPECT_EQ(dlg.m_addClicks, c.addClicks) << c.verb << " " << c.target;
    }
}

// Here the report itself is tested: a key press that finds its button disabled must say so, and
// must name the button by its id, 1 for IDOK.
TEST_F(DialogTest, EnterOnADisabledDefaultButtonIsRefused) {
    struct NoOk : SampleDialog {
        BOOL OnInitDialog() override {
            SampleDialog::OnInitDialog();
            GetDlgItem(IDOK)->EnableWindow(FALSE);
            return TRUE;
        }
    } dlg;
    std::wstring refused;
    hostSetInputFaultWatcher([&](InputFault fault, const std::wstring& what, int) {
        if (fault == InputFault::BadAnswer) refused = what;
    });
    currentInputQueue().push(InputEntry::makeEnter());
    // An explicit cancel, so that the dialog is closed by an answer and not by the queue running
    // dry.
    currentInputQueue().push(InputEntry::makeDialogAction(L"click", L"IDCANCEL"));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    hostSetInputFaultWatcher(nullptr);
    EXPECT_EQ(refused, L"key enter: the default button 1 is disabled");
}

// Nothing is queued, so the dialog is reported as unanswered and then cancelled. Both the report
// and the transcript must use the template id where the caption would stand; the 2 at the end is
// IDCANCEL.
TEST_F(DialogTest, ADialogWithoutACaptionIsNamedByItsTemplate) {
    std::wstring unanswered;
    hostSetInputFaultWatcher([&](InputFault fault, const std::wstring& what, int) {
        if (fault == InputFault::Unanswered) unanswered = what;
    });
    CDialog dlg(IDD_UNTITLED);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    hostSetInputFaultWatcher(nullptr);
    EXPECT_EQ(unanswered, L"[Dialog] #9091");
    EXPECT_NE(currentTranscript().text().find(L"[Dialog] #9091\n[Dialog] #9091 closed with 2"), std::wstring::npos)
        << currentTranscript().text();
}

TEST_F(DialogTest, GdiDrawsKnownPixelsIntoAMemoryBitmap) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, 40, 30);
    // Keeps the bitmap the DC held before, so that it can be put back at the end.
    CBitmap* old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 40, 30, RGB(255, 255, 255));
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    dc.SelectObject(&red);
    dc.MoveTo(2, 5);
    dc.LineTo(12, 5);
    CBrush blue(RGB(0, 0, 255));
    dc.SelectObject(&blue);
    // The current pen draws the outline and the current brush fills the inside. Right and bottom
    // are excluded, so the shape covers x 20 to 29 and y 10 to 19, which the cases below check at
    // both corners.
    dc.Rectangle(20, 10, 30, 20);
    dc.SetPixel(35, 25, RGB(1, 2, 3));
    struct Case { int x, y; COLORREF expected; };
    const Case cases[] = {
        {2, 5, RGB(255, 0, 0)},  {11, 5, RGB(255, 0, 0)}, {12, 5, RGB(255, 255, 255)},  // the last point is not drawn
        {20, 10, RGB(255, 0, 0)}, {29, 19, RGB(255, 0, 0)}, {30, 20, RGB(255, 255, 255)},
        {25, 15, RGB(0, 0, 255)}, {35, 25, RGB(1, 2, 3)},   {0, 0, RGB(255, 255, 255)},
    };
    for (const Case& c : cases) EXPECT_EQ(dc.GetPixel(c.x, c.y), c.expected) << c.x << "," << c.y;
    // The bitmap is 40 wide, so 39 is the last column and 40 lies just outside.
    EXPECT_EQ(dc.GetPixel(40, 0), CLR_INVALID);
    CDC copy;
    copy.CreateCompatibleDC(&dc);
    CBitmap target;
    target.CreateCompatibleBitmap(&dc, 10, 10);
    copy.SelectObject(&target);
    // Copies from 20,10 on, so pixel 5,5 of the copy is 25,15 of the source, inside the rectangle,
    // and 0,0 is its red corner.
    copy.BitBlt(0, 0, 10, 10, &dc, 20, 10, SRCCOPY);
    EXPECT_EQ(copy.GetPixel(5, 5), RGB(0, 0, 255));
    EXPECT_EQ(copy.GetPixel(0, 0), RGB(255, 0, 0));
    // The bitmap is destroyed before the DC, being declared after it, so it is taken out of the DC
    // first.
    dc.SelectObject(old);
}

// A modal dialog ends through its virtual DestroyWindow, as the framework ends one, so
// that a dialog's override frees what the dialog made.
TEST_F(DialogTest, AModalDialogEndsThroughItsDestroyWindow) {
    struct Counting : SampleDialog {
        int destroyed = 0;
        // Counts and then passes on to the base, which does the real work; without that call the
        // window would stay.
        BOOL DestroyWindow() override {
            ++destroyed;
            return SampleDialog::DestroyWindow();
        }
    } dlg;
    queue(L"click", L"IDOK");
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Exactly once: a second call would make an override free its things twice.
    EXPECT_EQ(dlg.destroyed, 1);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST_F(DialogTest, ADialogInItsCurrentStateRendersToPng) {
    struct Rendering : SampleDialog {
        // The window exists only while DoModal runs, so the picture is made and read back from
        // inside the dialog.
        BOOL OnInitDialog() override {
            SampleDialog::OnInitDialog();
            std::string path = std::string(::testing::TempDir()) + "/sample_dialog.png";
            rendered = renderWindowToPng(m_hWnd, path);
            cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
            width = cairo_image_surface_get_width(png);
            cairo_surface_destroy(png);
            return TRUE;
        }
        BOOL rendered = FALSE;
        int width = 0;
    } dlg;
    queue(L"key", L"", L"Escape");
    dlg.DoModal();
    EXPECT_TRUE(dlg.rendered);
    // 200 * 6 / 4 = 300 pixels for the client area; the remaining 6 belong to the frame.
    EXPECT_EQ(dlg.width, 300 + 6);  // 200 dialog units of a 9-point font, and the frame
}

TEST_F(DialogTest, ThePictureActionWritesTheDialogAsItIsNow) {
    const std::string path = std::string(::testing::TempDir()) + "/picture_action.png";
    // A file left by an earlier run would let the test pass without anything being written.
    std::remove(path.c_str());
    const std::wstring file(path.begin(), path.end());
    queue(L"picture", file.c_str());
    // A folder that does not exist: the failure is noted and the run goes on to the Escape behind
    // it.
    queue(L"picture", L"/no/such/folder/x.png");
    queue(L"key", L"", L"Escape");
    SampleDialog dlg;
    dlg.DoModal();
    // On failure cairo returns a surface in an error state and not a null pointer, so the status
    // has to be asked for.
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    EXPECT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 300 + 6);
    cairo_surface_destroy(png);
    EXPECT_NE(currentTranscript().text().find(L"[Dialog] picture /no/such/folder/x.png: not written: No such file or directory"),
              std::wstring::npos)
        << winWideToUtf8(currentTranscript().text());
}

// A picture that cannot be written whole (a full disk) leaves the file as it was and says
// why.
TEST_F(DialogTest, APictureThatCannotBeWrittenLeavesTheOldFile) {
    FullDiskFolder disk;
    const std::string path = disk.native() + "/dialog.png";
    // The stream is a temporary, closed at the end of this statement, so the old content is in the
    // file before the disk is filled.
    std::ofstream(path) << "old picture";
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    const std::wstring file = winUtf8ToWide(path);
    queue(L"picture", file.c_str());
    queue(L"key", L"", L"Escape");
    SampleDialog dlg;
    dlg.DoModal();
    EXPECT_EQ(bytesOf(path), "old picture");
    // The system's reason is left out of the comparison, as its wording is not what matters here.
    const std::wstring noted = L"[Dialog] picture " + file + L": not written: ";
    EXPECT_NE(currentTranscript().text().find(noted), std::wstring::npos) << winWideToUtf8(currentTranscript().text());
}

enum { IDD_PICTURES = 9002, IDC_SHOWN = 1101, IDC_MISSING = 1102, IDB_SHOWN = 240, IDB_MISSING = 241 };

// The captions name bitmaps 240 and 241. The test writes a file for the first and none for the
// second.
const DialogTemplate kPictures = {
    L"图片", 100, 60, L"宋体", 9, 0,
    {
        {IDC_SHOWN, DialogControlKind::Picture, L"#240", 4, 4, 20, 20, SS_BITMAP | SS_NOTIFY},
        {IDC_MISSING, DialogControlKind::Picture, L"#241", 40, 4, 20, 20, SS_BITMAP},
        {IDOK, DialogControlKind::DefPushButton, L"确定", 40, 40, 50, 14},
    }};
DialogTemplateRegistration registerPictures(IDD_PICTURES, kPictures);

// Writes a blue 12 by 7 image as the file of bitmap 240, then opens a dialog whose two pictures
// ask for 240 and 241. The odd size tells the loaded file apart from the 20 by 20 unit control
// that shows it.
TEST_F(DialogTest, PicturesShowTheBitmapsTheirTemplateNamesAndDrawOnTheDialogAroundThem) {
    const std::string folder = ::testing::TempDir() + "/dialog_pictures";
    std::filesystem::create_directories(folder);
    cairo_surface_t* png = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 12, 7);
    cairo_t* cr = cairo_create(png);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(png, (folder + "/240.png").c_str());
    cairo_surface_destroy(png);
    // Just a number cast to a handle; what counts is that the folder is set for the same value the
    // override below makes current.
    HINSTANCE module = reinterpret_cast<HINSTANCE>(0x4343);
    setBitmapResourceFolder(module, std::wstring(folder.begin(), folder.end()));
    // Must be alive while the dialog is being made, since that is when the pictures load from the
    // current resource module.
    CAcModuleResourceOverride use(module);

    struct Pictures : CDialog {
        Pictures() : CDialog(IDD_PICTURES) {}
        BOOL OnInitDialog() override {
            CDialog::OnInitDialog();
            shown = static_cast<CStatic*>(GetDlgItem(IDC_SHOWN))->GetBitmap();
            missing = static_cast<CStatic*>(GetDlgItem(IDC_MISSING))->GetBitmap();
            if (shown) GetObjectW(shown, sizeof(size), &size);
            // The picture paints its bitmap at its top left corner.
            paintWindowTree(m_hWnd);
            CClientDC dc(GetDlgItem(IDC_SHOWN));
            // The far corner of a 12 by 7 bitmap, so a blue pixel here shows that all of it was
            // painted from the top left.
            inside = dc.GetPixel(11, 6);
            // A static's client DC reaches onto the dialog around it; a button's does not.
            dc.SetPixel(-1, 3, RGB(255, 0, 0));
            // Reading the pixel back through the same DC shows whether the write one pixel left of
            // the control was kept or clipped away.
            besideStatic = dc.GetPixel(-1, 3);
            CClientDC button(GetDlgItem(IDOK));
            button.SetPixel(-1, 3, RGB(255, 0, 0));
            besideButton = button.GetPixel(-1, 3);
            return TRUE;
        }
        HBITMAP shown = nullptr;
        HBITMAP missing = nullptr;
        BITMAP size{};
        COLORREF inside = CLR_INVALID;
        COLORREF besideStatic = CLR_INVALID;
        COLORREF besideButton = CLR_INVALID;
    } dlg;
    queue(L"click", L"IDOK");
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // Stops here on failure, because the size and pixel checks mean nothing without a bitmap.
    ASSERT_NE(dlg.shown, nullptr);
    EXPECT_EQ(dlg.size.bmWidth, 12);
    EXPECT_EQ(dlg.size.bmHeight, 7);
    EXPECT_EQ(dlg.inside, RGB(0, 0, 255));
    EXPECT_EQ(dlg.besideStatic, RGB(255, 0, 0));
    EXPECT_EQ(dlg.besideButton, CLR_INVALID);
    EXPECT_EQ(dlg.missing, nullptr) << "no file: no picture";
    // The handle value was kept from when the dialog was open. Its data must be gone now that the
    // windows are destroyed.
    EXPECT_EQ(gdiData(dlg.shown), nullptr) << "the picture's own bitmap goes with it";
}

}  // namespace
