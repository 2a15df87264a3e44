// Recording the entities of a drawing and rendering them with the drawing's layer and
// linetype settings (see render_database.h).
#include "gi/render_database.h"

#include <map>

#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/db_object.h"
#include "db/tables/block_table_record.h"
#include "db/tables/layer_table_record.h"
#include "db/tables/style_table_records.h"
#include "gi/layer_look.h"
#include "gi/recording_world_draw.h"
#include "gi/renderer.h"

namespace gi {
namespace {

// Used for negative lineweights, which are special values such as ByBlock and default and have no
// width to convert.
constexpr double kDefaultLineWeightMm = 0.25;

// Returns the lengths in the record's order with their signs and unscaled. A null id, a record
// that does not open and a linetype without dashes give the same empty vector, which draws as
// continuous.
std::vector<double> linetypeDashes(AcDbObjectId linetypeId) {
    std::vector<double> dashes;
    AcDbLinetypeTableRecord* linetype = nullptr;
    if (linetypeId.isNull() || acdbOpenObject(linetype, linetypeId, AcDb::kForRead) != Acad::eOk)
        return dashes;
    for (int i = 0; i < linetype->numDashes(); ++i)
        dashes.push_back(linetype->dashLengthAt(i));
    linetype->close();
    return dashes;
}

// Lineweights count hundredths of a millimetre: 50 gives 0.5 and 0 stays 0.0, while -3 gives 0.25.
double lineWeightMm(int lineWeight) {
    return lineWeight >= 0 ? lineWeight / 100.0 : kDefaultLineWeightMm;
}

}  // namespace

std::vector<RecordedPrimitive> recordBlock(AcDbDatabase* database, AcDbObjectId blockId, AcGiRegenType regenType) {
    std::vector<RecordedPrimitive> record;
    AcDbBlockTableRecord* block = nullptr;
    if (database == nullptr || acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk)
        return record;
    AcDbBlockTableRecordIterator* it = nullptr;
    // The block is already open here, so this exit has to close it, unlike the one above.
    if (block->newIterator(it) != Acad::eOk) {
        block->close();
        return record;
    }
    RecordingWorldDraw draw(regenType);
    // Room for two primitives an entity (a polyline draws one a segment), so that a long
    // record is not copied as it grows (room never written to gets no pages).
    draw.reserve(2 * block->hostEntityIds().size());
    for (; !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        // An entity that does not open is left out and the rest of the block is still recorded;
        // there is nothing to close for it.
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk)
            continue;
        // This is the entity's own flag. Layers are not looked at here: entities on a layer that
        // is off are recorded too, and resolveDrawingStyle marks them invisible.
        if (entity->visibility() == AcDb::kVisible)
            draw.drawDrawable(entity);
        entity->close();
    }
    // The caller owns the iterator, and it goes before the block it walks is closed.
    delete it;
    block->close();
    return draw.takePrimitives();
}

std::vector<RecordedPrimitive> recordModelSpace(AcDbDatabase* database, AcGiRegenType regenType) {
    if (database == nullptr)
        return {};
    return recordBlock(database, database->modelSpaceId(), regenType);
}

ResolvedStyle resolveDrawingStyle(AcDbDatabase* database, const PrimitiveTraits& traits) {
    ResolvedStyle style;
    const LayerLook layer = layerLook(traits.layerId);
    style.visible = layer.visible;

    // 256 is ByLayer; 0, which is ByBlock, falls through to 7.
    if (traits.color == 256)
        style.colorIndex = layer.colorIndex;
    else if (traits.color >= 1 && traits.color <= 255)
        style.colorIndex = traits.color;
    else
        style.colorIndex = 7;
    // Checked again because the layer's index was taken over untested: a layer colour of 0 or -3
    // ends as 7 here.
    if (style.colorIndex < 1 || style.colorIndex > 255)
        style.colorIndex = 7;
    style.trueColor = traits.trueColor;

    // ByLayer (-1) is replaced before the conversion, so a layer whose own weight is negative also
    // ends at the default.
    style.lineWeightMm = lineWeightMm(traits.lineWeight == -1 ? layer.lineWeight : traits.lineWeight);

    // A linetype that is not ByLayer is the primitive's own; ByLayer, ByBlock and
    // Continuous have no dashes.
    AcDbObjectId linetypeId = traits.lineTypeId;
    // A null linetype counts as ByLayer. Without a database the ByLayer id cannot be recognised,
    // so just the null test applies.
    if (linetypeId.isNull() || (database != nullptr && linetypeId == database->byLayerLinetype()))
        linetypeId = layer.linetypeId;
    style.dashes = linetypeDashes(linetypeId);
    const double drawingScale = database != nullptr ? database->ltscale() : 1.0;
    for (double& d : style.dashes)
        d *= drawingScale;
    return style;
}

RenderOptions paperRenderOptions(AcDbDatabase* database) {
    RenderOptions options;
    constexpr Adesk::Int16 kMillimetres = 4;
    if (!database || database->insunits() != kMillimetres) return options;
    const AcGePoint2d low = database->limmin(), high = database->limmax();
    const double width = high.x - low.x, height = high.y - low.y;
    // Written as a negated comparison so that NaN is refused together with zero and negative
    // sizes.
    if (!(width > 0.0) || !(height > 0.0)) return options;
    constexpr double kPointsPerMm = 72.0 / 25.4;
    // PDF readers take pages of 3 to 14400 points a side; other limits are fitted.
    const auto readable = [](double side) { return side >= 3.0 && side <= 14400.0; };
    // Both sides are tested before any option is set, so the result is either all defaults or
    // complete. An A4 width of 210 mm is about 595 points.
    if (!readable(width * kPointsPerMm) || !readable(height * kPointsPerMm)) return options;
    options.window = std::make_pair(low, high);
    options.pagePoints = std::make_pair(width * kPointsPerMm, height * kPointsPerMm);
    options.minLineWidth = kThinnestPaperLineMm * kPointsPerMm;
    return options;
}

Acad::ErrorStatus renderDatabase(AcDbDatabase* database, const std::string& path, RenderFormat format,
                                 const RenderOptions& options, std::string* fault) {
    if (database == nullptr)
        return Acad::eNullObjectPointer;
    RenderOptions effective = options;
    // A resolver set by the caller wins. The lambda holds the bare database pointer, which must
    // stay valid while renderPrimitives runs.
    if (!effective.resolveStyle)
        effective.resolveStyle = [database](const PrimitiveTraits& t) { return resolveDrawingStyle(database, t); };
    const std::vector<RecordedPrimitive> record = recordModelSpace(database);
    const RenderOutcome outcome = renderPrimitives(record, path, format, effective);
    // Written whatever the status, so a text left from an earlier call is replaced on success too.
    if (fault) *fault = outcome.fault;
    switch (outcome.status) {
    case RenderStatus::kWritten: return Acad::eOk;
    case RenderStatus::kNotDrawn: return Acad::eDegenerateGeometry;
    case RenderStatus::kNotWritten: break;
    }
    return Acad::eFileAccessErr;
}

}  // namespace gi
