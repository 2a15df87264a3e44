// C:FDTK brings the drawing frames of the current drawing to the height of the tallest
// and lines them up edge to edge from the leftmost frame's lower-left corner, in their
// left-to-right order: each frame with what a window selection finds inside it becomes
// one anonymous block reference, moved and scaled into place.
#pragma once

#include "ads/resbuf.h"
#include "ge/point3d.h"

int FDTK();
// A new block (named, "*U" anonymous) of the set's entities with the base point as its
// origin, and one reference to it at the base point; 1 in every case.
int InsertSelectionAsBlock(const ads_name selectionSet, const AcGePoint3d& basePoint, const ACHAR* blockName);
