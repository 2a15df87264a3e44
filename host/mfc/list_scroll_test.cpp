// List boxes and list views that outgrow their window scroll: the vertical bar shows as
// the items need it, and the bar, the wheel and (list boxes) the keys scroll them, the
// selection kept in view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/input_queue.h"
#include "ed/transcript.h"
#include "mfc/cdialog.h"
#include "mfc/control_procs.h"
#include "mfc/controls.h"
#include "mfc/ddx.h"
#include "mfc/list_ctrl.h"
#include "mfc/window_system.h"

namespace {

// The steps in the tests name the lists by these numbers written as text: "1201" is IDC_PARTS and
// "1204" is IDC_ROWS.
enum { IDD_PARTS = 9261, IDC_PARTS = 1201, IDC_FEW = 1202, IDC_NOTE_STATE = 1203, IDD_ROWS = 9262, IDC_ROWS = 1204 };

// Both lists have the same size, so the number of items alone decides which of them needs a bar.
const DialogTemplate kParts = {
    L"零件", 160, 120, L"宋体", 9, 0,
    {
        {IDC_PARTS, DialogControlKind::ListBox, L"", 7, 7, 80, 50},
        {IDC_FEW, DialogControlKind::ListBox, L"", 7, 62, 80, 50},
        {IDC_NOTE_STATE, DialogControlKind::PushButton, L"记下", 100, 7, 50, 14},
        {IDOK, DialogControlKind::DefPushButton, L"确定", 100, 100, 50, 14},
    }};
// Has to stay below kParts: globals in one source file are initialised in the order they are
// defined, and the registration takes the finished template.
DialogTemplateRegistration registerParts(IDD_PARTS, kParts);

// What a dialog shows after one step: the first row in view, the selected index or -1, and whether
// the vertical bar is up.
struct ListState {
    int top;
    int selection;
    bool bar;
};

// Holds one list of 30 items and one of a single item. Each click on the note button appends a
// ListState, so the test can compare the whole run after the dialog has closed.
class PartsDialog : public CDialog {
public:
    PartsDialog() : CDialog(IDD_PARTS) {}
    std::vector<ListState> states;
    int visibleRows = 0;
    // Starts as true so that the check fails if OnInitDialog never ran.
    bool fewHaveABar = true;
    int changes = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, IDC_PARTS, m_parts);
        DDX_Control(dx, IDC_FEW, m_few);
    }
    BOOL OnInitDialog() override {
        // The base call comes first because it runs the data exchange that attaches m_parts and
        // m_few to their windows.
        CDialog::OnInitDialog();
        // The numbers run from 100 to 129, all of three digits, so sorted and unsorted lists give
        // the same order and 件125 is at index 25.
        for (int i = 0; i < 30; ++i) m_parts.AddString((L"件" + std::to_wstring(100 + i)).c_str());
        m_few.AddString(L"螺栓");
        const WindowRecord* parts = findWindowRecord(m_parts.m_hWnd);
        // A missing record gives 0 rows, which the test's lower bound then rejects.
        visibleRows = parts ? listVisibleRows(*parts) : 0;
        const WindowRecord* few = findWindowRecord(m_few.m_hWnd);
        fewHaveABar = few && few->scrollBars[SB_VERT].shown;
        return TRUE;
    }
    void OnNoteState() {
        const WindowRecord* parts = findWindowRecord(m_parts.m_hWnd);
        states.push_back({m_parts.GetTopIndex(), m_parts.GetCurSel(), parts && parts->scrollBars[SB_VERT].shown});
    }
    // Runs on LBN_SELCHANGE, so it counts the changes the parent is told of, not scrolling.
    void OnPartsChanged() { ++changes; }
    DECLARE_MESSAGE_MAP()

private:
    CListBox m_parts, m_few;
};

BEGIN_MESSAGE_MAP(PartsDialog, CDialog)
    ON_BN_CLICKED(IDC_NOTE_STATE, &PartsDialog::OnNoteState)
    ON_LBN_SELCHANGE(IDC_PARTS, &PartsDialog::OnPartsChanged)
END_MESSAGE_MAP()

TEST(ListBoxScrolling, BarWheelAndKeysScrollAndTheSelectionStaysInView) {
    // The queue is reached through a function that outlives a single test, so entries left over
    // would be played into this dialog first.
    currentInputQueue().clear();
    currentTranscript().clear();
    auto queue = [](const wchar_t* verb, const wchar_t* target, const wchar_t* value = L"") {
        currentInputQueue().push(InputEntry::makeDialogAction(verb, target, value));
    };
    const struct {
        const wchar_t* verb;
        const wchar_t* target;
        const wchar_t* value;
    } steps[] = {
        {L"scroll", L"1201", L"down"}, {L"scroll", L"1201", L"down"}, {L"scroll", L"1201", L"pagedown"},
        {L"key", L"1201", L"End"},     {L"wheel", L"1201", L"120"},   {L"key", L"1201", L"Home"},
        {L"select", L"1201", L"件125"}, {L"scroll", L"1201", L"v=3"},  {L"key", L"1201", L"Down"},
    };
    for (const auto& step : steps) {
        queue(step.verb, step.target, step.value);
        // A note after each step gives exactly one recorded state per step, in the same order as
        // the expected list.
        queue(L"click", L"记下");
    }
    // Everything is queued before DoModal, which does not return until this last click closes the
    // dialog.
    queue(L"click", L"IDOK");
    PartsDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    const int rows = dlg.visibleRows;
    ASSERT_GT(rows, 2);
    // With 30 rows or more in view the list would not need to scroll at all.
    ASSERT_LT(rows, 30);
    EXPECT_FALSE(dlg.fewHaveABar) << "a list whose items fit shows no bar";
    const int last = 30 - rows;  // the highest first row
    // With 10 rows showing, the tops are 1, 2, 12, then 20 for End, 17 after a wheel notch up of
    // three rows, and 0 for Home. Picking 25 from there makes it the bottom row, so the top is 16.
    // The bar then goes to 3 with the selection out of view, and Down moves on from 25 to 26,
    // which brings the top to 17.
    const std::vector<ListState> expected = {
        {1, -1, true},           {2, -1, true},  {2 + rows, -1, true},
        {last, 29, true},        {last - 3, 29, true}, {0, 0, true},
        {25 - rows + 1, 25, true}, {3, 25, true}, {26 - rows + 1, 26, true},
    };
    // Has to stop the test on a mismatch, because the loop below indexes states by the length of
    // expected.
    ASSERT_EQ(dlg.states.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(dlg.states[i].top, expected[i].top) << i;
        EXPECT_EQ(dlg.states[i].selection, expected[i].selection) << i;
        EXPECT_EQ(dlg.states[i].bar, expected[i].bar) << i;
    }
    EXPECT_EQ(dlg.changes, 4) << "End, Home, the pick and Down each changed the selection";
}

