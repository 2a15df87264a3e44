// Text widths measured by letting the host lay out a temporary text (single-line or
// multiline) or by a text style's extents, and the corners of a text entity. All work
// on the working database; no message is shown. A null style name means "standard".
#pragma once

#include "ads/resbuf.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"

class AcDbBlockTableRecord;

// The width of the text's box; `leftOffset` the distance from the insertion point to
// the box's left edge. 0 (offset untouched) for an empty text, a height below 0.2 or a
// missing style.
double GetTextWidth(const ACHAR* text, const ACHAR* style, double height, double& leftOffset);
// The same with one invisible measuring text per drawing, kept between calls (also in
// the LISP symbol "zrvwqxtxtlength"); its string is "." between calls.
double GetTextWidthCached(const ACHAR* text, const ACHAR* style, double height, double& leftOffset);
// The same with the temporary text in the caller's record (open for write).
double GetTextWidthInRecord(AcDbBlockTableRecord* record, const ACHAR* text, const ACHAR* style, double height,
                            double& leftOffset);
// The actual width of the text laid out as multiline text of that reference width.
double GetMTextActualWidth(AcDbObjectId styleId, const ACHAR* text, double height, double referenceWidth);
// The four corners (counter-clockwise from the insertion corner) of a TEXT or MTEXT
// entity; 0 for other entities.
int GetTextCorners(const ads_name entity, AcGePoint3d corners[4]);
// The width from the style's extents; 0 on any failure.
double GetTextExtents(const ACHAR* text, const ACHAR* style, double height);
double GetTextExtentsScaled(const ACHAR* text, const ACHAR* style, double height, double factor);
