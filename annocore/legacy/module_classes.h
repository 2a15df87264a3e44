// The entity classes the annotation module registers: the current annotation entity and
// the older classes kept for drawings of earlier releases. Start-up registers them in
// this order (the order the earlier releases used, which later classes keep):
//   CZRVDimEntity, AcDbCucaoV2, AcDbCucao, AcDbHanJie, AcDbHanJieV2, AcDbHanJieV3,
//   AcDbJiZhun, AcDbJiZhunV2, AcDbXingWei, AcDbXingWeiV2, AcDbDoRev, AcDbMXBLine,
//   AcDbDoRevV2, AcDbMXBLineV2
// then builds the class hierarchy once and registers a service named after each class;
// unload removes those services and deletes the classes in the same order. A class
// joins by its row in module_classes.cpp, at its place in that order.
#pragma once

#include <span>

#include "base/platform_types.h"

class AcRxClass;

struct ModuleClass {
    const ACHAR* name;
    void (*rxInit)();
    AcRxClass** descriptorCache;  // the class's gpDesc, cleared when the class is deleted
};

// The module's classes in start-up order.
std::span<const ModuleClass> AnnotationModuleClasses();

// Registers the classes, builds the hierarchy and registers their services.
void RegisterAnnotationModuleClasses();
// Removes the services of the classes and deletes the classes.
void UnregisterAnnotationModuleClasses();
