// The old record of the geometric tolerance frame (kind _ZRV_REG_XINGWEIGONGCHA): its 39
// groups in the order of its DXF groups, the row and cell arrays joined with "|"; the first
// 27 (iCad_D to dDrawingScale) must be present, a shorter tail takes defaults. It travels as
// the extended data of the block-reference form or as a current frame's DXF groups.
#pragma once

#include "ads/resbuf.h"
#include "annocore/kinds/xingweigongcha_param.h"

// RTNORM once the 27 required groups were read, RTERROR otherwise. Every row and datum cell
// is emptied and the optional fields take their defaults first; dHeight also gives
// dMarkDia until a dMarkDia group comes. A record without ptBase3 has its bend worked out
// again from the leader's start, its first direction and the frame point.
int ReadXingWeiGongChaEntData(const ads_name entity, XingWeiGongChaParam& block);
// Replaces a current frame's groups after its kind name by the 39: acdbEntMod's status,
// RTERROR (nothing changed) when the entity is not one.
int WriteXingWeiGongChaEntData(const ads_name entity, const XingWeiGongChaParam& block);
// The extended data of the block-reference form: (1001 kind name) and the 39 groups with
// their extended-data codes; null when an item cannot be made.
resbuf* BuildXingWeiGongChaRecordXData(const XingWeiGongChaParam& block);
// The bend of a short record's leader from its start P0, the direction towards the bend
// as read P1 and the frame point P2 (w: the row height): where the first leg meets the
// level through P2, or the upright through P2 when P2 lies over that leg, and the middle of
// P0 and P2 or the foot on the leg when the leg runs level.
AcGePoint3d WorkedOutToleranceBend(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, double w);
