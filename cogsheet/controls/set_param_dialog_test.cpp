// The table settings dialog (219) with the installed gear-table layout and sketch
// (rendered to build/cogsheet_pictures/dialog_219.png); its arrows (a width of 1 stays 1,
// 0.5 becomes 1, 2.5 up becomes 3.5); the row-spacing check (equal heights pass, a row
// spacing below a height is refused and the dialog stays open); Cancel.
#include "cogsheet/controls/set_param_dialog.h"

#include <gtest/gtest.h>

#include "cogsheet/controls/cogsheet_test_paths.h"

#include <cstdlib>
#include <filesystem>

#include "ads/input_queue.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "mfc/window_painter.h"
#include "win/file_system.h"

namespace {

// The queue is filled before DoModal runs, because DoModal returns only when the dialog closes;
// the queued actions stand in for the user in between.
class SetParamDialogTest : public ::testing::Test {
protected:
    void SetUp() override { acDocManager->createDocument(L"Drawing1.dwg"); }
    void TearDown() override { acDocManager->destroyAllDocuments(); }
    static void Act(const wchar_t* verb, const wchar_t* target, const wchar_t* value = L"") {
        currentInputQueue().push(InputEntry::makeDialogAction(verb, target, value));
    }
    // Only the row spacing d and the heights h1 and h3 vary between tests. The second height stays
    // 3, so d must be at least 3 for OK to be accepted.
    static TableLayout Layout(double d, double h1, double h3) {
        TableLayout layout;
        layout.tableColor = 7;
        layout.txtColor = 256;
        layout.w1 = 1;
        layout.w2 = 20;
        layout.w3 = 40;
        layout.offSet = d;
        layout.txtH1 = h1;
        layout.txtH2 = 3;
        layout.txtH3 = h3;
        layout.align2 = 1;
        return layout;
    }
};

TEST_F(SetParamDialogTest, ShowsTheInstalledLayoutBesideItsSketch) {
    TableLayout layout;
    // The expected width of 45 further down comes from this installed file, so editing its Jkxcl
    // entry changes the test's result.
    ReadTableLayout(InstalledFile("UserDef/UserData/trev.cfg").c_str(), L"Jkxcl", layout);
    CDlgSetParam dialog;
    dialog.SetLayout(layout);
    dialog.m_strFolder = InstalledFile("base/2008/UsefulPart/cogsheet/Jkxcl").c_str();
    ASSERT_TRUE(dialog.Create(IDD_DLG_SET_PARAM));
    dialog.ShowWindow(SW_SHOW);
    EXPECT_TRUE(dialog.m_picture.HasPicture());
    EXPECT_EQ(dialog.m_comboAlign2.GetCurSel(), layout.align2);
    CString text;
    dialog.GetDlgItemText(IDC_SP_W1, text);
    EXPECT_EQ(text, CString(L"45"));
    const std::filesystem::path pictures = PictureFolder();
    EXPECT_TRUE(renderWindowToPng(dialog.m_hWnd, (pictures / "dialog_219.png").string()));
    dialog.DestroyWindow();
}

TEST_F(SetParamDialogTest, ArrowsStepByOneAndNeverBelowOne) {
    CDlgSetParam dialog;
    dialog.SetLayout(Layout(5, 0.5, 2.5));
    // The three presses act on 1, 0.5 and 2.5. A plain step down would give 0 and -0.5, and both
    // are expected to end at 1; the step up gives 3.5.
    Act(L"spin", L"220", L"down");
    Act(L"spin", L"224", L"down");
    Act(L"spin", L"226", L"up");
    // The layout helper leaves the third alignment unset, so the expected index 2 has to come from
    // this pick.
    Act(L"select", L"1175", L"右对齐");
    // OK comes last, so the stepped heights are the ones checked: 1, 3 and 3.5 all fit the row
    // spacing of 5.
    Act(L"click", L"IDOK");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_dW1, 1);
    EXPECT_EQ(dialog.m_dH1, 1);
    EXPECT_EQ(dialog.m_dH3, 3.5);
    EXPECT_EQ(dialog.m_nAlign3, 2);
    EXPECT_EQ(dialog.m_nTableColor, 7);
    EXPECT_EQ(dialog.m_nTxtColor, 256);
}

TEST_F(SetParamDialogTest, RowSpacingMustHoldTheTextHeights) {
    CDlgSetParam equal;
    equal.SetLayout(Layout(5, 5, 3));
    Act(L"click", L"IDOK");
    EXPECT_EQ(equal.DoModal(), IDOK) << "a spacing equal to a height is accepted";

    CDlgSetParam tooSmall;
    // Only the third height, 5, exceeds the spacing of 4.99; the others are 3. The refusal
    // therefore shows that the third height is part of the check.
    tooSmall.SetLayout(Layout(4.99, 3, 5));
    Act(L"click", L"IDOK");
    // The refused OK raises a message, which this entry answers. The Cancel after it is what ends
    // DoModal, so a result of IDCANCEL proves that OK did not close the dialog.
    Act(L"answer", L"", L"IDOK");
    Act(L"click", L"IDCANCEL");
    EXPECT_EQ(tooSmall.DoModal(), IDCANCEL) << "OK refused, the dialog stayed open";
    EXPECT_NE(currentTranscript().text().find(L"[提示] 行间距应大于文字高度"), std::wstring::npos);
}

}  // namespace
