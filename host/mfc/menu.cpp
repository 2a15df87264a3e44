// Menus and popup tracking from the queue.
#include "mfc/menu.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "base/whole_number.h"
#include "ed/transcript.h"
#include "mfc/cwnd.h"
#include "mfc/popup_menu_answer.h"
#include "mfc/resource_handle.h"

namespace {
// Keeps menus in static tables and answers popup tracking from queued input. An HMENU is the
// address of a MenuData that the menus table owns, and a handle is looked up there before use, so
// a destroyed or null one is simply not found. LoadMenu copies registered templates into fresh
// menus, and popups hang off their items as further handles. FromHandle keeps a separate table of
// non-owning CMenu wrappers.
std::map<HMENU, std::unique_ptr<MenuData>>& menus() {
    static std::map<HMENU, std::unique_ptr<MenuData>> table;
    return table;
}
// The unique_ptr keeps each wrapper at a fixed address, so pointers given to callers survive
// growth of the table.
std::map<HMENU, std::unique_ptr<CMenu>>& menuWrappers() {
    static std::map<HMENU, std::unique_ptr<CMenu>> table;
    return table;
}
std::map<std::pair<HINSTANCE, UINT>, std::vector<MenuTemplateItem>>& menuTemplates() {
    static std::map<std::pair<HINSTANCE, UINT>, std::vector<MenuTemplateItem>> table;
    return table;
}
MenuData* dataOf(HMENU h) {
    auto it = menus().find(h);
    return it == menus().end() ? nullptr : it->second.get();
}
HMENU newMenu() {
    auto d = std::make_unique<MenuData>();
    // The handle is read before the move, which leaves d empty.
    HMENU h = d.get();
    menus()[h] = std::move(d);
    return h;
}
// Popups go first, while d is still valid: erasing other map entries does not move it. A plain
// item's null popup ends the recursion at the null check.
void destroyMenuTree(HMENU h) {
    MenuData* d = dataOf(h);
    if (d == nullptr) return;
    for (auto& item : d->items) destroyMenuTree(item.popup);
    menus().erase(h);
    // Temporary wrappers stay (callers may hold them) but forget the handle.
    if (auto w = menuWrappers().find(h); w != menuWrappers().end()) w->second->m_hMenu = nullptr;
}
// The item at a position or with a command id (searched through popups).
MenuItem* findItem(HMENU h, UINT item, UINT flags, HMENU* owner = nullptr) {
    // By position only this menu's own items count; by command id the search goes depth first and
    // the first match wins, skipping separators and popup holders. owner receives the menu that
    // directly holds the item. The result points into a vector, so it is good only until that
    // menu's items change.
    MenuData* d = dataOf(h);
    if (d == nullptr) return nullptr;
    if (flags & MF_BYPOSITION) {
        if (item >= d->items.size()) return nullptr;
        if (owner) *owner = h;
        return &d->items[item];
    }
    for (auto& i : d->items) {
        if (i.popup == nullptr && !(i.flags & MF_SEPARATOR) && i.id == item) {
            if (owner) *owner = h;
            return &i;
        }
        if (i.popup) {
            if (MenuItem* found = findItem(i.popup, item, flags, owner)) return found;
        }
    }
    return nullptr;
}
HMENU buildMenu(const std::vector<MenuTemplateItem>& items, bool popup) {
    HMENU h = newMenu();
    (void)popup;
    for (const auto& t : items) {
        MenuItem item;
        item.text = t.text;
        item.flags = t.flags;
        // A non-empty popup decides before the id does, so {0, text, {...}} becomes a popup and
        // {0, L""} a separator.
        if (!t.popup.empty()) {
            item.flags |= MF_POPUP;
            item.popup = buildMenu(t.popup, true);
        } else if (t.id == 0) {
            item.flags |= MF_SEPARATOR;
        } else {
            item.id = t.id;
        }
        dataOf(h)->items.push_back(item);
    }
    return h;
}
}  // namespace

void registerMenuTemplate(HINSTANCE module, UINT id, const std::vector<MenuTemplateItem>& items) {
    // Registering the same module and id again replaces the template; menus already built from it
    // keep their own items.
    menuTemplates()[{module, id}] = items;
}

