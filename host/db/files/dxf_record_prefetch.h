// RecordPrefetch: the records of a section split into groups, and the reals of their
// values read, on worker threads ahead of the thread that reads the records into objects
// (which takes them in order). Batches of records are made a few at a time, so that
// little is held; a record's groups stay until the next batch is taken.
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
    // records: how many; textOf(i): record i's text (called on the workers, which only
    // read it). Throws std::system_error when no thread can be made.
    RecordPrefetch(size_t records, std::function<std::string_view(size_t)> textOf, unsigned threads);

    // Record i's groups and the reals of those that are reals or a point's coordinates
    // (0 for the others). Records are asked for in order.
    void groupsOf(size_t record, const dxftext::RawGroup*& groups, const double*& reals, size_t& count);

private:
    struct Batch {
        std::vector<dxftext::RawGroup> groups;
        std::vector<double> reals;
        std::vector<size_t> starts;  // per record, and the end
    };
    void make(size_t batch);

    std::function<std::string_view(size_t)> m_textOf;
    size_t m_records;
    std::vector<Batch> m_slots;
    size_t m_current = static_cast<size_t>(-1);
    std::optional<OrderedBatches> m_workers;
};
