// Data exchange in both directions and its checks, on plain controls.
#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "ed/transcript.h"
#include "mfc/controls.h"
#include "mfc/ddx.h"

namespace {

// The fixture gives each test an empty input queue and transcript and a visible parent window with
// three live controls: an edit as id 1, a combo box as id 2 and a list box as id 3. save and load
// wrap an exchange in a CDataExchange of one direction, so a test passes just the DDX_ and DDV_
// calls it is about.
class DdxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests search the transcript for message texts, so a text left by an earlier test could
        // satisfy them.
        currentInputQueue().clear();
        currentTranscript().clear();
        parent.CreateEx(0, L"#32770", L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0);
        edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), &parent, 1);
        combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(0, 30, 80, 120), &parent, 2);
        list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(100, 0, 180, 100), &parent, 3);
        // Neither list has a sort style, so the items keep this order as indexes 0, 1 and 2, which
        // the list tests rely on.
        for (const wchar_t* s : {L"粗实线", L"细实线", L"虚线"}) {
            combo.AddString(s);
            list.AddString(s);
        }
    }
    // Saves from the controls; true when the exchange went through.
    template <class F>
    bool save(F exchange) {
        CDataExchange dx(&parent, TRUE);
        try {
            exchange(&dx);
        } catch (CUserException&) {
            return false;
        }
        return true;
    }
    // Nothing is caught here: an exchange that throws while loading fails the test.
    template <class F>
    void load(F exchange) {
        CDataExchange dx(&parent, FALSE);
        exchange(&dx);
    }
    CWnd parent;
    CEdit edit;
    CComboBox combo;
    CListBox list;
};

TEST_F(DdxTest, NumbersRoundTripAndBadTextFails) {
    struct Case {
        const wchar_t* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {L"2.5", true, 2.5}, {L" -1e3 ", true, -1000}, {L"0.1", true, 0.1}, {L"", false, 0}, {L"1,5", false, 0}, {L"inf", false, 0},
    };
    for (const Case& c : cases) {
        edit.SetWindowText(c.text);
        // No case expects 99, so a save that succeeds without writing the value is noticed.
        double value = 99;
        EXPECT_EQ(save([&](CDataExchange* dx) { DDX_Text(dx, 1, value); }), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
    double shown = 0.1;
    load([&](CDataExchange* dx) { DDX_Text(dx, 1, shown); });
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, CString(L"0.1"));
    // A float is shown with six significant digits, so a third reads 0.333333, while the double
    // 0.1 above comes back as 0.1 with no binary tail.
    float single = 1.0f / 3.0f;
    load([&](CDataExchange* dx) { DDX_Text(dx, 1, single); });
    edit.GetWindowText(text);
    EXPECT_EQ(text, CString(L"0.333333"));
    // A failed save leaves the focus on the edit with its text selected.
    edit.SetWindowText(L"abc");
    int n = 0;
    EXPECT_FALSE(save([&](CDataExchange* dx) { DDX_Text(dx, 1, n); }));
    EXPECT_EQ(CWnd::GetFocus(), &edit);
    int start = -1, end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 3);
}

TEST_F(DdxTest, RangeAndLengthChecksShowTheFrameworksMessages) {
    double ratio = 1.5;
    int rows = 0;
    CString name = L"一二三四";
    // These checks run with no DDX_ call before them, so the exchange fails while m_lastControl is
    // still null. The length limit is inclusive: four characters fail against 3 and pass against
    // 4.
    EXPECT_FALSE(save([&](CDataExchange* dx) { DDV_MinMaxDouble(dx, ratio, 0.0, 1.0); }));
    EXPECT_FALSE(save([&](CDataExchange* dx) { DDV_MinMaxInt(dx, rows, 1, 10000); }));
    EXPECT_FALSE(save([&](CDataExchange* dx) { DDV_MaxChars(dx, name, 3); }));
    EXPECT_TRUE(save([&](CDataExchange* dx) { DDV_MaxChars(dx, name, 4); }));
    const std::wstring& t = currentTranscript().text();
    EXPECT_NE(t.find(L"请输入一个介于 0 和 1 之间的数字。"), std::wstring::npos);
    EXPECT_NE(t.find(L"请输入一个介于 1 和 10000 之间的整数。"), std::wstring::npos);
    EXPECT_NE(t.find(L"请输入不超过 3 个字符。"), std::wstring::npos);
    // Loading sets the edit's limit instead of checking.
    load([&](CDataExchange* dx) {
        // DDX_Text has to come first: DDV_MaxChars gets no control id, so it can limit just the
        // control the exchange prepared last.
        DDX_Text(dx, 1, name);
        DDV_MaxChars(dx, name, 3);
    });
    EXPECT_EQ(edit.GetLimitText(), 3u);
}

TEST_F(DdxTest, ListsExchangeIndexesAndTexts) {
    CString kind = L"细";
    load([&](CDataExchange* dx) { DDX_CBString(dx, 2, kind); });  // a prefix selects the item
    EXPECT_EQ(combo.GetCurSel(), 1);
    kind = L"点划线";
    load([&](CDataExchange* dx) { DDX_CBString(dx, 2, kind); });  // no item: the text goes in the edit
    CString back;
    EXPECT_TRUE(save([&](CDataExchange* dx) { DDX_CBString(dx, 2, back); }));
    EXPECT_EQ(back, CString(L"点划线"));
    int index = 2;
    load([&](CDataExchange* dx) { DDX_LBIndex(dx, 3, index); });
    EXPECT_EQ(list.GetCurSel(), 2);
    CString chosen;
    EXPECT_TRUE(save([&](CDataExchange* dx) { DDX_LBString(dx, 3, chosen); }));
    EXPECT_EQ(chosen, CString(L"虚线"));
    // The combo box still holds the typed text from above; starting at 7 shows that the save
    // really writes -1.
    index = 7;
    EXPECT_TRUE(save([&](CDataExchange* dx) { DDX_CBIndex(dx, 2, index); }));
    EXPECT_EQ(index, -1);  // typed text: no item selected
}

}  // namespace
