// The root run-time object: type queries, cloning and protocol-extension look-up.
#include "rx/rx_object.h"

#include "rx/rx_class.h"
#include "rx/rx_dictionary.h"

// Type tests, cloning and extension look-up all start from the virtual isA(), so code written here
// works on an object's real class. The root's own descriptor is found by name and kept in gpDesc.
// clone() creates an empty object through the class and has the virtual copyFrom() fill it.
AcRxClass* AcRxObject::gpDesc = nullptr;

AcRxObject::~AcRxObject() = default;

AcRxClass* AcRxObject::desc() {
    // Only a found class sticks: a call made before registration leaves null here, and the next
    // call looks again.
    if (gpDesc) return gpDesc;
    return gpDesc = acrxFindClass(ACRX_T("AcRxObject"));
}

void AcRxObject::rxInit() {
    acrxInitClass(gpDesc, ACRX_T("AcRxObject"), ACRX_T(""), 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
}

AcRxClass* AcRxObject::isA() const { return AcRxObject::desc(); }

bool AcRxObject::isKindOf(const AcRxClass* aClass) const {
    if (!aClass) return false;
    const AcRxClass* mine = isA();
    return mine && mine->isDerivedFrom(aClass);
}

AcRxObject* AcRxObject::clone() const {
    AcRxClass* cls = isA();
    AcRxObject* copy = cls ? cls->create() : nullptr;
    if (!copy) return nullptr;
    if (copy->copyFrom(this) != Acad::eOk) {
        delete copy;
        return nullptr;
    }
    return copy;
}

Acad::ErrorStatus AcRxObject::copyFrom(const AcRxObject* other) {
    if (!other) return Acad::eNullObjectPointer;
    // The source may be of a derived class, but not of a parent class.
    if (!other->isKindOf(isA())) return Acad::eNotThatKindOfClass;
    return Acad::eOk;
}

bool AcRxObject::isEqualTo(const AcRxObject* other) const { return other == this; }

AcRx::Ordering AcRxObject::comparedTo(const AcRxObject* other) const {
    return other == this ? AcRx::kEqual : AcRx::kNotOrderable;
}

AcRxObject* AcRxObject::queryX(const AcRxClass* protocolClass) const { return subQueryX(protocolClass); }

AcRxObject* AcRxObject::x(const AcRxClass* protocolClass) const { return queryX(protocolClass); }

AcRxObject* AcRxObject::subQueryX(const AcRxClass* protocolClass) const {
    if (!protocolClass) return nullptr;
    // The object itself is preferred to an extension registered on its class.
    if (isKindOf(protocolClass)) return const_cast<AcRxObject*>(this);
    const AcRxClass* cls = isA();
    return cls ? cls->queryX(protocolClass) : nullptr;
}
