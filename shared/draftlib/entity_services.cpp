// Redraws, block positions and drawing text styles.
#include "draftlib/entity_services.h"

#include "db/db_entity.h"
#include "db/db_object.h"
#include "db/entities/block_reference.h"
#include "db/entlist/entity_lists.h"
#include "db/tables/style_table_records.h"

void RedrawEntityById(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk || !entity) return;
    entity->draw();
    entity->close();
}

void SetBlockPosition(const ads_name entity, const AcGePoint3d& position) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, entity) != Acad::eOk) return;
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, id, AcDb::kForWrite) != Acad::eOk || !reference) return;
    reference->setPosition(position);
    reference->close();
}

Acad::ErrorStatus LoadGiTextStyle(AcGiTextStyle& style, AcDbObjectId styleId, double height) {
    AcDbTextStyleTableRecord* record = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(record, styleId, AcDb::kForRead);
    if (es != Acad::eOk) return es;
    const ACHAR* font = nullptr;
    const ACHAR* bigFont = nullptr;
    if ((es = record->fileName(font)) != Acad::eOk || (es = record->bigFontFileName(bigFont)) != Acad::eOk) {
        record->close();
        return es;
    }
    style.setFileName(font);
    style.setBigFontFileName(bigFont);
    style.setTextSize(height);
    style.setXScale(record->xScale());
    style.setObliquingAngle(record->obliquingAngle());
    record->close();
    style.loadStyleRec();
    return Acad::eOk;
}
