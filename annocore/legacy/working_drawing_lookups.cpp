// Look-ups of the older entities in the host's working drawing.
#include "annocore/legacy/working_drawing_lookups.h"

#include "annocore/frame/symbol_lookups.h"
#include "db/db.h"
#include "annocore/frame/text_extents.h"
#include "gi/sub_entity_traits.h"
#include "gi/world_draw.h"

// Each look-up opens what it needs for read, copies the value out and closes the object again
// before it returns, on the failure paths too, so nothing stays open behind a caller. Failure
// shows only in the result: a negative factor or 0, a width of 0, a null list, or a linetype left
// as it was.
double StandardStyleWidthFactor() {
    AcDbObjectId id;
    if (GetTextStyleId(L"standard", id) != Acad::eOk) return -1.0;
    AcDbTextStyleTableRecord* style = nullptr;
    if (acdbOpenObject(style, id, AcDb::kForRead) != Acad::eOk) return -1.0;
    const double factor = style->xScale();
    style->close();
    return factor;
}

double StandardStyleWidthFactorOrZero() {
    const double factor = StandardStyleWidthFactor();
    return factor < 0.0 ? 0.0 : factor;
}

void SetContinuousLinetype(AcGiWorldDraw* mode) {
    AcDbObjectId id;
    AcDbLinetypeTable* table = nullptr;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db || db->getSymbolTable(table, AcDb::kForRead) != Acad::eOk) return;
    table->getAt(L"continuous", id);
    table->close();
    mode->subEntityTraits().setLineType(id);
}

LegacyTextMeasure StandardTextMeasure() {
    // A temporary text that never enters the drawing: a draw runs while the host holds
    // the entity's block open, so a text appended to model space could not be measured.
    return [](const std::wstring& text, double height, double& offset) {
        AcDbObjectId standard;
        // On these early returns `offset` keeps whatever the caller put there; only a positive
        // width sets it.
        if (text.empty() || height < 0.2 || GetTextStyleId(L"standard", standard) != Acad::eOk) return 0.0;
        AcGeVector3d toInsertion;
        const AcGePoint2d size = MeasureText(CString(text.c_str()), standard, height, toInsertion);
        if (size.x <= 0.0) return 0.0;
        // Taken from 0.0 rather than negated, so an x of 0 gives plain 0 and not -0.
        offset = 0.0 - toInsertion.x;
        return size.x;
    };
}

resbuf* ReadStyleXrecord(const ACHAR* dictionary, const ACHAR* record) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbDictionary* named = nullptr;
    if (!db || db->getNamedObjectsDictionary(named, AcDb::kForRead) != Acad::eOk) return nullptr;
    AcDbDictionary* styles = nullptr;
    const bool found = named->getAt(dictionary, styles, AcDb::kForRead) == Acad::eOk;
    // The parent is closed whether or not the child was found, before the result is looked at.
    named->close();
    if (!found) return nullptr;
    AcDbXrecord* xrecord = nullptr;
    const bool hasRecord = styles->getAt(record, xrecord, AcDb::kForRead) == Acad::eOk;
    styles->close();
    if (!hasRecord) return nullptr;
    // rbChain builds a new list, so it outlives the closed xrecord; the caller frees it with
    // acutRelRb.
    resbuf* data = xrecord->rbChain();
    xrecord->close();
    return data;
}
