// The old record of the roughness symbol, both layouts (kinds _ZRV_REG_CUCAODO and
// _ZRV_REG_CUCAODO_V2): the 29 fields in the order of their DXF groups, iShape to
// dTxtHeight2, ptBase0 to ptFaceCenter, then dTxtHeight3 and dTxtHeight4. It travels as the
// extended data of the block-reference form or as a current symbol's DXF groups. The
// record counts as whole once dTxtHeight3 was read (earlier explodes wrote 28 items);
// dTxtHeight4 is then 0 unless it follows.
#pragma once

#include <cstddef>

#include "ads/resbuf.h"
#include "annocore/entity/old_annotation_records.h"
#include "annocore/kinds/roughness_param.h"

inline constexpr std::size_t kRoughnessRequiredFields = 28;

const KindRecord<CuCaoDuParam>& CuCaoDuRecord();
const KindRecord<CuCaoDuParam>& CuCaoDuV2Record();

// Fill the block from the entity's record: first the start values (shape 1, empty texts,
// zero numbers, gap heights 1 and 0, scale 1, style "Standard", no face, points at the
// origin), then the fields read. RTNORM when the record is whole, RTERROR otherwise (no
// record, a short one, or an item of another type before dTxtHeight4).
int ReadCuCaoDuEntData(const ads_name entity, CuCaoDuParam& block);
int ReadCuCaoDuV2EntData(const ads_name entity, CuCaoDuV2Param& block);
// Replace a current symbol's groups after its kind name by the 29 fields: acdbEntMod's
// status, RTERROR (nothing changed) when the entity is not a symbol of that layout.
int WriteCuCaoDuEntData(const ads_name entity, const CuCaoDuParam& block);
int WriteCuCaoDuV2EntData(const ads_name entity, const CuCaoDuV2Param& block);
