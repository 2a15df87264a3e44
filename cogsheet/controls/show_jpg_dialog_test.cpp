// The picture zoom viewer (dialog 221) on the installed sketch SetParam.jpg, rendered to
// build/cogsheet_pictures/dialog_221.png; the portrait width; a missing JPEG replaced by
// the ".bmp" of its name, and an empty viewer when neither exists.
#include "cogsheet/controls/show_jpg_dialog.h"

#include <gtest/gtest.h>

#include "cogsheet/controls/cogsheet_test_paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ed/document.h"
#include "mfc/window_painter.h"
#include "win/file_system.h"

namespace {

TEST(ShowJpgDialog, ShowsTheSketchOverItsWholeClientArea) {
    CDlgShowJpg viewer;
    // The path is set before Create, because OnInitDialog loads the picture during that call and
    // does not look at the path again.
    viewer.m_strPath = InstalledFile("base/2008/UsefulPart/cogsheet/Jkxcl/SetParam.jpg").c_str();
    ASSERT_TRUE(viewer.Create(IDD_DLG_SHOW_JPG));
    viewer.ShowWindow(SW_SHOW);
    EXPECT_TRUE(viewer.m_picture.HasPicture());
    CRect client, picture;
    viewer.GetClientRect(&client);
    viewer.m_picture.GetClientRect(&picture);
    // The template gives the picture the same 512 x 320 units as the dialog, so the two client
    // areas must agree to the pixel.
    EXPECT_EQ(picture.Width(), client.Width());
    EXPECT_EQ(picture.Height(), client.Height());
    EXPECT_TRUE(renderWindowToPng(viewer.m_hWnd, (PictureFolder() / "dialog_221.png").string()));
    viewer.DestroyWindow();
}

TEST(ShowJpgDialog, APortraitPictureNarrowsTheWindow) {
    CDlgShowJpg viewer;
    // Like the path, this flag is read once in OnInitDialog; setting it after Create would leave
    // the width alone.
    viewer.m_bPortrait = 1;
    viewer.m_strPath = InstalledFile("base/2008/UsefulPart/cogsheet/Worm/Worm1.jpg").c_str();
    ASSERT_TRUE(viewer.Create(IDD_DLG_SHOW_JPG));
    CRect window;
    viewer.GetWindowRect(&window);
    // The expectation repeats the dialog's own cast, so the rounding agrees too: a height of 601
    // gives 500, not 501.
    EXPECT_EQ(window.Width(), static_cast<int>(window.Height() / 1.2));
    viewer.DestroyWindow();
}

TEST(ShowJpgDialog, AMissingJpegFallsBackToItsBitmap) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "cogsheet_show_jpg";
    std::filesystem::create_directories(folder);
    // A 1 x 1 bitmap of 24 bits: file header, info header, one padded row.
    std::string bmp = "BM";
    // Bitmap headers store numbers with the low byte first, so 58 is written as 3A 00 00 00.
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) bmp += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [&](uint16_t v) {
        bmp += static_cast<char>(v & 0xFF);
        bmp += static_cast<char>(v >> 8);
    };
    // The file size 58 is 14 bytes of file header, 40 of info header and 4 of pixels; the pixels
    // therefore start at 54.
    put32(58), put32(0), put32(54), put32(40), put32(1), put32(1), put16(1), put16(24);
    put32(0), put32(4), put32(0), put32(0), put32(0), put32(0);
    // The length is passed explicitly because the data begins with a zero byte, at which a plain C
    // string would end and add nothing.
    bmp += std::string("\x00\x00\xff\x00", 4);
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // the picture is loaded.
    std::ofstream(folder / "sketch.bmp", std::ios::binary) << bmp;
    // This file exists but holds plain text, so the fallback is tried on an unreadable JPEG and
    // not only on an absent one.
    std::ofstream(folder / "sketch.jpg") << "not a picture";
    CJpgPicture picture;
    picture.LoadPicture(winPathFromNative((folder / "sketch.jpg").string()).c_str());
    EXPECT_TRUE(picture.HasPicture());
    EXPECT_EQ(picture.PicturePath().Right(10), CString(L"sketch.bmp"));
    // The same control is used again, so this also shows that a failed load drops the bitmap shown
    // before.
    picture.LoadPicture(winPathFromNative((folder / "none.jpg").string()).c_str());
    EXPECT_FALSE(picture.HasPicture());
    std::filesystem::remove_all(folder);
}

}  // namespace
