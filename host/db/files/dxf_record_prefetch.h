// RecordPrefetch: the records of a section split into groups, and the reals of their
// values read, on worker threads ahead of the thread that reads the records into objects
// (which takes them in order), and what else the caller reads of them there. Batches of
// records are made a few at a time, so that little is held: a batch holds at most
// kMostBatchRecords records and, for a section of long records (a module's annotations),
// about kBatchBytes of their text. A record's groups stay until the next batch is taken.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "db/files/dxf_text_groups.h"
#include "db/files/ordered_batches.h"

class RecordPrefetch {
public:
    static constexpr size_t kMostBatchRecords = 512;
    static constexpr size_t kBatchBytes = 96 * 1024;
    // The records of a batch for a section of `records` records of `textBytes` bytes in all.
    static size_t batchRecordsFor(size_t records, size_t textBytes);
    // Called on a worker for each record once its batch is split: the batch's slot (a
    // worker at a time has it), the record's index in the batch and in all, its groups.
    using ReadAhead = std::function<void(size_t slot, size_t index, size_t record, const dxftext::RawGroup* groups,
                                         const double* reals, size_t count)>;

    // records: how many, perBatch of them a batch; textOf(i): record i's text (called on the
    // workers, which only read it). Throws std::system_error when no thread can be made.
    RecordPrefetch(size_t records, size_t perBatch, std::function<std::string_view(size_t)> textOf, unsigned threads,
                   ReadAhead readAhead = {});
    // How many batches are in flight at most: the slots their results are kept in.
    static size_t slotsFor(unsigned threads) { return 2 * static_cast<size_t>(threads > 1 ? threads : 1) + 2; }
    // The slot of record's batch and its index there.
    size_t slotOf(size_t record) const { return record / m_perBatch % m_slots.size(); }
    size_t indexOf(size_t record) const { return record % m_perBatch; }

    // Record i's groups and the reals of those that are reals or a point's coordinates
    // (0 for the others). Records are asked for in order.
    void groupsOf(size_t record, const dxftext::RawGroup*& groups, const double*& reals, size_t& count);

private:
    struct Batch {
        dxftext::RawGroups groups;
        std::vector<double> reals;
        std::vector<size_t> starts;  // per record, and the end
    };
    void make(size_t batch);

    std::function<std::string_view(size_t)> m_textOf;
    ReadAhead m_readAhead;
    size_t m_records;
    size_t m_perBatch;
    std::vector<Batch> m_slots;
    size_t m_current = static_cast<size_t>(-1);
    std::optional<OrderedBatches> m_workers;
};
