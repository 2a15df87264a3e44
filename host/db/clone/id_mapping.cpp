// The id map of clones.
#include "db/clone/id_mapping.h"

Acad::ErrorStatus AcDbIdMapping::assign(const AcDbIdPair& pair) {
    const auto [at, added] = m_indexOfKey.try_emplace(pair.key(), m_pairs.size());
    if (added) m_pairs.push_back(pair);
    else m_pairs[at->second] = pair;
    return Acad::eOk;
}

bool AcDbIdMapping::compute(AcDbIdPair& pair) const {
    const auto at = m_indexOfKey.find(pair.key());
    if (at == m_indexOfKey.end()) return false;
    pair = m_pairs[at->second];
    return true;
}

bool AcDbIdMapping::del(AcDbObjectId key) {
    const auto at = m_indexOfKey.find(key);
    if (at == m_indexOfKey.end()) return false;
    const size_t index = at->second;
    m_indexOfKey.erase(at);
    m_pairs.erase(m_pairs.begin() + static_cast<long>(index));
    for (size_t i = index; i < m_pairs.size(); ++i) m_indexOfKey[m_pairs[i].key()] = i;
    return true;
}
