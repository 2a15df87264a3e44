// Writing a value into a title-block field of a drawing frame: the frame's extended data
// "QDN_TITLE_TABLE" lists each field as its name (1000), its text height as a decimal
// text (1000) and the two corners of its cell (1011, 1011); "QDN_TITLE_TABLE_DATA" holds
// "{", one 1000 "name value" per field, "}". The value goes into the cell as a TEXT on
// layer "border" marked with "qdn_tk_table_data" (1002 "{", 1070 1, 1002 "}") and into
// the field's entry of the title-block data.
#pragma once

#include "ads/resbuf.h"
#include "db/db_object_id.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

class AcDbObject;
class AcDbText;

// RTNORM when the field is in the frame's cell table and was written; RTNONE (nothing
// changed) for a frame that cannot be opened, is no block reference or lacks the field.
// A frame without title-block data gets a group with the names of the fields before
// this one as entries without a value, then this field's entry.
int SetTitleBlockField(const ads_name frame, const CString& fieldName, const CString& value);
// Puts the text into the cell between the corners: into the first marked text whose
// insertion point lies strictly inside the cell (a marked entity that is no TEXT is left
// alone), else into a new marked TEXT in the cell's middle at the height times the
// drawing scale. A text wider than the cell is squeezed by its width factor.
void WriteCellText(const AcGePoint3d& firstCorner, const AcGePoint3d& secondCorner, const CString& text,
                   double height);
// Width (x) and height (y) of the text's extents in the style at the height, the style's
// width factor included; (0, 0) when the style cannot be loaded.
AcGePoint2d MeasureText(const CString& text, AcDbObjectId styleId, double height);
// The object as a TEXT, or null.
AcDbText* AsText(AcDbObject* object);
// The width factor that fits a text `width` wide into a cell `cellWidth` wide: the
// style's factor, or (cell width - text height / 2) / width when the text is wider than
// the cell and that is smaller.
double FittedWidthFactor(double width, double cellWidth, double textHeight, double styleFactor);
