// Dialog templates as data in the module, and their registry by (module, resource id).
//
// A template gives the dialog's caption, size in dialog units, font and style, and its
// controls in tab order: id, kind, caption, position and size in dialog units, extra
// styles. Each kind brings the styles its resource statement has (a LISTBOX has
// LBS_NOTIFY, WS_BORDER and WS_VSCROLL, a push button WS_TABSTOP...); `style` adds to them.
//
// Dialog units: x pixels = x * cx / 4, y pixels = y * cy / 8, with cy the font's pixel
// height (ceil(points * 96 / 72): 12 for 9 points, 11 for 8) and cx = ceil(cy / 2).
//
// Registration: `static DialogTemplateRegistration reg(IDD_X, kTemplate);` in a module
// registers the template for the module that holds it (mfc/resource_modules.h). A
// dialog looks for its template in the module that defines the dialog's class, then in
// the current resource module, then in any module.
#pragma once

#include <string>
#include <vector>

#include "base/platform_types.h"
#include "mfc/win_geometry.h"

enum class DialogControlKind {
    PushButton,
    DefPushButton,
    CheckBox,      // automatic
    RadioButton,   // automatic
    GroupBox,
    LText,
    CText,
    RText,
    Picture,       // a static showing a bitmap or frame (SS_ styles in `style`); with SS_BITMAP
                   // the caption names the bitmap ("#346"), loaded from the current resource
                   // module when the dialog is made
    Edit,
    ComboBox,      // drop-down list unless `style` says CBS_DROPDOWN / CBS_SIMPLE
    ListBox,
    ListView,      // report view
    TreeView,
    Spin,
    Tab,
    Progress,
    Slider,
    Custom,        // `className` names the window class
};

// Texts are held by value, so a registered template outlives nothing it points into.
struct DialogControlTemplate {
    int id;
    DialogControlKind kind;
    std::wstring caption;
    int x, y, cx, cy;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::wstring className;
};

struct DialogTemplate {
    std::wstring caption;
    int cx, cy;
    std::wstring fontName = L"宋体";
    int fontPoints = 9;
    DWORD style = 0;  // added to WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME
    std::vector<DialogControlTemplate> controls;
};

HOST_API void registerDialogTemplate(HINSTANCE module, UINT id, const DialogTemplate& dialog);
// `owner` is an address in the module to try first (nullptr: none); `module`, when given,
// receives the file of the module whose template was found.
HOST_API const DialogTemplate* findDialogTemplate(UINT id, const void* owner = nullptr, std::string* module = nullptr);

// Every registered template with the file name of the module that holds it, by module
// and id (the users' reference lists them).
HOST_API void forEachDialogTemplate(void (*visit)(const std::string& module, UINT id, const DialogTemplate& dialog, void* context),
                                    void* context);

// Registers on construction; unregisters when the module's static data goes (unload).
struct HOST_API DialogTemplateRegistration {
    DialogTemplateRegistration(UINT id, const DialogTemplate& dialog);
    ~DialogTemplateRegistration();
    DialogTemplateRegistration(const DialogTemplateRegistration&) = delete;
    DialogTemplateRegistration& operator=(const DialogTemplateRegistration&) = delete;

private:
    std::string m_module;
    UINT m_id;
};

// Window class and styles a control kind gets.
HOST_API const wchar_t* dialogControlClass(const DialogControlTemplate& control);
HOST_API DWORD dialogControlStyle(const DialogControlTemplate& control);
// Dialog units to pixels for a font size.
HOST_API CRect dialogUnitsToPixels(const CRect& units, int fontPoints);
HOST_API CSize dialogBaseUnits(int fontPoints);
