// AcDbDatabase::purge: which of the given objects nothing refers to.
#include <set>

#include "db/db.h"
#include "db/tables/layer_table_record.h"

// Layers are referred to by every live entity on them (in any block), and layer "0" and
// the current layer are never purgeable. Other kinds of objects are not looked into, so
// they are answered as in use: purge never offers what it did not check.
Acad::ErrorStatus AcDbDatabase::purge(AcDbObjectIdArray& ids) {
    std::set<AcDbObjectId> used;
    used.insert(m_clayer);
    AcDbLayerTable* layers = nullptr;
    if (getLayerTable(layers, AcDb::kForRead) == Acad::eOk) {
        AcDbObjectId zero;
        if (layers->getAt(L"0", zero) == Acad::eOk) used.insert(zero);
        layers->close();
    }
    AcDbObjectIdArray all;
    getAllObjectIds(all);
    for (int i = 0; i < all.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, all[i], AcDb::kForRead) != Acad::eOk) continue;
        used.insert(entity->layerId());
        entity->close();
    }
    AcDbObjectIdArray kept;
    for (int i = 0; i < ids.length(); ++i) {
        AcDbLayerTableRecord* layer = nullptr;
        const bool isLayer = acdbOpenObject(layer, ids[i], AcDb::kForRead) == Acad::eOk;
        if (layer) layer->close();
        if (isLayer && used.count(ids[i]) == 0) kept.append(ids[i]);
    }
    ids = kept;
    return Acad::eOk;
}
