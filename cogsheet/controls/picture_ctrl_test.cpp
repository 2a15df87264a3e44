// The image side of CPictureCtrl and its picture holder: a picture smaller than the
// control keeps its size in the top-left corner, a larger one is squeezed into it, the
// rest of the control is background; a control attached with an id shows the "IMAGE"
// resource of that id; the holder measures, renders and frees.
#include "cogsheet/controls/picture_ctrl.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "mfc/cwnd.h"
#include "mfc/gdi_api.h"
#include "mfc/window_classes.h"
#include "mfc/gdi_objects.h"
#include "mfc/resource_handle.h"
#include "mfc/window_painter.h"
#include "mfc/window_system.h"
#include "win/file_system.h"
#include "win/system_metrics.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

// A 24-bit bitmap file: the top half red, the bottom half blue.
std::string TwoBandBmp(int width, int height) {
    const int stride = (width * 3 + 3) / 4 * 4;
    std::string bmp = "BM";
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) bmp += static_cast<char>((v >> (8 * i)) & 0xFF); };
    auto put16 = [&](uint16_t v) { bmp += static_cast<char>(v & 0xFF); bmp += static_cast<char>(v >> 8); };
    put32(54 + stride * height); put32(0); put32(54); put32(40); put32(width); put32(height); put16(1); put16(24);
    put32(0); put32(stride * height); put32(0); put32(0); put32(0); put32(0);
    for (int row = 0; row < height; ++row) {  // bottom row first
        const bool blue = row < height / 2;
        std::string line;
        for (int x = 0; x < width; ++x) line += blue ? std::string("\xff\x00\x00", 3) : std::string("\x00\x00\xff", 3);
        line.resize(stride, '\0');
        bmp += line;
    }
    return bmp;
}

class PictureCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("picture_ctrl_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "image");
        ASSERT_TRUE(parent.CreateEx(0, L"#32770", L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 240, 60), nullptr, 0));
    }
    void TearDown() override {
        parent.DestroyWindow();
        std::filesystem::remove_all(folder);
    }
    std::wstring Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return winPathFromNative((folder / name).string());
    }
    // A static of the parent, 60 x 40 at (x, 10), attached to the control.
    void Attach(CPictureCtrl& control, UINT id, int x = 10) {
        HWND item = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOTIFY, x, 10, 60, 40, parent.m_hWnd,
                                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
        ASSERT_TRUE(control.SubclassWindow(item));
    }
    COLORREF Pixel(int x, int y) {
        paintWindowTree(parent.m_hWnd);
        HDC dc = GetDC(parent.m_hWnd);
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(parent.m_hWnd, dc);
        return colour;
    }
    std::filesystem::path folder;
    CWnd parent;
};

TEST_F(PictureCtrlTest, ASmallPictureKeepsItsSizeInTheCornerALargeOneIsSqueezed) {
    CPictureCtrl control;
    Attach(control, 0);
    EXPECT_EQ(control.LoadPicture(Write("small.jpg", TwoBandBmp(20, 10)).c_str()), 1) << "a BMP under any name";
    EXPECT_EQ(Pixel(10 + 10, 10 + 2), kRed);
    EXPECT_EQ(Pixel(10 + 10, 10 + 7), kBlue);
    EXPECT_EQ(Pixel(10 + 30, 10 + 5), GetSysColor(COLOR_BTNFACE)) << "right of the picture";
    EXPECT_EQ(Pixel(10 + 10, 10 + 20), GetSysColor(COLOR_BTNFACE)) << "below it";

    control.LoadPicture(Write("large.bmp", TwoBandBmp(200, 100)).c_str());
    EXPECT_EQ(Pixel(10 + 55, 10 + 15), kRed);
    EXPECT_EQ(Pixel(10 + 55, 10 + 25), kBlue) << "the lower half of 40 pixels";

    EXPECT_EQ(control.LoadPicture(Write("text.jpg", "not a picture").c_str()), 1) << "the file opened";
    EXPECT_EQ(Pixel(10 + 10, 10 + 2), GetSysColor(COLOR_BTNFACE)) << "nothing to draw";
    EXPECT_EQ(control.LoadPicture(winPathFromNative((folder / "none.jpg").string()).c_str()), 0);
}

TEST_F(PictureCtrlTest, AnAttachedControlShowsTheImageResourceOfItsId) {
    const HINSTANCE module = reinterpret_cast<HINSTANCE>(0x7e57);
    setBitmapResourceFolder(module, folder.wstring());
    std::ofstream(folder / "image" / "301.bmp", std::ios::binary) << TwoBandBmp(20, 10);
    const HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(module);
    CPictureCtrl withResource, withoutFlag(FALSE), otherId;
    Attach(withResource, 301, 10);
    Attach(withoutFlag, 301, 80);
    Attach(otherId, 302, 150);
    AfxSetResourceHandle(previous);
    EXPECT_EQ(Pixel(10 + 10, 10 + 2), kRed);
    EXPECT_EQ(Pixel(80 + 10, 10 + 2), GetSysColor(COLOR_BTNFACE)) << "the flag off: no resource picture";
    EXPECT_EQ(Pixel(150 + 10, 10 + 2), GetSysColor(COLOR_BTNFACE)) << "no resource of that id";
}

TEST(PicHolder, MeasuresRendersAndFrees) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("pic_holder_" + std::to_string(::getpid()) + ".bmp");
    std::ofstream(file, std::ios::binary) << TwoBandBmp(40, 20);
    CPicHolder holder;
    EXPECT_EQ(holder.GetImageSize(), CSize(0, 0));
    ASSERT_TRUE(holder.LoadFromFile(winPathFromNative(file.string()).c_str()));
    EXPECT_EQ(holder.GetImageSize(), CSize(40, 20)) << "screen pixels";
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, 100, 100);
    CBitmap* old = dc.SelectObject(&bitmap);
    EXPECT_EQ(holder.GetImageSize(&dc), CSize(40, 20));
    ASSERT_TRUE(holder.Render(&dc, CRect(0, 0, 0, 0)));
    EXPECT_EQ(dc.GetPixel(30, 5), kRed);
    EXPECT_EQ(dc.GetPixel(30, 15), kBlue);
    EXPECT_NE(dc.GetPixel(50, 5), kRed) << "its own size";
    ASSERT_TRUE(holder.Render(&dc, CRect(0, 0, 100, 100)));
    EXPECT_EQ(dc.GetPixel(90, 40), kRed);
    EXPECT_EQ(dc.GetPixel(90, 60), kBlue);
    dc.SelectObject(old);
    holder.Free();
    EXPECT_FALSE(holder.HasPicture());
    std::filesystem::remove(file);
}

}  // namespace
