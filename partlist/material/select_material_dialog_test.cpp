// The material-choice dialog on the installed kind files, driven by the dialog runner's
// actions: the kinds listed, both grids filled for a kind, the name and the weight of a
// size row for a length (and a plate's width), and its picture.
#include "partlist/material/select_material_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "ads/input_queue.h"
#include "mfc/dialog_actions.h"
#include "mfc/window_painter.h"
#include "widgets/test_resources.h"
#include "win/code_pages.h"
#include "win/file_system.h"

namespace {

class SelectMaterialDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Replaces the folder taken at construction before Create builds the dialog, so the kinds
        // listed come from the installed files. SUITE_INSTALL_DIR must be set, since a std::string
        // cannot be built from the null that getenv gives otherwise.
        dialog.m_strBaseFolder = winPathFromNative(std::string(std::getenv("SUITE_INSTALL_DIR")) + "/base").c_str();
        ASSERT_TRUE(dialog.Create(IDD_DLG_SELECT_MAT));
        dialog.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        // Runs even when the assertion in SetUp failed, and then there may be no window to
        // destroy.
        if (dialog.m_hWnd) dialog.DestroyWindow();
    }
    void act(const wchar_t* verb, const wchar_t* target, const wchar_t* value) {
        applyDialogAction(&dialog, InputEntry::makeDialogAction(verb, target, value));
    }
    CString shown(UINT id) {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }

    // Must stay declared ahead of the dialog: members are built in this order and destroyed in
    // reverse, so the resources are current for the dialog's whole life.
    PartlistTestResources resources;
    CDLGSelectMat dialog;
};

}  // namespace

TEST_F(SelectMaterialDialogTest, ComposesTheNameAndWeightOfTheChosenRow) {
    EXPECT_EQ(dialog.m_listKinds.GetCount(), 6);
    ASSERT_NE(dialog.m_pSizeGrid, nullptr);
    EXPECT_EQ(dialog.m_pSizeGrid->GetDlgCtrlID(), 101);
    EXPECT_EQ(dialog.m_pParamGrid->GetDlgCtrlID(), 247);
    EXPECT_EQ(dialog.GetDlgItem(IDC_MAT_SIZE_PLACE), nullptr) << "the placeholder is gone";

    act(L"select", L"378", L"扁钢");
    EXPECT_EQ(dialog.m_pSizeGrid->GetColumnCount(), 5);
    EXPECT_EQ(dialog.m_pSizeGrid->GetItemText(0, 2), CString(L"厚度t"));
    EXPECT_EQ(dialog.m_pParamGrid->GetRowCount(), 2);
    EXPECT_EQ(dialog.m_pParamGrid->GetItemText(1, 1), CString(L"长度L(mm)"));
    EXPECT_EQ(dialog.m_pParamGrid->GetColumnWidth(2), 90);
    EXPECT_EQ(dialog.m_strStandardCode, CString(L"GB/T 702-2017"));

    act(L"focus", L"101", L"3,1");
    EXPECT_EQ(shown(IDC_MAT_NAME), CString(L"扁钢3X20"));
    EXPECT_EQ(shown(IDC_MAT_WEIGHT), CString(L"0.000")) << "no length yet";
    EXPECT_EQ(dialog.m_pParamGrid->GetFocusCell(), CCellID(1, 2)) << "ready for the length";
    act(L"set", L"247", L"1,2 1500");
    // 0.705 for 1500 mm is 0.47 per metre times 1.5.
    EXPECT_EQ(shown(IDC_MAT_WEIGHT), CString(L"0.705"));
    EXPECT_EQ(dialog.m_strLength, CString(L"1500"));
    act(L"set", L"247", L"1,2 abc");
    EXPECT_EQ(shown(IDC_MAT_WEIGHT), CString(L"0.705")) << "no number: the weight stays";

    std::string picture = std::string(std::getenv("SUITE_BINARY_DIR")) + "/select_material_dialog.png";
    EXPECT_TRUE(renderWindowToPng(dialog.m_hWnd, picture));

    act(L"select", L"378", L"钢板");
    ASSERT_EQ(dialog.m_pParamGrid->GetRowCount(), 3);
    EXPECT_EQ(dialog.m_pParamGrid->GetItemText(2, 1), CString(L"宽度W(mm)"));
    int row = -1;
    // Row 0 holds the headings, so the search starts at 1; it stops at the first thickness of 10.
    // If none matches, row stays -1 and the assertion below ends the test before a bad row is
    // focused.
    for (int r = 1; r < dialog.m_pSizeGrid->GetRowCount() && row < 0; ++r)
        if (dialog.m_pSizeGrid->GetItemText(r, 2) == L"10") row = r;
    ASSERT_GT(row, 0);
    act(L"focus", L"101", (std::to_wstring(row) + L",1").c_str());
    act(L"set", L"247", L"1,2 1000");
    act(L"set", L"247", L"2,2 500");
    // The name puts the width before the length, though the length is typed first.
    EXPECT_EQ(shown(IDC_MAT_NAME), CString(L"-10X500X1000"));
    // 10 x 500 x 1000 mm is 0.005 cubic metres, which at 7850 kg per cubic metre of steel gives
    // 39.25.
    EXPECT_EQ(shown(IDC_MAT_WEIGHT), CString(L"39.250"));
    EXPECT_EQ(dialog.m_strWidth, CString(L"500"));
}
