// Dictionaries of named run-time objects and the system registry: the root dictionary
// (acrxSysRegistry) with its entries "ClassDictionary" (every registered class by name),
// "ServiceDictionary" (named services) and "DynamicLinker"; services.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "rx/rx_object.h"

#define ACRX_CLASS_DICTIONARY ACRX_T("ClassDictionary")
#define ACRX_SERVICE_DICTIONARY ACRX_T("ServiceDictionary")
#define ACRX_DYNAMIC_LINKER ACRX_T("DynamicLinker")

class AcRxDictionaryIterator;

class HOST_API AcRxDictionary : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcRxDictionary);

    explicit AcRxDictionary(bool ignoreCase = false) : m_ignoreCase(ignoreCase) {}
    ~AcRxDictionary() override;

    // The entry of key, or null.
    AcRxObject* at(const ACHAR* key) const;
    // Puts obj under key; returns the object it replaces (the caller owns it), or null.
    AcRxObject* atPut(const ACHAR* key, AcRxObject* obj);
    // Takes the entry out; returns it (the caller owns it), or null.
    AcRxObject* remove(const ACHAR* key);
    bool has(const ACHAR* key) const { return at(key) != nullptr; }
    int numEntries() const { return static_cast<int>(m_entries.size()); }
    bool isCaseSensitive() const { return !m_ignoreCase; }
    // Entries in key order; delete the iterator when done.
    AcRxDictionaryIterator* newIterator() const;
    // Counts the changes of the entries, so that an index built over them can tell it is
    // out of date.
    uint64_t hostChangeCount() const { return m_changes; }

private:
    friend class AcRxDictionaryIterator;
    std::wstring normalKey(const ACHAR* key) const;
    bool m_ignoreCase;
    // normalised key -> (key as given, object)
    std::map<std::wstring, std::pair<std::wstring, AcRxObject*>> m_entries;
    uint64_t m_changes = 0;
};

class HOST_API AcRxDictionaryIterator {
public:
    explicit AcRxDictionaryIterator(const AcRxDictionary& dict);
    bool done() const;
    bool next();
    const ACHAR* key() const;
    AcRxObject* object() const;

private:
    // Moves to the first entry after the normalised key (the first entry when `from` is
    // null): entries may be added or removed while the iterator runs.
    void moveAfter(const std::wstring* from);

    const AcRxDictionary& m_dict;
    bool m_done = true;
    std::wstring m_normalKey;  // of the current entry
    std::wstring m_key;        // as given
};

// A named service; modules register one per name to tell others they are present.
class HOST_API AcRxService : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcRxService);
    AcRxService() = default;
    explicit AcRxService(const std::wstring& name) : m_name(name) {}
    const ACHAR* name() const { return m_name.c_str(); }

private:
    std::wstring m_name;
};

HOST_API AcRxDictionary* acrxSysRegistry();
HOST_API AcRxDictionary* acrxClassDictionaryPtr();
HOST_API AcRxDictionary* acrxServiceDictionaryPtr();
#define acrxClassDictionary acrxClassDictionaryPtr()
#define acrxServiceDictionary acrxServiceDictionaryPtr()

// Registers a service of that name unless one is registered; returns the service.
HOST_API AcRxObject* acrxRegisterService(const ACHAR* serviceName);
HOST_API bool acrxServiceIsRegistered(const ACHAR* serviceName);

// Stops the host program with a fatal message (printf-like, %s takes a wide text).
[[noreturn]] HOST_API void acrx_abort(const ACHAR* format, ...);
