// The module's entry in the host's default context menu: under the title "ZRV扩展" one
// item, "对称尺寸标注" (command 32772 of menu 240), which types "zrvdcccbz" and Enter into
// the current drawing. It is installed only when the marker file "dcccdim.txt" lies in
// the module folder at start-up.
#pragma once

#include "ed/context_menu.h"
#include "mfc/cstring.h"
#include "mfc/menu.h"

enum : unsigned { IDR_COGSHEET_CONTEXT_MENU = 240, ID_COGSHEET_SYMMETRIC_DIM = 32772 };

class CPopMenu : public AcEdUIContext {
public:
    // Loads menu 240 through the framework's resource search.
    CPopMenu();
    ~CPopMenu() override;
    CPopMenu(const CPopMenu&) = delete;
    CPopMenu& operator=(const CPopMenu&) = delete;

    // Keeps the handle of the menu's first popup (none when there is none) and hands back
    // the address of the kept handle.
    void* getMenuContext(const AcRxClass* classObj, const AcDbObjectIdArray& selectedIds) override;
    // 32772 sends "zrvdcccbz\n" to the current drawing (not activated, not echoed); any
    // other id does nothing.
    void onCommand(Adesk::UInt32 commandId) override;
    void OnUpdateMenu() override {}

private:
    CMenu m_menu;
    HMENU m_popup = nullptr;
};

// Start-up: when the marker file lies in the folder, creates the menu object with the
// host's resources current and registers it for the application; remembers whether it did.
void AddCogsheetContextMenu(const CString& moduleFolder, void* appId);
// Unload: when the menu was added, unregisters and deletes it with the module's resources
// current meanwhile.
void RemoveCogsheetContextMenu();
