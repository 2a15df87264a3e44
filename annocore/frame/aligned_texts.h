// Single-line and multiline texts: a new aligned text in a style named without regard
// to case, a text's width as laid out as multiline text, and replacing a text's string.
#pragma once

#include "db/db_object_id.h"
#include "ge/point3d.h"

// A new single-line text in the current space. Vertical code 0 bottom, 1 middle, 2 top,
// other baseline; horizontal code 1 middle, 2 right, other left. The style is the first
// whose name matches (with its width factor), else the current style at width factor 1;
// without a name (null or empty), the current style with its own width factor. The null
// id when the text cannot be added.
AcDbObjectId AddAlignedText(const AcGePoint3d& point, const wchar_t* text, double height, double rotation,
                            int verticalCode, int horizontalCode, int colour, const wchar_t* styleName);
// The actual width of a multiline text; for a single-line text, that of its string laid
// out as multiline text in its style and height; 0 for anything else.
double MeasureTextWidth(AcDbObjectId id);
// 1 after replacing the string of a single-line or multiline text; else 0.
int SetTextContents(AcDbObjectId id, const wchar_t* text);
