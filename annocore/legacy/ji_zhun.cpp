// The first-format datum symbol: registration and its width factor by character count.
#include "annocore/legacy/ji_zhun.h"

#include "annocore/legacy/legacy_class_frame.h"
#include "annocore/legacy/legacy_datum_picture.h"
#include "annocore/legacy/working_drawing_lookups.h"

LEGACY_ENTITY_DEFINE_MEMBERS(AcDbJiZhun, kJiZhunRow)

Acad::ErrorStatus AcDbJiZhun::SetFramePoint(const AcGePoint3d& picked) {
    assertWriteEnabled();
    PlaceDatumFrameFirstFormat(*this, picked);
    return Acad::eOk;
}

double AcDbJiZhun::GetTextWidthFactorByCount() const {
    return DatumTextWidthFactorByCount(*this, StandardStyleWidthFactor());
}
