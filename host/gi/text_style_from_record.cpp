// Filling a text style description from a text-style record of a drawing.
#include "db/db_object.h"
#include "db/tables/style_table_records.h"
#include "gi/text_style.h"

// Copies the record's fields into textStyle while the record is open for read. If the open fails,
// its status is returned and textStyle stays untouched.
Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& textStyle, const AcDbObjectId& textStyleId) {
    AcDbTextStyleTableRecord* record = nullptr;
    const Acad::ErrorStatus es = acdbOpenObject(record, textStyleId, AcDb::kForRead);
    if (es != Acad::eOk)
        return es;
    const ACHAR* text = nullptr;
    record->fileName(text);
    textStyle.setFileName(text);
    record->bigFontFileName(text);
    textStyle.setBigFontFileName(text);
    // A failed name lookup leaves the style name as it was, and the call still returns eOk.
    if (record->getName(text) == Acad::eOk)
        textStyle.setStyleName(text);
    textStyle.setTextSize(record->textSize());
    textStyle.setXScale(record->xScale());
    textStyle.setObliquingAngle(record->obliquingAngle());
    textStyle.setVertical(record->isVertical());
    // Generation flags: 2 backward, 4 upside down.
    textStyle.setBackward((record->flagBits() & 2) != 0);
    textStyle.setUpsideDown((record->flagBits() & 4) != 0);
    // Every read through record has to come before this line, and the return above needs no close
    // because nothing was opened.
    record->close();
    return Acad::eOk;
}
