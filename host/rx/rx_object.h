// The root of the run-time class system: AcRxObject, and the macros with which a class
// declares and defines its class descriptor (desc, isA, cast, rxInit, pseudoConstructor).
// A class's identity is its AcRxClass object in the class dictionary, looked up by name,
// so a class whose code is compiled into several modules has one descriptor for all.
#pragma once

#include <new>

#include "base/error_status.h"
#include "base/platform_types.h"
#include "rx/app_messages.h"

class AcRxClass;
class AcRxObject;

// Called when a class's application name is asked for in an older drawing format.
using AppNameChangeFuncPtr = void (*)(const AcRxClass* classObj, ACHAR*& newAppName, int saveVer);
using AcRxPseudoConstructor = AcRxObject* (*)();

// The registered class of that name, or null.
HOST_API AcRxClass* acrxFindClass(const ACHAR* className);

// The registration step shared by every rxInit: with a class already cached, a name
// registered to the cached class does nothing, a name registered to another class stops
// the host ("Class mismatch"), a name not registered registers anew. Returns the class.
HOST_API AcRxClass* acrxInitClass(AcRxClass*& cache, const ACHAR* className, const ACHAR* parentClassName,
                                  int dwgVersion, int maintenanceVersion, int proxyFlags,
                                  AcRxPseudoConstructor pseudoConstructor, const ACHAR* dxfName,
                                  const ACHAR* appName, AppNameChangeFuncPtr callback);

// Host classes register through this at start-up of the system registry (the macro
// ACRX_HOST_CLASS_REGISTRATION puts it in the class's source file). Returns true.
HOST_API bool acrxAddBuiltInClass(void (*rxInit)());

// Members every run-time class has; put at the top of the class body. Leaves the access
// at public.
#define ACRX_DECLARE_MEMBERS(CLASS_NAME)                                                      \
public:                                                                                       \
    virtual AcRxClass* isA() const;                                                           \
    static AcRxClass* gpDesc;                                                                 \
    static AcRxClass* desc();                                                                 \
    static CLASS_NAME* cast(const AcRxObject* inPtr) {                                        \
        return (inPtr && inPtr->isKindOf(CLASS_NAME::desc())) ? (CLASS_NAME*)(inPtr) : nullptr; \
    }                                                                                         \
    static void rxInit();                                                                     \
    static AcRxClass* rxInit(AppNameChangeFuncPtr appNameChangeCallback);                     \
    static AcRxObject* pseudoConstructor();

#define ACRX_DEFINE_MEMBERS_WITH_(CLASS_NAME, PARENT_NAME, DWG_VERSION, MAINT_VERSION, PROXY_FLAGS,     \
                                  CONSTRUCTOR_BODY, CONSTRUCTOR_PTR, DXF_NAME_TEXT, APP_NAME_TEXT)        \
    AcRxClass* CLASS_NAME::gpDesc = nullptr;                                                            \
    AcRxClass* CLASS_NAME::desc() {                                                                     \
        if (gpDesc) return gpDesc;                                                                      \
        return gpDesc = acrxFindClass(ACRX_T(#CLASS_NAME));                                             \
    }                                                                                                   \
    AcRxClass* CLASS_NAME::isA() const { return CLASS_NAME::desc(); }                                   \
    AcRxObject* CLASS_NAME::pseudoConstructor() { CONSTRUCTOR_BODY }                                    \
    AcRxClass* CLASS_NAME::rxInit(AppNameChangeFuncPtr appNameChangeCallback) {                         \
        return acrxInitClass(gpDesc, ACRX_T(#CLASS_NAME), ACRX_T(#PARENT_NAME), (int)(DWG_VERSION),     \
                             (int)(MAINT_VERSION), (int)(PROXY_FLAGS), CONSTRUCTOR_PTR, DXF_NAME_TEXT,  \
                             APP_NAME_TEXT, appNameChangeCallback);                                     \
    }                                                                                                   \
    void CLASS_NAME::rxInit() { CLASS_NAME::rxInit(nullptr); }

// A class that cannot be created through its descriptor (create() gives null).
#define ACRX_NO_CONS_DEFINE_MEMBERS(CLASS_NAME, PARENT_NAME) \
    ACRX_DEFINE_MEMBERS_WITH_(CLASS_NAME, PARENT_NAME, 0, 0, 0, return nullptr;, nullptr, nullptr, nullptr)

// A class created through its descriptor with its default constructor.
#define ACRX_CONS_DEFINE_MEMBERS(CLASS_NAME, PARENT_NAME, VERSION_NUMBER)                            \
    ACRX_DEFINE_MEMBERS_WITH_(CLASS_NAME, PARENT_NAME, VERSION_NUMBER, 0, 0,                         \
                              return new (std::nothrow) CLASS_NAME();, &CLASS_NAME::pseudoConstructor, \
                              nullptr, nullptr)

// A class that drawings store: DXF name and application name are written as bare tokens
// and registered as their text, exactly as written (APP written as _T("x") registers the
// text _T("x")).
#define ACRX_DXF_DEFINE_MEMBERS(CLASS_NAME, PARENT_NAME, DWG_VERSION, MAINT_VERSION, PROXY_FLAGS, DXF_NAME, APP) \
    ACRX_DEFINE_MEMBERS_WITH_(CLASS_NAME, PARENT_NAME, DWG_VERSION, MAINT_VERSION, PROXY_FLAGS,                   \
                              return new (std::nothrow) CLASS_NAME();, &CLASS_NAME::pseudoConstructor,          \
                              ACRX_T(#DXF_NAME), ACRX_T(#APP))

// In a host source file: registers the class when the system registry starts.
#define ACRX_HOST_CLASS_REGISTRATION(CLASS_NAME) \
    static const bool CLASS_NAME##_builtInClassRegistered_ = acrxAddBuiltInClass(&CLASS_NAME::rxInit);

class HOST_API AcRxObject {
public:
    AcRxObject() = default;
    virtual ~AcRxObject();

    static AcRxClass* gpDesc;
    static AcRxClass* desc();
    static AcRxObject* cast(const AcRxObject* inPtr) { return const_cast<AcRxObject*>(inPtr); }
    static void rxInit();
    virtual AcRxClass* isA() const;

    // True when the object's class is aClass or derives from it.
    bool isKindOf(const AcRxClass* aClass) const;

    // A new object of the same class (created through the class's pseudo-constructor)
    // filled with copyFrom; null when the class cannot be created or copied.
    virtual AcRxObject* clone() const;
    // The root copies nothing; it accepts any object of the same class.
    virtual Acad::ErrorStatus copyFrom(const AcRxObject* other);
    virtual bool isEqualTo(const AcRxObject* other) const;
    virtual AcRx::Ordering comparedTo(const AcRxObject* other) const;

    // The protocol extension of protocolClass for this object: the object itself when it
    // is of that class, else the extension added to its class or the nearest parent.
    AcRxObject* queryX(const AcRxClass* protocolClass) const;
    AcRxObject* x(const AcRxClass* protocolClass) const;

protected:
    virtual AcRxObject* subQueryX(const AcRxClass* protocolClass) const;
};