// Repeated calls for one handle return the same wrapper. The handle is not checked against the
// menu table, so a destroyed one still gets a wrapper, whose item count is -1.
CMenu* CMenu::FromHandle(HMENU menu) {
    if (menu == nullptr) return nullptr;
    auto& w = menuWrappers();
    auto it = w.find(menu);
    if (it != w.end()) {
        it->second->m_hMenu = menu;  // the handle may be a new menu at a freed one's address
        return it->second.get();
    }
    auto wrapper = std::make_unique<CMenu>();
    wrapper->m_hMenu = menu;
    // This flag stops the wrapper's destructor from destroying a menu it does not own.
    wrapper->m_temporary = true;
    CMenu* raw = wrapper.get();
    w[menu] = std::move(wrapper);
    return raw;
}

BOOL CMenu::Attach(HMENU menu) {
    m_hMenu = menu;
    return menu != nullptr;
}
// After this the destructor finds a null handle and leaves the menu alone, so the caller is
// responsible for it.
HMENU CMenu::Detach() { return std::exchange(m_hMenu, nullptr); }
BOOL CMenu::CreateMenu() { return Attach(newMenu()); }
BOOL CMenu::CreatePopupMenu() { return Attach(newMenu()); }

BOOL CMenu::DestroyMenu() {
    if (m_hMenu == nullptr) return FALSE;
    // Clearing the handle first makes a second call, or the destructor, return FALSE without
    // touching the table.
    HMENU h = std::exchange(m_hMenu, nullptr);
    destroyMenuTree(h);
    return TRUE;
}

BOOL CMenu::LoadMenu(UINT id) {
    auto& t = menuTemplates();
    auto it = t.find({AfxGetResourceHandle(), id});
    // With no template under the current resource module, the first one in key order with the same
    // id is used, whichever module registered it.
    if (it == t.end()) {
        for (auto i = t.begin(); i != t.end(); ++i) {
            if (i->first.second == id) {
                it = i;
                break;
            }
        }
    }
    if (it == t.end()) return FALSE;
    return Attach(buildMenu(it->second, false));
}

// 0xFFFFFFFF lies beyond the last item, so InsertMenu clamps it to the end.
BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, LPCWSTR text) { return InsertMenu(0xFFFFFFFF, flags | MF_BYPOSITION, id, text); }

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR id, LPCWSTR text) {
    MenuData* d = dataOf(m_hMenu);
    if (d == nullptr) return FALSE;
    MenuItem item;
    // MF_BYPOSITION only says how to read position; it is not part of the item's state.
    item.flags = flags & ~static_cast<UINT>(MF_BYPOSITION);
    item.text = text ? text : L"";
    // With MF_POPUP the id argument carries the submenu's handle instead of a command id.
    if (flags & MF_POPUP) item.popup = reinterpret_cast<HMENU>(id);
    else item.id = static_cast<UINT>(id);
    size_t at = d->items.size();
    if (flags & MF_BYPOSITION) {
        // A position past the end appends: 9 in a menu of three items becomes 3.
        at = std::min<size_t>(position, d->items.size());
    } else {
        for (size_t i = 0; i < d->items.size(); ++i) {
            if (d->items[i].id == position) at = i;
        }
    }
    d->items.insert(d->items.begin() + at, item);
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR id, LPCWSTR text) {
    MenuItem* item = findItem(m_hMenu, position, flags);
    if (item == nullptr) return FALSE;
    item->flags = flags & ~static_cast<UINT>(MF_BYPOSITION);
    item->id = static_cast<UINT>(id);
    // A null text keeps the old label.
    if (text) item->text = text;
    return TRUE;
}

