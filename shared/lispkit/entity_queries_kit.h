// Entity queries of the kit: the mark of the drawing's last entity (sub-entities
// included), stepping into block definitions, the transform of a block reference, the
// linetype and colour an entity shows, and the values of dimension entities.
#pragma once

#include <array>
#include <cstdint>

#include "ads/resbuf.h"

// The very last entity of the drawing, sub-entities included (the SEQEND after a heavy
// polyline); the null name in an empty drawing. 1.
int MarkLastEntity(ads_name mark);
std::array<int64_t, 2> GetLastEntity();
// For an INSERT or DIMENSION: entity n (from 0) of its block definition. 1, or 0 past
// the end or for other types (the out name untouched); a message when the entity cannot
// be read.
int get_blk_subent(const ads_name entity, ads_name result, int n);
// For an INSERT or DIMENSION: the matrix mapping a block point v to R v + (P - B) (P the
// insertion point, B the block's base point, R the rotation about z; scales are not
// applied). 1, or 0 for other entities.
int GetInsertTransform(const ads_name entity, ads_matrix matrix);
// The list's own linetype unless it is "bylayer" (any case), else its layer's. 1 when a
// name was written.
int GetEntityLinetype(const resbuf* entityList, ACHAR* linetype);
// The entity's own linetype whenever present, else its layer's.
int GetEntityLinetypeByName(const ads_name entity, ACHAR* linetype);
// The list's own colour (0 and 256 included), else its layer's (negative when off). 1
// when a colour was written.
int GetEntityColor(const resbuf* entityList, int& color);
// The angle (radians) of an angular dimension on the side holding its arc. 1, or 0 with
// "\nNon't select dimension." for an unreadable entity or another type.
int GetDimensionAngle(const ads_name entity, double& angle);
// The measured value by dimension kind: rotated, aligned, diameter, radius and
// three-point angular (degrees). 1, or 0 for other entities and kinds.
int GetDimensionMeasurement(const ads_name entity, double& value);
// The same two computations on a dimension's entity list.
int DimensionAngleFromList(const resbuf* list, double& angle);
int DimensionMeasurementFromList(const resbuf* list, double& value);
