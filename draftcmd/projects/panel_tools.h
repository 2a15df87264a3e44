// Small panel-drawing tools: marker blocks "ZrvBlock" rescaled (c:SFZLT), lightweight
// polylines closed (c:JCBH), a drawing shrunk with the radii of its small holes snapped
// to standard values (c:SFDYT), arcs drawn again from their centre and ends (c:YHZY),
// and the transform of a block reference (GetBlockTransform).
#pragma once

#include "ads/resbuf.h"

// The standard radius of a small hole, or the radius itself outside every range.
double StandardHoleRadius(double radius);
// 1 and the block reference's 4 x 4 transform row by row, else 0 (the matrix untouched).
int GetBlockTransform(const ads_name entity, double matrix[16]);

int SFZLT();
int JCBH();
int SFDYT();
int YHZY();
