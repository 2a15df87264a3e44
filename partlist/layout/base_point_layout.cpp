// The default-position layout: before each row a crossing selection over its room, shrunk
// by one row height at the left and the right and reaching half a row above it.
#include "partlist/layout/base_point_layout.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "ads/resbuf.h"
#include "annocore/entity/dim_entity.h"
#include "db/db.h"
#include "lisp/lisp_engine.h"
#include "partlist/layout/header_inserts.h"
#include "partlist/layout/layout_rows.h"
#include "partlist/layout/layout_settings.h"
#include "partlist/layout/room_search.h"

namespace {

constexpr int kMostRowsAhead = 4096;

// The running totals of the 1070 counts of the column-break list; counts of zero or less
// are passed over.
std::set<long> ForcedBreaks() {
    std::set<long> breaks;
    resbuf* list = nullptr;
    if (acedGetSym(L"Zrv_Mxb_Colmnun_Number_Data", &list) != RTNORM) return breaks;
    long total = 0;
    for (const resbuf* item = list; item; item = item->rbnext) {
        if (item->restype != 1070 || item->resval.rint <= 0) continue;  // no column of no rows
        total += item->resval.rint;
        breaks.insert(total);
    }
    acutRelRb(list);
    return breaks;
}

}  // namespace

void LayoutRowsAtBasePoint(const AcDbObjectIdArray& rows, AcDbObjectId frame, const AcGePoint3d& base,
                           const AcGePoint3d& second, AcDbObjectId firstHeader, AcDbObjectId laterHeader) {
    const HeaderMeasure first = MeasureHeader(firstHeader);
    PlaceHeaderAt(firstHeader, base, false);
    PlaceHeaderAt(laterHeader, second, false);
    const HeaderMeasure later = MeasureHeader(laterHeader);  // its transform as it now stands

    LayoutRow firstRow;
    if (rows.isEmpty() || !ReadLayoutRow(rows[0], firstRow) || firstRow.height < 1e-6) return;
    const double w = firstRow.width;
    const std::set<long> breaks = ForcedBreaks();
    const bool search = ReadLayoutInt(L"RowSearch", 1) != 0;
    const std::set<AcDbObjectId> ownRows(rows.asArrayPtr(), rows.asArrayPtr() + rows.length());
    std::optional<RowsHiddenForRoomSearch> hidden;
    if (search) hidden.emplace(rows);

    // Within a column every row's room is that of the row before, one row height higher,
    // and it counts whatever is not one of the list's rows: the rooms of the rows ahead are
    // tested together, as many more at a time as were found free the last time, so that a
    // long list over free ground needs a few selections instead of one per row.
    auto notOwnRow = [&](AcDbObjectId id) { return !ownRows.count(id); };
    int knownFree = 0, lookAhead = 1;
    auto rowsAheadOfHeight = [&](int j, double h) {
        int n = 1;
        for (LayoutRow ahead; n < lookAhead && j + n < rows.length() && !breaks.count(j + n) &&
                              ReadLayoutRow(rows[j + n], ahead) && ahead.rowHeight == h;)
            ++n;
        return n;
    };

    AcGePoint3d cursor = base + AcGeVector3d(0, first.height, 0);
    int column = 1;
    bool columnBegun = true;
    for (int j = 0; j < rows.length(); ++j) {
        LayoutRow row;
        if (!ReadLayoutRow(rows[j], row)) continue;
        const double h = row.rowHeight;
        bool newColumn = breaks.count(j) > 0;
        if (!newColumn && search && knownFree > 0) {
            --knownFree;
        } else if (!newColumn && search) {
            const bool begun = columnBegun;
            const int ahead = begun ? 1 : rowsAheadOfHeight(j, h);
            if (ahead > 1 && StackedRoomsFree(cursor, w, h, ahead, notOwnRow)) {
                knownFree = ahead - 1;
                lookAhead *= 2;
            } else {
                newColumn = CountCrossing(cursor + AcGeVector3d(-w + h, 0, 0), cursor + AcGeVector3d(-h, 1.5 * h, 0),
                                          [&](AcDbObjectId id) {
                                              if (ownRows.count(id)) return false;
                                              if (begun && (id == frame || id == firstHeader || id == laterHeader ||
                                                            CarriesXData(id, L"QDN_TITLE_TABLE")))
                                                  return false;
                                              return true;
                                          }) > 0;
                lookAhead = ahead > 1 || newColumn ? 1 : std::min(lookAhead * 2, kMostRowsAhead);
            }
            lookAhead = std::min(lookAhead, kMostRowsAhead);
        }
        if (newColumn) knownFree = 0;
        AcGePoint3d place;
        if (newColumn) {
            cursor = second - AcGeVector3d((column - 1) * w, 0, 0);
            place = cursor - AcGeVector3d(w, 0, 0);
            columnBegun = true;
            ++column;
            if (column >= 3) CopyHeaderAt(later, firstRow.className, cursor, false);
        } else {
            place = cursor - AcGeVector3d(w, 0, 0);
            columnBegun = false;
        }
        if (columnBegun) {
            place += AcGeVector3d(0, later.height, 0);
            cursor += AcGeVector3d(0, h + later.height, 0);
        } else {
            cursor += AcGeVector3d(0, h, 0);
        }
        PlaceLayoutRow(rows[j], place, false);
    }
    if (column == 1) EraseEntity(laterHeader);
}

bool AppendRowsAtBasePoint(const AcDbObjectIdArray& rows, int firstNew) {
    if (firstNew < 1 || firstNew >= rows.length()) return false;
    LayoutRow firstRow, last;
    if (!ReadLayoutRow(rows[0], firstRow) || firstRow.height < 1e-6 || !ReadLayoutRow(rows[firstNew - 1], last))
        return false;
    const double w = firstRow.width;
    const std::set<long> breaks = ForcedBreaks();
    const bool search = ReadLayoutInt(L"RowSearch", 1) != 0;
    const std::set<AcDbObjectId> ownRows(rows.asArrayPtr(), rows.asArrayPtr() + rows.length());
    // After a row the cursor stands at its lower-left corner plus the table's width and
    // its height, whether it began its column or not.
    CZRVDimEntity* entity = nullptr;
    if (acdbOpenObject(entity, rows[firstNew - 1], AcDb::kForRead) != Acad::eOk) return false;
    AcGePoint3d cursor = entity->TableRowBlock().ptBase0 + AcGeVector3d(w, last.rowHeight, 0);
    entity->close();
    std::vector<std::pair<AcDbObjectId, AcGePoint3d>> places;
    for (int j = firstNew; j < rows.length(); ++j) {
        LayoutRow row;
        if (!ReadLayoutRow(rows[j], row)) return false;
        const double h = row.rowHeight;
        if (breaks.count(j) > 0) return false;
        if (search && CountCrossing(cursor + AcGeVector3d(-w + h, 0, 0), cursor + AcGeVector3d(-h, 1.5 * h, 0),
                                    [&](AcDbObjectId id) { return !ownRows.count(id); }) > 0)
            return false;
        places.emplace_back(rows[j], cursor - AcGeVector3d(w, 0, 0));
        cursor += AcGeVector3d(0, h, 0);
    }
    for (const auto& [id, place] : places) PlaceLayoutRow(id, place, false);
    return true;
}
