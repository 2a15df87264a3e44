// Object ids and database entries; the registry of live entries.
#include "db/db_object_id.h"

#include "db/db_object.h"
#include "db/db_stub.h"
#include "db/live_entry_chunks.h"

bool AcDbStub::isLive(const AcDbStub* stub) { return isLiveEntry(stub); }

bool AcDbStub::anyResidentObject(const std::function<bool(const AcDbObject*)>& visit) {
    return anyLiveEntry([&](const AcDbStub& stub) { return stub.object() && visit(stub.object()); });
}

const AcDbObjectId AcDbObjectId::kNull;

bool AcDbObjectId::isValid() const { return AcDbStub::isLive(m_stub); }

bool AcDbObjectId::isErased() const { return isValid() && m_stub->isErased(); }

AcDbDatabase* AcDbObjectId::database() const { return isValid() ? m_stub->database() : nullptr; }

AcDbHandle AcDbObjectId::handle() const { return isValid() ? m_stub->handle() : AcDbHandle(); }

AcRxClass* AcDbObjectId::objectClass() const {
    return isValid() && m_stub->object() ? m_stub->object()->isA() : nullptr;
}

bool AcDbObjectId::isResident() const { return isValid() && m_stub->object() != nullptr; }

bool AcDbObjectId::operator<(const AcDbObjectId& o) const {
    // Order by database, then handle, so sorted ids follow drawing order.
    if (m_stub == o.m_stub) return false;
    if (!m_stub || !o.m_stub) return m_stub == nullptr;
    AcDbDatabase* a = database();
    AcDbDatabase* b = o.database();
    if (a != b) return std::less<AcDbDatabase*>()(a, b);
    return handle() < o.handle();
}

AcDbObjectId& AcDbObjectId::setFromOldId(int64_t oldId) {
    auto* stub = reinterpret_cast<AcDbStub*>(oldId);
    m_stub = AcDbStub::isLive(stub) ? stub : nullptr;
    return *this;
}
