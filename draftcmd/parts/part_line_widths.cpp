// Thin and thick lines of the part drawings (see part_line_widths.h).
#include "draftcmd/parts/part_line_widths.h"

#include <cwchar>
#include <string>
#include <vector>

#include "ads/selection/selection_sets.h"
#include "base/tchar_runtime.h"
#include "db/db.h"
#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/entities/hatch.h"
#include "db/entlist/entity_lists.h"
#include "db/tables/layer_table_record.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/selection_sets_kit.h"

namespace {

// Goes through a set of drawn entities and gives the thin ones an explicit lineweight about half
// their layer's. For each entity whose weight is by layer, the layer's pen is read, layers meant
// for thin lines are passed over, and hatch type, linetype and colour decide the rest. Entities
// that already have their own weight are left alone, so a second pass over the same set does not
// halve a width again. The function taking a mark only collects the newer entities and hands them
// to the same pass.
constexpr AcDb::LineWeight kStandardWeights[] = {
    AcDb::kLnWt000, AcDb::kLnWt005, AcDb::kLnWt009, AcDb::kLnWt013, AcDb::kLnWt015, AcDb::kLnWt018,
    AcDb::kLnWt020, AcDb::kLnWt025, AcDb::kLnWt030, AcDb::kLnWt035, AcDb::kLnWt040, AcDb::kLnWt050,
    AcDb::kLnWt053, AcDb::kLnWt060, AcDb::kLnWt070, AcDb::kLnWt080, AcDb::kLnWt090, AcDb::kLnWt100,
    AcDb::kLnWt106, AcDb::kLnWt120, AcDb::kLnWt140, AcDb::kLnWt158, AcDb::kLnWt200, AcDb::kLnWt211,
};

// The host prints a layer of the default lineweight 0.25 mm wide.
constexpr AcDb::LineWeight kDefaultWeight = AcDb::kLnWt025;

// The base-layer keys of thin lines: a layer that one of them names is a layer of thin
// lines already, whose own width the user gives it.
constexpr const ACHAR* kThinLineKeys[] = {L"细实线层", L"虚线层", L"点划线层", L"双点划线层", L"尺寸层"};

struct LayerPen {
    Adesk::Int16 color = 7;
    AcDbObjectId linetype;
    AcDb::LineWeight weight = kDefaultWeight;
    std::wstring name;
};

LayerPen PenOfLayer(AcDbObjectId layerId) {
    LayerPen pen;
    AcDbLayerTableRecord* layer = nullptr;
    // A layer that cannot be opened yields the default pen: colour 7, 0.25 mm, no name.
    if (acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk) return pen;
    // A layer that is off can carry its colour negated; the sign says nothing about the pen.
    pen.color = static_cast<Adesk::Int16>(layer->colorIndex() < 0 ? -layer->colorIndex() : layer->colorIndex());
    pen.linetype = layer->linetypeObjectId();
    // Negative weights are special values such as "default", not widths, so the preset 0.25 mm
    // stays.
    if (layer->lineWeight() >= 0) pen.weight = layer->lineWeight();
    const ACHAR* name = nullptr;
    if (layer->getName(name) == Acad::eOk && name) pen.name = name;
    layer->close();
    return pen;
}

std::vector<std::wstring> ThinLineLayers() {
    std::vector<std::wstring> names;
    for (const ACHAR* key : kThinLineKeys) {
        ACHAR name[512] = L"";
        if (GetBaseLayerName(key, name) && name[0]) names.emplace_back(name);
    }
    return names;
}

bool OnThinLineLayer(const LayerPen& layer, const std::vector<std::wstring>& thinLayers) {
    for (const std::wstring& name : thinLayers)
        if (_wcsicmp(name.c_str(), layer.name.c_str()) == 0) return true;
    return false;
}

// thickColor is the colour of visible outlines, -1 when the base-layer list has none.
bool DrawnThin(const AcDbEntity* e, const LayerPen& layer, int thickColor) {
    if (AcDbHatch::cast(e)) return true;
    AcDbDatabase* db = e->database();
    AcDbObjectId linetype = e->linetypeId();
    // A by-layer linetype has to be resolved first, or a continuous line on a dashed layer's
    // setting would be misjudged.
    if (db && (linetype.isNull() || linetype == db->byLayerLinetype())) linetype = layer.linetype;
    if (db && !linetype.isNull() && linetype != db->continuousLinetype()) return true;
    // Index 256 means by layer. With thick colour 7, an entity of colour 3 is thin, while 256 on a
    // layer of colour 7 is thick. Colour 0 (by block) never counts as thin here.
    const int color = e->colorIndex() == 256 ? layer.color : e->colorIndex();
    return thickColor >= 1 && color >= 1 && color <= 255 && color != thickColor;
}

}  // namespace

AcDb::LineWeight ThinLineWeightBeside(AcDb::LineWeight thick) {
    // A negative special weight is treated as 0.25 mm, which leads to 0.13 mm; zero stays zero.
    if (thick <= 0) return thick < 0 ? ThinLineWeightBeside(kDefaultWeight) : AcDb::kLnWt000;
    // The table must stay ascending, since the first match wins. For 35 (0.35 mm), 15 doubles to
    // 30 and fails, 18 doubles to 36 and is taken.
    for (AcDb::LineWeight w : kStandardWeights)
        if (2 * static_cast<int>(w) >= static_cast<int>(thick)) return w;
    return AcDb::kLnWt211;
}

void GiveThinLinesTheirWidth(const ads_name drawn) {
    int32_t length = 0;
    acedSSLength(drawn, &length);
    if (length <= 0) return;
    int thickColor = -1;
    // Without an outline colour the colour test is switched off; hatches and linetypes still mark
    // thin lines.
    if (!GetBaseLayerColor(L"粗实线层", thickColor)) thickColor = -1;
    const std::vector<std::wstring> thinLayers = ThinLineLayers();
    for (int32_t i = 0; i < length; ++i) {
        ads_name member;
        AcDbObjectId id;
        if (acedSSName(drawn, i, member) != RTNORM || acdbGetObjectId(id, member) != Acad::eOk) continue;
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForWrite) != Acad::eOk) continue;
        if (e->lineWeight() == AcDb::kLnWtByLayer) {
            const LayerPen layer = PenOfLayer(e->layerId());
            if (!OnThinLineLayer(layer, thinLayers) && DrawnThin(e, layer, thickColor))
                e->setLineWeight(ThinLineWeightBeside(layer.weight));
        }
        // Reached for every entity opened, changed or not.
        e->close();
    }
}

void GiveThinLinesMadeAfterTheirWidth(const ads_name mark) {
    ads_name drawn;
    // Any result but 1 leaves nothing to process or free.
    if (SelectEntitiesAfter(mark, drawn) != 1) return;
    GiveThinLinesTheirWidth(drawn);
    acedSSFree(drawn);
}