BOOL CMenu::RemoveMenu(UINT position, UINT flags) {
    HMENU owner = nullptr;
    MenuItem* item = findItem(m_hMenu, position, flags, &owner);
    if (item == nullptr) return FALSE;
    auto& items = dataOf(owner)->items;
    // The item lies in the owner's contiguous vector, so the pointer difference is its index,
    // which is turned into an iterator for erase.
    items.erase(items.begin() + (item - items.data()));
    return TRUE;
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
    MenuItem* i = findItem(m_hMenu, item, enable);
    if (i == nullptr) return 0xFFFFFFFF;
    UINT old = i->flags & (MF_GRAYED | MF_DISABLED);
    // enable both selects the lookup and carries the new state. MF_ENABLED is zero, so passing it
    // clears both bits; other flags such as MF_CHECKED survive.
    i->flags = (i->flags & ~static_cast<UINT>(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return old;
}

UINT CMenu::CheckMenuItem(UINT item, UINT check) {
    MenuItem* i = findItem(m_hMenu, item, check);
    if (i == nullptr) return 0xFFFFFFFF;
    UINT old = i->flags & MF_CHECKED;
    i->flags = (i->flags & ~static_cast<UINT>(MF_CHECKED)) | (check & MF_CHECKED);
    return old;
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
    MenuItem* i = findItem(m_hMenu, item, flags);
    return i ? i->flags : 0xFFFFFFFF;
}

int CMenu::GetMenuItemCount() const {
    MenuData* d = dataOf(m_hMenu);
    // -1 tells a missing menu from an empty one, which gives 0.
    return d ? static_cast<int>(d->items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int position) const {
    MenuData* d = dataOf(m_hMenu);
    if (d == nullptr || position < 0 || position >= static_cast<int>(d->items.size())) return 0;
    const MenuItem& i = d->items[position];
    if (i.popup) return 0xFFFFFFFF;
    return (i.flags & MF_SEPARATOR) ? 0 : i.id;
}

int CMenu::GetMenuString(UINT item, LPWSTR text, int max, UINT flags) const {
    MenuItem* i = findItem(m_hMenu, item, flags);
    if (i == nullptr || text == nullptr || max <= 0) return 0;
    // One place is kept for the terminator: with max 4, "Delete" is copied as "Del" and 3 is
    // returned.
    int n = std::min<int>(static_cast<int>(i->text.size()), max - 1);
    std::copy(i->text.begin(), i->text.begin() + n, text);
    text[n] = 0;
    return n;
}

CMenu* CMenu::GetSubMenu(int position) const {
    MenuData* d = dataOf(m_hMenu);
    if (d == nullptr || position < 0 || position >= static_cast<int>(d->items.size())) return nullptr;
    return FromHandle(d->items[position].popup);
}

// Reduces a label to what a user would type: "&Copy\tCtrl+C" becomes "Copy".
static std::wstring withoutPrefix(const std::wstring& text) {
    std::wstring out;
    for (wchar_t c : text) {
        if (c == L'\t') break;
        if (c != L'&') out.push_back(c);
    }
    return out;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int, int, CWnd* owner, LPCRECT) {
    const PopupMenuAnswer answer = takePopupMenuAnswer();
    UINT picked = 0;
    if (answer.chosen) {
        const std::wstring& wanted = answer.item;
        MenuItem* item = nullptr;
        // A number from 1 to 0xFFFF, which fits the low word of WM_COMMAND's WPARAM, is tried as
        // an id first. If no item has it, the text search below still runs, so an item labelled
        // "12" can be found.
        if (const auto id = hostWholeNumber(wanted, 1, 0xFFFF)) item = findItem(m_hMenu, static_cast<UINT>(*id), MF_BYCOMMAND);
        if (item == nullptr) {
            // A std::function is needed so that the lambda can call itself for nested popups.
            std::function<MenuItem*(HMENU)> byText = [&](HMENU h) -> MenuItem* {
                MenuData* d = dataOf(h);
                if (d == nullptr) return nullptr;
                for (auto& i : d->items) {
                    if (i.popup) {
                        if (MenuItem* f = byText(i.popup)) return f;
                    } else if (!(i.flags & MF_SEPARATOR) && (i.text == wanted || withoutPrefix(i.text) == wanted)) {
                        return &i;
                    }
                }
                return nullptr;
            };
            item = byText(m_hMenu);
        }
        if (item && !(item->flags & (MF_GRAYED | MF_DISABLED))) {
            picked = item->id;
            currentTranscript().append(L"\n[menu] " + withoutPrefix(item->text));
        } else {
            const std::wstring shown = item ? withoutPrefix(item->text) : std::wstring();
            refusePopupMenuChoice(answer, item ? &shown : nullptr);
        }
    }
    // The caller gets the id itself here, and no message is posted.
    if (flags & TPM_RETURNCMD) return static_cast<BOOL>(picked);
    // Posting instead of sending lets this call return before the command is handled.
    if (picked && owner && !(flags & TPM_NONOTIFY)) owner->PostMessage(WM_COMMAND, MAKEWPARAM(picked, 0), 0);
    return picked != 0;
}
