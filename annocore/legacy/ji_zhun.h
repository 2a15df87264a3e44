// AcDbJiZhun: the datum feature symbol of the first stored format. It keeps the marker its
// record was read with: with one (above 2003) it writes the marked block back and draws
// with measured text widths as the second format does; without one it writes the older
// record and places its texts by character count with its stored normal. The host makes
// it through the registered factory (DXF name "ZrvJiZhun"); no command creates one.
#pragma once

#include "annocore/legacy/legacy_datum_entity.h"

class AcDbJiZhun : public LegacyDatumEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbJiZhun);

    AcDbJiZhun() = default;

    // The foot slid along the feature line to a picked point, the leader square to the
    // line up to the pick; a pick within 2 units of the line is pushed 8 units off it.
    Acad::ErrorStatus SetFramePoint(const AcGePoint3d& picked);
    // One width factor for both texts from their character counts.
    double GetTextWidthFactorByCount() const;

protected:
    bool writesMarkedBlock() const override { return m_iFormat > kLegacyFormatBoundary; }
    bool placesByCount() const override { return m_iFormat <= kLegacyFormatBoundary; }
};
