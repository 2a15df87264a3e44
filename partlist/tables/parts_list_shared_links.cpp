// Rows of shared numbers link every balloon of their number, and each balloon item links
// back to the row.
#include <vector>

#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "db/db.h"
#include "partlist/model/balloon_rows.h"
#include "partlist/tables/parts_list_editor.h"

void CDLGXHTableDetail::LinkSharedNumberRows(int lines, const std::vector<AcGePoint3d>& reference) {
    for (int g = 1; g <= lines; ++g) {
        const int e = GridLineEntry(g);
        int number = 0;
        if (rowShared[g - 1] == 1 && e >= 0 && e < entryIds.length() && EntryKind(e) == 0 &&
            GridCellNumber(m_pGrid->GetItemText(g, iColDoRev < 0 ? 0 : iColDoRev), number)) {
            AcDbObjectIdArray balloons;
            CUIntArray indices;
            FindDoRevByNumber(reference[static_cast<size_t>(g)], number, sClassName, balloons, indices);
            const AcDbObjectId rowId = entryIds[e];
            if (!balloons.isEmpty()) {
                CZRVDimEntity* row = nullptr;
                if (acdbOpenObject(row, rowId, AcDb::kForWrite) == Acad::eOk) {
                    // Links already on the row are kept and only new balloons appended.
                    AcDbObjectIdArray links = row->GetTableRowLinkIds();
                    for (int k = 0; k < balloons.length(); ++k)
                        if (!links.contains(balloons[k])) links.append(balloons[k]);
                    row->SetTableRowLinkIds(links);
                    row->close();
                }
            }
            for (int k = 0; k < balloons.length(); ++k) {
                CZRVDimEntity* balloon = nullptr;
                if (acdbOpenObject(balloon, balloons[k], AcDb::kForWrite) != Acad::eOk) continue;
                AcDbObjectIdArray links = balloon->GetDoRevLinkIds();
                if (!links.contains(rowId)) {
                    // The position in the list is the item's index. With one link and item 3,
                    // nulls fill positions 1 to 3, then position 3 takes the row.
                    const int item = static_cast<int>(indices[k]);
                    while (links.length() <= item) links.append(AcDbObjectId::kNull);
                    links[item] = rowId;
                    balloon->SetDoRevLinkIds(links);
                }
                balloon->close();
            }
        }
        rowShared[g - 1] = 0;
    }
}
