// The slide zoom viewer (dialog 225) on the installed Jkxcl.sld (rendered to
// build/cogsheet_pictures/dialog_225.png), the wheel's steps with the slide drawn again,
// closing by a double-click on the picture, and the library form "folder\lib(name).sld"
// with its fallback to "folder\name.sld".
#include "cogsheet/controls/show_sld_dialog.h"

#include <gtest/gtest.h>

#include "cogsheet/controls/cogsheet_test_paths.h"
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "ads/input_queue.h"
#include "ed/document.h"
#include "mfc/window_painter.h"
#include "slide_writer.h"
#include "win/file_system.h"

namespace {

// The open document gives the dialogs the same surroundings as in use; it is created afresh for
// each test and destroyed afterwards.
class ShowSldDialogTest : public ::testing::Test {
protected:
    void SetUp() override { acDocManager->createDocument(L"Drawing1.dwg"); }
    void TearDown() override { acDocManager->destroyAllDocuments(); }
};

TEST_F(ShowSldDialogTest, TheSlideFollowsTheWheel) {
    CDlgShowSld viewer;
    viewer.m_strPath = InstalledFile("base/2008/UsefulPart/cogsheet/Jkxcl/Jkxcl.sld").c_str();
    ASSERT_TRUE(viewer.Create(IDD_DLG_SHOW_SLD));
    viewer.ShowWindow(SW_SHOW);
    EXPECT_TRUE(viewer.m_picture.IsSlideMode());
    // A result of 1 means the slide was read. IsSlideMode alone does not tell that, as the load
    // result is kept apart from the mode.
    EXPECT_EQ(viewer.m_picture.SlideLoadResult(), 1);
    const std::filesystem::path pictures = PictureFolder();
    EXPECT_TRUE(renderWindowToPng(viewer.m_hWnd, (pictures / "dialog_225.png").string()));

    CRect before, after, picture;
    viewer.GetWindowRect(&before);
    // Ten messages of one notch down take 10 x 20 = 200 pixels off both sides. This holds only if
    // the window starts at 320 x 300 or more; a smaller one would stop at the lower limits.
    for (int notch = 0; notch < 10; ++notch) viewer.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -120), 0);
    viewer.GetWindowRect(&after);
    EXPECT_EQ(after.Width(), before.Width() - 200);
    EXPECT_EQ(after.Height(), before.Height() - 200);
    CRect client;
    viewer.GetClientRect(&client);
    viewer.m_picture.GetClientRect(&picture);
    EXPECT_EQ(picture.Width(), client.Width()) << "the picture follows the window";
    viewer.DestroyWindow();
}

TEST_F(ShowSldDialogTest, ADoubleClickOnThePictureCloses) {
    CDlgShowSld viewer;
    viewer.m_strPath = InstalledFile("base/2008/UsefulPart/Init/Sld/welcom.sld").c_str();
    currentInputQueue().push(InputEntry::makeDialogAction(L"ldouble", L"241", L"30,30"));
    EXPECT_EQ(viewer.DoModal(), IDCANCEL);
    // An empty queue shows that the double-click was consumed, so the dialog was closed by it.
    EXPECT_TRUE(currentInputQueue().empty());
}

TEST_F(ShowSldDialogTest, LibrarySlidesAndTheirFallback) {
    // The process id in the name keeps test runs going on at the same time from deleting each
    // other's files.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("sld_ctrl_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    SlideWriter one, two;
    // The slides differ in their number of lines, one against two, so the count of primitives
    // tells which file was read.
    one.Line(5, 0, 10, 10);
    two.Line(5, 0, 10, 10);
    two.Line(6, 0, 20, 20);
    WriteSlideFile((folder / "gears.slb").string(), SlideLibrary({{"spur", two.Bytes()}}));
    WriteSlideFile((folder / "spur.sld").string(), one.Bytes());
    const std::wstring base = winPathFromNative(folder.string());
    CPictureCtrl control;
    // The name stands for the slide "spur" inside gears.slb; no file called "gears(spur).sld"
    // exists.
    EXPECT_EQ(control.LoadPicture((base + L"\\gears(spur).sld").c_str()), 1);
    EXPECT_EQ(control.SlideLoadResult(), 1);
    EXPECT_EQ(control.Slide().Primitives().sizes.size(), 2u) << "from the library";
    // With the library gone, the same path must lead to spur.sld in that folder, which has one
    // line.
    std::filesystem::remove(folder / "gears.slb");
    control.LoadPicture((base + L"\\gears(spur).sld").c_str());
    EXPECT_EQ(control.Slide().Primitives().sizes.size(), 1u) << "spur.sld beside it";
    // LoadPicture returns 1 for a slide name even when there is no such file; the failure shows
    // only in SlideLoadResult, which is 0.
    EXPECT_EQ(control.LoadPicture((base + L"\\none.sld").c_str()), 1);
    EXPECT_EQ(control.SlideLoadResult(), 0);
    EXPECT_EQ(control.LoadPicture((base + L"\\spur.SLD").c_str()), 1) << "any case";
    EXPECT_EQ(control.SlideLoadResult(), 1);
    // A missing picture that is not a slide returns 0 and also takes the control out of slide
    // mode, though a slide was loaded just before.
    EXPECT_EQ(control.LoadPicture((base + L"\\none.jpg").c_str()), 0);
    EXPECT_FALSE(control.IsSlideMode());
    std::filesystem::remove_all(folder);
}

}  // namespace
