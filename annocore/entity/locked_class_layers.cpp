// The locked-layer check before renumbering (see locked_class_layers.h).
#include "annocore/entity/locked_class_layers.h"

#include <unordered_map>

#include "ads/print.h"
#include "annocore/entity/annotation_index.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/frame_list_rule.h"
#include "db/db.h"
#include "db/tables/layer_table_record.h"

namespace {

struct Window {
    CString className;
    bool windowed = false;
    AcGePoint3d minimum, maximum;
    bool HoldsBalloon(const AnnotationFacts& f) const {
        return f.balloon && f.paramClass.CompareNoCase(className) == 0 &&
               (!windowed || IsPointInWindow(f.position, minimum, maximum));
    }
    AcGePoint3d low() const { return windowed ? minimum : AcGePoint3d::kOrigin; }
    AcGePoint3d high() const { return windowed ? maximum : AcGePoint3d::kOrigin; }
};

// What a renumbering of the windows may change: the balloons of each class in its window,
// the rows they link to wherever those stand, and the rows of the class's list (the
// frame-list rule: linked with a balloon of the frame, or standing in it).
AcDbObjectIdArray ReachedByRenumbering(const std::vector<Window>& windows) {
    AcDbObjectIdArray ids;
    FindIndexedAnnotations(
        [&](const AnnotationFacts& f) {
            for (const Window& w : windows)
                if (w.HoldsBalloon(f)) return true;
            return false;
        },
        ids);
    const int balloons = ids.length();
    for (int i = 0; i < balloons; ++i) {
        CZRVDimEntity* balloon = nullptr;
        if (acdbOpenObject(balloon, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        const AcDbObjectIdArray links = IsAnnotationKind(balloon, kDoRevKind) ? balloon->GetDoRevLinkIds()
                                                                               : AcDbObjectIdArray();
        balloon->close();
        for (const AcDbObjectId& link : links)
            if (!link.isNull()) ids.append(link);
    }
    for (const Window& w : windows) {
        // Rows whose class is the window's as the parameter block names it, as the
        // renumbering compares them.
        VisitFrameListRows(w.low(), w.high(), nullptr, [&](CZRVDimEntity* row) {
            if (row->TableRowBlock().sClassName.CompareNoCase(w.className) == 0) ids.append(row->objectId());
        });
    }
    return ids;
}

// The windows of the scopes, each once (a point in no frame reaches nothing).
std::vector<Window> WindowsOf(const std::vector<RenumberScope>& scopes) {
    std::vector<Window> windows;
    for (const RenumberScope& scope : scopes) {
        Window w;
        w.className = scope.className;
        if (!FrameWindowOfPoint(scope.point, w.windowed, w.minimum, w.maximum)) continue;
        bool known = false;
        for (const Window& other : windows)
            known = known || (other.className.CompareNoCase(w.className) == 0 && other.windowed == w.windowed &&
                              other.minimum == w.minimum && other.maximum == w.maximum);
        if (!known) windows.push_back(w);
    }
    return windows;
}

// The locked layers of the working drawing by id, with their names (none locked: empty,
// and no annotation need be looked at).
std::unordered_map<AcDbObjectId, CString> LockedLayers() {
    std::unordered_map<AcDbObjectId, CString> locked;
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbLayerTable* table = nullptr;
    if (!database || database->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return locked;
    AcDbSymbolTableIterator* it = nullptr;
    if (table->newIterator(it) == Acad::eOk) {
        for (; !it->done(); it->step()) {
            AcDbSymbolTableRecord* record = nullptr;
            if (it->getRecord(record, AcDb::kForRead) != Acad::eOk) continue;
            const ACHAR* name = nullptr;
            if (static_cast<AcDbLayerTableRecord*>(record)->isLocked() && record->getName(name) == Acad::eOk)
                locked.emplace(record->objectId(), name ? name : L"");
            record->close();
        }
        delete it;
    }
    table->close();
    return locked;
}

// The name of the first of the locked layers that holds one of the entities (empty: none).
CString FirstLockedLayer(const AcDbObjectIdArray& ids, const std::unordered_map<AcDbObjectId, CString>& locked) {
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        if (id.isNull() || acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        const auto layer = locked.find(entity->layerId());
        entity->close();
        if (layer != locked.end()) return layer->second;
    }
    return CString();
}

}  // namespace

std::vector<RenumberScope> ScopesOfBalloons(const AcDbObjectIdArray& balloons) {
    std::vector<RenumberScope> scopes;
    for (const AcDbObjectId& id : balloons) {
        DoRevParam param;
        AcDbObjectIdArray links;
        RenumberScope scope;
        if (ReadDoRevOf(id, param, links, &scope.point)) {
            scope.className = param.sClassName;
            scopes.push_back(scope);
        }
    }
    return scopes;
}

CString LockedLayerOf(const std::vector<RenumberScope>& scopes) {
    const std::unordered_map<AcDbObjectId, CString> locked = LockedLayers();
    if (locked.empty()) return CString();
    const std::vector<Window> windows = WindowsOf(scopes);
    if (windows.empty()) return CString();
    return FirstLockedLayer(ReachedByRenumbering(windows), locked);
}

namespace {

void TellLockedLayer(const CString& layer) { acutPrintf(L"\n图层\"%s\"已锁定,序号和明细表未作修改。", layer.GetString()); }

}  // namespace

bool RefusedForLockedLayer(const std::vector<RenumberScope>& scopes) {
    const CString layer = LockedLayerOf(scopes);
    if (layer.IsEmpty()) return false;
    TellLockedLayer(layer);
    return true;
}

bool RefusedForLockedLayerNamed(const CString& layer) {
    if (layer.IsEmpty()) return false;
    for (const auto& [id, name] : LockedLayers())
        if (name.CompareNoCase(layer) == 0) {
            TellLockedLayer(name);
            return true;
        }
    return false;
}

bool RefusedForLockedLayerOf(const AcDbObjectIdArray& changed) {
    const std::unordered_map<AcDbObjectId, CString> locked = LockedLayers();
    const CString layer = locked.empty() ? CString() : FirstLockedLayer(changed, locked);
    if (layer.IsEmpty()) return false;
    TellLockedLayer(layer);
    return true;
}

bool RefusedForLockedLayer(const AcGePoint3d& point, const CString& className) {
    return RefusedForLockedLayer({RenumberScope{point, className}});
}
