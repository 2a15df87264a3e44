// The number-entry dialog run modally as a user would: numbers and letters with the
// number check, an empty text without it, the caller's text shown selected, the caption,
// the image buttons' layout and its picture.
#include "widgets/input_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ed/transcript.h"
#include "mfc/cdc.h"
#include "mfc/controls.h"
#include "mfc/resource_handle.h"
#include "mfc/window_painter.h"
#include "widgets/input_dialog_test_fixture.h"
#include "widgets/test_resources.h"

namespace {

// The dialog that notes, when OK is pressed, the caption and the selection of the edit.
class WatchedInput : public CDLGInput {
public:
    CString caption;
    int selStart = -1, selEnd = -1;
    HICON smallIcon = nullptr;
    CRect okClient;

protected:
    void OnOK() override {
        GetWindowText(caption);
        static_cast<CEdit*>(GetDlgItem(IDC_INPUT_TEXT))->GetSel(selStart, selEnd);
        smallIcon = GetIcon(FALSE);
        CDLGInput::OnOK();
    }
};

TEST_F(InputDialogTest, TheNumberCheckRefusesLettersAndKeepsTheDialogOpen) {
    struct Case {
        const char* what;
        int numberOnly;
        std::vector<InputEntry> actions;
        INT_PTR result;
        const wchar_t* text;
        bool refused;
    } cases[] = {
        {"a whole number", 1, {Action(L"set", L"201", L"12"), Action(L"click", L"IDOK")}, IDOK, L"12", false},
        {"a decimal number", 1, {Action(L"set", L"201", L"12.5"), Action(L"click", L"IDOK")}, IDOK, L"12.5", false},
        {"letters, then Cancel",
         1,
         {Action(L"set", L"201", L"abc"), Action(L"click", L"IDOK"), Action(L"click", L"IDCANCEL")},
         IDCANCEL,
         L"abc",
         true},
        {"letters, then a number",
         1,
         {Action(L"set", L"201", L"1a"), Action(L"click", L"IDOK"), Action(L"set", L"201", L"7"), Action(L"click", L"IDOK")},
         IDOK,
         L"7",
         true},
        {"no check: empty is taken", 0, {Action(L"set", L"201", L""), Action(L"click", L"IDOK")}, IDOK, L"", false},
        {"no check: letters are taken", 0, {Action(L"set", L"201", L"M10"), Action(L"click", L"IDOK")}, IDOK, L"M10", false},
        {"Cancel keeps the caller's text", 1, {Action(L"set", L"201", L"5"), Action(L"click", L"IDCANCEL")}, IDCANCEL, L"old", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        currentTranscript().clear();
        PartlistTestResources resources;
        CDLGInput dialog;
        dialog.m_bNumberOnly = c.numberOnly;
        dialog.m_strTitle = L"请输入序号";
        dialog.m_strText = L"old";
        EXPECT_EQ(Run(dialog, c.actions), c.result);
        EXPECT_EQ(dialog.m_strText, c.text);
        std::wstring said = currentTranscript().takeNew();
        EXPECT_EQ(said.find(L"[请输入序号] 请输入数字。") != std::wstring::npos, c.refused) << std::string(said.begin(), said.end());
        EXPECT_EQ(currentInputQueue().size(), 0u);
    }
}

TEST_F(InputDialogTest, CallersTextShownSelectedUnderTheCallersCaption) {
    struct Case {
        const wchar_t* title;
        const wchar_t* text;
        const wchar_t* caption;
        int selEnd;
    } cases[] = {
        {L"请输入新明细表名称", L"明细表1", L"请输入新明细表名称", 4},
        {L"", L"", L"输入", 0},
    };
    for (const Case& c : cases) {
        PartlistTestResources resources;
        WatchedInput dialog;
        dialog.m_strTitle = c.title;
        dialog.m_strText = c.text;
        ASSERT_EQ(Run(dialog, {Action(L"click", L"IDOK")}), IDOK);
        EXPECT_EQ(dialog.caption, c.caption);
        EXPECT_EQ(dialog.m_strTitle, c.caption) << "an empty title takes the template's caption";
        EXPECT_EQ(dialog.selStart, 0);
        EXPECT_EQ(dialog.selEnd, c.selEnd) << "the whole text selected, so typing replaces it";
        EXPECT_EQ(dialog.m_strText, c.text);
        EXPECT_NE(dialog.smallIcon, nullptr) << "icon 202";
    }
}

TEST_F(InputDialogTest, ButtonsCarryTheirIconsAtTheModulesLayout) {
    PartlistTestResources resources;
    CDLGInput dialog;
    dialog.m_strTitle = L"请输入新序号分类名称";
    dialog.m_strText = L"标准件";
    ASSERT_TRUE(dialog.Create(IDD_DLG_INPUT));
    dialog.ShowWindow(SW_SHOW);
    // OK: the 16-pixel icon at margin 8; the caption centred in the area from 8 + 16 - 4.
    CRect client;
    dialog.m_btnOK.GetClientRect(&client);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap picture;
    picture.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
    CBitmap* old = dc.SelectObject(&picture);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    dc.SelectObject(dialog.GetFont());
    DRAWITEMSTRUCT item;
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = 0;
    item.hDC = dc.GetSafeHdc();
    item.rcItem = client;
    item.hwndItem = dialog.m_btnOK.m_hWnd;
    dialog.m_btnOK.DrawItem(&item);
    int firstGreen = -1;
    for (int x = 0; x < client.Width() && firstGreen < 0; ++x)
        for (int y = 0; y < client.Height(); ++y) {
            COLORREF c = dc.GetPixel(x, y);
            if (GetGValue(c) > 100 && GetRValue(c) < 60 && GetBValue(c) < 60) {
                firstGreen = x;
                break;
            }
        }
    EXPECT_GE(firstGreen, 8) << "the tick of icon 201 starts at the margin";
    EXPECT_LT(firstGreen, 12);
    dc.SelectObject(old);
    std::string path = ::testing::TempDir() + "/input_dialog_244.png";
    EXPECT_TRUE(renderWindowToPng(dialog.m_hWnd, path));
    dialog.DestroyWindow();
}

}  // namespace
