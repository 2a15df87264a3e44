// The number field as a user types into it (keys of a number pass, others are dropped),
// GetWindowDouble, and the drop-down that widens to its widest item (0 when empty).
#include "cogsheet/controls/num_edit.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "ed/document.h"
#include "mfc/cdialog.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/win_styles.h"

namespace {

// Drives a number edit and two drop-down combos with window messages, much as a user's input
// would. The fixture opens a document and then the dialog before each test and closes them in
// reverse order. Typed empties the edit and sends its keys one by one, so what it returns is the
// text the filter let through.
constexpr UINT kTestDialog = 9301;
const DialogTemplate kTemplate = {L"数字", 200, 100, L"宋体", 9, 0,
                                  {{100, DialogControlKind::Edit, L"", 5, 5, 80, 13, ES_AUTOHSCROLL},
                                   {101, DialogControlKind::ComboBox, L"", 5, 25, 40, 60, CBS_DROPDOWNLIST},
                                   {102, DialogControlKind::ComboBox, L"", 5, 45, 40, 60, CBS_DROPDOWNLIST}}};
DialogTemplateRegistration registerTemplate(kTestDialog, kTemplate);

class NumberDialog : public CDialog {
public:
    NumberDialog() : CDialog(kTestDialog) {}
    CqimNumEdit edit;
    CComboDropWidth combo, empty;

protected:
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, 100, edit);
        DDX_Control(dx, 101, combo);
        DDX_Control(dx, 102, empty);
    }
};

class NumEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        acDocManager->createDocument(L"Drawing1.dwg");
        // A failed ASSERT here makes the framework skip the test body, which could not work
        // without the controls; TearDown still runs.
        ASSERT_TRUE(dialog.Create(kTestDialog));
    }
    void TearDown() override {
        dialog.DestroyWindow();
        acDocManager->destroyAllDocuments();
    }
    CString Typed(const wchar_t* keys) {
        dialog.edit.SetWindowText(L"");
        // Sent rather than posted, so each key is handled before the next and the rule sees the
        // text and caret left by the earlier ones.
        for (const wchar_t* k = keys; *k; ++k) dialog.edit.SendMessage(WM_CHAR, *k, 1);
        CString text;
        dialog.edit.GetWindowText(text);
        return text;
    }
    NumberDialog dialog;
};

TEST_F(NumEditTest, OnlyTheKeysOfANumberReachTheField) {
    // A dropped key changes what the next one meets: in "1e-5" the 'e' is refused, so '-' follows
    // '1' and is refused as well, which leaves "15".
    const struct {
        const wchar_t* keys;
        const wchar_t* text;
    } cases[] = {{L"-12.5", L"-12.5"}, {L"--1", L"-1"}, {L"1.2.3", L"1.23"}, {L"1e-5", L"15"}, {L"+3a", L"3"}};
    for (const auto& c : cases) EXPECT_EQ(Typed(c.keys), CString(c.text)) << CString(c.keys).GetString();
    // SetWindowText goes past the key filter and so gives texts that typing cannot: reading stops
    // at the first 'm', and "abc" converts to nothing.
    dialog.edit.SetWindowText(L"2.5mm");
    EXPECT_EQ(GetWindowDouble(&dialog.edit), 2.5);
    dialog.edit.SetWindowText(L"abc");
    EXPECT_EQ(GetWindowDouble(&dialog.edit), 0.0);
}

TEST_F(NumEditTest, TheDropDownWidensToItsWidestItem) {
    dialog.combo.AddString(L"ZA");
    dialog.combo.AddString(L"阿基米德蜗杆 (ZA)");
    // The notification goes to the dialog, as the system would send it, and is reflected to the
    // combo's own handler; the list itself need not open.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(101, CBN_DROPDOWN), reinterpret_cast<LPARAM>(dialog.combo.m_hWnd));
    EXPECT_GT(dialog.combo.GetDroppedWidth(), 80);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(102, CBN_DROPDOWN), reinterpret_cast<LPARAM>(dialog.empty.m_hWnd));
    // An empty combo asks for a width of 0: the list is as wide as the combo itself.
    CRect own;
    dialog.empty.GetWindowRect(&own);
    EXPECT_EQ(dialog.empty.GetDroppedWidth(), own.Width());
}

}  // namespace
