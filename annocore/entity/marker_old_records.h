// The old annotation records of the marker kinds, with their readers and writers:
//   coordinate label  _ZRV_REG_ZUOBIAO       24 fields (ptDimType a plain point, 1010 / 10);
//   centre-hole       _ZRV_REG_ZHONGXINKONG  22 fields;
//   elevation mark    _ZRV_REG_BIAOGAO       16 fields;
//   index mark        _ZRV_REG_SUOYIN        12 fields;
//   assembly mark     _ZRV_REG_ASMMARK       26 fields, then the added-points tail.
// All fields are required. The assembly mark's DXF groups and the extended data of its
// block-reference form carry five more fields after the 26 (sHead, sLast, sNodes,
// iClassColor, iNodesColor), so neither gives a tail: a read from them has no added points
// and leaves those five as the block held them.
#pragma once

#include "ads/resbuf.h"
#include "annocore/entity/old_annotation_records.h"
#include "annocore/entity/marker_record_fields.h"

const KindRecord<ZuoBiaoParam>& ZuoBiaoRecord();
const KindRecord<ZhongXinKongParam>& ZhongXinKongRecord();
const KindRecord<BiaoGaoParam>& BiaoGaoRecord();
const KindRecord<SuoYinParam>& SuoYinRecord();
const KindRecord<AsmMarkParam>& AsmMarkRecord();
// The 31 fields of the assembly mark's block-reference form (its DXF groups before the
// vertices); no tail.
const KindRecord<AsmMarkParam>& AsmMarkBlockFormRecord();

// Readers: RTNORM when the whole record was read, RTERROR otherwise (the block then holds
// the fields read before the failing position). Writers: acdbEntMod's status, or RTERROR
// when the entity is not a current annotation of the kind (nothing changed).
int ReadZuoBiaoEntData(const ads_name entity, ZuoBiaoParam& block);
int WriteZuoBiaoEntData(const ads_name entity, const ZuoBiaoParam& block);
int ReadZhongXinKongEntData(const ads_name entity, ZhongXinKongParam& block);
int WriteZhongXinKongEntData(const ads_name entity, const ZhongXinKongParam& block);
int ReadBiaoGaoEntData(const ads_name entity, BiaoGaoParam& block);
int WriteBiaoGaoEntData(const ads_name entity, const BiaoGaoParam& block);
int ReadSuoYinEntData(const ads_name entity, SuoYinParam& block);
int WriteSuoYinEntData(const ads_name entity, const SuoYinParam& block);
int ReadAsmMarkEntData(const ads_name entity, AsmMarkParam& block);
int WriteAsmMarkEntData(const ads_name entity, const AsmMarkParam& block);
