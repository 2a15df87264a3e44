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
    ++m_changes;
    return previous;
}

AcRxObject* AcRxDictionary::remove(const ACHAR* key) {
    if (!key) return nullptr;
    auto it = m_entries.find(normalKey(key));
    if (it == m_entries.end()) return nullptr;
    AcRxObject* removed = it->second.second;
    m_entries.erase(it);
    ++m_changes;
    return removed;
}

AcRxDictionaryIterator* AcRxDictionary::newIterator() const { return new AcRxDictionaryIterator(*this); }

// The iterator keeps the key of its entry and finds the next one from it, so entries may
// be removed while it runs.
AcRxDictionaryIterator::AcRxDictionaryIterator(const AcRxDictionary& dict) : m_dict(dict) { moveAfter(nullptr); }

void AcRxDictionaryIterator::moveAfter(const std::wstring* from) {
    const auto& entries = m_dict.m_entries;
    auto it = from ? entries.upper_bound(*from) : entries.begin();
    while (it != entries.end() && !it->second.second) ++it;
    m_done = it == entries.end();
    if (m_done) return;
    m_normalKey = it->first;
    m_key = it->second.first;
}

bool AcRxDictionaryIterator::done() const { return m_done; }

bool AcRxDictionaryIterator::next() {
    if (m_done) return false;
    const std::wstring from = m_normalKey;
    moveAfter(&from);
    return !m_done;
}

const ACHAR* AcRxDictionaryIterator::key() const { return m_done ? nullptr : m_key.c_str(); }

AcRxObject* AcRxDictionaryIterator::object() const {
    if (m_done) return nullptr;
    auto it = m_dict.m_entries.find(m_normalKey);
    return it == m_dict.m_entries.end() ? nullptr : it->second.second;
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
