// A second compiled copy of the test classes, standing for another module that carries
// the same class code but never registers it: it finds the class by name.
#include "rx/rx_test_classes.h"

AcRxClass* otherModuleShapeDesc() { return RxTestShape::desc(); }
AcRxObject* otherModuleCastToShape(AcRxObject* obj) { return RxTestShape::cast(obj); }
void otherModuleRxInitShape() { RxTestShape::rxInit(); }
void otherModuleResetClasses() { resetTestClasses(); }

// The other classes of the shared header are compiled here too but not used.
[[maybe_unused]] static const void* const unusedCopies[] = {
    reinterpret_cast<const void*>(static_cast<void (*)()>(&RxTestBalloon::rxInit)),
    reinterpret_cast<const void*>(static_cast<void (*)()>(&RxTestProtocol::rxInit)),
    reinterpret_cast<const void*>(&RxTestProtocol::pseudoConstructor)};

