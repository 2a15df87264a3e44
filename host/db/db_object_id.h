// AcDbObjectId: the session-long name of an object of an open database. An id points at
// the database's entry for the object (AcDbStub), which lives as long as the database,
// so an id stays valid while the object itself is erased, restored or paged. The pointer
// kinds (hard/soft, owner/pointer) only tell filers how the reference is to be cloned
// and saved; they compare equal to the plain id.
#pragma once

#include <cstddef>
#include <functional>

#include "base/platform_types.h"
#include "db/db_handle.h"

class AcDbStub;
class AcDbDatabase;
class AcRxClass;

class HOST_API AcDbObjectId {
public:
    AcDbObjectId() = default;
    explicit AcDbObjectId(AcDbStub* stub) : m_stub(stub) {}

    static const AcDbObjectId kNull;

    bool isNull() const { return m_stub == nullptr; }
    void setNull() { m_stub = nullptr; }
    // True when the id names an entry of a database that is still open.
    bool isValid() const;
    bool isErased() const;
    bool isEffectivelyErased() const { return isErased(); }
    AcDbDatabase* database() const;
    AcDbDatabase* originalDatabase() const { return database(); }
    AcDbHandle handle() const;
    AcRxClass* objectClass() const;
    // True when the object is in memory (the stand-in keeps every object in memory).
    bool isResident() const;

    AcDbStub* stub() const { return m_stub; }
    AcDbObjectId& operator=(AcDbStub* stub) { m_stub = stub; return *this; }

    bool operator==(const AcDbObjectId& o) const { return m_stub == o.m_stub; }
    bool operator!=(const AcDbObjectId& o) const { return m_stub != o.m_stub; }
    bool operator<(const AcDbObjectId& o) const;
    bool operator>(const AcDbObjectId& o) const { return o < *this; }
    bool operator<=(const AcDbObjectId& o) const { return !(o < *this); }
    bool operator>=(const AcDbObjectId& o) const { return !(*this < o); }
    explicit operator bool() const { return m_stub != nullptr; }

    // The id as the 64-bit word the C interface puts in an entity name.
    int64_t asOldId() const { return reinterpret_cast<int64_t>(m_stub); }
    AcDbObjectId& setFromOldId(int64_t oldId);

protected:
    AcDbStub* m_stub = nullptr;
};

// Reference kinds, used by filers to decide what is cloned and translated.
class HOST_API AcDbHardOwnershipId : public AcDbObjectId {
public:
    AcDbHardOwnershipId() = default;
    AcDbHardOwnershipId(const AcDbObjectId& id) : AcDbObjectId(id) {}
};
class HOST_API AcDbSoftOwnershipId : public AcDbObjectId {
public:
    AcDbSoftOwnershipId() = default;
    AcDbSoftOwnershipId(const AcDbObjectId& id) : AcDbObjectId(id) {}
};
class HOST_API AcDbHardPointerId : public AcDbObjectId {
public:
    AcDbHardPointerId() = default;
    AcDbHardPointerId(const AcDbObjectId& id) : AcDbObjectId(id) {}
};
class HOST_API AcDbSoftPointerId : public AcDbObjectId {
public:
    AcDbSoftPointerId() = default;
    AcDbSoftPointerId(const AcDbObjectId& id) : AcDbObjectId(id) {}
};

template <>
struct std::hash<AcDbObjectId> {
    size_t operator()(const AcDbObjectId& id) const noexcept { return std::hash<const void*>()(id.stub()); }
};
