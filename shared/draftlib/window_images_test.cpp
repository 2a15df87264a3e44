// Window images turned by quarter turns and a bitmap resource shown centred.
#include "draftlib/window_images.h"

#include <gtest/gtest.h>

#include <string>

#include "mfc/cwnd.h"
#include "mfc/resource_handle.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/test_folder.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

class WindowImages : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.CreateEx(0, L"#32770", L"", WS_POPUP | WS_VISIBLE, CRect(50, 50, 60, 60), nullptr, 0));
        CRect client;
        window.GetClientRect(&client);
        ASSERT_EQ(client.Width(), 10);
        ASSERT_EQ(client.Height(), 10);
    }
    void TearDown() override { window.DestroyWindow(); }
    COLORREF pixel(int x, int y) {
        HDC dc = GetDC(window.m_hWnd);
        COLORREF c = GetPixel(dc, x, y);
        ReleaseDC(window.m_hWnd, dc);
        return c;
    }
    void paintWhiteWithRedAt(int x, int y) {
        HDC dc = GetDC(window.m_hWnd);
        RECT all = {0, 0, 10, 10};
        HBRUSH white = CreateSolidBrush(kWhite);
        FillRect(dc, &all, white);
        DeleteObject(white);
        SetPixel(dc, x, y, kRed);
        ReleaseDC(window.m_hWnd, dc);
    }
    CWnd window;
};

struct Turn {
    int angle;
    POINT to;
};
// The pixel (2, 1) of the 10 x 10 image.
const Turn kTurns[] = {{0, {2, 1}}, {90, {1, 8}}, {180, {8, 9}}, {270, {9, 2}}, {45, {2, 1}}};

}  // namespace

TEST_F(WindowImages, CapturedBitmapPaintsTurned) {
    for (const Turn& t : kTurns) {
        paintWhiteWithRedAt(5, 5);
        RECT rect;
        HDC memory = CaptureViewBitmap(window.m_hWnd, &rect);
        ASSERT_NE(memory, nullptr);
        EXPECT_EQ(rect.right, 10);
        RECT all = {0, 0, 10, 10};
        HBRUSH blue = CreateSolidBrush(kBlue);
        FillRect(memory, &all, blue);
        DeleteObject(blue);
        SetPixel(memory, 2, 1, kGreen);
        PaintCapturedBitmapRotated(window.m_hWnd, t.angle);
        EXPECT_EQ(pixel(t.to.x, t.to.y), kGreen) << t.angle;
        EXPECT_EQ(pixel(5, 5), kBlue) << t.angle;  // the background: the bitmap's corner colour
    }
    // Nothing captured: nothing painted.
    paintWhiteWithRedAt(5, 5);
    PaintCapturedBitmapRotated(window.m_hWnd, 90);
    EXPECT_EQ(pixel(5, 5), kRed);
}

TEST_F(WindowImages, WindowImageTurnsInPlace) {
    for (const Turn& t : kTurns) {
        paintWhiteWithRedAt(2, 1);
        RotateWindowImage(window.m_hWnd, t.angle);
        EXPECT_EQ(pixel(t.to.x, t.to.y), kRed) << t.angle;
        if (t.to.x != 2) {
            EXPECT_EQ(pixel(2, 1), kWhite) << t.angle;
        }
    }
}

TEST_F(WindowImages, BitmapResourceCentredWithMargins) {
    TestFolder folder;
    // 4 x 2 pixels, 24 bits, rows bottom-up: top row green, blue, blue, blue; bottom row red.
    std::string bmp = "BM";
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) bmp.push_back(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](uint16_t v) { bmp.push_back(static_cast<char>(v & 0xFF)); bmp.push_back(static_cast<char>(v >> 8)); };
    u32(54 + 24); u32(0); u32(54);
    u32(40); u32(4); u32(2); u16(1); u16(24); u32(0); u32(24); u32(2835); u32(2835); u32(0); u32(0);
    for (int i = 0; i < 4; ++i) bmp += std::string("\x00\x00\xFF", 3);                              // red (BGR)
    bmp += std::string("\x00\xFF\x00", 3);                                                          // green
    for (int i = 0; i < 3; ++i) bmp += std::string("\xFF\x00\x00", 3);                              // blue
    ASSERT_TRUE(winWriteFileBytes(folder.path(L"4711.bmp"), bmp));
    setBitmapResourceFolder(AfxGetResourceHandle(), winUtf8ToWide(winNativePath(folder.path())));

    paintWhiteWithRedAt(0, 0);
    ASSERT_EQ(ShowBitmapResourceCentered(window.m_hWnd, 4711), 1);
    // Offset (3, 4): the bitmap's corner at (3, 4), its colour fills the margins.
    EXPECT_EQ(pixel(3, 4), kGreen);
    EXPECT_EQ(pixel(4, 4), kBlue);
    EXPECT_EQ(pixel(3, 5), kRed);
    EXPECT_EQ(pixel(0, 0), kGreen);
    EXPECT_EQ(pixel(9, 9), kGreen);
    EXPECT_EQ(ShowBitmapResourceCentered(window.m_hWnd, 4712), 0);
}
