// Grip 0 of the marker kinds whose block ends in a face record (coordinate label,
// centre-hole symbol): the whole marker moves, its position, four base points and three
// face points alike, and the moved points are written into the list where it holds them.
#pragma once

#include "annocore/entity/dim_entity.h"

template <class Block>
void MoveMarkerWithFace(CZRVDimEntity& entity, Block& p, const AcGeVector3d& offset) {
    entity.SetPosition(entity.GetPosition() + offset);
    for (AcGePoint3d* point : {&p.ptBase0, &p.ptBase1, &p.ptBase2, &p.ptBase3, &p.ptFaceCenter, &p.ptFaceStart,
                               &p.ptFaceEnd})
        *point += offset;
    entity.ReplaceBasePointProperties(p);
    entity.ReplacePointProperty(L"ptFaceCenter", p.ptFaceCenter);
    entity.ReplacePointProperty(L"ptFaceStart", p.ptFaceStart);
    entity.ReplacePointProperty(L"ptFaceEnd", p.ptFaceEnd);
}
