// The id map of clones.
#include "db/clone/id_mapping.h"

Acad::ErrorStatus AcDbIdMapping::assign(const AcDbIdPair& pair) {
    for (AcDbIdPair& p : m_pairs) {
        if (p.key() == pair.key()) {
            p = pair;
            return Acad::eOk;
        }
    }
    m_pairs.push_back(pair);
    return Acad::eOk;
}

bool AcDbIdMapping::compute(AcDbIdPair& pair) const {
    for (const AcDbIdPair& p : m_pairs) {
        if (p.key() == pair.key()) {
            pair = p;
            return true;
        }
    }
    return false;
}

bool AcDbIdMapping::del(AcDbObjectId key) {
    for (size_t i = 0; i < m_pairs.size(); ++i) {
        if (m_pairs[i].key() == key) {
            m_pairs.erase(m_pairs.begin() + static_cast<long>(i));
            return true;
        }
    }
    return false;
}
