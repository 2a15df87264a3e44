// The locked-layer check before renumbering (see locked_class_layers.h).
#include "partlist/model/locked_class_layers.h"

#include <unordered_map>

#include "ads/print.h"
#include "annocore/entity/annotation_index.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "db/db.h"
#include "db/tables/layer_table_record.h"

namespace {

// Looks for a locked layer under the annotations that a renumbering would reach. Each scope, a
// point with a class name, becomes a window; the annotation index is then filtered by those
// windows, and the layers of the matches are checked until a locked one turns up. Its name travels
// back up as a string, where empty means that no locked layer was found, and the outermost call
// turns it into a printed message and a yes or no. Entities and layers are opened for read only.
struct Window {
    CString className;
    bool windowed = false;
    AcGePoint3d minimum, maximum;
    bool Holds(const AnnotationFacts& f) const {
        // Without a window the class alone decides and the corners are not consulted.
        return f.paramClass.CompareNoCase(className) == 0 && (!windowed || IsPointInWindow(f.position, minimum, maximum));
    }
};

// The windows of the scopes, each once (a point in no frame reaches nothing).
std::vector<Window> WindowsOf(const std::vector<RenumberScope>& scopes) {
    std::vector<Window> windows;
    for (const RenumberScope& scope : scopes) {
        Window w;
        w.className = scope.className;
        if (!FrameWindowOfPoint(scope.point, w.windowed, w.minimum, w.maximum)) continue;
        // Ten balloons of one class in one frame yield one window, so the index filter below makes
        // one test per annotation instead of ten.
        bool known = false;
        for (const Window& other : windows)
            known = known || (other.className.CompareNoCase(w.className) == 0 && other.windowed == w.windowed &&
                              other.minimum == w.minimum && other.maximum == w.maximum);
        if (!known) windows.push_back(w);
    }
    return windows;
}

// The layer's name when it is locked; empty otherwise.
CString LockedName(AcDbObjectId layerId) {
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk) return CString();
    CString name;
    if (layer->isLocked()) {
        const ACHAR* text = nullptr;
        layer->getName(text);
        // Copied while the layer is still open, because the text belongs to the record.
        name = text ? text : L"";
    }
    layer->close();
    return name;
}

}  // namespace

std::vector<RenumberScope> ScopesOfBalloons(const AcDbObjectIdArray& balloons) {
    std::vector<RenumberScope> scopes;
    for (const AcDbObjectId& id : balloons) {
        DoRevParam param;
        AcDbObjectIdArray links;
        RenumberScope scope;
        // An id that can't be read as a balloon adds no scope, so the result may be shorter than
        // the input.
        if (ReadDoRevOf(id, param, links, &scope.point)) {
            scope.className = param.sClassName;
            scopes.push_back(scope);
        }
    }
    return scopes;
}

CString LockedLayerOf(const std::vector<RenumberScope>& scopes) {
    const std::vector<Window> windows = WindowsOf(scopes);
    // With nothing to reach, the index is not searched.
    if (windows.empty()) return CString();
    AcDbObjectIdArray ids;
    FindIndexedAnnotations(
        [&](const AnnotationFacts& f) {
            for (const Window& w : windows)
                if (w.Holds(f)) return true;
            return false;
        },
        ids);
    // Layers are few and annotations many: each layer is looked at once.
    std::unordered_map<AcDbObjectId, CString> layers;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        const AcDbObjectId layerId = entity->layerId();
        entity->close();
        auto known = layers.find(layerId);
        // Unlocked layers are stored too, with an empty name: 300 rows on two unlocked layers cost
        // two layer lookups.
        if (known == layers.end()) known = layers.emplace(layerId, LockedName(layerId)).first;
        if (!known->second.IsEmpty()) return known->second;
    }
    return CString();
}

// True tells the caller to stop, the user having been told which layer; an empty list gives false.
bool RefusedForLockedLayer(const std::vector<RenumberScope>& scopes) {
    const CString layer = LockedLayerOf(scopes);
    if (layer.IsEmpty()) return false;
    acutPrintf(L"\n图层\"%s\"已锁定,序号和明细表未作修改。", layer.GetString());
    return true;
}

bool RefusedForLockedLayer(const AcGePoint3d& point, const CString& className) {
    return RefusedForLockedLayer({RenumberScope{point, className}});
}
