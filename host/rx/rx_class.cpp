// Class descriptors, class registration and removal, the class hierarchy and protocol
// extensions.
#include "rx/rx_class.h"

#include <memory>
#include <vector>

#include "rx/rx_dictionary.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcRxClass, AcRxObject)

namespace {
std::wstring textOrEmpty(const ACHAR* text) { return text ? std::wstring(text) : std::wstring(); }

// Descriptors removed from the dictionary; kept alive because modules cache them. The list
// itself is never destroyed, so the descriptors stay reachable until the process ends.
std::vector<AcRxClass*>& deletedClasses() {
    static auto* classes = new std::vector<AcRxClass*>;
    return *classes;
}
}  // namespace

AcRxClass::AcRxClass(const std::wstring& name, const std::wstring& parentName, int dwgVersion,
                     int maintenanceVersion, int proxyFlags, AcRxPseudoConstructor pseudoConstructor,
                     const std::wstring& dxfName, const std::wstring& appName, AppNameChangeFuncPtr appNameCallback)
    : m_name(name),
      m_parentName(parentName),
      m_dxfName(dxfName),
      m_appName(appName),
      m_dwgVersion(dwgVersion),
      m_maintenanceVersion(maintenanceVersion),
      m_proxyFlags(proxyFlags),
      m_pseudoConstructor(pseudoConstructor),
      m_appNameCallback(appNameCallback) {}

AcRxClass::~AcRxClass() = default;

AcRxClass* AcRxClass::myParent() const {
    if (!m_parent) resolveParent();
    return m_parent;
}

// Writes only a changed parent: classes whose parent stays unknown (the root) are asked
// again and again, from several threads at once while a save writes on worker threads.
void AcRxClass::resolveParent() const {
    AcRxClass* parent =
        m_parentName.empty() || m_parentName == m_name ? nullptr : acrxFindClass(m_parentName.c_str());
    if (parent != m_parent) m_parent = parent;
}

void AcRxClass::forgetParent(const AcRxClass* parent) const {
    if (m_parent == parent) m_parent = nullptr;
}

bool AcRxClass::isDerivedFrom(const AcRxClass* other) const {
    if (!other) return false;
    // The depth bound guards against a cycle made by a parent name registered later.
    int depth = 0;
    for (const AcRxClass* c = this; c && depth < 256; c = c->myParent(), ++depth) {
        if (c == other) return true;
    }
    return false;
}

AcRxObject* AcRxClass::create() { return m_pseudoConstructor ? m_pseudoConstructor() : nullptr; }

AcRxObject* AcRxClass::addX(AcRxClass* protocolClass, AcRxObject* extension) {
    if (!protocolClass) return nullptr;
    AcRxObject* previous = getX(protocolClass);
    if (extension) {
        m_extensions[protocolClass] = extension;
    } else {
        m_extensions.erase(protocolClass);
    }
    return previous;
}

AcRxObject* AcRxClass::getX(const AcRxClass* protocolClass) const {
    auto it = m_extensions.find(protocolClass);
    return it == m_extensions.end() ? nullptr : it->second;
}

AcRxObject* AcRxClass::delX(AcRxClass* protocolClass) {
    auto it = m_extensions.find(protocolClass);
    if (it == m_extensions.end()) return nullptr;
    AcRxObject* removed = it->second;
    m_extensions.erase(it);
    return removed;
}

AcRxObject* AcRxClass::queryX(const AcRxClass* protocolClass) const {
    if (!protocolClass) return nullptr;
    int depth = 0;
    for (const AcRxClass* c = this; c && depth < 256; c = c->myParent(), ++depth) {
        if (AcRxObject* ext = c->getX(protocolClass)) return ext;
    }
    return nullptr;
}

AcRxClass* acrxFindClass(const ACHAR* className) {
    if (!className || !*className) return nullptr;
    // The class dictionary holds class descriptors only (a checked cast would need the
    // descriptor of AcRxClass, found through this very function).
    return static_cast<AcRxClass*>(acrxClassDictionary->at(className));
}

AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int dwgVersion,
                        int maintenanceVersion, int proxyFlags, AcRxPseudoConstructor pseudoConstructor,
                        const ACHAR* dxfName, const ACHAR* appName, AppNameChangeFuncPtr appNameCallback) {
    if (!className || !*className) return nullptr;
    AcRxDictionary* classes = acrxClassDictionary;
    if (auto* existing = static_cast<AcRxClass*>(classes->at(className))) return existing;
    auto* cls = new AcRxClass(className, textOrEmpty(parentClassName), dwgVersion, maintenanceVersion, proxyFlags,
                              pseudoConstructor, textOrEmpty(dxfName), textOrEmpty(appName), appNameCallback);
    classes->atPut(className, cls);
    return cls;
}

AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int proxyFlags,
                        AcRxPseudoConstructor pseudoConstructor, const ACHAR* dxfName, const ACHAR* appName) {
    return newAcRxClass(className, parentClassName, 0, 0, proxyFlags, pseudoConstructor, dxfName, appName, nullptr);
}

void deleteAcRxClass(AcRxClass* classObj) {
    if (!classObj) return;
    AcRxDictionary* classes = acrxClassDictionary;
    if (classes->at(classObj->name()) == classObj) classes->remove(classObj->name());
    std::unique_ptr<AcRxDictionaryIterator> it(classes->newIterator());
    for (; !it->done(); it->next()) {
        if (auto* cls = static_cast<AcRxClass*>(it->object())) cls->forgetParent(classObj);
    }
    deletedClasses().push_back(classObj);
}

void acrxBuildClassHierarchy() {
    std::unique_ptr<AcRxDictionaryIterator> it(acrxClassDictionary->newIterator());
    for (; !it->done(); it->next()) {
        if (auto* cls = static_cast<AcRxClass*>(it->object())) cls->resolveParent();
    }
}

AcRxClass* acrxInitClass(AcRxClass*& cache, const ACHAR* className, const ACHAR* parentClassName, int dwgVersion,
                         int maintenanceVersion, int proxyFlags, AcRxPseudoConstructor pseudoConstructor,
                         const ACHAR* dxfName, const ACHAR* appName, AppNameChangeFuncPtr callback) {
    if (cache) {
        AcRxObject* registered = acrxClassDictionary->at(className);
        if (registered == cache) return cache;
        if (registered) acrx_abort(ACRX_T("Class mismatch"));
    }
    cache = newAcRxClass(className, parentClassName, dwgVersion, maintenanceVersion, proxyFlags, pseudoConstructor,
                         dxfName, appName, callback);
    return cache;
}
