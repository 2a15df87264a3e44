// The old records of the five callout kinds: each kind's fields in the order of its DXF
// groups, every field required. They travel as the extended data of the block-reference
// form or as a current callout's DXF groups.
//   chamfer         _ZRV_REG_DAOJIAO     22 fields, iTextType to ptFaceCenter;
//   enlarged detail _ZRV_REG_FANGDA      12 fields, sText to dDrawingScale;
//   view direction  _ZRV_REG_XIANGSHITU  12 fields, sText to dDrawingScale (dArrowSize
//                                        before dLineLength);
//   thread and hole _ZRV_REG_LUOWEN      31 fields, iType to ptFaceCenter;
//   taper and slope _ZRV_REG_ZHUIXIEDU   25 fields, iType to ptFaceCenter.
#pragma once

#include "ads/resbuf.h"
#include "annocore/entity/old_annotation_records.h"
#include "annocore/kinds/callout_params.h"

const KindRecord<DaoJiaoParam>& DaoJiaoRecord();
const KindRecord<FangDaParam>& FangDaRecord();
const KindRecord<XiangShiTuParam>& XiangShiTuRecord();
const KindRecord<LuoWenParam>& LuoWenRecord();
const KindRecord<ZhuiDuParam>& ZhuiDuRecord();

// Readers: RTNORM when the whole record was read, RTERROR otherwise (the block then holds
// the fields read before the failing position). Writers: acdbEntMod's status, or RTERROR
// (nothing changed) when the entity is not a current callout of the kind.
int ReadDaoJiaoEntData(const ads_name entity, DaoJiaoParam& block);
int WriteDaoJiaoEntData(const ads_name entity, const DaoJiaoParam& block);
int ReadFangDaEntData(const ads_name entity, FangDaParam& block);
int WriteFangDaEntData(const ads_name entity, const FangDaParam& block);
int ReadXiangShiTuEntData(const ads_name entity, XiangShiTuParam& block);
int WriteXiangShiTuEntData(const ads_name entity, const XiangShiTuParam& block);
int ReadLuoWenEntData(const ads_name entity, LuoWenParam& block);
int WriteLuoWenEntData(const ads_name entity, const LuoWenParam& block);
int ReadZhuiDuEntData(const ads_name entity, ZhuiDuParam& block);
int WriteZhuiDuEntData(const ads_name entity, const ZhuiDuParam& block);
