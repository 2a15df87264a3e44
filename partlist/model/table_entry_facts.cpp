// The facts of rows and balloons the entry gathering read, kept with their stamps.
#include "partlist/model/table_entry_facts.h"

#include <utility>

#include "annocore/entity/dim_entity.h"
#include "db/db.h"

std::vector<uint64_t> TableEntryFacts::LinkStamps(const CZRVDimEntity* row) {
    const AcDbObjectIdArray links = row->GetTableRowLinkIds();
    // One slot per link, filled by index; a link that does not open keeps its 0, so the later
    // stamps stay in line with their links.
    std::vector<uint64_t> stamps(static_cast<size_t>(links.length()), 0);
    for (int i = 0; i < links.length(); ++i) {
        AcDbObject* balloon = nullptr;
        if (acdbOpenObject(balloon, links[i], AcDb::kForRead) != Acad::eOk) continue;
        stamps[static_cast<size_t>(i)] = balloon->hostStateStamp();
        balloon->close();
    }
    return stamps;
}

const RowEntryFacts* TableEntryFacts::Row(const CZRVDimEntity* row) {
    const auto found = m_rows.find(row->objectId());
    // The row's own stamp is compared first, so the linked balloons are opened only when the row
    // itself is unchanged.
    if (found == m_rows.end() || found->second.stamp != row->hostStateStamp() ||
        found->second.linkStamps != LinkStamps(row))
        return nullptr;
    // Counted once per gathering however often the row is asked for, so m_met is the number of
    // distinct facts met.
    if (!found->second.met) ++m_met;
    found->second.met = true;
    return &found->second.facts;
}

void TableEntryFacts::KeepRow(const CZRVDimEntity* row, RowEntryFacts facts, const std::vector<uint64_t>* linkStamps) {
    // Overwrites an older entry but leaves its met flag, which keeps a row kept twice from being
    // counted twice.
    KeptRow& kept = m_rows[row->objectId()];
    kept.stamp = row->hostStateStamp();
    // Stamps handed in are used only when there is one per link; otherwise they are read again.
    const bool read = linkStamps && linkStamps->size() == static_cast<size_t>(row->GetTableRowLinkIds().length());
    kept.linkStamps = read ? *linkStamps : LinkStamps(row);
    kept.facts = std::move(facts);
    if (!kept.met) ++m_met;
    kept.met = true;
}

const BalloonEntryFacts* TableEntryFacts::Balloon(const CZRVDimEntity* balloon) {
    const auto found = m_balloons.find(balloon->objectId());
    if (found == m_balloons.end() || found->second.stamp != balloon->hostStateStamp()) return nullptr;
    if (!found->second.met) ++m_met;
    found->second.met = true;
    return &found->second.facts;
}

const BalloonEntryFacts& TableEntryFacts::KeepBalloon(const CZRVDimEntity* balloon, BalloonEntryFacts facts) {
    KeptBalloon& kept = m_balloons[balloon->objectId()];
    kept.stamp = balloon->hostStateStamp();
    kept.facts = std::move(facts);
    if (!kept.met) ++m_met;
    kept.met = true;
    // The reference stays valid while other balloons are added, since unordered_map does not move
    // its elements; it ends when EndGathering prunes the entry.
    return kept.facts;
}

namespace {

// Each kept fact is unmet again; with `prune`, those the gathering did not meet go.
template <class Kept>
void StartAgain(std::unordered_map<AcDbObjectId, Kept>& kept, bool prune) {
    for (auto it = kept.begin(); it != kept.end();) {
        if (prune && !it->second.met) {
            it = kept.erase(it);
            continue;
        }
        it->second.met = false;
        ++it;
    }
}

}  // namespace

void TableEntryFacts::EndGathering() {
    // With 900 met the limit is 2 * 900 + 1024 = 2824: 3000 kept facts are pruned, 2800 all stay.
    const bool prune = m_rows.size() + m_balloons.size() > 2 * m_met + 1024;
    StartAgain(m_rows, prune);
    StartAgain(m_balloons, prune);
    // Reset only after the limit was worked out from it, and together with the met flags, which
    // the count must match.
    m_met = 0;
}

TableEntryFacts& KeptTableEntryFacts() {
    static TableEntryFacts facts;
    return facts;
}
