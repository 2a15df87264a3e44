// The numbers of a block table's anonymous block names ("*U7", "*D12"), from which a new
// anonymous block takes the next one. Kept per table and brought up to date with the
// records added since the last question, so that a drawing making many such blocks (an
// array of dimensions, each with its block) does not read every record's name for each
// new one. A rename of one of the table's records (its names stamp), or a record list
// cut back or read anew, makes it read the whole list again.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "db/db_object_id.h"

enum class AnonymousBlockKind {
    Unnamed,    // "*U<n>" (letter case ignored): erased records keep their number taken
    Dimension,  // "*D<digits>" (letter case ignored): only live records count
};

class AnonymousBlockNumbers {
public:
    // The highest number of that kind among the records (0 when none has one). records is
    // the table's list; listVersion changes whenever the list is cut back or replaced,
    // namesStamp whenever one of its records is renamed.
    long highest(const std::vector<AcDbObjectId>& records, uint64_t listVersion, uint64_t namesStamp,
                 AnonymousBlockKind kind);

private:
    long highestKept(AnonymousBlockKind kind) const;
    void readFromStart();
    void catchUp(const std::vector<AcDbObjectId>& records);
    // False when the record is not resident yet (its name is read later).
    bool note(const AcDbObjectId& id);

    // Per kind, the ids of the records by their number (greater than 0).
    std::map<long, std::vector<AcDbObjectId>> m_byNumber[2];
    std::vector<AcDbObjectId> m_unread;  // met before they were resident
    size_t m_read = 0;                   // records of the list read so far
    uint64_t m_namesGeneration = 0;
    uint64_t m_listVersion = 0;
};