const DialogTemplate kRows = {
    L"明细", 200, 140, L"宋体", 9, 0,
    {
        {IDC_ROWS, DialogControlKind::ListView, L"", 7, 7, 150, 80, LVS_REPORT | LVS_SHOWSELALWAYS},
        {IDC_NOTE_STATE, DialogControlKind::PushButton, L"记下", 160, 7, 35, 14},
        {IDOK, DialogControlKind::DefPushButton, L"确定", 145, 120, 50, 14},
    }};
DialogTemplateRegistration registerRows(IDD_ROWS, kRows);

// The list view counterpart of PartsDialog. Each note also asks the control which row lies under
// the place of its top row, which ties what is drawn to what a click would hit.
class RowsDialog : public CDialog {
public:
    RowsDialog() : CDialog(IDD_ROWS) {}
    std::vector<ListState> states;
    std::vector<int> hitRows;  // the row under the first row's place
    int shown = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_ROWS, m_rows); }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_rows.InsertColumn(0, L"序号", LVCFMT_LEFT, 60);
        // The label is one more than the index: the row that reads 3 is at index 2.
        for (int i = 0; i < 30; ++i) m_rows.InsertItem(i, std::to_wstring(i + 1).c_str());
        shown = m_rows.GetCountPerPage();
        return TRUE;
    }
    void OnNoteState() {
        const WindowRecord* rows = findWindowRecord(m_rows.m_hWnd);
        CRect first;
        m_rows.GetItemRect(m_rows.GetTopIndex(), &first, LVIR_BOUNDS);
        // Five pixels in from the corner lies inside the row, so GetItemRect and HitTest agree
        // only if both allow for the scrolled rows.
        hitRows.push_back(m_rows.HitTest(CPoint(first.left + 5, first.top + 5)));
        states.push_back({m_rows.GetTopIndex(), m_rows.GetNextItem(-1, LVNI_SELECTED), rows && rows->scrollBars[SB_VERT].shown});
    }
    DECLARE_MESSAGE_MAP()

private:
    CListCtrl m_rows;
};

BEGIN_MESSAGE_MAP(RowsDialog, CDialog)
    ON_BN_CLICKED(IDC_NOTE_STATE, &RowsDialog::OnNoteState)
END_MESSAGE_MAP()

TEST(ListViewScrolling, BarAndWheelScrollAndAPickedRowIsScrolledIntoView) {
    currentInputQueue().clear();
    auto queue = [](const wchar_t* verb, const wchar_t* target, const wchar_t* value = L"") {
        currentInputQueue().push(InputEntry::makeDialogAction(verb, target, value));
    };
    const struct {
        const wchar_t* verb;
        const wchar_t* value;
    } steps[] = {{L"scroll", L"down"}, {L"wheel", L"-120"}, {L"scroll", L"bottom"}, {L"select", L"3"}, {L"select", L"27"}};
    for (const auto& step : steps) {
        queue(step.verb, L"1204", step.value);
        queue(L"click", L"记下");
    }
    queue(L"click", L"IDOK");
    RowsDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    const int rows = dlg.shown;
    ASSERT_GT(rows, 2);
    // Fewer than 26 rows keeps last above 4, so the end of the list does not cut short the first
    // two steps.
    ASSERT_LT(rows, 26);
    const int last = 30 - rows;
    // With 10 rows showing, one line down gives 1, a wheel notch down adds three for 4, and the
    // bottom is 20. The row labelled 3 lies above the view and becomes the top, at 2. The row
    // labelled 27 lies below it and becomes the bottom row, so the top is 17.
    const std::vector<ListState> expected = {
        {1, -1, true}, {4, -1, true}, {last, -1, true}, {2, 2, true}, {27 - rows, 26, true},
    };
    ASSERT_EQ(dlg.states.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(dlg.states[i].top, expected[i].top) << i;
        EXPECT_EQ(dlg.states[i].selection, expected[i].selection) << i;
        EXPECT_EQ(dlg.states[i].bar, expected[i].bar) << i;
        EXPECT_EQ(dlg.hitRows[i], expected[i].top) << i << ": the first row shown is under its place";
    }
}

}  // namespace
