// The parts-list row's grips: its four corners, lower left, lower right, upper right and
// upper left. Whichever is dragged, the whole row moves; its size stays as its table
// definition makes it.
#include "annocore/entity/dim_entity.h"

void CZRVDimEntity::TableRowGripPoints(AcGePoint3dArray& points) const { AppendBasePoints(KindBlock<TableRowParam>(), points); }

void CZRVDimEntity::MoveTableRowGrip(int index, const AcGeVector3d& offset) {
    if (index < 0 || index > 3) return;
    TableRowParam& p = KindBlock<TableRowParam>();
    ptPosition += offset;
    p.ptBase0 += offset;
    p.ptBase1 += offset;
    p.ptBase2 += offset;
    p.ptBase3 += offset;
    ReplaceBasePointProperties(p);
}
