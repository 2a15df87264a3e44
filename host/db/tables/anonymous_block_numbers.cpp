// Anonymous block numbers of a block table, read once per record (see the header).
#include "db/tables/anonymous_block_numbers.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

#include "base/kept_answer_check.h"
#include "db/db_stub.h"
#include "db/resident_records.h"
#include "db/tables/symbol_table.h"

namespace {

// Finds the highest number taken by a block table's anonymous names without reading each name at
// every question. highest drops what is kept when a stamp has changed or the list is shorter than
// what was read. catchUp then passes records not yet noted to note, which files their ids by
// number, and highestKept picks the answer. Whether a record counts is asked at that moment, so an
// erase needs no new reading.
const AcDbSymbolTableRecord* residentRecord(const AcDbObjectId& id) {
    return hostResidentAs<AcDbSymbolTableRecord>(id);
}

// The number a name gives a kind, or 0. "*U" takes whatever number follows (wcstol's
// reading); "*D" only one that starts with a digit.
long numberOf(const ACHAR* name, AnonymousBlockKind kind) {
    const wchar_t upper = kind == AnonymousBlockKind::Unnamed ? L'U' : L'D';
    const wchar_t lower = kind == AnonymousBlockKind::Unnamed ? L'u' : L'd';
    if (name[0] != L'*' || (name[1] != upper && name[1] != lower)) return 0;
    if (kind == AnonymousBlockKind::Dimension && !std::iswdigit(name[2])) return 0;
    // "*U12" gives 12, while "*U" without digits and "*U-3" both give 0, which note does not file.
    return std::max(0L, std::wcstol(name + 2, nullptr, 10));
}

bool counts(const AcDbObjectId& id, AnonymousBlockKind kind) {
    if (kind == AnonymousBlockKind::Unnamed) return residentRecord(id) != nullptr;
    return !id.isNull() && id.isValid() && !id.isErased() && AcDbStub::isLive(id.stub()) && residentRecord(id);
}

}  // namespace

long AnonymousBlockNumbers::highest(const std::vector<AcDbObjectId>& records, uint64_t listVersion,
                                    uint64_t namesStamp, AnonymousBlockKind kind) {
    if (m_namesGeneration != namesStamp || m_listVersion != listVersion || records.size() < m_read) {
        readFromStart();
        m_namesGeneration = namesStamp;
        m_listVersion = listVersion;
    }
    catchUp(records);
    const long kept = highestKept(kind);
    // In the verify mode: against every record's name read again.
    if (hostCachesVerified()) {
        long read = 0;
        for (const AcDbObjectId& id : records)
            if (const AcDbSymbolTableRecord* record = residentRecord(id); record && counts(id, kind))
                read = std::max(read, numberOf(record->hostName(), kind));
        hostVerifyKeptAnswer("the anonymous block numbers of a block table", std::to_wstring(kept),
                             std::to_wstring(read));
    }
    return kept;
}

// Walks the numbers downwards, so the first record that counts decides. With "*D12" erased and
// "*D7" live the answer is 7, and 12 again once the erase is undone, because erased ids stay
// filed.
long AnonymousBlockNumbers::highestKept(AnonymousBlockKind kind) const {
    const auto& byNumber = m_byNumber[static_cast<int>(kind)];
    for (auto it = byNumber.rbegin(); it != byNumber.rend(); ++it)
        for (const AcDbObjectId& id : it->second)
            if (counts(id, kind)) return it->first;
    return 0;
}

void AnonymousBlockNumbers::readFromStart() {
    for (auto& byNumber : m_byNumber) byNumber.clear();
    m_unread.clear();
    m_read = 0;
}

void AnonymousBlockNumbers::catchUp(const std::vector<AcDbObjectId>& records) {
    // Records met before they were resident are tried again first. Those note can now read leave
    // m_unread, so no id is filed twice.
    std::erase_if(m_unread, [this](const AcDbObjectId& id) { return note(id); });
    for (; m_read < records.size(); ++m_read)
        if (!note(records[m_read])) m_unread.push_back(records[m_read]);
}

bool AnonymousBlockNumbers::note(const AcDbObjectId& id) {
    const AcDbSymbolTableRecord* record = residentRecord(id);
    if (!record) return false;
    for (AnonymousBlockKind kind : {AnonymousBlockKind::Unnamed, AnonymousBlockKind::Dimension})
        if (const long number = numberOf(record->hostName(), kind); number > 0)
            m_byNumber[static_cast<int>(kind)][number].push_back(id);
    return true;
}
