// Masking what lies under a dimension's text or a text (the rectangle around the label,
// enlarged, handed with the entities to mask to the outside masking function), and the
// suite's GB fonts for every text style.
#pragma once

#include "ads/resbuf.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"

// The label's corners; 1, or 0 (with a message) when the entity cannot be opened or is
// no text. A single-line text's box is its height tall and as wide as the string laid out
// as multiline text of its style; the text itself is not changed.
int GetTextBoxCorners(const ads_name entity, AcGePoint3d& bottomLeft, AcGePoint3d& bottomRight,
                      AcGePoint3d& topRight, AcGePoint3d& topLeft);
// The width of the string as multiline text of the style and height; 0 for an empty
// string or a height below 0.2.
double MeasureMTextWidth(AcDbObjectId style, const wchar_t* text, double height);
// "gbenor.shx" and "gbcbig.shx" for every text style of the drawing.
void SetAllTextStyleFontsGb();

int MaskUnderLabel();     // c:ZRVcczdtx
int zrvsetallhzstyle();
