// The "ZRV扩展" context-menu entry: menu 240 as the module's resource, its one command
// and the marker-file test at start-up.
#include "cogsheet/frame/cogsheet_context_menu.h"

#include "cogsheet/frame/cogsheet_module.h"
#include "ed/document.h"
#include "mfc/resource_handle.h"
#include "win/file_api.h"

namespace {

// Adds one command to the host's default context menu and takes it away again at unload. The
// single menu object is kept in a function-local static, which stays null when the marker file was
// absent, so removal knows whether there is anything to undo.
CPopMenu*& InstalledMenu() {
    static CPopMenu* menu = nullptr;
    return menu;
}

void RegisterCogsheetMenu() {
    registerMenuTemplate(CogsheetInstance(), IDR_COGSHEET_CONTEXT_MENU,
                         {{0, L"ZRV扩展", {{ID_COGSHEET_SYMMETRIC_DIM, L"对称尺寸标注"}}}});
}

}  // namespace

CPopMenu::CPopMenu() {
    // Registered first, so that LoadMenu finds the template.
    RegisterCogsheetMenu();
    m_menu.LoadMenu(IDR_COGSHEET_CONTEXT_MENU);
}

CPopMenu::~CPopMenu() { m_menu.DestroyMenu(); }

void* CPopMenu::getMenuContext(const AcRxClass*, const AcDbObjectIdArray&) {
    CMenu* popup = m_menu.GetSubMenu(0);
    m_popup = popup ? popup->m_hMenu : nullptr;
    // The host gets the address of a member, so the object must outlive its registration.
    return &m_popup;
}

void CPopMenu::onCommand(Adesk::UInt32 commandId) {
    if (commandId != ID_COGSHEET_SYMMETRIC_DIM) return;
    acDocManager->sendStringToExecute(acDocManager->curDocument(), L"zrvdcccbz\n", false, false, false);
}

void AddCogsheetContextMenu(const CString& moduleFolder, void* appId) {
    if (GetFileAttributesW(moduleFolder + L"\\dcccdim.txt") == INVALID_FILE_ATTRIBUTES) return;
    // Makes the host's resources current while the menu is built and registered; the pop below
    // must balance it.
    acDocManager->pushAcadResourceHandle();
    InstalledMenu() = new CPopMenu();
    acedAddDefaultContextMenu(InstalledMenu(), appId, L"ZRV扩展");
    acDocManager->popResourceHandle();
}

void RemoveCogsheetContextMenu() {
    CPopMenu*& installed = InstalledMenu();
    if (installed == nullptr) return;
    CAcModuleResourceOverride resources(CogsheetInstance());
    // Unregistered before deletion, so the host never holds a dangling pointer.
    acedRemoveDefaultContextMenu(installed);
    delete installed;
    installed = nullptr;
}
