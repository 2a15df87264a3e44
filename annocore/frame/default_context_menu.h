// The module's default context menu: a popup "发布" with one item, "发布当前图档"
// (command 32768), which sends the command PublishDrawing to the current drawing. Module
// start does not install it; module end removes and deletes one that is installed.
#pragma once

#include "ed/context_menu.h"
#include "mfc/menu.h"

class defaultContext : public AcEdUIContext {
public:
    // Loads menu resource 204, with the host's resource handle current meanwhile.
    defaultContext();
    ~defaultContext() override;

    // Stores the handle of the menu's first popup and hands back its address.
    void* getMenuContext(const AcRxClass* classObj, const AcDbObjectIdArray& selectedIds) override;
    // Asks the host for a fresh prompt; for 32768 sends "PublishDrawing\n" to the current
    // drawing (not activated, not echoed).
    void onCommand(Adesk::UInt32 commandId) override;
    void OnUpdateMenu() override {}

private:
    CMenu* m_menu = nullptr;
    HMENU m_popup = nullptr;
};
