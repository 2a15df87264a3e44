// The records split ahead on worker threads.
#include "db/files/dxf_record_prefetch.h"

#include <algorithm>

// Divides the byte budget by the average record length, in doubles so that the product cannot
// overflow an integer. With 98304 bytes, records of 2000 bytes on average give 49 a batch; records
// of 100 bytes would give 983 and are held to 512, and records of 10000 bytes would give 9 and are
// raised to 16.
size_t RecordPrefetch::batchRecordsFor(size_t records, size_t textBytes) {
    constexpr size_t kFewest = 16;
    if (textBytes == 0) return kMostBatchRecords;
    const size_t fitting = static_cast<size_t>(static_cast<double>(kBatchBytes) * static_cast<double>(records) /
                                               static_cast<double>(textBytes));
    return std::clamp(fitting, kFewest, kMostBatchRecords);
}

RecordPrefetch::RecordPrefetch(size_t records, size_t perBatch, std::function<std::string_view(size_t)> textOf,
                               unsigned threads, ReadAhead readAhead)
    : m_textOf(std::move(textOf)), m_readAhead(std::move(readAhead)), m_records(records),
      m_perBatch(std::max<size_t>(perBatch, 1)), m_slots(slotsFor(threads)) {
    // Rounds up so that a last, partly filled batch counts: 1000 records at 512 a batch make 2.
    const size_t batches = (records + m_perBatch - 1) / m_perBatch;
    // Started last, since make uses the other members from the workers. Being the last member
    // declared, m_workers is also destroyed before the slots.
    m_workers.emplace(batches, threads, m_slots.size(), [this](size_t batch) { make(batch); });
}

void RecordPrefetch::make(size_t batch) {
    // With 6 slots, batch 7 takes over slot 1 from batch 1, whose groups must no longer be in use.
    Batch& b = m_slots[batch % m_slots.size()];
    b.groups.clear();
    b.reals.clear();
    b.starts.clear();
    const size_t from = batch * m_perBatch, to = std::min(m_records, from + m_perBatch);
    for (size_t i = from; i < to; ++i) {
        // Offsets are kept, not pointers, because b.groups may move as it grows.
        b.starts.push_back(b.groups.size());
        dxftext::splitRecordText(m_textOf(i), b.groups);
    }
    // The closing entry gives the last record its end: records of 3 and 5 groups make 0, 3, 8.
    b.starts.push_back(b.groups.size());
    // The reals as the filer reads them: of a real's group, and of a point's x, y and z.
    b.reals.assign(b.groups.size(), 0.0);
    // Each record is walked within its own bounds, so a point at its end cannot take in groups of
    // the next.
    for (size_t r = 0; r + 1 < b.starts.size(); ++r) {
        for (size_t k = b.starts[r], end = b.starts[r + 1]; k < end;) {
            const ResbufValueKind kind = acutValueKind(b.groups[k].code);
            const size_t next = dxftext::groupEnd(b.groups.data(), k, end, kind);
            if (kind == ResbufValueKind::Real || kind == ResbufValueKind::Point)
                for (; k < next; ++k) b.reals[k] = dxftext::realOf(b.groups[k].value());
            k = next;
        }
    }
    if (m_readAhead)
        for (size_t r = 0; r + 1 < b.starts.size(); ++r)
            m_readAhead(batch % m_slots.size(), r, from + r, b.groups.data() + b.starts[r], b.reals.data() + b.starts[r],
                        b.starts[r + 1] - b.starts[r]);
}

void RecordPrefetch::groupsOf(size_t record, const dxftext::RawGroup*& groups, const double*& reals, size_t& count) {
    const size_t batch = record / m_perBatch;
    if (batch != m_current) {
        // Every batch before it is done with (records the reader skips included).
        if (batch > 0) m_workers->release(batch - 1);
        // Waiting comes after the release, since the wanted batch may need a slot that an earlier
        // one still holds.
        m_workers->waitFor(batch);
        m_current = batch;
    }
    const Batch& b = m_slots[batch % m_slots.size()];
    const size_t at = record - batch * m_perBatch;
    groups = b.groups.data() + b.starts[at];
    reals = b.reals.data() + b.starts[at];
    count = b.starts[at + 1] - b.starts[at];
}
