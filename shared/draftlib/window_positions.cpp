// Saving and restoring window positions and sizes in profile files.
#include "draftlib/window_positions.h"

#include "draftlib/profile_settings.h"
#include "mfc/win_geometry.h"
#include "win/system_metrics.h"

namespace {

CRect screenRect(CWnd* window) {
    CRect rect;
    window->GetWindowRect(&rect);
    return rect;
}

// Keeps [start, start + size) on a screen of `screen` units: no negative start, no end
// past the screen.
int clampPosition(int start, int size, int screen) {
    if (start < 0) return 0;
    if (start + size > screen) return screen - size;
    return start;
}

// As clampPosition; when the window does not fit at all it is placed and narrowed to
// leave `margin` on both sides.
void clampSpan(int& start, int& size, int screen, int margin) {
    if (start < 0) start = 0;
    if (start + size > screen) {
        start = screen - size;
        if (start < 0) {
            start = margin;
            size = screen - 2 * margin;
        }
    }
}

}  // namespace

void SaveWindowPos(CWnd* window, CString section, CString file) {
    if (!window || !window->GetSafeHwnd()) return;
    CRect rect = screenRect(window);
    WriteProfileInt(file, section, L"Left", rect.left);
    WriteProfileInt(file, section, L"Top", rect.top);
}

int RestoreWindowPos(CWnd* window, CString section, CString file) {
    int left = 0, top = 0;
    if (ReadProfileInt(file, section, L"Left", left) != 0 || ReadProfileInt(file, section, L"Top", top) != 0)
        return -1;
    if (!window || !window->GetSafeHwnd()) return -1;
    CRect rect = screenRect(window);
    left = clampPosition(left, rect.Width(), GetSystemMetrics(SM_CXFULLSCREEN));
    top = clampPosition(top, rect.Height(), GetSystemMetrics(SM_CYFULLSCREEN));
    window->MoveWindow(left, top, rect.Width(), rect.Height(), TRUE);
    return 0;
}

void SaveWindowRect(CWnd* window, CString section, CString file) {
    if (!window || !window->GetSafeHwnd()) return;
    CRect rect = screenRect(window);
    WriteProfileInt(file, section, L"Left", rect.left);
    WriteProfileInt(file, section, L"Top", rect.top);
    WriteProfileInt(file, section, L"Width", rect.Width());
    WriteProfileInt(file, section, L"Height", rect.Height());
}

int RestoreWindowRect(CWnd* window, CString section, CString file) {
    int left = 0, top = 0;
    if (ReadProfileInt(file, section, L"Left", left) != 0 || ReadProfileInt(file, section, L"Top", top) != 0)
        return -1;
    if (!window || !window->GetSafeHwnd()) return -1;
    int width = 0, height = 0;
    ReadProfileInt(file, section, L"Width", width);
    ReadProfileInt(file, section, L"Height", height);
    CRect rect = screenRect(window);
    int caption = GetSystemMetrics(SM_CYCAPTION);
    if (width < caption) width = rect.Width();
    if (height < caption) height = rect.Height();
    clampSpan(left, width, GetSystemMetrics(SM_CXFULLSCREEN), caption);
    clampSpan(top, height, GetSystemMetrics(SM_CYFULLSCREEN), caption);
    window->MoveWindow(left, top, width, height, TRUE);
    return 0;
}
