// Module start and end of the annotation module.
#include "annocore/frame/annocore_module.h"

#include "annocore/commands/double_click_extensions.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/erase_upkeep_batch.h"
#include "annocore/entity/index_catch_up.h"
#include "annocore/frame/annocore_resources.h"
#include "annocore/legacy/module_classes.h"
#include "rx/rx_class.h"
#include "annocore/frame/command_start_reactor.h"
#include "annocore/frame/default_context_menu.h"
#include "ed/context_menu.h"
#include "mfc/resource_handle.h"

// The state is built on the first call and every later call returns the same object.
AnnotationModuleState& AnnotationModule() {
    static AnnotationModuleState state;
    return state;
}

// Expects no reactor yet: the pointer is overwritten without deleting an old one, so a second
// start needs ShutdownAnnotationModule first.
void InitAnnotationModule() {
    AnnotationModuleState& state = AnnotationModule();
    RegisterAnnotationModuleClasses();
    RegisterAnnocoreMenus();
    AttachDoubleClickExtensions();
    state.reactor = new CEditorReactor(true);
    state.reactor->LoadCommandStartSettings();
    AttachIndexCatchUp();
    AttachEraseUpkeepBatch();
}

void ShutdownAnnotationModule() {
    AnnotationModuleState& state = AnnotationModule();
    DetachDoubleClickExtensions();
    DetachEraseUpkeepBatch();
    DetachIndexCatchUp();
    // Deleting a null pointer does nothing, so this also works with no reactor. Clearing the
    // pointer keeps the shared state from naming a deleted object.
    delete state.reactor;
    state.reactor = nullptr;
    UnregisterAnnotationModuleClasses();
}

void RemoveDefaultContextMenu() {
    AnnotationModuleState& state = AnnotationModule();
    if (state.defaultMenu == nullptr) return;
    CAcModuleResourceOverride resources(AnnocoreResourceModule());
    // The host lets go of the menu before it is deleted, so it never holds a dangling pointer.
    // With the pointer then nulled, a second call returns early.
    acedRemoveDefaultContextMenu(state.defaultMenu);
    delete state.defaultMenu;
    state.defaultMenu = nullptr;
}
