// AcDbJiZhunV2: the datum feature symbol of the second stored format. Drawings of earlier
// releases hold it; the host makes it through the registered factory (DXF name
// "ZrvJiZhunV2") and reads its record with or without the marked block; it always writes
// the marked block, with the text measures of its last draw. No command creates one.
#pragma once

#include "annocore/legacy/legacy_datum_entity.h"

class AcDbJiZhunV2 : public LegacyDatumEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbJiZhunV2);

    AcDbJiZhunV2() = default;

    // The frame point at a picked point, the foot square below it on the feature line; a
    // pick within 2 units of the line is refused.
    Acad::ErrorStatus SetFramePoint(const AcGePoint3d& picked);

protected:
    bool writesMarkedBlock() const override { return true; }
    bool placesByCount() const override { return false; }
    void subList() const override;
};
