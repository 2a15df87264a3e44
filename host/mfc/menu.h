// Menus: popup menus built in code, their items' states, and TrackPopupMenu answered
// from the input queue (mfc/popup_menu_answer.h): a dialog action "menu" whose value is
// an item id or an item's text picks that item (a greyed or disabled item, or one the
// menu does not hold, is refused); an Escape dismisses the menu.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mfc/cobject.h"
#include "mfc/win_geometry.h"
#include "mfc/win_messages.h"
#include "mfc/win_styles.h"

class CWnd;

struct MenuItem {
    UINT flags = 0;
    UINT id = 0;
    std::wstring text;
    HMENU popup = nullptr;
};
struct MenuData {
    std::vector<MenuItem> items;
};

class HOST_API CMenu : public CObject {
public:
    HMENU m_hMenu = nullptr;
    CMenu() = default;
    // A menu object destroys its menu, except the temporary ones FromHandle gives.
    ~CMenu() override {
        if (!m_temporary) DestroyMenu();
    }
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }
    static CMenu* FromHandle(HMENU menu);
    BOOL Attach(HMENU menu);
    HMENU Detach();
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    BOOL DestroyMenu();
    BOOL LoadMenu(UINT id);
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, LPCWSTR text = nullptr);
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR id = 0, LPCWSTR text = nullptr);
    BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR id = 0, LPCWSTR text = nullptr);
    BOOL RemoveMenu(UINT position, UINT flags);
    BOOL DeleteMenu(UINT position, UINT flags) { return RemoveMenu(position, flags); }
    UINT EnableMenuItem(UINT item, UINT enable);
    UINT CheckMenuItem(UINT item, UINT check);
    UINT GetMenuState(UINT item, UINT flags) const;
    int GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const;
    int GetMenuString(UINT item, LPWSTR text, int max, UINT flags) const;
    CMenu* GetSubMenu(int position) const;
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr);

private:
    bool m_temporary = false;
};

// A menu resource of a module, as data: LoadMenu(id) builds it.
struct MenuTemplateItem {
    UINT id;                 // 0 with a popup: a popup; 0 alone: a separator
    std::wstring text;
    std::vector<MenuTemplateItem> popup;
    UINT flags = 0;
};
HOST_API void registerMenuTemplate(HINSTANCE module, UINT id, const std::vector<MenuTemplateItem>& items);
