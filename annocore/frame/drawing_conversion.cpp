// The drawing conversion command: the rules file read, model space walked, the rules
// applied to each entity.
#include "annocore/frame/drawing_conversion.h"

#include "ads/print.h"
#include "annocore/frame/conversion_rules.h"
#include "annocore/frame/support_folders.h"
#include "db/db.h"

// The rules are loaded before the drawing is touched, so an unreadable file returns false with
// nothing opened or changed, and TXZH turns that into its message. The list lives on the heap and
// is released by FreeChangeEntityList on either path. The block table is closed once model space
// is fetched, while model space itself stays open for write until the walk ends and its iterator
// is deleted.
bool ConvertModelSpaceEntities(const CString& rulesFile) {
    auto* list = new ChangeEntityList();
    if (!LoadChangeEntityList(rulesFile, *list)) {
        FreeChangeEntityList(list);
        return false;
    }
    AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* table = nullptr;
    if (drawing && drawing->getBlockTable(table, AcDb::kForRead) == Acad::eOk) {
        AcDbBlockTableRecord* modelSpace = nullptr;
        Acad::ErrorStatus opened = table->getAt(ACDB_MODEL_SPACE, modelSpace, AcDb::kForWrite);
        table->close();
        AcDbBlockTableRecordIterator* it = nullptr;
        if (opened == Acad::eOk && modelSpace->newIterator(it) == Acad::eOk) {
            for (; !it->done(); it->step()) {
                AcDbEntity* entity = nullptr;
                // An entity that refuses to open, such as one on a locked layer, is passed over
                // unconverted, with nothing to close.
                if (it->getEntity(entity, AcDb::kForWrite) != Acad::eOk) continue;
                ApplyChangeEntityList(*list, entity);
                entity->close();
            }
            delete it;
        }
        if (opened == Acad::eOk) modelSpace->close();
    }
    FreeChangeEntityList(list);
    return true;
}

int TXZH() {
    CString rulesFile = UserDataFile(L"ZRVChangeDwgEntity.ini");
    if (!ConvertModelSpaceEntities(rulesFile)) {
        CString message;
        message.Format(L"无法读取图形转换规则文件%s，图形未转换。", rulesFile);
        acutPrintf(L"\n%s", message);
        acedAlert(message);
        return RTNORM;
    }
    acutPrintf(L"\n 图形转换完成。");
    acedAlert(L"图形转换完成。");
    return RTNORM;
}
