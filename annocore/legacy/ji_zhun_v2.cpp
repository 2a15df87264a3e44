// The second-format datum symbol: registration and its listing.
#include "annocore/legacy/ji_zhun_v2.h"

#include "annocore/legacy/legacy_class_frame.h"

LEGACY_ENTITY_DEFINE_MEMBERS(AcDbJiZhunV2, kJiZhunV2Row)

Acad::ErrorStatus AcDbJiZhunV2::SetFramePoint(const AcGePoint3d& picked) {
    assertWriteEnabled();
    PlaceDatumFrameSecondFormat(*this, picked);
    return Acad::eOk;
}

void AcDbJiZhunV2::subList() const {
    assertReadEnabled();
    AcDbEntity::subList();
}
