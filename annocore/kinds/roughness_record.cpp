// Reading and writing the roughness symbol's old record over the generic record walk.
#include "annocore/kinds/roughness_record.h"

namespace {

// Clears the whole block first, so nothing the caller had in it survives a failed or short read.
// Only iShape 1 and the style "Standard" differ from the struct's own defaults.
int ReadWithStartValues(const ads_name entity, const KindRecord<CuCaoDuParam>& record, CuCaoDuParam& block) {
    block = CuCaoDuParam();
    block.iShape = 1;
    block.dDrawingScale = 1.0;
    block.dTxtHeight3 = 1.0;
    block.dTxtHeight4 = 0.0;
    block.sTextStyle = L"Standard";
    block.iFaceType = -1;
    return ReadKindRecord(entity, record, block);
}

}  // namespace

int ReadCuCaoDuEntData(const ads_name entity, CuCaoDuParam& block) {
    return ReadWithStartValues(entity, CuCaoDuRecord(), block);
}

int ReadCuCaoDuV2EntData(const ads_name entity, CuCaoDuV2Param& block) {
    return ReadWithStartValues(entity, CuCaoDuV2Record(), block);
}

int WriteCuCaoDuEntData(const ads_name entity, const CuCaoDuParam& block) {
    return WriteKindRecord(entity, CuCaoDuRecord(), block);
}

int WriteCuCaoDuV2EntData(const ads_name entity, const CuCaoDuV2Param& block) {
    // The template argument is spelled out because the record is typed for the base block while
    // the argument here is the derived one.
    return WriteKindRecord<CuCaoDuParam>(entity, CuCaoDuV2Record(), block);
}
