// The weld symbol's old annotation record: its 64 fields in record order (the first 33
// required), then the bend tail of DXF codes only. The extended data of the older form
// (the block reference of an explode) carries items 1 to 45; items 46 on are read from a
// current annotation's DXF groups only.
#pragma once

#include "ads/resbuf.h"
#include "annocore/entity/old_annotation_records.h"
#include "annocore/kinds/hanjie_param.h"

const KindRecord<HanJieParam>& HanJieRecord();
// Items 1 to 45, the part extended data carries.
const KindRecord<HanJieParam>& HanJieXDataRecord();

// RTNORM once the 33 required items were read, RTERROR otherwise (the block holds what was
// read before the mismatch). A record that ends before ptBase3 gets it halfway along the
// leader and its direction point two heights from the junction, away from the tip. The
// bends come from the tail, whatever its count says.
int ReadHanJieEntData(const ads_name entity, HanJieParam& block);
// The same over a run of record items (either carrier's codes) from its first item.
int ReadHanJieRecordRun(const resbuf* first, HanJieParam& block);
// Replaces a current weld symbol's groups after its kind name by the record (a symbol
// without bends sends one, halfway between tip and junction): acdbEntMod's status, or
// RTERROR with nothing changed when the entity is not a weld symbol.
int WriteHanJieEntData(const ads_name entity, const HanJieParam& block);
