// Following model space and the change log (see model_space_index.h).
#include "annocore/frame/model_space_index.h"

#include <algorithm>
#include <cstddef>

bool ModelSpaceTracker::Sync() {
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
        m_ids.clear();
        m_ordinals.clear();
        m_retry.clear();
        m_toldUpTo.clear();
        Resize(0);
        m_database = db;
        m_space = space->objectId();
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
    if (!m_toldUpTo.empty()) {
        m_toldUpTo.resize(common);
        m_toldUpTo.resize(m_ids.size(), 0);
    }

    std::vector<size_t> again;
    again.swap(m_retry);
    // The log's entries follow one another from the position read up to: an entry of a
    // slot told of since is known already.
    for (size_t k = 0; k < changed.size(); ++k) {
        const auto found = m_ordinals.find(changed[k]);
        if (found == m_ordinals.end() || found->second >= common) continue;
        if (!m_toldUpTo.empty() && m_position + k < m_toldUpTo[found->second]) continue;
        again.push_back(found->second);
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
    for (size_t ordinal : again) Reread(ordinal);
    for (size_t i = common; i < m_ids.size(); ++i) {
        m_ordinals[m_ids[i]] = i;
        Reread(i);
    }
    m_position = db->hostChangeLogEnd();
    return true;
}

bool ModelSpaceTracker::SlotJustClosed(AcDbObjectId id, size_t& ordinal) {
    // Only while the index follows the working database; an id it holds is one of that
    // database's model space.
    if (!m_database || acdbHostApplicationServices()->workingDatabase() != m_database) return false;
    const auto found = m_ordinals.find(id);
    if (found == m_ordinals.end() || found->second >= m_ids.size()) return false;
    const uint64_t end = m_database->hostChangeLogEnd();
    if (end <= m_position || !m_database->hostChangesSince(end - 1, m_lastLogged) || m_lastLogged.size() != 1 ||
        m_lastLogged[0] != id)
        return false;
    ordinal = found->second;
    return true;
}

void ModelSpaceTracker::NoteTold(size_t ordinal) {
    if (m_toldUpTo.empty()) m_toldUpTo.assign(m_ids.size(), 0);
    m_toldUpTo[ordinal] = m_database->hostChangeLogEnd();
}
