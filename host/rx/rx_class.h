// Class descriptors (AcRxClass): name, DXF and application names, proxy flags, the
// parent, the pseudo-constructor and the protocol extensions added to the class.
// Registration (newAcRxClass) puts the descriptor in the class dictionary by name.
#pragma once

#include <map>
#include <string>

#include "rx/rx_object.h"

class HOST_API AcRxClass : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcRxClass);

    AcRxClass(const std::wstring& name, const std::wstring& parentName, int dwgVersion, int maintenanceVersion,
              int proxyFlags, AcRxPseudoConstructor pseudoConstructor, const std::wstring& dxfName,
              const std::wstring& appName, AppNameChangeFuncPtr appNameCallback);
    ~AcRxClass() override;

    const ACHAR* name() const { return m_name.c_str(); }
    const ACHAR* dxfName() const { return m_dxfName.c_str(); }
    const ACHAR* appName() const { return m_appName.c_str(); }
    int proxyFlags() const { return m_proxyFlags; }
    int dwgVersion(int& maintenanceVersion) const {
        maintenanceVersion = m_maintenanceVersion;
        return m_dwgVersion;
    }
    AppNameChangeFuncPtr appNameCallbackPtr() const { return m_appNameCallback; }
    const ACHAR* parentName() const { return m_parentName.c_str(); }

    // The parent class, found by name in the class dictionary when first asked (so a
    // class may be registered before its parent).
    AcRxClass* myParent() const;
    // True for this class itself and for every class it derives from.
    bool isDerivedFrom(const AcRxClass* other) const;

    // A new object of the class, or null when the class has no pseudo-constructor.
    AcRxObject* create();

    // Protocol extensions: objects that give the class's instances another protocol
    // (protocolClass). The class does not own them. addX returns the extension it
    // replaces, delX the one it removes; getX looks at this class only, queryX also at
    // the parents.
    AcRxObject* addX(AcRxClass* protocolClass, AcRxObject* extension);
    AcRxObject* getX(const AcRxClass* protocolClass) const;
    AcRxObject* delX(AcRxClass* protocolClass);
    AcRxObject* queryX(const AcRxClass* protocolClass) const;

    // Host side: resolves the parent by name now (acrxBuildClassHierarchy); forgets it
    // when the parent class is deleted.
    void resolveParent() const;
    void forgetParent(const AcRxClass* parent) const;

private:
    std::wstring m_name;
    std::wstring m_parentName;
    std::wstring m_dxfName;
    std::wstring m_appName;
    int m_dwgVersion;
    int m_maintenanceVersion;
    int m_proxyFlags;
    AcRxPseudoConstructor m_pseudoConstructor;
    AppNameChangeFuncPtr m_appNameCallback;
    mutable AcRxClass* m_parent = nullptr;
    std::map<const AcRxClass*, AcRxObject*> m_extensions;
};

// Registers a class: a new descriptor under className in the class dictionary. When the
// name is registered already, that descriptor is returned and nothing changes.
HOST_API AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int dwgVersion,
                                 int maintenanceVersion, int proxyFlags = 0,
                                 AcRxPseudoConstructor pseudoConstructor = nullptr,
                                 const ACHAR* dxfName = nullptr, const ACHAR* appName = nullptr,
                                 AppNameChangeFuncPtr appNameCallback = nullptr);
HOST_API AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int proxyFlags,
                                 AcRxPseudoConstructor pseudoConstructor, const ACHAR* dxfName = nullptr,
                                 const ACHAR* appName = nullptr);

// Removes the class from the class dictionary (when registered under its name). The
// descriptor itself stays allocated, so that descriptors cached by modules never dangle;
// they simply no longer match newly registered classes.
HOST_API void deleteAcRxClass(AcRxClass* classObj);

// Links every registered class to its parent.
HOST_API void acrxBuildClassHierarchy();
