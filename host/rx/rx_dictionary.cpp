// Named-object dictionaries, the system registry with its class and service
// dictionaries, and the start-up registration of the host's own classes.
#include "rx/rx_dictionary.h"

#include <cwctype>
#include <vector>

#include "rx/rx_class.h"
#include "win/case_fold.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcRxDictionary, AcRxObject)
ACRX_CONS_DEFINE_MEMBERS(AcRxService, AcRxObject, 0)

AcRxDictionary::~AcRxDictionary() = default;

std::wstring AcRxDictionary::normalKey(const ACHAR* key) const {
    const std::wstring k = key ? key : L"";
    return m_ignoreCase ? winUpperCase(k) : k;
}

AcRxObject* AcRxDictionary::at(const ACHAR* key) const {
    if (!key) return nullptr;
    auto it = m_entries.find(normalKey(key));
    return it == m_entries.end() ? nullptr : it->second.second;
}

AcRxObject* AcRxDictionary::atPut(const ACHAR* key, AcRxObject* obj) {
    if (!key) return nullptr;
    AcRxObject* previous = at(key);
    if (obj) {
        m_entries[normalKey(key)] = {key, obj};
    } else {
        m_entries.erase(normalKey(key));
    }
    return previous;
}

AcRxObject* AcRxDictionary::remove(const ACHAR* key) {
    if (!key) return nullptr;
    auto it = m_entries.find(normalKey(key));
    if (it == m_entries.end()) return nullptr;
    AcRxObject* removed = it->second.second;
    m_entries.erase(it);
    return removed;
}

AcRxDictionaryIterator* AcRxDictionary::newIterator() const { return new AcRxDictionaryIterator(*this); }

// The iterator walks a snapshot of the keys, so entries may be removed while it runs.
AcRxDictionaryIterator::AcRxDictionaryIterator(const AcRxDictionary& dict) : m_dict(dict) {
    for (const auto& [normal, entry] : dict.m_entries) m_keys.emplace(normal, entry.first);
    m_it = m_keys.begin();
    while (m_it != m_keys.end() && !object()) ++m_it;
}

bool AcRxDictionaryIterator::done() const { return m_it == m_keys.end(); }

bool AcRxDictionaryIterator::next() {
    if (m_it == m_keys.end()) return false;
    ++m_it;
    while (m_it != m_keys.end() && !object()) ++m_it;
    return m_it != m_keys.end();
}

const ACHAR* AcRxDictionaryIterator::key() const { return done() ? nullptr : m_it->second.c_str(); }

AcRxObject* AcRxDictionaryIterator::object() const {
    if (m_it == m_keys.end()) return nullptr;
    return m_dict.at(m_it->second.c_str());
}

namespace {
struct RegistryState {
    AcRxDictionary* registry = nullptr;
    AcRxDictionary* classes = nullptr;
    AcRxDictionary* services = nullptr;
    bool started = false;
    std::vector<void (*)()> pendingBuiltIns;
};

RegistryState& registryState() {
    static RegistryState state;
    return state;
}

void runPendingBuiltIns(RegistryState& state) {
    while (!state.pendingBuiltIns.empty()) {
        auto init = state.pendingBuiltIns.front();
        state.pendingBuiltIns.erase(state.pendingBuiltIns.begin());
        init();
    }
}
}  // namespace

AcRxDictionary* acrxSysRegistry() {
    RegistryState& state = registryState();
    if (!state.registry) {
        state.registry = new AcRxDictionary();
        state.classes = new AcRxDictionary();
        state.services = new AcRxDictionary();
        state.registry->atPut(ACRX_CLASS_DICTIONARY, state.classes);
        state.registry->atPut(ACRX_SERVICE_DICTIONARY, state.services);
        AcRxObject::rxInit();
        AcRxClass::rxInit();
        AcRxDictionary::rxInit();
        AcRxService::rxInit();
        state.started = true;
        runPendingBuiltIns(state);
        acrxBuildClassHierarchy();
    }
    return state.registry;
}

AcRxDictionary* acrxClassDictionaryPtr() {
    acrxSysRegistry();
    return registryState().classes;
}

AcRxDictionary* acrxServiceDictionaryPtr() {
    acrxSysRegistry();
    return registryState().services;
}

bool acrxAddBuiltInClass(void (*rxInit)()) {
    RegistryState& state = registryState();
    if (state.started) {
        rxInit();
    } else {
        state.pendingBuiltIns.push_back(rxInit);
    }
    return true;
}

AcRxObject* acrxRegisterService(const ACHAR* serviceName) {
    if (!serviceName || !*serviceName) return nullptr;
    AcRxDictionary* services = acrxServiceDictionary;
    if (AcRxObject* existing = services->at(serviceName)) return existing;
    auto* service = new AcRxService(serviceName);
    services->atPut(serviceName, service);
    return service;
}

bool acrxServiceIsRegistered(const ACHAR* serviceName) {
    return serviceName && acrxServiceDictionary->at(serviceName) != nullptr;
}
