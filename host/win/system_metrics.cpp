// The fixed screen, the colour scheme, the cursor position and the keys held down.
#include "win/system_metrics.h"

#include "ed/virtual_view.h"
#include "win/hooks.h"

#include <set>

namespace {

// Answers queries about the screen, colours, cursor and keyboard of a session without a real
// display. Metrics and colours are constants chosen by index, with a fallback for an index that
// has no case. The cursor position is fetched from the host on each query, and held keys live in
// one set that hostSetKeyDown changes and GetKeyState reads. Colours are packed with red in the
// lowest byte, so rgb(0, 120, 215) is 0xD77800.
COLORREF rgb(int r, int g, int b) { return static_cast<COLORREF>(r | (g << 8) | (b << 16)); }
}  // namespace

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN: return 1920;
    case SM_CYSCREEN: return 1080;
    case SM_CXVSCROLL: case SM_CYHSCROLL: return 17;
    case SM_CYCAPTION: return 23;
    case SM_CXBORDER: case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: return 3;
    case SM_CXICON: case SM_CYICON: return 32;
    case SM_CYMENU: return 20;
    case SM_CXFULLSCREEN: return 1920;
    case SM_CYFULLSCREEN: return 1080 - 40 - 23;  // less the task bar and a caption
    case SM_CXMIN: return 136;
    case SM_CYMIN: return 39;
    case SM_CXFRAME: case SM_CYFRAME: return 4;
    case SM_CXEDGE: case SM_CYEDGE: return 2;
    case SM_CXSMICON: case SM_CYSMICON: return 16;
    case SM_CXMINIMIZED: return 160;
    case SM_CYMINIMIZED: return 28;
    // A caller cannot tell this 0 from a real measurement, so a newly needed index has to get its
    // own case.
    default: return 0;
    }
}

COLORREF GetSysColor(int index) {
    switch (index) {
    case COLOR_WINDOW: case COLOR_BTNHIGHLIGHT: case COLOR_HIGHLIGHTTEXT: case COLOR_CAPTIONTEXT: return rgb(255, 255, 255);
    case COLOR_WINDOWTEXT: case COLOR_BTNTEXT: case COLOR_MENUTEXT: case COLOR_INFOTEXT: case COLOR_WINDOWFRAME: return rgb(0, 0, 0);
    case COLOR_BTNFACE: case COLOR_MENU: return rgb(240, 240, 240);
    case COLOR_BTNSHADOW: return rgb(160, 160, 160);
    case COLOR_3DDKSHADOW: return rgb(105, 105, 105);
    case COLOR_3DLIGHT: return rgb(227, 227, 227);
    case COLOR_GRAYTEXT: return rgb(109, 109, 109);
    case COLOR_HIGHLIGHT: return rgb(0, 120, 215);
    case COLOR_HOTLIGHT: return rgb(0, 102, 204);
    case COLOR_INFOBK: return rgb(255, 255, 225);
    case COLOR_ACTIVECAPTION: return rgb(153, 180, 209);
    case COLOR_INACTIVECAPTION: return rgb(191, 205, 219);
    case COLOR_APPWORKSPACE: return rgb(171, 171, 171);
    case COLOR_BACKGROUND: return rgb(0, 0, 0);
    // Indexes without a case, such as COLOR_SCROLLBAR and COLOR_ACTIVEBORDER, get the same grey as
    // a button face.
    default: return rgb(240, 240, 240);
    }
}

BOOL GetCursorPos(LPPOINT point) {
    if (point == nullptr) return FALSE;
    int x, y;
    hostCursorScreenPosition(x, y);
    *point = POINT{x, y};
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    hostSynthesizeCursorMove(x, y);
    return TRUE;
}

DWORD GetMessagePos() {
    int x, y;
    hostCursorScreenPosition(x, y);
    // Each coordinate is cut to 16 bits, so x = -1 and y = 5 give 0x0005FFFF. A reader has to
    // sign-extend both halves to get negative positions back.
    return static_cast<DWORD>((x & 0xFFFF) | ((y & 0xFFFF) << 16));
}

namespace {
// The set is built on first use, so it is ready even for a call made during static initialisation.
std::set<int>& keysDown() {
    static std::set<int> keys;
    return keys;
}
}  // namespace

SHORT GetKeyState(int virtualKey) {
    // As a SHORT, 0x8000 is negative, so callers may test for a value below zero as well as for
    // the bit.
    return keysDown().count(virtualKey) ? static_cast<SHORT>(0x8000) : static_cast<SHORT>(0);
}

// Presses are not counted: after two calls with down set, a single release clears the key.
void hostSetKeyDown(int virtualKey, bool down) {
    if (down) keysDown().insert(virtualKey);
    else keysDown().erase(virtualKey);
}
