// AcDbIdMapping: the record of a deep or wblock clone: for each source id the id of its
// copy, whether it was cloned, whether the copy's owner was translated and whether it
// was one of the objects asked for (primary). Walk it with AcDbIdMappingIter: the pairs
// come in the order their keys were first assigned. Keys are found through a hash index,
// so a clone of many objects looks each one up in constant time.
#pragma once

#include <unordered_map>
#include <vector>

#include "base/error_status.h"
#include "db/db_enums.h"
#include "db/db_object_id.h"

class AcDbDatabase;

class HOST_API AcDbIdPair {
public:
    AcDbIdPair() = default;
    AcDbIdPair(AcDbObjectId key, AcDbObjectId value, bool isCloned, bool isPrimary = false, bool isOwnerXlated = true)
        : m_key(key), m_value(value), m_cloned(isCloned), m_primary(isPrimary), m_ownerXlated(isOwnerXlated) {}
    AcDbObjectId key() const { return m_key; }
    AcDbObjectId value() const { return m_value; }
    bool isCloned() const { return m_cloned; }
    bool isPrimary() const { return m_primary; }
    bool isOwnerXlated() const { return m_ownerXlated; }
    void setKey(AcDbObjectId id) { m_key = id; }
    void setValue(AcDbObjectId id) { m_value = id; }
    void setIsCloned(bool v) { m_cloned = v; }
    void setIsPrimary(bool v) { m_primary = v; }
    void setIsOwnerXlated(bool v) { m_ownerXlated = v; }

private:
    AcDbObjectId m_key;
    AcDbObjectId m_value;
    bool m_cloned = false;
    bool m_primary = false;
    bool m_ownerXlated = true;
};

class HOST_API AcDbIdMapping {
public:
    AcDbIdMapping() = default;
    // Adds or replaces the pair of the pair's key.
    Acad::ErrorStatus assign(const AcDbIdPair& pair);
    // Fills pair.value and the flags for pair.key; false when the key is not mapped.
    bool compute(AcDbIdPair& pair) const;
    bool del(AcDbObjectId key);
    AcDbDatabase* destDb() const { return m_dest; }
    Acad::ErrorStatus setDestDb(AcDbDatabase* db) { m_dest = db; return Acad::eOk; }
    AcDbDatabase* origDb() const { return m_orig; }
    Acad::ErrorStatus origDb(AcDbDatabase*& db) const { db = m_orig; return Acad::eOk; }
    void setOrigDb(AcDbDatabase* db) { m_orig = db; }
    AcDb::DeepCloneType deepCloneContext() const { return m_context; }
    void setDeepCloneContext(AcDb::DeepCloneType c) { m_context = c; }
    AcDb::DuplicateRecordCloning duplicateRecordCloning() const { return m_drc; }
    void setDuplicateRecordCloning(AcDb::DuplicateRecordCloning drc) { m_drc = drc; }

    const std::vector<AcDbIdPair>& hostPairs() const { return m_pairs; }

private:
    std::vector<AcDbIdPair> m_pairs;
    std::unordered_map<AcDbObjectId, size_t> m_indexOfKey;  // into m_pairs
    AcDbDatabase* m_dest = nullptr;
    AcDbDatabase* m_orig = nullptr;
    AcDb::DeepCloneType m_context = AcDb::kDcCopy;
    AcDb::DuplicateRecordCloning m_drc = AcDb::kDrcIgnore;
};

class HOST_API AcDbIdMappingIter {
public:
    explicit AcDbIdMappingIter(const AcDbIdMapping& mapping) : m_pairs(mapping.hostPairs()) {}
    Acad::ErrorStatus iterateOn(const AcDbIdMapping& mapping) {
        m_pairs = mapping.hostPairs();
        m_index = 0;
        return Acad::eOk;
    }
    void start() { m_index = 0; }
    bool getMap(AcDbIdPair& pair) const {
        if (done()) return false;
        pair = m_pairs[m_index];
        return true;
    }
    bool next() {
        if (!done()) ++m_index;
        return !done();
    }
    bool done() const { return m_index >= m_pairs.size(); }

private:
    std::vector<AcDbIdPair> m_pairs;
    size_t m_index = 0;
};
