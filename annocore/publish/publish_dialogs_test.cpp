// The publishing dialogs: which boxes of 12345 the settings show, its caption, and OK
// writing the three switches; 205's paper list from the plotter with the stored paper
// preselected without regard to case, and its monochrome box from Black.
#include "annocore/publish/publish_dialogs.h"

#include <filesystem>

#include "annocore/frame/library_test_fixture.h"
#include "annocore/frame/support_folders.h"
#include "annocore/publish/publish_settings.h"
#include "lisp/lisp_engine.h"
#include "mfc/resource_handle.h"
#include "win/modules.h"

namespace {

class PublishDialogsTest : public AnnoLibraryTest {
protected:
    // The ID has to exist in the dialog, as the control is used without a null check.
    static bool Visible(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowVisible() != FALSE; }
};

TEST_F(PublishDialogsTest, SettingsChooseTheCaptionAndTheVisibleBoxes) {
    // Written before Create, because OnInitDialog reads the settings once, as the window comes up.
    WritePublishText(L"WindowText", L"图纸目录");
    WritePublishText(L"DispPDF", L"0");
    WritePublishText(L"DispNoDistinguish", L"1");
    WritePublishText(L"DispSeriNo", L"0");
    CAcModuleResourceOverride resources(GetModuleHandleW(L"annocore.arx"));
    CDlgPublishAll dialog;
    // Set before Create too, since the first exchange copies it into the edit box.
    dialog.m_projectPath = L"C:\\proj";
    // Created modeless, so the test can look at the controls without a modal loop and without
    // going through OK.
    ASSERT_TRUE(dialog.Create(IDD_PUBLISH_ALL));
    // Windows reports a control as visible only if its parent is visible too, so the dialog has to
    // be shown before the checks.
    dialog.ShowWindow(SW_SHOW);
    CString caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, L"图纸目录");
    // DispTIFF was not set by this test, and only 0 would hide the box.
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
    // Stored in lower case on purpose: the selection must still land on the plotter's own
    // spelling, at index 1.
    WriteProfileString(PlotSettingsFile(), L"Publish", L"Paper", L"iso 全页 a3 (420.00 x 297.00 毫米)");
    // The value 0 differs from the default of 1, so an unticked box proves that the entry was
    // read.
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
    // An unknown device gives an empty list.
    ListMediaNames(L"Laser.pc3", names);
    EXPECT_EQ(names.GetSize(), 0);
}

// ZrvSelectFolder: OK stores folder, switches and prefix and leaves 1; the image-PDF box
// starts unticked whatever ImagePDF held; Cancel stores nothing and leaves 0.
TEST_F(PublishDialogsTest, SelectFolderStoresTheAnswersOnOkOnly) {
    // This folder does not exist, so the start folder falls back to the sample folder under the
    // support folder.
    WritePublishText(L"LastDir", L"C:\\gone");
    WritePublishText(L"MakeTIF", L"yes");
    WritePublishText(L"ImagePDF", L"1");
    EXPECT_EQ(PublishStartFolder(), GetSupportFolder() + L"\\Test\\Sample\\ChangeDrawing");
    // Gives -1 when the symbol is unset or no short integer, so a missing answer cannot pass for 0
    // or 1. The value list is released here on every path.
    auto selected = [] {
        resbuf* value = nullptr;
        acedGetSym(L"ZrvSelectFolderRet", &value);
        const int answer = value && value->restype == RTSHORT ? value->resval.rint : -1;
        acutRelRb(value);
        return answer;
    };
    // Queued before the call because the dialog is modal and takes its answers while it runs. 214
    // is the folder, 211 the TIF box and 213 the serial prefix.
    answer({InputEntry::makeDialogAction(L"set", L"214", L"C:\\proj"), InputEntry::makeDialogAction(L"click", L"211", L""),
            InputEntry::makeDialogAction(L"set", L"213", L"XM"), InputEntry::makeDialogAction(L"click", L"IDOK", L"")});
    ASSERT_EQ(invoke(L"ZrvSelectFolder"), RTNORM);
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(ReadPublishText(L"LastDir"), L"C:\\proj");
    EXPECT_EQ(ReadPublishText(L"MakeTIF"), L"1") << "off at the start, ticked by the user";
    EXPECT_EQ(ReadPublishText(L"MakePDF"), L"0");
    // OK writes all three switches, ticked or not, so the 1 stored above is replaced by 0.
    EXPECT_EQ(ReadPublishText(L"ImagePDF"), L"0");
    EXPECT_EQ(ReadPublishText(L"SerialNumber"), L"XM");

    // A folder is typed before Cancel, so the LastDir check below shows that the typed text is
    // dropped and the first run's folder kept.
    answer({InputEntry::makeDialogAction(L"set", L"214", L"C:\\other"), InputEntry::makeDialogAction(L"click", L"IDCANCEL", L"")});
    ASSERT_EQ(invoke(L"ZrvSelectFolder"), RTNORM);
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(ReadPublishText(L"LastDir"), L"C:\\proj");
}

}  // namespace
