// Registered window classes and their procedures; icons blended over pixels.
#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>

#include "mfc/gdi_api.h"
#include "mfc/icons.h"
#include "mfc/window_classes.h"

namespace {

// Two independent tests use the window calls as a module would. The first registers a class whose
// procedure counts what it receives in the two globals, then sends messages directly and through
// an attached CWnd. The second writes a half-transparent PNG, loads it as an icon and checks
// single pixels after drawing it over blue.
int g_created = 0;
int g_pings = 0;

LRESULT counterProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) ++g_created;
    if (message == WM_USER + 5) {
        ++g_pings;
        return 77;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST(WindowClasses, RegisteredProceduresReceiveTheirWindowsMessages) {
    WNDCLASSW wc;
    wc.lpfnWndProc = counterProc;
    wc.lpszClassName = L"HostTestCounter";
    ASSERT_NE(RegisterClassW(&wc), 0);
    EXPECT_EQ(RegisterClassW(&wc), 0);  // taken
    WNDCLASSW found;
    // The lower-case name must find the class registered in mixed case, so lookup ignores case.
    ASSERT_TRUE(GetClassInfoW(nullptr, L"hosttestcounter", &found));
    EXPECT_EQ(found.lpfnWndProc, counterProc);
    HWND h = CreateWindowExW(0, L"HostTestCounter", L"计数", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(g_created, 1);
    EXPECT_EQ(SendMessageW(h, WM_USER + 5, 0, 0), 77);
    SetWindowTextW(h, L"新标题");  // falls through to the default procedure
    wchar_t text[16];
    GetWindowTextW(h, text, 16);
    EXPECT_STREQ(text, L"新标题");
    // A framework object attached to the window sees the messages first, then the class.
    CWnd wnd;
    wnd.Attach(h);
    EXPECT_EQ(wnd.SendMessage(WM_USER + 5), 77);
    // One ping came from the direct send and one through the attached object, so attaching neither
    // cuts off the class procedure nor calls it twice.
    EXPECT_EQ(g_pings, 2);
    wnd.DestroyWindow();
    EXPECT_STREQ(AfxRegisterWndClass(CS_DBLCLKS), AfxRegisterWndClass(CS_DBLCLKS));
}

TEST(Icons, PicturesWithTransparencyBlendOverTheDc) {
    std::string folder = ::testing::TempDir() + "/res_icons";
    std::filesystem::create_directories(folder);
    cairo_surface_t* png = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    cairo_t* cr = cairo_create(png);
    cairo_set_source_rgba(cr, 1, 0, 0, 1);
    cairo_rectangle(cr, 0, 0, 8, 16);  // left half red, right half transparent
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(png, (folder + "/201.png").c_str());
    cairo_surface_destroy(png);
    // The handle is just a number, not a loaded module: it serves as the key that ties the folder
    // to the load calls below.
    HINSTANCE module = reinterpret_cast<HINSTANCE>(0x4343);
    setBitmapResourceFolder(module, std::wstring(folder.begin(), folder.end()));

    HICON icon = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCE(201), IMAGE_ICON, 16, 16, 0));
    ASSERT_NE(icon, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, 40, 20);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 40, 20, RGB(0, 0, 255));
    EXPECT_TRUE(DrawIconEx(dc.GetSafeHdc(), 2, 2, icon, 16, 16, 0, nullptr, DI_NORMAL));
    // The icon starts at x = 2, so x = 4 is its column 2 (red half) and x = 14 its column 12
    // (transparent half).
    EXPECT_EQ(dc.GetPixel(4, 10), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(14, 10), RGB(0, 0, 255));  // transparent: the background shows
    dc.DrawState(CPoint(20, 2), CSize(16, 16), icon, DSS_DISABLED);
    // Drawn at x = 20, this is again column 2, opaque red in the picture. Blue here can only come
    // from the disabled look.
    COLORREF faint = dc.GetPixel(22, 10);
    EXPECT_GT(GetBValue(faint), 0);  // greyed: the background shows through
    EXPECT_GT(GetRValue(faint), 0);
    EXPECT_EQ(LoadIconW(module, MAKEINTRESOURCE(999)), nullptr);
    HICON standard = LoadIconW(nullptr, IDI_APPLICATION);
    EXPECT_NE(standard, nullptr);
    DestroyIcon(standard);
    DestroyIcon(icon);
}

}  // namespace
