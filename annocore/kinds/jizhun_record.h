// The old record of the datum feature symbol (kind _ZRV_REG_JIZHUN): its 22 fields in the
// order of its DXF groups, of which the first 11 (iShape to dDrawScale) must be present; a
// shorter tail takes defaults. It travels as the extended data of the block-reference form
// or as a current symbol's DXF groups.
#pragma once

#include "ads/resbuf.h"
#include "annocore/entity/old_annotation_records.h"
#include "annocore/kinds/jizhun_param.h"

const KindRecord<JiZhunParam>& JiZhunRecord();

// RTNORM once the 11 required fields were read, RTERROR otherwise. Before the walk the
// optional fields take their defaults ("Standard", no face, offset 0.5, thickness 1,
// filled mark); a record that ends early leaves dLinWidth equal to dHeight and
// dArrowSize equal to dTxtHeight, and without ptBase2 the bend is the leader's middle.
int ReadJiZhunEntData(const ads_name entity, JiZhunParam& block);
// Replaces a current datum symbol's groups after its kind name by the 22 fields:
// acdbEntMod's status, RTERROR (nothing changed) when the entity is not one.
int WriteJiZhunEntData(const ads_name entity, const JiZhunParam& block);
