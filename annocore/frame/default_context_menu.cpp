// The default context menu of the module and what its one item sends.
#include "annocore/frame/default_context_menu.h"

#include "annocore/frame/annocore_resources.h"
#include "ed/command_prompt.h"
#include "ed/document.h"

// Loads a menu resource once, offers its first submenu as the context menu and turns the chosen
// item into a command for the current document. A failed load leaves the menu pointer null, which
// the other methods check before using it.
defaultContext::defaultContext() {
    acDocManager->pushAcadResourceHandle();
    m_menu = new CMenu();
    if (!m_menu->LoadMenu(IDR_DEFAULT_CONTEXT_MENU)) {
        delete m_menu;
        m_menu = nullptr;
    }
    acDocManager->popResourceHandle();
}

defaultContext::~defaultContext() {
    if (m_menu) {
        m_menu->DestroyMenu();
        delete m_menu;
    }
}

void* defaultContext::getMenuContext(const AcRxClass*, const AcDbObjectIdArray&) {
    CMenu* popup = m_menu ? m_menu->GetSubMenu(0) : nullptr;
    m_popup = popup ? popup->m_hMenu : nullptr;
    // The caller gets the address of the handle, so it is kept in a member that outlives this
    // call.
    return &m_popup;
}

void defaultContext::onCommand(Adesk::UInt32 commandId) {
    acDocManager->pushAcadResourceHandle();
    acedPostCommandPrompt();
    acDocManager->popResourceHandle();
    // The newline in the string ends the input, so the command starts without a further key press.
    if (commandId == ID_PUBLISH_CURRENT_DRAWING)
        acDocManager->sendStringToExecute(acDocManager->curDocument(), L"PublishDrawing\n", false, false, false);
}
