// Template registry, control kinds and dialog units.
#include "mfc/dialog_template.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "mfc/controls.h"
#include "mfc/resource_handle.h"
#include "mfc/resource_modules.h"
#include "win/modules.h"

namespace {
// Templates by (module file, resource id).
std::map<std::pair<std::string, UINT>, DialogTemplate>& templates() {
    // Built on first call, so a registration that runs during static initialization finds it
    // ready. The table is complete before that registration's constructor ends, and is therefore
    // destroyed after it.
    static std::map<std::pair<std::string, UINT>, DialogTemplate> table;
    return table;
}
}  // namespace

void registerDialogTemplate(HINSTANCE module, UINT id, const DialogTemplate& dialog) {
    // A second registration under the same module and id overwrites the template in place;
    // pointers handed out earlier stay valid but then show the new content.
    templates()[{moduleFileOfHandle(module), id}] = dialog;
}

// Gives back a pointer into the registry, good until that entry is unregistered. When nothing
// matches, the result is nullptr and `*module` is left as it was.
const DialogTemplate* findDialogTemplate(UINT id, const void* owner, std::string* module) {
    auto& t = templates();
    auto found = t.end();
    if (owner != nullptr) found = t.find({moduleFileOfAddress(owner), id});
    if (found == t.end()) found = t.find({moduleFileOfHandle(AfxGetResourceHandle()), id});
    // The last resort ignores the module: among several that hold the id, the one whose file name
    // sorts first wins, since the map is ordered by file name and then id.
    if (found == t.end())
        found = std::find_if(t.begin(), t.end(), [id](const auto& entry) { return entry.first.second == id; });
    if (found == t.end()) return nullptr;
    if (module) *module = found->first.first;
    return &found->second;
}

void forEachDialogTemplate(void (*visit)(const std::string& module, UINT id, const DialogTemplate& dialog, void* context),
                           void* context) {
    // The callback must not unregister the entry it is given, because the loop still stands on it.
    for (const auto& [key, dialog] : templates()) visit(key.first, key.second, dialog, context);
}

// The object's own address tells which module it belongs to, so it has to be static data of that
// module, not a local or heap object.
DialogTemplateRegistration::DialogTemplateRegistration(UINT id, const DialogTemplate& dialog)
    : m_module(moduleFileOfAddress(this)), m_id(id) {
    templates()[{m_module, id}] = dialog;
}

DialogTemplateRegistration::~DialogTemplateRegistration() { templates().erase({m_module, m_id}); }

// For a custom control the pointer refers to the template's own `className`, so it lasts only as
// long as `c` does, unchanged.
const wchar_t* dialogControlClass(const DialogControlTemplate& c) {
    switch (c.kind) {
    case DialogControlKind::PushButton:
    case DialogControlKind::DefPushButton:
    case DialogControlKind::CheckBox:
    case DialogControlKind::RadioButton:
    case DialogControlKind::GroupBox: return L"Button";
    case DialogControlKind::LText:
    case DialogControlKind::CText:
    case DialogControlKind::RText:
    case DialogControlKind::Picture: return L"Static";
    case DialogControlKind::Edit: return L"Edit";
    case DialogControlKind::ComboBox: return L"ComboBox";
    case DialogControlKind::ListBox: return L"ListBox";
    case DialogControlKind::ListView: return L"SysListView32";
    case DialogControlKind::TreeView: return L"SysTreeView32";
    case DialogControlKind::Spin: return L"msctls_updown32";
    case DialogControlKind::Tab: return L"SysTabControl32";
    case DialogControlKind::Progress: return L"msctls_progress32";
    case DialogControlKind::Slider: return L"msctls_trackbar32";
    case DialogControlKind::Custom: return c.className.empty() ? L"Static" : c.className.c_str();
    }
    return L"Static";
}

DWORD dialogControlStyle(const DialogControlTemplate& c) {
    DWORD base = WS_CHILD | WS_VISIBLE;
    switch (c.kind) {
    case DialogControlKind::PushButton: base |= BS_PUSHBUTTON | WS_TABSTOP; break;
    case DialogControlKind::DefPushButton: base |= BS_DEFPUSHBUTTON | WS_TABSTOP; break;
    case DialogControlKind::CheckBox: base |= BS_AUTOCHECKBOX | WS_TABSTOP; break;
    // No WS_TABSTOP here: the template gives it, with WS_GROUP, to the button that starts a group.
    case DialogControlKind::RadioButton: base |= BS_AUTORADIOBUTTON; break;
    case DialogControlKind::GroupBox: base |= BS_GROUPBOX; break;
    case DialogControlKind::LText: base |= SS_LEFT | WS_GROUP; break;
    case DialogControlKind::CText: base |= SS_CENTER | WS_GROUP; break;
    case DialogControlKind::RText: base |= SS_RIGHT | WS_GROUP; break;
    case DialogControlKind::Picture: break;
    case DialogControlKind::Edit: base |= ES_LEFT | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL; break;
    case DialogControlKind::ComboBox:
        base |= WS_TABSTOP | WS_VSCROLL;
        // The combo box types are numbers in the low two bits, not flags. CBS_DROPDOWNLIST is 3,
        // so adding it to CBS_DROPDOWN (2) would swallow the type the template asked for.
        if ((c.style & 3) == 0) base |= CBS_DROPDOWNLIST;
        break;
    case DialogControlKind::ListBox: base |= LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP; break;
    case DialogControlKind::ListView: base |= LVS_REPORT | WS_BORDER | WS_TABSTOP; break;
    case DialogControlKind::TreeView: base |= WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT; break;
    case DialogControlKind::Tab: base |= WS_TABSTOP; break;
    default: break;
    }
    // A type given in `style` replaces the kind's own (a check box made three-state, a
    // text made an etched frame).
    if (dialogControlClass(c) == std::wstring(L"Button") && (c.style & BS_TYPEMASK)) base &= ~static_cast<DWORD>(BS_TYPEMASK);
    // Type bits of zero count as not given, so SS_LEFT, which is 0, cannot replace SS_CENTER this
    // way.
    if (dialogControlClass(c) == std::wstring(L"Static") && (c.style & SS_TYPEMASK)) base &= ~static_cast<DWORD>(SS_TYPEMASK);
    return base | c.style;
}

CSize dialogBaseUnits(int fontPoints) {
    // Rounded up: 10 points give 13.33, so 14 pixels high and (14 + 1) / 2 = 7 wide.
    int cy = static_cast<int>(std::ceil(fontPoints * 96.0 / 72.0));
    return CSize((cy + 1) / 2, cy);
}

// Converts the edges, not the size, so controls that share an edge in units share it in pixels. At
// 9 points, left 7 is 10.5, rounded to 11, and right 90 is 135: 124 pixels wide, where 83 units
// alone would round to 125.
CRect dialogUnitsToPixels(const CRect& units, int fontPoints) {
    CSize base = dialogBaseUnits(fontPoints);
    auto x = [&](int v) { return static_cast<int>(std::lround(v * base.cx / 4.0)); };
    auto y = [&](int v) { return static_cast<int>(std::lround(v * base.cy / 8.0)); };
    return CRect(x(units.left), y(units.top), x(units.right), y(units.bottom));
}
