// The measuring-parameter dialog 231 (rendered to build/cogsheet_pictures/dialog_231.png):
// the proposal from the computed span teeth, a factor chosen from the list or typed, OK,
// and Cancel that keeps what was typed.
#include "cogsheet/involute/measuring_dialog.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "cogsheet/controls/cogsheet_test_paths.h"
#include "cogsheet/involute/calculation_state.h"
#include "cogsheet/involute/measuring.h"
#include "ed/document.h"
#include "mfc/window_painter.h"

namespace {

constexpr double kDegree = 3.141592653589793 / 180;

class MeasuringDialogTest : public ::testing::Test {
protected:
    // The measuring choice lives in globals, so each test must start from known values: no K, no
    // factor and a 6 mm pin for both gears.
    void SetUp() override {
        acDocManager->createDocument(L"Drawing1.dwg");
        for (int g = 0; g < 2; ++g) {
            g_strKcs[g].Empty();
            g_nZjNum[g] = -1;
            g_strZj[g].Empty();
            g_strDp[g] = L"6";
        }
        // Module and helix angle have to be set before CalcSpanTeeth, which reads them from the
        // calculation state. Both shifts stay 0, so the pair is an unshifted spur one.
        g_dMn = 3;
        g_dBeta = 0;
        SpanTeethInputs in;
        in.z1 = 20;
        in.z2 = 41;
        in.alphaN = 20 * kDegree;
        CalcSpanTeeth(in);
    }
    void TearDown() override { acDocManager->destroyAllDocuments(); }
    // Queues an action for the dialog to carry out later. The tests queue all of them before
    // DoModal, which does not return until the dialog closes.
    static void Act(const wchar_t* verb, const wchar_t* target, const wchar_t* value = L"") {
        currentInputQueue().push(InputEntry::makeDialogAction(verb, target, value));
    }
};

TEST_F(MeasuringDialogTest, ProposesTheSpanTeethBesideTheSlide) {
    CDlgChcl dialog;
    dialog.m_strSlide = InstalledFile("base/2008/UsefulPart/cogsheet/Jkxcl/Jkxcl.sld").c_str();
    ASSERT_TRUE(dialog.Create(IDD_DLG_CHCL));
    dialog.ShowWindow(SW_SHOW);
    CString text;
    dialog.GetDlgItemText(IDC_CHCL_K1_COMPUTED, text);
    // 20 teeth at 20° give 20·20/180 + 0.5 = 2.7222, shown with two decimals and proposed as 3.
    EXPECT_EQ(text, CString(L"2.72"));
    dialog.GetDlgItemText(IDC_CHCL_K1, text);
    EXPECT_EQ(text, CString(L"3"));
    dialog.GetDlgItemText(IDC_CHCL_DP2, text);
    EXPECT_EQ(text, CString(L"6"));
    EXPECT_TRUE(dialog.m_picture.IsSlideMode());
    EXPECT_TRUE(renderWindowToPng(dialog.m_hWnd, (PictureFolder() / "dialog_231.png").string()));
    dialog.DestroyWindow();
}

TEST_F(MeasuringDialogTest, FactorFromTheListOrTypedAndOk) {
    Act(L"select", L"5008", L"1.68");
    Act(L"set", L"5009", L"1.7");
    // Replaces the proposed 5, which comes from 41·20/180 + 0.5 = 5.06.
    Act(L"set", L"5011", L"6");
    Act(L"click", L"IDOK");
    CDlgChcl dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The list factor writes the diameter itself: 1.68·3 with four decimals.
    EXPECT_EQ(g_strDp[0], CString(L"5.0400"));
    EXPECT_EQ(g_nZjNum[0], 0);
    EXPECT_EQ(g_strZj[0], CString(L"1.68"));
    EXPECT_EQ(g_strDp[1], CString(L"6")) << "a typed factor keeps the pin diameter";
    EXPECT_EQ(g_measuringResults.dpFormula[1], CString(L"1.7*m=1.7*3"));
    EXPECT_EQ(g_strZj[1], CString(L"1.7"));
    EXPECT_EQ(g_strKcs[0], CString(L"3"));
    EXPECT_EQ(g_strKcs[1], CString(L"6"));
}

TEST_F(MeasuringDialogTest, CancelKeepsWhatWasTyped) {
    Act(L"set", L"5006", L"4");
    Act(L"set", L"5010", L"5.5");
    Act(L"click", L"IDCANCEL");
    CDlgChcl dialog;
    ASSERT_EQ(dialog.DoModal(), IDCANCEL);
    // The entered values replace the proposed K and the initial diameter although the dialog was
    // cancelled, since each edit is stored at once.
    EXPECT_EQ(g_strKcs[0], CString(L"4"));
    EXPECT_EQ(g_strDp[0], CString(L"5.5"));
}

}  // namespace
