// Taking compound entities apart through the host's own commands: lightweight polylines
// redrawn as lines and arcs, block references exploded (mirrored ones put back the right
// way round), and the first text inside a block or dimension measured. Each routine
// marks the last entity, runs the commands and collects what they made.
#pragma once

#include "ads/resbuf.h"

// Draws the LWPOLYLINE again as LINEs and ARCs on its layer, in its colour and linetype;
// the polyline stays. 1.
int PolylineToLinesArcs(const ads_name polyline);
// Explodes every entity of the set, block references down to their contents; mirrored
// references are exploded with positive scales and their pieces mirrored back about the
// reference's axes through its insertion point. 1, or 0 when the set or an entity cannot
// be read.
int ExplodeSelSetDeep(const ads_name selectionSet);
// Explodes every entity once, restoring mirrored and rotated references about their
// insertion point. 1 or 0 as above.
int ExplodeSelSetMirrored(const ads_name selectionSet);
// LISP: (entity) -> explodes it and its pieces until nothing more explodes; the pieces as
// a selection set. RTNORM.
int ExplodeEntityLisp();
// Explodes the entity with EXPLMODE 1 until nothing more explodes; the new set holds every
// entity made. 1.
int ExplodeEntityToPrimitives(const ads_name entity, ads_name pieces);
// Explodes every entity of the set to primitives in place. 1.
int ExplodeSelSetInPlace(const ads_name selectionSet);
// The first TEXT inside the entity (a copy is exploded and its pieces erased): 1 with its
// width, height, rotation, its style's width factor and its start point, else 0.
int GetTextMetricsInside(const ads_name entity, double& width, double& height, double& rotation,
                         double& widthFactor, ads_point start);
