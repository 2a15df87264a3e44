// Registration and removal of the annotation module's entity classes (see module_classes.h).
#include "annocore/legacy/module_classes.h"

#include "annocore/entity/dim_entity.h"
#include "annocore/legacy/cu_cao.h"
#include "annocore/legacy/cu_cao_v2.h"
#include "annocore/legacy/do_rev.h"
#include "annocore/legacy/do_rev_v2.h"
#include "annocore/legacy/han_jie.h"
#include "annocore/legacy/han_jie_v2.h"
#include "annocore/legacy/han_jie_v3.h"
#include "annocore/legacy/ji_zhun.h"
#include "annocore/legacy/ji_zhun_v2.h"
#include "annocore/legacy/mxb_line.h"
#include "annocore/legacy/mxb_line_v2.h"
#include "annocore/legacy/xing_wei.h"
#include "annocore/legacy/xing_wei_v2.h"
#include "gi/display_update.h"
#include "gi/entity_draw_kinds.h"
#include "rx/rx_class.h"
#include "rx/rx_dictionary.h"

namespace {
// One table drives both registration and removal, and each loop walks it from front to back, so
// the order of the rows is the order of every step. Registration initialises all the classes,
// builds the hierarchy once, and then adds the services and the two display hooks of
// CZRVDimEntity, which need its descriptor. Removal runs the other way round: hooks first, while
// that descriptor still exists, then services, then classes.
const ModuleClass kModuleClasses[] = {
    {L"CZRVDimEntity", &CZRVDimEntity::rxInit, &CZRVDimEntity::gpDesc},
    {L"AcDbCucaoV2", &AcDbCucaoV2::rxInit, &AcDbCucaoV2::gpDesc},
    {L"AcDbCucao", &AcDbCucao::rxInit, &AcDbCucao::gpDesc},
    {L"AcDbHanJie", &AcDbHanJie::rxInit, &AcDbHanJie::gpDesc},
    {L"AcDbHanJieV2", &AcDbHanJieV2::rxInit, &AcDbHanJieV2::gpDesc},
    {L"AcDbHanJieV3", &AcDbHanJieV3::rxInit, &AcDbHanJieV3::gpDesc},
    {L"AcDbJiZhun", &AcDbJiZhun::rxInit, &AcDbJiZhun::gpDesc},
    {L"AcDbJiZhunV2", &AcDbJiZhunV2::rxInit, &AcDbJiZhunV2::gpDesc},
    {L"AcDbXingWei", &AcDbXingWei::rxInit, &AcDbXingWei::gpDesc},
    {L"AcDbXingWeiV2", &AcDbXingWeiV2::rxInit, &AcDbXingWeiV2::gpDesc},
    {L"AcDbDoRev", &AcDbDoRev::rxInit, &AcDbDoRev::gpDesc},
    {L"AcDbMXBLine", &AcDbMXBLine::rxInit, &AcDbMXBLine::gpDesc},
    {L"AcDbDoRevV2", &AcDbDoRevV2::rxInit, &AcDbDoRevV2::gpDesc},
    {L"AcDbMXBLineV2", &AcDbMXBLineV2::rxInit, &AcDbMXBLineV2::gpDesc},
};
}  // namespace

std::span<const ModuleClass> AnnotationModuleClasses() { return kModuleClasses; }

void RegisterAnnotationModuleClasses() {
    for (const ModuleClass& c : kModuleClasses) c.rxInit();
    // Needs all the classes initialised, since it links each new class to its parent.
    acrxBuildClassHierarchy();
    // A name that already has a service is skipped, so it does not get a second one.
    for (const ModuleClass& c : kModuleClasses)
        if (!acrxServiceIsRegistered(c.name)) acrxRegisterService(c.name);
    // An annotation's display draw refills its working block from its list, which a change
    // of it starts from (none is owed while the block is the refill's); nothing filed or
    // read from it depends on that draw.
    gi::drawWhenNeeded(CZRVDimEntity::desc(), true, &AnnotationDisplayDrawChangesNothing);
    gi::extentsWithoutDrawing(CZRVDimEntity::desc(), &AnnotationExtentsWithoutDrawing);
}

void UnregisterAnnotationModuleClasses() {
    gi::drawWhenNeeded(CZRVDimEntity::desc(), false);
    gi::extentsWithoutDrawing(CZRVDimEntity::desc(), nullptr);
    // The dictionary gives up the service object it removes, and it is deleted here. Services go
    // in a loop of their own, so no class is deleted while a later row's service remains.
    for (const ModuleClass& c : kModuleClasses) delete acrxServiceDictionary->remove(c.name);
    for (const ModuleClass& c : kModuleClasses) {
        deleteAcRxClass(*c.descriptorCache);
        *c.descriptorCache = nullptr;
    }
}
