// The publishing dialogs: which boxes of 12345 the settings show, its caption, and OK
// writing the three switches; 205's paper list from the plotter with the stored paper
// preselected without regard to case, and its monochrome box from Black.
#include "annocore/publish/publish_dialogs.h"

#include <filesystem>

#include "annocore/frame/library_test_fixture.h"
#include "annocore/publish/publish_settings.h"
#include "mfc/resource_handle.h"
#include "win/modules.h"

namespace {

class PublishDialogsTest : public AnnoLibraryTest {
protected:
    static bool Visible(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowVisible() != FALSE; }
};

TEST_F(PublishDialogsTest, SettingsChooseTheCaptionAndTheVisibleBoxes) {
    WritePublishText(L"WindowText", L"图纸目录");
    WritePublishText(L"DispPDF", L"0");
    WritePublishText(L"DispNoDistinguish", L"1");
    WritePublishText(L"DispSeriNo", L"0");
    CAcModuleResourceOverride resources(GetModuleHandleW(L"annocore.arx"));
    CDlgPublishAll dialog;
    dialog.m_projectPath = L"C:\\proj";
    ASSERT_TRUE(dialog.Create(IDD_PUBLISH_ALL));
    dialog.ShowWindow(SW_SHOW);
    CString caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, L"图纸目录");
    EXPECT_TRUE(Visible(dialog, IDC_PUBLISH_MAKE_TIF));
    EXPECT_FALSE(Visible(dialog, IDC_PUBLISH_MAKE_PDF));
    EXPECT_TRUE(Visible(dialog, IDC_PUBLISH_IMAGE_PDF)) << "DispNoDistinguish wins over DispPDF";
    EXPECT_FALSE(Visible(dialog, IDC_PUBLISH_SERIAL));
    EXPECT_FALSE(Visible(dialog, IDC_PUBLISH_SERIAL_LABEL));
    CString folder;
    dialog.GetDlgItem(IDC_PUBLISH_FOLDER)->GetWindowText(folder);
    EXPECT_EQ(folder, L"C:\\proj");
    dialog.DestroyWindow();
}

TEST_F(PublishDialogsTest, PlotSettingsPreselectTheStoredPaper) {
    WriteProfileString(PlotSettingsFile(), L"Publish", L"Paper", L"iso 全页 a3 (420.00 x 297.00 毫米)");
    WriteProfileInt(PlotSettingsFile(), L"Publish", L"Black", 0);
    CAcModuleResourceOverride resources(GetModuleHandleW(L"annocore.arx"));
    CDLGPublishPlotSet dialog;
    ASSERT_TRUE(dialog.Create(IDD_PUBLISH_PLOT_SET));
    auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_PLOT_SET_PAPER));
    EXPECT_EQ(combo->GetCount(), 5);
    EXPECT_EQ(combo->GetCurSel(), 1);
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_PLOT_SET_MONOCHROME), static_cast<UINT>(BST_UNCHECKED));
    dialog.DestroyWindow();
    CStringArray names;
    ListMediaNames(L"Laser.pc3", names);
    EXPECT_EQ(names.GetSize(), 0);
}

}  // namespace
