// AcDbSequenceEnd: the SEQEND entity that closes the vertices of an old-style polyline
// and the attributes of a block reference. It has no groups of its own and draws nothing.
#pragma once

#include "db/entities/entity_base.h"

class HOST_API AcDbSequenceEnd : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbSequenceEnd);
    AcDbSequenceEnd() = default;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw*) override { return Adesk::kTrue; }
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents&) const override { return Acad::eInvalidExtents; }
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
};
