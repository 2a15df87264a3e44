// What the parts-list editor last wrote into each row of its list: the line's cells, the
// row's display order, the row's links, and the state stamps of the row and of
// the balloons it links once the step that wrote it ended. Writing a line again whose cells
// and order are those, while neither the row nor its balloons changed since, would change
// nothing: the editor leaves such a row as it stands. Stamps are unique to a state in any
// drawing, so one store serves every opening of the editor in the process
// (KeptWrittenLines), for the column fields the lines were written with.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

class WrittenLines {
public:
    // True when the row was written with these cells and this order and neither it nor its
    // balloons changed since; then `rowHeight` is the row's height as it stands.
    bool Unchanged(AcDbObjectId row, const std::vector<CString>& cells, int order, double& rowHeight);
    // The row was written now with these cells and this order (its texts copied into the
    // balloons it links now); its stamps and height are taken when the step ends.
    void Keep(AcDbObjectId row, std::vector<CString> cells, int order);
    // At the end of a step that wrote the grid: the stamps of each row kept or found
    // unchanged in it, and of its balloons, taken as they stand (the rest of the step only
    // placed the rows and ordered them as written). A row gone, linked to other balloons
    // than it was written into, or not met in the step is forgotten.
    void Settle();
    void Clear() { m_kept.clear(); }
    // The lines to come give the cells of these column fields: lines written for others are
    // forgotten.
    void UseFields(const CStringArray& fields);

private:
    struct Kept {
        std::vector<CString> cells;
        int order = 0;
        double rowHeight = 0.0;
        bool settled = false;
        bool met = false;  // kept or found unchanged in the current step
        uint64_t stamp = 0;
        AcDbObjectIdArray links;
        std::vector<uint64_t> linkStamps;
    };
    std::unordered_map<AcDbObjectId, Kept> m_kept;
    std::vector<CString> m_fields;
};

// The lines written by every opening of the editor in this process.
WrittenLines& KeptWrittenLines();
