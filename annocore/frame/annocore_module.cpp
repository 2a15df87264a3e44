// Module start and end of the annotation module.
#include "annocore/frame/annocore_module.h"

#include "annocore/frame/dblclick_setting.h"

AnnotationModuleState& AnnotationModule() {
    static AnnotationModuleState state;
    return state;
}

void InitAnnotationModule() {
    AnnotationModuleState& state = AnnotationModule();
    state.hostClassDoubleClickInstalled = GetDblClickEnable() == 1;
}

void ShutdownAnnotationModule() {
    AnnotationModuleState& state = AnnotationModule();
    state.hostClassDoubleClickInstalled = false;
}

void RemoveDefaultContextMenu() {}
