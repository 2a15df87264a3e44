// The default context menu of the parts-list module: menu 268 as data, the text each
// item sends, and its install and remove routines.
#include "partlist/frame/context_menu.h"

#include "ed/command_prompt.h"
#include "ed/document.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/frame/partlist_module.h"

namespace {

struct PopupItem {
    unsigned id;  // 0: a separator
    const wchar_t* text;
    const wchar_t* sends;
};

constexpr PopupItem kItems[] = {
    {32799, L"绘制序号", L"ZrvVHHZXH"},
    {32800, L"插入序号", L"ZrvVHCRXH"},
    {32801, L"修改序号样式", L"ZrvVHXGXHYS"},
    {0, nullptr, nullptr},
    {32777, L"修改序号", L"ZrvVHGGXH"},
    {32802, L"互换序号", L"ZrvVHHHXH"},
    {32780, L"修改序号明细", L"ZrvVhYHSJ"},
    {32776, L"序号删除", L"ZrvVHSCXH"},
    {0, nullptr, nullptr},
    {32792, L"序号水平合并", L"ZrvVHXHSPHB"},
    {32793, L"序号垂直合并", L"ZrvVHXHCZHB"},
    {32771, L"序号拆分", L"ZrvVHCFXH"},
    {0, nullptr, nullptr},
    {32772, L"序号水平对齐", L"ZrvVHXHSPDQ"},
    {32773, L"序号垂直对齐", L"ZrvVHXHCZDQ"},
    {32774, L"序号水平均布", L"ZrvVHXHSPJB"},
    {32775, L"序号垂直均布", L"ZrvVHXHCZJB"},
    {32781, L"修改序号比例", L"ZrvVHXGXHBL"},
    {0, nullptr, nullptr},
    {32782, L"序号明细表", L"ZrvVHMXB"},
    {0, nullptr, nullptr},
    {32779, L"定义明细表", L"ZrvDYMXB"},
    {32803, L"更换明细表", L"ZrvVhZDBJG"},
    {32790, L"转换2006", L"ZrvVHZH2006"},
    {0, nullptr, nullptr},
    {32804, L"明细汇总", L"ZrvVHMXBHZ"},
};

CContextMenu*& InstalledMenu() {
    static CContextMenu* menu = nullptr;
    return menu;
}

}  // namespace

const wchar_t* ContextMenuCommandText(unsigned itemId) {
    if (itemId == 0) return nullptr;
    for (const PopupItem& item : kItems)
        if (item.id == itemId) return item.sends;
    return nullptr;
}

void RegisterPartlistMenus() {
    std::vector<MenuTemplateItem> popup;
    for (const PopupItem& item : kItems) popup.push_back(item.id ? MenuTemplateItem{item.id, item.text} : MenuTemplateItem{0, L""});
    registerMenuTemplate(PartlistInstance(), IDR_PARTLIST_CONTEXT_MENU, {{0, L"序号与明细表", popup}});
}

CContextMenu::CContextMenu() {
    RegisterPartlistMenus();
    acDocManager->pushAcadResourceHandle();
    m_menu = new CMenu();
    if (!m_menu->LoadMenu(IDR_PARTLIST_CONTEXT_MENU)) {
        delete m_menu;
        m_menu = nullptr;
    }
    acDocManager->popResourceHandle();
}

CContextMenu::~CContextMenu() {
    if (m_menu) {
        m_menu->DestroyMenu();
        delete m_menu;
    }
}

void* CContextMenu::getMenuContext(const AcRxClass*, const AcDbObjectIdArray&) {
    CMenu* popup = m_menu ? m_menu->GetSubMenu(0) : nullptr;
    m_popup = popup ? popup->m_hMenu : nullptr;
    return &m_popup;
}

void CContextMenu::onCommand(Adesk::UInt32 commandId) {
    acDocManager->pushAcadResourceHandle();
    wchar_t itemText[256] = {};  // read as the host's menus do; not used further
    if (m_menu) m_menu->GetMenuString(commandId, itemText, 256, MF_BYCOMMAND);
    acedPostCommandPrompt();
    acDocManager->popResourceHandle();
    const wchar_t* sends = ContextMenuCommandText(commandId);
    if (sends == nullptr) return;
    const std::wstring text = std::wstring(sends) + L"\n";
    acDocManager->sendStringToExecute(acDocManager->curDocument(), text.c_str(), false, false, false);
}

void AddDefaultContextMenuPart(void* appId) {
    CContextMenu*& installed = InstalledMenu();
    installed = new CContextMenu();
    acDocManager->pushAcadResourceHandle();
    acedAddDefaultContextMenu(installed, appId, L"标注");
    acDocManager->popResourceHandle();
}

void RemoveDefaultContextMenuPart() {
    CAcModuleResourceOverride resources(PartlistInstance());
    CContextMenu*& installed = InstalledMenu();
    if (installed == nullptr) return;
    acedRemoveDefaultContextMenu(installed);
    delete installed;
    installed = nullptr;
}
