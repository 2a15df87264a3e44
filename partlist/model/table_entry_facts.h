// What the gathering of a parts list's entries last read of each row and balloon, with
// the state stamps it read them at: a row read only (its links and kind stay as they
// are) whose stamp and whose linked balloons' stamps are still those, or a balloon whose
// stamp is still that, has not changed since (equal stamps, equal state) and gives the
// same facts without being read again.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

class CZRVDimEntity;

struct RowEntryFacts {
    int rowType = 0;
    CString className;
    int show = 0;
    int number = 0;
    AcGePoint3d position;
};

struct BalloonEntryFacts {
    CString className;
    AcDbObjectIdArray links;       // the balloon's row links, per item
    std::vector<CString> numbers;  // each item's number text
};

class TableEntryFacts {
public:
    // The row's facts as last read, when neither it (open for read) nor its linked
    // balloons changed since; else null.
    const RowEntryFacts* Row(const CZRVDimEntity* row);
    // `linkStamps`: the stamps of the row's links as read with it, when they were (one per
    // link); else they are read here.
    void KeepRow(const CZRVDimEntity* row, RowEntryFacts facts, const std::vector<uint64_t>* linkStamps = nullptr);
    // The balloon's facts as last read, when it (open for read) has not changed since.
    const BalloonEntryFacts* Balloon(const CZRVDimEntity* balloon);
    // Keeps the facts read of the balloon (open for read); the facts as kept.
    const BalloonEntryFacts& KeepBalloon(const CZRVDimEntity* balloon, BalloonEntryFacts facts);
    // One gathering ended: when far more is kept than it met, what it did not meet goes.
    void EndGathering();

private:
    struct KeptRow {
        uint64_t stamp = 0;
        std::vector<uint64_t> linkStamps;  // 0: the link did not open
        RowEntryFacts facts;
        bool met = false;
    };
    struct KeptBalloon {
        uint64_t stamp = 0;
        BalloonEntryFacts facts;
        bool met = false;
    };
    static std::vector<uint64_t> LinkStamps(const CZRVDimEntity* row);
    std::unordered_map<AcDbObjectId, KeptRow> m_rows;
    std::unordered_map<AcDbObjectId, KeptBalloon> m_balloons;
    size_t m_met = 0;
};

// The facts kept for the gatherings of this process (stamps are unique to a state in any
// database, so one store serves every drawing).
TableEntryFacts& KeptTableEntryFacts();
