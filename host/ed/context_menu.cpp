// The registered context menus, building the menu of a right-click and running the
// chosen item.
#include "ed/context_menu.h"

#include <algorithm>
#include <functional>

#include "base/whole_number.h"
#include "db/db_object_id.h"
#include "ed/idle_work.h"
#include "ed/transcript.h"
#include "mfc/menu.h"
#include "mfc/popup_menu_answer.h"
#include "rx/rx_class.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcEdUIContext, AcRxObject)
ACRX_HOST_CLASS_REGISTRATION(AcEdUIContext)

namespace {

struct DefaultMenu {
    AcEdUIContext* context;
    const void* appId;
    std::wstring title;
};

struct ObjectMenu {
    AcRxClass* classObj;
    AcEdUIContext* context;
    const void* appId;
};

struct ContextMenus {
    std::vector<DefaultMenu> defaults;
    std::vector<ObjectMenu> objects;
};

ContextMenus& menus() {
    static ContextMenus m;
    return m;
}

std::wstring itemText(const std::wstring& raw) {
    std::wstring out;
    for (wchar_t c : raw) {
        if (c == L'\t') break;
        if (c != L'&') out.push_back(c);
    }
    return out;
}

// Adds the items of a popup (and of its popups) in menu order.
void addItems(HMENU handle, AcEdUIContext* context, const std::wstring& group, std::vector<ContextMenuItem>& out) {
    CMenu* menu = CMenu::FromHandle(handle);
    if (!menu) return;
    const int count = menu->GetMenuItemCount();
    for (int pos = 0; pos < count; ++pos) {
        const UINT state = menu->GetMenuState(pos, MF_BYPOSITION);
        if (state == 0xFFFFFFFF || (state & MF_SEPARATOR)) continue;
        if (CMenu* sub = menu->GetSubMenu(pos)) {
            addItems(sub->GetSafeHmenu(), context, group, out);
            continue;
        }
        wchar_t text[512] = {};
        menu->GetMenuString(pos, text, 512, MF_BYPOSITION);
        ContextMenuItem item;
        item.context = context;
        item.group = group;
        item.id = menu->GetMenuItemID(pos);
        item.text = itemText(text);
        item.enabled = !(state & (MF_GRAYED | MF_DISABLED));
        out.push_back(item);
    }
}

void askContext(AcEdUIContext* context, const AcRxClass* classObj, const AcDbObjectIdArray& selected,
                const std::wstring& group, std::vector<ContextMenuItem>& out) {
    void* answer = context->getMenuContext(classObj, selected);
    context->OnUpdateMenu();
    HMENU handle = answer ? *static_cast<HMENU*>(answer) : nullptr;
    if (handle) addItems(handle, context, group, out);
}

// The class every selected object shares (the class of them all when they are of one
// class), null when there is none.
AcRxClass* commonClass(const AcDbObjectIdArray& selected) {
    AcRxClass* common = nullptr;
    for (int i = 0; i < selected.length(); ++i) {
        AcRxClass* cls = selected[i].objectClass();
        if (!cls) return nullptr;
        if (!common) {
            common = cls;
            continue;
        }
        while (common && !cls->isDerivedFrom(common)) common = common->myParent();
        if (!common) return nullptr;
    }
    return common;
}

Adesk::UInt32 runChoice(const ContextMenuItem* chosen, const std::wstring& asked) {
    if (!chosen || !chosen->enabled) {
        currentTranscript().append(L"\n[menu] " + (chosen ? chosen->text : asked) + L" (refused)");
        return 0;
    }
    currentTranscript().append(L"\n[menu] " + chosen->text);
    HostBusyScope busy;
    chosen->context->onCommand(chosen->id);
    return chosen->id;
}

const ContextMenuItem* findById(const std::vector<ContextMenuItem>& items, Adesk::UInt32 id) {
    for (const auto& item : items) {
        if (item.id == id && item.enabled) return &item;
    }
    for (const auto& item : items) {
        if (item.id == id) return &item;
    }
    return nullptr;
}

}  // namespace

bool acedAddDefaultContextMenu(AcEdUIContext* context, const void* appId, const ACHAR* appName) {
    if (!context) return false;
    auto& list = menus().defaults;
    if (std::any_of(list.begin(), list.end(), [&](const DefaultMenu& m) { return m.context == context; })) return false;
    list.push_back({context, appId, appName ? appName : L""});
    return true;
}

bool acedRemoveDefaultContextMenu(AcEdUIContext* context) {
    auto& list = menus().defaults;
    auto it = std::find_if(list.begin(), list.end(), [&](const DefaultMenu& m) { return m.context == context; });
    if (!context || it == list.end()) return false;
    list.erase(it);
    return true;
}

bool acedAddObjectContextMenu(AcRxClass* classObj, AcEdUIContext* context, const void* appId) {
    if (!classObj || !context) return false;
    auto& list = menus().objects;
    if (std::any_of(list.begin(), list.end(),
                    [&](const ObjectMenu& m) { return m.classObj == classObj && m.context == context; })) {
        return false;
    }
    list.push_back({classObj, context, appId});
    return true;
}

bool acedRemoveObjectContextMenu(AcRxClass* classObj, AcEdUIContext* context) {
    auto& list = menus().objects;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const ObjectMenu& m) { return m.classObj == classObj && m.context == context; });
    if (!classObj || !context || it == list.end()) return false;
    list.erase(it);
    return true;
}

std::vector<ContextMenuItem> hostBuildContextMenu(const AcDbObjectIdArray& selected) {
    std::vector<ContextMenuItem> items;
    if (selected.isEmpty()) {
        const auto defaults = menus().defaults;  // a context may remove itself while asked
        for (const auto& m : defaults) askContext(m.context, nullptr, selected, m.title, items);
        return items;
    }
    for (AcRxClass* cls = commonClass(selected); cls; cls = cls->myParent()) {
        std::vector<ObjectMenu> found;
        for (const auto& m : menus().objects) {
            if (m.classObj == cls) found.push_back(m);
        }
        if (found.empty()) continue;
        for (const auto& m : found) askContext(m.context, cls, selected, L"", items);
        break;
    }
    return items;
}

Adesk::UInt32 hostRightClick(const AcDbObjectIdArray& selected) {
    const std::vector<ContextMenuItem> items = hostBuildContextMenu(selected);
    const PopupMenuAnswer answer = takePopupMenuAnswer();
    if (!answer.chosen) return 0;  // dismissed, or no answer
    const ContextMenuItem* chosen = nullptr;
    if (const auto id = hostWholeNumber(answer.item, 0, 0xFFFFFFFF)) chosen = findById(items, static_cast<Adesk::UInt32>(*id));
    if (!chosen) {
        const std::wstring text = itemText(answer.item);
        for (const auto& item : items) {
            if (item.text == text && (!chosen || (!chosen->enabled && item.enabled))) chosen = &item;
        }
    }
    if (!chosen || !chosen->enabled) {
        refusePopupMenuChoice(answer, chosen ? &chosen->text : nullptr);
        return 0;
    }
    return runChoice(chosen, answer.item);
}

Adesk::UInt32 hostRightClickItem(Adesk::UInt32 commandId, const AcDbObjectIdArray& selected) {
    const std::vector<ContextMenuItem> items = hostBuildContextMenu(selected);
    return runChoice(findById(items, commandId), std::to_wstring(commandId));
}
