// Classes of the run-time class tests: a small hierarchy declared as a module declares
// its classes. Each test file that includes this header gets its own copy of the code,
// as each module that compiles a class's source does.
#pragma once

#include "rx/rx_class.h"
#include "rx/rx_dictionary.h"

namespace {

class RxTestShape : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(RxTestShape);
    int size = 0;
    Acad::ErrorStatus copyFrom(const AcRxObject* other) override {
        const RxTestShape* src = RxTestShape::cast(other);
        if (!src) return Acad::eNotThatKindOfClass;
        size = src->size;
        return Acad::eOk;
    }
};

class RxTestBalloon : public RxTestShape {
public:
    ACRX_DECLARE_MEMBERS(RxTestBalloon);
    int number = 0;
    Acad::ErrorStatus copyFrom(const AcRxObject* other) override {
        const RxTestBalloon* src = RxTestBalloon::cast(other);
        if (!src) return Acad::eNotThatKindOfClass;
        number = src->number;
        return RxTestShape::copyFrom(other);
    }
};

class RxTestProtocol : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(RxTestProtocol);
    explicit RxTestProtocol(int tag = 0) : tag(tag) {}
    int tag;
};

ACRX_DXF_DEFINE_MEMBERS(RxTestShape, AcRxObject, 31, 8, 129, ZrvTestShape, _T("Drafting zrv TestShape"))
ACRX_DXF_DEFINE_MEMBERS(RxTestBalloon, RxTestShape, 31, 8, 3071, zrvTestBalloon, RxTestBalloon)
ACRX_NO_CONS_DEFINE_MEMBERS(RxTestProtocol, AcRxObject)

// Unregisters the test classes and empties this copy's descriptor caches, so each test
// starts from unregistered classes.
inline void resetTestClasses() {
    for (const ACHAR* name : {L"RxTestShape", L"RxTestBalloon", L"RxTestProtocol"}) {
        if (AcRxClass* cls = acrxFindClass(name)) deleteAcRxClass(cls);
    }
    RxTestShape::gpDesc = nullptr;
    RxTestBalloon::gpDesc = nullptr;
    RxTestProtocol::gpDesc = nullptr;
}

}  // namespace
