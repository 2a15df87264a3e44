// Following model space and the change log (see model_space_index.h).
#include "annocore/frame/model_space_index.h"

#include <algorithm>
#include <cstddef>

bool ModelSpaceTracker::Sync(bool mayReadWhole) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* table = nullptr;
    if (!db || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return false;
    AcDbBlockTableRecord* space = nullptr;
    const Acad::ErrorStatus es = table->getAt(L"*Model_Space", space, AcDb::kForRead);
    table->close();
    if (es != Acad::eOk) return false;

    std::vector<AcDbObjectId> changed;
    const bool whole = db != m_database || space->objectId() != m_space || !db->hostChangesSince(m_position, changed);
    if (whole) {
        if (!mayReadWhole) {
            space->close();
            return false;
        }
        m_ids.clear();
        m_ordinals.clear();
        m_retry.clear();
        Resize(0);
        m_database = db;
        m_space = space->objectId();
        ++m_wholeReads;
    }
    // Model space grows at its end and undo cuts it back; whatever differs from the ids
    // the index holds is taken as new from the first difference on.
    const std::vector<AcDbObjectId>& now = space->hostEntityIds();
    const size_t common = static_cast<size_t>(
        std::mismatch(m_ids.begin(), m_ids.end(), now.begin(), now.end()).first - m_ids.begin());
    for (size_t i = common; i < m_ids.size(); ++i) m_ordinals.erase(m_ids[i]);
    m_ids.resize(common);
    m_ids.insert(m_ids.end(), now.begin() + static_cast<std::ptrdiff_t>(common), now.end());
    space->close();
    Resize(common);
    Resize(m_ids.size());
    std::erase_if(m_retry, [&](size_t ordinal) { return ordinal >= common; });

    std::vector<size_t> again;
    again.swap(m_retry);
    for (const AcDbObjectId& id : changed) {
        const size_t found = m_ordinals.find(id);
        if (found != OrdinalTable::kNone && found < common) again.push_back(found);
    }
    // Each slot once, in stored order: a few are sorted, many (a command that changed
    // thousands) are marked and taken in one pass over the slots, cheaper than their sort.
    if (again.size() * 16 < common) {
        std::sort(again.begin(), again.end());
        again.erase(std::unique(again.begin(), again.end()), again.end());
    } else {
        std::vector<bool> marked(common, false);
        for (size_t ordinal : again) marked[ordinal] = true;
        again.clear();
        for (size_t ordinal = 0; ordinal < common; ++ordinal)
            if (marked[ordinal]) again.push_back(ordinal);
    }
    // A slot told of (each has a logged change since the last Sync, its close) is read as
    // the telling says; the tellings are done with.
    for (size_t ordinal : again) {
        const uint32_t told = ordinal < m_toldAt.size() ? m_toldAt[ordinal] : 0;
        if (told && !whole) RereadTold(ordinal, m_told[told - 1].second);
        else Reread(ordinal);
    }
    for (const auto& [ordinal, told] : m_told)
        if (ordinal < m_toldAt.size()) m_toldAt[ordinal] = 0;
    m_told.clear();
    for (size_t i = common; i < m_ids.size(); ++i) {
        m_ordinals.set(m_ids[i], i);
        Reread(i);
    }
    m_changedOutside.clear();
    for (const AcDbObjectId& id : changed)
        if (!m_ordinals.contains(id)) m_changedOutside.push_back(id);
    m_position = db->hostChangeLogEnd();
    if (CachesVerified()) VerifyAgainstWalk();
    return true;
}

void ModelSpaceTracker::Tell(AcDbObjectId id, uint64_t before, unsigned changed) {
    // Only while the index follows the working database; an id it holds is one of that
    // database's model space.
    if (!m_database || acdbHostApplicationServices()->workingDatabase() != m_database) return;
    const size_t ordinal = m_ordinals.find(id);
    if (ordinal == OrdinalTable::kNone || ordinal >= m_ids.size()) return;
    const uint64_t end = m_database->hostChangeLogEnd();
    if (end <= m_position || !m_database->hostChangesSince(end - 1, m_lastLogged) || m_lastLogged.size() != 1 ||
        m_lastLogged[0] != id)
        return;
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead, true) != Acad::eOk) return;
    const uint64_t after = object->hostStateStamp();
    object->close();
    if (m_toldAt.size() < m_ids.size()) m_toldAt.resize(m_ids.size(), 0);
    if (const uint32_t at = m_toldAt[ordinal]) {
        // Told again: one telling from the first writer's state when the second writer
        // took it as the first left it, else the second alone.
        Told& told = m_told[at - 1].second;
        if (told.after == before) told = {told.before, after, told.changed | changed};
        else told = {before, after, changed};
        return;
    }
    m_told.push_back({ordinal, {before, after, changed}});
    m_toldAt[ordinal] = static_cast<uint32_t>(m_told.size());
}
