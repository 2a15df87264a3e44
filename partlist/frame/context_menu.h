// The parts-list module's default context menu: under the group title "标注" one popup,
// "序号与明细表" (menu 268), whose 20 items send balloon and parts-list commands to the
// current drawing's command line. Module start does not install it and module end does
// not remove it: the class and both routines are there for whoever installs it.
#pragma once

#include "ed/context_menu.h"
#include "mfc/menu.h"

enum : unsigned { IDR_PARTLIST_CONTEXT_MENU = 268 };

// The text an item sends (without its line feed); null for an id the menu does not hold.
const wchar_t* ContextMenuCommandText(unsigned itemId);
// Registers menu 268 for the module, as the module's resources are (the constructor
// below does it first).
void RegisterPartlistMenus();

class CContextMenu : public AcEdUIContext {
public:
    // Loads menu 268 with the host's resource handle current meanwhile.
    CContextMenu();
    ~CContextMenu() override;

    // Keeps the handle of the menu's popup "序号与明细表" and hands back its address.
    void* getMenuContext(const AcRxClass* classObj, const AcDbObjectIdArray& selectedIds) override;
    // Asks the host for a fresh prompt, then sends the item's text and a line feed to the
    // current drawing (not activated, not echoed); an id the menu does not hold sends
    // nothing.
    void onCommand(Adesk::UInt32 commandId) override;
    void OnUpdateMenu() override {}

private:
    CMenu* m_menu = nullptr;
    HMENU m_popup = nullptr;
};

// Creates the menu, keeps it as the module's one installed menu and registers it with
// the host under "标注" for the application of the start-up message's package pointer.
void AddDefaultContextMenuPart(void* appId);
// Unregisters and deletes the installed menu, if any, with the module's resources current
// meanwhile.
void RemoveDefaultContextMenuPart();
