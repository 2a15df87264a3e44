// The flat look of every kind of control, rendered and checked at a few pixels.
#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "mfc/cdc.h"
#include "mfc/cdialog.h"
#include "mfc/control_painter.h"
#include "mfc/controls.h"
#include "mfc/window_painter.h"

namespace {

// Checks tab expansion on strings, then builds one dialog with many kinds of control, renders it
// and compares single pixels with the colours the painter uses. The template fixes ids, kinds and
// styles, OnInitDialog puts the controls into known states, and the pixel checks depend on both.
enum { IDD_KINDS = 9201, IDC_GROUP = 1301, IDC_TABS = 1302, IDC_PROGRESS = 1303, IDC_SLIDER = 1304,
       IDC_LOCKED = 1305, IDC_FRAME = 1306, IDC_THREE = 1307, IDC_DROP = 1308 };

const DialogTemplate kKinds = {
    L"外观", 220, 120, L"宋体", 9, 0,
    {
        {IDC_GROUP, DialogControlKind::GroupBox, L"设置", 5, 5, 100, 60},
        {IDC_THREE, DialogControlKind::CheckBox, L"三态", 12, 18, 60, 10, BS_AUTO3STATE},
        {IDC_LOCKED, DialogControlKind::Edit, L"", 12, 32, 80, 12, WS_DISABLED},
        {IDC_DROP, DialogControlKind::ComboBox, L"", 12, 48, 80, 60, CBS_DROPDOWN},
        {IDC_TABS, DialogControlKind::Tab, L"", 110, 5, 105, 60},
        {IDC_PROGRESS, DialogControlKind::Progress, L"", 5, 72, 100, 8},
        {IDC_SLIDER, DialogControlKind::Slider, L"", 110, 70, 105, 14},
        {IDC_FRAME, DialogControlKind::Picture, L"", 5, 86, 100, 20, SS_ETCHEDFRAME},
        {IDOK, DialogControlKind::DefPushButton, L"确定", 165, 100, 50, 14},
    }};
// Registers the template while static objects are being set up, before any test runs; it has to
// follow kKinds, which it uses.
DialogTemplateRegistration registerKinds(IDD_KINDS, kKinds);

class KindsDialog : public CDialog {
public:
    KindsDialog() : CDialog(IDD_KINDS) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The casts here are unchecked and rely on the kinds in the template, so a changed kind
        // there needs a changed cast here.
        auto* tabs = static_cast<CTabCtrl*>(GetDlgItem(IDC_TABS));
        tabs->InsertItem(0, L"1988");
        tabs->InsertItem(1, L"2001");
        tabs->SetCurSel(1);
        // With the default range of 0 to 100 this fills half of the bar, and the slider's 100
        // below is its far end.
        static_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS))->SetPos(50);
        static_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER))->SetPos(100);
        static_cast<CButton*>(GetDlgItem(IDC_THREE))->SetCheck(BST_INDETERMINATE);
        SetDlgItemText(IDC_LOCKED, L"不可改");
        SetDlgItemText(IDC_DROP, L"自定义");
        return TRUE;
    }
};

TEST(ControlPainter, MultiLineEditsShowTabsUpToTheNextStop) {
    EXPECT_EQ(expandEditTabs(L"\t\td1=2"), std::wstring(16, L' ') + L"d1=2");
    // After "ab" the tab fills columns 2 to 7 with six spaces; the line break resets the count, so
    // the second tab gives eight.
    EXPECT_EQ(expandEditTabs(L"ab\tc\r\n\tx"), L"ab      c\r\n        x");
    // Text ending exactly on a stop still gets a full eight spaces.
    EXPECT_EQ(expandEditTabs(L"12345678\t9"), L"12345678        9");
}

TEST(ControlPainter, EveryKindOfControlDraws) {
    // Input left in the shared queue must not reach this dialog.
    currentInputQueue().clear();
    KindsDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_KINDS));
    dlg.ShowWindow(SW_SHOW);
    std::string path = ::testing::TempDir() + "/kinds_dialog.png";
    ASSERT_TRUE(renderWindowToPng(dlg.m_hWnd, path));
    CClientDC dc(&dlg);
    // Returns the control's whole rectangle in the dialog's client coordinates; each check picks
    // its own point in it.
    auto centreOf = [&](int id) {
        CRect r;
        dlg.GetDlgItem(id)->GetWindowRect(&r);
        dlg.ScreenToClient(&r);
        return r;
    };
    CRect progress = centreOf(IDC_PROGRESS);
    // A quarter of the way along lies within the filled half, three quarters beyond it.
    EXPECT_EQ(dc.GetPixel(progress.left + progress.Width() / 4, progress.CenterPoint().y), RGB(6, 176, 37));   // filled half
    EXPECT_EQ(dc.GetPixel(progress.right - progress.Width() / 4, progress.CenterPoint().y), RGB(230, 230, 230));
    CRect locked = centreOf(IDC_LOCKED);
    // Three pixels from the right is inside the border and clear of the short text.
    EXPECT_EQ(dc.GetPixel(locked.right - 3, locked.CenterPoint().y), RGB(240, 240, 240));  // disabled: no white field
    CRect slider = centreOf(IDC_SLIDER);
    // At the end the thumb's centre is 4 pixels from the right edge and its left side 9, so a
    // point at 6 hits it.
    EXPECT_EQ(dc.GetPixel(slider.right - 6, slider.CenterPoint().y), RGB(0, 120, 215));     // the thumb at the end
    auto* three = static_cast<CButton*>(dlg.GetDlgItem(IDC_THREE));
    EXPECT_EQ(three->GetButtonStyle() & BS_TYPEMASK, static_cast<UINT>(BS_AUTO3STATE));
    dlg.DestroyWindow();
}

}  // namespace
