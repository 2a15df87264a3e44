// The state of one window of the headless window system. A window's state lives here,
// not in the C++ object attached to it, so that any wrapper of the handle (a control
// member bound with DDX_Control, the temporary object GetDlgItem gives) sees the same
// text, items and check marks, exactly as with real window handles.
//
// Internal to the framework stand-in: modules use CWnd and the window calls.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mfc/win_geometry.h"
#include "mfc/win_messages.h"

class CWnd;
class CImageList;

enum class WindowKind {
    Generic,   // a window of a class the stand-in does not know (custom controls, frames)
    Dialog,
    Button,
    Edit,
    ComboBox,
    ListBox,
    Static,
    ListView,
    TreeView,
    UpDown,
    Tab,
    Progress,
    Slider,
    ToolTip,
};

struct ListItem {
    std::wstring text;
    ULONG_PTR data = 0;
    bool selected = false;  // multiple-selection list boxes
};

struct ListViewColumn {
    std::wstring text;
    int width = 0;
    int format = 0;
};
struct ListViewItem {
    std::vector<std::wstring> texts;  // one per column that has been set; [0] the label
    UINT state = 0;
    LPARAM data = 0;
    int image = -1;
};

struct TreeNode {
    std::wstring text;
    TreeNode* parent = nullptr;
    std::vector<std::unique_ptr<TreeNode>> children;
    UINT state = 0;
    LPARAM data = 0;
    int image = 0;
    int selectedImage = 0;
    int childrenFlag = 0;  // I_CHILDRENCALLBACK-style hint; 1 shows a button without children
};

// One tool of a tooltip: the window it belongs to with its id (the window itself for
// TTF_IDISHWND), the area of the window it covers and its text.
struct ToolTipTool {
    HWND window = nullptr;
    UINT_PTR id = 0;
    UINT flags = 0;
    CRect rect;
    std::wstring text;
};

// A window's own scroll bar (WS_HSCROLL / WS_VSCROLL): its range, page and position, and
// whether it is shown (it then takes its width from the client area).
struct ScrollBarState {
    int min = 0;
    int max = 0;
    UINT page = 0;
    int pos = 0;
    bool shown = false;
};

struct WindowRecord {
    HWND handle = nullptr;
    WindowKind kind = WindowKind::Generic;
    std::wstring className;
    DWORD style = 0;
    DWORD exStyle = 0;
    UINT id = 0;
    std::wstring text;
    CRect rect;  // window rectangle: in the parent's client coordinates, or on the screen
    HWND parent = nullptr;
    HWND owner = nullptr;
    std::vector<HWND> children;  // in creation (tab) order
    HFONT font = nullptr;
    HMENU menu = nullptr;
    HICON smallIcon = nullptr;
    HICON bigIcon = nullptr;
    LONG_PTR userData = 0;
    CWnd* permanent = nullptr;            // the object the window is attached to, if any
    std::unique_ptr<CWnd> temporary;      // the stand-in object for a handle with none
    ScrollBarState scrollBars[2];         // [SB_HORZ], [SB_VERT]
    int paintCount = 0;                   // WM_PAINT deliveries
    int invalidateCount = 0;              // Invalidate / InvalidateRect / RedrawWindow calls

    // Dialogs
    UINT defaultId = 1;  // IDOK until DM_SETDEFID or a default push button says otherwise
    bool dialogEnded = false;
    INT_PTR dialogResult = 0;
    int dluBaseX = 6;   // average character width of the dialog font, pixels
    int dluBaseY = 12;  // character height of the dialog font, pixels

    // Buttons
    int check = 0;
    bool checkSet = false;  // a check was set on it (BM_SETCHECK): an owner-drawn button then shows one
    bool pushed = false;
    HANDLE image = nullptr;
    bool ownsImage = false;  // a picture's bitmap loaded from its template: freed with it

    // Edits (and the edit part of combo boxes)
    int textLimit = 30000;
    bool modified = false;
    int selStart = 0;
    int selEnd = 0;

    // List boxes and combo boxes
    std::vector<ListItem> items;
    int curSel = -1;
    int topIndex = 0;
    int itemHeight = 0;
    // The width the list box scrolls over horizontally (LB_SETHORIZONTALEXTENT).
    int horizontalExtent = 0;
    int droppedWidth = 0;
    int listHeight = 0;  // a drop-down combo box: the height given for it, list included
    bool droppedDown = false;

    // List views
    std::vector<ListViewColumn> columns;
    std::vector<ListViewItem> rows;
    DWORD extendedStyle = 0;
    CImageList* normalImages = nullptr;
    CImageList* smallImages = nullptr;
    CImageList* stateImages = nullptr;

    // Tree views
    std::vector<std::unique_ptr<TreeNode>> roots;
    TreeNode* selectedNode = nullptr;
    int treeIndent = 19;

    // Up-down, progress and slider ranges; tabs use curSel and tabs
    int lower = 0;
    int upper = 100;
    int pos = 0;
    int step = 10;
    int base = 10;
    HWND buddy = nullptr;
    std::vector<ListViewColumn> tabs;  // text of each tab (width unused)

    // Tooltips: the tools in the order they were added, whether the tooltip is active,
    // and the messages relayed to it (TTM_RELAYEVENT), oldest first.
    std::vector<ToolTipTool> tools;
    bool tipActive = true;
    std::vector<UINT> relayedMessages;
};
