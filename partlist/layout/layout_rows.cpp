// Reading and moving parts-list rows for a layout.
#include "partlist/layout/layout_rows.h"

#include <cmath>

#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "db/db.h"

namespace {

// Reads, redirects and moves single parts-list rows, each call opening the row by its id and
// closing it again. OpenRow gives null for a null id, a failed open or an annotation of another
// kind, which it closes first; a row it does return must be closed by the caller. Direction
// changes go through WithDirectionCharacter, so the rest of the flag survives.
CZRVDimEntity* OpenRow(AcDbObjectId id, AcDb::OpenMode mode) {
    CZRVDimEntity* row = nullptr;
    if (id.isNull() || acdbOpenObject(row, id, mode) != Acad::eOk) return nullptr;
    if (row->GetKindName().CompareNoCase(kTableRowKind) != 0) {
        row->close();
        return nullptr;
    }
    return row;
}

}  // namespace

CString WithDirectionCharacter(const CString& flag, bool downward) {
    // An empty flag set upward becomes "00", "1" set downward becomes "11", and "10abc" set
    // downward becomes "11abc".
    const CString first = flag.IsEmpty() ? CString(L"0") : flag.Left(1);
    return first + (downward ? L"1" : L"0") + (flag.GetLength() > 2 ? flag.Mid(2) : CString());
}

bool ReadLayoutRow(AcDbObjectId id, LayoutRow& row) {
    CZRVDimEntity* entity = OpenRow(id, AcDb::kForRead);
    if (!entity) return false;
    // The reference points into the open entity, so everything needed is copied out before the
    // close.
    const TableRowParam& p = entity->TableRowBlock();  // read in place, not copied
    row.width = p.ptBase0.distanceTo(p.ptBase1);
    row.height = p.ptBase0.distanceTo(p.ptBase3);
    row.rowHeight = p.dRowHeight;
    row.scale = std::abs(p.dDrawingScale) < 1e-6 ? 1.0 : p.dDrawingScale;
    row.className = p.sClassName;
    row.flag = p.sFlag;
    entity->close();
    return true;
}

bool PlaceLayoutRow(AcDbObjectId id, const AcGePoint3d& lowerLeft, bool downward, bool writeDirection) {
    // A row standing there already, with the direction asked and its list in step with its
    // block, is left as it stands: the write would change nothing.
    if (CZRVDimEntity* standing = OpenRow(id, AcDb::kForRead)) {
        const TableRowParam& held = standing->TableRowBlock();
        // A flag of "1" does not count as upward already: the rewrite gives "10", so the row is
        // written.
        const bool stays = standing->TableRowPointsAlreadyAt(lowerLeft) &&
                           (!writeDirection || (WithDirectionCharacter(held.sFlag, downward) == held.sFlag &&
                                                standing->TableRowAlreadyHolds(held)));
        // The read open must end before the write open below, which would fail on a row still open
        // for read.
        standing->close();
        if (stays) return true;
    }
    CZRVDimEntity* entity = OpenRow(id, AcDb::kForWrite);
    if (!entity) return false;
    if (writeDirection) {
        TableRowParam p;
        entity->GetTableRowParam(p);
        p.sFlag = WithDirectionCharacter(p.sFlag, downward);
        entity->SetTableRowParam(p);
    }
    // The block written above still carries the old corner points, so the move comes last.
    entity->SetTableRowPoints(lowerLeft);
    entity->close();
    return true;
}

// Unlike PlaceLayoutRow, this writes even when the direction is already right.
bool SetRowDirection(AcDbObjectId id, bool downward) {
    CZRVDimEntity* entity = OpenRow(id, AcDb::kForWrite);
    if (!entity) return false;
    TableRowParam p;
    entity->GetTableRowParam(p);
    p.sFlag = WithDirectionCharacter(p.sFlag, downward);
    entity->SetTableRowParam(p);
    entity->close();
    return true;
}

CString GatheredClassName(const CString& className) { return ListClassName(className); }
