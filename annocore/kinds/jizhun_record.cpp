// Reading and writing the datum symbol's old record over the generic record walk.
#include "annocore/kinds/jizhun_record.h"

#include "draftlib/plane_vectors.h"

namespace {

// Positions (from 1) of the record's fields that others stand in for when missing.
constexpr std::size_t kHeightItem = 4, kTextHeightItem = 6, kBendItem = 12, kArrowSizeItem = 18,
                      kLineWidthItem = 21;

}  // namespace

int ReadJiZhunEntData(const ads_name entity, JiZhunParam& p) {
    p.sTextStyle = L"Standard";
    p.iFaceType = -1;
    p.ptFaceStart = p.ptFaceEnd = p.ptFaceCenter = AcGePoint3d::kOrigin;
    p.dLinOffset = 0.5;
    p.dLinThick = 1.0;
    p.iArrow = 0;
    std::size_t read = 0;
    const int status = ReadKindRecord(entity, JiZhunRecord(), p, &read);
    if (read >= kHeightItem && read < kLineWidthItem) p.dLinWidth = p.dHeight;
    if (read >= kTextHeightItem && read < kArrowSizeItem) p.dArrowSize = p.dTxtHeight;
    if (status == RTNORM && read < kBendItem) GetMidPoint(p.ptBase2, p.ptBase0, p.ptBase1);
    return status;
}

int WriteJiZhunEntData(const ads_name entity, const JiZhunParam& block) {
    return WriteKindRecord(entity, JiZhunRecord(), block);
}
