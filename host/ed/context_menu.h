// Context menus of modules. A module derives from AcEdUIContext and registers it as a
// default menu (shown under its title when the user right-clicks the drawing with
// nothing selected) or as the menu of a class (shown when everything selected is of that
// class or of a class derived from it; the nearest class with registered menus wins).
//
// When the menu is built, each applicable context is asked getMenuContext(class,
// selected ids), which hands back the address of an HMENU (the popup whose items are
// shown; a null address or handle adds nothing), then OnUpdateMenu. The chosen item's
// command id goes to that context's onCommand. Command strings the context sends
// (sendStringToExecute) run after onCommand returns, as after any command.
#pragma once

#include <string>
#include <vector>

#include "db/db_arrays.h"
#include "rx/rx_object.h"

class HOST_API AcEdUIContext : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcEdUIContext);
    ~AcEdUIContext() override = default;
    virtual void* getMenuContext(const AcRxClass* classObj, const AcDbObjectIdArray& selectedIds) = 0;
    virtual void onCommand(Adesk::UInt32 commandId) = 0;
    virtual void OnUpdateMenu() {}
};

// False for a null context or class, or a context already registered there.
HOST_API bool acedAddDefaultContextMenu(AcEdUIContext* context, const void* appId, const ACHAR* appName = nullptr);
// False when the context is not registered.
HOST_API bool acedRemoveDefaultContextMenu(AcEdUIContext* context);
HOST_API bool acedAddObjectContextMenu(AcRxClass* classObj, AcEdUIContext* context, const void* appId);
HOST_API bool acedRemoveObjectContextMenu(AcRxClass* classObj, AcEdUIContext* context);

// Host side: one item of a built menu.
struct HOST_API ContextMenuItem {
    AcEdUIContext* context = nullptr;
    std::wstring group;  // the default menu's title ("" for an object menu)
    Adesk::UInt32 id = 0;
    std::wstring text;   // without '&' marks and accelerator text
    bool enabled = true;
};

// The items a right-click with these objects selected shows, in menu order (default
// menus in the order they were added, each item of a popup in its order). Asks each
// context as described above.
HOST_API std::vector<ContextMenuItem> hostBuildContextMenu(const AcDbObjectIdArray& selected = AcDbObjectIdArray());

// A right-click: builds the menu, then the input queue answers it as any popup menu
// (mfc/popup_menu_answer.h): a dialog action "menu" whose value (or target) is an item's
// command id or its text chooses, and the chosen item's context gets onCommand; an Escape
// dismisses the menu. A disabled item or one the menu does not hold is refused, and so is
// an entry of another kind; an empty queue leaves the menu unanswered. Returns the command
// id run, 0 when none. The choice goes to the transcript as "[menu] text".
HOST_API Adesk::UInt32 hostRightClick(const AcDbObjectIdArray& selected = AcDbObjectIdArray());
// The same with the item chosen by command id instead of from the queue.
HOST_API Adesk::UInt32 hostRightClickItem(Adesk::UInt32 commandId, const AcDbObjectIdArray& selected = AcDbObjectIdArray());
